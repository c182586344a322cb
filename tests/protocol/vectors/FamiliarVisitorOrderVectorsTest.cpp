// Byte vectors of the cafe's familiar guests and of cafe orders with their dishes.

#include <gtest/gtest.h>

#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace familiar_visitor_order_vectors {

// The body of a fresh order: every number but the dishes, each written at 0.
#define FRESH_ORDER "10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"

// Familiar guests and their orders are checked by writing records to exact bytes and by reading
// bytes back, including packed lists, repeated nested records and unknown fields. A last test
// checks the comparison itself, since a comparison that missed a difference would let wrong reads
// pass. The bytes of a fresh order are joined into longer strings by the macro above; they are 16
// bytes long, so a nested fresh order has the length 10 in hex.
const std::vector<RecordCase> WRITES = {
    Vector<FVisitor>("fresh_visitor_writes_three_zeros", Fresh, "08 00 10 00 18 00"),
    Vector<FVisitor>("visitor_with_stories_and_empty_order_id", [](auto& r) {
        r.id = 12;
        // 150 needs two bytes, 96 01, which is 22 + 128.
        r.familiarity = 150;
        r.step = 1;
        // One key per story: 20 01 20 03.
        r.storys = {1, 3};
        // Empty is not absent: this writes 2A 00, while the fresh visitor above writes no field 5.
        r.orderid = "";
    }, "08 0C 10 96 01 18 01 20 01 20 03 2A 00"),
    Vector<FVisitor>("visitor_with_a_fresh_order", [](auto& r) {
        r.id = 5;
        r.orderinfo = New<PBOrderData>();
    }, "08 05 10 00 18 00 32 10 " FRESH_ORDER),
    Vector<FVisitor>("visitor_order_id", [](auto& r) { r.orderid = "o1"; }, "08 00 10 00 18 00 2A 02 6F 31"),
    Vector<PBOrderData>("fresh_order_writes_sixteen_bytes", Fresh, FRESH_ORDER),
    Vector<PBOrderData>("order_empty_id_is_written", [](auto& r) { r.id = ""; }, "0A 00 " FRESH_ORDER),
    Vector<PBOrderData>("order_with_a_fresh_dish", [](auto& r) { r.fGroups.push_back(New<PBFoodGroup>()); },
                        "10 00 1A 04 08 00 10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"),
    Vector<PBOrderData>("order_every_field", [](auto& r) {
        r.id = "a";
        r.level = 1;
        r.fGroups.push_back(New<PBFoodGroup>([](auto& g) {
            // 300 takes two bytes, so this dish has length 5 and the next, with group 7, has
            // length 4. Lengths must be worked out per element.
            g.fGroupId = 300;
            g.fNum = 2;
        }));
        r.fGroups.push_back(New<PBFoodGroup>([](auto& g) { g.fGroupId = 7; }));
        r.customerId = 2;
        // Times of this size take five bytes: 80 E2 CF AA 06.
        r.genTime = 1700000000;
        r.endTime = 1700000600;
        r.coin = 50;
        r.state = 2;
        r.order_type = 3;
        r.res_id = 4;
    }, "0A 01 61 10 01 1A 05 08 AC 02 10 02 1A 04 08 07 10 00 20 02 28 80 E2 CF AA 06 30 D8 E6 CF AA 06"
       " 38 32 40 02 48 03 50 04"),
};

const std::vector<RecordCase> READS = {
    Read<FVisitor>("packed_stories", "08 0C 10 96 01 18 01 22 02 01 03 2A 00", [](auto& r) {
        // The same visitor as in the write table, but its stories arrive packed as 22 02 01 03;
        // writing brings back the unpacked form.
        r.id = 12;
        r.familiarity = 150;
        r.step = 1;
        r.storys = {1, 3};
        r.orderid = "";
    }, "08 0C 10 96 01 18 01 20 01 20 03 2A 00"),
    Read<FVisitor>("empty_visitor_leaves_order_id_absent", "", Fresh, "08 00 10 00 18 00"),
    Read<FVisitor>("order_seen_twice_merges", "32 02 10 01 32 02 40 02", [](auto& r) {
        // The input holds field 6 twice, first with level 1, then with state 2. Both must survive:
        // if the second replaced the first, level would be 0.
        r.orderinfo = New<PBOrderData>([](auto& o) {
            o.level = 1;
            o.state = 2;
        });
    }, "08 00 10 00 18 00 32 10 10 01 20 00 28 00 30 00 38 00 40 02 48 00 50 00"),
    Read<FVisitor>("empty_order_is_present", "32 00", [](auto& r) { r.orderinfo = New<PBOrderData>(); },
                   "08 00 10 00 18 00 32 10 " FRESH_ORDER),
    Read<PBOrderData>("empty_dish_is_a_fresh_element", "1A 00", [](auto& r) {
        r.fGroups.push_back(New<PBFoodGroup>());
    }, "10 00 1A 04 08 00 10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"),
    Read<PBOrderData>("dish_keeps_its_unknown_field", "1A 02 18 01", [](auto& r) {
        // 18 01 is field 3, which a dish does not have. It is kept with the dish that held it and
        // written after the known fields, so the dish's length grows from 4 to 6.
        r.fGroups.push_back(New<PBFoodGroup>([](auto& g) { Retain(g, "18 01"); }));
    }, "10 00 1A 06 08 00 10 00 18 01 20 00 28 00 30 00 38 00 40 00 48 00 50 00"),
};

#undef FRESH_ORDER

RECORD_CASES(Vectors, FamiliarVisitorOrderWrites, WRITES);

RECORD_CASES(Vectors, FamiliarVisitorOrderReads, READS);

// The member comparison that every vector table relies on must see each kind of difference.
TEST(FamiliarVisitorOrderVectors, TheComparisonSeesEveryKindOfDifference) {
    // Builds a new visitor with its own order and dish on each call, so that changing one copy
    // cannot change the one it is compared with.
    const auto visitor = [] {
        return New<FVisitor>([](auto& r) {
            r.storys = {1};
            r.orderinfo = New<PBOrderData>([](auto& o) { o.fGroups.push_back(New<PBFoodGroup>()); });
        });
    };
    // Two separate objects with equal content must show no difference, so nested records are
    // compared by content and not by address.
    EXPECT_EQ(RecordDifference(*visitor(), *visitor()), "");

    auto other = visitor();
    other->orderid = "";
    EXPECT_EQ(RecordDifference(*visitor(), *other), "5 (null against \"\")");
    other = visitor();
    other->storys.push_back(2);
    EXPECT_EQ(RecordDifference(*visitor(), *other), "4 (1 elements against 2)");
    other = visitor();
    // The path in the answer is made of field numbers: 6 is the order, 3[0] its first dish, 2 the
    // dish's fNum.
    other->orderinfo->fGroups[0]->fNum = 3;
    EXPECT_EQ(RecordDifference(*visitor(), *other), "6.3[0].2 (0 against 3)");
    other = visitor();
    other->orderinfo = nullptr;
    EXPECT_EQ(RecordDifference(*visitor(), *other), "6 (present against absent)");
    other = visitor();
    // Unknown fields are reported by size: 18 01 is two bytes against none.
    Retain(*other->orderinfo->fGroups[0], "18 01");
    EXPECT_EQ(RecordDifference(*visitor(), *other), "6.3[0].unknown fields (0 bytes against 2)");
}

}  // namespace familiar_visitor_order_vectors
