// Bytes of the order board, dish, idle business, familiar guest, visit and meal-time records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/CafeOrderMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace cafe_order_records {

// The nine required numbers of an order whose id is not set.
constexpr const char* ORDER_WITHOUT_ID = "10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00";

std::shared_ptr<PBFood> StackOf(uint32_t group, uint32_t num, uint32_t position = 0) {
    auto food = MakeCleared<PBFood>();
    food->fGroupID = group;
    food->num = num;
    food->position = position;
    return food;
}

std::shared_ptr<FVisitor> GuestOf(uint32_t id, uint32_t familiarity = 0) {
    auto guest = MakeCleared<FVisitor>();
    guest->id = id;
    guest->familiarity = familiarity;
    return guest;
}

const RecordCase CAFE_ORDER_VECTORS[] = {
    // Records without fields.
    Vector<PBEnterOrderSysREQ>("enter_order_board", ""),
    Vector<PBLeaveOrderSysREQ>("leave_order_board", ""),
    Vector<PBLeaveOrderSysACK>("left_order_board", ""),
    Vector<PBFoodShopUpgradeREQ>("upgrade_cabinet", ""),
    Vector<PBFoodShopUpgradeACK>("cabinet_upgraded", ""),

    // The order board: an order's id is a required string, its nine numbers are required.
    Vector<PBOrderData>("order_without_id_writes_nine_zeros", ORDER_WITHOUT_ID),
    Vector<PBOrderData>("order_with_empty_id", [](auto& r) { r.id = ""; },
                        std::string("0A 00 ") + ORDER_WITHOUT_ID),
    Vector<PBOrderData>("open_order",
                        [](auto& r) {
                            r.id = "o1";
                            r.level = 2;
                            auto group = MakeCleared<PBFoodGroup>();
                            group->fGroupId = 7;
                            group->fNum = 3;
                            r.fGroups = {group};
                            r.customerId = 5;
                            r.genTime = 1700000000;
                            r.coin = 100;
                            r.state = 1;
                            r.res_id = 9;
                        },
                        "0A 02 6F 31 10 02 1A 04 08 07 10 03 20 05 28 80 E2 CF AA 06 30 00 38 64 40 01 48 00 50 09"),
    Vector<PBFoodGroup>("fresh_order_line", "08 00 10 00"),
    Vector<PBEnterOrderSysACK>("closed_board_writes_business", "08 00"),
    Vector<PBEnterOrderSysACK>("board_with_an_order",
                               [](auto& r) {
                                   r.business = true;
                                   r.order = MakeCleared<PBOrderData>();
                                   r.order->id = "";
                                   r.buy_times = 1;
                                   r.refresh_count = 2;
                                   r.refresh_time = 30;
                               },
                               std::string("08 01 12 12 0A 00 ") + ORDER_WITHOUT_ID + " 18 01 20 02 28 1E"),
    Vector<PBOrderInfoNotify>("fresh_board_push", "08 00"),
    Vector<PBOrderInfoNotify>("board_push_without_order", [](auto& r) { r.refresh_time = 60; }, "08 00 28 3C"),
    Vector<PBOrderAddNotify>("add_without_order", ""),
    Vector<PBOrderAddNotify>("add_order", [](auto& r) { r.order = MakeCleared<PBOrderData>(); },
                             std::string("0A 10 ") + ORDER_WITHOUT_ID),
    Vector<PBOrderRemoveNotify>("remove_without_id", ""),
    Vector<PBOrderRemoveNotify>("remove_order", [](auto& r) { r.id = "o1"; }, "0A 02 6F 31"),
    Vector<PBOrderNumNOtify>("no_orders_left", "08 00"),
    Vector<PBOrderRefreshREQ>("refresh_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<PBOrderRefreshACK>("refresh_count_only", [](auto& r) { r.refresh_count = 3; }, "10 03"),
    Vector<PBOrderRewardREQ>("deliver_without_id", ""),
    Vector<PBOrderRewardACK>("delivered_order", [](auto& r) { r.order = MakeCleared<PBOrderData>(); },
                             std::string("0A 10 ") + ORDER_WITHOUT_ID),
    Vector<PBOrderStateREQ>("close_board", "08 00"),
    Vector<PBOrderStateREQ>("open_board", [](auto& r) { r.state = true; }, "08 01"),
    Vector<PBOrderStateACK>("board_closed", "08 00"),
    Vector<PBOrderBuyTimesREQ>("buy_zero_orders", "08 00"),
    Vector<PBOrderBuyTimesACK>("fresh_bought_orders", "08 00 10 00"),

    // Dishes.
    Vector<PBFoodInitNOTIFY>("dish_state",
                             [](auto& r) {
                                 r.foods = {MakeCleared<PBCafeFood>()};
                                 r.recipes = {3, -1};
                                 auto slot = MakeCleared<PBCafeMenuFood>();
                                 slot->type = 1;
                                 r.menu = {slot};
                             },
                             "0A 04 08 00 10 00 10 03 10 FF FF FF FF FF FF FF FF FF 01 1A 04 08 00 10 01"),
    Vector<PBFoodAddNOTIFY>("new_dish_with_tip",
                            [](auto& r) {
                                r.food = MakeCleared<PBCafeFood>();
                                r.tipFlag = true;
                            },
                            "0A 04 08 00 10 00 10 01"),
    Vector<PBFoodModifyNOTIFY>("opened_dish",
                               [](auto& r) {
                                   r.food = MakeCleared<PBCafeFood>();
                                   r.food->fGroupId = 1;
                                   r.food->foodId = 2;
                                   r.food->status = PBEFoodStatus::OPENED;
                               },
                               "0A 06 08 01 10 02 28 02"),
    Vector<PBFoodUnlockREQ>("unlock_group_zero", "08 00"),
    Vector<PBFoodUnlockREQ>("signed_group_takes_ten_bytes", [](auto& r) { r.fGroupId = -1; },
                            "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBFoodUnlockACK>("unlock_reply_without_dish", ""),
    Vector<PBFoodUpgradeREQ>("upgrade_group", [](auto& r) { r.fGroupId = 7; }, "08 07"),
    Vector<PBFoodUpgradeACK>("upgrade_reply", [](auto& r) { r.food = MakeCleared<PBCafeFood>(); },
                             "0A 04 08 00 10 00"),

    // The idle business.
    Vector<PBFood>("fresh_stack", "08 00 10 00"),
    Vector<PBFood>("stack_in_a_slot",
                   [](auto& r) {
                       r.fGroupID = 7;
                       r.num = 5;
                       r.position = 2;
                   },
                   "08 07 10 05 18 02"),
    Vector<PBFood>("unsigned_group_beyond_31_bits", [](auto& r) { r.fGroupID = 0xFFFFFFFFu; },
                   "08 FF FF FF FF 0F 10 00"),
    Vector<PBFoodCooking>("fresh_batch_writes_five_required", "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBFoodCooking>("running_batch",
                          [](auto& r) {
                              r.fGroupID = 7;
                              r.count = 10;
                              r.createTime = 1700000000;
                              r.endTime = 1700000600;
                              r.interval = 60;
                              r.exp = 5;
                              r.curr = 4;
                              r.lastTime = 1700000000;
                          },
                          "08 07 10 0A 18 80 E2 CF AA 06 20 D8 E6 CF AA 06 28 3C 30 05 38 04 40 80 E2 CF AA 06"),
    Vector<PBFoodStoreNotify>("store_with_nothing_cooking", [](auto& r) { r.foods = {StackOf(7, 5)}; },
                              "0A 04 08 07 10 05"),
    Vector<PBFoodStoreNotify>("store_with_a_fresh_batch",
                              [](auto& r) { r.cooking = MakeCleared<PBFoodCooking>(); },
                              "12 0A 08 00 10 00 18 00 20 00 28 00"),
    Vector<PBFoodShopNotify>("fresh_cabinet", "08 00"),
    Vector<PBFoodShopNotify>("cabinet_on_display",
                             [](auto& r) {
                                 r.level = 2;
                                 r.foods = {StackOf(7, 1, 3)};
                                 r.reason = 1;
                             },
                             "08 02 12 06 08 07 10 01 18 03 18 01"),
    Vector<PBFoodOperateREQ>("fresh_operation", "08 00 10 00 18 00"),
    Vector<PBFoodOperateREQ>("put_into_a_slot",
                             [](auto& r) {
                                 r.operateType = 4;
                                 r.fGroupID = 7;
                                 r.num = 2;
                                 r.position = 3;
                             },
                             "08 04 10 07 18 02 20 03"),
    Vector<PBFoodOperateACK>("fresh_operation_reply", "08 00 10 00 18 00"),
    Vector<PBFoodRewardNotify>("fresh_collected_batch", "08 00 10 00 18 00"),

    // Familiar guests: three required numbers, and the order id whenever it is set.
    Vector<FVisitor>("fresh_guest_writes_three_zeros", "08 00 10 00 18 00"),
    Vector<FVisitor>("guest_with_empty_order_id", [](auto& r) { r.orderid = ""; }, "08 00 10 00 18 00 2A 00"),
    Vector<FVisitor>("guest_with_a_special_order",
                     [](auto& r) {
                         r.id = 3;
                         r.familiarity = 120;
                         r.step = 1;
                         r.storys = {1, 2};
                         r.orderid = "v3";
                         r.orderinfo = MakeCleared<PBOrderData>();
                     },
                     std::string("08 03 10 78 18 01 20 01 20 02 2A 02 76 33 32 10 ") + ORDER_WITHOUT_ID),
    Vector<PBFVisitorInfoListNotify>("guest_list", [](auto& r) { r.visitors = {GuestOf(0), GuestOf(2)}; },
                                     "0A 06 08 00 10 00 18 00 0A 06 08 02 10 00 18 00"),
    Vector<PBFVisitorUnlockNotify>("one_guest_unlocked", [](auto& r) { r.visitors = GuestOf(0); },
                                   "0A 06 08 00 10 00 18 00"),
    Vector<PBFVisitorCreateNewNotify>("no_guest", ""),
    Vector<PBFVisitorUpdateFamNotify>("familiarity_changed", [](auto& r) { r.visitors = GuestOf(4, 300); },
                                      "0A 07 08 04 10 AC 02 18 00"),
    Vector<PBFVisitorMakeOrderREQ>("make_order_zero", "08 00"),
    Vector<PBFVisitorMakeOrderACK>("made_order", [](auto& r) { r.visitor = GuestOf(1); }, "0A 06 08 01 10 00 18 00"),
    Vector<PBFVisitorCompleteOrderREQ>("complete_order", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBFVisitorCompleteOrderACK>("completed_without_guest", ""),
    Vector<PBFVisitorCompleteStoryREQ>("fresh_story_done", "08 00 10 00"),
    Vector<PBFVisitorCompleteStoryACK>("story_done",
                                       [](auto& r) {
                                           r.visitor = GuestOf(3);
                                           r.visitor->storys = {1};
                                       },
                                       "0A 08 08 03 10 00 18 00 20 01"),

    // Visits: optional strings and numbers, a 64-bit time stamp.
    Vector<PBVisitInitNOTIFY>("fresh_visit_state", ""),
    Vector<PBVisitInitNOTIFY>("visit_state",
                              [](auto& r) {
                                  auto rec = MakeCleared<PBVisitRec>();
                                  rec->uid = "a";
                                  rec->type = 1;
                                  r.recs = {rec};
                                  r.interactionBonusFlag = {true, false, true};
                                  r.prayCard = MakeCleared<PBItem>();
                                  r.prayed = true;
                              },
                              "12 05 0A 01 61 30 01 18 01 18 00 18 01 22 08 08 00 10 00 18 00 20 00 28 01"),
    Vector<PBVisitRec>("fresh_visit_record", ""),
    Vector<PBVisitRec>("visit_record",
                       [](auto& r) {
                           r.uid = "u1";
                           r.val = -1;
                           r.name = "N";
                           r.avatar = MakeCleared<PBAvatar>();
                           r.avatar->id = 2;
                           r.timestamp = 1700000000123ull;
                           r.type = 3;
                       },
                       "0A 02 75 31 10 FF FF FF FF FF FF FF FF FF 01 1A 01 4E 22 02 10 02 28 FB D0 95 FF BC 31 30 03"),
    Vector<PBVisitRec>("largest_time_stamp", [](auto& r) { r.timestamp = ~0ull; },
                       "28 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBVisitRecAddNOTIFY>("one_empty_record", [](auto& r) { r.recs = {MakeCleared<PBVisitRec>()}; },
                                "0A 00"),
    Vector<PBVisitLikeOtherREQ>("like_with_empty_uid_writes_nothing", ""),
    Vector<PBVisitLikeOtherREQ>("like", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),
    Vector<PBVisitLikeOtherACK>("liked", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),
    Vector<PBVisitGetBonusREQ>("bonus_zero_writes_nothing", ""),
    Vector<PBVisitGetBonusREQ>("bonus_two", [](auto& r) { r.id = 2; }, "08 02"),
    Vector<PBVisitGetBonusACK>("bonus_claimed", [](auto& r) { r.id = 1; }, "08 01"),
    Vector<PBVisitPrayCardSetREQ>("remove_pray_card_writes_nothing", ""),
    Vector<PBVisitPrayCardSetREQ>("set_pray_card", [](auto& r) { r.sid = 1001; }, "08 E9 07"),
    Vector<PBVisitPrayCardSetACK>("pray_card_removed", ""),
    Vector<PBVisitPrayOtherREQ>("free_prayer",
                                [](auto& r) {
                                    r.uid = "u1";
                                    r.card = MakeCleared<PBItem>();
                                    r.isFree = true;
                                },
                                "0A 02 75 31 12 08 08 00 10 00 18 00 20 00 18 01"),
    Vector<PBVisitPrayOtherACK>("paid_prayer_done", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),

    // Meal-time bonus: the index is required, 0 included.
    Vector<PBDinnerBonusInitNotify>("flags_of_two_windows", [](auto& r) { r.getFlag = {false, true}; },
                                    "08 00 08 01"),
    Vector<PBDinnerBonusGetREQ>("window_zero_is_written", "08 00"),
    Vector<PBDinnerBonusGetACK>("window_two_taken", [](auto& r) { r.idx = 2; }, "08 02"),
};
RECORD_CASES(CafeOrderRecords, RecordVectors, CAFE_ORDER_VECTORS);

const RecordCase CAFE_ORDER_READS[] = {
    Read<PBEnterOrderSysREQ>("fields_of_a_record_without_fields_are_kept", "08 01 12 00", [](auto&) {},
                             "08 01 12 00").KeepsUnknown("08 01 12 00"),
    Read<PBOrderData>("absent_id_stays_null", "10 02", [](auto& r) { r.level = 2; },
                      "10 02 20 00 28 00 30 00 38 00 40 00 48 00 50 00").KeepsUnknown(""),
    Read<FVisitor>("absent_order_id_stays_null", "18 02", [](auto& r) { r.step = 2; }, "08 00 10 00 18 02")
        .KeepsUnknown(""),
    // The single guest of a push: a second occurrence is merged into the first.
    Read<PBFVisitorUnlockNotify>("a_single_guest_sent_twice_is_one_guest", "0A 02 08 03 0A 02 10 05",
                                 [](auto& r) { r.visitors = GuestOf(3, 5); }, "0A 06 08 03 10 05 18 00")
        .KeepsUnknown(""),
    Read<PBFVisitorInfoListNotify>("the_same_bytes_are_two_guests_in_the_list", "0A 02 08 03 0A 02 10 05",
                                   [](auto& r) { r.visitors = {GuestOf(3), GuestOf(0, 5)}; },
                                   "0A 06 08 03 10 00 18 00 0A 06 08 00 10 05 18 00").KeepsUnknown(""),
    Read<PBDinnerBonusInitNotify>("packed_flags", "0A 02 00 01", [](auto& r) { r.getFlag = {false, true}; },
                                  "08 00 08 01").KeepsUnknown(""),
    Read<PBVisitInitNOTIFY>("packed_bonus_flags", "1A 03 01 01 00",
                            [](auto& r) { r.interactionBonusFlag = {true, true, false}; }, "18 01 18 01 18 00")
        .KeepsUnknown(""),
    Read<PBVisitRec>("time_stamp_as_fixed64", "29 7B 68 E5 CF 8B 01 00 00",
                     [](auto& r) { r.timestamp = 1700000000123ull; }, "28 FB D0 95 FF BC 31").KeepsUnknown(""),
    Read<PBFoodStoreNotify>("stacks_without_a_batch", "0A 04 08 07 10 05 0A 00",
                            [](auto& r) { r.foods = {StackOf(7, 5), StackOf(0, 0)}; },
                            "0A 04 08 07 10 05 0A 04 08 00 10 00").KeepsUnknown(""),
};
RECORD_CASES(CafeOrderRecords, RecordReads, CAFE_ORDER_READS);

const RecordCase CAFE_ORDER_WRITE_FAILURES[] = {
    WriteFails<PBFoodInitNOTIFY>("dish_with_status_zero",
                                 [](auto& r) {
                                     r.foods = {MakeCleared<PBCafeFood>()};
                                     r.foods[0]->status = PBEFoodStatus{0};
                                 },
                                 WireErrorCode::Enumeration),
    WriteFails<PBVisitRecAddNOTIFY>("null_record_in_the_list", [](auto& r) { r.recs = {nullptr}; },
                                    WireErrorCode::NullReference),
};
RECORD_CASES(CafeOrderRecords, RecordWriteFailures, CAFE_ORDER_WRITE_FAILURES);

const RecordCase CAFE_ORDER_READ_FAILURES[] = {
    // fGroupID is unsigned: the ten-byte form of -1 does not fit.
    ReadFails<PBFood>("unsigned_group_of_minus_one", "08 FF FF FF FF FF FF FF FF FF 01", WireErrorCode::Overflow),
    ReadFails<PBOrderStateREQ>("state_of_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBDinnerBonusInitNotify>("packed_flag_of_three", "0A 02 01 03", WireErrorCode::InvalidBoolean),
    ReadFails<PBOrderData>("id_as_a_number", "08 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(CafeOrderRecords, RecordReadFailures, CAFE_ORDER_READ_FAILURES);

}  // namespace cafe_order_records
}  // namespace recordcases
