/*
 * Declares the row and container records for activities, their items and pools, and two bonus
 * tables. Each row is a struct of public columns followed by a Fields list, which binds a number,
 * a member pointer, a rule and a column name; a member left out of the list has none of these. The
 * rule goes with the member's type: Each for vectors, NonEmpty for strings, NonZero or Always for
 * integers. A container adds only its own name to TableArray of its row.
 */
#pragma once
// Activities, activity items, exchanges and bonus pools.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One activity.
struct ACTIVITY : TableRecord {
    // Fields takes pointers to the members, so it has to stay below them. Its numbers 1 to 22
    // follow the declaration order without a gap: bonus_main_id, the fifteenth member, is field
    // 15. A new column needs both a member and a list entry. Among the integers only id is listed
    // as Always; the other sixteen are NonZero.
    static constexpr std::string_view kTableName = "ACTIVITY";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_type_name = 0;
    uint32_t type_order = 0;
    uint32_t act_order = 0;
    uint32_t txt_activity_title = 0;
    uint32_t pic = 0;
    uint32_t ui_prefab = 0;
    uint32_t txt_event_des = 0;
    uint32_t txt_activity_slogan = 0;
    // Held as a 32-bit number and not as a bool, so values other than 0 and 1 are possible and a
    // test should compare with zero.
    uint32_t if_show_slogan = 0;
    uint32_t timer_id_standard = 0;
    uint32_t timer_id_redeem = 0;
    uint32_t timer_id_clear = 0;
    // May hold several values or none. Nothing in the row checks that they name existing rows, so
    // code that looks them up must cope with a miss.
    std::vector<uint32_t> bonus_main_id;
    std::vector<uint32_t> clear_item;
    uint32_t ranking_id = 0;
    uint32_t if_web_evnt = 0;
    std::string web_evnt_link;
    std::string link_all;
    uint32_t txt_button_name = 0;
    std::string lua_path;

    using Fields = FieldList<
        Field<1, &ACTIVITY::type, NonZero, "type">,
        Field<2, &ACTIVITY::id, Always, "id">,
        Field<3, &ACTIVITY::txt_type_name, NonZero, "txt_type_name">,
        Field<4, &ACTIVITY::type_order, NonZero, "type_order">,
        Field<5, &ACTIVITY::act_order, NonZero, "act_order">,
        Field<6, &ACTIVITY::txt_activity_title, NonZero, "txt_activity_title">,
        Field<7, &ACTIVITY::pic, NonZero, "pic">,
        Field<8, &ACTIVITY::ui_prefab, NonZero, "ui_prefab">,
        Field<9, &ACTIVITY::txt_event_des, NonZero, "txt_event_des">,
        Field<10, &ACTIVITY::txt_activity_slogan, NonZero, "txt_activity_slogan">,
        Field<11, &ACTIVITY::if_show_slogan, NonZero, "if_show_slogan">,
        Field<12, &ACTIVITY::timer_id_standard, NonZero, "timer_id_standard">,
        Field<13, &ACTIVITY::timer_id_redeem, NonZero, "timer_id_redeem">,
        Field<14, &ACTIVITY::timer_id_clear, NonZero, "timer_id_clear">,
        Field<15, &ACTIVITY::bonus_main_id, Each, "bonus_main_id">,
        Field<16, &ACTIVITY::clear_item, Each, "clear_item">,
        Field<17, &ACTIVITY::ranking_id, NonZero, "ranking_id">,
        Field<18, &ACTIVITY::if_web_evnt, NonZero, "if_web_evnt">,
        Field<19, &ACTIVITY::web_evnt_link, NonEmpty, "web_evnt_link">,
        Field<20, &ACTIVITY::link_all, NonEmpty, "link_all">,
        Field<21, &ACTIVITY::txt_button_name, NonZero, "txt_button_name">,
        Field<22, &ACTIVITY::lua_path, NonEmpty, "lua_path">>;
};

// A struct of its own and not an alias, so its typeid differs from that of TableArray<ACTIVITY>
// and GetKeyImpl can give it a key separate from the row's.
struct ACTIVITY_ARRAY : TableArray<ACTIVITY> {
    static constexpr std::string_view kTableName = "ACTIVITY_ARRAY";
};

// Unlike in ACTIVITY, all seven integer columns are listed as Always; only path, a string, has the
// conditional rule NonEmpty.
struct ACTIVITYITEM : TableRecord {
    static constexpr std::string_view kTableName = "ACTIVITYITEM";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t quality = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    std::string path;

    using Fields = FieldList<
        Field<1, &ACTIVITYITEM::type, Always, "type">,
        Field<2, &ACTIVITYITEM::id, Always, "id">,
        Field<3, &ACTIVITYITEM::txt_name, Always, "txt_name">,
        Field<4, &ACTIVITYITEM::icon, Always, "icon">,
        Field<5, &ACTIVITYITEM::quality, Always, "quality">,
        Field<6, &ACTIVITYITEM::txt_desc_type, Always, "txt_desc_type">,
        Field<7, &ACTIVITYITEM::txt_desc, Always, "txt_desc">,
        Field<8, &ACTIVITYITEM::path, NonEmpty, "path">>;
};

struct ACTIVITYITEM_ARRAY : TableArray<ACTIVITYITEM> {
    static constexpr std::string_view kTableName = "ACTIVITYITEM_ARRAY";
};

// The rules split at field 4: type, id and order are Always, the seven columns after them NonZero.
struct ACTIVITYPOOL : TableRecord {
    static constexpr std::string_view kTableName = "ACTIVITYPOOL";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t order = 0;
    // The capital letter belongs to the column name. The string in Fields repeats the member's
    // spelling exactly, so "item_type" would be a different name.
    uint32_t Item_type = 0;
    uint32_t Item_id = 0;
    uint32_t Item_num = 0;
    uint32_t Num = 0;
    uint32_t weight = 0;
    uint32_t Emphasis_box = 0;
    uint32_t Emphasis_effect = 0;

    using Fields = FieldList<
        Field<1, &ACTIVITYPOOL::type, Always, "type">,
        Field<2, &ACTIVITYPOOL::id, Always, "id">,
        Field<3, &ACTIVITYPOOL::order, Always, "order">,
        Field<4, &ACTIVITYPOOL::Item_type, NonZero, "Item_type">,
        Field<5, &ACTIVITYPOOL::Item_id, NonZero, "Item_id">,
        Field<6, &ACTIVITYPOOL::Item_num, NonZero, "Item_num">,
        Field<7, &ACTIVITYPOOL::Num, NonZero, "Num">,
        Field<8, &ACTIVITYPOOL::weight, NonZero, "weight">,
        Field<9, &ACTIVITYPOOL::Emphasis_box, NonZero, "Emphasis_box">,
        Field<10, &ACTIVITYPOOL::Emphasis_effect, NonZero, "Emphasis_effect">>;
};

struct ACTIVITYPOOL_ARRAY : TableArray<ACTIVITYPOOL> {
    static constexpr std::string_view kTableName = "ACTIVITYPOOL_ARRAY";
};

// Every column is an unsigned integer that starts at 0, so in a new row an unset column cannot be
// told from one that was set to 0. A negative number has no representation here.
struct BONUS : TableRecord {
    static constexpr std::string_view kTableName = "BONUS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t bonus_order = 0;
    // Three columns are easy to mix up by name: bonus_amount is field 4, token_amount field 5 and
    // amount field 8.
    uint32_t bonus_amount = 0;
    uint32_t token_amount = 0;
    uint32_t bonus_type = 0;
    uint32_t bonus_parameter = 0;
    uint32_t amount = 0;
    uint32_t limit_count = 0;
    uint32_t limit_cycle = 0;
    uint32_t always_show = 0;
    uint32_t timer_id = 0;
    uint32_t show_countdown = 0;

    using Fields = FieldList<
        Field<1, &BONUS::type, NonZero, "type">,
        Field<2, &BONUS::id, Always, "id">,
        Field<3, &BONUS::bonus_order, NonZero, "bonus_order">,
        Field<4, &BONUS::bonus_amount, NonZero, "bonus_amount">,
        Field<5, &BONUS::token_amount, NonZero, "token_amount">,
        Field<6, &BONUS::bonus_type, NonZero, "bonus_type">,
        Field<7, &BONUS::bonus_parameter, NonZero, "bonus_parameter">,
        Field<8, &BONUS::amount, NonZero, "amount">,
        Field<9, &BONUS::limit_count, NonZero, "limit_count">,
        Field<10, &BONUS::limit_cycle, NonZero, "limit_cycle">,
        Field<11, &BONUS::always_show, NonZero, "always_show">,
        Field<12, &BONUS::timer_id, NonZero, "timer_id">,
        Field<13, &BONUS::show_countdown, NonZero, "show_countdown">>;
};

struct BONUS_ARRAY : TableArray<BONUS> {
    static constexpr std::string_view kTableName = "BONUS_ARRAY";
};

// Columns shared with BONUS do not keep their numbers: timer_id and show_countdown are fields 12
// and 13 there but 9 and 10 here. A field number therefore has a meaning only together with its
// table.
struct BONUS_MAIN : TableRecord {
    static constexpr std::string_view kTableName = "BONUS_MAIN";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_bonus_name = 0;
    uint32_t if_bonus = 0;
    uint32_t if_token = 0;
    uint32_t bonus_item_id = 0;
    uint32_t token_item_id = 0;
    // The only vector in this row. It is empty in a new record, so code must not assume a first
    // element.
    std::vector<uint32_t> bonus_member;
    uint32_t timer_id = 0;
    uint32_t show_countdown = 0;

    using Fields = FieldList<
        Field<1, &BONUS_MAIN::type, NonZero, "type">,
        Field<2, &BONUS_MAIN::id, Always, "id">,
        Field<3, &BONUS_MAIN::txt_bonus_name, NonZero, "txt_bonus_name">,
        Field<4, &BONUS_MAIN::if_bonus, NonZero, "if_bonus">,
        Field<5, &BONUS_MAIN::if_token, NonZero, "if_token">,
        Field<6, &BONUS_MAIN::bonus_item_id, NonZero, "bonus_item_id">,
        Field<7, &BONUS_MAIN::token_item_id, NonZero, "token_item_id">,
        Field<8, &BONUS_MAIN::bonus_member, Each, "bonus_member">,
        Field<9, &BONUS_MAIN::timer_id, NonZero, "timer_id">,
        Field<10, &BONUS_MAIN::show_countdown, NonZero, "show_countdown">>;
};

struct BONUS_MAIN_ARRAY : TableArray<BONUS_MAIN> {
    static constexpr std::string_view kTableName = "BONUS_MAIN_ARRAY";
};

}  // namespace tvrtemplate
