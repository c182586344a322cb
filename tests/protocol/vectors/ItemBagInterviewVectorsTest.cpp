// Byte vectors of the item bag pushes, card lock, item destroy, interview, start-up end, leave,
// limited gift, Lua text and payment order records.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace item_bag_interview_vectors {

std::shared_ptr<PBItem> BagItem(uint32_t sid, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItem>();
    item->sid = sid;
    item->itemType = 1;
    item->id = id;
    item->num = num;
    return item;
}

std::shared_ptr<PBInterview> Interview(int32_t id, int32_t value) {
    auto interview = MakeCleared<PBInterview>();
    interview->id = id;
    interview->interviewVal = value;
    return interview;
}

const RecordCase VECTORS[] = {
    // Card lock: the operation written always, LOCK included.
    Vector<PBItemSetAttrREQ>("set_attr_req_fresh_lock", "08 00 10 00"),
    Vector<PBItemSetAttrREQ>("set_attr_req_unlock", [](auto& r) {
        r.operType = PBE_CardOperation::UNLOCK;
        r.sid = 7;
    }, "08 01 10 07"),
    Vector<PBItemSetAttrACK>("set_attr_ack_fresh_lock", "08 00 10 00"),
    Vector<PBItemSetAttrACK>("set_attr_ack_unlock", [](auto& r) { r.operType = PBE_CardOperation::UNLOCK; },
                             "08 01 10 00"),
    // Payment order and limited gifts.
    Vector<PBVelMoOrderNOTIFY>("velmo_fresh", "08 00"),
    Vector<PBVelMoOrderNOTIFY>("velmo_paid", [](auto& r) {
        r.success = true;
        r.cash = 600;
    }, "08 01 10 D8 04"),
    Vector<PBLimitedInfoREQ>("limited_req_zero", "08 00"),
    Vector<PBLimitedInfoACK>("limited_ack_zero", "08 00"),
    Vector<PBLimitedInfoACK>("limited_ack_negative", [](auto& r) { r.type = -2; }, "08 FE FF FF FF FF FF FF FF FF 01"),
    // Interviews: both numbers left out while 0.
    Vector<PBInterview>("interview_fresh", ""),
    Vector<PBInterview>("interview_value_minus_one", [](auto& r) { r.interviewVal = -1; },
                        "10 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBInterview>("interview_both", [](auto& r) { r = *Interview(3, 20); }, "08 03 10 14"),
    Vector<PBInterviewUpdateNOTIFY>("interview_update_two", [](auto& r) {
        r.interview = {Interview(1, 2), Interview(0, 0)};
    }, "0A 04 08 01 10 02 0A 00"),
    // Id lists: one key per element, read in both forms.
    Vector<PBItemDestroyREQ>("destroy_sids_unpacked", [](auto& r) { r.sids = {3, 5}; }, "08 03 08 05")
        .AlsoReads("0A 02 03 05"),
    Vector<PBItemRemoveNOTIFY>("remove_sids_unpacked", [](auto& r) { r.sids = {3, 5}; }, "08 03 08 05")
        .AlsoReads("0A 02 03 05"),
    Vector<PBHistoryCardsNOTIFY>("history_ids_unpacked", [](auto& r) { r.ids = {3, 5}; }, "08 03 08 05")
        .AlsoReads("0A 02 03 05"),
    Vector<PBHistoryCardsNOTIFY>("history_star_ids_unpacked", [](auto& r) { r.starIds = {3, 5}; }, "10 03 10 05")
        .AlsoReads("12 02 03 05"),
    Vector<PBHistoryCardsNOTIFY>("history_both_lists", [](auto& r) {
        r.ids = {1, 2};
        r.starIds = {2};
    }, "08 01 08 02 10 02").AlsoReads("10 02 08 01 08 02").AlsoReads("12 01 02 0A 02 01 02"),
    // Bag pushes.
    Vector<PBItemBagNOTIFY>("bag_empty", ""),
    Vector<PBItemBagNOTIFY>("bag_two_items", [](auto& r) {
        r.items = {BagItem(1, 2, 3), BagItem(4, 5, 6)};
        r.items.back()->itemCard = MakeCleared<PBItemCard>();
    }, "0A 08 08 01 10 01 18 02 20 03 0A 14 08 04 10 01 18 05 20 06 2A 0A 08 00 10 00 18 00 20 00 28 00"),
    Vector<PBItemAddNOTIFY>("add_one", [](auto& r) { r.items = {BagItem(1, 2, 3)}; }, "0A 08 08 01 10 01 18 02 20 03"),
    Vector<PBItemModifyNOTIFY>("modify_one", [](auto& r) { r.items = {MakeCleared<PBItem>()}; },
                               "0A 08 08 00 10 00 18 00 20 00"),
    Vector<PBItemDestroyACK>("destroy_ack", [](auto& r) { r.items = {GainedItem(1, 2, 3)}; }, "0A 06 08 01 10 02 18 03"),
    Vector<PBItemLackNotify>("lack_fresh", "08 00 10 00 18 00"),
    Vector<PBItemLackNotify>("lack", [](auto& r) {
        r.code = 268;
        r.category = 2;
        r.id = 15;
    }, "08 8C 02 10 02 18 0F"),
    // Lua text: null left out, empty written.
    Vector<PBLuaJsonREQ>("lua_json_null", ""),
    Vector<PBLuaJsonREQ>("lua_json_empty", [](auto& r) { r.json = ""; }, "0A 00"),
    Vector<PBLuaJsonACK>("lua_json_ack", [](auto& r) { r.json = "{}"; }, "0A 02 7B 7D"),
    // Records without fields.
    Vector<PBInitEndNOTIFY>("init_end_fresh", ""),
    Vector<PBInitEndNOTIFY>("init_end_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBLeaveCafeREQ>("leave_cafe_req_fresh", ""),
    Vector<PBLeaveCafeREQ>("leave_cafe_req_retained", [](auto& r) { Retain(r, "10 02"); }, "10 02"),
    Vector<PBLeaveCafeACK>("leave_cafe_ack_fresh", ""),
    Vector<PBLeaveCafeACK>("leave_cafe_ack_retained", [](auto& r) { Retain(r, "1A 01 61"); }, "1A 01 61"),
    Vector<PBLeaveOrderSysREQ>("leave_order_req_fresh", ""),
    Vector<PBLeaveOrderSysREQ>("leave_order_req_retained", [](auto& r) { Retain(r, "25 01 00 00 00"); },
                               "25 01 00 00 00"),
    Vector<PBLeaveOrderSysACK>("leave_order_ack_fresh", ""),
    Vector<PBLeaveOrderSysACK>("leave_order_ack_retained", [](auto& r) { Retain(r, "08 01 08 02"); }, "08 01 08 02"),
};

RECORD_CASES(ItemBagInterview, ItemBagInterviewVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBItemDestroyREQ>("sids_append", [](auto& r) { r.sids = {1}; }, "0A 02 03 05 08 07",
                           [](auto& r) { r.sids = {1, 3, 5, 7}; }),
    Into<PBItemBagNOTIFY>("items_each_a_new_record", [](auto& r) { r.items = {BagItem(1, 2, 3)}; }, "0A 02 08 09",
                          [](auto& r) {
                               r.items = {BagItem(1, 2, 3), MakeCleared<PBItem>()};
                               r.items.back()->sid = 9;
                          }),
};

RECORD_CASES(ItemBagInterview, ItemBagInterviewMerges, MERGES);

const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBItemSetAttrREQ>("set_attr_req_two", [](auto& r) { r.operType = PBE_CardOperation{2}; }, "08",
                                 WireErrorCode::Enumeration,
                                 "No wire-value is mapped to the enum tvrprotocol.PBE_CardOperation.2 at position 1"),
    WriteFails<PBItemSetAttrACK>("set_attr_ack_minus_one", [](auto& r) { r.operType = PBE_CardOperation{-1}; }, "08",
                                 WireErrorCode::Enumeration,
                                 "No wire-value is mapped to the enum tvrprotocol.PBE_CardOperation.-1 at position 1"),
};

RECORD_CASES(ItemBagInterview, ItemBagInterviewWriteFailures, WRITE_FAILURES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBItemSetAttrREQ>("set_attr_req_two", "08 02", WireErrorCode::Enumeration,
                                "No tvrprotocol.PBE_CardOperation enum is mapped to the wire-value 2"),
    ReadFails<PBItemSetAttrACK>("set_attr_ack_two", "10 07 08 02", WireErrorCode::Enumeration,
                                "No tvrprotocol.PBE_CardOperation enum is mapped to the wire-value 2"),
    ReadFails<PBVelMoOrderNOTIFY>("success_two", "08 02", WireErrorCode::InvalidBoolean),
};

RECORD_CASES(ItemBagInterview, ItemBagInterviewReadFailures, READ_FAILURES);

}  // namespace item_bag_interview_vectors
