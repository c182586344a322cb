// Bytes of the friend, chat, mail and ranking records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/FriendMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace friend_chat_records {

// A mail id beyond 32 bits: 2^40 + 5.
constexpr uint64_t BIG_SID = (1ull << 40) + 5;
#define BIG_SID_VARINT "85 80 80 80 80 20"

std::shared_ptr<PBFriend> FriendOf(NullableString uid) {
    auto player = MakeCleared<PBFriend>();
    player->uid = std::move(uid);
    return player;
}

std::shared_ptr<PBChatMsg> MessageOf(std::string uid, std::string content) {
    auto message = MakeCleared<PBChatMsg>();
    message->uid = std::move(uid);
    message->content = std::move(content);
    return message;
}

std::shared_ptr<PBRoleRank> LineOf(uint32_t rank, uint32_t score) {
    auto line = MakeCleared<PBRoleRank>();
    line->rank = rank;
    line->score = score;
    return line;
}

std::shared_ptr<PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    return item;
}

const RecordCase FRIEND_CHAT_VECTORS[] = {
    // Friends: the uid is a required string, the other strings optional.
    Vector<PBFriend>("player_without_uid_writes_nothing", ""),
    Vector<PBFriend>("empty_uid_is_written", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBFriend>("mascot", [](auto& r) { r.uid = "DUVAROVI"; }, "0A 08 44 55 56 41 52 4F 56 49"),
    Vector<PBFriend>("player_with_every_field",
                     [](auto& r) {
                         r.uid = "u1";
                         r.name = "Bo";
                         r.level = 30;
                         r.sign = "hey";
                         r.last_logout_time = 1700000000;
                         r.online = true;
                         r.avatar = MakeCleared<PBAvatar>();
                         r.avatar->frameId = 2;
                         r.unreadChatMsgNum = 3;
                         r.cafeLv = 4;
                         r.popularityLv = 5;
                         r.luxuryLv = 6;
                         r.interviewTimes = 7;
                         r.rank_assist = 8;
                         r.rank_value = 9;
                         r.prayCard = MakeCleared<PBItem>();
                     },
                     "0A 02 75 31 12 02 42 6F 18 1E 22 03 68 65 79 28 80 E2 CF AA 06 30 01 3A 02 20 02 40 03 48 04 "
                     "50 05 58 06 60 07 68 08 70 09 7A 08 08 00 10 00 18 00 20 00"),
    Vector<PBRequestFriendDataREQ>("ask_friends", ""),
    Vector<PBRequestFriendDataACK>("friends_and_requests",
                                   [](auto& r) {
                                       r.friendList = {FriendOf("a")};
                                       r.applyList = {FriendOf(std::nullopt)};
                                   },
                                   "0A 03 0A 01 61 12 00"),
    Vector<PBFriendOperateREQ>("search",
                               [](auto& r) {
                                   r.type = PBFriendOperateType::SEARCH;
                                   r.friends = {"u1"};
                                   r.system_type = 1;
                               },
                               "08 01 12 02 75 31 18 01"),
    Vector<PBFriendOperateREQ>("recommend_with_an_empty_list",
                               [](auto& r) {
                                   r.type = PBFriendOperateType::RECOMMEND;
                                   r.system_type = 1;
                               },
                               "08 08 18 01"),
    Vector<PBFriendOperateREQ>("an_empty_uid_in_the_list_is_written",
                               [](auto& r) {
                                   r.type = PBFriendOperateType::REFUSE;
                                   r.friends = {""};
                               },
                               "08 06 12 00"),
    Vector<PBFriendOperateACK>("requests_pushed",
                               [](auto& r) {
                                   r.type = PBFriendOperateType::APPLY;
                                   r.friends = {FriendOf("u2")};
                               },
                               "08 09 12 04 0A 02 75 32 18 00"),
    Vector<PBFriendOperateACK>("accept_all_after_the_gap_at_ten",
                               [](auto& r) { r.type = PBFriendOperateType::ALLACCEPT; }, "08 0B 18 00"),
    Vector<PBFriendOperateACK>("request_reported_apart",
                               [](auto& r) {
                                   r.type = PBFriendOperateType::REQUEST;
                                   r.error_code = 323;
                                   r.system_type = 1;
                               },
                               "08 02 18 C3 02 20 01"),
    Vector<PBFriendApplyListNOTIFY>("no_requests_writes_nothing", ""),
    Vector<PBFriendApplyListNOTIFY>("negative_count", [](auto& r) { r.num = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBFriendGetCafeDataREQ>("cafe_of_nobody", ""),
    Vector<PBFriendGetCafeDataREQ>("cafe_of_an_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBFriendGetCafeACK>("fresh_friend_cafe", [](auto& r) { r.cafe = MakeCleared<PBCafeData>(); },
                               "0A 16 08 00 10 00 20 00 28 00 40 00 48 00 50 00 58 00 88 01 00 90 01 00"),

    // Chat: a message's sender and a sent text are required strings.
    Vector<PBChatMsg>("message_without_sender", ""),
    Vector<PBChatMsg>("empty_message_of_an_empty_sender", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBChatMsg>("read_message",
                      [](auto& r) {
                          r.uid = "u1";
                          r.content = "hi";
                          r.timestamp = 1700000000;
                          r.isRead = true;
                      },
                      "0A 02 75 31 12 02 68 69 18 80 E2 CF AA 06 20 01"),
    Vector<PBChatGetRecordREQ>("record_of_nobody", ""),
    Vector<PBChatGetRecordREQ>("record_of_a_friend", [](auto& r) { r.friendUid = "u1"; }, "0A 02 75 31"),
    Vector<PBChatGetRecordACK>("conversation",
                               [](auto& r) {
                                   r.friendUid = "u1";
                                   r.records = {MessageOf("u1", "")};
                               },
                               "0A 02 75 31 12 04 0A 02 75 31"),
    Vector<PBChatSendREQ>("fresh_send_writes_nothing", ""),
    Vector<PBChatSendREQ>("empty_text_is_written_and_an_empty_receiver_not", [](auto& r) { r.content = ""; }, "12 00"),
    Vector<PBChatSendREQ>("send_uses_fields_two_and_three",
                          [](auto& r) {
                              r.content = "hi";
                              r.receiverId = "u1";
                          },
                          "12 02 68 69 1A 02 75 31"),
    Vector<PBChatSendACK>("fresh_send_reply", "08 00"),
    Vector<PBChatSendACK>("sent",
                          [](auto& r) { r.msg = MessageOf("u1", "hi"); }, "08 00 12 08 0A 02 75 31 12 02 68 69"),
    Vector<PBChatSendACK>("banned",
                          [](auto& r) {
                              r.code = 268;
                              r.banInfo = MakeCleared<PBChatBanInfo>();
                              r.banInfo->reason = "spam";
                              r.banInfo->time = 3600;
                          },
                          "08 8C 02 1A 09 0A 04 73 70 61 6D 10 90 1C"),
    Vector<PBChatSendACK>("banned_without_info", [](auto& r) { r.code = 268; }, "08 8C 02"),
    Vector<PBChatBanInfo>("fresh_ban", ""),
    Vector<PBChatMsgNOTIFY>("pushed_message_without_sender",
                            [](auto& r) { r.msg = MakeCleared<PBChatMsg>(); }, "0A 00"),
    Vector<PBChatMsgReadREQ>("read_nobody", ""),
    Vector<PBChatMsgReadACK>("read_friend", [](auto& r) { r.friendUid = "u1"; }, "0A 02 75 31"),
    Vector<PBChatUnreadNONIFY>("nothing_unread", ""),
    Vector<PBChatUnreadNONIFY>("unread", [](auto& r) { r.hasUnreadChatMsg = true; }, "08 01"),
    Vector<PBChatTime>("time_without_player", "10 00"),
    Vector<PBChatTime>("time_of_a_player", [](auto& r) { r.uid = "u1"; r.timestamp = 5; }, "0A 02 75 31 10 05"),
    Vector<PBChatGetTimeREQ>("ask_chat_times", ""),
    Vector<PBChatGetTimeACK>("one_fresh_time", [](auto& r) { r.chatTimestamps = {MakeCleared<PBChatTime>()}; },
                             "0A 02 10 00"),

    // Mail: ids are 64-bit; three record replies start at field 2.
    Vector<PBMailData>("fresh_mail_writes_three_required", "08 00 10 00 18 00"),
    Vector<PBMailData>("mail_with_its_own_text",
                       [](auto& r) {
                           r.sid = BIG_SID;
                           r.timestamp = 1700000000;
                           r.deadline = 1702592000;
                           r.title = "T";
                           r.content = "C";
                           auto attachment = MakeCleared<PBMailData::PBMailItemData>();
                           attachment->category = 6;
                           attachment->id = 3;
                           attachment->num = 10;
                           r.items = {attachment};
                           r.status = 1;
                       },
                       "08 " BIG_SID_VARINT " 10 00 18 80 E2 CF AA 06 20 80 FC ED AB 06 2A 01 54 32 01 43 "
                       "3A 06 08 06 10 03 18 0A 40 01"),
    Vector<PBMailData::PBMailItemData>("fresh_attachment", "08 00"),
    Vector<PBMailInitREQ>("open_mailbox", ""),
    Vector<PBMailInitACK>("mailbox_of_one", [](auto& r) { r.mails = {MakeCleared<PBMailData>()}; },
                          "0A 06 08 00 10 00 18 00"),
    Vector<PBMailInitNOTIFY>("empty_mailbox_push", ""),
    Vector<PBMailAddNOTIFY>("new_mail",
                            [](auto& r) {
                                r.mails = {MakeCleared<PBMailData>()};
                                r.mails[0]->sid = BIG_SID;
                            },
                            "0A 0B 08 " BIG_SID_VARINT " 10 00 18 00"),
    Vector<PBMailModifyNOTIFY>("modify_without_mail", ""),
    Vector<PBMailUnreadNOTIFY>("no_unread_mail_is_written", "08 00"),
    Vector<PBMailUnreadNOTIFY>("negative_unread_count", [](auto& r) { r.num = -1; },
                               "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBMailReadREQ>("read_mails", [](auto& r) { r.sids = {BIG_SID, 1}; }, "08 " BIG_SID_VARINT " 08 01"),
    Vector<PBMailReadACK>("read_reply_uses_field_two", [](auto& r) { r.succeed = {BIG_SID}; }, "10 " BIG_SID_VARINT),
    Vector<PBMailRemoveREQ>("remove_mails", [](auto& r) { r.sids = {BIG_SID}; }, "08 " BIG_SID_VARINT),
    Vector<PBMailRemoveACK>("remove_reply_uses_field_two", [](auto& r) { r.succeed = {1, BIG_SID}; },
                            "10 01 10 " BIG_SID_VARINT),
    Vector<PBMailRewardREQ>("collect_nothing", ""),
    Vector<PBMailRewardACK>("collected", [](auto& r) { r.succeed = {BIG_SID}; }, "10 " BIG_SID_VARINT),
    Vector<PBMailRewardNOTIFY>("fresh_mail_reward", "08 00"),
    Vector<PBMailRewardNOTIFY>("mail_reward",
                               [](auto& r) {
                                   r.sid = BIG_SID;
                                   r.items = {Dis(6, 3, 10)};
                               },
                               "08 " BIG_SID_VARINT " 12 06 08 06 10 03 18 0A"),

    // Rankings.
    Vector<PBRoleRank>("fresh_line_writes_rank_and_score", "10 00 18 00"),
    Vector<PBRoleRank>("line_of_a_player",
                       [](auto& r) {
                           r.user = FriendOf("u1");
                           r.rank = 1;
                           r.score = 900;
                           r.assist = 1001;
                       },
                       "0A 04 0A 02 75 31 10 01 18 84 07 20 E9 07"),
    Vector<PBRankInfoREQ>("ranking_zero", "08 00"),
    Vector<PBRankInfoACK>("fresh_ranking", "08 00"),
    Vector<PBRankInfoACK>("ranking_with_every_part",
                          [](auto& r) {
                              r.id = 3;
                              r.top = {LineOf(0, 0)};
                              r.reward = true;
                              r.my_rank = LineOf(0, 0);
                          },
                          "08 03 12 04 10 00 18 00 20 01 2A 04 10 00 18 00"),
    Vector<PBFriendRankREQ>("friend_ranking_zero", "08 00"),
    Vector<PBFriendRankACK>("friend_ranking",
                            [](auto& r) {
                                r.id = 3;
                                r.list = {LineOf(1, 5), LineOf(2, 4)};
                            },
                            "08 03 12 04 10 01 18 05 12 04 10 02 18 04"),
    Vector<PBRankRewardREQ>("claim_ranking_zero", "08 00"),
    Vector<PBRankRewardACK>("ranking_reward", [](auto& r) { r.id = 3; r.items = {Dis(6, 5, 50)}; },
                            "08 03 12 06 08 06 10 05 18 32"),
};
RECORD_CASES(FriendChatRecords, RecordVectors, FRIEND_CHAT_VECTORS);

const RecordCase FRIEND_CHAT_READS[] = {
    Read<PBChatSendREQ>("a_field_one_is_kept", "0A 01 78 12 02 68 69", [](auto& r) { r.content = "hi"; },
                        "12 02 68 69 0A 01 78").KeepsUnknown("0A 01 78"),
    Read<PBChatSendREQ>("absent_text_stays_null", "1A 02 75 31", [](auto& r) { r.receiverId = "u1"; },
                        "1A 02 75 31").KeepsUnknown(""),
    Read<PBMailReadACK>("a_field_one_is_not_the_list", "08 05 10 07", [](auto& r) { r.succeed = {7}; },
                        "10 07 08 05").KeepsUnknown("08 05"),
    Read<PBMailRemoveACK>("removal_reply_keeps_a_field_one_apart", "08 " BIG_SID_VARINT " 10 01",
                          [](auto& r) { r.succeed = {1}; }, "10 01 08 " BIG_SID_VARINT)
        .KeepsUnknown("08 " BIG_SID_VARINT),
    Read<PBMailRemoveACK>("packed_ids_beyond_32_bits", "12 07 " BIG_SID_VARINT " 01",
                          [](auto& r) { r.succeed = {BIG_SID, 1}; }, "10 " BIG_SID_VARINT " 10 01").KeepsUnknown(""),
    Read<PBMailData>("mail_id_as_fixed64", "09 05 00 00 00 00 01 00 00", [](auto& r) { r.sid = BIG_SID; },
                     "08 " BIG_SID_VARINT " 10 00 18 00").KeepsUnknown(""),
    Read<PBFriend>("absent_uid_stays_null_and_absent_name_is_empty", "18 1E", [](auto& r) { r.level = 30; },
                   "18 1E").KeepsUnknown(""),
    Read<PBFriendOperateREQ>("empty_uids_are_list_entries", "12 00 08 06 12 00",
                             [](auto& r) {
                                 r.type = PBFriendOperateType::REFUSE;
                                 r.friends = {"", ""};
                             }, "08 06 12 00 12 00").KeepsUnknown(""),
};
RECORD_CASES(FriendChatRecords, RecordReads, FRIEND_CHAT_READS);

const RecordCase FRIEND_CHAT_WRITE_FAILURES[] = {
    WriteFails<PBFriendOperateACK>("fresh_operation_reply", [](auto&) {}, WireErrorCode::Enumeration),
    WriteFails<PBFriendOperateREQ>("operation_twelve", [](auto& r) { r.type = PBFriendOperateType{12}; },
                                   WireErrorCode::Enumeration),
    WriteFails<PBRankInfoACK>("null_line_among_the_top", [](auto& r) { r.top = {nullptr}; },
                              WireErrorCode::NullReference),
};
RECORD_CASES(FriendChatRecords, RecordWriteFailures, FRIEND_CHAT_WRITE_FAILURES);

const RecordCase FRIEND_CHAT_READ_FAILURES[] = {
    ReadFails<PBFriendOperateACK>("operation_ten", "08 0A 18 00", WireErrorCode::Enumeration),
    ReadFails<PBFriendOperateREQ>("operation_zero", "08 00", WireErrorCode::Enumeration),
    ReadFails<PBMailData>("mail_id_beyond_64_bits", "08 FF FF FF FF FF FF FF FF FF 7F",
                          WireErrorCode::MalformedVarint),
    ReadFails<PBChatUnreadNONIFY>("unread_flag_of_two", "08 02", WireErrorCode::InvalidBoolean),
};
RECORD_CASES(FriendChatRecords, RecordReadFailures, FRIEND_CHAT_READ_FAILURES);

}  // namespace friend_chat_records
}  // namespace recordcases

#undef BIG_SID_VARINT
