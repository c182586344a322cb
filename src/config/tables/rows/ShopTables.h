/*
 * Defines plain data rows for the shop tables and, beside each, a compile-time description of its
 * columns. A row's Fields list ties a column number to a pointer to member, a policy and a column
 * name, so generic code can walk the columns without code written for each table. Every row also
 * has an array type built on TableArray, and both carry a kTableName of their own. The structs
 * declare no methods: values sit in public members, and ids are bare numbers that nothing here
 * looks up. A column change touches the member and its Field entry together.
 */
#pragma once
// Card-draw pools, shop pages, first-purchase goods, cash goods, subscriptions and platform
// products.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One goods bought with real money.
struct CASH : TableRecord {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // source files without a separate definition. The view points at a string literal, which lives
    // for the whole program.
    static constexpr std::string_view kTableName = "CASH";

    // The initialisers give a fresh row defined values, so a column that was not set reads the
    // same as one set to 0. Fields has to stay below these members, because &CASH::type can only
    // name a member already declared at that point in the class.
    uint32_t type = 0;
    uint32_t id = 0;
    // The quoted column name in Fields is a separate literal with the same spelling as the member.
    // Renaming the member does not change it, and since the literal is a template argument,
    // editing it changes the Fields type.
    uint32_t txt_ptoduct_name = 0;
    uint32_t txt_ptoduct_desc = 0;
    uint32_t icon = 0;
    // price, product_count and channel_data_id are listed as Always along with type and id, while
    // the other nine columns use NonZero. Sums in uint32_t wrap: 3000000000 + 2000000000 gives
    // 705032704, so widen to 64 bits before totalling prices.
    uint32_t price = 0;
    // buy_type, buy_id and product_count are one number each, so a CASH row has room for a single
    // such triple. Rows that use vectors for product_type, product_id and product_count can hold
    // several.
    uint32_t buy_type = 0;
    uint32_t buy_id = 0;
    uint32_t product_count = 0;
    uint32_t label_order = 0;
    uint32_t txt_label_order_name = 0;
    // Only the number is stored. Nothing here checks that a CHANNEL_DATA row with this id exists,
    // so code that uses it to find one has to handle a miss.
    uint32_t channel_data_id = 0;
    uint32_t limit_count = 0;
    uint32_t mail_id = 0;

    using Fields = FieldList<
        Field<1, &CASH::type, Always, "type">,
        Field<2, &CASH::id, Always, "id">,
        Field<3, &CASH::txt_ptoduct_name, NonZero, "txt_ptoduct_name">,
        Field<4, &CASH::txt_ptoduct_desc, NonZero, "txt_ptoduct_desc">,
        Field<5, &CASH::icon, NonZero, "icon">,
        Field<6, &CASH::price, Always, "price">,
        Field<7, &CASH::buy_type, NonZero, "buy_type">,
        Field<8, &CASH::buy_id, NonZero, "buy_id">,
        Field<9, &CASH::product_count, Always, "product_count">,
        Field<10, &CASH::label_order, NonZero, "label_order">,
        Field<11, &CASH::txt_label_order_name, NonZero, "txt_label_order_name">,
        Field<12, &CASH::channel_data_id, Always, "channel_data_id">,
        Field<13, &CASH::limit_count, NonZero, "limit_count">,
        Field<14, &CASH::mail_id, NonZero, "mail_id">>;
};

// A derived struct rather than an alias for TableArray<CASH>, which lets it have its own
// kTableName and makes it a distinct type for TableCodec and TableOpsOf. It adds no data member,
// so whatever it holds comes from the base.
struct CASH_ARRAY : TableArray<CASH> {
    static constexpr std::string_view kTableName = "CASH_ARRAY";
};

// Holds price and description once, then a count, product id and name for iOS and for Android in
// separate columns. type is listed as NonZero here, unlike in CASH, MARKET and SHOP, where it is
// Always.
struct CHANNEL_DATA : TableRecord {
    static constexpr std::string_view kTableName = "CHANNEL_DATA";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t chl_type = 0;
    uint32_t price = 0;
    uint32_t txt_product_desc = 0;
    uint32_t product_count_ios = 0;
    // The product ids pair NullableString with the Present policy, and they are the only columns
    // in this header to do so. A plain std::string has no separate state for a missing value, so
    // changing the type would lose that difference and would need another policy.
    NullableString product_id_ios;
    uint32_t txt_product_name_ios = 0;
    // The three product ids at columns 10 to 12 sit between this one count and one name at column
    // 13. The row has no separate count or name for the second and third id.
    uint32_t product_count_android = 0;
    NullableString product_id_android;
    NullableString product_id_lenovo;
    NullableString product_id_coolpad;
    uint32_t txt_product_name_android = 0;

    using Fields = FieldList<
        Field<1, &CHANNEL_DATA::type, NonZero, "type">,
        Field<2, &CHANNEL_DATA::id, Always, "id">,
        Field<3, &CHANNEL_DATA::chl_type, Always, "chl_type">,
        Field<4, &CHANNEL_DATA::price, Always, "price">,
        Field<5, &CHANNEL_DATA::txt_product_desc, NonZero, "txt_product_desc">,
        Field<6, &CHANNEL_DATA::product_count_ios, Always, "product_count_ios">,
        Field<7, &CHANNEL_DATA::product_id_ios, Present, "product_id_ios">,
        Field<8, &CHANNEL_DATA::txt_product_name_ios, NonZero, "txt_product_name_ios">,
        Field<9, &CHANNEL_DATA::product_count_android, Always, "product_count_android">,
        Field<10, &CHANNEL_DATA::product_id_android, Present, "product_id_android">,
        Field<11, &CHANNEL_DATA::product_id_lenovo, Present, "product_id_lenovo">,
        Field<12, &CHANNEL_DATA::product_id_coolpad, Present, "product_id_coolpad">,
        Field<13, &CHANNEL_DATA::txt_product_name_android, NonZero, "txt_product_name_android">>;
};

struct CHANNEL_DATA_ARRAY : TableArray<CHANNEL_DATA> {
    static constexpr std::string_view kTableName = "CHANNEL_DATA_ARRAY";
};

// One goods with a first-purchase bonus.
struct MARKET : TableRecord {
    // Column numbers belong to one row type and do not carry over: icon is column 5 in CASH but 11
    // here, and txt_label_order_name is 11 in CASH but 10 here. Copying a Field entry between rows
    // means changing both the number and the member pointer.
    static constexpr std::string_view kTableName = "MARKET";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_product_name = 0;
    uint32_t txt_product_desc = 0;
    uint32_t price = 0;
    uint32_t earn = 0;
    // discount_first and extra_discount are independent columns, and the struct fixes neither a
    // unit nor a range for them. Unsigned subtraction wraps instead of going negative, for example
    // 100 - 120 gives 4294967276, so compare before subtracting.
    uint32_t discount_first = 0;
    uint32_t extra_discount = 0;
    uint32_t label_order = 0;
    uint32_t txt_label_order_name = 0;
    uint32_t icon = 0;

    using Fields = FieldList<
        Field<1, &MARKET::type, Always, "type">,
        Field<2, &MARKET::id, Always, "id">,
        Field<3, &MARKET::txt_product_name, NonZero, "txt_product_name">,
        Field<4, &MARKET::txt_product_desc, NonZero, "txt_product_desc">,
        Field<5, &MARKET::price, Always, "price">,
        Field<6, &MARKET::earn, NonZero, "earn">,
        Field<7, &MARKET::discount_first, NonZero, "discount_first">,
        Field<8, &MARKET::extra_discount, NonZero, "extra_discount">,
        Field<9, &MARKET::label_order, NonZero, "label_order">,
        Field<10, &MARKET::txt_label_order_name, NonZero, "txt_label_order_name">,
        Field<11, &MARKET::icon, NonZero, "icon">>;
};

struct MARKET_ARRAY : TableArray<MARKET> {
    static constexpr std::string_view kTableName = "MARKET_ARRAY";
};

// One card-draw pool.
struct SHOP : TableRecord {
    // Of the 33 columns, only type and id are Always. The vectors shop_exh_id at 22 and mgiven_cid
    // at 27 use Each, and the remaining 29 are NonZero. The numbers are written by hand, not taken
    // from member position, so moving a member does not renumber its column.
    static constexpr std::string_view kTableName = "SHOP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t cost_type = 0;
    uint32_t cost_id = 0;
    // The cost of a multiple draw is its own column and is not computed from this one. A row could
    // hold singledrop_cost 100, multipledrop_times 10 and multipledrop_cost 900, where multiplying
    // would give 1000, so read the stored value.
    uint32_t singledrop_cost = 0;
    uint32_t multipledrop_times = 0;
    uint32_t multipledrop_cost = 0;
    // ticket_type, ticket_id and singledrop_ticket follow the type, id and amount pattern of the
    // cost columns, but with an amount for a single draw only. There is no matching column for a
    // multiple draw, so that amount has to be worked out by the reader.
    uint32_t ticket_type = 0;
    uint32_t ticket_id = 0;
    uint32_t singledrop_ticket = 0;
    uint32_t singledrop_extra_type = 0;
    uint32_t singledrop_extra_id = 0;
    uint32_t singledrop_extra_num = 0;
    uint32_t free_time_group = 0;
    uint32_t free_time = 0;
    uint32_t txt_name = 0;
    uint32_t enable_timer = 0;
    uint32_t exist_timer = 0;
    uint32_t shop_limit = 0;
    uint32_t shop_show = 0;
    uint32_t shop_exh_icon = 0;
    // This is empty in a fresh row, so test empty() before taking the first element. shop_exh_icon
    // above stays a single number however many ids are listed.
    std::vector<uint32_t> shop_exh_id;
    uint32_t probability_up_show = 0;
    uint32_t shop_image_id = 0;
    uint32_t shop_image_text_id = 0;
    uint32_t shop_extra_times = 0;
    // The ids form a list, while mgiven_times, mgiven_mailid and txt_mgiven are single values.
    // Those three therefore hold for the row as a whole and cannot differ between list entries.
    std::vector<uint32_t> mgiven_cid;
    uint32_t mgiven_times = 0;
    uint32_t mgiven_mailid = 0;
    uint32_t txt_mgiven = 0;
    // Three separate numbers at columns 31 to 33, not a vector. Code that handles them has to name
    // each one, and a fourth would need a new member and a new column number.
    uint32_t bar_id1 = 0;
    uint32_t bar_id2 = 0;
    uint32_t bar_id3 = 0;

    using Fields = FieldList<
        Field<1, &SHOP::type, Always, "type">,
        Field<2, &SHOP::id, Always, "id">,
        Field<3, &SHOP::cost_type, NonZero, "cost_type">,
        Field<4, &SHOP::cost_id, NonZero, "cost_id">,
        Field<5, &SHOP::singledrop_cost, NonZero, "singledrop_cost">,
        Field<6, &SHOP::multipledrop_times, NonZero, "multipledrop_times">,
        Field<7, &SHOP::multipledrop_cost, NonZero, "multipledrop_cost">,
        Field<8, &SHOP::ticket_type, NonZero, "ticket_type">,
        Field<9, &SHOP::ticket_id, NonZero, "ticket_id">,
        Field<10, &SHOP::singledrop_ticket, NonZero, "singledrop_ticket">,
        Field<11, &SHOP::singledrop_extra_type, NonZero, "singledrop_extra_type">,
        Field<12, &SHOP::singledrop_extra_id, NonZero, "singledrop_extra_id">,
        Field<13, &SHOP::singledrop_extra_num, NonZero, "singledrop_extra_num">,
        Field<14, &SHOP::free_time_group, NonZero, "free_time_group">,
        Field<15, &SHOP::free_time, NonZero, "free_time">,
        Field<16, &SHOP::txt_name, NonZero, "txt_name">,
        Field<17, &SHOP::enable_timer, NonZero, "enable_timer">,
        Field<18, &SHOP::exist_timer, NonZero, "exist_timer">,
        Field<19, &SHOP::shop_limit, NonZero, "shop_limit">,
        Field<20, &SHOP::shop_show, NonZero, "shop_show">,
        Field<21, &SHOP::shop_exh_icon, NonZero, "shop_exh_icon">,
        Field<22, &SHOP::shop_exh_id, Each, "shop_exh_id">,
        Field<23, &SHOP::probability_up_show, NonZero, "probability_up_show">,
        Field<24, &SHOP::shop_image_id, NonZero, "shop_image_id">,
        Field<25, &SHOP::shop_image_text_id, NonZero, "shop_image_text_id">,
        Field<26, &SHOP::shop_extra_times, NonZero, "shop_extra_times">,
        Field<27, &SHOP::mgiven_cid, Each, "mgiven_cid">,
        Field<28, &SHOP::mgiven_times, NonZero, "mgiven_times">,
        Field<29, &SHOP::mgiven_mailid, NonZero, "mgiven_mailid">,
        Field<30, &SHOP::txt_mgiven, NonZero, "txt_mgiven">,
        Field<31, &SHOP::bar_id1, NonZero, "bar_id1">,
        Field<32, &SHOP::bar_id2, NonZero, "bar_id2">,
        Field<33, &SHOP::bar_id3, NonZero, "bar_id3">>;
};

struct SHOP_ARRAY : TableArray<SHOP> {
    static constexpr std::string_view kTableName = "SHOP_ARRAY";
};

// Columns 1 to 20 match SHOP_TOKEN in number, name and policy, and columns 21 to 24 add a second
// price. The two are still separate C++ types, so code that reads the shared columns from both has
// to be a template or be written for each.
struct SHOP_ORNAMENT : TableRecord {
    static constexpr std::string_view kTableName = "SHOP_ORNAMENT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_goods_name = 0;
    uint32_t txt_goods_desc = 0;
    uint32_t icon = 0;
    // No index is stored with product_type, product_id and product_count, so their entries can
    // only be matched by position. Nothing here forces equal lengths: with sizes 2, 2 and 1, index
    // 1 is valid in the first two and out of range in the third.
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;
    uint32_t price_type = 0;
    uint32_t price_id = 0;
    uint32_t price_count = 0;
    uint32_t sale_timer = 0;
    uint32_t limit_cycle = 0;
    uint32_t limit_count = 0;
    uint32_t goods_label_type = 0;
    uint32_t label_order = 0;
    uint32_t txt_label_order_name = 0;
    uint32_t exist_timer = 0;
    uint32_t bulk = 0;
    uint32_t new_timer = 0;
    // Being a uint32_t and not a bool, this gives different answers to != 0 and == 1 when it holds
    // 2. The price_2 members keep their values whatever this holds, so a reader has to test it
    // before using them.
    uint32_t is_price_2 = 0;
    uint32_t price_2_type = 0;
    uint32_t price_2_id = 0;
    uint32_t price_2_count = 0;

    using Fields = FieldList<
        Field<1, &SHOP_ORNAMENT::type, Always, "type">,
        Field<2, &SHOP_ORNAMENT::id, Always, "id">,
        Field<3, &SHOP_ORNAMENT::txt_goods_name, NonZero, "txt_goods_name">,
        Field<4, &SHOP_ORNAMENT::txt_goods_desc, NonZero, "txt_goods_desc">,
        Field<5, &SHOP_ORNAMENT::icon, NonZero, "icon">,
        Field<6, &SHOP_ORNAMENT::product_type, Each, "product_type">,
        Field<7, &SHOP_ORNAMENT::product_id, Each, "product_id">,
        Field<8, &SHOP_ORNAMENT::product_count, Each, "product_count">,
        Field<9, &SHOP_ORNAMENT::price_type, NonZero, "price_type">,
        Field<10, &SHOP_ORNAMENT::price_id, NonZero, "price_id">,
        Field<11, &SHOP_ORNAMENT::price_count, NonZero, "price_count">,
        Field<12, &SHOP_ORNAMENT::sale_timer, NonZero, "sale_timer">,
        Field<13, &SHOP_ORNAMENT::limit_cycle, NonZero, "limit_cycle">,
        Field<14, &SHOP_ORNAMENT::limit_count, NonZero, "limit_count">,
        Field<15, &SHOP_ORNAMENT::goods_label_type, NonZero, "goods_label_type">,
        Field<16, &SHOP_ORNAMENT::label_order, NonZero, "label_order">,
        Field<17, &SHOP_ORNAMENT::txt_label_order_name, NonZero, "txt_label_order_name">,
        Field<18, &SHOP_ORNAMENT::exist_timer, NonZero, "exist_timer">,
        Field<19, &SHOP_ORNAMENT::bulk, NonZero, "bulk">,
        Field<20, &SHOP_ORNAMENT::new_timer, NonZero, "new_timer">,
        Field<21, &SHOP_ORNAMENT::is_price_2, NonZero, "is_price_2">,
        Field<22, &SHOP_ORNAMENT::price_2_type, NonZero, "price_2_type">,
        Field<23, &SHOP_ORNAMENT::price_2_id, NonZero, "price_2_id">,
        Field<24, &SHOP_ORNAMENT::price_2_count, NonZero, "price_2_count">>;
};

struct SHOP_ORNAMENT_ARRAY : TableArray<SHOP_ORNAMENT> {
    static constexpr std::string_view kTableName = "SHOP_ORNAMENT_ARRAY";
};

// Repeats the first twenty columns of SHOP_ORNAMENT and has a single price. Each struct spells out
// its own list, so a change to a shared column here does not reach the other one.
struct SHOP_TOKEN : TableRecord {
    static constexpr std::string_view kTableName = "SHOP_TOKEN";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_goods_name = 0;
    uint32_t txt_goods_desc = 0;
    uint32_t icon = 0;
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;
    uint32_t price_type = 0;
    uint32_t price_id = 0;
    uint32_t price_count = 0;
    uint32_t sale_timer = 0;
    uint32_t limit_cycle = 0;
    // A row that sets no limit and a row that sets 0 look the same here, because 0 is also the
    // initial value. The same goes for limit_cycle.
    uint32_t limit_count = 0;
    uint32_t goods_label_type = 0;
    uint32_t label_order = 0;
    uint32_t txt_label_order_name = 0;
    uint32_t exist_timer = 0;
    uint32_t bulk = 0;
    uint32_t new_timer = 0;

    using Fields = FieldList<
        Field<1, &SHOP_TOKEN::type, Always, "type">,
        Field<2, &SHOP_TOKEN::id, Always, "id">,
        Field<3, &SHOP_TOKEN::txt_goods_name, NonZero, "txt_goods_name">,
        Field<4, &SHOP_TOKEN::txt_goods_desc, NonZero, "txt_goods_desc">,
        Field<5, &SHOP_TOKEN::icon, NonZero, "icon">,
        Field<6, &SHOP_TOKEN::product_type, Each, "product_type">,
        Field<7, &SHOP_TOKEN::product_id, Each, "product_id">,
        Field<8, &SHOP_TOKEN::product_count, Each, "product_count">,
        Field<9, &SHOP_TOKEN::price_type, NonZero, "price_type">,
        Field<10, &SHOP_TOKEN::price_id, NonZero, "price_id">,
        Field<11, &SHOP_TOKEN::price_count, NonZero, "price_count">,
        Field<12, &SHOP_TOKEN::sale_timer, NonZero, "sale_timer">,
        Field<13, &SHOP_TOKEN::limit_cycle, NonZero, "limit_cycle">,
        Field<14, &SHOP_TOKEN::limit_count, NonZero, "limit_count">,
        Field<15, &SHOP_TOKEN::goods_label_type, NonZero, "goods_label_type">,
        Field<16, &SHOP_TOKEN::label_order, NonZero, "label_order">,
        Field<17, &SHOP_TOKEN::txt_label_order_name, NonZero, "txt_label_order_name">,
        Field<18, &SHOP_TOKEN::exist_timer, NonZero, "exist_timer">,
        Field<19, &SHOP_TOKEN::bulk, NonZero, "bulk">,
        Field<20, &SHOP_TOKEN::new_timer, NonZero, "new_timer">>;
};

struct SHOP_TOKEN_ARRAY : TableArray<SHOP_TOKEN> {
    static constexpr std::string_view kTableName = "SHOP_TOKEN_ARRAY";
};

// goods_type at 3 and vip_level at 6 push the product lists to columns 8 to 10, against 6 to 8 in
// SHOP_TOKEN. One price column then stands where SHOP_TOKEN has three, so sale_timer is 12 in
// both. recommend_type at 15 shifts the rest by one, which makes bulk 20 here and 19 there.
struct SHOP_YUANBAO : TableRecord {
    static constexpr std::string_view kTableName = "SHOP_YUANBAO";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t goods_type = 0;
    uint32_t txt_goods_name = 0;
    uint32_t txt_goods_desc = 0;
    uint32_t vip_level = 0;
    uint32_t icon = 0;
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;
    // The amount has no type or id column beside it, unlike the price in SHOP_ORNAMENT and
    // SHOP_TOKEN, so the row itself does not say what it is paid in. It is listed as NonZero,
    // while CASH, CHANNEL_DATA and MARKET list price as Always.
    uint32_t price = 0;
    uint32_t sale_timer = 0;
    uint32_t limit_cycle = 0;
    uint32_t limit_count = 0;
    uint32_t recommend_type = 0;
    uint32_t goods_label_type = 0;
    uint32_t label_order = 0;
    uint32_t txt_label_order_name = 0;
    uint32_t exist_timer = 0;
    uint32_t bulk = 0;
    uint32_t new_timer = 0;

    using Fields = FieldList<
        Field<1, &SHOP_YUANBAO::type, Always, "type">,
        Field<2, &SHOP_YUANBAO::id, Always, "id">,
        Field<3, &SHOP_YUANBAO::goods_type, Always, "goods_type">,
        Field<4, &SHOP_YUANBAO::txt_goods_name, NonZero, "txt_goods_name">,
        Field<5, &SHOP_YUANBAO::txt_goods_desc, NonZero, "txt_goods_desc">,
        Field<6, &SHOP_YUANBAO::vip_level, NonZero, "vip_level">,
        Field<7, &SHOP_YUANBAO::icon, NonZero, "icon">,
        Field<8, &SHOP_YUANBAO::product_type, Each, "product_type">,
        Field<9, &SHOP_YUANBAO::product_id, Each, "product_id">,
        Field<10, &SHOP_YUANBAO::product_count, Each, "product_count">,
        Field<11, &SHOP_YUANBAO::price, NonZero, "price">,
        Field<12, &SHOP_YUANBAO::sale_timer, NonZero, "sale_timer">,
        Field<13, &SHOP_YUANBAO::limit_cycle, NonZero, "limit_cycle">,
        Field<14, &SHOP_YUANBAO::limit_count, NonZero, "limit_count">,
        Field<15, &SHOP_YUANBAO::recommend_type, NonZero, "recommend_type">,
        Field<16, &SHOP_YUANBAO::goods_label_type, NonZero, "goods_label_type">,
        Field<17, &SHOP_YUANBAO::label_order, NonZero, "label_order">,
        Field<18, &SHOP_YUANBAO::txt_label_order_name, NonZero, "txt_label_order_name">,
        Field<19, &SHOP_YUANBAO::exist_timer, NonZero, "exist_timer">,
        Field<20, &SHOP_YUANBAO::bulk, NonZero, "bulk">,
        Field<21, &SHOP_YUANBAO::new_timer, NonZero, "new_timer">>;
};

struct SHOP_YUANBAO_ARRAY : TableArray<SHOP_YUANBAO> {
    static constexpr std::string_view kTableName = "SHOP_YUANBAO_ARRAY";
};

// One subscription bought with real money.
struct SHOPSUBSCRIPTION : TableRecord {
    // id, goods_type and channel_data_id are the Always columns; type is NonZero, as in
    // CHANNEL_DATA. Six of the 18 columns are vectors listed as Each.
    static constexpr std::string_view kTableName = "SHOPSUBSCRIPTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t goods_type = 0;
    uint32_t txt_goods_name = 0;
    uint32_t txt_goods_desc = 0;
    uint32_t icon = 0;
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;
    uint32_t price = 0;
    uint32_t days = 0;
    // start_time and end_time are two lists that can only be paired by position, so check both
    // sizes before using an index. days is a column of its own and is not computed from them.
    std::vector<uint32_t> start_time;
    std::vector<uint32_t> end_time;
    uint32_t goods_label = 0;
    uint32_t txt_goods_label_name = 0;
    uint32_t goods_exist = 0;
    uint32_t channel_data_id = 0;
    // A list here but a single number in CASH, so code that reads CASH::mail_id cannot be reused
    // as it stands and has to cope with no entries or several.
    std::vector<uint32_t> mail_id;

    using Fields = FieldList<
        Field<1, &SHOPSUBSCRIPTION::type, NonZero, "type">,
        Field<2, &SHOPSUBSCRIPTION::id, Always, "id">,
        Field<3, &SHOPSUBSCRIPTION::goods_type, Always, "goods_type">,
        Field<4, &SHOPSUBSCRIPTION::txt_goods_name, NonZero, "txt_goods_name">,
        Field<5, &SHOPSUBSCRIPTION::txt_goods_desc, NonZero, "txt_goods_desc">,
        Field<6, &SHOPSUBSCRIPTION::icon, NonZero, "icon">,
        Field<7, &SHOPSUBSCRIPTION::product_type, Each, "product_type">,
        Field<8, &SHOPSUBSCRIPTION::product_id, Each, "product_id">,
        Field<9, &SHOPSUBSCRIPTION::product_count, Each, "product_count">,
        Field<10, &SHOPSUBSCRIPTION::price, NonZero, "price">,
        Field<11, &SHOPSUBSCRIPTION::days, NonZero, "days">,
        Field<12, &SHOPSUBSCRIPTION::start_time, Each, "start_time">,
        Field<13, &SHOPSUBSCRIPTION::end_time, Each, "end_time">,
        Field<14, &SHOPSUBSCRIPTION::goods_label, NonZero, "goods_label">,
        Field<15, &SHOPSUBSCRIPTION::txt_goods_label_name, NonZero, "txt_goods_label_name">,
        Field<16, &SHOPSUBSCRIPTION::goods_exist, NonZero, "goods_exist">,
        Field<17, &SHOPSUBSCRIPTION::channel_data_id, Always, "channel_data_id">,
        Field<18, &SHOPSUBSCRIPTION::mail_id, Each, "mail_id">>;
};

// The name is written out in full and not built from the row's kTableName, so renaming one leaves
// the other unchanged.
struct SHOPSUBSCRIPTION_ARRAY : TableArray<SHOPSUBSCRIPTION> {
    static constexpr std::string_view kTableName = "SHOPSUBSCRIPTION_ARRAY";
};

}  // namespace tvrtemplate
