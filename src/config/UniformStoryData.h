#pragma once
// One step of a story as the story player reads it, whichever of the four story tables (STORY,
// STORYDATE, STORYCOMPANY, STORYNPC) the row came from. The fields are the 67 columns of those
// tables, with the same names, types and order. `play_time` is the row's own list, shared rather
// than copied (it is never null); the rest is copied by value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvrtemplate {
struct STORY;
struct STORYDATE;
struct STORYCOMPANY;
struct STORYNPC;
}  // namespace tvrtemplate

namespace client::Story {

class UniformStoryData {
public:
    // A null row leaves every field at its default.
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORY>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYDATE>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYCOMPANY>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYNPC>& row);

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
    std::shared_ptr<const std::vector<float>> play_time;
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

private:
    template <class Row>
    void CopyFrom(const std::shared_ptr<Row>& row);
};

}  // namespace client::Story
