// Byte vectors of the trigger gift bag, resource and VIP records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace trigger_gift_resource_vip_vectors {

// Checks the bytes of the gift bag, resource and VIP messages in both directions, including input
// and records that must be refused. Bag and Item build the nested records that the tables put into
// lists, and ITEM_123 holds the bytes of one such item for reuse in the expected strings. The
// tables run from writes through reads to the two kinds of failure, and each is registered by the
// RECORD_CASES line that follows it.
std::shared_ptr<PBTriggerGiftBag> Bag(uint32_t id, uint32_t startTime = 0) {
    return New<PBTriggerGiftBag>([&](PBTriggerGiftBag& r) {
        r.id = id;
        r.startTime = startTime;
    });
}

// The three numbers become fields 1 to 3 of the item. Unlike a gift bag, an item writes them even
// at zero, so a cleared one has the body 08 00 10 00 18 00.
std::shared_ptr<PBItemDis> Item(uint32_t category, uint32_t id, uint32_t num) {
    return New<PBItemDis>([&](PBItemDis& r) {
        r.category = category;
        r.id = id;
        r.num = num;
    });
}
// Body of Item(1, 2, 3) without its key and length, as those depend on the message around it: 12
// 06 in the purchase reply and 1A 06 in the VIP reply. It is joined to its neighbours as a string
// literal, so they must supply the separating spaces.
#define ITEM_123 "08 01 10 02 18 03"

// Which zeros are written depends on the field. A bag of zeros is empty and flags that are false
// are left out, but ret is written as 18 00 and the VIP level and money as 08 00 10 00. A ret of
// -1 is sign-extended to 64 bits and so takes ten bytes.
const RecordCase VECTORS[] = {
    // Gift bags.
    Vector<PBTriggerGiftBag>("bag_id_only", [](auto& r) { r.id = 12; }, "08 0C"),
    Vector<PBTriggerGiftBag>("bag_of_zeros", nullptr, ""),
    Vector<PBTriggerGiftBag>("bag_started", [](auto& r) { r = *Bag(1, 1700000000); }, "08 01 10 80 E2 CF AA 06"),
    Vector<PBTriggerGiftBag>("bag_start_only", [](auto& r) { r.startTime = 5; }, "10 05"),
    Vector<PBTriggerGiftBagNOTIFY>("bags_none_flags_false", nullptr, ""),
    Vector<PBTriggerGiftBagNOTIFY>("bags_of_zeros", [](auto& r) { r.giftBag = {Bag(0)}; }, "0A 00"),
    Vector<PBTriggerGiftBagNOTIFY>("only_cash_limited", [](auto& r) { r.firstCashLimited = true; }, "28 01"),
    Vector<PBTriggerGiftBagNOTIFY>("bags_and_every_flag", [](auto& r) {
        // The first bag has no start time and takes two bytes; the second adds 10 05 and takes
        // four.
        r.giftBag = {Bag(12), Bag(13, 5)};
        // The flags are fields 2 to 6 in this order, with keys 10, 18, 20, 28 and 30. Since they
        // share the value 01, this row alone could not show two of them swapped; the row that sets
        // just firstCashLimited pins that one to 28.
        r.firstStaminaLimited = true;
        r.firstSpiritLimited = true;
        r.firstCoinLimited = true;
        r.firstCashLimited = true;
        r.firstExpLimited = true;
    }, "0A 02 08 0C 0A 04 08 0D 10 05 10 01 18 01 20 01 28 01 30 01"),
    Vector<PBTriggerGiftBagAddNOTIFY>("added_none", nullptr, ""),
    Vector<PBTriggerGiftBagAddNOTIFY>("added_in_list_order", [](auto& r) { r.giftBag = {Bag(2), Bag(0), Bag(1)}; },
     "0A 02 08 02 0A 00 0A 02 08 01"),
    Vector<PBTriggerGiftBagBuyREQ>("buy_id_zero", nullptr, ""),
    Vector<PBTriggerGiftBagBuyREQ>("buy", [](auto& r) { r.id = 5; }, "08 05"),
    Vector<PBTriggerGiftBagBuyACK>("bought_nothing_ret_zero", nullptr, "18 00"),
    Vector<PBTriggerGiftBagBuyACK>("bought_ret_minus_one", [](auto& r) { r.ret = -1; }, "18 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBTriggerGiftBagBuyACK>("bought_offer_gone", [](auto& r) {
        r.id = 5;
        // 347 is the varint DB 02, that is 91 + 2 * 128.
        r.ret = 347;
    }, "08 05 18 DB 02"),
    Vector<PBTriggerGiftBagBuyACK>("bought_items", [](auto& r) {
        // ret is not set here, yet 18 00 follows the items because that field is written at zero
        // too.
        r.id = 5;
        r.items = {Item(1, 2, 3), MakeCleared<PBItemDis>()};
    }, "08 05 12 06 " ITEM_123 " 12 06 08 00 10 00 18 00 18 00"),
    // Resources.
    Vector<PBUpdateResourceNOTIFY>("resources_none", nullptr, ""),
    Vector<PBUpdateResourceNOTIFY>("resources", [](auto& r) {
        r.resource.push_back(New<PBResourceData>([](PBResourceData& d) {
            d.type = 1;
            d.id = 2;
            d.value = 3;
        }));
        // A cleared resource writes its three zeros, so its element is six bytes long like the
        // filled one before it.
        r.resource.push_back(MakeCleared<PBResourceData>());
    }, "0A 06 08 01 10 02 18 03 0A 06 08 00 10 00 18 00"),
    // VIP.
    Vector<PBVipDataNOTIFY>("vip_state_zero", nullptr, "08 00 10 00"),
    Vector<PBVipDataNOTIFY>("vip_state_levels_rewarded", [](auto& r) { r.rewarded_levels = {1, 2}; },
     "08 00 10 00 18 01 18 02"),
    Vector<PBVipDataNOTIFY>("vip_state", [](auto& r) {
        r.level = 3;
        r.money = 300;
        // A level of zero inside the list is an element like any other and gives 18 00.
        r.rewarded_levels = {0};
    }, "08 03 10 AC 02 18 00"),
    Vector<PBVipRewardREQ>("vip_claim_zero", nullptr, "08 00"),
    Vector<PBVipRewardREQ>("vip_claim", [](auto& r) { r.level = 4; }, "08 04"),
    Vector<PBVipRewardACK>("vip_claimed_nothing", nullptr, "08 00"),
    Vector<PBVipRewardACK>("vip_claimed", [](auto& r) {
        r.level = 3;
        // The levels are field 2 in this reply but field 3 in PBVipDataNOTIFY, hence the key 10
        // here and 18 there.
        r.rewarded_levels = {1, 2, 3};
        r.items = {Item(1, 2, 3)};
    }, "08 03 10 01 10 02 10 03 1A 06 " ITEM_123),
};

RECORD_CASES(TriggerGiftResourceVip, TriggerGiftResourceVipVectors, VECTORS);

// Reading and writing back need not give the input again: flags sent as false disappear, while an
// absent ret or VIP level gains its written zero.
const RecordCase READS[] = {
    Read<PBTriggerGiftBagNOTIFY>("empty_bag_is_a_new_bag", "0A 00", [](auto& r) { r.giftBag = {Bag(0)}; }, "0A 00"),
    Read<PBVipRewardACK>("levels_packed_then_single", "12 02 03 04 10 05", [](auto& r) { r.rewarded_levels = {3, 4, 5}; },
     "08 00 10 03 10 04 10 05"),
    Read<PBVipDataNOTIFY>("levels_packed", "1A 02 01 02 10 07", [](auto& r) {
        // The money follows the packed levels in the input but precedes them in the output, after
        // a level of zero that was never received.
        r.money = 7;
        r.rewarded_levels = {1, 2};
    }, "08 00 10 07 18 01 18 02"),
    Read<PBTriggerGiftBagBuyACK>("ret_missing_stays_zero", "08 05", [](auto& r) { r.id = 5; }, "08 05 18 00"),
    Read<PBTriggerGiftBagNOTIFY>("flags_false_written_out", "10 00 28 00 30 01", [](auto& r) { r.firstExpLimited = true; },
     "30 01"),
    Into<PBVipRewardACK>("appends_to_the_lists_held", [](auto& r) {
        // The record already holds a level and one element in each list, so the case can tell
        // appending from replacing.
        r.level = 1;
        r.rewarded_levels = {1};
        r.items = {Item(1, 2, 3)};
    }, "10 02 1A 00", [](auto& r) {
        // The input has no field 1, so the level held stays at 1.
        r.level = 1;
        r.rewarded_levels = {1, 2};
        // 1A 00 is an item with an empty body. It adds a new element of zeros and does not touch
        // the item already held.
        r.items = {Item(1, 2, 3), MakeCleared<PBItemDis>()};
    }, "08 01 10 01 10 02 1A 06 " ITEM_123 " 1A 06 08 00 10 00 18 00"),
};

RECORD_CASES(TriggerGiftResourceVip, TriggerGiftResourceVipReads, READS);

// A null element fails once its key is out, which leaves the lone 0A in the first row.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBUpdateResourceNOTIFY>("absent_resource", [](auto& r) { r.resource = {nullptr}; }, "0A",
                                       WireErrorCode::NullReference),
    WriteFails<PBTriggerGiftBagBuyACK>("absent_item_before_ret", [](auto& r) {
        // The id goes out before the items, so 08 05 precedes the failing key 12, and the 18 00 of
        // ret is not reached.
        r.id = 5;
        r.items = {nullptr};
    }, "08 05 12", WireErrorCode::NullReference),
};

RECORD_CASES(TriggerGiftResourceVip, TriggerGiftResourceVipWriteFailures, WRITE_FAILURES);

// A boolean accepts no varint other than 0 or 1, and the third row shows the same error coming up
// from inside a nested item. In the last row the packed length says 5 while two bytes remain.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBTriggerGiftBagNOTIFY>("flag_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTriggerGiftBagNOTIFY>("bag_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBVipRewardACK>("item_flag_two", "1A 02 20 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBVipDataNOTIFY>("levels_packed_past_the_end", "1A 05 01 02", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(TriggerGiftResourceVip, TriggerGiftResourceVipReadFailures, READ_FAILURES);

}  // namespace trigger_gift_resource_vip_vectors
