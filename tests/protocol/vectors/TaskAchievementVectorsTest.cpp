// Byte vectors of the task and achievement records, on both sides: the two flags of a task
// written on every call, lists of levels and ids one field per element and read in both forms.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace task_achievement_vectors {

// Pins the bytes of tasks, task lists, their add, modify and remove notices, and the reward
// claims. Task and Item build the nested records, TwoTasksTwoLevels fills a whole list reply, and
// the TASK macros hold two of those tasks as hex, ready to be joined into longer messages. VECTORS
// fixes the written form, READS feeds packed, reordered and partial input and states both the
// record and its rewritten bytes, and the failure tables fix the error codes and the bytes written
// before a failure.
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
// Equals Task(7) as element of field 1: 6 bytes, with both flags written as 00 and without num and
// activated, which are unset.
#define TASK_7 "0A 06 08 07 10 00 18 00"
// Equals Task(8, true, true). A change to the defaults of Task has to be carried into both macros.
#define TASK_8_DONE "0A 06 08 08 10 01 18 01"

// Its only use is as the award of PBTaskRewardACK, in field 2, where three small values give the
// length 06.
std::shared_ptr<PBItemDis> Item(uint32_t category, uint32_t id, uint32_t num) {
    return New<PBItemDis>([&](PBItemDis& r) {
        r.category = category;
        r.id = id;
        r.num = num;
    });
}

// Tasks are field 1 and levels field 2, so tasks are written first. Reads of packed levels, of
// interleaved fields and of appended lists must all end in this one state.
void TwoTasksTwoLevels(PBTaskListACK& r) {
    r.list = {Task(7), Task(8, true, true)};
    r.rewarded_levels = {1, 2};
}

const RecordCase VECTORS[] = {
    // A task: completed and rewarded also when false, num and activated only when set.
    Vector<PBTaskItem>("task_in_progress", [](auto& r) { r.id = 7; }, "08 07 10 00 18 00"),
    Vector<PBTaskItem>("task_completed_activated", [](auto& r) { r = *Task(7, true, false, 3, true); },
     "08 07 10 01 18 00 20 03 28 01"),
    Vector<PBTaskItem>("task_finished", [](auto& r) {
        // Same values as the expected result of Task(7, true, true), so num and activated, still
        // zero and false, are missing from the bytes.
        r.id = 7;
        r.completed = true;
        r.rewarded = true;
    }, "08 07 10 01 18 01"),
    Vector<PBTaskItem>("task_fresh", nullptr, "08 00 10 00 18 00"),
    Vector<PBTaskItem>("task_progress_300", [](auto& r) {
        r.id = 1;
        // 300 needs two bytes, AC 02: 44 from the low seven bits plus 2 * 128.
        r.num = 300;
    }, "08 01 10 00 18 00 20 AC 02"),
    // The list of all tasks.
    Vector<PBTaskListREQ>("list_request", nullptr, ""),
    Vector<PBTaskListREQ>("list_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01 12 01 61"); },
     "08 01 12 01 61"),
    Vector<PBTaskListACK>("list_empty", nullptr, ""),
    Vector<PBTaskListACK>("list_tasks_then_levels", TwoTasksTwoLevels, TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    Vector<PBTaskListACK>("list_level_zero_is_written", [](auto& r) { r.rewarded_levels = {0, 5}; }, "10 00 10 05"),
    Vector<PBTaskListNotify>("list_push_empty", nullptr, ""),
    Vector<PBTaskListNotify>("list_push", [](auto& r) {
        r.list = {Task(7)};
        // A level goes out as its own tag and value, 10 03. An element is written even when it is
        // 0, as list_level_zero_is_written shows, though a num of 0 is dropped.
        r.rewarded_levels = {3};
    }, TASK_7 " 10 03"),
    Vector<PBTaskAddNOTIFY>("added", [](auto& r) { r.list = {Task(7), Task(8, true, true)}; }, TASK_7 " " TASK_8_DONE),
    Vector<PBTaskAddNOTIFY>("added_none", nullptr, ""),
    Vector<PBTaskModifyNOTIFY>("modified", [](auto& r) { r.list = {Task(8, true, true)}; }, TASK_8_DONE),
    Vector<PBTaskModifyNOTIFY>("modified_fresh_task", [](auto& r) { r.list = {MakeCleared<PBTaskItem>()}; },
     "0A 06 08 00 10 00 18 00"),
    Vector<PBTaskRemoveNOTIFY>("removed_4_and_9", [](auto& r) { r.ids = {4, 9}; }, "08 04 08 09"),
    Vector<PBTaskRemoveNOTIFY>("removed_none", nullptr, ""),
    Vector<PBTaskRemoveNOTIFY>("removed_id_zero", [](auto& r) { r.ids = {0}; }, "08 00"),
    // Rewards.
    Vector<PBTaskRewardREQ>("reward_claim_zero", nullptr, "08 00"),
    Vector<PBTaskRewardREQ>("reward_claim", [](auto& r) { r.id = 7; }, "08 07"),
    Vector<PBTaskRewardACK>("reward_without_award", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBTaskRewardACK>("reward_with_award", [](auto& r) {
        r.id = 3;
        // The award is a nested record: set, it adds 12 06 and its content; unset, as in
        // reward_without_award, nothing follows the id.
        r.award = Item(1, 2, 3);
    }, "08 03 12 06 08 01 10 02 18 03"),
    Vector<PBTaskPointsRewardREQ>("points_claim_zero", nullptr, "08 00"),
    Vector<PBTaskPointsRewardREQ>("points_claim", [](auto& r) { r.level = 300; }, "08 AC 02"),
    Vector<PBTaskPointsRewardACK>("points_no_levels", nullptr, "08 00"),
    Vector<PBTaskPointsRewardACK>("points_levels", [](auto& r) {
        r.level = 2;
        // Two levels mean two tags, 10 01 10 02; the writer does not use the packed form that
        // READS accepts.
        r.rewarded_levels = {1, 2};
    }, "08 02 10 01 10 02"),
};

RECORD_CASES(TaskAchievement, TaskAchievementVectors, VECTORS);

// A number list may arrive as single values or as one packed block, even mixed, and the elements
// keep their order of arrival: 08 01, then a block of 2 and 3, then 08 04 gives 1, 2, 3, 4.
// Writing turns all of it into one tag per element, so the rewritten bytes differ from packed
// input.
const RecordCase READS[] = {
    Read<PBTaskRemoveNOTIFY>("removed_packed", "0A 02 04 09", [](auto& r) { r.ids = {4, 9}; }, "08 04 08 09"),
    Read<PBTaskRemoveNOTIFY>("removed_both_forms_in_runs", "08 01 0A 02 02 03 08 04", [](auto& r) { r.ids = {1, 2, 3, 4}; },
     "08 01 08 02 08 03 08 04"),
    Read<PBTaskRemoveNOTIFY>("removed_packed_empty", "0A 00", [](auto&) {}, ""),
    Read<PBTaskListACK>("levels_packed_before_the_tasks", "12 02 01 02 " TASK_7 " " TASK_8_DONE, TwoTasksTwoLevels,
     TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    Read<PBTaskListACK>("levels_and_tasks_interleaved", "10 01 " TASK_7 " 10 02 " TASK_8_DONE, TwoTasksTwoLevels,
     TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    Read<PBTaskListNotify>("push_levels_packed", "12 03 03 AC 02", [](auto& r) { r.rewarded_levels = {3, 300}; },
     "10 03 10 AC 02"),
    Read<PBTaskPointsRewardACK>("points_levels_packed", "12 02 01 02 08 02", [](auto& r) {
        // The level arrives after the packed list but is field 1, so it comes first when written
        // back.
        r.level = 2;
        r.rewarded_levels = {1, 2};
    }, "08 02 10 01 10 02"),
    Read<PBTaskItem>("task_from_nothing", "", [](auto&) {}, "08 00 10 00 18 00"),
    Read<PBTaskItem>("task_fields_in_any_order", "28 01 20 03 18 00 10 01 08 07", [](auto& r) {
        // Input runs from field 5 down to field 1; the rewritten bytes are in ascending order
        // again.
        r.id = 7;
        r.completed = true;
        r.num = 3;
        r.activated = true;
    }, "08 07 10 01 18 00 20 03 28 01"),
    Read<PBTaskRewardACK>("award_twice_merges", "12 04 08 01 10 02 12 02 18 03", [](auto& r) { r.award = Item(1, 2, 3); },
     "08 00 12 06 08 01 10 02 18 03"),
    Into<PBTaskListACK>("appends_to_the_lists_held", [](auto& r) {
        // Into starts from these values, and the input brings only task 8 and level 2. Lists grow
        // on reading, so a caller that reuses a record gets old and new elements together.
        r.list = {Task(7)};
        r.rewarded_levels = {1};
    }, TASK_8_DONE " 10 02", TwoTasksTwoLevels, TASK_7 " " TASK_8_DONE " 10 01 10 02"),
    Into<PBTaskItem>("replaces_what_arrives", [](auto& r) {
        // Unlike the lists above, single values are overwritten, and only those that arrive.
        r.id = 7;
        r.completed = true;
        r.num = 3;
    }, "10 00 18 01", [](auto& r) {
        r.id = 7;
        // The input 10 00 has set completed back to false, which is why it is missing here, and 18
        // 01 has set rewarded. No num arrived, so the held 3 stays.
        r.rewarded = true;
        r.num = 3;
    }, "08 07 10 00 18 01 20 03"),
    Read<PBTaskListREQ>("list_request_keeps_every_field", "08 01 12 01 61", [](auto& r) { SetUnknown(r, "08 01 12 01 61"); },
     "08 01 12 01 61"),
};

RECORD_CASES(TaskAchievement, TaskAchievementReads, READS);

// Task 7 is complete in the output, then comes the lone tag 0A of the null element, where writing
// stops.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBTaskAddNOTIFY>("absent_task", [](auto& r) { r.list = {Task(7), nullptr}; }, TASK_7 " 0A",
                                WireErrorCode::NullReference),
};

RECORD_CASES(TaskAchievement, TaskAchievementWriteFailures, WRITE_FAILURES);

// The last three cases differ in where the number breaks. A block claiming 3 bytes with 2 left is
// LengthPastEnd; a block whose only byte, 80, announces another is Truncated; and 80 80 80 80 10
// is 16 shifted left by 28 bits, or 2 to the power of 32, one more than 32 bits can hold, so
// Overflow.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBTaskItem>("completed_two", "08 07 10 02", WireErrorCode::InvalidBoolean, "Unexpected boolean value"),
    ReadFails<PBTaskItem>("rewarded_two", "18 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTaskItem>("activated_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTaskItem>("completed_as_a_string", "12 00", WireErrorCode::WrongWireType),
    ReadFails<PBTaskModifyNOTIFY>("flag_two_inside_a_task", "0A 06 08 07 10 00 18 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTaskListACK>("levels_packed_past_the_end", "12 03 01 02", WireErrorCode::LengthPastEnd),
    ReadFails<PBTaskRemoveNOTIFY>("ids_packed_ending_inside_a_value", "0A 01 80", WireErrorCode::Truncated),
    ReadFails<PBTaskRemoveNOTIFY>("id_too_large", "08 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(TaskAchievement, TaskAchievementReadFailures, READ_FAILURES);

}  // namespace task_achievement_vectors
