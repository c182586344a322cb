// Byte vectors of the whole cafe record and of its idle business: business summary, status,
// customers' payments and the speeding-up of a recipe research.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace cafe_business_vectors {

// Fields 1, 2, 4, 5 and 8 to 11 at 0, then 17 and 18 with their two-byte keys.
constexpr const char* FRESH_CAFE = "08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00";

// Each pair is a place id and an ornament id, and the places keep the order of the pairs. Area(3,
// {{1, 40}}) is "08 03 12 04 08 01 10 28", eight bytes. A zero ornament is still written, as the
// second place of area_two_places shows.
std::shared_ptr<PBCafeData::Area> Area(int32_t id, std::vector<std::pair<int32_t, int32_t>> places) {
    auto area = MakeCleared<PBCafeData::Area>();
    area->id = id;
    for (const auto& [place, ornament] : places) {
        area->places.push_back(MakeCleared<PBCafeData::Area::Place>());
        area->places.back()->id = place;
        area->places.back()->ornamentId = ornament;
    }
    return area;
}

// An entry without a lambda expects the bytes of a freshly cleared record. AlsoReads adds further
// input that must give the same record. For the owned ornaments even "1A 02 05 07" alone is
// enough, because scalars missing from the input stay at the zeros they already had.
const RecordCase VECTORS[] = {
    // The cafe record.
    Vector<PBCafeData>("cafe_fresh_22_bytes", FRESH_CAFE),
    Vector<PBCafeData>("cafe_gold_and_exp", [](auto& r) {
        // These two are fields 15 and 16, absent from the fresh cafe because they are left out at
        // zero. Field 16 is the first whose key needs two bytes: 16 times 8 is 128, written as "80
        // 01". Both must come before field 17, whose key is "88 01".
        r.current_gold = 5;
        r.current_exp = 6;
    }, "08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 78 05 80 01 06 88 01 00 90 01 00"),
    Vector<PBCafeData>("cafe_owned_ornaments_unpacked", [](auto& r) { r.ownedOrnaments = {5, 7}; },
                       "08 00 10 00 18 05 18 07 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00")
        .AlsoReads("08 00 10 00 1A 02 05 07 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00")
        .AlsoReads("1A 02 05 07"),
    Vector<PBCafeData>("cafe_empty_name", [](auto& r) { r.name = ""; },
                       "08 00 10 00 20 00 28 00 3A 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),
    Vector<PBCafeData>("cafe_named", [](auto& r) { r.name = "ab"; },
                       "08 00 10 00 20 00 28 00 3A 02 61 62 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),
    Vector<PBCafeData>("cafe_every_number", [](auto& r) {
        // Each value but the last equals its own field number, so a swapped pair would show up at
        // once in the bytes. luxuryExp is 4, for example, and is written as "20 04".
        r.experience = 1;
        r.level = 2;
        r.luxuryExp = 4;
        r.luxuryLevel = 5;
        r.delicacyExp = 8;
        r.delicacyLevel = 9;
        r.popularity = 10;
        r.popularityLevel = 11;
        r.peopleUpperBound = 17;
        // This is field 18. An int32 of -1 is extended to 64 bits before it is written, which
        // gives nine FF bytes and a closing 01 instead of a five-byte varint.
        r.operationOccupied = -1;
    }, "08 01 10 02 20 04 28 05 40 08 48 09 50 0A 58 0B 88 01 11 90 01 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBCafeData>("cafe_with_lists", [](auto& r) {
        // The lists are fields 6, 12, 13 and 14, so the area lands between luxuryLevel and
        // delicacyExp while the other three follow popularityLevel. The cleared food and equipment
        // take four bytes each and the menu entry only two, because its zero type is left out.
        r.areas.push_back(Area(3, {{1, 40}}));
        r.foods.push_back(MakeCleared<PBCafeFood>());
        r.equipments.push_back(MakeCleared<PBCafeEquipment>());
        r.menu.push_back(MakeCleared<PBCafeMenuFood>());
    }, "08 00 10 00 20 00 28 00 32 08 08 03 12 04 08 01 10 28 40 00 48 00 50 00 58 00 62 04 08 00 10 00 6A 04 08 00 10 00 "
       "72 02 08 00 88 01 00 90 01 00"),
    Vector<PBCafeData::Area>("area_fresh", "08 00"),
    Vector<PBCafeData::Area>("area_two_places", [](auto& r) { r = *Area(2, {{1, 40}, {2, 0}}); },
                             "08 02 12 04 08 01 10 28 12 04 08 02 10 00"),
    Vector<PBCafeData::Area::Place>("place_fresh", "08 00 10 00"),
    Vector<PBCafeDataNOTIFY>("cafe_data_notify_without_cafe", ""),
    Vector<PBCafeDataNOTIFY>("cafe_data_notify_fresh_cafe", [](auto& r) { r.cafe = MakeCleared<PBCafeData>(); },
                             "0A 16 08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),
    // Dishes and the menu.
    Vector<PBCafeFood>("food_new_writes_no_status", "08 00 10 00"),
    Vector<PBCafeFood>("food_opened", [](auto& r) { r.status = PBEFoodStatus::OPENED; }, "08 00 10 00 28 02"),
    Vector<PBCafeFood>("food_all", [](auto& r) {
        // Proficiency, madeTimes and status appear here only because they differ from their
        // defaults. The default status is 1 on the wire: the writer omits it, but the reader
        // accepts "28 01" and gets the same record as from no status at all.
        r.fGroupId = 1;
        r.foodId = 2;
        r.proficiency = 3;
        r.madeTimes = 4;
        r.status = PBEFoodStatus::OPENED;
    }, "08 01 10 02 18 03 20 04 28 02"),
    Vector<PBCafeFood>("food_new_status_on_the_wire", [](auto&) {}, "08 00 10 00").AlsoReads("28 01"),
    Vector<PBCafeMenuFood>("menu_food_fresh", "08 00"),
    Vector<PBCafeMenuFood>("menu_food_typed", [](auto& r) {
        r.fGroupId = 6;
        r.type = 2;
    }, "08 06 10 02"),
    // Equipment and research.
    Vector<PBCafeEquipment>("equipment_fresh", "08 00 10 00"),
    Vector<PBCafeEquipment>("equipment_researching", [](auto& r) {
        // The timestamp is split into groups of seven bits, lowest first, with the high bit set on
        // each byte but the last. 1700000000 needs five such bytes, 80 E2 CF AA 06.
        r.eGroupId = 1;
        r.equipmentId = 2;
        r.recipeId = 3;
        r.endTimestamp = 1700000000;
    }, "08 01 10 02 18 03 20 80 E2 CF AA 06"),
    Vector<PBCafeAccelerateResearchREQ>("accelerate_req_zero", "08 00"),
    // An int32 also comes as a 32-bit or a 64-bit value, and a negative one as five varint bytes.
    Vector<PBCafeAccelerateResearchREQ>("accelerate_req_minus_one", [](auto& r) { r.eGroupId = -1; },
                                        "08 FF FF FF FF FF FF FF FF FF 01")
        .AlsoReads("0D FF FF FF FF")
        .AlsoReads("09 FF FF FF FF FF FF FF FF")
        .AlsoReads("08 FF FF FF FF 0F"),
    Vector<PBCafeAccelerateResearchACK>("accelerate_ack_without_equipment", ""),
    Vector<PBCafeAccelerateResearchACK>("accelerate_ack", [](auto& r) {
        // The equipmentId stays at zero and is still written, while the unset recipeId and
        // endTimestamp leave nothing, so the nested record has four bytes.
        r.equipment = MakeCleared<PBCafeEquipment>();
        r.equipment->eGroupId = 4;
    }, "0A 04 08 04 10 00"),
    // The business summary.
    Vector<PBCafeBusiness>("business_fresh", "08 00 10 00 18 00"),
    Vector<PBCafeBusiness>("business_full", [](auto& r) {
        // The income of 300 takes two bytes: 300 is 2 times 128 plus 44, so the first byte is 44
        // with the high bit set, AC, and the second is 02.
        r.valid_time = 60;
        r.invalid_time = 5;
        r.income = 300;
        // The customer nests a second list inside the first. Its body is four bytes of id and
        // amount, then "22 06" and the six bytes of the food, twelve in total, hence "22 0C". The
        // bad_amount is left at zero and so does not appear.
        auto customer = MakeCleared<PBCustomerRecord>();
        customer->id = 7;
        customer->amount = 2;
        customer->record.push_back(MakeCleared<PBCustomerFood>());
        customer->record.back()->group = 1;
        customer->record.back()->amount = 2;
        customer->record.back()->money = 30;
        r.customer.push_back(customer);
        r.exp = 9;
        // GainedItem(1, 2, 3) fills fields 1 to 3. The flag of its fourth argument is not written
        // here; status_notify_full passes true and gets an extra "20 01".
        r.items.push_back(GainedItem(1, 2, 3));
    }, "08 3C 10 05 18 AC 02 22 0C 08 07 10 02 22 06 08 01 10 02 18 1E 28 09 32 06 08 01 10 02 18 03"),
    Vector<PBCustomerRecord>("customer_fresh", "08 00 10 00"),
    Vector<PBCustomerRecord>("customer_bad_amount", [](auto& r) { r.bad_amount = 1; }, "08 00 10 00 18 01"),
    Vector<PBCustomerFood>("customer_food_fresh", "08 00 10 00 18 00"),
    // Business status: active written only when true.
    Vector<PBCafeBusinessStatusACK>("status_ack_fresh", "08 00 10 00 18 00 20 00"),
    Vector<PBCafeBusinessStatusACK>("status_ack_active", [](auto& r) { r.active = true; },
                                    "08 00 10 00 18 00 20 00 30 01"),
    Vector<PBCafeBusinessStatusACK>("status_ack_full", [](auto& r) {
        // Values again follow the field numbers up to cur_popular, with active as field 6. Only
        // the first four fields are written at zero; popular_ia and those after it appear because
        // they are set.
        r.opening_time = 1;
        r.current_gold = 2;
        r.average_revenue = 3;
        r.average_customer = 4;
        r.popular_ia = 5;
        r.active = true;
        r.current_exp = 7;
        r.cur_popular = 8;
        r.popular_time = -1;
    }, "08 01 10 02 18 03 20 04 28 05 30 01 38 07 40 08 48 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBCafeBusinessStatusNotify>("status_notify_fresh", "08 00"),
    Vector<PBCafeBusinessStatusNotify>("status_notify_full", [](auto& r) {
        // Of the two numbers only current_gold is written at zero, as status_notify_fresh shows.
        // The item is eight bytes long because its flag is set.
        r.current_gold = 100;
        r.current_exp = 3;
        r.items.push_back(GainedItem(1, 2, 3, true));
    }, "08 64 10 03 1A 08 08 01 10 02 18 03 20 01"),
    Vector<PBCafeBusinessStatusREQ>("status_req_no_fields", ""),
    Vector<PBCafeBusinessStatusREQ>("status_req_keeps_unknown", [](auto& r) { Retain(r, "08 01 12 01 61"); },
                                    "08 01 12 01 61"),
    // A customer's payment: the evaluation is written even when false.
    Vector<PBCafeCustomerPayNotify>("pay_fresh", "08 00 10 00 18 00 20 00"),
    Vector<PBCafeCustomerPayNotify>("pay_full", [](auto& r) {
        // The evaluation is field 2, between the customer and the gold. Unlike active in the
        // status record, it has a byte pair of its own in pay_fresh too.
        r.customerId = 12;
        r.customer_evaluate = true;
        r.customer_gold = 30;
        r.customer_exp = 2;
        r.order.push_back(MakeCleared<PBCafeOrder>());
        // Only group and price, fields 1 and 4, are set. The two fields between them are written
        // as zeros, so an order has all four of its keys and the length 08.
        r.order.back()->group = 1;
        r.order.back()->price = 15;
        r.items.push_back(GainedItem(1, 2, 3));
    }, "08 0C 10 01 18 1E 20 02 2A 08 08 01 10 00 18 00 20 0F 32 06 08 01 10 02 18 03"),
    Vector<PBCafeOrder>("order_fresh", "08 00 10 00 18 00 20 00"),
};

RECORD_CASES(CafeBusiness, CafeBusinessVectors, VECTORS);

// Each entry starts from a record that already holds something, reads the input into it and
// compares the result. List elements go behind the held ones whether they come packed or one by
// one, so the 1 stays in front of 5 and 7.
const RecordCase MERGES[] = {
    Into<PBCafeData>("ornaments_unpacked_append", [](auto& r) { r.ownedOrnaments = {1}; }, "18 05 18 07",
                     [](auto& r) { r.ownedOrnaments = {1, 5, 7}; }),
    Into<PBCafeData>("ornaments_packed_append", [](auto& r) { r.ownedOrnaments = {1}; }, "1A 02 05 07",
                     [](auto& r) { r.ownedOrnaments = {1, 5, 7}; }),
    Into<PBCafeFood>("food_without_status_keeps_new", [](auto&) {}, "08 03 10 04", [](auto& r) {
        // The expected record leaves status alone: input without field 5 must not turn the default
        // into zero, a value that the writer would then refuse.
        r.fGroupId = 3;
        r.foodId = 4;
    }),
};

RECORD_CASES(CafeBusiness, CafeBusinessMerges, MERGES);

// An enum value outside the mapping fails after the key is written and before a value is. The
// bytes "08 00 10 00 28" are five long, which is the position named in the message.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBCafeFood>("food_status_zero", [](auto& r) { r.status = PBEFoodStatus{0}; }, "08 00 10 00 28",
                           WireErrorCode::Enumeration,
                           "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.0 at position 5"),
    WriteFails<PBCafeFood>("food_status_seven", [](auto& r) { r.status = PBEFoodStatus{7}; }, "08 00 10 00 28",
                           WireErrorCode::Enumeration,
                           "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.7 at position 5"),
};

RECORD_CASES(CafeBusiness, CafeBusinessWriteFailures, WRITE_FAILURES);

// The reader refuses unmapped status values, zero included, and a status nested in a cafe fails
// with the same message as one read directly. The 64-bit value is little-endian 2147483648, one
// more than an int32 can hold. The ten-byte varint has only bit 63 set, so it is not the sign
// extension of an int32, whereas -1 with all its bits set is accepted.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBCafeFood>("food_status_three", "28 03", WireErrorCode::Enumeration,
                          "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 3"),
    ReadFails<PBCafeFood>("food_status_zero", "08 01 28 00", WireErrorCode::Enumeration,
                          "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 0"),
    ReadFails<PBCafeData>("food_status_in_a_cafe", "62 02 28 07", WireErrorCode::Enumeration,
                          "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 7"),
    ReadFails<PBCafeBusinessStatusACK>("active_two", "30 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBCafeAccelerateResearchREQ>("group_64_bit_beyond_int32", "09 00 00 00 80 00 00 00 00",
                                           WireErrorCode::Overflow),
    ReadFails<PBCafeAccelerateResearchREQ>("group_ten_bytes_not_negative", "08 80 80 80 80 80 80 80 80 80 01",
                                           WireErrorCode::Overflow),
};

RECORD_CASES(CafeBusiness, CafeBusinessReadFailures, READ_FAILURES);

}  // namespace cafe_business_vectors
