#pragma once
// Dress-up items, default looks, model parts, categories, styles, talk textures and labels.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One tag.
struct LABEL : TableRecord {
    static constexpr std::string_view kTableName = "LABEL";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    std::string color;

    using Fields = FieldList<
        Field<1, &LABEL::type, Always, "type">,
        Field<2, &LABEL::id, Always, "id">,
        Field<3, &LABEL::txt_name, NonZero, "txt_name">,
        Field<4, &LABEL::color, NonEmpty, "color">>;
};

struct LABEL_ARRAY : TableArray<LABEL> {
    static constexpr std::string_view kTableName = "LABEL_ARRAY";
};

// One dress-up item.
struct MAKEUP : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t desc_type = 0;
    uint32_t quality = 0;
    uint32_t change = 0;
    uint32_t originid = 0;
    std::string param;
    std::vector<uint32_t> label;
    std::vector<uint32_t> label_value;
    uint32_t beauty = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t companyitem_id = 0;
    uint32_t txt_spe_desc = 0;
    uint32_t style_id = 0;
    uint32_t maxcount = 0;
    std::vector<uint32_t> rec_item_type;
    std::vector<uint32_t> rec_item_id;
    std::vector<uint32_t> rec_item_num;

    using Fields = FieldList<
        Field<1, &MAKEUP::type, Always, "type">,
        Field<2, &MAKEUP::id, Always, "id">,
        Field<3, &MAKEUP::txt_name, Always, "txt_name">,
        Field<4, &MAKEUP::icon, Always, "icon">,
        Field<5, &MAKEUP::desc_type, NonZero, "desc_type">,
        Field<6, &MAKEUP::quality, Always, "quality">,
        Field<7, &MAKEUP::change, NonZero, "change">,
        Field<8, &MAKEUP::originid, NonZero, "originid">,
        Field<9, &MAKEUP::param, NonEmpty, "param">,
        Field<10, &MAKEUP::label, Each, "label">,
        Field<11, &MAKEUP::label_value, Each, "label_value">,
        Field<12, &MAKEUP::beauty, NonZero, "beauty">,
        Field<13, &MAKEUP::txt_desc_type, Always, "txt_desc_type">,
        Field<14, &MAKEUP::txt_desc, Always, "txt_desc">,
        Field<15, &MAKEUP::path, Present, "path">,
        Field<16, &MAKEUP::companyitem_id, NonZero, "companyitem_id">,
        Field<17, &MAKEUP::txt_spe_desc, NonZero, "txt_spe_desc">,
        Field<18, &MAKEUP::style_id, NonZero, "style_id">,
        Field<19, &MAKEUP::maxcount, NonZero, "maxcount">,
        Field<20, &MAKEUP::rec_item_type, Each, "rec_item_type">,
        Field<21, &MAKEUP::rec_item_id, Each, "rec_item_id">,
        Field<22, &MAKEUP::rec_item_num, Each, "rec_item_num">>;
};

struct MAKEUP_ARRAY : TableArray<MAKEUP> {
    static constexpr std::string_view kTableName = "MAKEUP_ARRAY";
};

struct MAKEUPDEFAULT : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUPDEFAULT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t desc_type = 0;
    uint32_t quality = 0;
    uint32_t change = 0;
    uint32_t originid = 0;
    std::string param;
    std::vector<uint32_t> label;
    std::vector<uint32_t> label_value;
    uint32_t beauty = 0;
    uint32_t txt_desc = 0;
    std::string path;
    uint32_t companyitem_id = 0;
    uint32_t txt_spe_desc = 0;

    using Fields = FieldList<
        Field<1, &MAKEUPDEFAULT::type, Always, "type">,
        Field<2, &MAKEUPDEFAULT::id, Always, "id">,
        Field<3, &MAKEUPDEFAULT::txt_name, Always, "txt_name">,
        Field<4, &MAKEUPDEFAULT::icon, Always, "icon">,
        Field<5, &MAKEUPDEFAULT::desc_type, NonZero, "desc_type">,
        Field<6, &MAKEUPDEFAULT::quality, NonZero, "quality">,
        Field<7, &MAKEUPDEFAULT::change, NonZero, "change">,
        Field<8, &MAKEUPDEFAULT::originid, NonZero, "originid">,
        Field<9, &MAKEUPDEFAULT::param, NonEmpty, "param">,
        Field<10, &MAKEUPDEFAULT::label, Each, "label">,
        Field<11, &MAKEUPDEFAULT::label_value, Each, "label_value">,
        Field<12, &MAKEUPDEFAULT::beauty, NonZero, "beauty">,
        Field<13, &MAKEUPDEFAULT::txt_desc, Always, "txt_desc">,
        Field<14, &MAKEUPDEFAULT::path, NonEmpty, "path">,
        Field<15, &MAKEUPDEFAULT::companyitem_id, NonZero, "companyitem_id">,
        Field<16, &MAKEUPDEFAULT::txt_spe_desc, NonZero, "txt_spe_desc">>;
};

struct MAKEUPDEFAULT_ARRAY : TableArray<MAKEUPDEFAULT> {
    static constexpr std::string_view kTableName = "MAKEUPDEFAULT_ARRAY";
};

// One model part with its texture regions.
struct MAKEUPORIGIN : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUPORIGIN";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t desc_type = 0;
    std::string param;
    uint32_t left_texure = 0;
    std::string left_coord_1;
    std::string left_coord_2;
    uint32_t right_texure = 0;
    std::string right_coord_1;
    std::string right_coord_2;
    uint32_t talk_texure = 0;

    using Fields = FieldList<
        Field<1, &MAKEUPORIGIN::type, Always, "type">,
        Field<2, &MAKEUPORIGIN::id, Always, "id">,
        Field<3, &MAKEUPORIGIN::desc_type, NonZero, "desc_type">,
        Field<4, &MAKEUPORIGIN::param, NonEmpty, "param">,
        Field<5, &MAKEUPORIGIN::left_texure, NonZero, "left_texure">,
        Field<6, &MAKEUPORIGIN::left_coord_1, NonEmpty, "left_coord_1">,
        Field<7, &MAKEUPORIGIN::left_coord_2, NonEmpty, "left_coord_2">,
        Field<8, &MAKEUPORIGIN::right_texure, NonZero, "right_texure">,
        Field<9, &MAKEUPORIGIN::right_coord_1, NonEmpty, "right_coord_1">,
        Field<10, &MAKEUPORIGIN::right_coord_2, NonEmpty, "right_coord_2">,
        Field<11, &MAKEUPORIGIN::talk_texure, NonZero, "talk_texure">>;
};

struct MAKEUPORIGIN_ARRAY : TableArray<MAKEUPORIGIN> {
    static constexpr std::string_view kTableName = "MAKEUPORIGIN_ARRAY";
};

// One category as the dress-up view lists it.
struct MAKEUPPART : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUPPART";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t IconAsset = 0;

    using Fields = FieldList<
        Field<1, &MAKEUPPART::type, Always, "type">,
        Field<2, &MAKEUPPART::id, Always, "id">,
        Field<3, &MAKEUPPART::txt_name, NonZero, "txt_name">,
        Field<4, &MAKEUPPART::IconAsset, Always, "IconAsset">>;
};

struct MAKEUPPART_ARRAY : TableArray<MAKEUPPART> {
    static constexpr std::string_view kTableName = "MAKEUPPART_ARRAY";
};

// One style.
struct MAKEUPSTYLE : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUPSTYLE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t icon = 0;

    using Fields = FieldList<
        Field<1, &MAKEUPSTYLE::type, Always, "type">,
        Field<2, &MAKEUPSTYLE::id, Always, "id">,
        Field<3, &MAKEUPSTYLE::icon, NonZero, "icon">>;
};

struct MAKEUPSTYLE_ARRAY : TableArray<MAKEUPSTYLE> {
    static constexpr std::string_view kTableName = "MAKEUPSTYLE_ARRAY";
};

struct MAKEUPTALK : TableRecord {
    static constexpr std::string_view kTableName = "MAKEUPTALK";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> textureid;

    using Fields = FieldList<
        Field<1, &MAKEUPTALK::type, Always, "type">,
        Field<2, &MAKEUPTALK::id, Always, "id">,
        Field<3, &MAKEUPTALK::textureid, Each, "textureid">>;
};

struct MAKEUPTALK_ARRAY : TableArray<MAKEUPTALK> {
    static constexpr std::string_view kTableName = "MAKEUPTALK_ARRAY";
};

}  // namespace tvrtemplate
