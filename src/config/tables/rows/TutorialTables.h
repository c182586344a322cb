/*
 * Declares the rows for tutorial steps, triggers and conditions, each as data members followed by
 * a Fields list that maps them to numbered, named columns. Generic code reaches a value through
 * the member pointer in its Field entry, so a member without an entry would be unknown to that
 * code. The tag in an entry goes with the member's type: vectors use Each, std::string uses
 * NonEmpty, NullableString uses Present, and numbers use NonZero or Always. The array types add a
 * table name to what TableArray supplies for their row type.
 */
#pragma once
// Tutorial steps, the triggers that start tutorials and their conditions.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One condition of a trigger.
struct CONDITIONS : TableRecord {
    static constexpr std::string_view kTableName = "CONDITIONS";

    // Tagged NonZero, while trigger_type further down is tagged Always, so two number columns of
    // the same row fall under different rules.
    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t trigger_type = 0;
    // The parameters are lists of text, not numbers, so a numeric parameter has to be parsed by
    // its reader. The column number is the suffix plus 4: param_1 is 5 and param_3 is 7.
    std::vector<std::string> param_1;
    std::vector<std::string> param_2;
    std::vector<std::string> param_3;

    using Fields = FieldList<
        Field<1, &CONDITIONS::type, NonZero, "type">,
        Field<2, &CONDITIONS::id, Always, "id">,
        Field<3, &CONDITIONS::tm_name, NonEmpty, "tm_name">,
        Field<4, &CONDITIONS::trigger_type, Always, "trigger_type">,
        Field<5, &CONDITIONS::param_1, Each, "param_1">,
        Field<6, &CONDITIONS::param_2, Each, "param_2">,
        Field<7, &CONDITIONS::param_3, Each, "param_3">>;
};

// The row type is fixed by the template argument; the table name here is a different constant from
// the one in CONDITIONS.
struct CONDITIONS_ARRAY : TableArray<CONDITIONS> {
    static constexpr std::string_view kTableName = "CONDITIONS_ARRAY";
};

// One trigger of tutorials.
struct TRIGGER : TableRecord {
    static constexpr std::string_view kTableName = "TRIGGER";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    // Five separate number columns rather than one list, so there is no count of the slots in use
    // and each has its own default of zero. The column number is the suffix plus 3: type_1 is 4
    // and type_5 is 8.
    uint32_t type_1 = 0;
    uint32_t type_2 = 0;
    uint32_t type_3 = 0;
    uint32_t type_4 = 0;
    uint32_t type_5 = 0;
    // The struct does not enforce an order between begin and end. Both are unsigned, so end minus
    // begin wraps when begin is larger: with begin 5 and end 3 the result is 4294967294, not -2.
    uint32_t guide_order_begin = 0;
    uint32_t guide_order_end = 0;
    uint32_t before_lobby = 0;
    uint32_t loop = 0;

    using Fields = FieldList<
        Field<1, &TRIGGER::type, NonZero, "type">,
        Field<2, &TRIGGER::id, Always, "id">,
        Field<3, &TRIGGER::tm_name, NonEmpty, "tm_name">,
        Field<4, &TRIGGER::type_1, Always, "type_1">,
        Field<5, &TRIGGER::type_2, Always, "type_2">,
        Field<6, &TRIGGER::type_3, Always, "type_3">,
        Field<7, &TRIGGER::type_4, Always, "type_4">,
        Field<8, &TRIGGER::type_5, Always, "type_5">,
        Field<9, &TRIGGER::guide_order_begin, Always, "guide_order_begin">,
        Field<10, &TRIGGER::guide_order_end, Always, "guide_order_end">,
        Field<11, &TRIGGER::before_lobby, Always, "before_lobby">,
        Field<12, &TRIGGER::loop, Always, "loop">>;
};

// Reuses TableArray for the trigger rows and declares no columns, so a new trigger column is added
// in TRIGGER alone.
struct TRIGGER_ARRAY : TableArray<TRIGGER> {
    static constexpr std::string_view kTableName = "TRIGGER_ARRAY";
};

// One step of a tutorial.
struct TUTORIAL : TableRecord {
    static constexpr std::string_view kTableName = "TUTORIAL";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t tutorial_end = 0;
    // The only floating-point column in this header. It is tagged Always, like the integer columns
    // on either side of it.
    float time_delay = 0.0f;
    uint32_t sound_effect = 0;
    uint32_t next_type = 0;
    // A list of text, as skip_param is, whereas param_many below is a list of numbers.
    std::vector<std::string> next_param;
    uint32_t skip_type = 0;
    std::vector<std::string> skip_param;
    uint32_t trigger_id = 0;
    uint32_t order = 0;
    uint32_t step = 0;
    uint32_t tutorial_type = 0;
    // The NullableString columns are tagged Present, while tm_name in the same row is a
    // std::string tagged NonEmpty. Member type and tag go together, so change both when a column
    // moves from one kind to the other.
    NullableString prefab_param;
    NullableString param_single;
    std::vector<uint32_t> param_many;
    NullableString chess_grid;
    // This column and the next two take numbers 19, 20 and 21. There is no begin_new to match
    // end_new.
    NullableString begin_old;
    NullableString end_new;
    NullableString end_old;
    NullableString text_node;
    uint32_t text_id = 0;
    uint32_t live2d_asset_id = 0;
    uint32_t live2d_group_id = 0;
    // Text, although the asset, group and sound ids beside it are numbers. The expression id is
    // text as well, so the suffix does not tell the member's type.
    NullableString live2d_motion_id;
    uint32_t live2d_sound_id = 0;
    NullableString live2d_expression_id;
    NullableString tutorial_ani0;
    NullableString tutorial_ani1;

    using Fields = FieldList<
        Field<1, &TUTORIAL::type, NonZero, "type">,
        Field<2, &TUTORIAL::id, Always, "id">,
        Field<3, &TUTORIAL::tm_name, NonEmpty, "tm_name">,
        Field<4, &TUTORIAL::tutorial_end, Always, "tutorial_end">,
        Field<5, &TUTORIAL::time_delay, Always, "time_delay">,
        Field<6, &TUTORIAL::sound_effect, Always, "sound_effect">,
        Field<7, &TUTORIAL::next_type, Always, "next_type">,
        Field<8, &TUTORIAL::next_param, Each, "next_param">,
        Field<9, &TUTORIAL::skip_type, Always, "skip_type">,
        Field<10, &TUTORIAL::skip_param, Each, "skip_param">,
        Field<11, &TUTORIAL::trigger_id, Always, "trigger_id">,
        Field<12, &TUTORIAL::order, Always, "order">,
        Field<13, &TUTORIAL::step, Always, "step">,
        Field<14, &TUTORIAL::tutorial_type, Always, "tutorial_type">,
        Field<15, &TUTORIAL::prefab_param, Present, "prefab_param">,
        Field<16, &TUTORIAL::param_single, Present, "param_single">,
        Field<17, &TUTORIAL::param_many, Each, "param_many">,
        Field<18, &TUTORIAL::chess_grid, Present, "chess_grid">,
        Field<19, &TUTORIAL::begin_old, Present, "begin_old">,
        Field<20, &TUTORIAL::end_new, Present, "end_new">,
        Field<21, &TUTORIAL::end_old, Present, "end_old">,
        Field<22, &TUTORIAL::text_node, Present, "text_node">,
        Field<23, &TUTORIAL::text_id, Always, "text_id">,
        Field<24, &TUTORIAL::live2d_asset_id, Always, "live2d_asset_id">,
        Field<25, &TUTORIAL::live2d_group_id, Always, "live2d_group_id">,
        Field<26, &TUTORIAL::live2d_motion_id, Present, "live2d_motion_id">,
        Field<27, &TUTORIAL::live2d_sound_id, Always, "live2d_sound_id">,
        Field<28, &TUTORIAL::live2d_expression_id, Present, "live2d_expression_id">,
        Field<29, &TUTORIAL::tutorial_ani0, Present, "tutorial_ani0">,
        Field<30, &TUTORIAL::tutorial_ani1, Present, "tutorial_ani1">>;
};

// Passes the 30-column TUTORIAL row to TableArray and adds nothing but the table name.
struct TUTORIAL_ARRAY : TableArray<TUTORIAL> {
    static constexpr std::string_view kTableName = "TUTORIAL_ARRAY";
};

}  // namespace tvrtemplate
