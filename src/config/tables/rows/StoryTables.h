/*
 * Defines the rows for interactions, options and four kinds of story line, each with an array type
 * around it. INTERACTION and OPTION carry their own columns and field lists. The story lines are
 * put together by inheritance from three column groups and all use one list, so a change to a
 * group or to that list reaches the four tables at once. Option and interaction rows are referred
 * to from a story line by number only, and nothing in these types checks that such a row exists.
 */
#pragma once
// Story lines of the main, dating, companion and NPC stories, with their options and
// interactions.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// Tags follow the member types: type and id are Always, the other numbers NonZero and the vectors
// Each. A new column should keep to that pattern, take number 20 and be declared above Fields,
// because the alias can name only members that precede it.
struct INTERACTION : TableRecord {
    static constexpr std::string_view kTableName = "INTERACTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t interaction_type = 0;
    // The only generic column of the row: its length and the sense of each position are not fixed
    // by the type, so readers have to check the size before they index.
    std::vector<uint32_t> interaction_para;
    uint32_t remind_effect_type = 0;
    uint32_t remind_effect_id = 0;
    // Positions are floats tagged NonZero, just like the integers, and 0.0f is also the value of a
    // row that was never filled, so a position of exactly zero looks the same as none.
    float remind_effect_pos_x = 0.0f;
    float remind_effect_pos_y = 0.0f;
    uint32_t remind_effect_set_type = 0;
    uint32_t effect_type = 0;
    uint32_t effect_id = 0;
    float effect_pos_x = 0.0f;
    float effect_pos_y = 0.0f;
    uint32_t effect_set_type = 0;
    // A number here, as is emotion_id, whereas the story line keeps live2d_move_id and
    // live2d_emotion_id as strings; the two kinds can't be matched without a conversion.
    uint32_t move_id = 0;
    uint32_t emotion_id = 0;
    // Three lists with independent sizes. Before using one index for all of them, compare it with
    // the size of each.
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    std::vector<uint32_t> reward_amount;

    using Fields = FieldList<
        Field<1, &INTERACTION::type, Always, "type">,
        Field<2, &INTERACTION::id, Always, "id">,
        Field<3, &INTERACTION::interaction_type, NonZero, "interaction_type">,
        Field<4, &INTERACTION::interaction_para, Each, "interaction_para">,
        Field<5, &INTERACTION::remind_effect_type, NonZero, "remind_effect_type">,
        Field<6, &INTERACTION::remind_effect_id, NonZero, "remind_effect_id">,
        Field<7, &INTERACTION::remind_effect_pos_x, NonZero, "remind_effect_pos_x">,
        Field<8, &INTERACTION::remind_effect_pos_y, NonZero, "remind_effect_pos_y">,
        Field<9, &INTERACTION::remind_effect_set_type, NonZero, "remind_effect_set_type">,
        Field<10, &INTERACTION::effect_type, NonZero, "effect_type">,
        Field<11, &INTERACTION::effect_id, NonZero, "effect_id">,
        Field<12, &INTERACTION::effect_pos_x, NonZero, "effect_pos_x">,
        Field<13, &INTERACTION::effect_pos_y, NonZero, "effect_pos_y">,
        Field<14, &INTERACTION::effect_set_type, NonZero, "effect_set_type">,
        Field<15, &INTERACTION::move_id, NonZero, "move_id">,
        Field<16, &INTERACTION::emotion_id, NonZero, "emotion_id">,
        Field<17, &INTERACTION::reward_type, Each, "reward_type">,
        Field<18, &INTERACTION::reward_id, Each, "reward_id">,
        Field<19, &INTERACTION::reward_amount, Each, "reward_amount">>;
};

struct INTERACTION_ARRAY : TableArray<INTERACTION> {
    static constexpr std::string_view kTableName = "INTERACTION_ARRAY";
};

// Offers five numbered options of two columns each. Option n has its text at field 2n + 1 and its
// event at 2n + 2, so option 3 sits at 7 and 8. OPTION_H5 uses four columns per option, so the
// same number means something else there: field 5 is txt_option_2 here and people_1 in OPTION_H5.
struct OPTION : TableRecord {
    static constexpr std::string_view kTableName = "OPTION";

    uint32_t type = 0;
    uint32_t id = 0;
    // Options are separate members, so code can't loop over them by index without first gathering
    // them into an array or a switch.
    uint32_t txt_option_1 = 0;
    std::string option_event_1;
    uint32_t txt_option_2 = 0;
    std::string option_event_2;
    uint32_t txt_option_3 = 0;
    std::string option_event_3;
    uint32_t txt_option_4 = 0;
    std::string option_event_4;
    uint32_t txt_option_5 = 0;
    std::string option_event_5;
    // Comes after the last option, as field 13; a sixth option would therefore have to take 14 and
    // 15 and break the 2n + 1 pattern, or every later number would shift.
    uint32_t is_server = 0;

    using Fields = FieldList<
        Field<1, &OPTION::type, Always, "type">,
        Field<2, &OPTION::id, Always, "id">,
        Field<3, &OPTION::txt_option_1, NonZero, "txt_option_1">,
        Field<4, &OPTION::option_event_1, NonEmpty, "option_event_1">,
        Field<5, &OPTION::txt_option_2, NonZero, "txt_option_2">,
        Field<6, &OPTION::option_event_2, NonEmpty, "option_event_2">,
        Field<7, &OPTION::txt_option_3, NonZero, "txt_option_3">,
        Field<8, &OPTION::option_event_3, NonEmpty, "option_event_3">,
        Field<9, &OPTION::txt_option_4, NonZero, "txt_option_4">,
        Field<10, &OPTION::option_event_4, NonEmpty, "option_event_4">,
        Field<11, &OPTION::txt_option_5, NonZero, "txt_option_5">,
        Field<12, &OPTION::option_event_5, NonEmpty, "option_event_5">,
        Field<13, &OPTION::is_server, NonZero, "is_server">>;
};

struct OPTION_ARRAY : TableArray<OPTION> {
    static constexpr std::string_view kTableName = "OPTION_ARRAY";
};

// The 67 columns that the four story tables (STORY, STORYDATE, STORYCOMPANY, STORYNPC) share,
// declared once in field order: the columns before `play_time`, `play_time`, and those after it.
// The story player's record (client::Story::UniformStoryData) is made of the first and the last
// part too, with its own `play_time` that shares the row's list.
struct StoryLineLead {
    // Fields 1 to 22. The group does not derive from TableRecord; a row type adds that base
    // itself, once. If the groups derived from it as well, each row would contain several
    // TableRecord parts and a conversion to TableRecord would be ambiguous.
    uint32_t type = 0;
    uint32_t id = 0;
    // A string among numeric ids, so an empty value and not zero marks it as unset.
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    // This column and the six after it, up to outline_color, are the ones STORY_H5 does not have,
    // which is why dlg_window_id is field 17 here but 10 there.
    uint32_t alignment_type = 0;
    uint32_t show_type = 0;
    float special_type_x = 0.0f;
    float special_type_y = 0.0f;
    uint32_t special_set_type = 0;
    uint32_t outline_width = 0;
    std::string outline_color;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    // Also absent from STORY_H5, which moves the gap between the two numberings from 7 to 8 from
    // the next column on.
    uint32_t dlg_melive2d_id = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
};

// Field 23 stands alone in a group so that a record can inherit the other two without it. Were
// play_time moved into StoryLineLead, a record with its own play_time would hold two, and its own
// would hide the inherited one.
struct StoryLinePlayTime {
    std::vector<float> play_time;
};

// Fields 24 to 67. Member names have to be unique across the three groups: a name declared in two
// of them would make row.name ambiguous in the row types that inherit both.
struct StoryLineRest {
    uint32_t music_repeat = 0;
    // A number used as a flag, like is_slowly_end and is_vibrate; test it for non-zero.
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
    // The five item_icon columns mix types: the icon and its set type are integers, while size, x
    // and y are floats that start at zero, so a size left unset is 0.0f and not 1.0f.
    uint32_t item_icon = 0;
    float item_icon_size = 0.0f;
    float item_icon_x = 0.0f;
    float item_icon_y = 0.0f;
    uint32_t item_icon_set_type = 0;
    uint32_t vague_start_time = 0;
    // Whole numbers throughout the vague_ group, so a fraction assigned to one is cut off: 0.5f
    // becomes 0.
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
    // Spelled the same way in the member and in the field name; a search for model_res finds only
    // the two columns after it.
    uint32_t modle_res_type = 0;
    uint32_t model_res_id = 0;
    float model_res_size = 0.0f;
    uint32_t live2d_MutexPart_id = 0;
    // The Live2D columns are of two kinds: move, second move and emotion are strings, while the
    // part, idle and faceto columns are numbers.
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
    // A count, not the float shake_time two lines above; mixing them up compiles because the types
    // convert silently.
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;
    // The last field, 67, and one that STORY_H5 lacks. New shared columns go after it with the
    // next free number, so that the existing numbers keep their meaning.
    std::string commands;
};

// One field list for the four story row types.
using StoryLineFields = FieldList<
    Field<1, &StoryLineLead::type, Always, "type">,
    Field<2, &StoryLineLead::id, Always, "id">,
    Field<3, &StoryLineLead::event_id, NonEmpty, "event_id">,
    Field<4, &StoryLineLead::dialog_id, NonZero, "dialog_id">,
    Field<5, &StoryLineLead::dlg_type, NonZero, "dlg_type">,
    Field<6, &StoryLineLead::option_id, NonZero, "option_id">,
    Field<7, &StoryLineLead::interaction_id, NonZero, "interaction_id">,
    Field<8, &StoryLineLead::speaker_id, NonZero, "speaker_id">,
    Field<9, &StoryLineLead::txt_contents, NonZero, "txt_contents">,
    Field<10, &StoryLineLead::alignment_type, NonZero, "alignment_type">,
    Field<11, &StoryLineLead::show_type, NonZero, "show_type">,
    Field<12, &StoryLineLead::special_type_x, NonZero, "special_type_x">,
    Field<13, &StoryLineLead::special_type_y, NonZero, "special_type_y">,
    Field<14, &StoryLineLead::special_set_type, NonZero, "special_set_type">,
    Field<15, &StoryLineLead::outline_width, NonZero, "outline_width">,
    Field<16, &StoryLineLead::outline_color, NonEmpty, "outline_color">,
    Field<17, &StoryLineLead::dlg_window_id, NonZero, "dlg_window_id">,
    Field<18, &StoryLineLead::dlg_window_pos, NonZero, "dlg_window_pos">,
    Field<19, &StoryLineLead::dlg_melive2d_id, NonZero, "dlg_melive2d_id">,
    Field<20, &StoryLineLead::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
    Field<21, &StoryLineLead::voice_id, NonZero, "voice_id">,
    Field<22, &StoryLineLead::music_id, NonZero, "music_id">,
    Field<23, &StoryLinePlayTime::play_time, Each, "play_time">,
    Field<24, &StoryLineRest::music_repeat, NonZero, "music_repeat">,
    Field<25, &StoryLineRest::is_slowly_start, NonZero, "is_slowly_start">,
    Field<26, &StoryLineRest::is_slowly_end, NonZero, "is_slowly_end">,
    Field<27, &StoryLineRest::music2, NonZero, "music2">,
    Field<28, &StoryLineRest::sound_id, NonZero, "sound_id">,
    Field<29, &StoryLineRest::sound_delay, NonZero, "sound_delay">,
    Field<30, &StoryLineRest::effect_id, NonZero, "effect_id">,
    Field<31, &StoryLineRest::effect_repeat, NonZero, "effect_repeat">,
    Field<32, &StoryLineRest::effect_x, NonZero, "effect_x">,
    Field<33, &StoryLineRest::effect_y, NonZero, "effect_y">,
    Field<34, &StoryLineRest::effect_set_type, NonZero, "effect_set_type">,
    Field<35, &StoryLineRest::mask_color, NonEmpty, "mask_color">,
    Field<36, &StoryLineRest::mask_type, NonZero, "mask_type">,
    Field<37, &StoryLineRest::item_icon, NonZero, "item_icon">,
    Field<38, &StoryLineRest::item_icon_size, NonZero, "item_icon_size">,
    Field<39, &StoryLineRest::item_icon_x, NonZero, "item_icon_x">,
    Field<40, &StoryLineRest::item_icon_y, NonZero, "item_icon_y">,
    Field<41, &StoryLineRest::item_icon_set_type, NonZero, "item_icon_set_type">,
    Field<42, &StoryLineRest::vague_start_time, NonZero, "vague_start_time">,
    Field<43, &StoryLineRest::vague_value, NonZero, "vague_value">,
    Field<44, &StoryLineRest::vague_time, NonZero, "vague_time">,
    Field<45, &StoryLineRest::vague_end_time, NonZero, "vague_end_time">,
    Field<46, &StoryLineRest::transition_id, NonZero, "transition_id">,
    Field<47, &StoryLineRest::modle_res_type, NonZero, "modle_res_type">,
    Field<48, &StoryLineRest::model_res_id, NonZero, "model_res_id">,
    Field<49, &StoryLineRest::model_res_size, NonZero, "model_res_size">,
    Field<50, &StoryLineRest::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
    Field<51, &StoryLineRest::live2d_move_id, NonEmpty, "live2d_move_id">,
    Field<52, &StoryLineRest::live2d_idle, NonZero, "live2d_idle">,
    Field<53, &StoryLineRest::live2d_move2_id, NonEmpty, "live2d_move2_id">,
    Field<54, &StoryLineRest::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
    Field<55, &StoryLineRest::live2d_faceto, NonZero, "live2d_faceto">,
    Field<56, &StoryLineRest::bg, NonZero, "bg">,
    Field<57, &StoryLineRest::bg_size, NonZero, "bg_size">,
    Field<58, &StoryLineRest::bg_people, NonZero, "bg_people">,
    Field<59, &StoryLineRest::bg_pos_x, NonZero, "bg_pos_x">,
    Field<60, &StoryLineRest::bg_pos_y, NonZero, "bg_pos_y">,
    Field<61, &StoryLineRest::bg_move_time, NonZero, "bg_move_time">,
    Field<62, &StoryLineRest::shake_type, NonZero, "shake_type">,
    Field<63, &StoryLineRest::shake_time, NonZero, "shake_time">,
    Field<64, &StoryLineRest::shake_level, NonZero, "shake_level">,
    Field<65, &StoryLineRest::shake_times, NonZero, "shake_times">,
    Field<66, &StoryLineRest::is_vibrate, NonZero, "is_vibrate">,
    Field<67, &StoryLineRest::commands, NonEmpty, "commands">>;

// The shared list holds pointers such as &StoryLineLead::type, and these work on a STORY because a
// pointer to a base member can be applied to an object of a derived class. With a STORY named row,
// row.*(&StoryLineLead::type) reads row.type. This needs each group to be a base exactly once.
struct STORY : TableRecord, StoryLineLead, StoryLinePlayTime, StoryLineRest {
    static constexpr std::string_view kTableName = "STORY";

    using Fields = StoryLineFields;
};

// Wraps STORY alone; the other story tables have their own array types, and since the element
// types differ, one array can't stand in for another.
struct STORY_ARRAY : TableArray<STORY> {
    static constexpr std::string_view kTableName = "STORY_ARRAY";
};

// Same columns and the very same Fields type as STORY, so the two can't be told apart by their
// field list. The C++ type and kTableName are what separate them.
struct STORYCOMPANY : TableRecord, StoryLineLead, StoryLinePlayTime, StoryLineRest {
    static constexpr std::string_view kTableName = "STORYCOMPANY";

    using Fields = StoryLineFields;
};

struct STORYCOMPANY_ARRAY : TableArray<STORYCOMPANY> {
    static constexpr std::string_view kTableName = "STORYCOMPANY_ARRAY";
};

// A column needed by this table alone can't go into a group without also appearing in the other
// three; it would need its own member here and its own list in place of StoryLineFields.
struct STORYDATE : TableRecord, StoryLineLead, StoryLinePlayTime, StoryLineRest {
    static constexpr std::string_view kTableName = "STORYDATE";

    using Fields = StoryLineFields;
};

struct STORYDATE_ARRAY : TableArray<STORYDATE> {
    static constexpr std::string_view kTableName = "STORYDATE_ARRAY";
};

// The row types are siblings and not convertible to each other. Code meant for all four has to be
// a template, or take a reference to one of the groups, such as const StoryLineLead&.
struct STORYNPC : TableRecord, StoryLineLead, StoryLinePlayTime, StoryLineRest {
    static constexpr std::string_view kTableName = "STORYNPC";

    using Fields = StoryLineFields;
};

// Its name, like those of the other arrays, is the row's name plus _ARRAY, written out by hand, so
// a renamed row needs both strings changed.
struct STORYNPC_ARRAY : TableArray<STORYNPC> {
    static constexpr std::string_view kTableName = "STORYNPC_ARRAY";
};

}  // namespace tvrtemplate
