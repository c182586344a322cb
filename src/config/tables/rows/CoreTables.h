#pragma once
// Global values, views, error codes, resource bars, sounds and timers.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One result code of the authentication server.
struct AUTHERRORCODE : TableRecord {
    static constexpr std::string_view kTableName = "AUTHERRORCODE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t error_id = 0;
    uint32_t txt_language_id = 0;

    using Fields = FieldList<
        Field<1, &AUTHERRORCODE::type, NonZero, "type">,
        Field<2, &AUTHERRORCODE::id, Always, "id">,
        Field<3, &AUTHERRORCODE::error_id, NonZero, "error_id">,
        Field<4, &AUTHERRORCODE::txt_language_id, NonZero, "txt_language_id">>;
};

struct AUTHERRORCODE_ARRAY : TableArray<AUTHERRORCODE> {
    static constexpr std::string_view kTableName = "AUTHERRORCODE_ARRAY";
};

// One resource counter of a view's top bar.
struct BAR : TableRecord {
    static constexpr std::string_view kTableName = "BAR";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t item_type = 0;
    uint32_t item_id = 0;
    uint32_t timer_id = 0;
    uint32_t plus_show = 0;

    using Fields = FieldList<
        Field<1, &BAR::type, NonZero, "type">,
        Field<2, &BAR::id, Always, "id">,
        Field<3, &BAR::item_type, NonZero, "item_type">,
        Field<4, &BAR::item_id, NonZero, "item_id">,
        Field<5, &BAR::timer_id, NonZero, "timer_id">,
        Field<6, &BAR::plus_show, NonZero, "plus_show">>;
};

struct BAR_ARRAY : TableArray<BAR> {
    static constexpr std::string_view kTableName = "BAR_ARRAY";
};

// One result code of the game server.
struct ERROR_CODE : TableRecord {
    static constexpr std::string_view kTableName = "ERROR_CODE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t error_id = 0;
    uint32_t error_type = 0;
    uint32_t txt_language_id = 0;

    using Fields = FieldList<
        Field<1, &ERROR_CODE::type, NonZero, "type">,
        Field<2, &ERROR_CODE::id, Always, "id">,
        Field<3, &ERROR_CODE::error_id, NonZero, "error_id">,
        Field<4, &ERROR_CODE::error_type, NonZero, "error_type">,
        Field<5, &ERROR_CODE::txt_language_id, NonZero, "txt_language_id">>;
};

struct ERROR_CODE_ARRAY : TableArray<ERROR_CODE> {
    static constexpr std::string_view kTableName = "ERROR_CODE_ARRAY";
};

// One setting.
struct GLOBAL : TableRecord {
    static constexpr std::string_view kTableName = "GLOBAL";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t value = 0;
    float floatvalue = 0.0f;
    std::vector<uint32_t> repeatedvalue;
    std::vector<float> repeatedfloatvalue;

    using Fields = FieldList<
        Field<1, &GLOBAL::type, Always, "type">,
        Field<2, &GLOBAL::id, Always, "id">,
        Field<3, &GLOBAL::value, NonZero, "value">,
        Field<4, &GLOBAL::floatvalue, NonZero, "floatvalue">,
        Field<5, &GLOBAL::repeatedvalue, Each, "repeatedvalue">,
        Field<6, &GLOBAL::repeatedfloatvalue, Each, "repeatedfloatvalue">>;
};

struct GLOBAL_ARRAY : TableArray<GLOBAL> {
    static constexpr std::string_view kTableName = "GLOBAL_ARRAY";
};

struct SOUND : TableRecord {
    static constexpr std::string_view kTableName = "SOUND";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t assetid = 0;

    using Fields = FieldList<
        Field<1, &SOUND::type, Always, "type">,
        Field<2, &SOUND::id, Always, "id">,
        Field<3, &SOUND::assetid, Always, "assetid">>;
};

struct SOUND_ARRAY : TableArray<SOUND> {
    static constexpr std::string_view kTableName = "SOUND_ARRAY";
};

// One time window.
struct TIMER : TableRecord {
    static constexpr std::string_view kTableName = "TIMER";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> open_date;
    std::vector<uint32_t> start_time;
    std::vector<uint32_t> end_time;

    using Fields = FieldList<
        Field<1, &TIMER::type, NonZero, "type">,
        Field<2, &TIMER::id, Always, "id">,
        Field<3, &TIMER::open_date, Each, "open_date">,
        Field<4, &TIMER::start_time, Each, "start_time">,
        Field<5, &TIMER::end_time, Each, "end_time">>;
};

struct TIMER_ARRAY : TableArray<TIMER> {
    static constexpr std::string_view kTableName = "TIMER_ARRAY";
};

// One view, keyed by the view's name.
struct UICONFIG : TableRecord {
    static constexpr std::string_view kTableName = "UICONFIG";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string ui_key;
    uint32_t view_property = 0;
    uint32_t sort_base = 0;
    uint32_t view_type = 0;
    uint32_t require_type = 0;
    uint32_t asset_id = 0;
    uint32_t landscape_asset_id = 0;
    uint32_t blur_camera = 0;
    std::string loading_type;
    std::string externparam;
    uint32_t bgsound = 0;
    uint32_t open_effect_sound = 0;
    std::vector<uint32_t> required_views;
    std::vector<uint32_t> exclude_views;

    using Fields = FieldList<
        Field<1, &UICONFIG::type, NonZero, "type">,
        Field<2, &UICONFIG::id, Always, "id">,
        Field<3, &UICONFIG::ui_key, NonEmpty, "ui_key">,
        Field<4, &UICONFIG::view_property, NonZero, "view_property">,
        Field<5, &UICONFIG::sort_base, NonZero, "sort_base">,
        Field<6, &UICONFIG::view_type, NonZero, "view_type">,
        Field<7, &UICONFIG::require_type, NonZero, "require_type">,
        Field<8, &UICONFIG::asset_id, NonZero, "asset_id">,
        Field<9, &UICONFIG::landscape_asset_id, NonZero, "landscape_asset_id">,
        Field<10, &UICONFIG::blur_camera, NonZero, "blur_camera">,
        Field<11, &UICONFIG::loading_type, NonEmpty, "loading_type">,
        Field<12, &UICONFIG::externparam, NonEmpty, "externparam">,
        Field<13, &UICONFIG::bgsound, NonZero, "bgsound">,
        Field<14, &UICONFIG::open_effect_sound, NonZero, "open_effect_sound">,
        Field<15, &UICONFIG::required_views, Each, "required_views">,
        Field<16, &UICONFIG::exclude_views, Each, "exclude_views">>;
};

struct UICONFIG_ARRAY : TableArray<UICONFIG> {
    static constexpr std::string_view kTableName = "UICONFIG_ARRAY";
};

}  // namespace tvrtemplate
