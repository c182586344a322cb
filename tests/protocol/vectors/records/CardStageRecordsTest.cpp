// Bytes of the card growth, card draw, stage and chapter, serving contest, story and tutorial
// records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/CardMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace card_stage_records {

// Pins the exact bytes of these records in four tables of cases, all in the protobuf wire format.
// The first table pairs a filled record with the hex it is written as. The second gives input
// bytes, the fields expected from them, the bytes written back and the unknown bytes kept. The
// last two name the error code that a write or a read must end with. Builders are lambdas that set
// fields on the record handed to them, with nested records made by MakeCleared and item entries by
// Dis. RECORD_CASES then takes each table under the shared name CardStageRecords and a group name
// of its own.
std::shared_ptr<PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    return item;
}

// A case without a lambda gives the bytes of a record in which nothing was set, so it shows which
// fields are written even at zero. To read the hex, split each tag into field number times 8 plus
// wire type: 08 is field 1 as a varint, 12 is field 2 with a length, 2D is field 5 as four fixed
// bytes. Known fields come out in ascending field number, whatever order the lambda sets them in.
const RecordCase CARD_STAGE_VECTORS[] = {
    // Card growth.
    Vector<PBCardUpLevelREQ>("fresh_level_up", "08 00"),
    Vector<PBCardUpLevelREQ>("level_up_with_one_item",
                             [](auto& r) {
                                 // 1001 needs two varint bytes, low seven bits first: 1001 = 7 *
                                 // 128 + 105, so 105 with the continuation bit is E9, followed by
                                 // 07.
                                 r.sid = 1001;
                                 auto item = MakeCleared<PBSubItem>();
                                 item->sid = 5;
                                 item->num = 1;
                                 // The list entry becomes field 2: tag 12, length 04, then the
                                 // item's own 08 05 10 01. The length counts the body only, not
                                 // its tag or itself.
                                 r.itemList = {item};
                             },
                             "08 E9 07 12 04 08 05 10 01"),
    Vector<PBCardUpLevelACK>("level_up_reply_zero", "08 00"),
    Vector<PBCardUpStarREQ>("star_up_with_an_empty_material",
                            [](auto& r) {
                                r.sid = 2;
                                // An item with nothing set still writes both sid and num as zeros,
                                // so its length is 04 and not 00. An entry that left zeros out
                                // would change these bytes.
                                r.itemList = {MakeCleared<PBSubItem>()};
                            },
                            "08 02 12 04 08 00 10 00"),
    Vector<PBCardUpStarACK>("star_up_reply", [](auto& r) { r.sid = 2; }, "08 02"),
    Vector<PBCardUpgradeREQ>("fresh_upgrade", "08 00 10 00"),
    Vector<PBCardUpgradeACK>("upgrade_reply_zero", "08 00"),
    Vector<PBCardChipCompoundREQ>("compound_zero", "08 00"),
    Vector<PBCardChipCompoundACK>("compound_gives_a_new_card",
                                  [](auto& r) {
                                      r.item = Dis(1, 15, 1);
                                      // Dis leaves new_item alone, and its items elsewhere in the
                                      // table take six bytes with no field 4. Setting the flag
                                      // adds 20 01, which raises the length from 06 to 08.
                                      r.item->new_item = true;
                                  },
                                  "0A 08 08 01 10 0F 18 01 20 01"),

    // Card draws: the draw type has no member 0, every member is written.
    Vector<PBShopDrawREQ>("single_draw", [](auto& r) { r.id = 3; r.draw_type = PBE_DrawType::SINGLE; }, "08 03 10 01"),
    Vector<PBShopDrawREQ>("multiple_draw", [](auto& r) { r.id = 3; r.draw_type = PBE_DrawType::MULTIPLE; },
                          "08 03 10 02"),
    Vector<PBShopDrawREQ>("free_draw_of_pool_zero", [](auto& r) { r.draw_type = PBE_DrawType::FREE; }, "08 00 10 04"),
    Vector<PBShopDrawACK>("ticket_draw_with_extras",
                          [](auto& r) {
                              r.id = 3;
                              // A draw type must be set before a draw record can be written,
                              // because a cleared one holds a value that is no member; the write
                              // failures below cover that. TICKET is written as 10 03.
                              r.draw_type = PBE_DrawType::TICKET;
                              r.cards = {Dis(1, 15, 1)};
                              // Cards go out as field 4 (tag 22) and extras as field 5 (tag 2A).
                              // Both carry the same item type, so different contents are used here
                              // to show a swap of the two lists. The ret field stays at zero and
                              // is left out; failed_draw shows it as 18 05.
                              r.extra = {Dis(6, 3, 10)};
                          },
                          "08 03 10 03 22 06 08 01 10 0F 18 01 2A 06 08 06 10 03 18 0A"),
    Vector<PBShopDrawACK>("failed_draw", [](auto& r) { r.id = 3; r.draw_type = PBE_DrawType::SINGLE; r.ret = 5; },
                          "08 03 10 01 18 05"),
    Vector<PBShopDrawData>("fresh_pool_state", "08 00"),
    Vector<PBShopDrawData>("pool_state",
                           [](auto& r) {
                               r.id = 3;
                               r.total_num = 10;
                               // 1700000000 takes five varint bytes. Its seven-bit groups from the
                               // low end are 0, 98, 79, 42 and 6; with the continuation bit on the
                               // first four they give 80 E2 CF AA 06.
                               r.free_time = 1700000000;
                               r.bad_num = 1;
                               r.num = 2;
                               r.times = 9;
                               r.shop_id = 4;
                               // 3600 more than free_time: 3600 = 28 * 128 + 16, so only the two
                               // lowest groups change, from 0 to 16 and from 98 to 126. The bytes
                               // become 90 FE CF AA 06.
                               r.timestamp = 1700003600;
                           },
                           "08 03 10 0A 18 80 E2 CF AA 06 20 01 28 02 30 09 38 04 40 90 FE CF AA 06"),
    Vector<PBShopDrawDataNOTIFY>("two_pool_states",
                                 [](auto& r) {
                                     auto first = MakeCleared<PBShopDrawData>();
                                     first->id = 1;
                                     auto second = MakeCleared<PBShopDrawData>();
                                     second->id = 2;
                                     second->times = 3;
                                     // Each pool gets its own 0A tag and length, in list order.
                                     // The first writes just its id (length 02), the second also
                                     // writes times as field 6 (length 04), so zero fields are
                                     // dropped separately for each entry.
                                     r.list = {first, second};
                                 },
                                 "0A 02 08 01 0A 04 08 02 30 03"),
    Vector<PBShopDrawRewardREQ>("fresh_box_claim", "08 00 10 00"),
    Vector<PBShopDrawRewardACK>("box_reply_without_item", "08 00"),
    Vector<PBShopDrawRewardACK>("box_reward", [](auto& r) { r.id = 3; r.item = Dis(1, 20, 1); },
                                "08 03 12 06 08 01 10 14 18 01"),

    // Stages and chapters.
    Vector<PBTollgateRecordREQ>("ask_stage_records", ""),
    Vector<PBTollgateRecordACK>("a_record_made_by_the_client",
                                [](auto& r) {
                                    auto record = MakeCleared<PBTollgateRecordData>();
                                    record->id = 5;
                                    // The id is written here because it is not zero. Unlike a
                                    // chapter record, which writes 08 00 when fresh, a fresh stage
                                    // record writes nothing at all.
                                    r.tollgates = {record};
                                },
                                "0A 02 08 05"),
    Vector<PBTollgateRecordData>("fresh_stage_record_writes_nothing", ""),
    Vector<PBTollgateRecordData>("stage_record",
                                 [](auto& r) {
                                     r.id = 5;
                                     // 900 = 7 * 128 + 4, giving 84 07.
                                     r.score = 900;
                                     r.times = 2;
                                     // Numbers in a list are written unpacked, with the tag 20
                                     // repeated before each one. The read table shows that the
                                     // packed form is accepted as well, but it is written back in
                                     // this form.
                                     r.cards = {1001, 1002};
                                     r.buy_times = 1;
                                     r.star = 3;
                                 },
                                 "08 05 10 84 07 18 02 20 E9 07 20 EA 07 28 01 30 03"),
    Vector<PBTollgateRecordModifyNOTIFY>("empty_stage_record",
                                         [](auto& r) { r.tollgate = MakeCleared<PBTollgateRecordData>(); },
                                         "0A 00"),
    Vector<PBTollgateRequestREQ>("enter_stage_zero", "08 00"),
    Vector<PBTollgateRequestACK>("entered_stage", [](auto& r) { r.tollgate_id = 5; }, "08 05"),
    Vector<PBTollgateResetREQ>("reset_stage_zero", "08 00"),
    Vector<PBTollgateResetACK>("stage_reset", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<PBQuickBattleREQ>("fresh_sweep", "08 00 10 00"),
    Vector<PBQuickBattleACK>("two_sweeps",
                             [](auto& r) {
                                 r.tollgate_id = 5;
                                 r.num = 2;
                                 auto first = MakeCleared<PBQuickBattleItem>();
                                 first->items = {Dis(6, 4, 100)};
                                 first->exp = 30;
                                 // The first sweep holds an item entry of 8 bytes and its exp of
                                 // 2, so its length is 0A. The second has nothing set and writes
                                 // 1A 00: an empty entry keeps its place in the list, so a reader
                                 // still counts two sweeps. A null entry is a different matter and
                                 // fails the write.
                                 r.list = {first, MakeCleared<PBQuickBattleItem>()};
                             },
                             "08 05 10 02 1A 0A 1A 06 08 06 10 04 18 64 20 1E 1A 00"),
    Vector<PBQuickBattleItem>("sweep_result_uses_fields_three_and_four", [](auto& r) { r.exp = 30; }, "20 1E"),
    Vector<PBBattleStoryREQ>("story_stage_zero", "08 00"),
    Vector<PBBattleStoryACK>("story_reward_of_phone_items",
                             [](auto& r) {
                                 r.tollgate_id = 5;
                                 // Categories 52 and 55 are 34 and 37 in hex. They stay below 128,
                                 // so each takes one byte and both items keep the length 06.
                                 r.items = {Dis(52, 1, 1), Dis(55, 2, 1)};
                             },
                             "08 05 12 06 08 34 10 01 18 01 12 06 08 37 10 02 18 01"),
    Vector<PBChapterRecordREQ>("ask_chapter_records", ""),
    Vector<PBChapterRecordACK>("one_fresh_chapter",
                               [](auto& r) { r.list = {MakeCleared<PBChapterRecordData>()}; }, "0A 02 08 00"),
    Vector<PBChapterRecordData>("fresh_chapter_writes_its_id", "08 00"),
    Vector<PBChapterRecordData>("chapter_with_a_claimed_box",
                                [](auto& r) {
                                    r.id = 2;
                                    r.total_star = 20;
                                    // A claimed index is one more 18 tag with its number. A fresh
                                    // chapter has an empty list and writes only its id, so no
                                    // length or count stands for an empty list.
                                    r.award_index = {1};
                                },
                                "08 02 10 14 18 01"),
    Vector<PBChapterRecordModifyNOTIFY>("fresh_chapter_push",
                                        [](auto& r) { r.data = MakeCleared<PBChapterRecordData>(); },
                                        "0A 02 08 00"),
    Vector<PBChapterRewardREQ>("fresh_box_request", "08 00 10 00"),
    Vector<PBChapterRewardACK>("box_reply_without_items", [](auto& r) { r.id = 1; r.index = 2; }, "08 01 10 02"),

    // The serving contest: `succeed` starts true and is written only when false.
    Vector<PBBattleServingREQ>("serving_result", [](auto& r) { r.tollgate_id = 5; r.sids = {1001, 1002}; },
                               "08 05 10 E9 07 10 EA 07"),
    Vector<PBBattleServingACK>("won_contest",
                               [](auto& r) {
                                   // succeed is left at its starting value here, so the expected
                                   // bytes contain no field 5 (tag 28). The leading 08 00 is ret,
                                   // which is written even at zero.
                                   r.star = 3;
                                   auto card = MakeCleared<PBBattleServingData>();
                                   card->sid = 1001;
                                   card->score = 80;
                                   card->exp = 5;
                                   // The card's body is 08 E9 07, 10 50 and 18 05, seven bytes,
                                   // which gives the length 07. A card result writes its three
                                   // fields even when fresh, so it is never shorter than six
                                   // bytes.
                                   r.servingDataList = {card};
                                   r.items = {Dis(6, 4, 50)};
                                   // 240 does not fit in seven bits: 240 = 1 * 128 + 112, written
                                   // F0 01.
                                   r.score = 240;
                                   r.exp = 12;
                               },
                               "08 00 10 03 1A 07 08 E9 07 10 50 18 05 22 06 08 06 10 04 18 32 30 F0 01 38 0C"),
    Vector<PBBattleServingACK>("lost_contest_with_a_score",
                               [](auto& r) {
                                   // This is the value that differs from the starting one, so it
                                   // appears as 28 00. A reader that skipped zero values would
                                   // take a lost contest for a won one. The star count is zero and
                                   // is left out.
                                   r.succeed = false;
                                   r.score = 10;
                               },
                               "08 00 28 00 30 0A"),
    Vector<PBBattleServingACK>("failed_reply", [](auto& r) { r.ret = 268; }, "08 8C 02"),
    Vector<PBBattleServingData>("fresh_card_result", "08 00 10 00 18 00"),

    // Story choices and outings.
    Vector<PBStorySelectREQ>("fresh_choice", "08 00 10 00"),
    Vector<PBStorySelectACK>("choice_refused_writes_nothing", ""),
    Vector<PBStorySelectACK>("choice_accepted", [](auto& r) { r.is_success = true; }, "08 01"),
    Vector<PBEndStoryFinishREQ>("closing_story_over", ""),
    Vector<PBEndStoryFinishACK>("outing_rewards",
                                [](auto& r) {
                                    // The award is written as 0A 06 with the body 08 54 10 0A 18
                                    // 01, where 54 is the type 84 in hex. It shares no bytes with
                                    // the fields of the reply set below, since those start after
                                    // its length has run out.
                                    auto award = MakeCleared<PBPropertyAward>();
                                    award->type = 84;
                                    award->value = 10;
                                    award->up_level = 1;
                                    r.property_award = {award};
                                    r.role_id = 7;
                                    r.favor = 20;
                                    // Floats are four bytes, lowest byte first: 0.5 has the bits
                                    // 3F000000 and is written 00 00 00 3F after the tag 2D. Values
                                    // such as 0.5, 1.25 and -2 are exact in binary, so the bytes
                                    // do not depend on rounding.
                                    r.makeup_multiple = 0.5f;
                                    r.charm_multiple = 1.25f;
                                    r.schedule = 2;
                                    // The events repeat the tag 40, giving 40 0B 40 0C, the same
                                    // unpacked form as the card lists.
                                    r.event_list = {11, 12};
                                },
                                "0A 06 08 54 10 0A 18 01 18 07 20 14 2D 00 00 00 3F 35 00 00 A0 3F 38 02 40 0B 40 0C"),
    Vector<PBEndStoryFinishACK>("negative_bonus_factor", [](auto& r) { r.charm_multiple = -2.0f; },
                                "35 00 00 00 C0"),
    Vector<PBRefreshEventREQ>("refresh_events", ""),
    Vector<PBRefreshEventACK>("fresh_refresh_reply", "08 00"),
    Vector<PBRefreshEventACK>("refreshed_events", [](auto& r) { r.refresh_times = 2; r.event_list = {3, 4}; },
                              "08 02 10 03 10 04"),

    // Tutorial.
    Vector<PBTutorialTriggerState>("fresh_trigger_state", "08 00 10 00"),
    Vector<PBSetTutorialTriggerStateREQ>("trigger_done",
                                         [](auto& r) {
                                             // The nested state has to exist before its members
                                             // are set through the pointer. An absent state writes
                                             // nothing, while a fresh one writes 0A 04 08 00 10
                                             // 00, so the two cases stay apart on the wire.
                                             r.data = MakeCleared<PBTutorialTriggerState>();
                                             r.data->trigger_id = 7;
                                             r.data->trigger_state = 3;
                                         },
                                         "0A 04 08 07 10 03"),
    Vector<PBSetTutorialTriggerStateREQ>("trigger_set_back",
                                         [](auto& r) { r.data = MakeCleared<PBTutorialTriggerState>(); },
                                         "0A 04 08 00 10 00"),
    Vector<PBSetTutorialTriggerStateACK>("trigger_reply_without_data", ""),
    Vector<PBSetTutorialOrderREQ>("no_tutorial_runs", "08 00"),
    Vector<PBSetTutorialOrderACK>("tutorial_order", [](auto& r) { r.cur_order = 5; }, "08 05"),
};
// The four tables share the first name and differ in the second, which matches the kind of case
// they hold. A new case belongs in the table for its builder: Vector, Read, WriteFails or
// ReadFails.
RECORD_CASES(CardStageRecords, RecordVectors, CARD_STAGE_VECTORS);

// Reading and writing back need not give the same bytes. In the first case 28 01 08 00 comes back
// as 08 00, because true is where succeed starts. In the second, 28 00 gains a leading 08 00,
// because ret is written even if it was not received. A double sent for makeup_multiple (tag 29,
// eight bytes) is narrowed to a float and written back with tag 2D.
const RecordCase CARD_STAGE_READS[] = {
    Read<PBBattleServingACK>("a_true_succeed_sent_is_not_written_again", "28 01 08 00", [](auto&) {}, "08 00")
        .KeepsUnknown(""),
    Read<PBBattleServingACK>("a_false_succeed_alone", "28 00", [](auto& r) { r.succeed = false; }, "08 00 28 00")
        .KeepsUnknown(""),
    Read<PBQuickBattleItem>("fields_one_and_two_are_kept", "08 01 12 02 08 05 1A 06 08 06 10 04 18 64 20 1E",
                            [](auto& r) {
                                // The input opens with 08 01 12 02 08 05, fields 1 and 2, which
                                // this record does not know. Those six bytes are kept as they came
                                // and written after the known fields, so they move from the front
                                // to the end.
                                r.items = {Dis(6, 4, 100)};
                                r.exp = 30;
                            }, "1A 06 08 06 10 04 18 64 20 1E 08 01 12 02 08 05").KeepsUnknown("08 01 12 02 08 05"),
    Read<PBEndStoryFinishACK>("bonus_factor_as_a_double", "29 00 00 00 00 00 00 E0 3F",
                              [](auto& r) { r.makeup_multiple = 0.5f; }, "2D 00 00 00 3F").KeepsUnknown(""),
    Read<PBTollgateRecordData>("packed_cards", "22 04 E9 07 EA 07", [](auto& r) { r.cards = {1001, 1002}; },
                               "20 E9 07 20 EA 07").KeepsUnknown(""),
    Read<PBChapterRecordData>("packed_boxes_after_the_id", "1A 02 01 03 08 02",
                              [](auto& r) {
                                  r.id = 2;
                                  // The packed list 1A 02 01 03 arrives ahead of the id. The order
                                  // of arrival does not matter for the result: the id is written
                                  // first, then one 18 tag for each index.
                                  r.award_index = {1, 3};
                              }, "08 02 18 01 18 03").KeepsUnknown(""),
    Read<PBShopDrawDataNOTIFY>("each_pool_keeps_its_own_unknown_fields", "0A 04 08 01 48 01",
                               [](auto& r) {
                                   auto pool = MakeCleared<PBShopDrawData>();
                                   pool->id = 1;
                                   // Field 9 (48 01) is unknown to the pool, so the expected pool
                                   // must hold those bytes as retained. They stay inside the
                                   // nested record, whose length remains 04, and the empty
                                   // KeepsUnknown states that none of them end up in the outer
                                   // list record.
                                   Retain(*pool, "48 01");
                                   r.list = {pool};
                               }, "0A 04 08 01 48 01").KeepsUnknown(""),
};
RECORD_CASES(CardStageRecords, RecordReads, CARD_STAGE_READS);

// These records can be built in memory but not written. A cleared draw reply has a draw type of no
// known member, so it fails until one is set. PBE_DrawType{5} puts such a number into the enum
// without a cast. A null list entry is an error and is not skipped or written as an empty record.
const RecordCase CARD_STAGE_WRITE_FAILURES[] = {
    WriteFails<PBShopDrawACK>("fresh_draw_reply", [](auto&) {}, WireErrorCode::Enumeration),
    WriteFails<PBShopDrawREQ>("draw_type_five", [](auto& r) { r.draw_type = PBE_DrawType{5}; },
                              WireErrorCode::Enumeration),
    WriteFails<PBQuickBattleACK>("null_sweep_in_the_list", [](auto& r) { r.list = {nullptr}; },
                                 WireErrorCode::NullReference),
};
RECORD_CASES(CardStageRecords, RecordWriteFailures, CARD_STAGE_WRITE_FAILURES);

// The reader applies the same enum check as the writer, to 0 as well as to 5. A boolean may only
// be 0 or 1. The last case sends tag 28, field 5 as a varint: a float field takes a double, as the
// read table shows, but not an integer.
const RecordCase CARD_STAGE_READ_FAILURES[] = {
    ReadFails<PBShopDrawACK>("draw_type_zero", "08 03 10 00", WireErrorCode::Enumeration),
    ReadFails<PBShopDrawACK>("draw_type_five", "08 03 10 05", WireErrorCode::Enumeration),
    ReadFails<PBBattleServingACK>("succeed_of_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBEndStoryFinishACK>("bonus_factor_as_a_varint", "28 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(CardStageRecords, RecordReadFailures, CARD_STAGE_READ_FAILURES);

}  // namespace card_stage_records
}  // namespace recordcases
