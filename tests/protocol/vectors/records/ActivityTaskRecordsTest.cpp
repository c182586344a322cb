// Bytes of the activity exchange, task, tales book and companion album records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/ActivityMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace activity_task_records {

using CcInfo = PBCcAllDataNOTIFY::PBCcInfo;
using CcPlaceReward = PBCcAllDataNOTIFY::PBCcPlaceRewardInfo;
using CcEvent = PBCcAllDataNOTIFY::PBCcEventInfo;

std::shared_ptr<PBBonusRecord> RecordOf(uint32_t main, uint32_t bonus, uint32_t amount, uint32_t timestamp) {
    auto record = MakeCleared<PBBonusRecord>();
    record->main_id = main;
    record->bonus_id = bonus;
    record->amount = amount;
    record->timestamp = timestamp;
    return record;
}

std::shared_ptr<PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    return item;
}

const RecordCase ACTIVITY_TASK_VECTORS[] = {
    // Activities and exchange shops.
    Vector<PBActivity>("fresh_activity_writes_its_id", "08 00"),
    Vector<PBBonusRecord>("fresh_exchange_record_writes_four_required", "08 00 10 00 18 00 20 00"),
    Vector<PBActivityInfoNOTIFY>("empty_activity_list", ""),
    Vector<PBActivityInfoNOTIFY>("activity_with_a_fresh_record",
                                 [](auto& r) {
                                     auto activity = MakeCleared<PBActivity>();
                                     activity->activity_id = 1;
                                     activity->bonuses = {MakeCleared<PBBonusRecord>()};
                                     r.list = {activity};
                                 },
                                 "0A 0C 08 01 12 08 08 00 10 00 18 00 20 00"),
    Vector<PBBonusRecordNOTIFY>("fresh_record_push", "08 00"),
    Vector<PBBonusRecordNOTIFY>("record_push", [](auto& r) { r.activity_id = 5; r.bonus = RecordOf(1, 2, 3, 4); },
                                "08 05 12 08 08 01 10 02 18 03 20 04"),
    Vector<PBBonusMainREQ>("fresh_exchange_request", "08 00 10 00 18 00 20 00"),
    Vector<PBBonusMainACK>("exchange_reply",
                           [](auto& r) {
                               r.activity_id = 1;
                               r.main_id = 2;
                               r.bonus_id = 3;
                               r.amount = 4;
                               r.items = {Dis(6, 3, 10)};
                           },
                           "08 01 10 02 18 03 20 04 2A 06 08 06 10 03 18 0A"),

    // Tasks: the two state flags are required and written when false.
    Vector<PBTaskItem>("fresh_task_writes_id_and_both_flags", "08 00 10 00 18 00"),
    Vector<PBTaskItem>("task_with_every_field",
                       [](auto& r) {
                           r.id = 3;
                           r.rewarded = true;
                           r.num = 5;
                           r.activated = true;
                       },
                       "08 03 10 00 18 01 20 05 28 01"),
    Vector<PBTaskListREQ>("ask_tasks", ""),
    Vector<PBTaskListACK>("tasks_and_claimed_points",
                          [](auto& r) {
                              r.list = {MakeCleared<PBTaskItem>()};
                              r.rewarded_levels = {1, 2};
                          },
                          "0A 06 08 00 10 00 18 00 10 01 10 02"),
    Vector<PBTaskListNotify>("task_push_like_the_reply",
                             [](auto& r) {
                                 r.list = {MakeCleared<PBTaskItem>()};
                                 r.rewarded_levels = {1, 2};
                             },
                             "0A 06 08 00 10 00 18 00 10 01 10 02"),
    Vector<PBTaskAddNOTIFY>("no_tasks_added", ""),
    Vector<PBTaskModifyNOTIFY>("task_changed",
                               [](auto& r) {
                                   auto task = MakeCleared<PBTaskItem>();
                                   task->id = 3;
                                   task->completed = true;
                                   r.list = {task};
                               },
                               "0A 06 08 03 10 01 18 00"),
    Vector<PBTaskRemoveNOTIFY>("tasks_removed", [](auto& r) { r.ids = {3, 0}; }, "08 03 08 00"),
    Vector<PBTaskRewardREQ>("claim_task_zero", "08 00"),
    Vector<PBTaskRewardACK>("task_reward", [](auto& r) { r.id = 3; r.award = Dis(6, 3, 10); },
                            "08 03 12 06 08 06 10 03 18 0A"),
    Vector<PBTaskPointsRewardREQ>("claim_points_zero", "08 00"),
    Vector<PBTaskPointsRewardACK>("points_claimed", [](auto& r) { r.level = 2; r.rewarded_levels = {1, 2}; },
                                  "08 02 10 01 10 02"),

    // Tales book: every cell, reward and task field is required.
    Vector<PBTBook>("fresh_book_writes_its_id", "08 00"),
    Vector<PBTBook>("book_with_every_field",
                    [](auto& r) {
                        r.id = 1;
                        auto cell = MakeCleared<PBTGird>();
                        cell->x = 2;
                        cell->y = 2;
                        cell->id = 5;
                        cell->active = 1;
                        r.gird_list = {cell};
                        auto rowReward = MakeCleared<PBTReward>();
                        rowReward->x = 2;
                        rowReward->id = 7;
                        r.reward_list = {rowReward};
                        auto task = MakeCleared<PBTales>();
                        task->id = 1;
                        task->icon = 2;
                        task->curr = 3;
                        task->group = 4;
                        task->active = 1;
                        r.tales_list = {task};
                        r.label = "L";
                        r.timestamp = 9;
                    },
                    "08 01 12 08 08 02 10 02 18 05 20 01 1A 08 08 02 10 00 18 07 20 00 "
                    "22 0A 08 01 10 02 18 03 20 04 28 01 2A 01 4C 30 09"),
    Vector<PBTGird>("fresh_cell", "08 00 10 00 18 00 20 00"),
    Vector<PBTReward>("fresh_row_reward", "08 00 10 00 18 00 20 00"),
    Vector<PBTales>("fresh_book_task", "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBTBookInfoREQ>("ask_book", ""),
    Vector<PBTBookInfoACK>("book", [](auto& r) { r.tbook = MakeCleared<PBTBook>(); }, "0A 02 08 00"),
    Vector<PBTRewardGetREQ>("fresh_task_claim", "08 00 10 00"),
    Vector<PBTRewardGetACK>("fresh_task_claim_reply", "08 00 10 00 18 00"),
    Vector<PBTRewardGetACK>("task_claimed_with_affection",
                            [](auto& r) {
                                r.tbook_id = 1;
                                r.tales_id = 2;
                                r.x = 1;
                                r.y = 2;
                                r.icon = 3;
                                r.love = 4;
                            },
                            "08 01 10 02 18 00 20 01 28 02 30 03 38 04"),
    Vector<PBTBookRewardREQ>("fresh_line_claim", "08 00 10 00 18 00"),
    Vector<PBTBookRewardACK>("fresh_line_claim_reply", "08 00 10 00 18 00 20 00"),

    // Companion album.
    Vector<PBCcAllDataNOTIFY>("companion_progress",
                              [](auto& r) {
                                  auto info = MakeCleared<CcInfo>();
                                  info->people = 1;
                                  auto place = MakeCleared<CcPlaceReward>();
                                  place->place = 3;
                                  place->event_flag = true;
                                  info->place_rewards = {place};
                                  auto event = MakeCleared<CcEvent>();
                                  event->event_id = 5;
                                  event->choice_list = {1, 2};
                                  info->event_list = {event};
                                  r.cc_info = {info};
                              },
                              "0A 14 08 01 10 00 1A 06 08 03 10 01 18 00 22 06 08 05 10 01 10 02"),
    Vector<CcInfo>("fresh_companion", "08 00 10 00"),
    Vector<CcPlaceReward>("fresh_place_writes_both_flags", "08 00 10 00 18 00"),
    Vector<CcEvent>("fresh_event", "08 00"),
    Vector<PBCcUpdateNOTIFY>("fresh_choices_push", "08 00 10 00"),
    Vector<PBCcUpdateNOTIFY>("choices_push", [](auto& r) { r.people = 1; r.event_id = 5; r.choice_list = {2}; },
                             "08 01 10 05 18 02"),
    Vector<PBCcRewardREQ>("fresh_companion_claim", "08 00 10 00 18 00"),
    Vector<PBCcRewardACK>("second_count_reward", [](auto& r) { r.people = 1; r.type = 1; r.type_param = 2; },
                          "08 01 10 01 18 02"),
};
RECORD_CASES(ActivityTaskRecords, RecordVectors, ACTIVITY_TASK_VECTORS);

const RecordCase ACTIVITY_TASK_READS[] = {
    Read<PBTaskItem>("absent_flags_read_false", "18 01", [](auto& r) { r.rewarded = true; }, "08 00 10 00 18 01")
        .KeepsUnknown(""),
    Read<PBTaskListACK>("packed_claimed_points", "12 02 01 02", [](auto& r) { r.rewarded_levels = {1, 2}; },
                        "10 01 10 02").KeepsUnknown(""),
    Read<PBCcUpdateNOTIFY>("packed_choices", "1A 02 02 03", [](auto& r) { r.choice_list = {2, 3}; },
                           "08 00 10 00 18 02 18 03").KeepsUnknown(""),
    Read<PBTBook>("absent_label_reads_empty", "30 09", [](auto& r) { r.timestamp = 9; }, "08 00 30 09")
        .KeepsUnknown(""),
    Read<PBBonusRecordNOTIFY>("a_record_in_two_parts_is_one_record", "12 02 08 01 12 02 20 04",
                              [](auto& r) { r.bonus = RecordOf(1, 0, 0, 4); },
                              "08 00 12 08 08 01 10 00 18 00 20 04").KeepsUnknown(""),
};
RECORD_CASES(ActivityTaskRecords, RecordReads, ACTIVITY_TASK_READS);

const RecordCase ACTIVITY_TASK_WRITE_FAILURES[] = {
    WriteFails<PBTBook>("null_cell", [](auto& r) { r.gird_list = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(ActivityTaskRecords, RecordWriteFailures, ACTIVITY_TASK_WRITE_FAILURES);

const RecordCase ACTIVITY_TASK_READ_FAILURES[] = {
    ReadFails<PBTaskItem>("completed_of_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBCcAllDataNOTIFY>("nested_choice_flag_of_two", "0A 04 1A 02 18 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTBook>("label_as_a_number", "28 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(ActivityTaskRecords, RecordReadFailures, ACTIVITY_TASK_READ_FAILURES);

}  // namespace activity_task_records
}  // namespace recordcases
