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

struct INTERACTION : TableRecord {
    static constexpr std::string_view kTableName = "INTERACTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t interaction_type = 0;
    std::vector<uint32_t> interaction_para;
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

struct OPTION : TableRecord {
    static constexpr std::string_view kTableName = "OPTION";

    uint32_t type = 0;
    uint32_t id = 0;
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

struct STORY : TableRecord {
    static constexpr std::string_view kTableName = "STORY";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    uint32_t alignment_type = 0;
    uint32_t show_type = 0;
    float special_type_x = 0.0f;
    float special_type_y = 0.0f;
    uint32_t special_set_type = 0;
    uint32_t outline_width = 0;
    std::string outline_color;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    uint32_t dlg_melive2d_id = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
    std::vector<float> play_time;
    uint32_t music_repeat = 0;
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
    uint32_t vague_start_time = 0;
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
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
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;
    std::string commands;

    using Fields = FieldList<
        Field<1, &STORY::type, Always, "type">,
        Field<2, &STORY::id, Always, "id">,
        Field<3, &STORY::event_id, NonEmpty, "event_id">,
        Field<4, &STORY::dialog_id, NonZero, "dialog_id">,
        Field<5, &STORY::dlg_type, NonZero, "dlg_type">,
        Field<6, &STORY::option_id, NonZero, "option_id">,
        Field<7, &STORY::interaction_id, NonZero, "interaction_id">,
        Field<8, &STORY::speaker_id, NonZero, "speaker_id">,
        Field<9, &STORY::txt_contents, NonZero, "txt_contents">,
        Field<10, &STORY::alignment_type, NonZero, "alignment_type">,
        Field<11, &STORY::show_type, NonZero, "show_type">,
        Field<12, &STORY::special_type_x, NonZero, "special_type_x">,
        Field<13, &STORY::special_type_y, NonZero, "special_type_y">,
        Field<14, &STORY::special_set_type, NonZero, "special_set_type">,
        Field<15, &STORY::outline_width, NonZero, "outline_width">,
        Field<16, &STORY::outline_color, NonEmpty, "outline_color">,
        Field<17, &STORY::dlg_window_id, NonZero, "dlg_window_id">,
        Field<18, &STORY::dlg_window_pos, NonZero, "dlg_window_pos">,
        Field<19, &STORY::dlg_melive2d_id, NonZero, "dlg_melive2d_id">,
        Field<20, &STORY::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
        Field<21, &STORY::voice_id, NonZero, "voice_id">,
        Field<22, &STORY::music_id, NonZero, "music_id">,
        Field<23, &STORY::play_time, Each, "play_time">,
        Field<24, &STORY::music_repeat, NonZero, "music_repeat">,
        Field<25, &STORY::is_slowly_start, NonZero, "is_slowly_start">,
        Field<26, &STORY::is_slowly_end, NonZero, "is_slowly_end">,
        Field<27, &STORY::music2, NonZero, "music2">,
        Field<28, &STORY::sound_id, NonZero, "sound_id">,
        Field<29, &STORY::sound_delay, NonZero, "sound_delay">,
        Field<30, &STORY::effect_id, NonZero, "effect_id">,
        Field<31, &STORY::effect_repeat, NonZero, "effect_repeat">,
        Field<32, &STORY::effect_x, NonZero, "effect_x">,
        Field<33, &STORY::effect_y, NonZero, "effect_y">,
        Field<34, &STORY::effect_set_type, NonZero, "effect_set_type">,
        Field<35, &STORY::mask_color, NonEmpty, "mask_color">,
        Field<36, &STORY::mask_type, NonZero, "mask_type">,
        Field<37, &STORY::item_icon, NonZero, "item_icon">,
        Field<38, &STORY::item_icon_size, NonZero, "item_icon_size">,
        Field<39, &STORY::item_icon_x, NonZero, "item_icon_x">,
        Field<40, &STORY::item_icon_y, NonZero, "item_icon_y">,
        Field<41, &STORY::item_icon_set_type, NonZero, "item_icon_set_type">,
        Field<42, &STORY::vague_start_time, NonZero, "vague_start_time">,
        Field<43, &STORY::vague_value, NonZero, "vague_value">,
        Field<44, &STORY::vague_time, NonZero, "vague_time">,
        Field<45, &STORY::vague_end_time, NonZero, "vague_end_time">,
        Field<46, &STORY::transition_id, NonZero, "transition_id">,
        Field<47, &STORY::modle_res_type, NonZero, "modle_res_type">,
        Field<48, &STORY::model_res_id, NonZero, "model_res_id">,
        Field<49, &STORY::model_res_size, NonZero, "model_res_size">,
        Field<50, &STORY::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
        Field<51, &STORY::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<52, &STORY::live2d_idle, NonZero, "live2d_idle">,
        Field<53, &STORY::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<54, &STORY::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<55, &STORY::live2d_faceto, NonZero, "live2d_faceto">,
        Field<56, &STORY::bg, NonZero, "bg">,
        Field<57, &STORY::bg_size, NonZero, "bg_size">,
        Field<58, &STORY::bg_people, NonZero, "bg_people">,
        Field<59, &STORY::bg_pos_x, NonZero, "bg_pos_x">,
        Field<60, &STORY::bg_pos_y, NonZero, "bg_pos_y">,
        Field<61, &STORY::bg_move_time, NonZero, "bg_move_time">,
        Field<62, &STORY::shake_type, NonZero, "shake_type">,
        Field<63, &STORY::shake_time, NonZero, "shake_time">,
        Field<64, &STORY::shake_level, NonZero, "shake_level">,
        Field<65, &STORY::shake_times, NonZero, "shake_times">,
        Field<66, &STORY::is_vibrate, NonZero, "is_vibrate">,
        Field<67, &STORY::commands, NonEmpty, "commands">>;
};

struct STORY_ARRAY : TableArray<STORY> {
    static constexpr std::string_view kTableName = "STORY_ARRAY";
};

struct STORYCOMPANY : TableRecord {
    static constexpr std::string_view kTableName = "STORYCOMPANY";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    uint32_t alignment_type = 0;
    uint32_t show_type = 0;
    float special_type_x = 0.0f;
    float special_type_y = 0.0f;
    uint32_t special_set_type = 0;
    uint32_t outline_width = 0;
    std::string outline_color;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    uint32_t dlg_melive2d_id = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
    std::vector<float> play_time;
    uint32_t music_repeat = 0;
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
    uint32_t vague_start_time = 0;
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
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
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;
    std::string commands;

    using Fields = FieldList<
        Field<1, &STORYCOMPANY::type, Always, "type">,
        Field<2, &STORYCOMPANY::id, Always, "id">,
        Field<3, &STORYCOMPANY::event_id, NonEmpty, "event_id">,
        Field<4, &STORYCOMPANY::dialog_id, NonZero, "dialog_id">,
        Field<5, &STORYCOMPANY::dlg_type, NonZero, "dlg_type">,
        Field<6, &STORYCOMPANY::option_id, NonZero, "option_id">,
        Field<7, &STORYCOMPANY::interaction_id, NonZero, "interaction_id">,
        Field<8, &STORYCOMPANY::speaker_id, NonZero, "speaker_id">,
        Field<9, &STORYCOMPANY::txt_contents, NonZero, "txt_contents">,
        Field<10, &STORYCOMPANY::alignment_type, NonZero, "alignment_type">,
        Field<11, &STORYCOMPANY::show_type, NonZero, "show_type">,
        Field<12, &STORYCOMPANY::special_type_x, NonZero, "special_type_x">,
        Field<13, &STORYCOMPANY::special_type_y, NonZero, "special_type_y">,
        Field<14, &STORYCOMPANY::special_set_type, NonZero, "special_set_type">,
        Field<15, &STORYCOMPANY::outline_width, NonZero, "outline_width">,
        Field<16, &STORYCOMPANY::outline_color, NonEmpty, "outline_color">,
        Field<17, &STORYCOMPANY::dlg_window_id, NonZero, "dlg_window_id">,
        Field<18, &STORYCOMPANY::dlg_window_pos, NonZero, "dlg_window_pos">,
        Field<19, &STORYCOMPANY::dlg_melive2d_id, NonZero, "dlg_melive2d_id">,
        Field<20, &STORYCOMPANY::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
        Field<21, &STORYCOMPANY::voice_id, NonZero, "voice_id">,
        Field<22, &STORYCOMPANY::music_id, NonZero, "music_id">,
        Field<23, &STORYCOMPANY::play_time, Each, "play_time">,
        Field<24, &STORYCOMPANY::music_repeat, NonZero, "music_repeat">,
        Field<25, &STORYCOMPANY::is_slowly_start, NonZero, "is_slowly_start">,
        Field<26, &STORYCOMPANY::is_slowly_end, NonZero, "is_slowly_end">,
        Field<27, &STORYCOMPANY::music2, NonZero, "music2">,
        Field<28, &STORYCOMPANY::sound_id, NonZero, "sound_id">,
        Field<29, &STORYCOMPANY::sound_delay, NonZero, "sound_delay">,
        Field<30, &STORYCOMPANY::effect_id, NonZero, "effect_id">,
        Field<31, &STORYCOMPANY::effect_repeat, NonZero, "effect_repeat">,
        Field<32, &STORYCOMPANY::effect_x, NonZero, "effect_x">,
        Field<33, &STORYCOMPANY::effect_y, NonZero, "effect_y">,
        Field<34, &STORYCOMPANY::effect_set_type, NonZero, "effect_set_type">,
        Field<35, &STORYCOMPANY::mask_color, NonEmpty, "mask_color">,
        Field<36, &STORYCOMPANY::mask_type, NonZero, "mask_type">,
        Field<37, &STORYCOMPANY::item_icon, NonZero, "item_icon">,
        Field<38, &STORYCOMPANY::item_icon_size, NonZero, "item_icon_size">,
        Field<39, &STORYCOMPANY::item_icon_x, NonZero, "item_icon_x">,
        Field<40, &STORYCOMPANY::item_icon_y, NonZero, "item_icon_y">,
        Field<41, &STORYCOMPANY::item_icon_set_type, NonZero, "item_icon_set_type">,
        Field<42, &STORYCOMPANY::vague_start_time, NonZero, "vague_start_time">,
        Field<43, &STORYCOMPANY::vague_value, NonZero, "vague_value">,
        Field<44, &STORYCOMPANY::vague_time, NonZero, "vague_time">,
        Field<45, &STORYCOMPANY::vague_end_time, NonZero, "vague_end_time">,
        Field<46, &STORYCOMPANY::transition_id, NonZero, "transition_id">,
        Field<47, &STORYCOMPANY::modle_res_type, NonZero, "modle_res_type">,
        Field<48, &STORYCOMPANY::model_res_id, NonZero, "model_res_id">,
        Field<49, &STORYCOMPANY::model_res_size, NonZero, "model_res_size">,
        Field<50, &STORYCOMPANY::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
        Field<51, &STORYCOMPANY::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<52, &STORYCOMPANY::live2d_idle, NonZero, "live2d_idle">,
        Field<53, &STORYCOMPANY::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<54, &STORYCOMPANY::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<55, &STORYCOMPANY::live2d_faceto, NonZero, "live2d_faceto">,
        Field<56, &STORYCOMPANY::bg, NonZero, "bg">,
        Field<57, &STORYCOMPANY::bg_size, NonZero, "bg_size">,
        Field<58, &STORYCOMPANY::bg_people, NonZero, "bg_people">,
        Field<59, &STORYCOMPANY::bg_pos_x, NonZero, "bg_pos_x">,
        Field<60, &STORYCOMPANY::bg_pos_y, NonZero, "bg_pos_y">,
        Field<61, &STORYCOMPANY::bg_move_time, NonZero, "bg_move_time">,
        Field<62, &STORYCOMPANY::shake_type, NonZero, "shake_type">,
        Field<63, &STORYCOMPANY::shake_time, NonZero, "shake_time">,
        Field<64, &STORYCOMPANY::shake_level, NonZero, "shake_level">,
        Field<65, &STORYCOMPANY::shake_times, NonZero, "shake_times">,
        Field<66, &STORYCOMPANY::is_vibrate, NonZero, "is_vibrate">,
        Field<67, &STORYCOMPANY::commands, NonEmpty, "commands">>;
};

struct STORYCOMPANY_ARRAY : TableArray<STORYCOMPANY> {
    static constexpr std::string_view kTableName = "STORYCOMPANY_ARRAY";
};

struct STORYDATE : TableRecord {
    static constexpr std::string_view kTableName = "STORYDATE";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    uint32_t alignment_type = 0;
    uint32_t show_type = 0;
    float special_type_x = 0.0f;
    float special_type_y = 0.0f;
    uint32_t special_set_type = 0;
    uint32_t outline_width = 0;
    std::string outline_color;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    uint32_t dlg_melive2d_id = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
    std::vector<float> play_time;
    uint32_t music_repeat = 0;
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
    uint32_t vague_start_time = 0;
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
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
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;
    std::string commands;

    using Fields = FieldList<
        Field<1, &STORYDATE::type, Always, "type">,
        Field<2, &STORYDATE::id, Always, "id">,
        Field<3, &STORYDATE::event_id, NonEmpty, "event_id">,
        Field<4, &STORYDATE::dialog_id, NonZero, "dialog_id">,
        Field<5, &STORYDATE::dlg_type, NonZero, "dlg_type">,
        Field<6, &STORYDATE::option_id, NonZero, "option_id">,
        Field<7, &STORYDATE::interaction_id, NonZero, "interaction_id">,
        Field<8, &STORYDATE::speaker_id, NonZero, "speaker_id">,
        Field<9, &STORYDATE::txt_contents, NonZero, "txt_contents">,
        Field<10, &STORYDATE::alignment_type, NonZero, "alignment_type">,
        Field<11, &STORYDATE::show_type, NonZero, "show_type">,
        Field<12, &STORYDATE::special_type_x, NonZero, "special_type_x">,
        Field<13, &STORYDATE::special_type_y, NonZero, "special_type_y">,
        Field<14, &STORYDATE::special_set_type, NonZero, "special_set_type">,
        Field<15, &STORYDATE::outline_width, NonZero, "outline_width">,
        Field<16, &STORYDATE::outline_color, NonEmpty, "outline_color">,
        Field<17, &STORYDATE::dlg_window_id, NonZero, "dlg_window_id">,
        Field<18, &STORYDATE::dlg_window_pos, NonZero, "dlg_window_pos">,
        Field<19, &STORYDATE::dlg_melive2d_id, NonZero, "dlg_melive2d_id">,
        Field<20, &STORYDATE::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
        Field<21, &STORYDATE::voice_id, NonZero, "voice_id">,
        Field<22, &STORYDATE::music_id, NonZero, "music_id">,
        Field<23, &STORYDATE::play_time, Each, "play_time">,
        Field<24, &STORYDATE::music_repeat, NonZero, "music_repeat">,
        Field<25, &STORYDATE::is_slowly_start, NonZero, "is_slowly_start">,
        Field<26, &STORYDATE::is_slowly_end, NonZero, "is_slowly_end">,
        Field<27, &STORYDATE::music2, NonZero, "music2">,
        Field<28, &STORYDATE::sound_id, NonZero, "sound_id">,
        Field<29, &STORYDATE::sound_delay, NonZero, "sound_delay">,
        Field<30, &STORYDATE::effect_id, NonZero, "effect_id">,
        Field<31, &STORYDATE::effect_repeat, NonZero, "effect_repeat">,
        Field<32, &STORYDATE::effect_x, NonZero, "effect_x">,
        Field<33, &STORYDATE::effect_y, NonZero, "effect_y">,
        Field<34, &STORYDATE::effect_set_type, NonZero, "effect_set_type">,
        Field<35, &STORYDATE::mask_color, NonEmpty, "mask_color">,
        Field<36, &STORYDATE::mask_type, NonZero, "mask_type">,
        Field<37, &STORYDATE::item_icon, NonZero, "item_icon">,
        Field<38, &STORYDATE::item_icon_size, NonZero, "item_icon_size">,
        Field<39, &STORYDATE::item_icon_x, NonZero, "item_icon_x">,
        Field<40, &STORYDATE::item_icon_y, NonZero, "item_icon_y">,
        Field<41, &STORYDATE::item_icon_set_type, NonZero, "item_icon_set_type">,
        Field<42, &STORYDATE::vague_start_time, NonZero, "vague_start_time">,
        Field<43, &STORYDATE::vague_value, NonZero, "vague_value">,
        Field<44, &STORYDATE::vague_time, NonZero, "vague_time">,
        Field<45, &STORYDATE::vague_end_time, NonZero, "vague_end_time">,
        Field<46, &STORYDATE::transition_id, NonZero, "transition_id">,
        Field<47, &STORYDATE::modle_res_type, NonZero, "modle_res_type">,
        Field<48, &STORYDATE::model_res_id, NonZero, "model_res_id">,
        Field<49, &STORYDATE::model_res_size, NonZero, "model_res_size">,
        Field<50, &STORYDATE::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
        Field<51, &STORYDATE::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<52, &STORYDATE::live2d_idle, NonZero, "live2d_idle">,
        Field<53, &STORYDATE::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<54, &STORYDATE::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<55, &STORYDATE::live2d_faceto, NonZero, "live2d_faceto">,
        Field<56, &STORYDATE::bg, NonZero, "bg">,
        Field<57, &STORYDATE::bg_size, NonZero, "bg_size">,
        Field<58, &STORYDATE::bg_people, NonZero, "bg_people">,
        Field<59, &STORYDATE::bg_pos_x, NonZero, "bg_pos_x">,
        Field<60, &STORYDATE::bg_pos_y, NonZero, "bg_pos_y">,
        Field<61, &STORYDATE::bg_move_time, NonZero, "bg_move_time">,
        Field<62, &STORYDATE::shake_type, NonZero, "shake_type">,
        Field<63, &STORYDATE::shake_time, NonZero, "shake_time">,
        Field<64, &STORYDATE::shake_level, NonZero, "shake_level">,
        Field<65, &STORYDATE::shake_times, NonZero, "shake_times">,
        Field<66, &STORYDATE::is_vibrate, NonZero, "is_vibrate">,
        Field<67, &STORYDATE::commands, NonEmpty, "commands">>;
};

struct STORYDATE_ARRAY : TableArray<STORYDATE> {
    static constexpr std::string_view kTableName = "STORYDATE_ARRAY";
};

struct STORYNPC : TableRecord {
    static constexpr std::string_view kTableName = "STORYNPC";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string event_id;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t interaction_id = 0;
    uint32_t speaker_id = 0;
    uint32_t txt_contents = 0;
    uint32_t alignment_type = 0;
    uint32_t show_type = 0;
    float special_type_x = 0.0f;
    float special_type_y = 0.0f;
    uint32_t special_set_type = 0;
    uint32_t outline_width = 0;
    std::string outline_color;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    uint32_t dlg_melive2d_id = 0;
    std::string dlg_melive2d_emotion;
    uint32_t voice_id = 0;
    uint32_t music_id = 0;
    std::vector<float> play_time;
    uint32_t music_repeat = 0;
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
    uint32_t vague_start_time = 0;
    uint32_t vague_value = 0;
    uint32_t vague_time = 0;
    uint32_t vague_end_time = 0;
    uint32_t transition_id = 0;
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
    uint32_t shake_times = 0;
    uint32_t is_vibrate = 0;
    std::string commands;

    using Fields = FieldList<
        Field<1, &STORYNPC::type, Always, "type">,
        Field<2, &STORYNPC::id, Always, "id">,
        Field<3, &STORYNPC::event_id, NonEmpty, "event_id">,
        Field<4, &STORYNPC::dialog_id, NonZero, "dialog_id">,
        Field<5, &STORYNPC::dlg_type, NonZero, "dlg_type">,
        Field<6, &STORYNPC::option_id, NonZero, "option_id">,
        Field<7, &STORYNPC::interaction_id, NonZero, "interaction_id">,
        Field<8, &STORYNPC::speaker_id, NonZero, "speaker_id">,
        Field<9, &STORYNPC::txt_contents, NonZero, "txt_contents">,
        Field<10, &STORYNPC::alignment_type, NonZero, "alignment_type">,
        Field<11, &STORYNPC::show_type, NonZero, "show_type">,
        Field<12, &STORYNPC::special_type_x, NonZero, "special_type_x">,
        Field<13, &STORYNPC::special_type_y, NonZero, "special_type_y">,
        Field<14, &STORYNPC::special_set_type, NonZero, "special_set_type">,
        Field<15, &STORYNPC::outline_width, NonZero, "outline_width">,
        Field<16, &STORYNPC::outline_color, NonEmpty, "outline_color">,
        Field<17, &STORYNPC::dlg_window_id, NonZero, "dlg_window_id">,
        Field<18, &STORYNPC::dlg_window_pos, NonZero, "dlg_window_pos">,
        Field<19, &STORYNPC::dlg_melive2d_id, NonZero, "dlg_melive2d_id">,
        Field<20, &STORYNPC::dlg_melive2d_emotion, NonEmpty, "dlg_melive2d_emotion">,
        Field<21, &STORYNPC::voice_id, NonZero, "voice_id">,
        Field<22, &STORYNPC::music_id, NonZero, "music_id">,
        Field<23, &STORYNPC::play_time, Each, "play_time">,
        Field<24, &STORYNPC::music_repeat, NonZero, "music_repeat">,
        Field<25, &STORYNPC::is_slowly_start, NonZero, "is_slowly_start">,
        Field<26, &STORYNPC::is_slowly_end, NonZero, "is_slowly_end">,
        Field<27, &STORYNPC::music2, NonZero, "music2">,
        Field<28, &STORYNPC::sound_id, NonZero, "sound_id">,
        Field<29, &STORYNPC::sound_delay, NonZero, "sound_delay">,
        Field<30, &STORYNPC::effect_id, NonZero, "effect_id">,
        Field<31, &STORYNPC::effect_repeat, NonZero, "effect_repeat">,
        Field<32, &STORYNPC::effect_x, NonZero, "effect_x">,
        Field<33, &STORYNPC::effect_y, NonZero, "effect_y">,
        Field<34, &STORYNPC::effect_set_type, NonZero, "effect_set_type">,
        Field<35, &STORYNPC::mask_color, NonEmpty, "mask_color">,
        Field<36, &STORYNPC::mask_type, NonZero, "mask_type">,
        Field<37, &STORYNPC::item_icon, NonZero, "item_icon">,
        Field<38, &STORYNPC::item_icon_size, NonZero, "item_icon_size">,
        Field<39, &STORYNPC::item_icon_x, NonZero, "item_icon_x">,
        Field<40, &STORYNPC::item_icon_y, NonZero, "item_icon_y">,
        Field<41, &STORYNPC::item_icon_set_type, NonZero, "item_icon_set_type">,
        Field<42, &STORYNPC::vague_start_time, NonZero, "vague_start_time">,
        Field<43, &STORYNPC::vague_value, NonZero, "vague_value">,
        Field<44, &STORYNPC::vague_time, NonZero, "vague_time">,
        Field<45, &STORYNPC::vague_end_time, NonZero, "vague_end_time">,
        Field<46, &STORYNPC::transition_id, NonZero, "transition_id">,
        Field<47, &STORYNPC::modle_res_type, NonZero, "modle_res_type">,
        Field<48, &STORYNPC::model_res_id, NonZero, "model_res_id">,
        Field<49, &STORYNPC::model_res_size, NonZero, "model_res_size">,
        Field<50, &STORYNPC::live2d_MutexPart_id, NonZero, "live2d_MutexPart_id">,
        Field<51, &STORYNPC::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<52, &STORYNPC::live2d_idle, NonZero, "live2d_idle">,
        Field<53, &STORYNPC::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<54, &STORYNPC::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<55, &STORYNPC::live2d_faceto, NonZero, "live2d_faceto">,
        Field<56, &STORYNPC::bg, NonZero, "bg">,
        Field<57, &STORYNPC::bg_size, NonZero, "bg_size">,
        Field<58, &STORYNPC::bg_people, NonZero, "bg_people">,
        Field<59, &STORYNPC::bg_pos_x, NonZero, "bg_pos_x">,
        Field<60, &STORYNPC::bg_pos_y, NonZero, "bg_pos_y">,
        Field<61, &STORYNPC::bg_move_time, NonZero, "bg_move_time">,
        Field<62, &STORYNPC::shake_type, NonZero, "shake_type">,
        Field<63, &STORYNPC::shake_time, NonZero, "shake_time">,
        Field<64, &STORYNPC::shake_level, NonZero, "shake_level">,
        Field<65, &STORYNPC::shake_times, NonZero, "shake_times">,
        Field<66, &STORYNPC::is_vibrate, NonZero, "is_vibrate">,
        Field<67, &STORYNPC::commands, NonEmpty, "commands">>;
};

struct STORYNPC_ARRAY : TableArray<STORYNPC> {
    static constexpr std::string_view kTableName = "STORYNPC_ARRAY";
};

}  // namespace tvrtemplate
