// Byte vectors of the cafe equipment, cafe visit, card growth and companion album records, with
// the bag item and its card part.

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace cafe_visit_card_growth_vectors {

using CcInfo = PBCcAllDataNOTIFY::PBCcInfo;
using CcEvent = PBCcAllDataNOTIFY::PBCcEventInfo;
using CcPlace = PBCcAllDataNOTIFY::PBCcPlaceRewardInfo;

// Both numbers are written even at zero, so a sub item takes four bytes when its values are small:
// SubItem(6, 0) is "08 06 10 00".
std::shared_ptr<PBSubItem> SubItem(uint32_t sid, uint32_t num) {
    auto item = MakeCleared<PBSubItem>();
    item->sid = sid;
    item->num = num;
    return item;
}

// The area has no places, so for the small ids used here it is two bytes, "08" and the id. Tests
// of area lists can then tell elements apart by id alone.
std::shared_ptr<PBCafeData::Area> AreaWithId(int32_t id) {
    auto area = MakeCleared<PBCafeData::Area>();
    area->id = id;
    return area;
}

// ReadsAs is for a record that does not come back as it was written. A visit record whose userName
// was reset writes no bytes, and no bytes read as an untouched record, so that is what the case
// expects instead of the null name.
const RecordCase VECTORS[] = {
    // Equipment.
    Vector<PBCafeUnlockEquipmentREQ>("unlock_equipment_req_zero", "08 00"),
    Vector<PBCafeUpgradeEquipmentREQ>("upgrade_equipment_req", [](auto& r) { r.eGroupId = -1; },
                                      "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBCafeUnlockEquipmentACK>("unlock_equipment_ack_without_equipment", ""),
    Vector<PBCafeUpgradeEquipmentACK>("upgrade_equipment_ack", [](auto& r) {
        // The equipmentId is written in any case, while recipeId and endTimestamp are left out at
        // zero, which gives a body of four bytes.
        r.equipment = MakeCleared<PBCafeEquipment>();
        r.equipment->eGroupId = 1;
        r.equipment->equipmentId = 2;
    }, "0A 04 08 01 10 02"),
    // The visited cafe.
    Vector<PBCafeVisitData>("visit_data_fresh_writes_nothing", ""),
    Vector<PBCafeVisitData>("visit_data_null_user_name", [](auto& r) { r.userName.reset(); }, "")
        .ReadsAs([](auto&) {}),
    Vector<PBCafeVisitData>("visit_data_full", [](auto& r) {
        // A fresh visit record writes nothing at all, so each scalar needs a value other than its
        // default to appear. The areas come first, one "0A" entry for each, and the other fields
        // follow in the order of their numbers up to 11.
        r.areas = {AreaWithId(1), AreaWithId(2)};
        r.delicacyLv = 2;
        r.popularityLv = 3;
        r.luxuryLv = 4;
        r.cafeLv = 5;
        r.liked = true;
        r.userName = "a";
        // Whether the card is written depends on the pointer and not on its contents: a cleared
        // item still gives "42 08" and its four zero fields. The item's own itemCard is null and
        // adds nothing.
        r.prayCard = MakeCleared<PBItem>();
        r.isPrayForFree = true;
        r.likeAndPrayTimes = 10;
        r.prayForFreeTimes = 11;
    }, "0A 02 08 01 0A 02 08 02 10 02 18 03 20 04 28 05 30 01 3A 01 61 42 08 08 00 10 00 18 00 20 00 48 01 50 0A "
       "58 0B"),
    Vector<PBCafeVisitData>("visit_data_pray_card_twice_merges", [](auto& r) {
        // The alternative input splits the item: sid comes in the first piece and num in the
        // second. The second piece must go into the item the first one made; replacing that item
        // would lose sid.
        r.prayCard = MakeCleared<PBItem>();
        r.prayCard->sid = 4;
        r.prayCard->num = 2;
    }, "42 08 08 04 10 00 18 00 20 02").AlsoReads("42 02 08 04 42 02 20 02"),
    Vector<PBCafeVisitGetREQ>("visit_get_req_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBCafeVisitGetREQ>("visit_get_req_null_uid", ""),
    Vector<PBCafeVisitGetREQ>("visit_get_req_scene", [](auto& r) {
        // The request distinguishes an empty uid, written as "0A 00", from a null one, which is
        // not written. Code that fills the request has to keep the two apart.
        r.uid = "u";
        r.sceneFrom = "ab";
    }, "0A 01 75 12 02 61 62"),
    Vector<PBCafeVisitGetACK>("visit_get_ack_empty_uid", [](auto& r) { r.uid = ""; }, ""),
    Vector<PBCafeVisitGetACK>("visit_get_ack_full", [](auto& r) {
        // The answer differs from the request here: an empty uid is left out, so only a filled one
        // appears. The fresh cafe has no bytes of its own and is still written as "12 00", which
        // tells it from an absent cafe.
        r.uid = "u";
        r.cafe = MakeCleared<PBCafeVisitData>();
        r.sceneFrom = "s";
    }, "0A 01 75 12 00 1A 01 73"),
    Vector<PBCafeVisitGetACK>("visit_get_ack_cafe_twice_merges", [](auto& r) {
        // Both pieces of the cafe end up in one record. Their areas are collected, while the later
        // cafeLv of 7 replaces the earlier 3.
        r.cafe = MakeCleared<PBCafeVisitData>();
        r.cafe->areas = {AreaWithId(1), AreaWithId(2)};
        r.cafe->cafeLv = 7;
    }, "12 0A 0A 02 08 01 0A 02 08 02 28 07").AlsoReads("12 06 0A 02 08 01 28 03 12 06 0A 02 08 02 28 07"),
    // The bag item and its card part.
    Vector<PBItemCard>("item_card_fresh", "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBItemCard>("item_card_locked", [](auto& r) { r.locked = true; }, "08 00 10 00 18 00 20 00 28 01"),
    Vector<PBItem>("item_fresh_without_card", "08 00 10 00 18 00 20 00"),
    Vector<PBItem>("item_with_card", [](auto& r) {
        // 1001 is 7 times 128 plus 105, so the low byte is 105 with the high bit set, E9, and the
        // high one is 07.
        r.sid = 1001;
        r.itemType = 3;
        r.id = 20;
        r.num = 1;
        // The card is field 5 and is missing from an item without one. Once present, its five
        // fields are written even where they are zero or false, so its length is 0A although only
        // two of them are set.
        r.itemCard = MakeCleared<PBItemCard>();
        r.itemCard->level = 9;
        r.itemCard->locked = true;
    }, "08 E9 07 10 03 18 14 20 01 2A 0A 08 00 10 00 18 09 20 00 28 01"),
    Vector<PBSubItem>("sub_item_fresh", "08 00 10 00"),
    // Card growth.
    Vector<PBCardChipCompoundREQ>("chip_compound_req_zero", "08 00"),
    Vector<PBCardChipCompoundACK>("chip_compound_ack", [](auto& r) { r.item = GainedItem(3, 20, 1, true); },
                                  "0A 08 08 03 10 14 18 01 20 01"),
    Vector<PBCardUpgradeREQ>("upgrade_req_zeros", "08 00 10 00"),
    Vector<PBCardUpgradeACK>("upgrade_ack_zero", "08 00"),
    Vector<PBCardUpLevelACK>("up_level_ack_zero", "08 00"),
    Vector<PBCardUpStarACK>("up_star_ack_zero", "08 00"),
    Vector<PBCardUpLevelREQ>("up_level_req_items", [](auto& r) {
        // The second sub item has a num of zero and still takes a full entry. An empty itemList,
        // by contrast, leaves no trace in the bytes.
        r.sid = 1001;
        r.itemList = {SubItem(5, 2), SubItem(6, 0)};
    }, "08 E9 07 12 04 08 05 10 02 12 04 08 06 10 00"),
    Vector<PBCardUpStarREQ>("up_star_req_items", [](auto& r) { r.itemList = {SubItem(0, 0)}; },
                            "08 00 12 04 08 00 10 00"),
    // The companion album.
    Vector<CcPlace>("place_reward_fresh", "08 00 10 00 18 00"),
    Vector<CcPlace>("place_reward_flags", [](auto& r) {
        // Both flags are written when false too, as place_reward_fresh shows. This is unlike liked
        // in the visit record, which is left out unless true.
        r.place = 2;
        r.event_flag = true;
        r.choice_flag = true;
    }, "08 02 10 01 18 01"),
    Vector<CcEvent>("event_choices_unpacked", [](auto& r) { r.choice_list = {3, 5}; }, "08 00 10 03 10 05")
        .AlsoReads("08 00 12 02 03 05")
        .AlsoReads("12 02 03 05"),
    Vector<CcEvent>("event_packed_then_unpacked_in_order", [](auto& r) { r.choice_list = {3, 5, 7, 1}; },
                    "08 00 10 03 10 05 10 07 10 01")
        .AlsoReads("12 02 03 05 10 07 10 01")
        .AlsoReads("10 03 12 02 05 07 08 00 10 01"),
    Vector<CcInfo>("info_fresh", "08 00 10 00"),
    Vector<CcInfo>("info_lists", [](auto& r) {
        // After each list is assigned, back() changes its last element only. The first place
        // reward therefore stays all zeros and is written in full, six bytes, in front of the one
        // for place 1. The event keeps its zero id as "08 00" before its single choice.
        r.people = 1;
        r.award_step = 2;
        r.place_rewards = {MakeCleared<CcPlace>(), MakeCleared<CcPlace>()};
        r.place_rewards.back()->place = 1;
        r.event_list = {MakeCleared<CcEvent>()};
        r.event_list.back()->choice_list = {4};
    }, "08 01 10 02 1A 06 08 00 10 00 18 00 1A 06 08 01 10 00 18 00 22 04 08 00 10 04"),
    Vector<PBCcAllDataNOTIFY>("all_data_empty", ""),
    Vector<PBCcAllDataNOTIFY>("all_data_two_people", [](auto& r) {
        r.cc_info = {MakeCleared<CcInfo>(), MakeCleared<CcInfo>()};
        r.cc_info.back()->people = 3;
    }, "0A 04 08 00 10 00 0A 04 08 03 10 00"),
    Vector<PBCcRewardREQ>("reward_req_zeros", "08 00 10 00 18 00"),
    Vector<PBCcRewardACK>("reward_ack", [](auto& r) {
        r.people = 3;
        r.type = 2;
        r.type_param = 5;
    }, "08 03 10 02 18 05"),
    Vector<PBCcUpdateNOTIFY>("update_choices", [](auto& r) {
        // The writer gives each choice its own "18" key after the two scalars. The packed form "1A
        // 02 01 02" is accepted on reading and gives the same list.
        r.people = 3;
        r.event_id = 8;
        r.choice_list = {1, 2};
    }, "08 03 10 08 18 01 18 02").AlsoReads("08 03 10 08 1A 02 01 02"),
    Vector<PBCcUpdateNOTIFY>("update_zeros", "08 00 10 00"),
};

RECORD_CASES(CafeVisitCardGrowth, CafeVisitCardGrowthVectors, VECTORS);

// A repeated record field and a single one behave differently when read into a held record: an
// area from the input becomes a new element, while the pray card is filled in where it is. Choices
// are appended in input order across the packed and the unpacked part.
const RecordCase MERGES[] = {
    Into<PBCafeVisitData>("areas_are_each_a_new_record", [](auto& r) { r.areas = {AreaWithId(1)}; },
                          "0A 02 08 02", [](auto& r) { r.areas = {AreaWithId(1), AreaWithId(2)}; }),
    Into<PBCafeVisitData>("pray_card_into_the_one_held", [](auto& r) {
        // The held card is two levels down, inside the item of the visit record, and has only its
        // star set. The input reaches the same depth but brings just level and locked.
        r.prayCard = MakeCleared<PBItem>();
        r.prayCard->itemCard = MakeCleared<PBItemCard>();
        r.prayCard->itemCard->star = 2;
    }, "42 06 2A 04 18 05 28 01", [](auto& r) {
        // The star must survive next to the new level and lock, so merging has to go on through
        // each nested record. Replacing either the item or its card would put the star back to
        // zero.
        r.prayCard = MakeCleared<PBItem>();
        r.prayCard->itemCard = MakeCleared<PBItemCard>();
        r.prayCard->itemCard->star = 2;
        r.prayCard->itemCard->level = 5;
        r.prayCard->itemCard->locked = true;
    }),
    Into<PBCardUpStarREQ>("item_list_appends", [](auto& r) { r.itemList = {SubItem(1, 1)}; }, "12 02 08 02",
                          [](auto& r) { r.itemList = {SubItem(1, 1), SubItem(2, 0)}; }),
    Into<CcEvent>("choices_append", [](auto& r) { r.choice_list = {9}; }, "12 02 03 05 10 07",
                  [](auto& r) { r.choice_list = {9, 3, 5, 7}; }),
};

RECORD_CASES(CafeVisitCardGrowth, CafeVisitCardGrowthMerges, MERGES);

// Both inputs start with key 28, field 5 as a varint. In the card part that is the locked flag,
// and 2 is not a boolean. In the item it is the nested card, which needs the key 2A and a length,
// so the read fails on the wire type.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBItemCard>("locked_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBItem>("card_as_varint", "28 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(CafeVisitCardGrowth, CafeVisitCardGrowthReadFailures, READ_FAILURES);

}  // namespace cafe_visit_card_growth_vectors
