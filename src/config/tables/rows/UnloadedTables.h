/*
 * Declares fourteen row types, each paired with an array type, in the form that generic table code
 * expects. A row keeps its values in public members, and its Fields list turns them into numbered
 * columns that can be visited at compile time. Values start at zero or empty, so a newly made row
 * has no indeterminate numbers among these members. Column numbers belong to one row type only:
 * the same member name can have another number, tag or type elsewhere. When a column changes, the
 * member and its Field entry have to be changed together.
 */
#pragma once
// Tables that the client carries but never loads: start-up items, loading screens, sharing,
// reviews, scripted tasks, web pages and the boss event.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// Has both number and list columns. Of its seven columns only id is tagged Always; type, unlike in
// SHARE or REVIEW, is tagged NonZero.
struct GBBINFO : TableRecord {
    static constexpr std::string_view kTableName = "GBBINFO";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t rank_info = 0;
    // Three lists side by side, in columns 5 to 7. An entry at one index has a partner in the
    // other lists only if they are long enough, which this struct does not check.
    std::vector<uint32_t> bonus_type;
    std::vector<uint32_t> bonus_id;
    std::vector<uint32_t> bonus_value;

    using Fields = FieldList<
        Field<1, &GBBINFO::type, NonZero, "type">,
        Field<2, &GBBINFO::id, Always, "id">,
        Field<3, &GBBINFO::tm_name, NonEmpty, "tm_name">,
        Field<4, &GBBINFO::rank_info, NonZero, "rank_info">,
        Field<5, &GBBINFO::bonus_type, Each, "bonus_type">,
        Field<6, &GBBINFO::bonus_id, Each, "bonus_id">,
        Field<7, &GBBINFO::bonus_value, Each, "bonus_value">>;
};

// The _ARRAY suffix is part of the table name, so the row and its array are told apart by name as
// well as by type.
struct GBBINFO_ARRAY : TableArray<GBBINFO> {
    static constexpr std::string_view kTableName = "GBBINFO_ARRAY";
};

// Resembles GBBINFO in its first three columns and then departs from it, so their lists are not
// interchangeable.
struct GBBONUS : TableRecord {
    static constexpr std::string_view kTableName = "GBBONUS";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t ranking = 0;
    // The only list in this row, with no type or value list beside it. It is column 5 here but
    // column 6 in GBBINFO.
    std::vector<uint32_t> bonus_id;
    uint32_t mail_id = 0;

    using Fields = FieldList<
        Field<1, &GBBONUS::type, NonZero, "type">,
        Field<2, &GBBONUS::id, Always, "id">,
        Field<3, &GBBONUS::tm_name, NonEmpty, "tm_name">,
        Field<4, &GBBONUS::ranking, NonZero, "ranking">,
        Field<5, &GBBONUS::bonus_id, Each, "bonus_id">,
        Field<6, &GBBONUS::mail_id, NonZero, "mail_id">>;
};

struct GBBONUS_ARRAY : TableArray<GBBONUS> {
    static constexpr std::string_view kTableName = "GBBONUS_ARRAY";
};

// Has four list columns in a row, numbers 5 to 8, between the single numbers bonus_unlock and
// cd_time.
struct GBONUS : TableRecord {
    static constexpr std::string_view kTableName = "GBONUS";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t bonus_unlock = 0;
    std::vector<uint32_t> bonus_type;
    std::vector<uint32_t> bonus_id;
    std::vector<uint32_t> bonus_value;
    // A fourth list next to the three bonus lists, with a length of its own.
    std::vector<uint32_t> dropitem_id;
    uint32_t cd_time = 0;

    using Fields = FieldList<
        Field<1, &GBONUS::type, NonZero, "type">,
        Field<2, &GBONUS::id, Always, "id">,
        Field<3, &GBONUS::tm_name, NonEmpty, "tm_name">,
        Field<4, &GBONUS::bonus_unlock, NonZero, "bonus_unlock">,
        Field<5, &GBONUS::bonus_type, Each, "bonus_type">,
        Field<6, &GBONUS::bonus_id, Each, "bonus_id">,
        Field<7, &GBONUS::bonus_value, Each, "bonus_value">,
        Field<8, &GBONUS::dropitem_id, Each, "dropitem_id">,
        Field<9, &GBONUS::cd_time, NonZero, "cd_time">>;
};

// Defined by its row type and table name alone; a change to the columns of GBONUS needs no edit
// here.
struct GBONUS_ARRAY : TableArray<GBONUS> {
    static constexpr std::string_view kTableName = "GBONUS_ARRAY";
};

// The lists are not adjacent in this row: boss_week is column 4, while bonus_info and bonus_id are
// columns 8 and 9.
struct GBOSS : TableRecord {
    static constexpr std::string_view kTableName = "GBOSS";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    // A vector, so one row can hold several entries, while boss_level, level_info and boss_id hold
    // one value each.
    std::vector<uint32_t> boss_week;
    uint32_t boss_level = 0;
    uint32_t level_info = 0;
    uint32_t boss_id = 0;
    std::vector<uint32_t> bonus_info;
    // Column 9 here, but 5 in GBBONUS and 6 in GBBINFO and GBONUS, so a column number means
    // nothing without its row type.
    std::vector<uint32_t> bonus_id;
    uint32_t boss_portrait = 0;

    using Fields = FieldList<
        Field<1, &GBOSS::type, NonZero, "type">,
        Field<2, &GBOSS::id, Always, "id">,
        Field<3, &GBOSS::tm_name, NonEmpty, "tm_name">,
        Field<4, &GBOSS::boss_week, Each, "boss_week">,
        Field<5, &GBOSS::boss_level, NonZero, "boss_level">,
        Field<6, &GBOSS::level_info, NonZero, "level_info">,
        Field<7, &GBOSS::boss_id, NonZero, "boss_id">,
        Field<8, &GBOSS::bonus_info, Each, "bonus_info">,
        Field<9, &GBOSS::bonus_id, Each, "bonus_id">,
        Field<10, &GBOSS::boss_portrait, NonZero, "boss_portrait">>;
};

struct GBOSS_ARRAY : TableArray<GBOSS> {
    static constexpr std::string_view kTableName = "GBOSS_ARRAY";
};

// The one row in this header with eleven columns, none of them a list. Apart from id and tm_name,
// every column is tagged NonZero.
struct GBUFF : TableRecord {
    static constexpr std::string_view kTableName = "GBUFF";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    // Stored as a number although it is called a name; tm_name is the only text in this row.
    uint32_t buff_name = 0;
    uint32_t buff_icon = 0;
    uint32_t buff_unlock = 0;
    uint32_t buff_order = 0;
    uint32_t buff_mutually = 0;
    uint32_t buff_time = 0;
    uint32_t buff_cost = 0;
    uint32_t buff_info = 0;

    using Fields = FieldList<
        Field<1, &GBUFF::type, NonZero, "type">,
        Field<2, &GBUFF::id, Always, "id">,
        Field<3, &GBUFF::tm_name, NonEmpty, "tm_name">,
        Field<4, &GBUFF::buff_name, NonZero, "buff_name">,
        Field<5, &GBUFF::buff_icon, NonZero, "buff_icon">,
        Field<6, &GBUFF::buff_unlock, NonZero, "buff_unlock">,
        Field<7, &GBUFF::buff_order, NonZero, "buff_order">,
        Field<8, &GBUFF::buff_mutually, NonZero, "buff_mutually">,
        Field<9, &GBUFF::buff_time, NonZero, "buff_time">,
        Field<10, &GBUFF::buff_cost, NonZero, "buff_cost">,
        Field<11, &GBUFF::buff_info, NonZero, "buff_info">>;
};

struct GBUFF_ARRAY : TableArray<GBUFF> {
    static constexpr std::string_view kTableName = "GBUFF_ARRAY";
};

// Mixes single values with lists: the goods, limit and price columns are numbers, while the
// product columns are vectors.
struct GSHOP : TableRecord {
    static constexpr std::string_view kTableName = "GSHOP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t goods_name = 0;
    uint32_t goods_desc = 0;
    uint32_t icon = 0;
    uint32_t goods_type = 0;
    // The products are lists and the price members below are single numbers, so one row can hold
    // several products but one price. Nothing here keeps the three product lists at the same
    // length.
    std::vector<uint32_t> product_type;
    std::vector<uint32_t> product_id;
    std::vector<uint32_t> product_count;
    uint32_t limit_count = 0;
    uint32_t bulk = 0;
    uint32_t info = 0;
    uint32_t price_type = 0;
    uint32_t price_id = 0;
    uint32_t price_count = 0;
    uint32_t price_icon = 0;
    uint32_t goods_jurisdiction = 0;

    using Fields = FieldList<
        Field<1, &GSHOP::type, NonZero, "type">,
        Field<2, &GSHOP::id, Always, "id">,
        Field<3, &GSHOP::tm_name, NonEmpty, "tm_name">,
        Field<4, &GSHOP::goods_name, NonZero, "goods_name">,
        Field<5, &GSHOP::goods_desc, NonZero, "goods_desc">,
        Field<6, &GSHOP::icon, NonZero, "icon">,
        Field<7, &GSHOP::goods_type, NonZero, "goods_type">,
        Field<8, &GSHOP::product_type, Each, "product_type">,
        Field<9, &GSHOP::product_id, Each, "product_id">,
        Field<10, &GSHOP::product_count, Each, "product_count">,
        Field<11, &GSHOP::limit_count, NonZero, "limit_count">,
        Field<12, &GSHOP::bulk, NonZero, "bulk">,
        Field<13, &GSHOP::info, NonZero, "info">,
        Field<14, &GSHOP::price_type, NonZero, "price_type">,
        Field<15, &GSHOP::price_id, NonZero, "price_id">,
        Field<16, &GSHOP::price_count, NonZero, "price_count">,
        Field<17, &GSHOP::price_icon, NonZero, "price_icon">,
        Field<18, &GSHOP::goods_jurisdiction, NonZero, "goods_jurisdiction">>;
};

// Supplies the name for a set of GSHOP rows; the 18 columns stay described in the row type.
struct GSHOP_ARRAY : TableArray<GSHOP> {
    static constexpr std::string_view kTableName = "GSHOP_ARRAY";
};

// Ids and weights are two separate lists, columns 4 and 5, so either can be longer than the other.
struct GSHOPGROUP : TableRecord {
    static constexpr std::string_view kTableName = "GSHOPGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    std::vector<uint32_t> goods_id;
    // Unsigned 32-bit entries, so a total needs a wider type when weights are large: two weights
    // of 2147483648 add up to 0 in a uint32_t.
    std::vector<uint32_t> goods_weight;

    using Fields = FieldList<
        Field<1, &GSHOPGROUP::type, NonZero, "type">,
        Field<2, &GSHOPGROUP::id, Always, "id">,
        Field<3, &GSHOPGROUP::tm_name, NonEmpty, "tm_name">,
        Field<4, &GSHOPGROUP::goods_id, Each, "goods_id">,
        Field<5, &GSHOPGROUP::goods_weight, Each, "goods_weight">>;
};

struct GSHOPGROUP_ARRAY : TableArray<GSHOPGROUP> {
    static constexpr std::string_view kTableName = "GSHOPGROUP_ARRAY";
};

// Ten columns, of which the last seven are lists of numbers. Members of the same names in
// CONDITIONS are lists of text.
struct HTML : TableRecord {
    static constexpr std::string_view kTableName = "HTML";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t mail = 0;
    // The column number is the suffix plus 3, so param_1 is 4 and param_7 is 10. Each list has its
    // own length, and an empty one does not shift the numbers of those after it.
    std::vector<uint32_t> param_1;
    std::vector<uint32_t> param_2;
    std::vector<uint32_t> param_3;
    std::vector<uint32_t> param_4;
    std::vector<uint32_t> param_5;
    std::vector<uint32_t> param_6;
    std::vector<uint32_t> param_7;

    using Fields = FieldList<
        Field<1, &HTML::type, NonZero, "type">,
        Field<2, &HTML::id, Always, "id">,
        Field<3, &HTML::mail, NonZero, "mail">,
        Field<4, &HTML::param_1, Each, "param_1">,
        Field<5, &HTML::param_2, Each, "param_2">,
        Field<6, &HTML::param_3, Each, "param_3">,
        Field<7, &HTML::param_4, Each, "param_4">,
        Field<8, &HTML::param_5, Each, "param_5">,
        Field<9, &HTML::param_6, Each, "param_6">,
        Field<10, &HTML::param_7, Each, "param_7">>;
};

struct HTML_ARRAY : TableArray<HTML> {
    static constexpr std::string_view kTableName = "HTML_ARRAY";
};

// Uses only two tags: Always for type and id, and Each for the three lists.
struct INITIAL : TableRecord {
    static constexpr std::string_view kTableName = "INITIAL";

    uint32_t type = 0;
    uint32_t id = 0;
    // The three value lists are columns 3 to 5 and grow independently, so compare their sizes
    // before reading them with one index.
    std::vector<uint32_t> typevalue;
    std::vector<uint32_t> idvalue;
    std::vector<uint32_t> numbervalue;

    using Fields = FieldList<
        Field<1, &INITIAL::type, Always, "type">,
        Field<2, &INITIAL::id, Always, "id">,
        Field<3, &INITIAL::typevalue, Each, "typevalue">,
        Field<4, &INITIAL::idvalue, Each, "idvalue">,
        Field<5, &INITIAL::numbervalue, Each, "numbervalue">>;
};

struct INITIAL_ARRAY : TableArray<INITIAL> {
    static constexpr std::string_view kTableName = "INITIAL_ARRAY";
};

// Although type is tagged NonZero, the condition and style columns are tagged Always, unlike most
// single numbers in this header.
struct LOADINGCONFIG : TableRecord {
    static constexpr std::string_view kTableName = "LOADINGCONFIG";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t condition_type = 0;
    uint32_t condition_parameter = 0;
    uint32_t loading_style = 0;
    // A list of plain numbers; the struct records no link from them to another table, so any
    // lookup is left to the reader of the row.
    std::vector<uint32_t> data;

    using Fields = FieldList<
        Field<1, &LOADINGCONFIG::type, NonZero, "type">,
        Field<2, &LOADINGCONFIG::id, Always, "id">,
        Field<3, &LOADINGCONFIG::tm_name, NonEmpty, "tm_name">,
        Field<4, &LOADINGCONFIG::condition_type, Always, "condition_type">,
        Field<5, &LOADINGCONFIG::condition_parameter, Always, "condition_parameter">,
        Field<6, &LOADINGCONFIG::loading_style, Always, "loading_style">,
        Field<7, &LOADINGCONFIG::data, Each, "data">>;
};

struct LOADINGCONFIG_ARRAY : TableArray<LOADINGCONFIG> {
    static constexpr std::string_view kTableName = "LOADINGCONFIG_ARRAY";
};

// Five columns and no list. Only id is tagged Always.
struct LOADINGDATA : TableRecord {
    static constexpr std::string_view kTableName = "LOADINGDATA";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t comic_id = 0;
    // The member and its column name are both in upper case, unlike the other columns of this row,
    // and a comparison of names that respects case must keep that form.
    uint32_t TEXT = 0;

    using Fields = FieldList<
        Field<1, &LOADINGDATA::type, NonZero, "type">,
        Field<2, &LOADINGDATA::id, Always, "id">,
        Field<3, &LOADINGDATA::tm_name, NonEmpty, "tm_name">,
        Field<4, &LOADINGDATA::comic_id, NonZero, "comic_id">,
        Field<5, &LOADINGDATA::TEXT, NonZero, "TEXT">>;
};

struct LOADINGDATA_ARRAY : TableArray<LOADINGDATA> {
    static constexpr std::string_view kTableName = "LOADINGDATA_ARRAY";
};

// Shares many member names with TASK but not their column numbers. Both use 3 for txt_task_name,
// but txt_task_des is 4 here and 6 there, and target_type is 5 here and 14 there, so the two lists
// cannot stand in for each other.
struct LUA_TASK : TableRecord {
    static constexpr std::string_view kTableName = "LUA_TASK";

    uint32_t type = 0;
    uint32_t id = 0;
    // A number, as txt_task_des is, so this row contains no text at all.
    uint32_t txt_task_name = 0;
    uint32_t txt_task_des = 0;
    uint32_t target_type = 0;
    uint32_t target_param = 0;
    uint32_t require_num = 0;
    uint32_t award_type = 0;
    uint32_t award_id = 0;
    uint32_t award_num = 0;
    uint32_t reset = 0;
    uint32_t order = 0;

    using Fields = FieldList<
        Field<1, &LUA_TASK::type, Always, "type">,
        Field<2, &LUA_TASK::id, Always, "id">,
        Field<3, &LUA_TASK::txt_task_name, NonZero, "txt_task_name">,
        Field<4, &LUA_TASK::txt_task_des, NonZero, "txt_task_des">,
        Field<5, &LUA_TASK::target_type, NonZero, "target_type">,
        Field<6, &LUA_TASK::target_param, NonZero, "target_param">,
        Field<7, &LUA_TASK::require_num, NonZero, "require_num">,
        Field<8, &LUA_TASK::award_type, NonZero, "award_type">,
        Field<9, &LUA_TASK::award_id, NonZero, "award_id">,
        Field<10, &LUA_TASK::award_num, NonZero, "award_num">,
        Field<11, &LUA_TASK::reset, NonZero, "reset">,
        Field<12, &LUA_TASK::order, NonZero, "order">>;
};

struct LUA_TASK_ARRAY : TableArray<LUA_TASK> {
    static constexpr std::string_view kTableName = "LUA_TASK_ARRAY";
};

// The shortest row in this header, with four number columns; even txt_name is a uint32_t.
struct REVIEW : TableRecord {
    static constexpr std::string_view kTableName = "REVIEW";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t review_event = 0;

    using Fields = FieldList<
        Field<1, &REVIEW::type, Always, "type">,
        Field<2, &REVIEW::id, Always, "id">,
        Field<3, &REVIEW::txt_name, NonZero, "txt_name">,
        Field<4, &REVIEW::review_event, NonZero, "review_event">>;
};

struct REVIEW_ARRAY : TableArray<REVIEW> {
    static constexpr std::string_view kTableName = "REVIEW_ARRAY";
};

// Tags type and id Always, the gift lists Each and the last three numbers NonZero.
struct SHARE : TableRecord {
    static constexpr std::string_view kTableName = "SHARE";

    uint32_t type = 0;
    uint32_t id = 0;
    // Gift type, id and number are separate vectors in columns 3 to 5. A row with no gifts has all
    // three empty, and unequal sizes are possible in this type.
    std::vector<uint32_t> gift_type;
    std::vector<uint32_t> gift_id;
    std::vector<uint32_t> gift_num;
    uint32_t share_timer = 0;
    uint32_t limit_cycle = 0;
    uint32_t limit_count = 0;

    using Fields = FieldList<
        Field<1, &SHARE::type, Always, "type">,
        Field<2, &SHARE::id, Always, "id">,
        Field<3, &SHARE::gift_type, Each, "gift_type">,
        Field<4, &SHARE::gift_id, Each, "gift_id">,
        Field<5, &SHARE::gift_num, Each, "gift_num">,
        Field<6, &SHARE::share_timer, NonZero, "share_timer">,
        Field<7, &SHARE::limit_cycle, NonZero, "limit_cycle">,
        Field<8, &SHARE::limit_count, NonZero, "limit_count">>;
};

// Takes SHARE as its element type, which must be complete where TableArray stores or visits rows,
// so the row is defined first.
struct SHARE_ARRAY : TableArray<SHARE> {
    static constexpr std::string_view kTableName = "SHARE_ARRAY";
};

}  // namespace tvrtemplate
