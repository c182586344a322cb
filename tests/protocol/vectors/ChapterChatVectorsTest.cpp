// Byte vectors of the chapter star-reward records and of the chat between friends.

#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace chapter_chat_vectors {

std::shared_ptr<PBChapterRecordData> Chapter(uint32_t id, uint32_t stars, std::vector<uint32_t> claimed) {
    auto data = MakeCleared<PBChapterRecordData>();
    data->id = id;
    data->total_star = stars;
    data->award_index = std::move(claimed);
    return data;
}

std::shared_ptr<PBChatMsg> ChatMsg(const char* uid, const char* content) {
    auto msg = MakeCleared<PBChatMsg>();
    msg->uid = uid;
    msg->content = content;
    return msg;
}

const RecordCase VECTORS[] = {
    // Chapter records: the claimed boxes one key per element, read in both forms.
    Vector<PBChapterRecordData>("chapter_fresh", "08 00"),
    Vector<PBChapterRecordData>("chapter_claimed_boxes", [](auto& r) { r = *Chapter(4, 0, {1, 2}); },
                                "08 04 18 01 18 02")
        .AlsoReads("08 04 1A 02 01 02"),
    Vector<PBChapterRecordData>("chapter_full", [](auto& r) { r = *Chapter(4, 9, {3}); }, "08 04 10 09 18 03"),
    Vector<PBChapterRecordACK>("chapter_record_ack_two", [](auto& r) {
        r.list = {Chapter(1, 3, {}), Chapter(2, 0, {1})};
    }, "0A 04 08 01 10 03 0A 04 08 02 18 01"),
    Vector<PBChapterRecordModifyNOTIFY>("chapter_modify_without_data", ""),
    Vector<PBChapterRecordModifyNOTIFY>("chapter_modify", [](auto& r) { r.data = Chapter(1, 0, {}); }, "0A 02 08 01"),
    Vector<PBChapterRewardREQ>("reward_req_zeros", "08 00 10 00"),
    Vector<PBChapterRewardREQ>("reward_req", [](auto& r) {
        r.id = 2;
        r.index = 3;
    }, "08 02 10 03"),
    Vector<PBChapterRewardACK>("reward_ack_items", [](auto& r) {
        r.id = 2;
        r.index = 3;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 02 10 03 1A 06 08 01 10 02 18 03"),
    // Records without fields.
    Vector<PBChapterRecordREQ>("chapter_record_req_fresh", ""),
    Vector<PBChapterRecordREQ>("chapter_record_req_retained", [](auto& r) { Retain(r, "08 01 12 00"); },
                               "08 01 12 00"),
    Vector<PBChatGetTimeREQ>("chat_time_req_fresh", ""),
    Vector<PBChatGetTimeREQ>("chat_time_req_retained", [](auto& r) { Retain(r, "1D 00 00 80 3F"); },
                             "1D 00 00 80 3F"),
    // Sending: no field 1, content under 12 and the receiver under 1A.
    Vector<PBChatSendREQ>("send_req_fresh", ""),
    Vector<PBChatSendREQ>("send_req_empty_content", [](auto& r) { r.content = ""; }, "12 00"),
    Vector<PBChatSendREQ>("send_req_full", [](auto& r) {
        r.content = "hi";
        r.receiverId = "u";
    }, "12 02 68 69 1A 01 75"),
    Vector<PBChatSendREQ>("send_req_empty_receiver_left_out", [](auto& r) {
        r.content = "hi";
        r.receiverId = "";
    }, "12 02 68 69"),
    Vector<PBChatSendREQ>("send_req_null_receiver_left_out", [](auto& r) {
        r.content = "hi";
        r.receiverId.reset();
    }, "12 02 68 69").ReadsAs([](auto& r) { r.content = "hi"; }),
    Vector<PBChatSendREQ>("send_req_field_one_retained", [](auto& r) {
        r.content = "hi";
        r.receiverId = "u";
        Retain(r, "0A 01 78");
    }, "12 02 68 69 1A 01 75 0A 01 78").AlsoReads("0A 01 78 12 02 68 69 1A 01 75"),
    // Chat messages.
    Vector<PBChatMsg>("msg_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBChatMsg>("msg_empty_content_and_zero_time_left_out", [](auto& r) {
        r.uid = "";
        r.content = "";
        r.timestamp = 0;
    }, "0A 00"),
    Vector<PBChatMsg>("msg_full", [](auto& r) {
        r.uid = "u";
        r.content = "hi";
        r.timestamp = 300;
        r.isRead = true;
    }, "0A 01 75 12 02 68 69 18 AC 02 20 01"),
    Vector<PBChatMsg>("msg_fresh", ""),
    Vector<PBChatTime>("time_zero_written", [](auto& r) { r.uid = "u"; }, "0A 01 75 10 00"),
    Vector<PBChatTime>("time_fresh", "10 00"),
    Vector<PBChatGetTimeACK>("time_ack_two", [](auto& r) {
        r.chatTimestamps = {MakeCleared<PBChatTime>(), MakeCleared<PBChatTime>()};
        r.chatTimestamps.back()->uid = "";
        r.chatTimestamps.back()->timestamp = 5;
    }, "0A 02 10 00 0A 04 0A 00 10 05"),
    Vector<PBChatGetRecordREQ>("record_req_null", ""),
    Vector<PBChatGetRecordREQ>("record_req_empty", [](auto& r) { r.friendUid = ""; }, "0A 00"),
    Vector<PBChatGetRecordACK>("record_ack", [](auto& r) {
        r.friendUid = "f";
        r.records = {ChatMsg("f", "a"), ChatMsg("u", "")};
    }, "0A 01 66 12 06 0A 01 66 12 01 61 12 03 0A 01 75"),
    Vector<PBChatMsgNOTIFY>("msg_notify", [](auto& r) { r.msg = ChatMsg("", ""); }, "0A 02 0A 00"),
    Vector<PBChatMsgReadREQ>("read_req_empty", [](auto& r) { r.friendUid = ""; }, "0A 00"),
    Vector<PBChatMsgReadACK>("read_ack", [](auto& r) { r.friendUid = "f"; }, "0A 01 66"),
    // The send reply: code always, the ban only when present.
    Vector<PBChatSendACK>("send_ack_code_zero", "08 00"),
    Vector<PBChatSendACK>("send_ack_banned", [](auto& r) {
        r.code = 268;
        r.banInfo = MakeCleared<PBChatBanInfo>();
        r.banInfo->reason = "x";
        r.banInfo->time = 60;
    }, "08 8C 02 1A 05 0A 01 78 10 3C"),
    Vector<PBChatSendACK>("send_ack_sent", [](auto& r) { r.msg = ChatMsg("u", "hi"); },
                          "08 00 12 07 0A 01 75 12 02 68 69"),
    Vector<PBChatBanInfo>("ban_fresh", ""),
    Vector<PBChatBanInfo>("ban_null_reason", [](auto& r) { r.reason.reset(); }, "").ReadsAs([](auto&) {}),
    Vector<PBChatUnreadNONIFY>("unread_false_writes_nothing", ""),
    Vector<PBChatUnreadNONIFY>("unread_true", [](auto& r) { r.hasUnreadChatMsg = true; }, "08 01"),
};

RECORD_CASES(ChapterChat, ChapterChatVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBChapterRecordData>("claimed_boxes_append", [](auto& r) { r.award_index = {1}; }, "1A 02 02 03 18 04",
                              [](auto& r) { r.award_index = {1, 2, 3, 4}; }),
    Into<PBChatSendACK>("message_into_the_one_held", [](auto& r) { r.msg = ChatMsg("u", "hi"); }, "12 02 18 05",
                        [](auto& r) {
                             r.msg = ChatMsg("u", "hi");
                             r.msg->timestamp = 5;
                        }),
};

RECORD_CASES(ChapterChat, ChapterChatMerges, MERGES);

}  // namespace chapter_chat_vectors
