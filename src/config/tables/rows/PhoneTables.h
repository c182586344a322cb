#pragma once
// Phone calls with their lines and choices, text threads with their lines and choices,
// wallpapers.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

struct BACKGROUNDPIC : TableRecord {
    static constexpr std::string_view kTableName = "BACKGROUNDPIC";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t background_id = 0;
    uint32_t effect_id = 0;
    uint32_t txt_name = 0;
    uint32_t size_width = 0;
    uint32_t size_height = 0;
    uint32_t background_order = 0;
    uint32_t txt_des_info = 0;
    uint32_t background_icon = 0;

    using Fields = FieldList<
        Field<1, &BACKGROUNDPIC::type, NonZero, "type">,
        Field<2, &BACKGROUNDPIC::id, Always, "id">,
        Field<3, &BACKGROUNDPIC::background_id, NonZero, "background_id">,
        Field<4, &BACKGROUNDPIC::effect_id, NonZero, "effect_id">,
        Field<5, &BACKGROUNDPIC::txt_name, NonZero, "txt_name">,
        Field<6, &BACKGROUNDPIC::size_width, NonZero, "size_width">,
        Field<7, &BACKGROUNDPIC::size_height, NonZero, "size_height">,
        Field<8, &BACKGROUNDPIC::background_order, NonZero, "background_order">,
        Field<9, &BACKGROUNDPIC::txt_des_info, NonZero, "txt_des_info">,
        Field<10, &BACKGROUNDPIC::background_icon, NonZero, "background_icon">>;
};

struct BACKGROUNDPIC_ARRAY : TableArray<BACKGROUNDPIC> {
    static constexpr std::string_view kTableName = "BACKGROUNDPIC_ARRAY";
};

struct BACKGROUNDPICSHOP : TableRecord {
    static constexpr std::string_view kTableName = "BACKGROUNDPICSHOP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t backgroundpic_id = 0;
    uint32_t shop_pic_id = 0;
    uint32_t purchase_num = 0;
    std::vector<uint32_t> start_time;
    std::vector<uint32_t> end_time;

    using Fields = FieldList<
        Field<1, &BACKGROUNDPICSHOP::type, NonZero, "type">,
        Field<2, &BACKGROUNDPICSHOP::id, Always, "id">,
        Field<3, &BACKGROUNDPICSHOP::tm_name, NonEmpty, "tm_name">,
        Field<4, &BACKGROUNDPICSHOP::backgroundpic_id, NonZero, "backgroundpic_id">,
        Field<5, &BACKGROUNDPICSHOP::shop_pic_id, NonZero, "shop_pic_id">,
        Field<6, &BACKGROUNDPICSHOP::purchase_num, NonZero, "purchase_num">,
        Field<7, &BACKGROUNDPICSHOP::start_time, Each, "start_time">,
        Field<8, &BACKGROUNDPICSHOP::end_time, Each, "end_time">>;
};

struct BACKGROUNDPICSHOP_ARRAY : TableArray<BACKGROUNDPICSHOP> {
    static constexpr std::string_view kTableName = "BACKGROUNDPICSHOP_ARRAY";
};

struct CHOICE : TableRecord {
    static constexpr std::string_view kTableName = "CHOICE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_option_1 = 0;
    uint32_t option_event_1 = 0;
    uint32_t option_love_1 = 0;
    uint32_t txt_option_2 = 0;
    uint32_t option_event_2 = 0;
    uint32_t option_love_2 = 0;
    uint32_t txt_option_3 = 0;
    uint32_t option_event_3 = 0;
    uint32_t option_love_3 = 0;
    uint32_t txt_option_4 = 0;
    uint32_t option_event_4 = 0;
    uint32_t option_love_4 = 0;

    using Fields = FieldList<
        Field<1, &CHOICE::type, Always, "type">,
        Field<2, &CHOICE::id, Always, "id">,
        Field<3, &CHOICE::txt_option_1, NonZero, "txt_option_1">,
        Field<4, &CHOICE::option_event_1, NonZero, "option_event_1">,
        Field<5, &CHOICE::option_love_1, NonZero, "option_love_1">,
        Field<6, &CHOICE::txt_option_2, NonZero, "txt_option_2">,
        Field<7, &CHOICE::option_event_2, NonZero, "option_event_2">,
        Field<8, &CHOICE::option_love_2, NonZero, "option_love_2">,
        Field<9, &CHOICE::txt_option_3, NonZero, "txt_option_3">,
        Field<10, &CHOICE::option_event_3, NonZero, "option_event_3">,
        Field<11, &CHOICE::option_love_3, NonZero, "option_love_3">,
        Field<12, &CHOICE::txt_option_4, NonZero, "txt_option_4">,
        Field<13, &CHOICE::option_event_4, NonZero, "option_event_4">,
        Field<14, &CHOICE::option_love_4, NonZero, "option_love_4">>;
};

struct CHOICE_ARRAY : TableArray<CHOICE> {
    static constexpr std::string_view kTableName = "CHOICE_ARRAY";
};

// One line of a call.
struct CONTENT : TableRecord {
    static constexpr std::string_view kTableName = "CONTENT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t event_id = 0;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t txt_contents = 0;
    uint32_t voice_id = 0;
    float live2d_scale = 0.0f;
    uint32_t live2d_id = 0;
    std::string live2d_move_id;
    uint32_t live2d_idle = 0;
    std::string live2d_move2_id;
    std::string live2d_emotion_id;
    uint32_t background = 0;

    using Fields = FieldList<
        Field<1, &CONTENT::type, Always, "type">,
        Field<2, &CONTENT::id, Always, "id">,
        Field<3, &CONTENT::event_id, NonZero, "event_id">,
        Field<4, &CONTENT::dialog_id, NonZero, "dialog_id">,
        Field<5, &CONTENT::dlg_type, NonZero, "dlg_type">,
        Field<6, &CONTENT::option_id, NonZero, "option_id">,
        Field<7, &CONTENT::txt_contents, NonZero, "txt_contents">,
        Field<8, &CONTENT::voice_id, NonZero, "voice_id">,
        Field<9, &CONTENT::live2d_scale, NonZero, "live2d_scale">,
        Field<10, &CONTENT::live2d_id, NonZero, "live2d_id">,
        Field<11, &CONTENT::live2d_move_id, NonEmpty, "live2d_move_id">,
        Field<12, &CONTENT::live2d_idle, NonZero, "live2d_idle">,
        Field<13, &CONTENT::live2d_move2_id, NonEmpty, "live2d_move2_id">,
        Field<14, &CONTENT::live2d_emotion_id, NonEmpty, "live2d_emotion_id">,
        Field<15, &CONTENT::background, NonZero, "background">>;
};

struct CONTENT_ARRAY : TableArray<CONTENT> {
    static constexpr std::string_view kTableName = "CONTENT_ARRAY";
};

// One text-message thread.
struct MESSAGE : TableRecord {
    static constexpr std::string_view kTableName = "MESSAGE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t quality = 0;
    uint32_t event = 0;
    uint32_t people = 0;
    uint32_t add_love = 0;

    using Fields = FieldList<
        Field<1, &MESSAGE::type, Always, "type">,
        Field<2, &MESSAGE::id, Always, "id">,
        Field<3, &MESSAGE::txt_name, Always, "txt_name">,
        Field<4, &MESSAGE::icon, Always, "icon">,
        Field<5, &MESSAGE::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &MESSAGE::txt_desc, Always, "txt_desc">,
        Field<7, &MESSAGE::path, Present, "path">,
        Field<8, &MESSAGE::quality, Always, "quality">,
        Field<9, &MESSAGE::event, NonZero, "event">,
        Field<10, &MESSAGE::people, NonZero, "people">,
        Field<11, &MESSAGE::add_love, NonZero, "add_love">>;
};

struct MESSAGE_ARRAY : TableArray<MESSAGE> {
    static constexpr std::string_view kTableName = "MESSAGE_ARRAY";
};

// One wallpaper the player can choose.
struct PHONE_BACKGROUND : TableRecord {
    static constexpr std::string_view kTableName = "PHONE_BACKGROUND";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t Res_id = 0;

    using Fields = FieldList<
        Field<1, &PHONE_BACKGROUND::type, Always, "type">,
        Field<2, &PHONE_BACKGROUND::id, Always, "id">,
        Field<3, &PHONE_BACKGROUND::Res_id, Always, "Res_id">>;
};

struct PHONE_BACKGROUND_ARRAY : TableArray<PHONE_BACKGROUND> {
    static constexpr std::string_view kTableName = "PHONE_BACKGROUND_ARRAY";
};

struct SELECT : TableRecord {
    static constexpr std::string_view kTableName = "SELECT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_option_1 = 0;
    uint32_t option_event_1 = 0;
    uint32_t option_love_1 = 0;
    uint32_t txt_option_2 = 0;
    uint32_t option_event_2 = 0;
    uint32_t option_love_2 = 0;
    uint32_t txt_option_3 = 0;
    uint32_t option_event_3 = 0;
    uint32_t option_love_3 = 0;
    uint32_t txt_option_4 = 0;
    uint32_t option_event_4 = 0;
    uint32_t option_love_4 = 0;

    using Fields = FieldList<
        Field<1, &SELECT::type, Always, "type">,
        Field<2, &SELECT::id, Always, "id">,
        Field<3, &SELECT::txt_option_1, NonZero, "txt_option_1">,
        Field<4, &SELECT::option_event_1, NonZero, "option_event_1">,
        Field<5, &SELECT::option_love_1, NonZero, "option_love_1">,
        Field<6, &SELECT::txt_option_2, NonZero, "txt_option_2">,
        Field<7, &SELECT::option_event_2, NonZero, "option_event_2">,
        Field<8, &SELECT::option_love_2, NonZero, "option_love_2">,
        Field<9, &SELECT::txt_option_3, NonZero, "txt_option_3">,
        Field<10, &SELECT::option_event_3, NonZero, "option_event_3">,
        Field<11, &SELECT::option_love_3, NonZero, "option_love_3">,
        Field<12, &SELECT::txt_option_4, NonZero, "txt_option_4">,
        Field<13, &SELECT::option_event_4, NonZero, "option_event_4">,
        Field<14, &SELECT::option_love_4, NonZero, "option_love_4">>;
};

struct SELECT_ARRAY : TableArray<SELECT> {
    static constexpr std::string_view kTableName = "SELECT_ARRAY";
};

// One call.
struct TELEPHONE : TableRecord {
    static constexpr std::string_view kTableName = "TELEPHONE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t quality = 0;
    uint32_t facetime = 0;
    uint32_t event = 0;
    uint32_t people = 0;
    uint32_t add_love = 0;
    uint32_t forced_call = 0;

    using Fields = FieldList<
        Field<1, &TELEPHONE::type, Always, "type">,
        Field<2, &TELEPHONE::id, Always, "id">,
        Field<3, &TELEPHONE::txt_name, Always, "txt_name">,
        Field<4, &TELEPHONE::icon, Always, "icon">,
        Field<5, &TELEPHONE::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &TELEPHONE::txt_desc, Always, "txt_desc">,
        Field<7, &TELEPHONE::path, Present, "path">,
        Field<8, &TELEPHONE::quality, Always, "quality">,
        Field<9, &TELEPHONE::facetime, NonZero, "facetime">,
        Field<10, &TELEPHONE::event, NonZero, "event">,
        Field<11, &TELEPHONE::people, NonZero, "people">,
        Field<12, &TELEPHONE::add_love, NonZero, "add_love">,
        Field<13, &TELEPHONE::forced_call, NonZero, "forced_call">>;
};

struct TELEPHONE_ARRAY : TableArray<TELEPHONE> {
    static constexpr std::string_view kTableName = "TELEPHONE_ARRAY";
};

// One line of a text-message thread.
struct TEXT : TableRecord {
    static constexpr std::string_view kTableName = "TEXT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t event_id = 0;
    uint32_t dialog_id = 0;
    uint32_t dlg_type = 0;
    uint32_t option_id = 0;
    uint32_t txt_contents = 0;
    uint32_t voice = 0;
    uint32_t photo = 0;
    uint32_t delete_ = 0;
    std::vector<float> delete_time_1;
    std::vector<float> delete_time_2;
    uint32_t cancel = 0;
    float cancel_time = 0.0f;
    float point_time = 0.0f;

    using Fields = FieldList<
        Field<1, &TEXT::type, Always, "type">,
        Field<2, &TEXT::id, Always, "id">,
        Field<3, &TEXT::event_id, NonZero, "event_id">,
        Field<4, &TEXT::dialog_id, NonZero, "dialog_id">,
        Field<5, &TEXT::dlg_type, NonZero, "dlg_type">,
        Field<6, &TEXT::option_id, NonZero, "option_id">,
        Field<7, &TEXT::txt_contents, NonZero, "txt_contents">,
        Field<8, &TEXT::voice, NonZero, "voice">,
        Field<9, &TEXT::photo, NonZero, "photo">,
        Field<10, &TEXT::delete_, NonZero, "delete">,
        Field<11, &TEXT::delete_time_1, Each, "delete_time_1">,
        Field<12, &TEXT::delete_time_2, Each, "delete_time_2">,
        Field<13, &TEXT::cancel, NonZero, "cancel">,
        Field<14, &TEXT::cancel_time, NonZero, "cancel_time">,
        Field<15, &TEXT::point_time, NonZero, "point_time">>;
};

struct TEXT_ARRAY : TableArray<TEXT> {
    static constexpr std::string_view kTableName = "TEXT_ARRAY";
};

}  // namespace tvrtemplate
