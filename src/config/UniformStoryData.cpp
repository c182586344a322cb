#include "config/UniformStoryData.h"

#include "config/tables/rows/StoryTables.h"

namespace client::Story {

namespace {

// Records built from no row still read an (empty) list.
const std::shared_ptr<const std::vector<float>>& EmptyPlayTime() {
    static const auto empty = std::make_shared<const std::vector<float>>();
    return empty;
}

}  // namespace

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORY>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYDATE>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYCOMPANY>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYNPC>& row) { CopyFrom(row); }

template <class Row>
void UniformStoryData::CopyFrom(const std::shared_ptr<Row>& row) {
    play_time = EmptyPlayTime();
    if (!row) return;
    type = row->type;
    id = row->id;
    event_id = row->event_id;
    dialog_id = row->dialog_id;
    dlg_type = row->dlg_type;
    option_id = row->option_id;
    interaction_id = row->interaction_id;
    speaker_id = row->speaker_id;
    txt_contents = row->txt_contents;
    alignment_type = row->alignment_type;
    show_type = row->show_type;
    special_type_x = row->special_type_x;
    special_type_y = row->special_type_y;
    special_set_type = row->special_set_type;
    outline_width = row->outline_width;
    outline_color = row->outline_color;
    dlg_window_id = row->dlg_window_id;
    dlg_window_pos = row->dlg_window_pos;
    dlg_melive2d_id = row->dlg_melive2d_id;
    dlg_melive2d_emotion = row->dlg_melive2d_emotion;
    voice_id = row->voice_id;
    music_id = row->music_id;
    play_time = std::shared_ptr<const std::vector<float>>(row, &row->play_time);
    music_repeat = row->music_repeat;
    is_slowly_start = row->is_slowly_start;
    is_slowly_end = row->is_slowly_end;
    music2 = row->music2;
    sound_id = row->sound_id;
    sound_delay = row->sound_delay;
    effect_id = row->effect_id;
    effect_repeat = row->effect_repeat;
    effect_x = row->effect_x;
    effect_y = row->effect_y;
    effect_set_type = row->effect_set_type;
    mask_color = row->mask_color;
    mask_type = row->mask_type;
    item_icon = row->item_icon;
    item_icon_size = row->item_icon_size;
    item_icon_x = row->item_icon_x;
    item_icon_y = row->item_icon_y;
    item_icon_set_type = row->item_icon_set_type;
    vague_start_time = row->vague_start_time;
    vague_value = row->vague_value;
    vague_time = row->vague_time;
    vague_end_time = row->vague_end_time;
    transition_id = row->transition_id;
    modle_res_type = row->modle_res_type;
    model_res_id = row->model_res_id;
    model_res_size = row->model_res_size;
    live2d_MutexPart_id = row->live2d_MutexPart_id;
    live2d_move_id = row->live2d_move_id;
    live2d_idle = row->live2d_idle;
    live2d_move2_id = row->live2d_move2_id;
    live2d_emotion_id = row->live2d_emotion_id;
    live2d_faceto = row->live2d_faceto;
    bg = row->bg;
    bg_size = row->bg_size;
    bg_people = row->bg_people;
    bg_pos_x = row->bg_pos_x;
    bg_pos_y = row->bg_pos_y;
    bg_move_time = row->bg_move_time;
    shake_type = row->shake_type;
    shake_time = row->shake_time;
    shake_level = row->shake_level;
    shake_times = row->shake_times;
    is_vibrate = row->is_vibrate;
    commands = row->commands;
}

}  // namespace client::Story
