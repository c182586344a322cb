/*
 * Describes three kinds of table row as plain structs with a compile-time column list. The data
 * members hold the values of one row, and the nested Fields type ties each member, through a
 * member pointer, to a number, a rule tag and a column name, so generic code can walk a row
 * without being written for it. Each row type has an array type built on TableArray, and every
 * type carries its own table name. Fields has to stay below the data members, because a member
 * pointer used there can name only members already declared.
 */
#pragma once
// Tasks, achievement groups and daily-score rewards.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One category of achievements.
struct ACHIEVEMENT : TableRecord {
    // A static constexpr data member is implicitly inline since C++17, so several source files can
    // include this header without a separate definition of the name.
    static constexpr std::string_view kTableName = "ACHIEVEMENT";

    // The tag of this column differs between rows: NonZero here, Always in DAILYREWARDS and TASK.
    // Check the tag before copying a column entry from one row to another.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_achievement_name = 0;
    std::string name_color;
    uint32_t order = 0;
    uint32_t icon = 0;

    using Fields = FieldList<
        Field<1, &ACHIEVEMENT::type, NonZero, "type">,
        Field<2, &ACHIEVEMENT::id, Always, "id">,
        Field<3, &ACHIEVEMENT::txt_achievement_name, NonZero, "txt_achievement_name">,
        Field<4, &ACHIEVEMENT::name_color, NonEmpty, "name_color">,
        Field<5, &ACHIEVEMENT::order, NonZero, "order">,
        Field<6, &ACHIEVEMENT::icon, NonZero, "icon">>;
};

// Has no column list of its own. The row type reaches the base as the TableArray argument, and
// only the table name is added here.
struct ACHIEVEMENT_ARRAY : TableArray<ACHIEVEMENT> {
    static constexpr std::string_view kTableName = "ACHIEVEMENT_ARRAY";
};

// One step of the daily-task score.
struct DAILYREWARDS : TableRecord {
    static constexpr std::string_view kTableName = "DAILYREWARDS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t req_score = 0;
    // The three reward columns are separate vectors and nothing in this struct keeps their lengths
    // equal, so code that pairs entries by index has to compare the sizes first.
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    std::vector<uint32_t> reward_num;

    using Fields = FieldList<
        Field<1, &DAILYREWARDS::type, Always, "type">,
        Field<2, &DAILYREWARDS::id, Always, "id">,
        Field<3, &DAILYREWARDS::req_score, Always, "req_score">,
        Field<4, &DAILYREWARDS::reward_type, Each, "reward_type">,
        Field<5, &DAILYREWARDS::reward_id, Each, "reward_id">,
        Field<6, &DAILYREWARDS::reward_num, Each, "reward_num">>;
};

struct DAILYREWARDS_ARRAY : TableArray<DAILYREWARDS> {
    static constexpr std::string_view kTableName = "DAILYREWARDS_ARRAY";
};

// One task.
struct TASK : TableRecord {
    static constexpr std::string_view kTableName = "TASK";

    uint32_t type = 0;
    // Only type and id are tagged Always in this row. Of the other 23 columns, 21 are NonZero,
    // follow_task is Each and path is NonEmpty.
    uint32_t id = 0;
    uint32_t txt_task_name = 0;
    uint32_t task_type = 0;
    uint32_t type_id = 0;
    uint32_t txt_task_des = 0;
    uint32_t player_lv = 0;
    uint32_t stage = 0;
    uint32_t cafe_level = 0;
    uint32_t if_initial = 0;
    // The one list among the columns of this row. It starts empty, while the numbers around it
    // start at zero.
    std::vector<uint32_t> follow_task;
    uint32_t count_type = 0;
    uint32_t tips_type = 0;
    uint32_t target_type = 0;
    uint32_t target_param = 0;
    uint32_t require_num = 0;
    uint32_t complete_show = 0;
    uint32_t award_type = 0;
    uint32_t award_id = 0;
    uint32_t award_num = 0;
    std::string path;
    uint32_t reset = 0;
    uint32_t timer_id = 0;
    uint32_t hide = 0;
    uint32_t daily_reward = 0;

    using Fields = FieldList<
        Field<1, &TASK::type, Always, "type">,
        Field<2, &TASK::id, Always, "id">,
        Field<3, &TASK::txt_task_name, NonZero, "txt_task_name">,
        Field<4, &TASK::task_type, NonZero, "task_type">,
        Field<5, &TASK::type_id, NonZero, "type_id">,
        Field<6, &TASK::txt_task_des, NonZero, "txt_task_des">,
        Field<7, &TASK::player_lv, NonZero, "player_lv">,
        Field<8, &TASK::stage, NonZero, "stage">,
        Field<9, &TASK::cafe_level, NonZero, "cafe_level">,
        Field<10, &TASK::if_initial, NonZero, "if_initial">,
        Field<11, &TASK::follow_task, Each, "follow_task">,
        Field<12, &TASK::count_type, NonZero, "count_type">,
        Field<13, &TASK::tips_type, NonZero, "tips_type">,
        Field<14, &TASK::target_type, NonZero, "target_type">,
        Field<15, &TASK::target_param, NonZero, "target_param">,
        Field<16, &TASK::require_num, NonZero, "require_num">,
        Field<17, &TASK::complete_show, NonZero, "complete_show">,
        Field<18, &TASK::award_type, NonZero, "award_type">,
        Field<19, &TASK::award_id, NonZero, "award_id">,
        Field<20, &TASK::award_num, NonZero, "award_num">,
        Field<21, &TASK::path, NonEmpty, "path">,
        Field<22, &TASK::reset, NonZero, "reset">,
        Field<23, &TASK::timer_id, NonZero, "timer_id">,
        Field<24, &TASK::hide, NonZero, "hide">,
        Field<25, &TASK::daily_reward, NonZero, "daily_reward">>;
};

struct TASK_ARRAY : TableArray<TASK> {
    static constexpr std::string_view kTableName = "TASK_ARRAY";
};

}  // namespace tvrtemplate
