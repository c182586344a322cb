#pragma once
// Dishes, recipes, dish lines, food tags and genres.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One dish line.
struct FGROUP : TableRecord {
    static constexpr std::string_view kTableName = "FGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> food_id;
    uint32_t food_type = 0;
    uint32_t food_cost = 0;
    uint32_t equipment_id = 0;
    uint32_t equipment_lv = 0;
    uint32_t food_rare = 0;
    uint32_t food_genre = 0;
    std::vector<uint32_t> unlock_food;
    std::vector<uint32_t> unlock_type;
    std::vector<uint32_t> unlock_id;
    std::vector<uint32_t> unlock_num;
    uint32_t order = 0;
    uint32_t lock_icon = 0;
    uint32_t auto_unlock = 0;
    uint32_t unlock_cash = 0;
    uint32_t unlock_cafelv = 0;
    uint32_t unlock_time = 0;
    float cook_time = 0.0f;
    std::vector<uint32_t> cook_cost_type;
    std::vector<uint32_t> cook_cost_id;
    std::vector<uint32_t> cook_cost_num;
    std::vector<uint32_t> dropitem_id;
    std::vector<uint32_t> dropitem_times;
    uint32_t cook_num = 0;

    using Fields = FieldList<
        Field<1, &FGROUP::type, Always, "type">,
        Field<2, &FGROUP::id, Always, "id">,
        Field<3, &FGROUP::food_id, Each, "food_id">,
        Field<4, &FGROUP::food_type, NonZero, "food_type">,
        Field<5, &FGROUP::food_cost, NonZero, "food_cost">,
        Field<6, &FGROUP::equipment_id, NonZero, "equipment_id">,
        Field<7, &FGROUP::equipment_lv, NonZero, "equipment_lv">,
        Field<8, &FGROUP::food_rare, NonZero, "food_rare">,
        Field<9, &FGROUP::food_genre, Always, "food_genre">,
        Field<10, &FGROUP::unlock_food, Each, "unlock_food">,
        Field<11, &FGROUP::unlock_type, Each, "unlock_type">,
        Field<12, &FGROUP::unlock_id, Each, "unlock_id">,
        Field<13, &FGROUP::unlock_num, Each, "unlock_num">,
        Field<14, &FGROUP::order, NonZero, "order">,
        Field<15, &FGROUP::lock_icon, NonZero, "lock_icon">,
        Field<16, &FGROUP::auto_unlock, NonZero, "auto_unlock">,
        Field<17, &FGROUP::unlock_cash, NonZero, "unlock_cash">,
        Field<18, &FGROUP::unlock_cafelv, NonZero, "unlock_cafelv">,
        Field<19, &FGROUP::unlock_time, NonZero, "unlock_time">,
        Field<20, &FGROUP::cook_time, NonZero, "cook_time">,
        Field<21, &FGROUP::cook_cost_type, Each, "cook_cost_type">,
        Field<22, &FGROUP::cook_cost_id, Each, "cook_cost_id">,
        Field<23, &FGROUP::cook_cost_num, Each, "cook_cost_num">,
        Field<24, &FGROUP::dropitem_id, Each, "dropitem_id">,
        Field<25, &FGROUP::dropitem_times, Each, "dropitem_times">,
        Field<26, &FGROUP::cook_num, NonZero, "cook_num">>;
};

struct FGROUP_ARRAY : TableArray<FGROUP> {
    static constexpr std::string_view kTableName = "FGROUP_ARRAY";
};

// One level of one dish.
struct FOOD : TableRecord {
    static constexpr std::string_view kTableName = "FOOD";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t level = 0;
    float cook_time = 0.0f;
    uint32_t price = 0;
    std::vector<uint32_t> food_tag;
    uint32_t cafe_exp = 0;
    uint32_t del_exp = 0;
    uint32_t pop_exp = 0;
    uint32_t level_exp = 0;
    uint32_t level_up = 0;
    uint32_t next = 0;
    std::vector<uint32_t> next_unlock;
    uint32_t food_value = 0;
    std::vector<uint32_t> levelup_type;
    std::vector<uint32_t> levelup_id;
    std::vector<uint32_t> levelup_num;
    uint32_t levelup_cash = 0;
    std::vector<uint32_t> show_next_unlock;
    uint32_t rec_cost_csr = 0;
    uint32_t rise_cost_csr = 0;
    uint32_t rise_price = 0;
    uint32_t spread_cost_csr = 0;
    uint32_t spread_reward = 0;
    uint32_t quality = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t is_auto = 0;
    uint32_t tip = 0;

    using Fields = FieldList<
        Field<1, &FOOD::type, Always, "type">,
        Field<2, &FOOD::id, Always, "id">,
        Field<3, &FOOD::txt_name, NonZero, "txt_name">,
        Field<4, &FOOD::icon, NonZero, "icon">,
        Field<5, &FOOD::level, NonZero, "level">,
        Field<6, &FOOD::cook_time, NonZero, "cook_time">,
        Field<7, &FOOD::price, NonZero, "price">,
        Field<8, &FOOD::food_tag, Each, "food_tag">,
        Field<9, &FOOD::cafe_exp, NonZero, "cafe_exp">,
        Field<10, &FOOD::del_exp, NonZero, "del_exp">,
        Field<11, &FOOD::pop_exp, NonZero, "pop_exp">,
        Field<12, &FOOD::level_exp, NonZero, "level_exp">,
        Field<13, &FOOD::level_up, NonZero, "level_up">,
        Field<14, &FOOD::next, NonZero, "next">,
        Field<15, &FOOD::next_unlock, Each, "next_unlock">,
        Field<16, &FOOD::food_value, NonZero, "food_value">,
        Field<17, &FOOD::levelup_type, Each, "levelup_type">,
        Field<18, &FOOD::levelup_id, Each, "levelup_id">,
        Field<19, &FOOD::levelup_num, Each, "levelup_num">,
        Field<20, &FOOD::levelup_cash, NonZero, "levelup_cash">,
        Field<21, &FOOD::show_next_unlock, Each, "show_next_unlock">,
        Field<22, &FOOD::rec_cost_csr, NonZero, "rec_cost_csr">,
        Field<23, &FOOD::rise_cost_csr, NonZero, "rise_cost_csr">,
        Field<24, &FOOD::rise_price, NonZero, "rise_price">,
        Field<25, &FOOD::spread_cost_csr, NonZero, "spread_cost_csr">,
        Field<26, &FOOD::spread_reward, NonZero, "spread_reward">,
        Field<27, &FOOD::quality, Always, "quality">,
        Field<28, &FOOD::txt_desc_type, Always, "txt_desc_type">,
        Field<29, &FOOD::txt_desc, Always, "txt_desc">,
        Field<30, &FOOD::path, Present, "path">,
        Field<31, &FOOD::is_auto, NonZero, "is_auto">,
        Field<32, &FOOD::tip, NonZero, "tip">>;
};

struct FOOD_ARRAY : TableArray<FOOD> {
    static constexpr std::string_view kTableName = "FOOD_ARRAY";
};

// One genre of dishes within a dish type.
struct FOODGENRE : TableRecord {
    static constexpr std::string_view kTableName = "FOODGENRE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_genre_name = 0;
    uint32_t food_type = 0;
    uint32_t txt_type_name = 0;
    uint32_t type_icon = 0;

    using Fields = FieldList<
        Field<1, &FOODGENRE::type, Always, "type">,
        Field<2, &FOODGENRE::id, Always, "id">,
        Field<3, &FOODGENRE::txt_genre_name, NonZero, "txt_genre_name">,
        Field<4, &FOODGENRE::food_type, NonZero, "food_type">,
        Field<5, &FOODGENRE::txt_type_name, NonZero, "txt_type_name">,
        Field<6, &FOODGENRE::type_icon, NonZero, "type_icon">>;
};

struct FOODGENRE_ARRAY : TableArray<FOODGENRE> {
    static constexpr std::string_view kTableName = "FOODGENRE_ARRAY";
};

// One dish tag.
struct FOODTAG : TableRecord {
    static constexpr std::string_view kTableName = "FOODTAG";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_tag_name = 0;

    using Fields = FieldList<
        Field<1, &FOODTAG::type, Always, "type">,
        Field<2, &FOODTAG::id, Always, "id">,
        Field<3, &FOODTAG::txt_tag_name, NonZero, "txt_tag_name">>;
};

struct FOODTAG_ARRAY : TableArray<FOODTAG> {
    static constexpr std::string_view kTableName = "FOODTAG_ARRAY";
};

struct RECIPE : TableRecord {
    static constexpr std::string_view kTableName = "RECIPE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    float food_id = 0.0f;
    float equipment_id = 0.0f;

    using Fields = FieldList<
        Field<1, &RECIPE::type, Always, "type">,
        Field<2, &RECIPE::id, Always, "id">,
        Field<3, &RECIPE::txt_name, NonZero, "txt_name">,
        Field<4, &RECIPE::food_id, NonZero, "food_id">,
        Field<5, &RECIPE::equipment_id, NonZero, "equipment_id">>;
};

struct RECIPE_ARRAY : TableArray<RECIPE> {
    static constexpr std::string_view kTableName = "RECIPE_ARRAY";
};

}  // namespace tvrtemplate
