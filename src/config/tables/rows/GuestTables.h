#pragma once
// Guests, guest groups, orders, walking customers and their actions, familiar visitors and
// visits.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

struct ACTION : TableRecord {
    static constexpr std::string_view kTableName = "ACTION";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t customer_id = 0;
    uint32_t drawing_id = 0;
    uint32_t dishes_num = 0;
    uint32_t least_num = 0;
    uint32_t condition_type = 0;
    uint32_t condition_para = 0;
    std::vector<uint32_t> available_attr_type;
    uint32_t txt_available_attr = 0;
    uint32_t mid_csr_score = 0;
    uint32_t high_csr_score = 0;

    using Fields = FieldList<
        Field<1, &ACTION::type, Always, "type">,
        Field<2, &ACTION::id, Always, "id">,
        Field<3, &ACTION::customer_id, NonZero, "customer_id">,
        Field<4, &ACTION::drawing_id, NonZero, "drawing_id">,
        Field<5, &ACTION::dishes_num, NonZero, "dishes_num">,
        Field<6, &ACTION::least_num, NonZero, "least_num">,
        Field<7, &ACTION::condition_type, NonZero, "condition_type">,
        Field<8, &ACTION::condition_para, NonZero, "condition_para">,
        Field<9, &ACTION::available_attr_type, Each, "available_attr_type">,
        Field<10, &ACTION::txt_available_attr, NonZero, "txt_available_attr">,
        Field<11, &ACTION::mid_csr_score, NonZero, "mid_csr_score">,
        Field<12, &ACTION::high_csr_score, NonZero, "high_csr_score">>;
};

struct ACTION_ARRAY : TableArray<ACTION> {
    static constexpr std::string_view kTableName = "ACTION_ARRAY";
};

struct CAFEGUEST : TableRecord {
    static constexpr std::string_view kTableName = "CAFEGUEST";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t people_id = 0;
    uint32_t is_model = 0;
    uint32_t is_locked = 0;
    std::vector<uint32_t> h_dropitem_id;
    std::vector<uint32_t> h_dropitem_times;
    std::vector<uint32_t> h_drop_exb_type;
    std::vector<uint32_t> h_drop_exb_id;
    std::vector<uint32_t> h_drop_exb_num;
    std::vector<uint32_t> m_dropitem_id;
    std::vector<uint32_t> m_dropitem_times;
    std::vector<uint32_t> m_drop_exb_type;
    std::vector<uint32_t> m_drop_exb_id;
    std::vector<uint32_t> m_drop_exb_num;
    std::vector<uint32_t> l_dropitem_id;
    std::vector<uint32_t> l_dropitem_times;
    std::vector<uint32_t> l_drop_exb_type;
    std::vector<uint32_t> l_drop_exb_id;
    std::vector<uint32_t> l_drop_exb_num;
    uint32_t is_add_popularity = 0;
    uint32_t h_cafe_popularity = 0;
    uint32_t m_cafe_popularity = 0;
    uint32_t l_cafe_popularity = 0;
    uint32_t txt_normal = 0;
    uint32_t txt_recommend = 0;
    uint32_t txt_rise = 0;
    uint32_t txt_spread = 0;
    std::vector<uint32_t> server_id;
    uint32_t familiar = 0;
    uint32_t order_type = 0;
    uint32_t txt_complete = 0;

    using Fields = FieldList<
        Field<1, &CAFEGUEST::type, Always, "type">,
        Field<2, &CAFEGUEST::id, Always, "id">,
        Field<3, &CAFEGUEST::people_id, NonZero, "people_id">,
        Field<4, &CAFEGUEST::is_model, NonZero, "is_model">,
        Field<5, &CAFEGUEST::is_locked, NonZero, "is_locked">,
        Field<6, &CAFEGUEST::h_dropitem_id, Each, "h_dropitem_id">,
        Field<7, &CAFEGUEST::h_dropitem_times, Each, "h_dropitem_times">,
        Field<8, &CAFEGUEST::h_drop_exb_type, Each, "h_drop_exb_type">,
        Field<9, &CAFEGUEST::h_drop_exb_id, Each, "h_drop_exb_id">,
        Field<10, &CAFEGUEST::h_drop_exb_num, Each, "h_drop_exb_num">,
        Field<11, &CAFEGUEST::m_dropitem_id, Each, "m_dropitem_id">,
        Field<12, &CAFEGUEST::m_dropitem_times, Each, "m_dropitem_times">,
        Field<13, &CAFEGUEST::m_drop_exb_type, Each, "m_drop_exb_type">,
        Field<14, &CAFEGUEST::m_drop_exb_id, Each, "m_drop_exb_id">,
        Field<15, &CAFEGUEST::m_drop_exb_num, Each, "m_drop_exb_num">,
        Field<16, &CAFEGUEST::l_dropitem_id, Each, "l_dropitem_id">,
        Field<17, &CAFEGUEST::l_dropitem_times, Each, "l_dropitem_times">,
        Field<18, &CAFEGUEST::l_drop_exb_type, Each, "l_drop_exb_type">,
        Field<19, &CAFEGUEST::l_drop_exb_id, Each, "l_drop_exb_id">,
        Field<20, &CAFEGUEST::l_drop_exb_num, Each, "l_drop_exb_num">,
        Field<21, &CAFEGUEST::is_add_popularity, NonZero, "is_add_popularity">,
        Field<22, &CAFEGUEST::h_cafe_popularity, NonZero, "h_cafe_popularity">,
        Field<23, &CAFEGUEST::m_cafe_popularity, NonZero, "m_cafe_popularity">,
        Field<24, &CAFEGUEST::l_cafe_popularity, NonZero, "l_cafe_popularity">,
        Field<25, &CAFEGUEST::txt_normal, NonZero, "txt_normal">,
        Field<26, &CAFEGUEST::txt_recommend, NonZero, "txt_recommend">,
        Field<27, &CAFEGUEST::txt_rise, NonZero, "txt_rise">,
        Field<28, &CAFEGUEST::txt_spread, NonZero, "txt_spread">,
        Field<29, &CAFEGUEST::server_id, Each, "server_id">,
        Field<30, &CAFEGUEST::familiar, NonZero, "familiar">,
        Field<31, &CAFEGUEST::order_type, NonZero, "order_type">,
        Field<32, &CAFEGUEST::txt_complete, NonZero, "txt_complete">>;
};

struct CAFEGUEST_ARRAY : TableArray<CAFEGUEST> {
    static constexpr std::string_view kTableName = "CAFEGUEST_ARRAY";
};

struct CAFEORDER : TableRecord {
    static constexpr std::string_view kTableName = "CAFEORDER";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t lv = 0;
    std::vector<uint32_t> cafeguset_id;
    std::vector<uint32_t> cafeguset_weight;
    uint32_t mid_reward_time = 0;
    uint32_t low_reward_time = 0;
    uint32_t h_food_exp = 0;
    uint32_t m_food_exp = 0;
    uint32_t l_food_exp = 0;
    uint32_t lock_food1_weight = 0;
    uint32_t new_food1_weight = 0;
    uint32_t old_food1_weight = 0;
    std::vector<uint32_t> food1_type_weight;
    std::vector<uint32_t> food1_type_num;
    uint32_t lock_food2_weight = 0;
    uint32_t new_food2_weight = 0;
    uint32_t old_food2_weight = 0;
    std::vector<uint32_t> food2_type_weight;
    std::vector<uint32_t> food2_type_num;
    uint32_t lock_food3_weight = 0;
    uint32_t new_food3_weight = 0;
    uint32_t old_food3_weight = 0;
    std::vector<uint32_t> food3_type_weight;
    std::vector<uint32_t> food3_type_num;
    uint32_t lock_food4_weight = 0;
    uint32_t new_food4_weight = 0;
    uint32_t old_food4_weight = 0;
    std::vector<uint32_t> food4_type_weight;
    std::vector<uint32_t> food4_type_num;
    uint32_t lock_food5_weight = 0;
    uint32_t new_food5_weight = 0;
    uint32_t old_food5_weight = 0;
    std::vector<uint32_t> food5_type_weight;
    std::vector<uint32_t> food5_type_num;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &CAFEORDER::type, Always, "type">,
        Field<2, &CAFEORDER::id, Always, "id">,
        Field<3, &CAFEORDER::lv, NonZero, "lv">,
        Field<4, &CAFEORDER::cafeguset_id, Each, "cafeguset_id">,
        Field<5, &CAFEORDER::cafeguset_weight, Each, "cafeguset_weight">,
        Field<6, &CAFEORDER::mid_reward_time, NonZero, "mid_reward_time">,
        Field<7, &CAFEORDER::low_reward_time, NonZero, "low_reward_time">,
        Field<8, &CAFEORDER::h_food_exp, NonZero, "h_food_exp">,
        Field<9, &CAFEORDER::m_food_exp, NonZero, "m_food_exp">,
        Field<10, &CAFEORDER::l_food_exp, NonZero, "l_food_exp">,
        Field<11, &CAFEORDER::lock_food1_weight, NonZero, "lock_food1_weight">,
        Field<12, &CAFEORDER::new_food1_weight, NonZero, "new_food1_weight">,
        Field<13, &CAFEORDER::old_food1_weight, NonZero, "old_food1_weight">,
        Field<14, &CAFEORDER::food1_type_weight, Each, "food1_type_weight">,
        Field<15, &CAFEORDER::food1_type_num, Each, "food1_type_num">,
        Field<16, &CAFEORDER::lock_food2_weight, NonZero, "lock_food2_weight">,
        Field<17, &CAFEORDER::new_food2_weight, NonZero, "new_food2_weight">,
        Field<18, &CAFEORDER::old_food2_weight, NonZero, "old_food2_weight">,
        Field<19, &CAFEORDER::food2_type_weight, Each, "food2_type_weight">,
        Field<20, &CAFEORDER::food2_type_num, Each, "food2_type_num">,
        Field<21, &CAFEORDER::lock_food3_weight, NonZero, "lock_food3_weight">,
        Field<22, &CAFEORDER::new_food3_weight, NonZero, "new_food3_weight">,
        Field<23, &CAFEORDER::old_food3_weight, NonZero, "old_food3_weight">,
        Field<24, &CAFEORDER::food3_type_weight, Each, "food3_type_weight">,
        Field<25, &CAFEORDER::food3_type_num, Each, "food3_type_num">,
        Field<26, &CAFEORDER::lock_food4_weight, NonZero, "lock_food4_weight">,
        Field<27, &CAFEORDER::new_food4_weight, NonZero, "new_food4_weight">,
        Field<28, &CAFEORDER::old_food4_weight, NonZero, "old_food4_weight">,
        Field<29, &CAFEORDER::food4_type_weight, Each, "food4_type_weight">,
        Field<30, &CAFEORDER::food4_type_num, Each, "food4_type_num">,
        Field<31, &CAFEORDER::lock_food5_weight, NonZero, "lock_food5_weight">,
        Field<32, &CAFEORDER::new_food5_weight, NonZero, "new_food5_weight">,
        Field<33, &CAFEORDER::old_food5_weight, NonZero, "old_food5_weight">,
        Field<34, &CAFEORDER::food5_type_weight, Each, "food5_type_weight">,
        Field<35, &CAFEORDER::food5_type_num, Each, "food5_type_num">,
        Field<36, &CAFEORDER::quality, NonZero, "quality">>;
};

struct CAFEORDER_ARRAY : TableArray<CAFEORDER> {
    static constexpr std::string_view kTableName = "CAFEORDER_ARRAY";
};

struct CGROUP : TableRecord {
    static constexpr std::string_view kTableName = "CGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    float refresh_cycle = 0.0f;
    std::vector<uint32_t> customer_id;
    std::vector<uint32_t> customer_weight;

    using Fields = FieldList<
        Field<1, &CGROUP::type, Always, "type">,
        Field<2, &CGROUP::id, Always, "id">,
        Field<3, &CGROUP::refresh_cycle, NonZero, "refresh_cycle">,
        Field<4, &CGROUP::customer_id, Each, "customer_id">,
        Field<5, &CGROUP::customer_weight, Each, "customer_weight">>;
};

struct CGROUP_ARRAY : TableArray<CGROUP> {
    static constexpr std::string_view kTableName = "CGROUP_ARRAY";
};

struct CUSTOMER : TableRecord {
    static constexpr std::string_view kTableName = "CUSTOMER";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_customer_name = 0;
    uint32_t txt_lv0_star_comment = 0;
    uint32_t txt_lv1_star_comment = 0;
    uint32_t txt_lv2_star_comment = 0;
    uint32_t txt_lv3_star_comment = 0;
    uint32_t txt_low_CSR_comment = 0;
    uint32_t txt_mid_CSR_comment = 0;
    uint32_t txt_high_CSR_comment = 0;
    uint32_t low_CSR_expression = 0;
    uint32_t mid_CSR_expression = 0;
    uint32_t high_CSR_expression = 0;

    using Fields = FieldList<
        Field<1, &CUSTOMER::type, Always, "type">,
        Field<2, &CUSTOMER::id, Always, "id">,
        Field<3, &CUSTOMER::txt_customer_name, NonZero, "txt_customer_name">,
        Field<4, &CUSTOMER::txt_lv0_star_comment, NonZero, "txt_lv0_star_comment">,
        Field<5, &CUSTOMER::txt_lv1_star_comment, NonZero, "txt_lv1_star_comment">,
        Field<6, &CUSTOMER::txt_lv2_star_comment, NonZero, "txt_lv2_star_comment">,
        Field<7, &CUSTOMER::txt_lv3_star_comment, NonZero, "txt_lv3_star_comment">,
        Field<8, &CUSTOMER::txt_low_CSR_comment, NonZero, "txt_low_CSR_comment">,
        Field<9, &CUSTOMER::txt_mid_CSR_comment, NonZero, "txt_mid_CSR_comment">,
        Field<10, &CUSTOMER::txt_high_CSR_comment, NonZero, "txt_high_CSR_comment">,
        Field<11, &CUSTOMER::low_CSR_expression, NonZero, "low_CSR_expression">,
        Field<12, &CUSTOMER::mid_CSR_expression, NonZero, "mid_CSR_expression">,
        Field<13, &CUSTOMER::high_CSR_expression, NonZero, "high_CSR_expression">>;
};

struct CUSTOMER_ARRAY : TableArray<CUSTOMER> {
    static constexpr std::string_view kTableName = "CUSTOMER_ARRAY";
};

struct FVISITOR : TableRecord {
    static constexpr std::string_view kTableName = "FVISITOR";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t people_id = 0;
    uint32_t familiar_ul = 0;
    std::vector<uint32_t> unlock_fam;
    std::vector<uint32_t> unlock_order;
    std::vector<std::string> unlock_story;
    uint32_t txt_final_words = 0;
    uint32_t final_words_pic = 0;
    uint32_t txt_visitor_desc = 0;
    uint32_t txt_story1_name = 0;
    uint32_t txt_story2_name = 0;
    uint32_t txt_story3_name = 0;
    uint32_t txt_story4_name = 0;
    uint32_t txt_story5_name = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    NullableString path;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &FVISITOR::type, Always, "type">,
        Field<2, &FVISITOR::id, Always, "id">,
        Field<3, &FVISITOR::people_id, NonZero, "people_id">,
        Field<4, &FVISITOR::familiar_ul, NonZero, "familiar_ul">,
        Field<5, &FVISITOR::unlock_fam, Each, "unlock_fam">,
        Field<6, &FVISITOR::unlock_order, Each, "unlock_order">,
        Field<7, &FVISITOR::unlock_story, Each, "unlock_story">,
        Field<8, &FVISITOR::txt_final_words, NonZero, "txt_final_words">,
        Field<9, &FVISITOR::final_words_pic, NonZero, "final_words_pic">,
        Field<10, &FVISITOR::txt_visitor_desc, NonZero, "txt_visitor_desc">,
        Field<11, &FVISITOR::txt_story1_name, NonZero, "txt_story1_name">,
        Field<12, &FVISITOR::txt_story2_name, NonZero, "txt_story2_name">,
        Field<13, &FVISITOR::txt_story3_name, NonZero, "txt_story3_name">,
        Field<14, &FVISITOR::txt_story4_name, NonZero, "txt_story4_name">,
        Field<15, &FVISITOR::txt_story5_name, NonZero, "txt_story5_name">,
        Field<16, &FVISITOR::txt_name, Always, "txt_name">,
        Field<17, &FVISITOR::icon, Always, "icon">,
        Field<18, &FVISITOR::txt_desc_type, Always, "txt_desc_type">,
        Field<19, &FVISITOR::txt_desc, Always, "txt_desc">,
        Field<20, &FVISITOR::path, Present, "path">,
        Field<21, &FVISITOR::quality, Always, "quality">>;
};

struct FVISITOR_ARRAY : TableArray<FVISITOR> {
    static constexpr std::string_view kTableName = "FVISITOR_ARRAY";
};

struct GGUEST : TableRecord {
    static constexpr std::string_view kTableName = "GGUEST";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t amount = 0;
    std::vector<std::string> modle_id;
    std::vector<uint32_t> picture_id;
    std::vector<uint32_t> path_action_id;
    std::vector<uint32_t> action_idle;
    uint32_t is_click = 0;

    using Fields = FieldList<
        Field<1, &GGUEST::type, Always, "type">,
        Field<2, &GGUEST::id, Always, "id">,
        Field<3, &GGUEST::amount, NonZero, "amount">,
        Field<4, &GGUEST::modle_id, Each, "modle_id">,
        Field<5, &GGUEST::picture_id, Each, "picture_id">,
        Field<6, &GGUEST::path_action_id, Each, "path_action_id">,
        Field<7, &GGUEST::action_idle, Each, "action_idle">,
        Field<8, &GGUEST::is_click, NonZero, "is_click">>;
};

struct GGUEST_ARRAY : TableArray<GGUEST> {
    static constexpr std::string_view kTableName = "GGUEST_ARRAY";
};

struct GUEST : TableRecord {
    static constexpr std::string_view kTableName = "GUEST";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_customer_name = 0;
    std::vector<float> order_prob;
    std::vector<uint32_t> order_times;
    std::vector<uint32_t> prob_perf_id;
    std::vector<float> prob_perf;
    std::vector<uint32_t> times_perf_id;
    std::vector<uint32_t> times_perf;
    uint32_t txt_comment_0 = 0;
    uint32_t txt_comment_1 = 0;
    uint32_t feels_bad = 0;
    uint32_t feels_great = 0;
    uint32_t portrait_type = 0;
    uint32_t txt_comment_2 = 0;
    uint32_t guest_icon_great = 0;
    uint32_t food_type = 0;
    uint32_t prefer = 0;
    std::vector<uint32_t> dropitem_id;
    std::vector<uint32_t> dropitem_times;
    uint32_t txt_failed = 0;
    uint32_t guest_icon_normal = 0;
    uint32_t guest_icon_bad = 0;

    using Fields = FieldList<
        Field<1, &GUEST::type, Always, "type">,
        Field<2, &GUEST::id, Always, "id">,
        Field<3, &GUEST::txt_customer_name, NonZero, "txt_customer_name">,
        Field<4, &GUEST::order_prob, Each, "order_prob">,
        Field<5, &GUEST::order_times, Each, "order_times">,
        Field<6, &GUEST::prob_perf_id, Each, "prob_perf_id">,
        Field<7, &GUEST::prob_perf, Each, "prob_perf">,
        Field<8, &GUEST::times_perf_id, Each, "times_perf_id">,
        Field<9, &GUEST::times_perf, Each, "times_perf">,
        Field<10, &GUEST::txt_comment_0, NonZero, "txt_comment_0">,
        Field<11, &GUEST::txt_comment_1, NonZero, "txt_comment_1">,
        Field<12, &GUEST::feels_bad, NonZero, "feels_bad">,
        Field<13, &GUEST::feels_great, NonZero, "feels_great">,
        Field<14, &GUEST::portrait_type, NonZero, "portrait_type">,
        Field<15, &GUEST::txt_comment_2, NonZero, "txt_comment_2">,
        Field<16, &GUEST::guest_icon_great, NonZero, "guest_icon_great">,
        Field<17, &GUEST::food_type, NonZero, "food_type">,
        Field<18, &GUEST::prefer, NonZero, "prefer">,
        Field<19, &GUEST::dropitem_id, Each, "dropitem_id">,
        Field<20, &GUEST::dropitem_times, Each, "dropitem_times">,
        Field<21, &GUEST::txt_failed, NonZero, "txt_failed">,
        Field<22, &GUEST::guest_icon_normal, NonZero, "guest_icon_normal">,
        Field<23, &GUEST::guest_icon_bad, NonZero, "guest_icon_bad">>;
};

struct GUEST_ARRAY : TableArray<GUEST> {
    static constexpr std::string_view kTableName = "GUEST_ARRAY";
};

struct NPCACTION : TableRecord {
    static constexpr std::string_view kTableName = "NPCACTION";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<std::string> modle_id;
    float walk_speed = 0.0f;

    using Fields = FieldList<
        Field<1, &NPCACTION::type, Always, "type">,
        Field<2, &NPCACTION::id, Always, "id">,
        Field<3, &NPCACTION::modle_id, Each, "modle_id">,
        Field<4, &NPCACTION::walk_speed, NonZero, "walk_speed">>;
};

struct NPCACTION_ARRAY : TableArray<NPCACTION> {
    static constexpr std::string_view kTableName = "NPCACTION_ARRAY";
};

struct PATHACTION : TableRecord {
    static constexpr std::string_view kTableName = "PATHACTION";

    uint32_t type = 0;
    uint32_t id = 0;
    NullableString path_name;
    std::vector<uint32_t> idle_action;
    std::vector<uint32_t> walk_action;

    using Fields = FieldList<
        Field<1, &PATHACTION::type, Always, "type">,
        Field<2, &PATHACTION::id, Always, "id">,
        Field<3, &PATHACTION::path_name, Present, "path_name">,
        Field<4, &PATHACTION::idle_action, Each, "idle_action">,
        Field<5, &PATHACTION::walk_action, Each, "walk_action">>;
};

struct PATHACTION_ARRAY : TableArray<PATHACTION> {
    static constexpr std::string_view kTableName = "PATHACTION_ARRAY";
};

struct SOCIAL_LIMITCARD : TableRecord {
    static constexpr std::string_view kTableName = "SOCIAL_LIMITCARD";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t timer_id = 0;
    std::vector<uint32_t> card_id;
    uint32_t value = 0;
    uint32_t txt_desc = 0;

    using Fields = FieldList<
        Field<1, &SOCIAL_LIMITCARD::type, Always, "type">,
        Field<2, &SOCIAL_LIMITCARD::id, Always, "id">,
        Field<3, &SOCIAL_LIMITCARD::timer_id, Always, "timer_id">,
        Field<4, &SOCIAL_LIMITCARD::card_id, Each, "card_id">,
        Field<5, &SOCIAL_LIMITCARD::value, Always, "value">,
        Field<6, &SOCIAL_LIMITCARD::txt_desc, Always, "txt_desc">>;
};

struct SOCIAL_LIMITCARD_ARRAY : TableArray<SOCIAL_LIMITCARD> {
    static constexpr std::string_view kTableName = "SOCIAL_LIMITCARD_ARRAY";
};

struct SOCIAL_PRIZE : TableRecord {
    static constexpr std::string_view kTableName = "SOCIAL_PRIZE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t total_num_demand = 0;
    uint32_t item_type = 0;
    uint32_t item_id = 0;
    uint32_t item_num = 0;

    using Fields = FieldList<
        Field<1, &SOCIAL_PRIZE::type, Always, "type">,
        Field<2, &SOCIAL_PRIZE::id, Always, "id">,
        Field<3, &SOCIAL_PRIZE::total_num_demand, Always, "total_num_demand">,
        Field<4, &SOCIAL_PRIZE::item_type, Always, "item_type">,
        Field<5, &SOCIAL_PRIZE::item_id, Always, "item_id">,
        Field<6, &SOCIAL_PRIZE::item_num, Always, "item_num">>;
};

struct SOCIAL_PRIZE_ARRAY : TableArray<SOCIAL_PRIZE> {
    static constexpr std::string_view kTableName = "SOCIAL_PRIZE_ARRAY";
};

struct SOCIAL_UPPERBAND : TableRecord {
    static constexpr std::string_view kTableName = "SOCIAL_UPPERBAND";

    uint32_t type = 0;
    uint32_t id = 0;
    NullableString source_name;
    uint32_t source_enum = 0;
    uint32_t upperband = 0;

    using Fields = FieldList<
        Field<1, &SOCIAL_UPPERBAND::type, Always, "type">,
        Field<2, &SOCIAL_UPPERBAND::id, Always, "id">,
        Field<3, &SOCIAL_UPPERBAND::source_name, Present, "source_name">,
        Field<4, &SOCIAL_UPPERBAND::source_enum, Always, "source_enum">,
        Field<5, &SOCIAL_UPPERBAND::upperband, Always, "upperband">>;
};

struct SOCIAL_UPPERBAND_ARRAY : TableArray<SOCIAL_UPPERBAND> {
    static constexpr std::string_view kTableName = "SOCIAL_UPPERBAND_ARRAY";
};

struct VORDER : TableRecord {
    static constexpr std::string_view kTableName = "VORDER";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_normal = 0;
    std::vector<uint32_t> l_dropitem_id;
    std::vector<uint32_t> l_dropitem_times;
    std::vector<uint32_t> l_drop_exb_type;
    std::vector<uint32_t> l_drop_exb_id;
    std::vector<uint32_t> l_drop_exb_num;
    uint32_t food1_id = 0;
    uint32_t food1_num = 0;
    uint32_t food2_id = 0;
    uint32_t food2_num = 0;
    uint32_t food3_id = 0;
    uint32_t food3_num = 0;
    uint32_t food4_id = 0;
    uint32_t food4_num = 0;
    uint32_t food5_id = 0;
    uint32_t food5_num = 0;

    using Fields = FieldList<
        Field<1, &VORDER::type, Always, "type">,
        Field<2, &VORDER::id, Always, "id">,
        Field<3, &VORDER::txt_normal, NonZero, "txt_normal">,
        Field<4, &VORDER::l_dropitem_id, Each, "l_dropitem_id">,
        Field<5, &VORDER::l_dropitem_times, Each, "l_dropitem_times">,
        Field<6, &VORDER::l_drop_exb_type, Each, "l_drop_exb_type">,
        Field<7, &VORDER::l_drop_exb_id, Each, "l_drop_exb_id">,
        Field<8, &VORDER::l_drop_exb_num, Each, "l_drop_exb_num">,
        Field<9, &VORDER::food1_id, NonZero, "food1_id">,
        Field<10, &VORDER::food1_num, NonZero, "food1_num">,
        Field<11, &VORDER::food2_id, NonZero, "food2_id">,
        Field<12, &VORDER::food2_num, NonZero, "food2_num">,
        Field<13, &VORDER::food3_id, NonZero, "food3_id">,
        Field<14, &VORDER::food3_num, NonZero, "food3_num">,
        Field<15, &VORDER::food4_id, NonZero, "food4_id">,
        Field<16, &VORDER::food4_num, NonZero, "food4_num">,
        Field<17, &VORDER::food5_id, NonZero, "food5_id">,
        Field<18, &VORDER::food5_num, NonZero, "food5_num">>;
};

struct VORDER_ARRAY : TableArray<VORDER> {
    static constexpr std::string_view kTableName = "VORDER_ARRAY";
};

}  // namespace tvrtemplate
