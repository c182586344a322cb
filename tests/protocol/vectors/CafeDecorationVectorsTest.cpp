// Byte vectors of the cafe's decoration, recipe research, sell menu, cafe fetch, popularity
// and open-status records.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace cafe_decoration_vectors {

// A type of zero is left out when written, so MenuFood(1, 0) gives "08 01" and MenuFood(2, 3)
// gives "08 02 10 03". The lengths in the menu vectors depend on this.
std::shared_ptr<PBCafeMenuFood> MenuFood(int32_t group, int32_t type) {
    auto food = MakeCleared<PBCafeMenuFood>();
    food->fGroupId = group;
    food->type = type;
    return food;
}

// A template, because the replace request and its answer use the same six member names. It is
// given to Vector directly in place of a lambda, with the record type spelled out so that the
// right instantiation is chosen.
template <class T>
void SixDecorFields(T& r) {
    // The six values differ, so two fields written in each other's place would change the bytes.
    // The last is negative to cover the long form: the low seven bits of -6 are 7A, which with the
    // high bit set is FA, followed by eight FF bytes and 01.
    r.areaId = 1;
    r.placeId = 2;
    r.ornamentId = 3;
    r.replacedAreaId = 4;
    r.replacedPlaceId = 5;
    r.replacedOrnamentId = -6;
}

// The retained samples vary the wire type: varints, a field with a length, 32-bit and 64-bit
// values and a group from "0B" to "0C". "A0 06" is a two-byte key, for field 100, and "08 FF 01"
// has a two-byte value. Retained bytes must come out unchanged, though the record knows none of
// these fields.
const RecordCase VECTORS[] = {
    // Records without fields: nothing, or the unknown fields they retained, written back as read.
    Vector<PBCafeDecorUnlockAreaACK>("unlock_area_ack_fresh", ""),
    Vector<PBCafeDecorUnlockAreaACK>("unlock_area_ack_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBCafeDecorUnlockPlaceACK>("unlock_place_ack_fresh", ""),
    Vector<PBCafeDecorUnlockPlaceACK>("unlock_place_ack_retained", [](auto& r) { Retain(r, "12 01 61"); }, "12 01 61"),
    Vector<PBCafeFoodReadACK>("food_read_ack_fresh", ""),
    Vector<PBCafeFoodReadACK>("food_read_ack_retained", [](auto& r) { Retain(r, "0D 01 00 00 00"); },
                              "0D 01 00 00 00"),
    Vector<PBCafeGetGoldACK>("get_gold_ack_fresh", ""),
    Vector<PBCafeGetGoldACK>("get_gold_ack_retained", [](auto& r) { Retain(r, "A0 06 05"); }, "A0 06 05"),
    Vector<PBCafeGetGoldREQ>("get_gold_req_fresh", ""),
    Vector<PBCafeGetGoldREQ>("get_gold_req_retained", [](auto& r) { Retain(r, "08 01 10 02"); }, "08 01 10 02"),
    Vector<PBCafeGetREQ>("get_req_fresh", ""),
    Vector<PBCafeGetREQ>("get_req_retained", [](auto& r) { Retain(r, "09 01 02 03 04 05 06 07 08"); },
                         "09 01 02 03 04 05 06 07 08"),
    Vector<PBCafePopularACK>("popular_ack_fresh", ""),
    Vector<PBCafePopularACK>("popular_ack_retained", [](auto& r) { Retain(r, "0B 08 01 0C"); }, "0B 08 01 0C"),
    Vector<PBCafePopularEQR>("popular_eqr_fresh", ""),
    Vector<PBCafePopularEQR>("popular_eqr_retained", [](auto& r) { Retain(r, "08 FF 01"); }, "08 FF 01"),
    // Decoration: every field written always.
    Vector<PBCafeDecorSaveREQ>("decor_save_req_zeros", "08 00 10 00 18 00"),
    Vector<PBCafeDecorSaveREQ>("decor_save_req", [](auto& r) {
        // The ornament id of 300 takes two bytes, "AC 02", so the value is longer than one byte
        // while the key stays short.
        r.areaId = 1;
        r.placeId = 2;
        r.ornamentId = 300;
    }, "08 01 10 02 18 AC 02"),
    Vector<PBCafeDecorSaveACK>("decor_save_ack_zeros", "08 00 10 00 18 00"),
    Vector<PBCafeReplaceDecorREQ>("replace_req_zeros", "08 00 10 00 18 00 20 00 28 00 30 00"),
    Vector<PBCafeReplaceDecorREQ>("replace_req", SixDecorFields<PBCafeReplaceDecorREQ>,
                                  "08 01 10 02 18 03 20 04 28 05 30 FA FF FF FF FF FF FF FF FF 01"),
    Vector<PBCafeReplaceDecorACK>("replace_ack_zeros", "08 00 10 00 18 00 20 00 28 00 30 00"),
    Vector<PBCafeReplaceDecorACK>("replace_ack", SixDecorFields<PBCafeReplaceDecorACK>,
                                  "08 01 10 02 18 03 20 04 28 05 30 FA FF FF FF FF FF FF FF FF 01"),
    Vector<PBCafeDecorUnlockAreaREQ>("unlock_area_req_zero", "08 00"),
    Vector<PBCafeDecorUnlockPlaceREQ>("unlock_place_req_zeros", "08 00 10 00"),
    Vector<PBCafeDecorUnlockNOTIFY>("unlock_notify_without_area", "08 00"),
    Vector<PBCafeDecorUnlockNOTIFY>("unlock_notify_with_area", [](auto& r) {
        // The flag is written even at zero, but the area only when there is one: without it the
        // record is just "08 00". The area here has no places, so its body is the two bytes of its
        // id.
        r.flag = 1;
        r.area = MakeCleared<PBCafeData::Area>();
        r.area->id = 4;
    }, "08 01 12 02 08 04"),
    Vector<PBCafeOrnamentRecycleNOTIFY>("recycle_empty", ""),
    Vector<PBCafeOrnamentRecycleNOTIFY>("recycle_unpacked", [](auto& r) { r.ornamentId = {5, 7}; }, "08 05 08 07")
        .AlsoReads("0A 02 05 07"),
    // Properties and status: a zero val is left out, ret and is_open are always written.
    Vector<PBCafePropertyUpdateNOTIFY>("property_val_zero", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBCafePropertyUpdateNOTIFY>("property_val", [](auto& r) {
        // With val set the field is written after id. At zero it is missing, and a reader cannot
        // tell that from a val that was never sent; property_without_val_keeps_it shows what that
        // means for a record already in use.
        r.id = 3;
        r.val = 9;
    }, "08 03 10 09"),
    Vector<PBCafeMainStatusNotify>("main_status_zero", "08 00"),
    Vector<PBCafeOpenNotify>("open_false", "08 00"),
    Vector<PBCafeOpenNotify>("open_true", [](auto& r) { r.is_open = true; }, "08 01")
        .AlsoReads("0D 01 00 00 00")
        .AlsoReads("09 01 00 00 00 00 00 00 00"),
    // Research.
    Vector<PBCafeRecipeResearchREQ>("research_req_zeros", "08 00 10 00"),
    Vector<PBCafeRecipeResearchREQ>("research_req", [](auto& r) {
        r.eGroupId = 2;
        r.recipeId = 11;
    }, "08 02 10 0B"),
    Vector<PBCafeRecipeResearchACK>("research_ack_without_equipment", ""),
    Vector<PBCafeRecipeResearchACK>("research_ack", [](auto& r) {
        // The equipmentId between the two values set here is still written as "10 00", which makes
        // six bytes. The endTimestamp is left out at zero.
        r.equipment = MakeCleared<PBCafeEquipment>();
        r.equipment->eGroupId = 2;
        r.equipment->recipeId = 11;
    }, "0A 06 08 02 10 00 18 0B"),
    Vector<PBCafeGetResearchResultREQ>("result_req_zero", "08 00"),
    Vector<PBCafeGetResearchResultACK>("result_ack_empty_equipment",
                                       [](auto& r) { r.equipment = MakeCleared<PBCafeEquipment>(); },
                                       "0A 04 08 00 10 00"),
    // Dishes seen and the menu.
    Vector<PBCafeFoodReadREQ>("food_read_two", [](auto& r) {
        // back() is the second dish only, so the first stays all zeros. It must still be written
        // as an entry of its own, "0A 04 08 00 10 00".
        r.foods.push_back(MakeCleared<PBCafeFood>());
        r.foods.push_back(MakeCleared<PBCafeFood>());
        r.foods.back()->fGroupId = 4;
    }, "0A 04 08 00 10 00 0A 04 08 04 10 00"),
    Vector<PBCafeSaveMenuREQ>("save_menu_req", [](auto& r) { r.menu = {MenuFood(1, 0), MenuFood(2, 3)}; },
                              "0A 02 08 01 0A 04 08 02 10 03"),
    Vector<PBCafeSaveMenuACK>("save_menu_ack_both_lists", [](auto& r) {
        // The two lists are separate fields, and the writer puts the failed entries first. The
        // other accepted input mixes them: order matters within one list, not between the two.
        r.failed = {MenuFood(1, 0)};
        r.succeed = {MenuFood(2, 0), MenuFood(3, 1)};
    }, "0A 02 08 01 12 02 08 02 12 04 08 03 10 01").AlsoReads("12 02 08 02 0A 02 08 01 12 04 08 03 10 01"),
    // The cafe fetch: a cafe met twice is one cafe, its scalars replaced and its lists grown.
    Vector<PBCafeGetACK>("get_ack_empty", ""),
    Vector<PBCafeGetACK>("get_ack_cafe_twice", [](auto& r) {
        // In the second input the cafe comes in two pieces. The later experience of 2 replaces the
        // 1, while the ornaments 5 and 7 are collected in order of arrival. The body is 26 bytes,
        // the 22 of a fresh cafe and four for the ornaments.
        r.cafe = MakeCleared<PBCafeData>();
        r.cafe->experience = 2;
        r.cafe->ownedOrnaments = {5, 7};
    }, "0A 1A 08 02 10 00 18 05 18 07 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00")
        .AlsoReads("0A 04 08 01 18 05 0A 04 08 02 18 07"),
    Vector<PBCafeGetACK>("get_ack_business_only", [](auto& r) { r.business = MakeCleared<PBCafeBusiness>(); },
                         "12 06 08 00 10 00 18 00"),
};

RECORD_CASES(CafeDecoration, CafeDecorationVectors, VECTORS);

// These read into records that are not empty, to show what a read replaces, what it adds to and
// what it leaves alone.
const RecordCase MERGES[] = {
    Into<PBCafeOrnamentRecycleNOTIFY>("recycle_unpacked_appends", [](auto& r) { r.ornamentId = {1}; },
                                      "08 05 08 07", [](auto& r) { r.ornamentId = {1, 5, 7}; }),
    Into<PBCafeOrnamentRecycleNOTIFY>("recycle_packed_appends", [](auto& r) { r.ornamentId = {1}; }, "0A 02 05 07",
                                      [](auto& r) { r.ornamentId = {1, 5, 7}; }),
    Into<PBCafePropertyUpdateNOTIFY>("property_without_val_keeps_it", [](auto& r) { r.val = 4; }, "08 03",
                                     [](auto& r) {
                                          // The input has no val, so the held 4 stays. The same
                                          // two bytes are what the writer produces for an id of 3
                                          // with a val of zero, so reading them into a used record
                                          // does not reset val.
                                          r.id = 3;
                                          r.val = 4;
                                     }),
    Into<PBCafeGetACK>("cafe_into_the_one_held", [](auto& r) {
        // The held cafe has a level, a name and one area without an id. The input brings a new
        // level and an area with id 9, but no name.
        r.cafe = MakeCleared<PBCafeData>();
        r.cafe->level = 3;
        r.cafe->name = "ab";
        r.cafe->areas.push_back(MakeCleared<PBCafeData::Area>());
    }, "0A 06 10 04 32 02 08 09", [](auto& r) {
        // The level is replaced, the name is kept because the input lacks it, and the area from
        // the input is appended. It is not merged into the held area, as list elements are
        // separate records while the cafe itself is a single one.
        r.cafe = MakeCleared<PBCafeData>();
        r.cafe->level = 4;
        r.cafe->name = "ab";
        r.cafe->areas.push_back(MakeCleared<PBCafeData::Area>());
        r.cafe->areas.push_back(MakeCleared<PBCafeData::Area>());
        r.cafe->areas.back()->id = 9;
    }),
};

RECORD_CASES(CafeDecoration, CafeDecorationMerges, MERGES);

}  // namespace cafe_decoration_vectors
