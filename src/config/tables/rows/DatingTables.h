/*
 * Describes the rows of the dating tables as plain structs that carry their own column map. The
 * members hold the values, and the Fields alias ties each of them at compile time to a number, a
 * tag and a text name, so generic code can walk a row without naming its members. Each row type
 * has a matching array type built on TableArray. Rows refer to other records by bare numbers or
 * text: there are no pointers, and nothing in these structs looks a reference up or checks that
 * its target exists.
 */
#pragma once
// Dates with their instances and sections, companions, outing places, gifts and events.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// Fields has to follow the data members, because a member pointer such as &CCGIFT::type can only
// name something already declared in the class body. For a new column, add the member first and
// its Field entry second. A member without an entry still compiles, but the field list then knows
// nothing of it.
struct CCGIFT : TableRecord {
    // The view points at a string literal, which lives as long as the program, so it can be kept
    // after the row is gone.
    static constexpr std::string_view kTableName = "CCGIFT";

    uint32_t type = 0;
    uint32_t id = 0;
    // These three lists are separate vectors, and nothing here keeps their lengths equal. Code
    // that joins them by position must stop at the shortest: with sizes 3, 3 and 2, only indexes 0
    // and 1 have a value in all three.
    std::vector<uint32_t> gift_type;
    std::vector<uint32_t> gift_id;
    std::vector<uint32_t> gift_num;

    using Fields = FieldList<
        Field<1, &CCGIFT::type, Always, "type">,
        Field<2, &CCGIFT::id, Always, "id">,
        Field<3, &CCGIFT::gift_type, Each, "gift_type">,
        Field<4, &CCGIFT::gift_id, Each, "gift_id">,
        Field<5, &CCGIFT::gift_num, Each, "gift_num">>;
};

// Everything but the name comes from TableArray<CCGIFT>. When copying this pattern for another
// row, change the struct name, the base's element type and the string together, since a stale
// string or element type can still compile.
struct CCGIFT_ARRAY : TableArray<CCGIFT> {
    static constexpr std::string_view kTableName = "CCGIFT_ARRAY";
};

// The tag goes with the kind of member: vectors take Each, the single numbers after id take
// NonZero, and type and id take Always. Changing a member between a number and a vector therefore
// means changing its tag too.
struct CCPEOPLE : TableRecord {
    static constexpr std::string_view kTableName = "CCPEOPLE";

    uint32_t type = 0;
    uint32_t id = 0;
    // A plain number that starts at 0 has no separate unset state, so a reader of the struct
    // cannot tell a people_id that was never filled in from one that holds 0.
    uint32_t people_id = 0;
    uint32_t sort = 0;
    std::vector<uint32_t> ccplace_id;
    std::vector<uint32_t> gift_event_amount;
    std::vector<uint32_t> gift_id;

    using Fields = FieldList<
        Field<1, &CCPEOPLE::type, Always, "type">,
        Field<2, &CCPEOPLE::id, Always, "id">,
        Field<3, &CCPEOPLE::people_id, NonZero, "people_id">,
        Field<4, &CCPEOPLE::sort, NonZero, "sort">,
        Field<5, &CCPEOPLE::ccplace_id, Each, "ccplace_id">,
        Field<6, &CCPEOPLE::gift_event_amount, Each, "gift_event_amount">,
        Field<7, &CCPEOPLE::gift_id, Each, "gift_id">>;
};

struct CCPEOPLE_ARRAY : TableArray<CCPEOPLE> {
    static constexpr std::string_view kTableName = "CCPEOPLE_ARRAY";
};

// The one list, ccevent_id, is field 5 and sits between single numbers, so a row has a variable
// number of values in the middle of its columns, not at its end.
struct CCPLACE : TableRecord {
    static constexpr std::string_view kTableName = "CCPLACE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t place_id = 0;
    uint32_t txt_placename = 0;
    std::vector<uint32_t> ccevent_id;
    // Two pairs with the same shape follow: fields 6 and 7, then fields 8 and 9 with the h_
    // prefix. The prefix is the only difference in the names, and all four have the same type, so
    // a swapped member pointer would compile unnoticed.
    uint32_t place_gift_unlocknum = 0;
    uint32_t place_gift_id = 0;
    uint32_t h_place_gift_unlocknum = 0;
    uint32_t h_place_gift_id = 0;
    uint32_t place_bg = 0;

    using Fields = FieldList<
        Field<1, &CCPLACE::type, Always, "type">,
        Field<2, &CCPLACE::id, Always, "id">,
        Field<3, &CCPLACE::place_id, NonZero, "place_id">,
        Field<4, &CCPLACE::txt_placename, NonZero, "txt_placename">,
        Field<5, &CCPLACE::ccevent_id, Each, "ccevent_id">,
        Field<6, &CCPLACE::place_gift_unlocknum, NonZero, "place_gift_unlocknum">,
        Field<7, &CCPLACE::place_gift_id, NonZero, "place_gift_id">,
        Field<8, &CCPLACE::h_place_gift_unlocknum, NonZero, "h_place_gift_unlocknum">,
        Field<9, &CCPLACE::h_place_gift_id, NonZero, "h_place_gift_id">,
        Field<10, &CCPLACE::place_bg, NonZero, "place_bg">>;
};

struct CCPLACE_ARRAY : TableArray<CCPLACE> {
    static constexpr std::string_view kTableName = "CCPLACE_ARRAY";
};

// With 46 columns, this is the widest row in the header. The numbers in Fields are written by hand
// and not derived from position, so a column inserted in the middle does not renumber those after
// it. Each entry must keep its own number matched to its own member.
struct COMPANYEVENT : TableRecord {
    static constexpr std::string_view kTableName = "COMPANYEVENT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_event_name = 0;
    uint32_t event_type = 0;
    uint32_t people = 0;
    std::vector<uint32_t> place;
    uint32_t cost_time = 0;
    uint32_t cost_vigour = 0;
    // Fields 9 to 11 are read across by position. Entry 0 of each list belongs together, and the
    // struct does not enforce equal lengths.
    std::vector<uint32_t> cost_item_type;
    std::vector<uint32_t> cost_item_id;
    std::vector<uint32_t> cost_item_num;
    std::vector<uint32_t> companyitem_id;
    uint32_t quality = 0;
    uint32_t unlock_type = 0;
    std::vector<uint32_t> unlock_para1;
    std::vector<uint32_t> unlock_para2;
    // One string here, but end_story_id below is a vector of strings, so the two need different
    // handling: test this one for empty text and loop over the other, which may have no entries at
    // all.
    std::string pre_story_id;
    uint32_t animation = 0;
    uint32_t animation_bg = 0;
    std::vector<std::string> end_story_id;
    std::vector<uint32_t> reward_exb_type;
    std::vector<uint32_t> reward_exb_id;
    std::vector<uint32_t> reward_exb_num;
    std::vector<uint32_t> host_attr_type;
    std::vector<uint32_t> host_attr_num;
    std::vector<uint32_t> makeup_lable;
    uint32_t txt_date_desc = 0;
    // There are counts for mid and high but none for low, while the story columns cover low, mid,
    // high and none. The none story is field 38, apart from the other three at 30 to 32, so a
    // change to the group touches two places in the list.
    uint32_t makeup_mid_num = 0;
    uint32_t makeup_high_num = 0;
    std::string makeup_low_story;
    std::string makeup_mid_story;
    std::string makeup_high_story;
    // This column and charm_attr are the only floats in the header. Many decimal fractions have no
    // exact float form, so compare them with a tolerance and not with ==.
    float makeup_lable_attr = 0.0f;
    float charm_attr = 0.0f;
    std::vector<uint32_t> reward_item_id;
    std::vector<uint32_t> reward_item_times;
    std::vector<uint32_t> reward_lovelevel;
    std::string makeup_none_story;
    uint32_t makeup_bg = 0;
    // The man and holiday groups share one layout, two number lists followed by one string, at
    // fields 40 to 42 and 43 to 45. A change to one group's shape usually has to be weighed for
    // the other.
    std::vector<uint32_t> man_makeup_id;
    std::vector<uint32_t> man_makeup_num;
    std::string man_makeup;
    std::vector<uint32_t> holiday_makeup_id;
    std::vector<uint32_t> holiday_makeup_num;
    std::string holiday_makeup;
    std::string transition_id;

    using Fields = FieldList<
        Field<1, &COMPANYEVENT::type, Always, "type">,
        Field<2, &COMPANYEVENT::id, Always, "id">,
        Field<3, &COMPANYEVENT::txt_event_name, NonZero, "txt_event_name">,
        Field<4, &COMPANYEVENT::event_type, NonZero, "event_type">,
        Field<5, &COMPANYEVENT::people, NonZero, "people">,
        Field<6, &COMPANYEVENT::place, Each, "place">,
        Field<7, &COMPANYEVENT::cost_time, NonZero, "cost_time">,
        Field<8, &COMPANYEVENT::cost_vigour, NonZero, "cost_vigour">,
        Field<9, &COMPANYEVENT::cost_item_type, Each, "cost_item_type">,
        Field<10, &COMPANYEVENT::cost_item_id, Each, "cost_item_id">,
        Field<11, &COMPANYEVENT::cost_item_num, Each, "cost_item_num">,
        Field<12, &COMPANYEVENT::companyitem_id, Each, "companyitem_id">,
        Field<13, &COMPANYEVENT::quality, NonZero, "quality">,
        Field<14, &COMPANYEVENT::unlock_type, NonZero, "unlock_type">,
        Field<15, &COMPANYEVENT::unlock_para1, Each, "unlock_para1">,
        Field<16, &COMPANYEVENT::unlock_para2, Each, "unlock_para2">,
        Field<17, &COMPANYEVENT::pre_story_id, NonEmpty, "pre_story_id">,
        Field<18, &COMPANYEVENT::animation, NonZero, "animation">,
        Field<19, &COMPANYEVENT::animation_bg, NonZero, "animation_bg">,
        Field<20, &COMPANYEVENT::end_story_id, Each, "end_story_id">,
        Field<21, &COMPANYEVENT::reward_exb_type, Each, "reward_exb_type">,
        Field<22, &COMPANYEVENT::reward_exb_id, Each, "reward_exb_id">,
        Field<23, &COMPANYEVENT::reward_exb_num, Each, "reward_exb_num">,
        Field<24, &COMPANYEVENT::host_attr_type, Each, "host_attr_type">,
        Field<25, &COMPANYEVENT::host_attr_num, Each, "host_attr_num">,
        Field<26, &COMPANYEVENT::makeup_lable, Each, "makeup_lable">,
        Field<27, &COMPANYEVENT::txt_date_desc, NonZero, "txt_date_desc">,
        Field<28, &COMPANYEVENT::makeup_mid_num, NonZero, "makeup_mid_num">,
        Field<29, &COMPANYEVENT::makeup_high_num, NonZero, "makeup_high_num">,
        Field<30, &COMPANYEVENT::makeup_low_story, NonEmpty, "makeup_low_story">,
        Field<31, &COMPANYEVENT::makeup_mid_story, NonEmpty, "makeup_mid_story">,
        Field<32, &COMPANYEVENT::makeup_high_story, NonEmpty, "makeup_high_story">,
        Field<33, &COMPANYEVENT::makeup_lable_attr, NonZero, "makeup_lable_attr">,
        Field<34, &COMPANYEVENT::charm_attr, NonZero, "charm_attr">,
        Field<35, &COMPANYEVENT::reward_item_id, Each, "reward_item_id">,
        Field<36, &COMPANYEVENT::reward_item_times, Each, "reward_item_times">,
        Field<37, &COMPANYEVENT::reward_lovelevel, Each, "reward_lovelevel">,
        Field<38, &COMPANYEVENT::makeup_none_story, NonEmpty, "makeup_none_story">,
        Field<39, &COMPANYEVENT::makeup_bg, NonZero, "makeup_bg">,
        Field<40, &COMPANYEVENT::man_makeup_id, Each, "man_makeup_id">,
        Field<41, &COMPANYEVENT::man_makeup_num, Each, "man_makeup_num">,
        Field<42, &COMPANYEVENT::man_makeup, NonEmpty, "man_makeup">,
        Field<43, &COMPANYEVENT::holiday_makeup_id, Each, "holiday_makeup_id">,
        Field<44, &COMPANYEVENT::holiday_makeup_num, Each, "holiday_makeup_num">,
        Field<45, &COMPANYEVENT::holiday_makeup, NonEmpty, "holiday_makeup">,
        Field<46, &COMPANYEVENT::transition_id, NonEmpty, "transition_id">>;
};

struct COMPANYEVENT_ARRAY : TableArray<COMPANYEVENT> {
    static constexpr std::string_view kTableName = "COMPANYEVENT_ARRAY";
};

// Always covers every column up to quality except path, where other rows here use NonZero after
// id. The three function columns go back to NonZero, so do not copy a tag from a neighbouring
// entry without checking it.
struct COMPANYITEM : TableRecord {
    static constexpr std::string_view kTableName = "COMPANYITEM";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // The only text column here that is not a std::string. A std::string cannot tell a missing
    // value from an empty one; this member has its own type and its own tag, Present, and the two
    // should change together.
    NullableString path;
    uint32_t quality = 0;
    uint32_t function_type = 0;
    uint32_t function_parm1 = 0;
    uint32_t function_parm2 = 0;

    using Fields = FieldList<
        Field<1, &COMPANYITEM::type, Always, "type">,
        Field<2, &COMPANYITEM::id, Always, "id">,
        Field<3, &COMPANYITEM::txt_name, Always, "txt_name">,
        Field<4, &COMPANYITEM::icon, Always, "icon">,
        Field<5, &COMPANYITEM::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &COMPANYITEM::txt_desc, Always, "txt_desc">,
        Field<7, &COMPANYITEM::path, Present, "path">,
        Field<8, &COMPANYITEM::quality, Always, "quality">,
        Field<9, &COMPANYITEM::function_type, NonZero, "function_type">,
        Field<10, &COMPANYITEM::function_parm1, NonZero, "function_parm1">,
        Field<11, &COMPANYITEM::function_parm2, NonZero, "function_parm2">>;
};

struct COMPANYITEM_ARRAY : TableArray<COMPANYITEM> {
    static constexpr std::string_view kTableName = "COMPANYITEM_ARRAY";
};

// Names as general as DATE, INSTANCE and SECTION are kept apart from global ones by the namespace.
// Code that pulls the whole namespace in can make such a name ambiguous.
struct DATE : TableRecord {
    static constexpr std::string_view kTableName = "DATE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t date_pic = 0;
    uint32_t date_live2d = 0;
    uint32_t people_id = 0;
    uint32_t order = 0;
    uint32_t heroine_level = 0;
    uint32_t battle_require = 0;
    uint32_t love_level = 0;
    // Holds any number of ids, including none. An empty vector is the default, so check for
    // entries before taking the first one.
    std::vector<uint32_t> instance_id;

    using Fields = FieldList<
        Field<1, &DATE::type, Always, "type">,
        Field<2, &DATE::id, Always, "id">,
        Field<3, &DATE::date_pic, NonZero, "date_pic">,
        Field<4, &DATE::date_live2d, NonZero, "date_live2d">,
        Field<5, &DATE::people_id, NonZero, "people_id">,
        Field<6, &DATE::order, NonZero, "order">,
        Field<7, &DATE::heroine_level, NonZero, "heroine_level">,
        Field<8, &DATE::battle_require, NonZero, "battle_require">,
        Field<9, &DATE::love_level, NonZero, "love_level">,
        Field<10, &DATE::instance_id, Each, "instance_id">>;
};

struct DATE_ARRAY : TableArray<DATE> {
    static constexpr std::string_view kTableName = "DATE_ARRAY";
};

// The four lists describe one set of entries by position: index 2 of event_id goes with index 2 of
// each weight list.
struct GEVENT : TableRecord {
    static constexpr std::string_view kTableName = "GEVENT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t gevent_type = 0;
    uint32_t site = 0;
    std::vector<uint32_t> event_id;
    // Weights are unsigned 32-bit values, so a running total wraps past 4294967295. Add them up in
    // a 64-bit variable if the sum could grow that far.
    std::vector<uint32_t> event_weight;
    std::vector<uint32_t> refresh_add_weight;
    std::vector<uint32_t> done_add_weight;

    using Fields = FieldList<
        Field<1, &GEVENT::type, Always, "type">,
        Field<2, &GEVENT::id, Always, "id">,
        Field<3, &GEVENT::gevent_type, NonZero, "gevent_type">,
        Field<4, &GEVENT::site, NonZero, "site">,
        Field<5, &GEVENT::event_id, Each, "event_id">,
        Field<6, &GEVENT::event_weight, Each, "event_weight">,
        Field<7, &GEVENT::refresh_add_weight, Each, "refresh_add_weight">,
        Field<8, &GEVENT::done_add_weight, Each, "done_add_weight">>;
};

struct GEVENT_ARRAY : TableArray<GEVENT> {
    static constexpr std::string_view kTableName = "GEVENT_ARRAY";
};

// Has two lists of its own, role_id and section_id. They are independent columns, and the struct
// states no pairing between their positions.
struct INSTANCE : TableRecord {
    static constexpr std::string_view kTableName = "INSTANCE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_instance_name = 0;
    uint32_t instance_bg = 0;
    uint32_t txt_synopsis = 0;
    std::vector<uint32_t> role_id;
    std::vector<uint32_t> section_id;

    using Fields = FieldList<
        Field<1, &INSTANCE::type, Always, "type">,
        Field<2, &INSTANCE::id, Always, "id">,
        Field<3, &INSTANCE::txt_instance_name, NonZero, "txt_instance_name">,
        Field<4, &INSTANCE::instance_bg, NonZero, "instance_bg">,
        Field<5, &INSTANCE::txt_synopsis, NonZero, "txt_synopsis">,
        Field<6, &INSTANCE::role_id, Each, "role_id">,
        Field<7, &INSTANCE::section_id, Each, "section_id">>;
};

struct INSTANCE_ARRAY : TableArray<INSTANCE> {
    static constexpr std::string_view kTableName = "INSTANCE_ARRAY";
};

struct SECTION : TableRecord {
    static constexpr std::string_view kTableName = "SECTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_section_name = 0;
    uint32_t order = 0;
    // unlock_card and card_is_awake are two lists of numbers at fields 5 and 6. The second holds
    // uint32_t and not bool, so values other than 0 and 1 fit in it.
    std::vector<uint32_t> unlock_card;
    std::vector<uint32_t> card_is_awake;
    uint32_t unlock_love_level = 0;
    uint32_t unlock_battle_id = 0;
    uint32_t unlock_cost_type = 0;
    uint32_t unlock_cost_id = 0;
    uint32_t unlock_cost_amount = 0;
    // Text, unlike the event_id of GEVENT, which is a vector of numbers. Generic code must go by
    // the member's type and not by the shared column name.
    std::string event_id;
    std::string event2_id;

    using Fields = FieldList<
        Field<1, &SECTION::type, Always, "type">,
        Field<2, &SECTION::id, Always, "id">,
        Field<3, &SECTION::txt_section_name, NonZero, "txt_section_name">,
        Field<4, &SECTION::order, NonZero, "order">,
        Field<5, &SECTION::unlock_card, Each, "unlock_card">,
        Field<6, &SECTION::card_is_awake, Each, "card_is_awake">,
        Field<7, &SECTION::unlock_love_level, NonZero, "unlock_love_level">,
        Field<8, &SECTION::unlock_battle_id, NonZero, "unlock_battle_id">,
        Field<9, &SECTION::unlock_cost_type, NonZero, "unlock_cost_type">,
        Field<10, &SECTION::unlock_cost_id, NonZero, "unlock_cost_id">,
        Field<11, &SECTION::unlock_cost_amount, NonZero, "unlock_cost_amount">,
        Field<12, &SECTION::event_id, NonEmpty, "event_id">,
        Field<13, &SECTION::event2_id, NonEmpty, "event2_id">>;
};

struct SECTION_ARRAY : TableArray<SECTION> {
    static constexpr std::string_view kTableName = "SECTION_ARRAY";
};

}  // namespace tvrtemplate
