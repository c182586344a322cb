// Byte vectors of the dish records and of the food cabinet of the idle business.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace food_vectors {

// Starts from a cleared record, so a position left at 0 stays off the wire: Food(3, 2) gives 08 03
// 10 02, and Food(3, 2, 5) adds 18 05.
std::shared_ptr<PBFood> Food(uint32_t group, uint32_t num, uint32_t position = 0) {
    auto food = MakeCleared<PBFood>();
    food->fGroupID = group;
    food->num = num;
    food->position = position;
    return food;
}

// The status stays as the cleared record has it and is not written, so CafeFood(1, 2) is the four
// bytes 08 01 10 02. A case that needs a status sets it on the returned dish.
std::shared_ptr<PBCafeFood> CafeFood(int32_t group, int32_t food) {
    auto dish = MakeCleared<PBCafeFood>();
    dish->fGroupId = group;
    dish->foodId = food;
    return dish;
}

// Serves both the cabinet request and its reply, which share these four member names. The four
// values differ, so two swapped fields would show in the bytes 08 01 10 02 18 03 20 04.
template <class T>
void Operation(T& r) {
    r.operateType = 1;
    r.fGroupID = 2;
    r.num = 3;
    r.position = 4;
}

// A case pairs a record, built by its lambda or left fresh, with its bytes in hex; AlsoReads adds
// another encoding of the same record. A tag is the field number times 8 plus the wire type, so 08
// is field 1 as a varint and 12 is field 2 with a length. The largest group, 0xFFFFFFFF, needs
// five value bytes: four carry 28 bits and 0F the last four.
const RecordCase VECTORS[] = {
    // A dish on show or in store: the slot left out while 0.
    Vector<PBFood>("food_fresh", "08 00 10 00"),
    Vector<PBFood>("food_without_position", [](auto& r) { r = *Food(3, 2); }, "08 03 10 02"),
    Vector<PBFood>("food_with_position", [](auto& r) { r = *Food(3, 2, 5); }, "08 03 10 02 18 05"),
    Vector<PBFood>("food_largest_group", [](auto& r) { r.fGroupID = 0xFFFFFFFFu; }, "08 FF FF FF FF 0F 10 00"),
    // A batch being cooked: fields 1 to 5 always, 6 to 8 only when not 0.
    Vector<PBFoodCooking>("cooking_fresh_ten_bytes", "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBFoodCooking>("cooking_full", [](auto& r) {
        // Each value equals its field number, so a pair such as 30 06 shows at once that exp is
        // field 6. The last three are not 0 and therefore appear after the five that a fresh batch
        // writes.
        r.fGroupID = 1;
        r.count = 2;
        r.createTime = 3;
        r.endTime = 4;
        r.interval = 5;
        r.exp = 6;
        r.curr = 7;
        r.lastTime = 8;
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08"),
    Vector<PBFoodGroup>("food_group_zeros", "08 00 10 00"),
    Vector<PBFoodGroup>("food_group", [](auto& r) {
        r.fGroupId = 7;
        r.fNum = 2;
    }, "08 07 10 02"),
    // Dish pushes.
    Vector<PBFoodAddNOTIFY>("add_tip_only", [](auto& r) { r.tipFlag = true; }, "10 01"),
    Vector<PBFoodAddNOTIFY>("add_fresh", ""),
    Vector<PBFoodAddNOTIFY>("add_dish_with_tip", [](auto& r) {
        // The dish body is four bytes, hence 0A 04 in front of it; the tip follows as 10 01. The
        // fresh push above is empty because neither a missing dish nor a false tip is written.
        r.food = CafeFood(1, 2);
        r.tipFlag = true;
    }, "0A 04 08 01 10 02 10 01"),
    Vector<PBFoodModifyNOTIFY>("modify_opened_dish", [](auto& r) {
        // The dish has to exist before its status can be set. OPENED adds 28 02 to the body, so
        // the length grows from 4 to 6.
        r.food = CafeFood(1, 2);
        r.food->status = PBEFoodStatus::OPENED;
    }, "0A 06 08 01 10 02 28 02"),
    Vector<PBFoodInitNOTIFY>("init_recipes_unpacked", [](auto& r) { r.recipes = {5, 7}; }, "10 05 10 07")
        .AlsoReads("12 02 05 07"),
    Vector<PBFoodInitNOTIFY>("init_recipe_minus_one", [](auto& r) { r.recipes = {-1}; },
                             "10 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBFoodInitNOTIFY>("init_all_lists", [](auto& r) {
        // Writing goes by field number: foods, recipes, menu. The second encoding holds the same
        // three fields in reverse, since a reader must accept them in whatever order they come.
        r.foods = {CafeFood(1, 2)};
        r.recipes = {3};
        r.menu = {MakeCleared<PBCafeMenuFood>()};
    }, "0A 04 08 01 10 02 10 03 1A 02 08 00").AlsoReads("1A 02 08 00 10 03 0A 04 08 01 10 02"),
    // Dish tree requests: int32 groups, so -1 takes ten value bytes.
    Vector<PBFoodUnlockREQ>("unlock_req_zero", "08 00"),
    Vector<PBFoodUnlockREQ>("unlock_req_minus_one", [](auto& r) { r.fGroupId = -1; },
                            "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBFoodUpgradeREQ>("upgrade_req", [](auto& r) { r.fGroupId = 300; }, "08 AC 02"),
    Vector<PBFoodUnlockACK>("unlock_ack_without_food", ""),
    Vector<PBFoodUpgradeACK>("upgrade_ack", [](auto& r) { r.food = CafeFood(0, 0); }, "0A 04 08 00 10 00"),
    // The food cabinet.
    Vector<PBFoodOperateREQ>("operate_req_fresh", "08 00 10 00 18 00"),
    Vector<PBFoodOperateREQ>("operate_req", Operation<PBFoodOperateREQ>, "08 01 10 02 18 03 20 04"),
    Vector<PBFoodOperateACK>("operate_ack_fresh", "08 00 10 00 18 00"),
    Vector<PBFoodOperateACK>("operate_ack", Operation<PBFoodOperateACK>, "08 01 10 02 18 03 20 04"),
    Vector<PBFoodRewardNotify>("reward_fresh", "08 00 10 00 18 00"),
    Vector<PBFoodShopNotify>("shop_fresh", "08 00"),
    Vector<PBFoodShopNotify>("shop_full", [](auto& r) {
        // The two dishes differ in length: Food(3, 2) takes 4 bytes, while Food(4, 1, 1) takes 6
        // because its position is not 0. The inner 18 01 is that position and the final 18 01 is
        // the reason; only the length 06 tells them apart.
        r.level = 2;
        r.foods = {Food(3, 2), Food(4, 1, 1)};
        r.reason = 1;
    }, "08 02 12 04 08 03 10 02 12 06 08 04 10 01 18 01 18 01"),
    Vector<PBFoodShopUpgradeREQ>("shop_upgrade_req_fresh", ""),
    Vector<PBFoodShopUpgradeREQ>("shop_upgrade_req_retained", [](auto& r) { Retain(r, "08 02"); }, "08 02"),
    Vector<PBFoodShopUpgradeACK>("shop_upgrade_ack_fresh", ""),
    Vector<PBFoodShopUpgradeACK>("shop_upgrade_ack_retained", [](auto& r) { Retain(r, "10 01"); }, "10 01"),
    // In store: each field 1 a new dish, field 2 met twice one batch.
    Vector<PBFoodStoreNotify>("store_fresh", ""),
    Vector<PBFoodStoreNotify>("store_cooking_twice_merges", [](auto& r) {
        // Only count and endTime are set, yet the batch writes its five constant fields, ten bytes
        // in all (0A). The other encoding sends 10 03 and 20 09 in two separate bodies; replacing
        // the batch instead of merging would lose the count of 3.
        r.cooking = MakeCleared<PBFoodCooking>();
        r.cooking->count = 3;
        r.cooking->endTime = 9;
    }, "12 0A 08 00 10 03 18 00 20 09 28 00").AlsoReads("12 02 10 03 12 02 20 09"),
    Vector<PBFoodStoreNotify>("store_two_dishes", [](auto& r) { r.foods = {Food(1, 1), Food(2, 2)}; },
                              "0A 04 08 01 10 01 0A 04 08 02 10 02"),
};

RECORD_CASES(Food, FoodVectors, VECTORS);

// These cases read bytes into a record that may already hold data and compare it with the expected
// one. Lists grow: {1} followed by the packed 5 and 7 and the single 9 gives {1, 5, 7, 9}. An
// empty body, 0A 00, still creates the dish.
const RecordCase MERGES[] = {
    Into<PBFood>("food_without_position_keeps_it", [](auto&) {}, "08 03 10 02", [](auto& r) { r = *Food(3, 2); }),
    Into<PBFoodInitNOTIFY>("recipes_append", [](auto& r) { r.recipes = {1}; }, "12 02 05 07 10 09",
                           [](auto& r) { r.recipes = {1, 5, 7, 9}; }),
    Into<PBFoodAddNOTIFY>("tip_not_on_the_wire_stays_false", [](auto&) {}, "0A 00",
                          [](auto& r) { r.food = MakeCleared<PBCafeFood>(); }),
    Into<PBFoodStoreNotify>("dishes_append_and_cooking_merges", [](auto& r) {
        // The batch starts with exp 4, which is not in the bytes, so the result shows whether the
        // old batch survives the read.
        r.foods = {Food(1, 1)};
        r.cooking = MakeCleared<PBFoodCooking>();
        r.cooking->exp = 4;
    }, "0A 02 08 02 12 02 38 05", [](auto& r) {
        // 0A 02 08 02 appends a dish with group 2 whose num, missing on the wire, is 0. 12 02 38
        // 05 sets curr to 5 in the batch already held and leaves exp at 4.
        r.foods = {Food(1, 1), Food(2, 0)};
        r.cooking = MakeCleared<PBFoodCooking>();
        r.cooking->exp = 4;
        r.cooking->curr = 5;
    }),
};

RECORD_CASES(Food, FoodMerges, MERGES);

// In the first case the fifth value byte, 10, stands for 16 shifted left by 28 bits, which is 2^32
// and one more than a uint32 can hold. In the second the bad status 3 sits inside the dish body,
// so the error has to come out through the nested read.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBFood>("group_beyond_32_bits", "08 80 80 80 80 10", WireErrorCode::Overflow),
    ReadFails<PBFoodAddNOTIFY>("dish_status_of_no_member", "0A 02 28 03", WireErrorCode::Enumeration,
                               "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 3"),
};

RECORD_CASES(Food, FoodReadFailures, READ_FAILURES);

}  // namespace food_vectors
