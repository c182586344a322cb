/*
 * Describes presentation rows as plain structs whose nested Fields list maps each column number to
 * a member, a rule and a text name. The rule goes with the member type: NullableString uses
 * Present, std::string uses NonEmpty and vectors use Each, while numbers use Always or NonZero.
 * Code that walks the list can treat these rows alike, although their columns differ widely. The
 * array struct after each row only adds a table name to TableArray.
 */
#pragma once
// 2D model layout, colours, tags, feature unlocks, local notifications, help pages and
// jukebox tunes.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// The members come first because the pointers in Fields can name only what the struct has already
// declared.
struct COLOR : TableRecord {
    static constexpr std::string_view kTableName = "COLOR";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_color_name = 0;
    uint32_t color_bkg = 0;
    // Held as nullable text, so nothing in the row turns it into a number; color_bkg, by contrast,
    // is an integer column.
    NullableString hex_value;

    using Fields = FieldList<
        Field<1, &COLOR::type, Always, "type">,
        Field<2, &COLOR::id, Always, "id">,
        Field<3, &COLOR::txt_color_name, NonZero, "txt_color_name">,
        Field<4, &COLOR::color_bkg, Always, "color_bkg">,
        Field<5, &COLOR::hex_value, Present, "hex_value">>;
};

// Derives from TableArray<COLOR> and not from COLOR, so it doesn't inherit the row's table name
// and declares one.
struct COLOR_ARRAY : TableArray<COLOR> {
    static constexpr std::string_view kTableName = "COLOR_ARRAY";
};

// The first three columns are listed as Always. The others, lv and battle_id among them, use
// NonZero or NonEmpty.
struct FUNCTIONOPEN : TableRecord {
    static constexpr std::string_view kTableName = "FUNCTIONOPEN";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t function_id = 0;
    // Zero is the default for lv and for battle_id, so a default-built row has neither set.
    uint32_t lv = 0;
    uint32_t battle_id = 0;
    // Holds text directly, whereas txt_contents beside it is an integer.
    std::string explain;
    uint32_t txt_contents = 0;

    using Fields = FieldList<
        Field<1, &FUNCTIONOPEN::type, Always, "type">,
        Field<2, &FUNCTIONOPEN::id, Always, "id">,
        Field<3, &FUNCTIONOPEN::function_id, Always, "function_id">,
        Field<4, &FUNCTIONOPEN::lv, NonZero, "lv">,
        Field<5, &FUNCTIONOPEN::battle_id, NonZero, "battle_id">,
        Field<6, &FUNCTIONOPEN::explain, NonEmpty, "explain">,
        Field<7, &FUNCTIONOPEN::txt_contents, NonZero, "txt_contents">>;
};

struct FUNCTIONOPEN_ARRAY : TableArray<FUNCTIONOPEN> {
    static constexpr std::string_view kTableName = "FUNCTIONOPEN_ARRAY";
};

// One help page.
struct HELP : TableRecord {
    // Scalar and repeated columns alternate: title number, title styles, content number, content
    // styles, as columns 3 to 6.
    static constexpr std::string_view kTableName = "HELP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_help_title = 0;
    // Each entry is a string of its own. The list can be empty, and its length is independent of
    // style_content.
    std::vector<std::string> style_title;
    uint32_t txt_help_content = 0;
    std::vector<std::string> style_content;

    using Fields = FieldList<
        Field<1, &HELP::type, NonZero, "type">,
        Field<2, &HELP::id, Always, "id">,
        Field<3, &HELP::txt_help_title, NonZero, "txt_help_title">,
        Field<4, &HELP::style_title, Each, "style_title">,
        Field<5, &HELP::txt_help_content, NonZero, "txt_help_content">,
        Field<6, &HELP::style_content, Each, "style_content">>;
};

struct HELP_ARRAY : TableArray<HELP> {
    static constexpr std::string_view kTableName = "HELP_ARRAY";
};

// One tune.
struct JUKEBOS : TableRecord {
    // Only id is listed as Always; the other integer columns, including type and quality, are
    // NonZero.
    static constexpr std::string_view kTableName = "JUKEBOS";

    uint32_t type = 0;
    // The row has both id and tune_id as separate columns, 2 and 3, with different rules, so one
    // can't stand in for the other.
    uint32_t id = 0;
    uint32_t tune_id = 0;
    uint32_t txt_name = 0;
    uint32_t tune_type = 0;
    uint32_t icon = 0;
    uint32_t audio_id = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // A plain string under NonEmpty, unlike path in ITEM or FRAME, which is nullable under
    // Present. Code shared between these tables can't assume one type for path.
    std::string path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &JUKEBOS::type, NonZero, "type">,
        Field<2, &JUKEBOS::id, Always, "id">,
        Field<3, &JUKEBOS::tune_id, NonZero, "tune_id">,
        Field<4, &JUKEBOS::txt_name, NonZero, "txt_name">,
        Field<5, &JUKEBOS::tune_type, NonZero, "tune_type">,
        Field<6, &JUKEBOS::icon, NonZero, "icon">,
        Field<7, &JUKEBOS::audio_id, NonZero, "audio_id">,
        Field<8, &JUKEBOS::txt_desc_type, NonZero, "txt_desc_type">,
        Field<9, &JUKEBOS::txt_desc, NonZero, "txt_desc">,
        Field<10, &JUKEBOS::path, NonEmpty, "path">,
        Field<11, &JUKEBOS::quality, NonZero, "quality">>;
};

struct JUKEBOS_ARRAY : TableArray<JUKEBOS> {
    static constexpr std::string_view kTableName = "JUKEBOS_ARRAY";
};

// Thirteen float columns, numbers 4 to 16, sit between the ids and one repeated text column. Every
// scalar here is listed as Always.
struct LIVE2D : TableRecord {
    static constexpr std::string_view kTableName = "LIVE2D";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t assetid = 0;
    float mouth_open_extent = 0.0f;
    // Offsets and scale come in groups of three for whole, half and head: columns 5 to 7, 8 to 10
    // and 11 to 13.
    float offset_x_whole = 0.0f;
    float offset_y_whole = 0.0f;
    // The default scale is 0, not 1, so a default-built row does not describe an unscaled model;
    // the value has to be filled in. The same applies to scale_half and scale_head.
    float scale_whole = 0.0f;
    float offset_x_half = 0.0f;
    float offset_y_half = 0.0f;
    float scale_half = 0.0f;
    float offset_x_head = 0.0f;
    float offset_y_head = 0.0f;
    float scale_head = 0.0f;
    // Columns 14 to 16 form a further group for the head. The third is named date_head, without
    // the word scale.
    float date_x_head = 0.0f;
    float date_y_head = 0.0f;
    float date_head = 0.0f;
    // The only repeated column, and the last one. It starts empty.
    std::vector<std::string> mutex_parts;

    using Fields = FieldList<
        Field<1, &LIVE2D::type, Always, "type">,
        Field<2, &LIVE2D::id, Always, "id">,
        Field<3, &LIVE2D::assetid, Always, "assetid">,
        Field<4, &LIVE2D::mouth_open_extent, Always, "mouth_open_extent">,
        Field<5, &LIVE2D::offset_x_whole, Always, "offset_x_whole">,
        Field<6, &LIVE2D::offset_y_whole, Always, "offset_y_whole">,
        Field<7, &LIVE2D::scale_whole, Always, "scale_whole">,
        Field<8, &LIVE2D::offset_x_half, Always, "offset_x_half">,
        Field<9, &LIVE2D::offset_y_half, Always, "offset_y_half">,
        Field<10, &LIVE2D::scale_half, Always, "scale_half">,
        Field<11, &LIVE2D::offset_x_head, Always, "offset_x_head">,
        Field<12, &LIVE2D::offset_y_head, Always, "offset_y_head">,
        Field<13, &LIVE2D::scale_head, Always, "scale_head">,
        Field<14, &LIVE2D::date_x_head, Always, "date_x_head">,
        Field<15, &LIVE2D::date_y_head, Always, "date_y_head">,
        Field<16, &LIVE2D::date_head, Always, "date_head">,
        Field<17, &LIVE2D::mutex_parts, Each, "mutex_parts">>;
};

struct LIVE2D_ARRAY : TableArray<LIVE2D> {
    static constexpr std::string_view kTableName = "LIVE2D_ARRAY";
};

// One local notification.
struct PUSHMESSAGE : TableRecord {
    // Mixes three rules for its integers and text: limit_type and limit_parameter are Always like
    // id, time is Present, and the rest are NonZero.
    static constexpr std::string_view kTableName = "PUSHMESSAGE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_title = 0;
    uint32_t txt_contents = 0;
    // Stored as nullable text, so the row gives no parsed time value; whoever reads it has to
    // handle both a null and a malformed string.
    NullableString time;
    uint32_t timer_id = 0;
    uint32_t limit_type = 0;
    uint32_t limit_parameter = 0;

    using Fields = FieldList<
        Field<1, &PUSHMESSAGE::type, NonZero, "type">,
        Field<2, &PUSHMESSAGE::id, Always, "id">,
        Field<3, &PUSHMESSAGE::txt_title, NonZero, "txt_title">,
        Field<4, &PUSHMESSAGE::txt_contents, NonZero, "txt_contents">,
        Field<5, &PUSHMESSAGE::time, Present, "time">,
        Field<6, &PUSHMESSAGE::timer_id, NonZero, "timer_id">,
        Field<7, &PUSHMESSAGE::limit_type, Always, "limit_type">,
        Field<8, &PUSHMESSAGE::limit_parameter, Always, "limit_parameter">>;
};

struct PUSHMESSAGE_ARRAY : TableArray<PUSHMESSAGE> {
    static constexpr std::string_view kTableName = "PUSHMESSAGE_ARRAY";
};

// Only normal and selected, columns 4 and 5, share the Always rule with type and id. The colour
// name and the two icon columns are NonZero.
struct TAG : TableRecord {
    static constexpr std::string_view kTableName = "TAG";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_color_name = 0;
    uint32_t normal = 0;
    uint32_t selected = 0;
    uint32_t tag_icon = 0;
    uint32_t attr_icon = 0;

    using Fields = FieldList<
        Field<1, &TAG::type, Always, "type">,
        Field<2, &TAG::id, Always, "id">,
        Field<3, &TAG::txt_color_name, NonZero, "txt_color_name">,
        Field<4, &TAG::normal, Always, "normal">,
        Field<5, &TAG::selected, Always, "selected">,
        Field<6, &TAG::tag_icon, NonZero, "tag_icon">,
        Field<7, &TAG::attr_icon, NonZero, "attr_icon">>;
};

struct TAG_ARRAY : TableArray<TAG> {
    static constexpr std::string_view kTableName = "TAG_ARRAY";
};

}  // namespace tvrtemplate
