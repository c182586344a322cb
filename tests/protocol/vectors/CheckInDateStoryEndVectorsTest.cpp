// Byte vectors of the check-in, dinner bonus, stamina item, dating, outing entry and end,
// story-end reward and order-system entry records, and of three bare enumeration values.

#include <limits>

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace check_in_date_story_end_vectors {

std::shared_ptr<PBCheckInRecord> CheckIn(int32_t times, int32_t id) {
    auto record = MakeCleared<PBCheckInRecord>();
    record->times = times;
    record->id = id;
    return record;
}

const RecordCase VECTORS[] = {
    // Check-in.
    Vector<PBCheckInRecord>("check_in_fresh", ""),
    Vector<PBCheckInRecord>("check_in_times_minus_one", [](auto& r) { r.times = -1; },
                            "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBCheckInRecord>("check_in_both", [](auto& r) { r = *CheckIn(3, 7); }, "08 03 10 07"),
    Vector<PBCheckInGetBonusREQ>("check_in_req_zero_left_out", ""),
    Vector<PBCheckInGetBonusREQ>("check_in_req", [](auto& r) { r.checkActivityId = 2; }, "08 02"),
    Vector<PBCheckInGetBonusACK>("check_in_ack_empty_record", [](auto& r) { r.record = CheckIn(0, 0); }, "0A 00"),
    Vector<PBCheckInNOTIFY>("check_in_notify_two", [](auto& r) { r.records = {CheckIn(1, 1), CheckIn(0, 2)}; },
                            "0A 04 08 01 10 01 0A 02 10 02"),
    // Story choices, stamina items and dating.
    Vector<PBChoice>("choice_zeros_written", "08 00 10 00"),
    Vector<PBChoice>("choice", [](auto& r) {
        r.id = 4;
        r.value = 2;
    }, "08 04 10 02"),
    Vector<PBConsumeStaminaToolREQ>("stamina_tool_req_zero", "08 00"),
    Vector<PBConsumeStaminaToolREQ>("stamina_tool_req_negative", [](auto& r) { r.num = -1; },
                                    "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBDateCopy>("date_copy_zeros", "08 00 10 00"),
    Vector<PBDateEnterSysACK>("date_enter_ack_two_copies", [](auto& r) {
        r.copies = {MakeCleared<PBDateCopy>(), MakeCleared<PBDateCopy>()};
        r.copies.back()->id = 3;
        r.copies.back()->index = 1;
    }, "0A 04 08 00 10 00 0A 04 08 03 10 01"),
    Vector<PBDateOpenChapterREQ>("open_chapter_req_zeros", "08 00 10 00 18 00"),
    Vector<PBDateOpenChapterACK>("open_chapter_ack", [](auto& r) {
        r.heroId = 1;
        r.copyIndex = 2;
        r.chapterIndex = 3;
    }, "08 01 10 02 18 03"),
    // Dinner bonus: a list of bools one key per element, read in both forms.
    Vector<PBDinnerBonusGetREQ>("dinner_req_zero", "08 00"),
    Vector<PBDinnerBonusGetACK>("dinner_ack", [](auto& r) { r.idx = 2; }, "08 02"),
    Vector<PBDinnerBonusInitNotify>("dinner_flags", [](auto& r) { r.getFlag = {true, false}; }, "08 01 08 00")
        .AlsoReads("0A 02 01 00"),
    Vector<PBDinnerBonusInitNotify>("dinner_flags_empty", ""),
    // Outing entry and end.
    Vector<PBEndAccompanyREQ>("end_accompany_req_zero", "08 00"),
    Vector<PBEndAccompanyACK>("end_accompany_ack_fresh", "08 00 10 00"),
    Vector<PBEndAccompanyACK>("end_accompany_ack_full", [](auto& r) {
        r.result = 1;
        r.finish_way = 2;
        r.left_time = 3;
        r.status = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<PBEndMakeupACK>("end_makeup_ack_fresh", ""),
    Vector<PBEndMakeupACK>("end_makeup_ack_status", [](auto& r) { r.status = 2; }, "08 02"),
    Vector<PBEnterAccompanyACK>("enter_accompany_ack_fresh", ""),
    Vector<PBEnterAccompanyACK>("enter_accompany_ack_time", [](auto& r) { r.left_time = 300; }, "08 AC 02"),
    // Story-end rewards: floats as four little-endian bytes, left out at 0.0 and -0.0.
    Vector<PBEndStoryFinishACK>("story_end_fresh", ""),
    Vector<PBEndStoryFinishACK>("story_end_makeup_one_and_half", [](auto& r) { r.makeup_multiple = 1.5f; },
                                "2D 00 00 C0 3F"),
    Vector<PBEndStoryFinishACK>("story_end_charm_two", [](auto& r) { r.charm_multiple = 2.0f; }, "35 00 00 00 40"),
    Vector<PBEndStoryFinishACK>("story_end_negative_zero_left_out", [](auto& r) {
        r.makeup_multiple = -0.0f;
        r.charm_multiple = -0.0f;
    }, "").ReadsAs([](auto&) {}),
    Vector<PBEndStoryFinishACK>("story_end_nan_written",
                                [](auto& r) { r.makeup_multiple = std::numeric_limits<float>::quiet_NaN(); },
                                "2D 00 00 C0 7F"),
    Vector<PBEndStoryFinishACK>("story_end_multiplier_as_double", [](auto& r) { r.makeup_multiple = 1.5f; },
                                "2D 00 00 C0 3F")
        .AlsoReads("29 00 00 00 00 00 00 F8 3F"),
    Vector<PBEndStoryFinishACK>("story_end_events_unpacked", [](auto& r) { r.event_list = {5, 7}; }, "40 05 40 07")
        .AlsoReads("42 02 05 07"),
    Vector<PBEndStoryFinishACK>("story_end_full", [](auto& r) {
        r.property_award = {MakeCleared<PBPropertyAward>()};
        r.property_award.back()->type = 82;
        r.items = {GainedItem(1, 2, 3)};
        r.role_id = 4;
        r.favor = 5;
        r.makeup_multiple = 1.5f;
        r.charm_multiple = 1.0f;
        r.schedule = 6;
        r.event_list = {7};
    }, "0A 06 08 52 10 00 18 00 12 06 08 01 10 02 18 03 18 04 20 05 2D 00 00 C0 3F 35 00 00 80 3F 38 06 40 07"),
    Vector<PBPropertyAward>("property_award_zeros", "08 00 10 00 18 00"),
    // Order-system entry.
    Vector<PBEnterOrderSysACK>("enter_order_ack_fresh", "08 00"),
    Vector<PBEnterOrderSysACK>("enter_order_ack_full", [](auto& r) {
        r.business = true;
        r.order = MakeCleared<PBOrderData>();
        r.buy_times = 1;
        r.refresh_count = 2;
        r.refresh_time = 3;
    }, "08 01 12 10 10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 18 01 20 02 28 03"),
    // Records without fields; a field read into one is kept and written back.
    Vector<PBConsumeStaminaToolACK>("stamina_tool_ack_fresh", ""),
    Vector<PBDateEnterSysREQ>("date_enter_req_fresh", ""),
    Vector<PBDevNOTIFY>("dev_notify_fresh", ""),
    Vector<PBEndMakeupREQ>("end_makeup_req_fresh", ""),
    Vector<PBEndStoryFinishREQ>("story_end_req_fresh", ""),
    Vector<PBEnterAccompanyREQ>("enter_accompany_req_fresh", ""),
    Vector<PBEnterAccompanyREQ>("enter_accompany_req_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBEnterOrderSysREQ>("enter_order_req_fresh", ""),
    Vector<PBEnterOrderSysREQ>("enter_order_req_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBDevNOTIFY>("dev_notify_retained", [](auto& r) { Retain(r, "0A 03 61 62 63"); }, "0A 03 61 62 63"),
};

RECORD_CASES(CheckInDateStoryEnd, CheckInDateStoryEndVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBEndStoryFinishACK>("events_append", [](auto& r) { r.event_list = {1}; }, "40 05 42 01 07",
                              [](auto& r) { r.event_list = {1, 5, 7}; }),
    Into<PBEndStoryFinishACK>("multipliers_not_on_the_wire_stay", [](auto&) {}, "18 04",
                              [](auto& r) { r.role_id = 4; }),
    Into<PBDinnerBonusInitNotify>("flags_append", [](auto& r) { r.getFlag = {false}; }, "0A 02 01 00 08 01",
                                  [](auto& r) { r.getFlag = {false, true, false, true}; }),
};

RECORD_CASES(CheckInDateStoryEnd, CheckInDateStoryEndMerges, MERGES);

const RecordCase ENUM_PAIRS[] = {
    Member("card_lock", PBE_CardOperation::LOCK, "08 00"),
    Member("card_unlock", PBE_CardOperation::UNLOCK, "08 01"),
    NoMember<PBE_CardOperation>("card_two", 2),
    NoMember<PBE_CardOperation>("card_minus_one", -1),
    Member("draw_single", PBE_DrawType::SINGLE, "08 01"),
    Member("draw_multiple", PBE_DrawType::MULTIPLE, "08 02"),
    Member("draw_ticket", PBE_DrawType::TICKET, "08 03"),
    Member("draw_free", PBE_DrawType::FREE, "08 04"),
    NoMember<PBE_DrawType>("draw_zero", 0),
    NoMember<PBE_DrawType>("draw_five", 5),
    Member("food_new", PBEFoodStatus::NEW, "08 01"),
    Member("food_opened", PBEFoodStatus::OPENED, "08 02"),
    NoMember<PBEFoodStatus>("food_zero", 0),
    NoMember<PBEFoodStatus>("food_three", 3),
};

RECORD_CASES(CheckInDateStoryEnd, CheckInDateStoryEndEnumPairs, ENUM_PAIRS);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBDinnerBonusInitNotify>("flag_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBEndStoryFinishACK>("multiplier_as_varint", "28 01", WireErrorCode::WrongWireType),
    ReadFails<PBEndStoryFinishACK>("multiplier_double_beyond_float", "29 9C 75 88 3C E4 37 7E 54",
                                   WireErrorCode::Overflow),
};

RECORD_CASES(CheckInDateStoryEnd, CheckInDateStoryEndReadFailures, READ_FAILURES);

}  // namespace check_in_date_story_end_vectors
