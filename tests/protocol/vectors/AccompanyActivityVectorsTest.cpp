// Byte vectors of the outing (accompany), activity exchange, favor, payment permission and
// avatar records.

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace accompany_activity_vectors {

// Two tables drive these tests. VECTORS pairs a record filled by a lambda with the bytes expected
// for it, and an entry without a lambda gives the bytes of an unfilled record. MERGES starts from
// a record that already holds values and names the input and the record expected after reading it.
// RECORD_CASES takes each table under its own suite name, so a new case is one more entry. Bonus
// builds the nested element of the activity cases; its four fields are written even when 0, so
// values below 128 give an eight-byte body.
std::shared_ptr<PBBonusRecord> Bonus(uint32_t main, uint32_t bonus, uint32_t amount, uint32_t timestamp) {
    auto record = MakeCleared<PBBonusRecord>();
    record->main_id = main;
    record->bonus_id = bonus;
    record->amount = amount;
    record->timestamp = timestamp;
    return record;
}

const RecordCase VECTORS[] = {
    // Replies whose fields are all written always.
    Vector<PBAccompanyBuyTimesACK>("buy_times_ack_zeros", "08 00 10 00"),
    Vector<PBAccompanyBuyTimesACK>("buy_times_ack", [](auto& r) {
        r.available_times = 3;
        // 300 takes two varint bytes: the low seven bits, 2C, with the continuation bit give AC,
        // and 300 >> 7 gives 02.
        r.buy_times = 300;
    }, "08 03 10 AC 02"),
    Vector<PBAccompanyBuyTimesREQ>("buy_times_req_zero", "08 00"),
    Vector<PBAccompanySetoutACK>("setout_ack_zero_and_false", "08 00 10 00"),
    Vector<PBAccompanySetoutACK>("setout_ack_in_history", [](auto& r) {
        r.event_id = 9;
        // False is not left out either: the zero case above still expects 10 00 for this field.
        r.in_history = true;
    }, "08 09 10 01"),
    Vector<PBAccompanySetoutREQ>("setout_req_without_multiple", "08 00"),
    Vector<PBAccompanySetoutREQ>("setout_req_with_multiple", [](auto& r) {
        r.event_id = 4;
        // Unlike event_id, this field is absent until it is set, so the case above ends after 08
        // 00.
        r.multiple_sid = 17;
    }, "08 04 10 11"),
    // Fields written only when not 0.
    Vector<PBAccompanyStatusNOTIFY>("status_zeros_write_nothing", ""),
    Vector<PBAccompanyStatusNOTIFY>("status_left_time_only", [](auto& r) { r.left_time = 60; }, "18 3C"),
    Vector<PBAccompanyStatusNOTIFY>("status_all", [](auto& r) {
        r.status = 1;
        r.event_id = 2;
        r.left_time = 3;
    }, "08 01 10 02 18 03"),
    Vector<PBAvatar>("avatar_zeros_write_nothing", ""),
    Vector<PBAvatar>("avatar_all", [](auto& r) {
        r.type = 1;
        r.id = 2;
        r.cgId = 3;
        // Four different values make a swap of two fields show up in the bytes. Key 20 is field 4
        // as a varint, 4 << 3.
        r.frameId = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<PBAvatar>("avatar_negative_frame", [](auto& r) { r.frameId = -1; }, "20 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBAvatarSetREQ>("avatar_set_without_avatar", ""),
    Vector<PBAvatarSetREQ>("avatar_set_with_zero_avatar", [](auto& r) { r.avatar = MakeCleared<PBAvatar>(); },
                           "0A 00"),
    Vector<PBAvatarSetACK>("avatar_set_ack_with_avatar", [](auto& r) {
        r.avatar = MakeCleared<PBAvatar>();
        // Only id is set, so the nested body is 10 05 and its length is 02. Whether field 1
        // appears depends on the pointer, not the contents: a zero avatar still gives 0A 00, a
        // null one gives nothing.
        r.avatar->id = 5;
    }, "0A 02 10 05"),
    // Make-up state: a list of int32 written one key per element, read in both forms.
    Vector<PBMakeUpData>("make_up_data_empty", ""),
    Vector<PBMakeUpData>("make_up_data_unpacked", [](auto& r) { r.userData = {1, 300}; }, "08 01 08 AC 02")
        .AlsoReads("0A 03 01 AC 02")
        .AlsoReads("08 01 0A 02 AC 02"),
    Vector<PBMakeUpData>("make_up_data_negative", [](auto& r) { r.userData = {-1}; },
                         "08 FF FF FF FF FF FF FF FF FF 01")
        .AlsoReads("0A 0A FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBAccompanyMakeUpGetACK>("make_up_get_ack_without_data", ""),
    Vector<PBAccompanyMakeUpGetACK>("make_up_get_ack_with_data", [](auto& r) {
        r.data = MakeCleared<PBMakeUpData>();
        // The outer length is 05 in both forms: unpacked is 08 01 08 AC 02, packed is 0A 03 01 AC
        // 02. Other lists can differ in length between the two.
        r.data->userData = {1, 300};
    }, "0A 05 08 01 08 AC 02").AlsoReads("0A 05 0A 03 01 AC 02"),
    Vector<PBAccompanyMakeUpSaveREQ>("make_up_save_with_empty_data",
                                     [](auto& r) { r.data = MakeCleared<PBMakeUpData>(); }, "0A 00"),
    Vector<PBAccompanyMakeUpGetREQ>("make_up_get_req_no_fields", ""),
    Vector<PBAccompanyMakeUpSaveACK>("make_up_save_ack_no_fields", ""),
    Vector<PBAccompanyMakeUpSaveACK>("make_up_save_ack_keeps_unknown", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    // Activity exchange records.
    Vector<PBActivity>("activity_without_bonuses", [](auto& r) { r.activity_id = 5; }, "08 05"),
    Vector<PBActivity>("activity_with_one_bonus", [](auto& r) {
        r.activity_id = 5;
        r.bonuses.push_back(Bonus(1, 2, 3, 4));
        // The timestamp follows the bonuses as 18 07. Left at 0 it is omitted, as in the case
        // above, whereas activity_id is written even when 0.
        r.timestamp = 7;
    }, "08 05 12 08 08 01 10 02 18 03 20 04 18 07"),
    Vector<PBActivity>("activity_zero_id_written", "08 00"),
    Vector<PBBonusRecord>("bonus_record_zeros", "08 00 10 00 18 00 20 00"),
    Vector<PBActivityInfoNOTIFY>("activity_info_empty", ""),
    Vector<PBActivityInfoNOTIFY>("activity_info_two_activities", [](auto& r) {
        auto first = MakeCleared<PBActivity>();
        first->activity_id = 1;
        first->bonuses.push_back(Bonus(1, 2, 3, 4));
        // Each element repeats key 0A with its own length: the first is 2 + 2 + 8 = 12 bytes, 0C,
        // and this one is 4.
        auto second = MakeCleared<PBActivity>();
        second->activity_id = 2;
        second->timestamp = 9;
        r.list = {first, second};
    }, "0A 0C 08 01 12 08 08 01 10 02 18 03 20 04 0A 04 08 02 18 09"),
    // Favor.
    Vector<PBFavor>("favor_zeros", "08 00 10 00"),
    Vector<PBFavor>("favor_negative_val", [](auto& r) {
        r.id = 3;
        // A negative int32 is sign-extended to 64 bits before encoding, so -2 takes ten bytes: FE,
        // eight FF, then 01.
        r.val = -2;
    }, "08 03 10 FE FF FF FF FF FF FF FF FF 01"),
    Vector<PBAddFavorNOTIFY>("add_favor_without_favor", ""),
    Vector<PBAddFavorNOTIFY>("add_favor", [](auto& r) {
        r.favor = MakeCleared<PBFavor>();
        r.favor->id = 3;
        // The last 0A is the value 10; the first is the key of field 1.
        r.favor->val = 10;
    }, "0A 04 08 03 10 0A"),
    // Payment permission.
    Vector<PBAllowPayACK>("allow_pay_ack_ret_only", "08 00"),
    Vector<PBAllowPayACK>("allow_pay_ack_all", [](auto& r) {
        r.ret = 1;
        r.category = 2;
        r.id = 15;
    }, "08 01 10 02 18 0F"),
    Vector<PBAllowPayREQ>("allow_pay_without_channel", ""),
    Vector<PBAllowPayREQ>("allow_pay_empty_channel", [](auto& r) { r.channel_name = ""; }, "0A 00"),
    Vector<PBAllowPayREQ>("allow_pay_item", [](auto& r) {
        // The string has three states on the wire: unset writes nothing, empty writes 0A 00, and
        // "ab" writes its length and the bytes 61 62.
        r.channel_name = "ab";
        r.category = 2;
        r.id = 15;
    }, "0A 02 61 62 10 02 18 0F"),
};

RECORD_CASES(AccompanyActivity, AccompanyActivityVectors, VECTORS);

// Reading into a filled record appends to lists, overwrites scalars that are present and keeps
// those that are absent.
const RecordCase MERGES[] = {
    Into<PBMakeUpData>("make_up_unpacked_appends", [](auto& r) { r.userData = {7}; }, "08 01 08 AC 02",
                       [](auto& r) { r.userData = {7, 1, 300}; }),
    Into<PBMakeUpData>("make_up_packed_appends", [](auto& r) { r.userData = {7}; }, "0A 03 01 AC 02",
                       [](auto& r) { r.userData = {7, 1, 300}; }),
    Into<PBAvatarSetREQ>("avatar_merges_into_the_one_held", [](auto& r) {
        r.avatar = MakeCleared<PBAvatar>();
        r.avatar->type = 1;
        r.avatar->id = 2;
    }, "0A 04 10 07 18 08", [](auto& r) {
        r.avatar = MakeCleared<PBAvatar>();
        // The input carries only id 7 and cgId 8, so type 1 survives only if the held avatar is
        // filled in place; a new avatar would lose it.
        r.avatar->type = 1;
        r.avatar->id = 7;
        r.avatar->cgId = 8;
    }),
    Into<PBActivityInfoNOTIFY>("activities_append", [](auto& r) {
        r.list.push_back(MakeCleared<PBActivity>());
        r.list.back()->activity_id = 1;
    }, "0A 02 08 02", [](auto& r) {
        r.list.push_back(MakeCleared<PBActivity>());
        r.list.back()->activity_id = 1;
        // The incoming activity becomes a second element. Merging it into the held one would leave
        // a single activity with id 2.
        r.list.push_back(MakeCleared<PBActivity>());
        r.list.back()->activity_id = 2;
    }),
};

RECORD_CASES(AccompanyActivity, AccompanyActivityMerges, MERGES);

}  // namespace accompany_activity_vectors
