// Byte vectors of the xinfa records of both families (XinFa... and Xinfa...), on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace xinfa_vectors {

using Attr = XinfaItem::XinfaItemAttr;
using Param = XinFaData::Param;

// Makes an entry whose param is unset. The sid is written even at zero, the timestamp only when it
// is not: Entry(1) gives 08 01, and Entry(3, 4) gives 08 03 18 04. The lambda captures the
// arguments by reference, so it has to run before this function returns.
std::shared_ptr<XinFaData> Entry(uint32_t sid, uint32_t added = 0) {
    return New<XinFaData>([&](XinFaData& r) {
        r.sid = sid;
        r.add_timestamp = added;
    });
}

// Makes an item with the same split: xid is written even at zero, id is not. ItemOf(0) gives 08 00
// and ItemOf(2, 3) gives 08 02 10 03.
std::shared_ptr<XinfaItem> ItemOf(uint32_t xid, uint32_t id = 0) {
    return New<XinfaItem>([&](XinfaItem& r) {
        r.xid = xid;
        r.id = id;
    });
}

// Makes attributes for an item to hold. The level is written even at zero and exp is left out
// there, so AttrOf(0) gives 08 00 and AttrOf(5, 6) gives 08 05 10 06.
std::shared_ptr<Attr> AttrOf(uint32_t level, uint32_t exp = 0) {
    return New<Attr>([&](Attr& r) {
        r.level = level;
        r.exp = exp;
    });
}

// Write rows. Where a new record still gives bytes, as with 08 00 10 00 for Param, those fields
// are written even at zero; the others appear only once set. Hex digits may be in either case.
const RecordCase VECTORS[] = {
    // XinFa entries.
    Vector<Param>("param_of_zeros", nullptr, "08 00 10 00"),
    Vector<Param>("param_every_field", [](auto& r) {
        r.id = 1;
        r.level = 2;
        r.exp = 3;
        r.group = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<XinFaData>("entry_bare", [](auto& r) { r = *Entry(1); }, "08 01"),
    Vector<XinFaData>("entry_new", nullptr, "08 00"),
    Vector<XinFaData>("entry_every_field", [](auto& r) {
        // The whole record is assigned first and param afterwards. In the other order the copy
        // would wipe param, since Entry leaves it unset.
        r = *Entry(1, 300);
        // A present but untouched param still takes six bytes: tag 12, length 04, then its two
        // zeros 08 00 10 00. The timestamp 300 follows as 18 AC 02, because fields go out by
        // number and not in the order they were set.
        r.param = MakeCleared<Param>();
    }, "08 01 12 04 08 00 10 00 18 AC 02"),
    Vector<XinFaAdd>("entries_added_none", nullptr, ""),
    Vector<XinFaAdd>("entries_added", [](auto& r) { r.xinfas = {Entry(1), Entry(0)}; }, "0A 02 08 01 0A 02 08 00"),
    Vector<XinFaBag>("entry_bag_none", nullptr, ""),
    Vector<XinFaBag>("entry_bag", [](auto& r) { r.xinfas = {Entry(1), Entry(2)}; }, "0a 02 08 01 0a 02 08 02"),
    Vector<XinFaModify>("entry_modified_absent", nullptr, ""),
    Vector<XinFaModify>("entry_modified", [](auto& r) { r.xinfa = Entry(3, 4); }, "0A 04 08 03 18 04"),
    // Xinfa items.
    Vector<Attr>("attributes_of_zeros", nullptr, "08 00"),
    Vector<Attr>("attributes_suit_and_lock", [](auto& r) {
        // With only the suit and the lock set, exp, sid and pos leave no trace, but level still
        // appears as 08 00.
        r.suit_id = 3;
        r.lock = true;
    }, "08 00 30 03 38 01"),
    Vector<Attr>("attributes_every_field", [](auto& r) {
        r.level = 1;
        r.exp = 2;
        r.sid = 3;
        r.pos = 4;
        // The suit is field 6, tag 30, directly after pos in field 4, tag 20. Number 5 belongs to
        // no known field here, and the read rows below use it as unknown data.
        r.suit_id = 6;
        r.lock = true;
        r.using_ = true;
    }, "08 01 10 02 18 03 20 04 30 06 38 01 40 01"),
    Vector<XinfaItem>("item_zero_attributes", [](auto& r) {
        r.xid = 7;
        // Attributes that are present with a zero level are written as 32 02 08 00. The next row
        // leaves them unset and ends after 08 07, so absent and all-zero attributes stay distinct
        // on the wire.
        r.attr = AttrOf(0);
    }, "08 07 32 02 08 00"),
    Vector<XinfaItem>("item_without_attributes", [](auto& r) { r.xid = 7; }, "08 07"),
    Vector<XinfaItem>("item_every_field", [](auto& r) {
        r.xid = 7;
        r.id = 1;
        r.num = 2;
        r.category = 3;
        r.add_timestamp = 4;
        r.attr = AttrOf(5, 6);
    }, "08 07 10 01 18 02 20 03 28 04 32 04 08 05 10 06"),
    Vector<XinfaBag>("item_bag_request", nullptr, ""),
    Vector<XinfaBag>("item_bag_request_with_kept_fields", [](auto& r) { SetUnknown(r, "0a 02 08 01"); }, "0a 02 08 01"),
    Vector<XinfaBagACK>("item_bag_none", nullptr, ""),
    Vector<XinfaBagACK>("item_bag", [](auto& r) { r.items = {ItemOf(1), ItemOf(2, 3)}; }, "0A 02 08 01 0A 04 08 02 10 03"),
    Vector<XinfaAddItemACK>("item_added_absent", nullptr, ""),
    Vector<XinfaAddItemACK>("item_added", [](auto& r) { r.item = ItemOf(1); }, "0A 02 08 01"),
    Vector<XinfaModifyItemACK>("item_modified_absent", nullptr, ""),
    Vector<XinfaModifyItemACK>("item_modified", [](auto& r) { r.item = ItemOf(0); }, "0A 02 08 00"),
    Vector<XinfaRemoveItemACK>("items_removed_none", nullptr, ""),
    Vector<XinfaRemoveItemACK>("items_removed", [](auto& r) { r.sids = {1, 0}; }, "08 01 08 00"),
    Vector<XinfaCompound>("compound_none", nullptr, ""),
    Vector<XinfaCompound>("compound", [](auto& r) {
        r.xids = {1, 2};
        r.type = 3;
    }, "08 01 08 02 10 03"),
    Vector<XinfaCompoundACK>("compounded_ret_zero", nullptr, "08 00"),
    Vector<XinfaCompoundACK>("compounded", [](auto& r) {
        // The leading 08 00 comes from a field this row never touches; it is written at zero even
        // when items follow.
        r.items.push_back(New<ItemDis>([](ItemDis& i) { i.id = 5; }));
    }, "08 00 12 02 08 05"),
    Vector<XinfaLock>("lock_off", nullptr, "08 00"),
    Vector<XinfaLock>("lock_on", [](auto& r) {
        r.sid = 4;
        // The lock adds 10 01 only when true. Switched off, as in the row before, the request is
        // just the sid.
        r.lock = true;
    }, "08 04 10 01"),
    Vector<XinfaLockACK>("locked_ret_zero", [](auto& r) { r.sid = 4; }, "08 04"),
    Vector<XinfaLockACK>("locked_refused", [](auto& r) {
        r.sid = 4;
        // The result is written here because it is not zero; the row before shows it left out at
        // zero. The sell, upgrade, compound and use replies differ, since they write 08 00 even
        // when untouched.
        r.ret = 2;
    }, "08 04 10 02"),
    Vector<XinfaSell>("sell_none", nullptr, ""),
    Vector<XinfaSell>("sell", [](auto& r) { r.sids = {3, 300}; }, "08 03 08 AC 02"),
    Vector<XinfaSellACK>("sold_ret_zero", nullptr, "08 00"),
    Vector<XinfaUpgrade>("upgrade", [](auto& r) { r.xids = {3, 4}; }, "08 00 10 03 10 04"),
    Vector<XinfaUpgrade>("upgrade_new", nullptr, "08 00"),
    Vector<XinfaUpgradeACK>("upgraded_ret_zero", nullptr, "08 00"),
    Vector<XinfaUpgradeACK>("upgraded", [](auto& r) { r.target = 4; }, "08 00 10 04"),
    Vector<XinfaUseACK>("used_position_only", [](auto& r) { r.pos = 2; }, "08 00 18 02"),
    Vector<XinfaUseACK>("used_ret_zero", nullptr, "08 00"),
    Vector<XinfaUseACK>("used_every_field", [](auto& r) {
        r.ret = 1;
        r.sid = 2;
        r.pos = 3;
        r.xid = 4;
    }, "08 01 10 02 18 03 20 04"),
};

RECORD_CASES(Xinfa, XinfaVectors, VECTORS);

// Read rows start from a new record. Into rows start from one that already holds data, then give
// the incoming bytes, the expected contents and the bytes written back. A single nested record is
// merged into the one held, whereas a list element is appended: 0A 02 10 05 adds a second item
// with id 5 and xid 0 and does not alter the first.
const RecordCase READS[] = {
    Read<Attr>("field_five_kept", "08 02 28 09", [](auto& r) {
        r.level = 2;
        // Field 5 is unknown to this type, so its raw bytes 28 09 are kept with their tag.
        SetUnknown(r, "28 09");
    }, "08 02 28 09"),
    Read<Attr>("field_five_kept_after_the_known", "28 09 38 01 08 02", [](auto& r) {
        r.level = 2;
        r.lock = true;
        // The unknown field arrives first but is written last. Its place among the known fields is
        // lost, its bytes are not.
        SetUnknown(r, "28 09");
    }, "08 02 38 01 28 09"),
    Read<XinfaBag>("entry_bag_read_as_item_bag_keeps_both_fields", "0a 02 08 01 0a 02 08 02",
     [](auto& r) { SetUnknown(r, "0a 02 08 01 0a 02 08 02"); }, "0a 02 08 01 0a 02 08 02"),
    Read<XinfaBag>("item_bag_request_from_nothing", "", [](auto&) {}, ""),
    Read<XinfaUpgrade>("upgrade_packed", "08 00 12 02 03 04", [](auto& r) { r.xids = {3, 4}; }, "08 00 10 03 10 04"),
    Read<XinfaCompound>("compound_packed", "0A 02 01 02 10 03", [](auto& r) {
        r.xids = {1, 2};
        r.type = 3;
    }, "08 01 08 02 10 03"),
    Read<XinfaSell>("sell_packed_then_single", "0A 01 03 08 04", [](auto& r) { r.sids = {3, 4}; }, "08 03 08 04"),
    Read<XinfaRemoveItemACK>("items_removed_packed", "0A 02 01 00", [](auto& r) { r.sids = {1, 0}; }, "08 01 08 00"),
    Into<XinfaAddItemACK>("added_item_merges_into_the_one_held", [](auto& r) {
        r.item = ItemOf(1, 2);
        // The held attributes carry only a level and the incoming ones only exp, so the row can
        // tell a merge from a replacement.
        r.item->attr = AttrOf(3);
    }, "0A 06 18 05 32 02 10 04", [](auto& r) {
        r.item = ItemOf(1, 2);
        r.item->num = 5;
        // Level 3 survives from the held record and exp 4 comes from the input, which shows that
        // merging goes on inside the nested attributes. The item grows to twelve bytes, hence
        // length 0C.
        r.item->attr = AttrOf(3, 4);
    }, "0A 0C 08 01 10 02 18 05 32 04 08 03 10 04"),
    Into<XinfaModifyItemACK>("modified_item_merges_into_the_one_held", [](auto& r) { r.item = ItemOf(1, 2); },
     "0A 02 20 06", [](auto& r) {
         r.item = ItemOf(1, 2);
         // Only the category was sent, so xid 1 and id 2 must remain.
         r.item->category = 6;
     }, "0A 06 08 01 10 02 20 06"),
    Into<XinFaModify>("modified_entry_merges_into_the_one_held", [](auto& r) { r.xinfa = Entry(3); },
     "0A 04 12 02 18 07", [](auto& r) {
         r.xinfa = Entry(3);
         // No param was held, so the merge has to create one. Its id and level were never sent but
         // are written as zeros, giving 12 06 08 00 10 00 18 07.
         r.xinfa->param = New<Param>([](Param& p) { p.exp = 7; });
     }, "0A 0A 08 03 12 06 08 00 10 00 18 07"),
    Into<XinfaBagACK>("bag_items_are_new_records", [](auto& r) { r.items = {ItemOf(1)}; }, "0A 02 10 05",
     [](auto& r) { r.items = {ItemOf(1), ItemOf(0, 5)}; }, "0A 02 08 01 0A 04 08 00 10 05"),
    Into<XinFaAdd>("added_entries_are_new_records", [](auto& r) { r.xinfas = {Entry(1)}; }, "0A 02 18 02",
     [](auto& r) { r.xinfas = {Entry(1), Entry(0, 2)}; }, "0A 02 08 01 0A 04 08 00 18 02"),
};

RECORD_CASES(Xinfa, XinfaReads, READS);

// A boolean accepts only 0 or 1, whether it is at the top level or inside attributes, as in 32 02
// 40 02. The last row sends param, a nested record, as a varint.
const RecordCase READ_FAILURES[] = {
    ReadFails<Attr>("attribute_lock_two", "38 02", WireErrorCode::InvalidBoolean),
    ReadFails<XinfaLock>("lock_request_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<XinfaItem>("attributes_in_use_two", "32 02 40 02", WireErrorCode::InvalidBoolean),
    ReadFails<XinfaUpgrade>("upgrade_packed_past_the_end", "12 03 03 04", WireErrorCode::LengthPastEnd),
    ReadFails<XinFaData>("param_as_a_number", "10 00", WireErrorCode::WrongWireType),
};

RECORD_CASES(Xinfa, XinfaReadFailures, READ_FAILURES);

TEST(Xinfa, TheTwoBagsAreTwoTypesNamedByTheirExactCase) {
    // The names differ only in the case of one letter, so a lookup that ignored case would confuse
    // them. The mix-up would be quiet: a list of entries read as the request raises no error and
    // ends up as unknown bytes.
    EXPECT_NE(GetKey<XinFaBag>(), GetKey<XinfaBag>());
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("XinFaBag"), GetKey<XinFaBag>());
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("XinfaBag"), GetKey<XinfaBag>());
}

}  // namespace xinfa_vectors
