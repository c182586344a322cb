/*
 * Declares plain data structs that double as their own schema. The members hold one row, and the
 * nested Fields list ties each column to a number, a pointer to the member, a rule such as Always
 * or NonZero, and a text name. A template that walks Fields can therefore reach every listed
 * column without the row having methods of its own. Each row type is followed by an array type
 * that adds only a table name to TableArray. Adding a column takes two edits, the member and its
 * Field entry, because a member without an entry is not part of the list.
 */
#pragma once
// Items, resources, player levels, the heroine's attribute levels, VIP levels, privileges,
// avatars and frames.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// The data members must stay above Fields: a name such as &AFFINITY::type is looked up while the
// struct is still incomplete, so only members already declared can be found. Columns 1 to 6 follow
// the pattern shared with CHARM, COOKING, ELOQUENCE and OPERATE, where only the fifth column
// changes its name. Columns 7 to 9 exist only here.
struct AFFINITY : TableRecord {
    // A static constexpr member is implicitly inline, so including the header in several source
    // files gives no duplicate definition. The view points at a string literal, which lives as
    // long as the program.
    static constexpr std::string_view kTableName = "AFFINITY";

    // The initialisers matter, since a local row declared without braces would otherwise start
    // with indeterminate integers. The same holds for the numeric members of the other rows.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t affinity = 0;
    uint32_t txt_info = 0;
    uint32_t order_satisfaction = 0;
    uint32_t satisfaction_limit = 0;
    // The only float in this row, yet it is listed under the same NonZero rule as the integers
    // before it, so that rule has to compile for both types.
    float affinity_value = 0.0f;

    using Fields = FieldList<
        Field<1, &AFFINITY::type, Always, "type">,
        Field<2, &AFFINITY::id, Always, "id">,
        Field<3, &AFFINITY::level, NonZero, "level">,
        Field<4, &AFFINITY::exp, NonZero, "exp">,
        Field<5, &AFFINITY::affinity, NonZero, "affinity">,
        Field<6, &AFFINITY::txt_info, NonZero, "txt_info">,
        Field<7, &AFFINITY::order_satisfaction, NonZero, "order_satisfaction">,
        Field<8, &AFFINITY::satisfaction_limit, NonZero, "satisfaction_limit">,
        Field<9, &AFFINITY::affinity_value, NonZero, "affinity_value">>;
};

// The row struct is complete at this point, which lets TableArray use it freely when the base
// class is instantiated. The array has no Fields list of its own.
struct AFFINITY_ARRAY : TableArray<AFFINITY> {
    // Lookup through AFFINITY_ARRAY finds this name, whatever the base declares, so the row and
    // its array are told apart as "AFFINITY" and "AFFINITY_ARRAY".
    static constexpr std::string_view kTableName = "AFFINITY_ARRAY";
};

// The struct has no data members, so whatever a row carries is held by the TableRecord base. The
// empty list is still declared so that CARDSTORE::Fields names a type, as it does for the other
// rows.
struct CARDSTORE : TableRecord {
    static constexpr std::string_view kTableName = "CARDSTORE";

    // No columns: every field of a row is kept as an unknown field.
    using Fields = FieldList<>;
};

struct CARDSTORE_ARRAY : TableArray<CARDSTORE> {
    static constexpr std::string_view kTableName = "CARDSTORE_ARRAY";
};

// Uses the six-column attribute layout: type and id are listed as Always, the remaining four as
// NonZero.
struct CHARM : TableRecord {
    static constexpr std::string_view kTableName = "CHARM";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    // Fifth column of the shared layout. In the four sibling tables this column is the table name
    // in lower case; here it is not, so code written for one table can't derive the member name
    // from the table name.
    uint32_t favor_plus = 0;
    uint32_t txt_info = 0;

    using Fields = FieldList<
        Field<1, &CHARM::type, Always, "type">,
        Field<2, &CHARM::id, Always, "id">,
        Field<3, &CHARM::level, NonZero, "level">,
        Field<4, &CHARM::exp, NonZero, "exp">,
        Field<5, &CHARM::favor_plus, NonZero, "favor_plus">,
        Field<6, &CHARM::txt_info, NonZero, "txt_info">>;
};

struct CHARM_ARRAY : TableArray<CHARM> {
    static constexpr std::string_view kTableName = "CHARM_ARRAY";
};

// Same numbers and rules as CHARM, but an unrelated type: the lists hold pointers to members of
// different structs, so a Field made for one can't be applied to the other.
struct COOKING : TableRecord {
    static constexpr std::string_view kTableName = "COOKING";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t cooking = 0;
    uint32_t txt_info = 0;

    using Fields = FieldList<
        Field<1, &COOKING::type, Always, "type">,
        Field<2, &COOKING::id, Always, "id">,
        Field<3, &COOKING::level, NonZero, "level">,
        Field<4, &COOKING::exp, NonZero, "exp">,
        Field<5, &COOKING::cooking, NonZero, "cooking">,
        Field<6, &COOKING::txt_info, NonZero, "txt_info">>;
};

struct COOKING_ARRAY : TableArray<COOKING> {
    static constexpr std::string_view kTableName = "COOKING_ARRAY";
};

// Matches COOKING column for column except the fifth. A change to the shared layout has to be
// repeated in each of the five attribute structs, because they have no common base that holds
// these members.
struct ELOQUENCE : TableRecord {
    static constexpr std::string_view kTableName = "ELOQUENCE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t eloquence = 0;
    uint32_t txt_info = 0;

    using Fields = FieldList<
        Field<1, &ELOQUENCE::type, Always, "type">,
        Field<2, &ELOQUENCE::id, Always, "id">,
        Field<3, &ELOQUENCE::level, NonZero, "level">,
        Field<4, &ELOQUENCE::exp, NonZero, "exp">,
        Field<5, &ELOQUENCE::eloquence, NonZero, "eloquence">,
        Field<6, &ELOQUENCE::txt_info, NonZero, "txt_info">>;
};

struct ELOQUENCE_ARRAY : TableArray<ELOQUENCE> {
    static constexpr std::string_view kTableName = "ELOQUENCE_ARRAY";
};

// One avatar frame.
struct FRAME : TableRecord {
    // Nine columns, one more than ITEM, PROFILE and RESOURCEITEM. The extra one is number 8, so
    // quality is column 9 here but column 8 in those three.
    static constexpr std::string_view kTableName = "FRAME";

    uint32_t type = 0;
    uint32_t id = 0;
    // The columns prefixed txt_ are integers, not strings, so the row itself holds no display
    // text.
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // Text columns come in two forms. A NullableString is listed with Present, as here, while a
    // plain std::string is listed with NonEmpty, as JTYPE::title is. Changing the member type
    // means choosing the matching rule as well.
    NullableString path;
    // Listed as NonZero, although the columns around it use Present and Always.
    uint32_t txt_path_param = 0;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &FRAME::type, Always, "type">,
        Field<2, &FRAME::id, Always, "id">,
        Field<3, &FRAME::txt_name, Always, "txt_name">,
        Field<4, &FRAME::icon, Always, "icon">,
        Field<5, &FRAME::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &FRAME::txt_desc, Always, "txt_desc">,
        Field<7, &FRAME::path, Present, "path">,
        Field<8, &FRAME::txt_path_param, NonZero, "txt_path_param">,
        Field<9, &FRAME::quality, Always, "quality">>;
};

struct FRAME_ARRAY : TableArray<FRAME> {
    static constexpr std::string_view kTableName = "FRAME_ARRAY";
};

// One general item.
struct ITEM : TableRecord {
    // Has the same eight columns, numbers and rules as PROFILE and RESOURCEITEM. They remain three
    // separate structs, so a column added to one does not appear in the others.
    static constexpr std::string_view kTableName = "ITEM";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // The only column of this row not listed as Always; it uses Present because its type is
    // nullable.
    NullableString path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &ITEM::type, Always, "type">,
        Field<2, &ITEM::id, Always, "id">,
        Field<3, &ITEM::txt_name, Always, "txt_name">,
        Field<4, &ITEM::icon, Always, "icon">,
        Field<5, &ITEM::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &ITEM::txt_desc, Always, "txt_desc">,
        Field<7, &ITEM::path, Present, "path">,
        Field<8, &ITEM::quality, Always, "quality">>;
};

struct ITEM_ARRAY : TableArray<ITEM> {
    static constexpr std::string_view kTableName = "ITEM_ARRAY";
};

// Here type is listed as NonZero, whereas ITEM and the attribute tables list it as Always. The
// rule for a column is chosen per table and can't be assumed from its name.
struct JTYPE : TableRecord {
    static constexpr std::string_view kTableName = "JTYPE";

    uint32_t type = 0;
    uint32_t id = 0;
    // A plain string, empty by default, so this member can't tell a missing title from an empty
    // one.
    std::string title;

    using Fields = FieldList<
        Field<1, &JTYPE::type, NonZero, "type">,
        Field<2, &JTYPE::id, Always, "id">,
        Field<3, &JTYPE::title, NonEmpty, "title">>;
};

struct JTYPE_ARRAY : TableArray<JTYPE> {
    static constexpr std::string_view kTableName = "JTYPE_ARRAY";
};

// Follows the attribute layout for columns 1 to 6 and appends one column.
struct OPERATE : TableRecord {
    static constexpr std::string_view kTableName = "OPERATE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t operate = 0;
    uint32_t txt_info = 0;
    // Column 7, which in AFFINITY is order_satisfaction. Numbers past 6 therefore have no shared
    // meaning between the attribute tables.
    uint32_t cabinet_food_amount = 0;

    using Fields = FieldList<
        Field<1, &OPERATE::type, Always, "type">,
        Field<2, &OPERATE::id, Always, "id">,
        Field<3, &OPERATE::level, NonZero, "level">,
        Field<4, &OPERATE::exp, NonZero, "exp">,
        Field<5, &OPERATE::operate, NonZero, "operate">,
        Field<6, &OPERATE::txt_info, NonZero, "txt_info">,
        Field<7, &OPERATE::cabinet_food_amount, NonZero, "cabinet_food_amount">>;
};

struct OPERATE_ARRAY : TableArray<OPERATE> {
    static constexpr std::string_view kTableName = "OPERATE_ARRAY";
};

// One player level.
struct PLAYERLV : TableRecord {
    // The widest row in this header, with sixteen columns, all of them unsigned integers.
    static constexpr std::string_view kTableName = "PLAYERLV";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t level = 0;
    // Listed as Always, while exp in the five attribute tables is NonZero. Among the sixteen
    // columns only type, id and this one use Always.
    uint32_t exp = 0;
    uint32_t friends_max = 0;
    uint32_t stamina_max = 0;
    uint32_t stamina_regain = 0;
    uint32_t max_essence = 0;
    uint32_t essence_regain = 0;
    // Columns 10 to 14 give one initial value for each of the five attribute tables, in the order
    // charm, operate, affinity, cooking, eloquence. That is not the order in which the structs are
    // declared here, so address them by name.
    uint32_t initial_charm = 0;
    uint32_t initial_operate = 0;
    uint32_t initial_affinity = 0;
    uint32_t initial_cooking = 0;
    uint32_t initial_eloquence = 0;
    uint32_t campany_times = 0;
    uint32_t campany_buy_times = 0;

    using Fields = FieldList<
        Field<1, &PLAYERLV::type, Always, "type">,
        Field<2, &PLAYERLV::id, Always, "id">,
        Field<3, &PLAYERLV::level, NonZero, "level">,
        Field<4, &PLAYERLV::exp, Always, "exp">,
        Field<5, &PLAYERLV::friends_max, NonZero, "friends_max">,
        Field<6, &PLAYERLV::stamina_max, NonZero, "stamina_max">,
        Field<7, &PLAYERLV::stamina_regain, NonZero, "stamina_regain">,
        Field<8, &PLAYERLV::max_essence, NonZero, "max_essence">,
        Field<9, &PLAYERLV::essence_regain, NonZero, "essence_regain">,
        Field<10, &PLAYERLV::initial_charm, NonZero, "initial_charm">,
        Field<11, &PLAYERLV::initial_operate, NonZero, "initial_operate">,
        Field<12, &PLAYERLV::initial_affinity, NonZero, "initial_affinity">,
        Field<13, &PLAYERLV::initial_cooking, NonZero, "initial_cooking">,
        Field<14, &PLAYERLV::initial_eloquence, NonZero, "initial_eloquence">,
        Field<15, &PLAYERLV::campany_times, NonZero, "campany_times">,
        Field<16, &PLAYERLV::campany_buy_times, NonZero, "campany_buy_times">>;
};

struct PLAYERLV_ARRAY : TableArray<PLAYERLV> {
    static constexpr std::string_view kTableName = "PLAYERLV_ARRAY";
};

// One privilege.
struct PRIVILEGE : TableRecord {
    // Only type is listed as NonZero; the other five columns are Always, including
    // privilege_param.
    static constexpr std::string_view kTableName = "PRIVILEGE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_desc = 0;
    // The kind and its parameter are stored as bare integers, and param_type is a further column
    // of its own. The struct does not check that the three fit together.
    uint32_t privilege_type = 0;
    uint32_t privilege_param = 0;
    uint32_t param_type = 0;

    using Fields = FieldList<
        Field<1, &PRIVILEGE::type, NonZero, "type">,
        Field<2, &PRIVILEGE::id, Always, "id">,
        Field<3, &PRIVILEGE::txt_desc, Always, "txt_desc">,
        Field<4, &PRIVILEGE::privilege_type, Always, "privilege_type">,
        Field<5, &PRIVILEGE::privilege_param, Always, "privilege_param">,
        Field<6, &PRIVILEGE::param_type, Always, "param_type">>;
};

struct PRIVILEGE_ARRAY : TableArray<PRIVILEGE> {
    static constexpr std::string_view kTableName = "PRIVILEGE_ARRAY";
};

// One avatar head.
struct PROFILE : TableRecord {
    // Repeats the ITEM layout, with quality as column 8 and no txt_path_param, so it differs from
    // FRAME from column 8 onwards.
    static constexpr std::string_view kTableName = "PROFILE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &PROFILE::type, Always, "type">,
        Field<2, &PROFILE::id, Always, "id">,
        Field<3, &PROFILE::txt_name, Always, "txt_name">,
        Field<4, &PROFILE::icon, Always, "icon">,
        Field<5, &PROFILE::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &PROFILE::txt_desc, Always, "txt_desc">,
        Field<7, &PROFILE::path, Present, "path">,
        Field<8, &PROFILE::quality, Always, "quality">>;
};

struct PROFILE_ARRAY : TableArray<PROFILE> {
    static constexpr std::string_view kTableName = "PROFILE_ARRAY";
};

// One resource of the player.
struct RESOURCEITEM : TableRecord {
    // Carries the same column names as ITEM, but a pointer such as &RESOURCEITEM::id has its own
    // type, so each struct needs its own list.
    static constexpr std::string_view kTableName = "RESOURCEITEM";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &RESOURCEITEM::type, Always, "type">,
        Field<2, &RESOURCEITEM::id, Always, "id">,
        Field<3, &RESOURCEITEM::txt_name, Always, "txt_name">,
        Field<4, &RESOURCEITEM::icon, Always, "icon">,
        Field<5, &RESOURCEITEM::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &RESOURCEITEM::txt_desc, Always, "txt_desc">,
        Field<7, &RESOURCEITEM::path, Present, "path">,
        Field<8, &RESOURCEITEM::quality, Always, "quality">>;
};

struct RESOURCEITEM_ARRAY : TableArray<RESOURCEITEM> {
    static constexpr std::string_view kTableName = "RESOURCEITEM_ARRAY";
};

// One VIP level.
struct VIP : TableRecord {
    // Mixes scalar columns with four repeated ones, numbers 8 to 11, and ends with a scalar again.
    static constexpr std::string_view kTableName = "VIP";

    uint32_t type = 0;
    uint32_t id = 0;
    // Real text, unlike the txt_ columns, and therefore a std::string under NonEmpty.
    std::string tm_name;
    uint32_t level = 0;
    uint32_t money = 0;
    uint32_t txt_desc = 0;
    uint32_t view = 0;
    // Repeated columns are vectors listed with Each. A default-built row starts with them empty,
    // so they need no initialiser.
    std::vector<uint32_t> privilege_id;
    // The three reward columns are independent vectors, and the struct does not tie their lengths
    // together. With two entries in reward_type and reward_id but one in reward_num, index 1 has
    // no amount, so code that pairs them by index must check each size.
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    std::vector<uint32_t> reward_num;
    // Column 12, placed after the vectors and not beside txt_desc, which is column 6. Keep the
    // member order and the list order in step so that the two can be compared at a glance.
    uint32_t txt_desc2 = 0;

    using Fields = FieldList<
        Field<1, &VIP::type, NonZero, "type">,
        Field<2, &VIP::id, Always, "id">,
        Field<3, &VIP::tm_name, NonEmpty, "tm_name">,
        Field<4, &VIP::level, NonZero, "level">,
        Field<5, &VIP::money, Always, "money">,
        Field<6, &VIP::txt_desc, Always, "txt_desc">,
        Field<7, &VIP::view, NonZero, "view">,
        Field<8, &VIP::privilege_id, Each, "privilege_id">,
        Field<9, &VIP::reward_type, Each, "reward_type">,
        Field<10, &VIP::reward_id, Each, "reward_id">,
        Field<11, &VIP::reward_num, Each, "reward_num">,
        Field<12, &VIP::txt_desc2, Always, "txt_desc2">>;
};

struct VIP_ARRAY : TableArray<VIP> {
    static constexpr std::string_view kTableName = "VIP_ARRAY";
};

}  // namespace tvrtemplate
