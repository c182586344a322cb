/*
 * Describes five kinds of table row as plain structs, each paired with an array type that names it
 * as its element. A row keeps its values in ordinary members and lists them again in its Fields
 * alias, which ties a number, a pointer to member, a tag and a name together for generic code.
 * That list is a type, so it costs no storage in a row and is fixed when the program is compiled.
 * The rows hold numbers, strings and lists but no pointers to each other, so any link between
 * tables has to be looked up by whoever reads them.
 */
#pragma once
// The web stories' reduced story, option and interaction tables, their tasks and dubbing;
// none of them is loaded.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// The members have to stay above Fields: an alias inside a class sees only what is already
// declared, so &DUBBING::type would not compile if type came later. A new column needs two edits,
// the member and its Field entry. The compiler catches a pointer to a member that doesn't exist,
// but it does not notice a member left out of the list.
struct DUBBING : TableRecord {
    // Being static constexpr, the name belongs to the type and takes no space in a row; the view
    // points at a literal, which lives as long as the program.
    static constexpr std::string_view kTableName = "DUBBING";

    // This is the one row in this header whose type is tagged NonZero; the other four tag it
    // Always, as they do id.
    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t designation = 0;
    uint32_t parts = 0;
    uint32_t ios = 0;
    // The line itself is kept here as a string, unlike the txt_ columns of the other rows, which
    // are numbers.
    std::string text;
    uint32_t live2d = 0;

    using Fields = FieldList<
        Field<1, &DUBBING::type, NonZero, "type">,
        Field<2, &DUBBING::id, Always, "id">,
        Field<3, &DUBBING::tm_name, NonEmpty, "tm_name">,
        Field<4, &DUBBING::designation, NonZero, "designation">,
        Field<5, &DUBBING::parts, NonZero, "parts">,
        Field<6, &DUBBING::ios, NonZero, "ios">,
        Field<7, &DUBBING::text, NonEmpty, "text">,
        Field<8, &DUBBING::live2d, NonZero, "live2d">>;
};

// The row is handed to TableArray as a template argument, and the array type carries a table name
// of its own. The two names differ only by the suffix, so DUBBING and DUBBING_ARRAY have to be
// kept apart wherever a table is found by name.
struct DUBBING_ARRAY : TableArray<DUBBING> {
    static constexpr std::string_view kTableName = "DUBBING_ARRAY";
};

// Both type and id are tagged Always, while the other five columns are tagged NonZero. A
// default-made row has zero in all seven, so zero alone can't tell an unset column from one set to
// zero.
struct H5_TASK : TableRecord {
    static constexpr std::string_view kTableName = "H5_TASK";

    uint32_t type = 0;
    uint32_t id = 0;
    // This and txt_task_des hold numbers, so the wording of a task has to come from somewhere
    // outside the row.
    uint32_t txt_task_name = 0;
    uint32_t txt_task_des = 0;
    uint32_t target_type = 0;
    uint32_t target_param = 0;
    // Unsigned, so subtracting a larger count from it wraps: with 3 here, 3 - 5 gives 4294967294.
    // Compare first, then subtract.
    uint32_t require_num = 0;

    using Fields = FieldList<
        Field<1, &H5_TASK::type, Always, "type">,
        Field<2, &H5_TASK::id, Always, "id">,
        Field<3, &H5_TASK::txt_task_name, NonZero, "txt_task_name">,
        Field<4, &H5_TASK::txt_task_des, NonZero, "txt_task_des">,
        Field<5, &H5_TASK::target_type, NonZero, "target_type">,
        Field<6, &H5_TASK::target_param, NonZero, "target_param">,
        Field<7, &H5_TASK::require_num, NonZero, "require_num">>;
};

struct H5_TASK_ARRAY : TableArray<H5_TASK> {
    static constexpr std::string_view kTableName = "H5_TASK_ARRAY";
};

// Has the same 19 columns as INTERACTION in StoryTables.h, with the same types, numbers and tags,
// yet is an unrelated type. A pointer such as &INTERACTION::id can't be used on this row, and a
// column added to one struct does not appear in the other.
struct INTERACTION_H5 : TableRecord {
    static constexpr std::string_view kTableName = "INTERACTION_H5";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t interaction_type = 0;
    // A list that starts out empty, so check its size before reading a position; how many entries
    // to expect is not stated in the row.
    std::vector<uint32_t> interaction_para;
    // The remind_effect_ columns, fields 5 to 9, repeat the layout of the effect_ columns, fields
    // 10 to 14: each number in the second group is five higher, for example remind_effect_pos_x is
    // 7 and effect_pos_x is 12.
    uint32_t remind_effect_type = 0;
    uint32_t remind_effect_id = 0;
    float remind_effect_pos_x = 0.0f;
    float remind_effect_pos_y = 0.0f;
    uint32_t remind_effect_set_type = 0;
    uint32_t effect_type = 0;
    uint32_t effect_id = 0;
    float effect_pos_x = 0.0f;
    float effect_pos_y = 0.0f;
    uint32_t effect_set_type = 0;
    uint32_t move_id = 0;
    uint32_t emotion_id = 0;
    // The three reward columns are separate vectors and the struct does not tie their lengths
    // together. Code that reads them with one index has to stay below the shortest: with sizes 2,
    // 2 and 1 only index 0 exists in all three.
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    std::vector<uint32_t> reward_amount;

    using Fields = FieldList<
        Field<1, &INTERACTION_H5::type, Always, "type">,
        Field<2, &INTERACTION_H5::id, Always, "id">,
        Field<3, &INTERACTION_H5::interaction_type, NonZero, "interaction_type">,
        Field<4, &INTERACTION_H5::interaction_para, Each, "interaction_para">,
        Field<5, &INTERACTION_H5::remind_effect_type, NonZero, "remind_effect_type">,
        Field<6, &INTERACTION_H5::remind_effect_id, NonZero, "remind_effect_id">,
        Field<7, &INTERACTION_H5::remind_effect_pos_x, NonZero, "remind_effect_pos_x">,
        Field<8, &INTERACTION_H5::remind_effect_pos_y, NonZero, "remind_effect_pos_y">,
        Field<9, &INTERACTION_H5::remind_effect_set_type, NonZero, "remind_effect_set_type">,
        Field<10, &INTERACTION_H5::effect_type, NonZero, "effect_type">,
        Field<11, &INTERACTION_H5::effect_id, NonZero, "effect_id">,
        Field<12, &INTERACTION_H5::effect_pos_x, NonZero, "effect_pos_x">,
        Field<13, &INTERACTION_H5::effect_pos_y, NonZero, "effect_pos_y">,
        Field<14, &INTERACTION_H5::effect_set_type, NonZero, "effect_set_type">,
        Field<15, &INTERACTION_H5::move_id, NonZero, "move_id">,
        Field<16, &INTERACTION_H5::emotion_id, NonZero, "emotion_id">,
        Field<17, &INTERACTION_H5::reward_type, Each, "reward_type">,
        Field<18, &INTERACTION_H5::reward_id, Each, "reward_id">,
        Field<19, &INTERACTION_H5::reward_amount, Each, "reward_amount">>;
};

struct INTERACTION_H5_ARRAY : TableArray<INTERACTION_H5> {
    static constexpr std::string_view kTableName = "INTERACTION_H5_ARRAY";
};

// Holds up to three options side by side as numbered columns, not as a list. Option n takes four
// field numbers starting at 4n - 1, so option 1 has 3 to 6, option 2 has 7 to 10 and option 3 has
// 11 to 14. A fourth option would continue at 15 and leave the existing numbers as they are.
struct OPTION_H5 : TableRecord {
    static constexpr std::string_view kTableName = "OPTION_H5";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_option_1 = 0;
    // A string, where the option text beside it is a number; an option without an event is simply
    // the empty string.
    std::string option_event_1;
    uint32_t people_1 = 0;
    // Unsigned, so a negative amount can't be stored; assigning -1 would give 4294967295.
    uint32_t addlove_1 = 0;
    uint32_t txt_option_2 = 0;
    std::string option_event_2;
    uint32_t people_2 = 0;
    uint32_t addlove_2 = 0;
    uint32_t txt_option_3 = 0;
    std::string option_event_3;
    uint32_t people_3 = 0;
    uint32_t addlove_3 = 0;

    using Fields = FieldList<
        Field<1, &OPTION_H5::type, Always, "type">,
        Field<2, &OPTION_H5::id, Always, "id">,
        Field<3, &OPTION_H5::txt_option_1, NonZero, "txt_option_1">,
        Field<4, &OPTION_H5::option_event_1, NonEmpty, "option_event_1">,
        Field<5, &OPTION_H5::people_1, NonZero, "people_1">,
        Field<6, &OPTION_H5::addlove_1, NonZero, "addlove_1">,
        Field<7, &OPTION_H5::txt_option_2, NonZero, "txt_option_2">,
        Field<8, &OPTION_H5::option_event_2, NonEmpty, "option_event_2">,
        Field<9, &OPTION_H5::people_2, NonZero, "people_2">,
        Field<10, &OPTION_H5::addlove_2, NonZero, "addlove_2">,
        Field<11, &OPTION_H5::txt_option_3, NonZero, "txt_option_3">,
        Field<12, &OPTION_H5::option_event_3, NonEmpty, "option_event_3">,
        Field<13, &OPTION_H5::people_3, NonZero, "people_3">,
        Field<14, &OPTION_H5::addlove_3, NonZero, "addlove_3">>;
};

struct OPTION_H5_ARRAY : TableArray<OPTION_H5> {
    static constexpr std::string_view kTableName = "OPTION_H5_ARRAY";
};

// A shorter sibling of the story line in StoryTables.h: 58 columns against 67. It lacks the
// alignment, show, special and outline columns, dlg_melive2d_id and commands. Because of that the
// numbers drift apart after field 9: dlg_window_id is 10 here and 17 there, and from
// dlg_melive2d_emotion on the gap is 8, so play_time is 15 here and 23 there. Never carry a field
// number over from one list to the other.
struct STORY_H5 : TableRecord {
    static constexpr std::string_view kTableName = "STORY_H5";

    uint32_t type = 0;
    uint32_t id = 0;
    // This id is a string while dialog_id, option_id and interaction_id are numbers, so it can't
    // be compared with them directly.
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
    // The only vector in this row, and so the only column tagged Each. It may be empty, so an
    // index needs a size check.
    std::vector<float> play_time;
    uint32_t music_repeat = 0;
    // Flags such as this one are full uint32_t columns. Test them against zero; comparing with 1
    // would treat a 2 as off.
    uint32_t is_slowly_start = 0;
    uint32_t is_slowly_end = 0;
    uint32_t music2 = 0;
    uint32_t sound_id = 0;
    float sound_delay = 0.0f;
    uint32_t effect_id = 0;
    uint32_t effect_repeat = 0;
    float effect_x = 0.0f;
    float effect_y = 0.0f;
    uint32_t effect_set_type = 0;
    std::string mask_color;
    uint32_t mask_type = 0;
    uint32_t item_icon = 0;
    float item_icon_size = 0.0f;
    float item_icon_x = 0.0f;
    float item_icon_y = 0.0f;
    uint32_t item_icon_set_type = 0;
    // The vague_ times are whole numbers, unlike bg_move_time and shake_time, which are floats and
    // can hold a fraction.
    uint32_t vague_start_time = 0;
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
    // The field name repeats this spelling, while model_res_id after it is spelled differently.
    // Renaming the member breaks the pointer at compile time, but the name in quotes is a separate
    // literal that the compiler does not compare with it.
    uint32_t modle_res_type = 0;
    uint32_t model_res_id = 0;
    float model_res_size = 0.0f;
    uint32_t live2d_MutexPart_id = 0;
    std::string live2d_move_id;
    uint32_t live2d_idle = 0;
    std::string live2d_move2_id;
    std::string live2d_emotion_id;
    uint32_t live2d_faceto = 0;
    uint32_t bg = 0;
    float bg_size = 0.0f;
    uint32_t bg_people = 0;
    float bg_pos_x = 0.0f;
    float bg_pos_y = 0.0f;
    float bg_move_time = 0.0f;
    uint32_t shake_type = 0;
    float shake_time = 0.0f;
    float shake_level = 0.0f;
    // An integer one letter away from the float shake_time; since the two convert to each other
    // silently, swapping them still compiles.
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;

    using Fields = FieldList<
        Field<1, &STORY_H5::type, Always, "type">,
        Field<2, &STORY_H5::id, Always, "id">,
        Field<3, &STORY_H5::event_id, NonEmpty, "event_id">,
        Field<4, &STORY_H5::dialog_id, NonZero, "dialog_id">,
        Field<5, &STORY_H5::dlg_type, NonZero, "dlg_type">,
        Field<6, &STORY_H5::option_id, NonZero, "option_id">,
        Field<7, &STORY_H5::interaction_id, NonZero, "interaction_id">,
        Field<8, &STORY_H5::speaker_id, NonZero, "speaker_id">,
        Field<9, &STORY_H5::txt_contents, NonZero, "txt_contents">,
        Field<10, &STORY_H5::dlg_window_id, NonZero, "dlg_window_id">,
        Field<11, &STORY_H5::dlg_window_pos, NonZero, "dlg_window_pos">,
        Field<12, &STORY_H5::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
        Field<13, &STORY_H5::voice_id, NonZero, "voice_id">,
        Field<14, &STORY_H5::music_id, NonZero, "music_id">,
        Field<15, &STORY_H5::play_time, Each, "play_time">,
        Field<16, &STORY_H5::music_repeat, NonZero, "music_repeat">,
        Field<17, &STORY_H5::is_slowly_start, NonZero, "is_slowly_start">,
        Field<18, &STORY_H5::is_slowly_end, NonZero, "is_slowly_end">,
        Field<19, &STORY_H5::music2, NonZero, "music2">,
        Field<20, &STORY_H5::sound_id, NonZero, "sound_id">,
        Field<21, &STORY_H5::sound_delay, NonZero, "sound_delay">,
        Field<22, &STORY_H5::effect_id, NonZero, "effect_id">,
        Field<23, &STORY_H5::effect_repeat, NonZero, "effect_repeat">,
        Field<24, &STORY_H5::effect_x, NonZero, "effect_x">,
        Field<25, &STORY_H5::effect_y, NonZero, "effect_y">,
        Field<26, &STORY_H5::effect_set_type, NonZero, "effect_set_type">,
        Field<27, &STORY_H5::mask_color, NonEmpty, "mask_color">,
        Field<28, &STORY_H5::mask_type, NonZero, "mask_type">,
        Field<29, &STORY_H5::item_icon, NonZero, "item_icon">,
        Field<30, &STORY_H5::item_icon_size, NonZero, "item_icon_size">,
        Field<31, &STORY_H5::item_icon_x, NonZero, "item_icon_x">,
        Field<32, &STORY_H5::item_icon_y, NonZero, "item_icon_y">,
        Field<33, &STORY_H5::item_icon_set_type, NonZero, "item_icon_set_type">,
        Field<34, &STORY_H5::vague_start_time, NonZero, "vague_start_time">,
        Field<35, &STORY_H5::vague_value, NonZero, "vague_value">,
        Field<36, &STORY_H5::vague_time, NonZero, "vague_time">,
        Field<37, &STORY_H5::vague_end_time, NonZero, "vague_end_time">,
        Field<38, &STORY_H5::transition_id, NonZero, "transition_id">,
        Field<39, &STORY_H5::modle_res_type, NonZero, "modle_res_type">,
        Field<40, &STORY_H5::model_res_id, NonZero, "model_res_id">,
        Field<41, &STORY_H5::model_res_size, NonZero, "model_res_size">,
        Field<42, &STORY_H5::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
        Field<43, &STORY_H5::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<44, &STORY_H5::live2d_idle, NonZero, "live2d_idle">,
        Field<45, &STORY_H5::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<46, &STORY_H5::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<47, &STORY_H5::live2d_faceto, NonZero, "live2d_faceto">,
        Field<48, &STORY_H5::bg, NonZero, "bg">,
        Field<49, &STORY_H5::bg_size, NonZero, "bg_size">,
        Field<50, &STORY_H5::bg_people, NonZero, "bg_people">,
        Field<51, &STORY_H5::bg_pos_x, NonZero, "bg_pos_x">,
        Field<52, &STORY_H5::bg_pos_y, NonZero, "bg_pos_y">,
        Field<53, &STORY_H5::bg_move_time, NonZero, "bg_move_time">,
        Field<54, &STORY_H5::shake_type, NonZero, "shake_type">,
        Field<55, &STORY_H5::shake_time, NonZero, "shake_time">,
        Field<56, &STORY_H5::shake_level, NonZero, "shake_level">,
        Field<57, &STORY_H5::shake_times, NonZero, "shake_times">,
        Field<58, &STORY_H5::is_vibrate, NonZero, "is_vibrate">>;
};

// Instantiated beside STORY_H5 in the .cpp, since a template instantiated for the row does not
// cover its array type.
struct STORY_H5_ARRAY : TableArray<STORY_H5> {
    static constexpr std::string_view kTableName = "STORY_H5_ARRAY";
};

}  // namespace tvrtemplate
