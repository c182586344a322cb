/*
 * Declares the gift, bonus, card, fund, promotion and ticket rows as plain structs, each with a
 * compile-time list that binds its members to field numbers, tags and text names. Generic code
 * reads the column layout from that list, while game code uses the members directly. Array types
 * derive from TableArray and add just a name. The tags differ from row to row, even for columns
 * that share a name, so each list has to be read on its own. Lists that describe one set of
 * entries are kept as separate vectors, and no struct here checks that their lengths agree.
 */
#pragma once
// Gift packs, channel gifts, gift bags, sign-in bonuses, trigger gifts, month cards, funds,
// promotions, tickets and gift codes.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One reward of a sign-in event.
struct BONUS_CONTENT : TableRecord {
    // In this row type has the NonZero tag and only id has Always. BONUS_GROUP, PROMOTION and
    // RGIFT do the same, while the other rows in this header give Always to both.
    static constexpr std::string_view kTableName = "BONUS_CONTENT";

    uint32_t type = 0;
    uint32_t id = 0;
    // A bare number with no link to a BONUS_GROUP object. Whoever joins the two tables has to
    // handle a value that matches no group.
    uint32_t bonus_group = 0;
    uint32_t day = 0;
    // Type, item and amount are joined by position. If bonus_type holds two entries and
    // bonus_amount one, reading bonus_amount[1] is undefined behaviour, so check all three sizes
    // first.
    std::vector<uint32_t> bonus_type;
    std::vector<uint32_t> bonus_item;
    std::vector<uint32_t> bonus_amount;
    uint32_t bonus_final = 0;
    // Text between number columns, with an empty string as its default. It is tagged NonEmpty, as
    // std::string members are throughout this header.
    std::string bonus_pos;
    // Starts at 0, so a row built in code and left alone reads as 0 here. Set it explicitly when
    // making rows by hand.
    uint32_t visible = 0;

    using Fields = FieldList<
        Field<1, &BONUS_CONTENT::type, NonZero, "type">,
        Field<2, &BONUS_CONTENT::id, Always, "id">,
        Field<3, &BONUS_CONTENT::bonus_group, NonZero, "bonus_group">,
        Field<4, &BONUS_CONTENT::day, NonZero, "day">,
        Field<5, &BONUS_CONTENT::bonus_type, Each, "bonus_type">,
        Field<6, &BONUS_CONTENT::bonus_item, Each, "bonus_item">,
        Field<7, &BONUS_CONTENT::bonus_amount, Each, "bonus_amount">,
        Field<8, &BONUS_CONTENT::bonus_final, NonZero, "bonus_final">,
        Field<9, &BONUS_CONTENT::bonus_pos, NonEmpty, "bonus_pos">,
        Field<10, &BONUS_CONTENT::visible, NonZero, "visible">>;
};

// The element type in the base decides which row this array holds; the string is just a label and
// is not checked against it.
struct BONUS_CONTENT_ARRAY : TableArray<BONUS_CONTENT> {
    static constexpr std::string_view kTableName = "BONUS_CONTENT_ARRAY";
};

// One sign-in event.
struct BONUS_GROUP : TableRecord {
    // No lists in this row: eight numbers and one string, so its set of columns has a fixed size
    // apart from the text.
    static constexpr std::string_view kTableName = "BONUS_GROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t txt_desc = 0;
    uint32_t timer_id = 0;
    uint32_t cycle = 0;
    // isshow and cycle_show are two separate numbers at fields 7 and 8. Neither is derived from
    // the other, so a change to one leaves the other as it was.
    uint32_t isshow = 0;
    uint32_t cycle_show = 0;
    std::string group_prefab;

    using Fields = FieldList<
        Field<1, &BONUS_GROUP::type, NonZero, "type">,
        Field<2, &BONUS_GROUP::id, Always, "id">,
        Field<3, &BONUS_GROUP::txt_name, NonZero, "txt_name">,
        Field<4, &BONUS_GROUP::txt_desc, NonZero, "txt_desc">,
        Field<5, &BONUS_GROUP::timer_id, NonZero, "timer_id">,
        Field<6, &BONUS_GROUP::cycle, NonZero, "cycle">,
        Field<7, &BONUS_GROUP::isshow, NonZero, "isshow">,
        Field<8, &BONUS_GROUP::cycle_show, NonZero, "cycle_show">,
        Field<9, &BONUS_GROUP::group_prefab, NonEmpty, "group_prefab">>;
};

struct BONUS_GROUP_ARRAY : TableArray<BONUS_GROUP> {
    static constexpr std::string_view kTableName = "BONUS_GROUP_ARRAY";
};

// One gift of a distribution channel.
struct CHANNEL_GIFT : TableRecord {
    // Only txt_name is tagged NonZero. The other single numbers all use Always, including
    // giftcode_type, type_param and channel, so a tag copied from a similar row would change how
    // this one is described.
    static constexpr std::string_view kTableName = "CHANNEL_GIFT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t giftcode_type = 0;
    // Kept as a plain number beside giftcode_type. The struct ties no range to either, so the code
    // that reads them has to reject values it does not know.
    uint32_t type_param = 0;
    uint32_t channel = 0;
    // Three lists joined by position, at fields 7 to 9, followed by the single mail_id at field
    // 10. New list columns should take a number that is still free, not one already in use.
    std::vector<uint32_t> gift_type;
    std::vector<uint32_t> gift_id;
    std::vector<uint32_t> gift_amount;
    uint32_t mail_id = 0;

    using Fields = FieldList<
        Field<1, &CHANNEL_GIFT::type, Always, "type">,
        Field<2, &CHANNEL_GIFT::id, Always, "id">,
        Field<3, &CHANNEL_GIFT::txt_name, NonZero, "txt_name">,
        Field<4, &CHANNEL_GIFT::giftcode_type, Always, "giftcode_type">,
        Field<5, &CHANNEL_GIFT::type_param, Always, "type_param">,
        Field<6, &CHANNEL_GIFT::channel, Always, "channel">,
        Field<7, &CHANNEL_GIFT::gift_type, Each, "gift_type">,
        Field<8, &CHANNEL_GIFT::gift_id, Each, "gift_id">,
        Field<9, &CHANNEL_GIFT::gift_amount, Each, "gift_amount">,
        Field<10, &CHANNEL_GIFT::mail_id, Always, "mail_id">>;
};

struct CHANNEL_GIFT_ARRAY : TableArray<CHANNEL_GIFT> {
    static constexpr std::string_view kTableName = "CHANNEL_GIFT_ARRAY";
};

// One growth fund.
struct FUNDS : TableRecord {
    // Always covers the single numbers except txt_fund_name, and Each covers the four lists.
    static constexpr std::string_view kTableName = "FUNDS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_fund_name = 0;
    uint32_t fund_type = 0;
    // One set of type, item and count for the whole row, in contrast to the product columns below,
    // which hold a list of each. Do not index these three.
    uint32_t reward_type = 0;
    uint32_t reward_item = 0;
    uint32_t reward_count = 0;
    // gear and the three product lists are four vectors at fields 8 to 11. Code that walks them
    // together should take the smallest of the four sizes as its limit: sizes 5, 5, 5 and 4 give
    // four complete entries.
    std::vector<uint32_t> gear;
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_item;
    std::vector<uint32_t> product_count;

    using Fields = FieldList<
        Field<1, &FUNDS::type, Always, "type">,
        Field<2, &FUNDS::id, Always, "id">,
        Field<3, &FUNDS::txt_fund_name, NonZero, "txt_fund_name">,
        Field<4, &FUNDS::fund_type, Always, "fund_type">,
        Field<5, &FUNDS::reward_type, Always, "reward_type">,
        Field<6, &FUNDS::reward_item, Always, "reward_item">,
        Field<7, &FUNDS::reward_count, Always, "reward_count">,
        Field<8, &FUNDS::gear, Each, "gear">,
        Field<9, &FUNDS::product_type, Each, "product_type">,
        Field<10, &FUNDS::product_item, Each, "product_item">,
        Field<11, &FUNDS::product_count, Each, "product_count">>;
};

struct FUNDS_ARRAY : TableArray<FUNDS> {
    static constexpr std::string_view kTableName = "FUNDS_ARRAY";
};

// One stage of a gift bag.
struct GIFT : TableRecord {
    // Everything after id is a single number tagged NonZero, so one row holds exactly one gift.
    // Several gifts need several rows, with giftgroupid as the shared value.
    static constexpr std::string_view kTableName = "GIFT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t giftgroupid = 0;
    uint32_t sn = 0;
    uint32_t time = 0;
    // Same names as the columns of CCGIFT, but single numbers here and vectors there. Code written
    // for one of the rows does not fit the other.
    uint32_t gift_type = 0;
    uint32_t gift_id = 0;
    uint32_t gift_num = 0;

    using Fields = FieldList<
        Field<1, &GIFT::type, Always, "type">,
        Field<2, &GIFT::id, Always, "id">,
        Field<3, &GIFT::giftgroupid, NonZero, "giftgroupid">,
        Field<4, &GIFT::sn, NonZero, "sn">,
        Field<5, &GIFT::time, NonZero, "time">,
        Field<6, &GIFT::gift_type, NonZero, "gift_type">,
        Field<7, &GIFT::gift_id, NonZero, "gift_id">,
        Field<8, &GIFT::gift_num, NonZero, "gift_num">>;
};

struct GIFT_ARRAY : TableArray<GIFT> {
    static constexpr std::string_view kTableName = "GIFT_ARRAY";
};

// The smallest row in the header: just the two leading columns, both tagged Always. It still needs
// the full pattern of name, members, Fields and array type to be usable by the same generic code.
struct GIFTCODE : TableRecord {
    static constexpr std::string_view kTableName = "GIFTCODE";

    uint32_t type = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &GIFTCODE::type, Always, "type">,
        Field<2, &GIFTCODE::id, Always, "id">>;
};

struct GIFTCODE_ARRAY : TableArray<GIFTCODE> {
    static constexpr std::string_view kTableName = "GIFTCODE_ARRAY";
};

// One gift bag.
struct GIFTGROUP : TableRecord {
    // Holds no list of its gifts. The connection runs the other way, through giftgroupid in GIFT,
    // so finding the gifts of a group means searching the GIFT rows.
    static constexpr std::string_view kTableName = "GIFTGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t giftgroup_type = 0;
    uint32_t timer = 0;
    uint32_t title_picture = 0;
    uint32_t button_picture = 0;
    // Unsigned and 0 by default. A check of the form level >= playerlevel therefore passes for
    // every level when the column is 0.
    uint32_t playerlevel = 0;
    // A single number here and in CHANNEL_GIFT, but a vector in MCARD.
    uint32_t mail_id = 0;

    using Fields = FieldList<
        Field<1, &GIFTGROUP::type, Always, "type">,
        Field<2, &GIFTGROUP::id, Always, "id">,
        Field<3, &GIFTGROUP::giftgroup_type, NonZero, "giftgroup_type">,
        Field<4, &GIFTGROUP::timer, NonZero, "timer">,
        Field<5, &GIFTGROUP::title_picture, NonZero, "title_picture">,
        Field<6, &GIFTGROUP::button_picture, NonZero, "button_picture">,
        Field<7, &GIFTGROUP::playerlevel, NonZero, "playerlevel">,
        Field<8, &GIFTGROUP::mail_id, NonZero, "mail_id">>;
};

struct GIFTGROUP_ARRAY : TableArray<GIFTGROUP> {
    static constexpr std::string_view kTableName = "GIFTGROUP_ARRAY";
};

// One month card.
struct MCARD : TableRecord {
    // Eight of the fifteen columns are lists, at fields 8 to 15. The single numbers all come
    // before them.
    static constexpr std::string_view kTableName = "MCARD";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_fund_name = 0;
    uint32_t card_type = 0;
    uint32_t icon = 0;
    uint32_t days = 0;
    uint32_t txt_gift_pdesc = 0;
    // The first of two triples with the same shape: fields 8 to 10, and then 11 to 13 with the d_
    // prefix. Each triple is joined by position within itself, and the two can have different
    // lengths.
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_item;
    std::vector<uint32_t> reward_count;
    std::vector<uint32_t> d_reward_type;
    std::vector<uint32_t> d_reward_item;
    std::vector<uint32_t> d_reward_count;
    // Stands alone, with no partner list. Its length says nothing about the reward lists above.
    std::vector<uint32_t> privilege_id;
    // May be empty or hold several ids, so code that expects one id must first check that there is
    // an entry.
    std::vector<uint32_t> mail_id;

    using Fields = FieldList<
        Field<1, &MCARD::type, Always, "type">,
        Field<2, &MCARD::id, Always, "id">,
        Field<3, &MCARD::txt_fund_name, NonZero, "txt_fund_name">,
        Field<4, &MCARD::card_type, Always, "card_type">,
        Field<5, &MCARD::icon, NonZero, "icon">,
        Field<6, &MCARD::days, NonZero, "days">,
        Field<7, &MCARD::txt_gift_pdesc, NonZero, "txt_gift_pdesc">,
        Field<8, &MCARD::reward_type, Each, "reward_type">,
        Field<9, &MCARD::reward_item, Each, "reward_item">,
        Field<10, &MCARD::reward_count, Each, "reward_count">,
        Field<11, &MCARD::d_reward_type, Each, "d_reward_type">,
        Field<12, &MCARD::d_reward_item, Each, "d_reward_item">,
        Field<13, &MCARD::d_reward_count, Each, "d_reward_count">,
        Field<14, &MCARD::privilege_id, Each, "privilege_id">,
        Field<15, &MCARD::mail_id, Each, "mail_id">>;
};

struct MCARD_ARRAY : TableArray<MCARD> {
    static constexpr std::string_view kTableName = "MCARD_ARRAY";
};

// One promotion of the lobby TV.
struct PROMOTION : TableRecord {
    // Two numbers carry Always here, id and pic_id, while type carries NonZero. The other numbers
    // use NonZero as well.
    static constexpr std::string_view kTableName = "PROMOTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t pic_id = 0;
    uint32_t req_level = 0;
    uint32_t battle_id = 0;
    // Free text with no format checked at this level; empty by default. Parse it defensively where
    // it is used.
    std::string act_link;
    // Upper-case ID matters, since member names and string literals are case-sensitive. Looking
    // this column up as timer_id, the spelling used in BONUS_GROUP, would not match.
    uint32_t timer_ID = 0;

    using Fields = FieldList<
        Field<1, &PROMOTION::type, NonZero, "type">,
        Field<2, &PROMOTION::id, Always, "id">,
        Field<3, &PROMOTION::txt_name, NonZero, "txt_name">,
        Field<4, &PROMOTION::pic_id, Always, "pic_id">,
        Field<5, &PROMOTION::req_level, NonZero, "req_level">,
        Field<6, &PROMOTION::battle_id, NonZero, "battle_id">,
        Field<7, &PROMOTION::act_link, NonEmpty, "act_link">,
        Field<8, &PROMOTION::timer_ID, NonZero, "timer_ID">>;
};

struct PROMOTION_ARRAY : TableArray<PROMOTION> {
    static constexpr std::string_view kTableName = "PROMOTION_ARRAY";
};

// One gift pack, shown as an item of item type 75.
struct RGIFT : TableRecord {
    // Sixty columns, of which fifty are ten repeated slots of five. The slots are separate members
    // and not an array, so a loop over them needs either the field list or a table of member
    // pointers.
    static constexpr std::string_view kTableName = "RGIFT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_gift_name = 0;
    uint32_t item_icon = 0;
    uint32_t quality = 0;
    // Both bounds default to 0, so code that tests level <= level_max has to decide what 0 means
    // before using it. The values are unsigned: level_max - level_min with 10 and 20 wraps to
    // 4294967286.
    uint32_t level_min = 0;
    uint32_t level_max = 0;
    uint32_t time_type = 0;
    // The only vector in this row. Do not assume it has a first entry, since it starts empty.
    std::vector<uint32_t> time;
    // Slot n takes fields 5n + 5 to 5n + 9: slot 1 has 10 to 14, slot 3 has 20 to 24 and slot 10
    // has 55 to 59. Within a slot the order is type, id, amount, bool, rate. An eleventh slot by
    // the same formula would start at 60, which txt_des_info already uses.
    uint32_t item_type_1 = 0;
    uint32_t item_id_1 = 0;
    uint32_t item_amount_1 = 0;
    // Declared as uint32_t despite its name, so compare it with 0 and not with 1 if any set value
    // should count.
    uint32_t item_bool_1 = 0;
    // The rate columns are the only floats in this header. Values such as 0.1 are stored rounded,
    // so adding up ten slots may not give exactly 1.
    float item_rate_1 = 0.0f;
    uint32_t item_type_2 = 0;
    uint32_t item_id_2 = 0;
    uint32_t item_amount_2 = 0;
    uint32_t item_bool_2 = 0;
    float item_rate_2 = 0.0f;
    uint32_t item_type_3 = 0;
    uint32_t item_id_3 = 0;
    uint32_t item_amount_3 = 0;
    uint32_t item_bool_3 = 0;
    float item_rate_3 = 0.0f;
    uint32_t item_type_4 = 0;
    uint32_t item_id_4 = 0;
    uint32_t item_amount_4 = 0;
    uint32_t item_bool_4 = 0;
    float item_rate_4 = 0.0f;
    uint32_t item_type_5 = 0;
    uint32_t item_id_5 = 0;
    uint32_t item_amount_5 = 0;
    uint32_t item_bool_5 = 0;
    float item_rate_5 = 0.0f;
    uint32_t item_type_6 = 0;
    uint32_t item_id_6 = 0;
    uint32_t item_amount_6 = 0;
    uint32_t item_bool_6 = 0;
    float item_rate_6 = 0.0f;
    uint32_t item_type_7 = 0;
    uint32_t item_id_7 = 0;
    uint32_t item_amount_7 = 0;
    uint32_t item_bool_7 = 0;
    float item_rate_7 = 0.0f;
    uint32_t item_type_8 = 0;
    uint32_t item_id_8 = 0;
    uint32_t item_amount_8 = 0;
    uint32_t item_bool_8 = 0;
    float item_rate_8 = 0.0f;
    uint32_t item_type_9 = 0;
    uint32_t item_id_9 = 0;
    uint32_t item_amount_9 = 0;
    uint32_t item_bool_9 = 0;
    float item_rate_9 = 0.0f;
    // In the last slot the suffix has two digits, so code that builds column names should append
    // the whole number and not a single character.
    uint32_t item_type_10 = 0;
    uint32_t item_id_10 = 0;
    uint32_t item_amount_10 = 0;
    uint32_t item_bool_10 = 0;
    float item_rate_10 = 0.0f;
    uint32_t txt_des_info = 0;

    using Fields = FieldList<
        Field<1, &RGIFT::type, NonZero, "type">,
        Field<2, &RGIFT::id, Always, "id">,
        Field<3, &RGIFT::txt_gift_name, NonZero, "txt_gift_name">,
        Field<4, &RGIFT::item_icon, NonZero, "item_icon">,
        Field<5, &RGIFT::quality, Always, "quality">,
        Field<6, &RGIFT::level_min, NonZero, "level_min">,
        Field<7, &RGIFT::level_max, NonZero, "level_max">,
        Field<8, &RGIFT::time_type, NonZero, "time_type">,
        Field<9, &RGIFT::time, Each, "time">,
        Field<10, &RGIFT::item_type_1, NonZero, "item_type_1">,
        Field<11, &RGIFT::item_id_1, NonZero, "item_id_1">,
        Field<12, &RGIFT::item_amount_1, NonZero, "item_amount_1">,
        Field<13, &RGIFT::item_bool_1, NonZero, "item_bool_1">,
        Field<14, &RGIFT::item_rate_1, NonZero, "item_rate_1">,
        Field<15, &RGIFT::item_type_2, NonZero, "item_type_2">,
        Field<16, &RGIFT::item_id_2, NonZero, "item_id_2">,
        Field<17, &RGIFT::item_amount_2, NonZero, "item_amount_2">,
        Field<18, &RGIFT::item_bool_2, NonZero, "item_bool_2">,
        Field<19, &RGIFT::item_rate_2, NonZero, "item_rate_2">,
        Field<20, &RGIFT::item_type_3, NonZero, "item_type_3">,
        Field<21, &RGIFT::item_id_3, NonZero, "item_id_3">,
        Field<22, &RGIFT::item_amount_3, NonZero, "item_amount_3">,
        Field<23, &RGIFT::item_bool_3, NonZero, "item_bool_3">,
        Field<24, &RGIFT::item_rate_3, NonZero, "item_rate_3">,
        Field<25, &RGIFT::item_type_4, NonZero, "item_type_4">,
        Field<26, &RGIFT::item_id_4, NonZero, "item_id_4">,
        Field<27, &RGIFT::item_amount_4, NonZero, "item_amount_4">,
        Field<28, &RGIFT::item_bool_4, NonZero, "item_bool_4">,
        Field<29, &RGIFT::item_rate_4, NonZero, "item_rate_4">,
        Field<30, &RGIFT::item_type_5, NonZero, "item_type_5">,
        Field<31, &RGIFT::item_id_5, NonZero, "item_id_5">,
        Field<32, &RGIFT::item_amount_5, NonZero, "item_amount_5">,
        Field<33, &RGIFT::item_bool_5, NonZero, "item_bool_5">,
        Field<34, &RGIFT::item_rate_5, NonZero, "item_rate_5">,
        Field<35, &RGIFT::item_type_6, NonZero, "item_type_6">,
        Field<36, &RGIFT::item_id_6, NonZero, "item_id_6">,
        Field<37, &RGIFT::item_amount_6, NonZero, "item_amount_6">,
        Field<38, &RGIFT::item_bool_6, NonZero, "item_bool_6">,
        Field<39, &RGIFT::item_rate_6, NonZero, "item_rate_6">,
        Field<40, &RGIFT::item_type_7, NonZero, "item_type_7">,
        Field<41, &RGIFT::item_id_7, NonZero, "item_id_7">,
        Field<42, &RGIFT::item_amount_7, NonZero, "item_amount_7">,
        Field<43, &RGIFT::item_bool_7, NonZero, "item_bool_7">,
        Field<44, &RGIFT::item_rate_7, NonZero, "item_rate_7">,
        Field<45, &RGIFT::item_type_8, NonZero, "item_type_8">,
        Field<46, &RGIFT::item_id_8, NonZero, "item_id_8">,
        Field<47, &RGIFT::item_amount_8, NonZero, "item_amount_8">,
        Field<48, &RGIFT::item_bool_8, NonZero, "item_bool_8">,
        Field<49, &RGIFT::item_rate_8, NonZero, "item_rate_8">,
        Field<50, &RGIFT::item_type_9, NonZero, "item_type_9">,
        Field<51, &RGIFT::item_id_9, NonZero, "item_id_9">,
        Field<52, &RGIFT::item_amount_9, NonZero, "item_amount_9">,
        Field<53, &RGIFT::item_bool_9, NonZero, "item_bool_9">,
        Field<54, &RGIFT::item_rate_9, NonZero, "item_rate_9">,
        Field<55, &RGIFT::item_type_10, NonZero, "item_type_10">,
        Field<56, &RGIFT::item_id_10, NonZero, "item_id_10">,
        Field<57, &RGIFT::item_amount_10, NonZero, "item_amount_10">,
        Field<58, &RGIFT::item_bool_10, NonZero, "item_bool_10">,
        Field<59, &RGIFT::item_rate_10, NonZero, "item_rate_10">,
        Field<60, &RGIFT::txt_des_info, NonZero, "txt_des_info">>;
};

// Each element carries all ten slots as plain members, whether used or not, so these rows are
// large. Pass them by reference where a copy is not needed.
struct RGIFT_ARRAY : TableArray<RGIFT> {
    static constexpr std::string_view kTableName = "RGIFT_ARRAY";
};

// One gift offered for a limited time once triggered.
struct TGIFT : TableRecord {
    // Type and id have Always, every other single number has NonZero, and the three product lists
    // have Each.
    static constexpr std::string_view kTableName = "TGIFT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_gift_name = 0;
    uint32_t txt_gift_desc = 0;
    uint32_t txt_gift_pdesc = 0;
    uint32_t price = 0;
    // trigger1 is field 7 and trigger2 is field 9, with amount between them. They are not
    // neighbours, so take care when adding or reordering trigger columns.
    uint32_t trigger1 = 0;
    uint32_t amount = 0;
    uint32_t trigger2 = 0;
    uint32_t time = 0;
    // Joined by position like the product lists in FUNDS, but the middle column is product_id here
    // and product_item there.
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;

    using Fields = FieldList<
        Field<1, &TGIFT::type, Always, "type">,
        Field<2, &TGIFT::id, Always, "id">,
        Field<3, &TGIFT::txt_gift_name, NonZero, "txt_gift_name">,
        Field<4, &TGIFT::txt_gift_desc, NonZero, "txt_gift_desc">,
        Field<5, &TGIFT::txt_gift_pdesc, NonZero, "txt_gift_pdesc">,
        Field<6, &TGIFT::price, NonZero, "price">,
        Field<7, &TGIFT::trigger1, NonZero, "trigger1">,
        Field<8, &TGIFT::amount, NonZero, "amount">,
        Field<9, &TGIFT::trigger2, NonZero, "trigger2">,
        Field<10, &TGIFT::time, NonZero, "time">,
        Field<11, &TGIFT::product_type, Each, "product_type">,
        Field<12, &TGIFT::product_id, Each, "product_id">,
        Field<13, &TGIFT::product_count, Each, "product_count">>;
};

struct TGIFT_ARRAY : TableArray<TGIFT> {
    static constexpr std::string_view kTableName = "TGIFT_ARRAY";
};

// One ticket, shown as an item of item type 78.
struct TICKET : TableRecord {
    // Lists the same eight columns, with the same numbers, as the start of COMPANYITEM. The tags
    // are not identical: txt_name and icon are NonZero here and Always there, so the two lists
    // cannot simply be shared.
    static constexpr std::string_view kTableName = "TICKET";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // The one member of type NullableString in this header, and the one entry tagged Present.
    // Switching it to std::string would mean choosing a different tag as well.
    NullableString path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &TICKET::type, Always, "type">,
        Field<2, &TICKET::id, Always, "id">,
        Field<3, &TICKET::txt_name, NonZero, "txt_name">,
        Field<4, &TICKET::icon, NonZero, "icon">,
        Field<5, &TICKET::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &TICKET::txt_desc, Always, "txt_desc">,
        Field<7, &TICKET::path, Present, "path">,
        Field<8, &TICKET::quality, Always, "quality">>;
};

// As with the other array types, an instantiation of both templates for this type stands in the
// matching source file. Renaming it means changing those two lines too.
struct TICKET_ARRAY : TableArray<TICKET> {
    static constexpr std::string_view kTableName = "TICKET_ARRAY";
};

}  // namespace tvrtemplate
