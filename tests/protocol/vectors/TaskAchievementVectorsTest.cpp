// Byte vectors of the task and achievement records, on both sides: the two flags of a task
// written on every call, lists of levels and ids one field per element and read in both forms.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<PBTaskItem> Task(uint32_t id, bool completed = false, bool rewarded = false, uint32_t num = 0,
                                 bool activated = false) {
    return New<PBTaskItem>([&](PBTaskItem& r) {
        r.id = id;
        r.completed = completed;
        r.rewarded = rewarded;
        r.num = num;
        r.activated = activated;
    });
}
#define TASK_7 "0A 06 08 07 10 00 18 00"
#define TASK_8_DONE "0A 06 08 08 10 01 18 01"

std::shared_ptr<PBItemDis> Item(uint32_t category, uint32_t id, uint32_t num) {
    return New<PBItemDis>([&](PBItemDis& r) {
        r.category = category;
        r.id = id;
        r.num = num;
    });
}

void TwoTasksTwoLevels(PBTaskListACK& r) {
    r.list = {Task(7), Task(8, true, true)};
    r.rewarded_levels = {1, 2};
}

const Vector VECTORS[] = {
    // A task: completed and rewarded also when false, num and activated only when set.
    V<PBTaskItem>("task_in_progress", [](auto& r) { r.id = 7; }, "08 07 10 00 18 00"),
    V<PBTaskItem>("task_completed_activated", [](auto& r) { r = *Task(7, true, false, 3, true); },
     "08 07 10 01 18 00 20 03 28 01"),
    V<PBTaskItem>("task_finished", [](auto& r) {
        r.id = 7;
        r.completed = true;
        r.rewarded = true;
    }, "08 07 10 01 18 01"),
    V<PBTaskItem>("task_fresh", nullptr, "08 00 10 00 18 00"),
    V<PBTaskItem>("task_progress_300", [](auto& r) {
        r.id = 1;
        r.num = 300;
    }, "08 01 10 00 18 00 20 AC 02"),
    // The list of all tasks.
    V<PBTaskListREQ>("list_request", nullptr, ""),
    V<PBTaskListREQ>("list_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01 12 01 61"); },
     "08 01 12 01 61"),
    V<PBTaskListACK>("list_empty", nullptr, ""),
    V<PBTaskListACK>("list_tasks_then_levels", TwoTasksTwoLevels, TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    V<PBTaskListACK>("list_level_zero_is_written", [](auto& r) { r.rewarded_levels = {0, 5}; }, "10 00 10 05"),
    V<PBTaskListNotify>("list_push_empty", nullptr, ""),
    V<PBTaskListNotify>("list_push", [](auto& r) {
        r.list = {Task(7)};
        r.rewarded_levels = {3};
    }, TASK_7 " 10 03"),
    V<PBTaskAddNOTIFY>("added", [](auto& r) { r.list = {Task(7), Task(8, true, true)}; }, TASK_7 " " TASK_8_DONE),
    V<PBTaskAddNOTIFY>("added_none", nullptr, ""),
    V<PBTaskModifyNOTIFY>("modified", [](auto& r) { r.list = {Task(8, true, true)}; }, TASK_8_DONE),
    V<PBTaskModifyNOTIFY>("modified_fresh_task", [](auto& r) { r.list = {std::make_shared<PBTaskItem>()}; },
     "0A 06 08 00 10 00 18 00"),
    V<PBTaskRemoveNOTIFY>("removed_4_and_9", [](auto& r) { r.ids = {4, 9}; }, "08 04 08 09"),
    V<PBTaskRemoveNOTIFY>("removed_none", nullptr, ""),
    V<PBTaskRemoveNOTIFY>("removed_id_zero", [](auto& r) { r.ids = {0}; }, "08 00"),
    // Rewards.
    V<PBTaskRewardREQ>("reward_claim_zero", nullptr, "08 00"),
    V<PBTaskRewardREQ>("reward_claim", [](auto& r) { r.id = 7; }, "08 07"),
    V<PBTaskRewardACK>("reward_without_award", [](auto& r) { r.id = 3; }, "08 03"),
    V<PBTaskRewardACK>("reward_with_award", [](auto& r) {
        r.id = 3;
        r.award = Item(1, 2, 3);
    }, "08 03 12 06 08 01 10 02 18 03"),
    V<PBTaskPointsRewardREQ>("points_claim_zero", nullptr, "08 00"),
    V<PBTaskPointsRewardREQ>("points_claim", [](auto& r) { r.level = 300; }, "08 AC 02"),
    V<PBTaskPointsRewardACK>("points_no_levels", nullptr, "08 00"),
    V<PBTaskPointsRewardACK>("points_levels", [](auto& r) {
        r.level = 2;
        r.rewarded_levels = {1, 2};
    }, "08 02 10 01 10 02"),
};

class TaskAchievementVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(TaskAchievementVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(TaskAchievementVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TaskAchievement, TaskAchievementVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<PBTaskRemoveNOTIFY>("removed_packed", "0A 02 04 09", [](auto& r) { r.ids = {4, 9}; }, "08 04 08 09"),
    R<PBTaskRemoveNOTIFY>("removed_both_forms_in_runs", "08 01 0A 02 02 03 08 04", [](auto& r) { r.ids = {1, 2, 3, 4}; },
     "08 01 08 02 08 03 08 04"),
    R<PBTaskRemoveNOTIFY>("removed_packed_empty", "0A 00", [](auto&) {}, ""),
    R<PBTaskListACK>("levels_packed_before_the_tasks", "12 02 01 02 " TASK_7 " " TASK_8_DONE, TwoTasksTwoLevels,
     TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    R<PBTaskListACK>("levels_and_tasks_interleaved", "10 01 " TASK_7 " 10 02 " TASK_8_DONE, TwoTasksTwoLevels,
     TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    R<PBTaskListNotify>("push_levels_packed", "12 03 03 AC 02", [](auto& r) { r.rewarded_levels = {3, 300}; },
     "10 03 10 AC 02"),
    R<PBTaskPointsRewardACK>("points_levels_packed", "12 02 01 02 08 02", [](auto& r) {
        r.level = 2;
        r.rewarded_levels = {1, 2};
    }, "08 02 10 01 10 02"),
    R<PBTaskItem>("task_from_nothing", "", [](auto&) {}, "08 00 10 00 18 00"),
    R<PBTaskItem>("task_fields_in_any_order", "28 01 20 03 18 00 10 01 08 07", [](auto& r) {
        r.id = 7;
        r.completed = true;
        r.num = 3;
        r.activated = true;
    }, "08 07 10 01 18 00 20 03 28 01"),
    R<PBTaskRewardACK>("award_twice_merges", "12 04 08 01 10 02 12 02 18 03", [](auto& r) { r.award = Item(1, 2, 3); },
     "08 00 12 06 08 01 10 02 18 03"),
    Into<PBTaskListACK>("appends_to_the_lists_held", [](auto& r) {
        r.list = {Task(7)};
        r.rewarded_levels = {1};
    }, TASK_8_DONE " 10 02", TwoTasksTwoLevels, TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    Into<PBTaskItem>("replaces_what_arrives", [](auto& r) {
        r.id = 7;
        r.completed = true;
        r.num = 3;
    }, "10 00 18 01", [](auto& r) {
        r.id = 7;
        r.rewarded = true;
        r.num = 3;
    }, "08 07 10 00 18 01 20 03"),
    R<PBTaskListREQ>("list_request_keeps_every_field", "08 01 12 01 61", [](auto& r) { SetUnknown(r, "08 01 12 01 61"); },
     "08 01 12 01 61"),
};

class TaskAchievementReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(TaskAchievementReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TaskAchievement, TaskAchievementReads, ::testing::ValuesIn(READS), CaseName());

const WriteFailure WRITE_FAILURES[] = {
    WF<PBTaskAddNOTIFY>("absent_task", [](auto& r) { r.list = {Task(7), nullptr}; }, TASK_7 " 0A",
                        WireErrorCode::NullReference),
};

class TaskAchievementWriteFailures : public ::testing::TestWithParam<WriteFailure> {};
TEST_P(TaskAchievementWriteFailures, StopTheWholeMessage) { ExpectWriteFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TaskAchievement, TaskAchievementWriteFailures, ::testing::ValuesIn(WRITE_FAILURES),
                         CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<PBTaskItem>("completed_two", "08 07 10 02", WireErrorCode::InvalidBoolean, "Unexpected boolean value"),
    RF<PBTaskItem>("rewarded_two", "18 02", WireErrorCode::InvalidBoolean),
    RF<PBTaskItem>("activated_two", "28 02", WireErrorCode::InvalidBoolean),
    RF<PBTaskItem>("completed_as_a_string", "12 00", WireErrorCode::WrongWireType),
    RF<PBTaskModifyNOTIFY>("flag_two_inside_a_task", "0A 06 08 07 10 00 18 02", WireErrorCode::InvalidBoolean),
    RF<PBTaskListACK>("levels_packed_past_the_end", "12 03 01 02", WireErrorCode::LengthPastEnd),
    RF<PBTaskRemoveNOTIFY>("ids_packed_ending_inside_a_value", "0A 01 80", WireErrorCode::Truncated),
    RF<PBTaskRemoveNOTIFY>("id_too_large", "08 80 80 80 80 10", WireErrorCode::Overflow),
};

class TaskAchievementReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(TaskAchievementReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TaskAchievement, TaskAchievementReadFailures, ::testing::ValuesIn(READ_FAILURES),
                         CaseName());

}  // namespace
