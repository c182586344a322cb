// Bytes of the cafe records: its data, business, decoration, equipment, dishes, menu and visits.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/CafeMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace cafe_records {

using Area = PBCafeData::Area;
using Place = PBCafeData::Area::Place;

std::shared_ptr<Place> PlaceOf(int32_t id, int32_t ornamentId) {
    auto place = MakeCleared<Place>();
    place->id = id;
    place->ornamentId = ornamentId;
    return place;
}

std::shared_ptr<Area> AreaOf(int32_t id, std::vector<std::shared_ptr<Place>> places = {}) {
    auto area = MakeCleared<Area>();
    area->id = id;
    area->places = std::move(places);
    return area;
}

std::shared_ptr<PBCafeFood> FoodOf(int32_t group, int32_t food, PBEFoodStatus status = PBEFoodStatus::NEW) {
    auto dish = MakeCleared<PBCafeFood>();
    dish->fGroupId = group;
    dish->foodId = food;
    dish->status = status;
    return dish;
}

std::shared_ptr<PBCafeMenuFood> SlotOf(int32_t group, int32_t type) {
    auto slot = MakeCleared<PBCafeMenuFood>();
    slot->fGroupId = group;
    slot->type = type;
    return slot;
}

// The ten required numbers of a fresh cafe, in their places around the other fields.
constexpr const char* FRESH_CAFE = "08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00";

const RecordCase CAFE_VECTORS[] = {
    // The cafe's data: ten required numbers always, the name whenever it is set.
    Vector<PBCafeData>("fresh_cafe_writes_its_required_zeros", FRESH_CAFE),
    Vector<PBCafeData>("empty_name_is_written", [](auto& r) { r.name = ""; },
                       "08 00 10 00 20 00 28 00 3A 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),
    Vector<PBCafeData>("stored_gold_and_experience_only_when_not_zero",
                       [](auto& r) {
                           r.current_gold = 500;
                           r.current_exp = 7;
                       },
                       "08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 78 F4 03 80 01 07 88 01 00 90 01 00"),
    Vector<PBCafeData>("cafe_with_everything",
                       [](auto& r) {
                           r.experience = 10;
                           r.level = 2;
                           r.ownedOrnaments = {301, 302};
                           r.areas = {AreaOf(1, {PlaceOf(11, 301)})};
                           r.name = "Mia's";
                           r.foods = {FoodOf(0, 0)};
                           auto equipment = MakeCleared<PBCafeEquipment>();
                           equipment->eGroupId = 3;
                           r.equipments = {equipment};
                           r.menu = {SlotOf(0, 5)};
                           r.current_gold = 500;
                           r.current_exp = 7;
                           r.peopleUpperBound = 6;
                           r.operationOccupied = 2;
                       },
                       "08 0A 10 02 18 AD 02 18 AE 02 20 00 28 00 32 09 08 01 12 05 08 0B 10 AD 02 "
                       "3A 05 4D 69 61 27 73 40 00 48 00 50 00 58 00 62 04 08 00 10 00 6A 04 08 03 10 00 "
                       "72 04 08 00 10 05 78 F4 03 80 01 07 88 01 06 90 01 02"),
    Vector<PBCafeData>("negative_experience_takes_ten_bytes",
                       [](auto& r) { r.experience = -1; },
                       "08 FF FF FF FF FF FF FF FF FF 01 10 00 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),
    Vector<Area>("fresh_area", "08 00"),
    Vector<Place>("fresh_place", "08 00 10 00"),
    Vector<PBCafeGetREQ>("get_cafe", ""),
    Vector<PBCafeGetACK>("cafe_reply_without_report", ""),
    Vector<PBCafeGetACK>("cafe_reply_with_fresh_cafe_and_report",
                         [](auto& r) {
                             r.cafe = MakeCleared<PBCafeData>();
                             r.business = MakeCleared<PBCafeBusiness>();
                         },
                         std::string("0A 16 ") + FRESH_CAFE + " 12 06 08 00 10 00 18 00"),
    Vector<PBCafeDataNOTIFY>("cafe_push_without_cafe", ""),
    Vector<PBCafePropertyUpdateNOTIFY>("fresh_property_update", "08 00"),
    Vector<PBCafePropertyUpdateNOTIFY>("property_bubble", [](auto& r) { r.id = 11; r.val = -5; },
                                       "08 0B 10 FB FF FF FF FF FF FF FF FF 01"),
    Vector<PBLeaveCafeREQ>("leave", ""),
    Vector<PBLeaveCafeACK>("left", ""),

    // Business status and income.
    Vector<PBCafeBusinessStatusREQ>("ask_status", ""),
    Vector<PBCafeBusinessStatusACK>("fresh_status_writes_four_required", "08 00 10 00 18 00 20 00"),
    Vector<PBCafeBusinessStatusACK>("status_with_a_trend",
                                    [](auto& r) {
                                        r.opening_time = 3600;
                                        r.current_gold = 20;
                                        r.popular_ia = 3;
                                        r.active = true;
                                        r.current_exp = 4;
                                        r.cur_popular = 2;
                                        r.popular_time = 1700000000;
                                    },
                                    "08 90 1C 10 14 18 00 20 00 28 03 30 01 38 04 40 02 48 80 E2 CF AA 06"),
    Vector<PBCafeBusinessStatusNotify>("fresh_gold_push", "08 00"),
    Vector<PBCafeBusinessStatusNotify>("gold_push_with_items",
                                       [](auto& r) {
                                           r.current_gold = 9;
                                           auto item = MakeCleared<PBItemDis>();
                                           item->category = 6;
                                           item->id = 4;
                                           item->num = 2;
                                           r.items = {item};
                                       },
                                       "08 09 1A 06 08 06 10 04 18 02"),
    Vector<PBCafeOpenNotify>("closed_is_written", "08 00"),
    Vector<PBCafeOpenNotify>("open", [](auto& r) { r.is_open = true; }, "08 01"),
    Vector<PBCafeMainStatusNotify>("main_status_zero_is_written", "08 00"),
    Vector<PBCafeMainStatusNotify>("main_status_neither", [](auto& r) { r.ret = 3; }, "08 03"),
    Vector<PBCafeGetGoldREQ>("collect_gold", ""),
    Vector<PBCafeGetGoldACK>("gold_collected", ""),
    Vector<PBCafePopularEQR>("start_trend", ""),
    Vector<PBCafePopularACK>("trend_started", ""),
    Vector<PBCafeCustomerPayNotify>("unserved_guest_writes_its_required_fields", "08 00 10 00 18 00 20 00"),
    Vector<PBCafeCustomerPayNotify>("served_guest",
                                    [](auto& r) {
                                        r.customerId = 12;
                                        r.customer_evaluate = true;
                                        r.customer_gold = 30;
                                        r.customer_exp = 2;
                                        r.order = {MakeCleared<PBCafeOrder>()};
                                    },
                                    "08 0C 10 01 18 1E 20 02 2A 08 08 00 10 00 18 00 20 00"),
    Vector<PBCafeOrder>("dish_served", [](auto& r) { r.group = 7; r.id = 701; r.num = 1; r.price = 15; },
                        "08 07 10 BD 05 18 01 20 0F"),
    Vector<PBCafeBusiness>("fresh_report", "08 00 10 00 18 00"),
    Vector<PBCafeBusiness>("report_with_guests",
                           [](auto& r) {
                               r.valid_time = 3600;
                               auto guests = MakeCleared<PBCustomerRecord>();
                               guests->id = 2;
                               guests->amount = 5;
                               guests->bad_amount = 1;
                               auto eaten = MakeCleared<PBCustomerFood>();
                               eaten->group = 7;
                               eaten->amount = 2;
                               eaten->money = 40;
                               guests->record = {eaten};
                               r.customer = {guests};
                               r.exp = 9;
                           },
                           "08 90 1C 10 00 18 00 22 0E 08 02 10 05 18 01 22 06 08 07 10 02 18 28 28 09"),
    Vector<PBCustomerRecord>("fresh_guest_record", "08 00 10 00"),
    Vector<PBCustomerFood>("fresh_guest_food", "08 00 10 00 18 00"),

    // Decoration.
    Vector<PBCafeDecorSaveREQ>("fresh_save", "08 00 10 00 18 00"),
    Vector<PBCafeDecorSaveACK>("saved", [](auto& r) { r.areaId = 1; r.placeId = 11; r.ornamentId = 301; },
                               "08 01 10 0B 18 AD 02"),
    Vector<PBCafeReplaceDecorREQ>("fresh_exchange", "08 00 10 00 18 00 20 00 28 00 30 00"),
    Vector<PBCafeReplaceDecorACK>("exchanged",
                                  [](auto& r) {
                                      r.areaId = 1;
                                      r.placeId = 2;
                                      r.ornamentId = 3;
                                      r.replacedAreaId = 4;
                                      r.replacedPlaceId = 5;
                                      r.replacedOrnamentId = 6;
                                  },
                                  "08 01 10 02 18 03 20 04 28 05 30 06"),
    Vector<PBCafeDecorUnlockAreaREQ>("unlock_area_zero", "08 00"),
    Vector<PBCafeDecorUnlockAreaACK>("area_unlock_reply", ""),
    Vector<PBCafeDecorUnlockPlaceREQ>("unlock_place_zeros", "08 00 10 00"),
    Vector<PBCafeDecorUnlockPlaceACK>("place_unlock_reply", ""),
    Vector<PBCafeDecorUnlockNOTIFY>("fresh_unlock_push", "08 00"),
    Vector<PBCafeDecorUnlockNOTIFY>("places_unlocked",
                                    [](auto& r) {
                                        r.flag = 2;
                                        r.area = AreaOf(4, {PlaceOf(1, 0), PlaceOf(2, 9)});
                                    },
                                    "08 02 12 0E 08 04 12 04 08 01 10 00 12 04 08 02 10 09"),
    Vector<PBCafeDecorUnlockNOTIFY>("unknown_flag_still_decodes", [](auto& r) { r.flag = 7; }, "08 07"),
    Vector<PBCafeOrnamentRecycleNOTIFY>("one_ornament_twice", [](auto& r) { r.ornamentId = {5, 5, -1}; },
                                        "08 05 08 05 08 FF FF FF FF FF FF FF FF FF 01"),

    // Equipment and research.
    Vector<PBCafeEquipment>("locked_family", "08 00 10 00"),
    Vector<PBCafeEquipment>("research_running",
                            [](auto& r) {
                                r.eGroupId = 3;
                                r.equipmentId = 302;
                                r.recipeId = 12;
                                r.endTimestamp = 1700000000;
                            },
                            "08 03 10 AE 02 18 0C 20 80 E2 CF AA 06"),
    Vector<PBCafeUnlockEquipmentREQ>("unlock_family_zero", "08 00"),
    Vector<PBCafeUnlockEquipmentACK>("unlocked_fresh_family",
                                     [](auto& r) { r.equipment = MakeCleared<PBCafeEquipment>(); },
                                     "0A 04 08 00 10 00"),
    Vector<PBCafeUpgradeEquipmentREQ>("upgrade_family", [](auto& r) { r.eGroupId = 2; }, "08 02"),
    Vector<PBCafeUpgradeEquipmentACK>("upgrade_reply_without_equipment", ""),
    Vector<PBCafeRecipeResearchREQ>("fresh_research", "08 00 10 00"),
    Vector<PBCafeRecipeResearchACK>("research_reply",
                                    [](auto& r) {
                                        r.equipment = MakeCleared<PBCafeEquipment>();
                                        r.equipment->recipeId = 12;
                                    },
                                    "0A 06 08 00 10 00 18 0C"),
    Vector<PBCafeAccelerateResearchREQ>("accelerate_zero", "08 00"),
    Vector<PBCafeAccelerateResearchACK>("accelerate_reply_without_equipment", ""),
    Vector<PBCafeGetResearchResultREQ>("collect_research_zero", "08 00"),
    Vector<PBCafeGetResearchResultACK>("collect_reply",
                                       [](auto& r) { r.equipment = MakeCleared<PBCafeEquipment>(); },
                                       "0A 04 08 00 10 00"),

    // Dishes, the sell menu and recipes: a dish's status is written only once it is opened.
    Vector<PBCafeFood>("opened_dish",
                       [](auto& r) {
                           r.fGroupId = 7;
                           r.foodId = 701;
                           r.proficiency = 50;
                           r.madeTimes = 3;
                           r.status = PBEFoodStatus::OPENED;
                       },
                       "08 07 10 BD 05 18 32 20 03 28 02"),
    Vector<PBCafeFoodReadREQ>("read_a_new_and_an_opened_dish",
                              [](auto& r) { r.foods = {FoodOf(0, 0), FoodOf(1, 2, PBEFoodStatus::OPENED)}; },
                              "0A 04 08 00 10 00 0A 06 08 01 10 02 28 02"),
    Vector<PBCafeFoodReadACK>("dishes_read", ""),
    Vector<PBCafeMenuFood>("empty_slot_writes_its_group", "08 00"),
    Vector<PBCafeSaveMenuREQ>("clear_the_drink_slot", [](auto& r) { r.menu = {SlotOf(0, 5)}; }, "0A 04 08 00 10 05"),
    Vector<PBCafeSaveMenuACK>("saved_and_failed_slots",
                              [](auto& r) {
                                  r.failed = {SlotOf(3, 1)};
                                  r.succeed = {SlotOf(0, 2)};
                              },
                              "0A 04 08 03 10 01 12 04 08 00 10 02"),
    Vector<PBRecipeAddNOTIFY>("fresh_recipe", "08 00"),
    Vector<PBRecipeAddNOTIFY>("recipe_with_tip", [](auto& r) { r.id = 5; r.tipFlag = true; }, "08 05 10 01"),
    Vector<PBRecipeRemoveNOTIFY>("fresh_removal_uses_field_two", "10 00"),
    Vector<PBRecipeRemoveNOTIFY>("removal", [](auto& r) { r.id = 5; }, "10 05"),

    // Visits: the visited uid is required, the scene an optional string.
    Vector<PBCafeVisitGetREQ>("visit_without_uid_writes_nothing", ""),
    Vector<PBCafeVisitGetREQ>("visit_with_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBCafeVisitGetREQ>("visit_with_empty_scene", [](auto& r) { r.uid = "u9"; }, "0A 02 75 39"),
    Vector<PBCafeVisitGetREQ>("visit_from_the_cafe", [](auto& r) { r.uid = "u9"; r.sceneFrom = "CF"; },
                              "0A 02 75 39 12 02 43 46"),
    Vector<PBCafeVisitGetACK>("fresh_visit_reply", ""),
    Vector<PBCafeVisitGetACK>("visit_reply_from_friends",
                              [](auto& r) {
                                  r.uid = "u9";
                                  r.cafe = MakeCleared<PBCafeVisitData>();
                                  r.sceneFrom = "SF";
                              },
                              "0A 02 75 39 12 00 1A 02 53 46"),
    Vector<PBCafeVisitData>("visited_cafe",
                            [](auto& r) {
                                r.areas = {AreaOf(1)};
                                r.delicacyLv = 2;
                                r.popularityLv = 3;
                                r.luxuryLv = 4;
                                r.cafeLv = 5;
                                r.liked = true;
                                r.userName = "Bo";
                                r.prayCard = MakeCleared<PBItem>();
                                r.isPrayForFree = true;
                                r.likeAndPrayTimes = 10;
                                r.prayForFreeTimes = 1;
                            },
                            "0A 02 08 01 10 02 18 03 20 04 28 05 30 01 3A 02 42 6F 42 08 08 00 10 00 18 00 20 00 "
                            "48 01 50 0A 58 01"),
    Vector<PBInterview>("fresh_interview", ""),
    Vector<PBInterviewUpdateNOTIFY>("interview_counts",
                                    [](auto& r) {
                                        auto count = MakeCleared<PBInterview>();
                                        count->id = 1;
                                        count->interviewVal = 3;
                                        r.interview = {count, MakeCleared<PBInterview>()};
                                    },
                                    "0A 04 08 01 10 03 0A 00"),
};
RECORD_CASES(CafeRecords, RecordVectors, CAFE_VECTORS);

const RecordCase CAFE_READS[] = {
    Read<PBRecipeRemoveNOTIFY>("field_one_is_not_the_id", "08 05 10 06", [](auto& r) { r.id = 6; },
                               "10 06 08 05").KeepsUnknown("08 05"),
    Read<PBCafeVisitGetACK>("absent_scene_reads_empty", "0A 02 75 39", [](auto& r) { r.uid = "u9"; },
                            "0A 02 75 39").KeepsUnknown(""),
    Read<PBCafeVisitGetACK>("empty_scene_sent_is_not_written_again", "0A 02 75 39 1A 00",
                            [](auto& r) { r.uid = "u9"; }, "0A 02 75 39").KeepsUnknown(""),
    Read<PBCafeVisitGetREQ>("absent_uid_stays_null", "12 02 43 46", [](auto& r) { r.sceneFrom = "CF"; },
                            "12 02 43 46").KeepsUnknown(""),
    Read<PBCafeDecorUnlockNOTIFY>("an_area_in_two_parts_is_one_area",
                                  "12 06 08 04 12 02 08 01 12 04 12 02 08 02",
                                  [](auto& r) { r.area = AreaOf(4, {PlaceOf(1, 0), PlaceOf(2, 0)}); },
                                  "08 00 12 0E 08 04 12 04 08 01 10 00 12 04 08 02 10 00").KeepsUnknown(""),
    Read<PBCafeData>("packed_ornaments", "1A 04 AD 02 AE 02", [](auto& r) { r.ownedOrnaments = {301, 302}; },
                     "08 00 10 00 18 AD 02 18 AE 02 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00")
        .KeepsUnknown(""),
    Read<PBCafeData>("a_field_after_the_last_is_kept", "98 01 01 10 03", [](auto& r) { r.level = 3; },
                     "08 00 10 03 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00 98 01 01")
        .KeepsUnknown("98 01 01"),
    Read<PBCafeFood>("status_new_sent_is_not_written_again", "28 01", [](auto&) {}, "08 00 10 00").KeepsUnknown(""),
    Read<PBCafeBusinessStatusACK>("missing_required_fields_read_as_zero", "30 01", [](auto& r) { r.active = true; },
                                  "08 00 10 00 18 00 20 00 30 01")
        .KeepsUnknown(""),
};
RECORD_CASES(CafeRecords, RecordReads, CAFE_READS);

const RecordCase CAFE_WRITE_FAILURES[] = {
    WriteFails<PBCafeFoodReadREQ>("dish_with_status_zero_in_the_list",
                                  [](auto& r) { r.foods = {FoodOf(1, 1, PBEFoodStatus{0})}; },
                                  WireErrorCode::Enumeration),
    WriteFails<PBCafeData>("null_area_in_the_list", [](auto& r) { r.areas = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(CafeRecords, RecordWriteFailures, CAFE_WRITE_FAILURES);

const RecordCase CAFE_READ_FAILURES[] = {
    ReadFails<PBCafeFood>("status_zero", "08 01 28 00", WireErrorCode::Enumeration),
    ReadFails<PBCafeFoodReadREQ>("nested_status_three", "0A 02 28 03", WireErrorCode::Enumeration),
    ReadFails<PBCafeOpenNotify>("open_flag_of_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBCafeVisitGetREQ>("uid_past_the_end", "0A 05 75 39", WireErrorCode::LengthPastEnd),
};
RECORD_CASES(CafeRecords, RecordReadFailures, CAFE_READ_FAILURES);

}  // namespace cafe_records
}  // namespace recordcases
