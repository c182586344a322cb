// Byte vectors of the mail box records and of the heroine's saved make-up.

#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace mail_make_up_vectors {

using MailItem = PBMailData::PBMailItemData;

// sid 2^64 - 1 after the key 08.
constexpr const char* LARGEST_SID = "08 FF FF FF FF FF FF FF FF FF 01";

std::shared_ptr<PBMailData> Mail(uint64_t sid) {
    auto mail = MakeCleared<PBMailData>();
    mail->sid = sid;
    return mail;
}

std::shared_ptr<PBMakeUpData> MakeUp(std::vector<int32_t> values) {
    auto data = MakeCleared<PBMakeUpData>();
    data->userData = std::move(values);
    return data;
}

const RecordCase VECTORS[] = {
    // A mail: three numbers always, the texts only when not empty.
    Vector<PBMailData>("mail_fresh_six_bytes", "08 00 10 00 18 00"),
    Vector<PBMailData>("mail_null_texts_left_out", [](auto& r) {
        r.title.reset();
        r.content.reset();
    }, "08 00 10 00 18 00").ReadsAs([](auto&) {}),
    Vector<PBMailData>("mail_one_letter_title", [](auto& r) { r.title = "a"; }, "08 00 10 00 18 00 2A 01 61"),
    Vector<PBMailData>("mail_full", [](auto& r) {
        r.sid = 0x100000000ull;
        r.id = 2;
        r.timestamp = 3;
        r.deadline = 4;
        r.title = "t";
        r.content = "c";
        r.items = {MakeCleared<MailItem>()};
        r.status = 1;
    }, "08 80 80 80 80 10 10 02 18 03 20 04 2A 01 74 32 01 63 3A 02 08 00 40 01"),
    Vector<MailItem>("mail_item_fresh", "08 00"),
    Vector<MailItem>("mail_item", [](auto& r) {
        r.category = 1;
        r.id = 2;
        r.num = 3;
    }, "08 01 10 02 18 03"),
    Vector<PBMailAddNOTIFY>("add_two", [](auto& r) { r.mails = {Mail(1), Mail(2)}; },
                            "0A 06 08 01 10 00 18 00 0A 06 08 02 10 00 18 00"),
    Vector<PBMailInitACK>("init_ack_empty", ""),
    Vector<PBMailInitNOTIFY>("init_notify_one", [](auto& r) { r.mails = {Mail(0)}; }, "0A 06 08 00 10 00 18 00"),
    Vector<PBMailModifyNOTIFY>("modify", [](auto& r) { r.mail = Mail(5); }, "0A 06 08 05 10 00 18 00"),
    // Mail id lists: uint64 one key per element, the replies under field 2.
    Vector<PBMailReadREQ>("read_req_largest_sid", [](auto& r) { r.sids = {UINT64_MAX}; }, LARGEST_SID)
        .AlsoReads("0A 0A FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBMailRewardREQ>("reward_req_sids", [](auto& r) { r.sids = {1, 2}; }, "08 01 08 02").AlsoReads("0A 02 01 02"),
    Vector<PBMailRemoveREQ>("remove_req_sids", [](auto& r) { r.sids = {0}; }, "08 00"),
    // A uint64 also comes as a 32-bit or a 64-bit value, in a list each element alike.
    Vector<PBMailRemoveREQ>("remove_req_fixed_forms", [](auto& r) { r.sids = {5, 0x100000000ull}; },
                            "08 05 08 80 80 80 80 10")
        .AlsoReads("0D 05 00 00 00 09 00 00 00 00 01 00 00 00"),
    Vector<PBMailReadACK>("read_ack_succeed_field_two", [](auto& r) { r.succeed = {5, 7}; }, "10 05 10 07")
        .AlsoReads("12 02 05 07"),
    Vector<PBMailReadACK>("read_ack_field_one_retained", [](auto& r) {
        r.succeed = {5};
        Retain(r, "08 09");
    }, "10 05 08 09").AlsoReads("08 09 10 05"),
    Vector<PBMailRemoveACK>("remove_ack_succeed_field_two", [](auto& r) { r.succeed = {5, 7}; }, "10 05 10 07")
        .AlsoReads("12 02 05 07"),
    Vector<PBMailRemoveACK>("remove_ack_field_one_retained", [](auto& r) { Retain(r, "0A 00"); }, "0A 00"),
    Vector<PBMailRewardACK>("reward_ack_fresh_writes_nothing", ""),
    Vector<PBMailRewardACK>("reward_ack", [](auto& r) {
        r.ret = 3;
        r.succeed = {5};
    }, "08 03 10 05"),
    Vector<PBMailRewardNOTIFY>("reward_notify_zero_sid", "08 00"),
    Vector<PBMailRewardNOTIFY>("reward_notify_items", [](auto& r) {
        r.sid = 9;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 09 12 06 08 01 10 02 18 03"),
    Vector<PBMailUnreadNOTIFY>("unread_zero", "08 00"),
    Vector<PBMailUnreadNOTIFY>("unread_minus_one", [](auto& r) { r.num = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBMailInitREQ>("init_req_fresh", ""),
    // Make-up.
    Vector<PBMakeUpGetREQ>("make_up_get_req_fresh", ""),
    Vector<PBMakeUpSaveACK>("make_up_save_ack_fresh", ""),
    Vector<PBMakeUpSaveACK>("make_up_save_ack_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBMakeUpGetACK>("make_up_get_ack", [](auto& r) { r.data = MakeUp({1, 300}); }, "0A 05 08 01 08 AC 02"),
    Vector<PBMakeUpSaveREQ>("make_up_save_req_empty_data", [](auto& r) { r.data = MakeUp({}); }, "0A 00"),
    Vector<PBMakeUpBagNOTIFY>("bag_two", [](auto& r) { r.bagData = {MakeUp({1}), MakeUp({})}; },
                              "0A 02 08 01 0A 00"),
    Vector<PBMakeUpBagAddNOTIFY>("bag_add_one", [](auto& r) { r.bagAddData = {MakeUp({2, 3})}; },
                                 "0A 04 08 02 08 03"),
    Vector<PBMakeUpRecycleNOTIFY>("recycle_items_before_ids", [](auto& r) {
        r.items = {GainedItem(1, 2, 3), GainedItem(4, 5, 6)};
        r.makeUpIds = {7, -1};
    }, "0A 06 08 01 10 02 18 03 0A 06 08 04 10 05 18 06 10 07 10 FF FF FF FF FF FF FF FF FF 01")
        .AlsoReads("10 07 0A 06 08 01 10 02 18 03 10 FF FF FF FF FF FF FF FF FF 01 0A 06 08 04 10 05 18 06")
        .AlsoReads("12 0B 07 FF FF FF FF FF FF FF FF FF 01 0A 06 08 01 10 02 18 03 0A 06 08 04 10 05 18 06"),
};

RECORD_CASES(MailMakeUp, MailMakeUpVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBMailReadACK>("succeed_packed_appends", [](auto& r) { r.succeed = {1}; }, "12 02 05 07",
                        [](auto& r) { r.succeed = {1, 5, 7}; }),
    Into<PBMailData>("mail_without_texts_keeps_them", [](auto& r) { r.title = "t"; }, "08 01",
                     [](auto& r) {
                          r.sid = 1;
                          r.title = "t";
                     }),
    Into<PBMakeUpGetACK>("make_up_into_the_one_held", [](auto& r) { r.data = MakeUp({1}); }, "0A 02 08 02",
                         [](auto& r) { r.data = MakeUp({1, 2}); }),
};

RECORD_CASES(MailMakeUp, MailMakeUpMerges, MERGES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBMailReadREQ>("sid_varint_of_eleven_bytes", "08 FF FF FF FF FF FF FF FF FF FF 01",
                             WireErrorCode::MalformedVarint),
    ReadFails<PBMailUnreadNOTIFY>("num_beyond_int32", "08 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(MailMakeUp, MailMakeUpReadFailures, READ_FAILURES);

}  // namespace mail_make_up_vectors
