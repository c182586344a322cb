// Bytes of the forge, forge help and log, cruise, older chat and friend, backdrop, person line
// and shop gift records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/SocialMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace forge_cruise_records {

// Pins the bytes of the forge, cruise, chat, backdrop, person line and shop gift records, with
// tables for writing, reading back, and failed writes and reads. Much of it turns on strings that
// can be null: a null string is left out, while an empty one may be written as a tag with length
// zero, depending on the field. ItemOf and LogOf build the small nested records that the lambdas
// place in replies and lists. The tables go to RECORD_CASES under the one name ForgeCruiseRecords,
// each with its own group.
std::shared_ptr<ItemDis> ItemOf(uint32_t id) {
    auto item = MakeCleared<ItemDis>();
    item->id = id;
    return item;
}

// The id is taken by value and moved into the entry, so a caller can pass text or std::nullopt.
// With nullopt the entry has nothing to write and takes 0A 00 inside a list; with "L1" it takes 0A
// 04 0A 02 4C 31 or the same body under another tag.
std::shared_ptr<ForgeLog> LogOf(NullableString id) {
    auto log = MakeCleared<ForgeLog>();
    log->id = std::move(id);
    return log;
}

// Which zeros are written differs from record to record, so the cases without a lambda matter as
// much as the filled ones. Some fresh records write nothing, some write their first field, and
// some write only a later one, such as 10 00 for a log reply. Changing whether a field is written
// at zero changes these bytes even though no value has changed.
const RecordCase FORGE_CRUISE_VECTORS[] = {
    // Forging.
    Vector<Forge>("fresh_forge", "08 00"),
    Vector<Forge>("forge_with_amounts",
                  [](auto& r) {
                      // Forge writes its id even at zero but drops amounts that are zero.
                      // ForgeResourceACK below has four amounts too, yet writes all of them:
                      // setting A, B and C alone still ends in 20 00.
                      r.id = 1;
                      r.essence = 2;
                      r.energy = 3;
                      r.spirit = 4;
                  },
                  "08 01 10 02 18 03 20 04"),
    Vector<ForgeACK>("fresh_forge_reply", "08 00"),
    Vector<ForgeACK>("forge_started",
                     [](auto& r) {
                         // The activity is absent until it is created here; a fresh reply writes
                         // only 08 00. The creation must come before the three lines that set its
                         // members through the pointer.
                         r.activity = MakeCleared<ForgeActivity>();
                         r.activity->id = 1;
                         r.activity->start_time = 1700000000;
                         // 60 is 3C in hex. The activity's body is 2 bytes of id, 6 of start time
                         // (tag plus five varint bytes) and 2 of base time, which gives the length
                         // 0A.
                         r.activity->base_time = 60;
                     },
                     "08 00 12 0A 08 01 10 80 E2 CF AA 06 18 3C"),
    Vector<ForgeActivity>("fresh_forge_activity", "08 00"),
    Vector<ForgeInfo>("forge_activities",
                      [](auto& r) {
                          // Two equal entries are written as two equal runs of 0A 02 08 00.
                          // Repeated entries are not merged.
                          r.activitys.push_back(MakeCleared<ForgeActivity>());
                          r.activitys.push_back(MakeCleared<ForgeActivity>());
                      },
                      "0A 02 08 00 0A 02 08 00"),
    Vector<ForgeCompleted>("complete_forge_zero", "08 00"),
    Vector<ForgeCompletedACK>("forge_completed", [](auto& r) { r.itemdis = ItemOf(3); }, "08 00 12 02 08 03"),
    Vector<ForgeResource>("forge_amounts_of_zero", "08 00"),
    Vector<ForgeResourceACK>("zero_amounts_write_all_four", "08 00 10 00 18 00 20 00"),
    Vector<ForgeResourceACK>("amounts", [](auto& r) { r.A = 1; r.B = 2; r.C = 3; }, "08 01 10 02 18 03 20 00"),

    // Forge help.
    Vector<ForgeCanHelpUserList>("ask_helpable", ""),
    Vector<ForgeCanHelpUserListACK>("fresh_helpable_reply_writes_its_result", "10 00"),
    Vector<ForgeCanHelpUserListACK>("helpable_players",
                                    [](auto& r) {
                                        r.user_list = {MakeCleared<PBFriend>()};
                                        // The entry has to be in the list before it can be reached
                                        // by index. Its uid is written 0A 02 75 31, four bytes, so
                                        // the list entry has the length 04. The 10 00 after it is
                                        // the reply's own result, written even at zero.
                                        r.user_list[0]->uid = "u1";
                                    },
                                    "0A 04 0A 02 75 31 10 00"),
    Vector<ForgeFriendList>("forge_list_of_nobody", ""),
    Vector<ForgeFriendList>("forge_list_of_a_player", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),
    Vector<ForgeFriendList>("forge_list_of_an_empty_uid", [](auto& r) { r.uid = ""; r.id = 3; }, "0A 00 10 03"),
    Vector<ForgeFriendListACK>("fresh_forge_list", ""),
    Vector<ForgeFriendListACK>("forge_list",
                               [](auto& r) {
                                   // ForgeUser is declared inside ForgeFriendListACK and has field
                                   // numbers of its own, starting again at 1. A fresh one writes
                                   // nothing, so all eight members are set here to show their
                                   // numbers.
                                   auto user = MakeCleared<ForgeFriendListACK::ForgeUser>();
                                   user->uid = "u1";
                                   user->name = "Bo";
                                   user->level = 3;
                                   user->captain_id = 4;
                                   user->help_time = 5;
                                   user->start_time = 6;
                                   user->cur_draw = 7;
                                   // The user's body is two strings of 4 bytes each and six small
                                   // numbers of 2 bytes each, 20 in all, hence the length 14 in
                                   // hex.
                                   user->verse_level = 8;
                                   r.forge_list = {user};
                                   r.gm_time = 9;
                                   // The reply's uid differs from the user's, so the two cannot be
                                   // mistaken for each other in the bytes: "u1" sits inside the
                                   // nested user, and "u2" follows as field 3 (tag 1A) of the
                                   // reply.
                                   r.uid = "u2";
                                   r.id = 10;
                               },
                               "0A 14 0A 02 75 31 12 02 42 6F 18 03 20 04 28 05 30 06 38 07 40 08 "
                               "10 09 1A 02 75 32 20 0A"),
    Vector<ForgeFriendListACK::ForgeUser>("fresh_forge_user", ""),
    Vector<ForgeHelp>("help_nobody", ""),
    Vector<ForgeHelp>("help_an_empty_uid", [](auto& r) { r.friend_uid = ""; }, "0A 00"),
    Vector<ForgeHelpACK>("helped", "08 00"),
    Vector<HelpForgeResourceACK>("fresh_help_writes_nothing", ""),
    Vector<HelpForgeResourceACK>("help_uses_fields_four_to_seven",
                                 [](auto& r) {
                                     // The lowest field here is 4, so the first tag is 22 and not
                                     // 0A. Renumbering these from 1 would clash with the case in
                                     // the read table, where fields 1 to 3 count as unknown.
                                     r.name = "Bo";
                                     r.time = 5;
                                     r.uid = "u1";
                                     r.itemdis = ItemOf(3);
                                 },
                                 "22 02 42 6F 28 05 32 02 75 31 3A 02 08 03"),

    // Forge log: entries are named by a string id.
    Vector<ForgeLog>("log_without_id_writes_nothing", ""),
    Vector<ForgeLog>("log_with_an_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<ForgeLog>("log_with_every_field",
                     [](auto& r) {
                         // The lambda fills all eleven fields, with tags rising from 0A for field
                         // 1 to 58 for field 11. A fresh entry writes nothing, so a wrong number
                         // on a field shows only in a filled record like this one.
                         r.id = "L1";
                         r.start_time = 1700000000;
                         r.item_id = 3;
                         r.like_num = 4;
                         // "Bo" is the bytes 42 6F. The same 42 later stands as the tag of field
                         // 8, the uid; only the position tells them apart, because the length 02
                         // before the name says how far the text runs.
                         r.name = "Bo";
                         r.material = MakeCleared<Material>();
                         // Only one amount is set, so the nested material shrinks to 08 01 and is
                         // written 32 02 08 01.
                         r.material->essence = 1;
                         r.collect = true;
                         r.uid = "u1";
                         r.activity_id = 9;
                         r.category = 10;
                         r.item_num = 11;
                     },
                     "0A 02 4C 31 10 80 E2 CF AA 06 18 03 20 04 2A 02 42 6F 32 02 08 01 38 01 42 02 75 31 48 09 "
                     "50 0A 58 0B"),
    Vector<ForgeLogList>("ask_log", ""),
    Vector<ForgeLogListACK>("fresh_log_reply", "10 00"),
    Vector<ForgeLogListACK>("log_in_groups",
                            [](auto& r) {
                                auto group = MakeCleared<ForgeLogListACK::ForgeList>();
                                group->level = 1;
                                // Lengths nest from the inside out: the log's body is 4 bytes (0A
                                // 02 4C 31), its entry in the group adds a tag and a length for 6,
                                // and the level adds 2, so the group has the length 08. The final
                                // 10 00 lies outside the group and belongs to the reply.
                                group->list = {LogOf("L1")};
                                r.list = {group};
                            },
                            "0A 08 08 01 12 04 0A 02 4C 31 10 00"),
    Vector<ForgeLogListACK::ForgeList>("fresh_log_group", "08 00"),
    Vector<ForgeLogCollect>("ask_collected", ""),
    Vector<ForgeLogCollectACK>("collected_log", [](auto& r) { r.list = {LogOf(std::nullopt)}; }, "0A 00 10 00"),
    Vector<ForgeLogLike>("fresh_like_writes_its_type", "10 00"),
    Vector<ForgeLogLike>("like", [](auto& r) { r.id = "L1"; r.type = 1; }, "0A 02 4C 31 10 01"),
    Vector<ForgeLogLikeACK>("fresh_like_reply", "08 00"),
    Vector<ForgeLogLikeACK>("liked", [](auto& r) { r.id = "L1"; r.type = 1; }, "08 00 12 02 4C 31 18 01"),

    // Cruises.
    Vector<CruiseInfo>("fresh_cruise", "08 00"),
    Vector<CruiseInfo>("cruise",
                       [](auto& r) {
                           r.cruise_id = 1;
                           // Cards and attributes are both lists of numbers written with a tag
                           // before each one: 10 for a card, 18 for an attribute. With empty lists
                           // and a zero start time a cruise writes just 08 00.
                           r.card_list = {1001, 1002};
                           r.attribute_list = {3};
                           r.start_time = 1700000000;
                       },
                       "08 01 10 E9 07 10 EA 07 18 03 20 80 E2 CF AA 06"),
    Vector<CruiseAdd>("add_cruise", [](auto& r) { r.cruise = MakeCleared<CruiseInfo>(); }, "0A 02 08 00"),
    Vector<CruiseListRequest>("ask_cruises", ""),
    Vector<CruiseListRequestACK>("no_cruises", ""),
    Vector<CruiseStart>("start_cruise", [](auto& r) { r.cruise_id = 1; r.card_list = {1001}; }, "08 01 10 E9 07"),
    Vector<CruiseStartACK>("cruise_started_without_record", ""),
    Vector<CruiseStop>("stop_cruise_zero", "08 00"),
    Vector<CruiseStopACK>("cruise_stopped", [](auto& r) { r.cruise = MakeCleared<CruiseInfo>(); }, "0A 02 08 00"),
    Vector<CruiseReward>("cruise_reward_zero", "08 00"),
    Vector<CruiseRewardACK>("cruise_rewarded", [](auto& r) { r.cruise_id = 1; r.items = {ItemOf(2)}; },
                            "08 01 12 02 08 02"),

    // Chat and friends: the text of a chat line is a required string.
    Vector<ChatSend>("fresh_chat_writes_its_channel", "08 00"),
    Vector<ChatSend>("empty_text_is_written_and_an_empty_receiver_not",
                     [](auto& r) {
                         r.channel_id = 1;
                         // Setting an empty text is not the same as leaving it alone. A fresh chat
                         // line writes only 08 00, while this one adds 12 00, tag and length zero.
                         // The receiver follows another rule: an empty one is not written, which
                         // the read table confirms by turning 1A 00 into no bytes for that field.
                         r.content = "";
                     },
                     "08 01 12 00"),
    Vector<ChatSend>("chat_to_a_player",
                     [](auto& r) {
                         r.channel_id = 1;
                         r.content = "hi";
                         // A receiver with text is written as field 3, 1A 02 75 31, after the
                         // content 12 02 68 69.
                         r.receiver_id = "u1";
                     },
                     "08 01 12 02 68 69 1A 02 75 31"),
    Vector<ChatSendACK>("chat_sent", "08 00"),
    Vector<ChatReceiveACK>("fresh_received_chat", "08 00 18 00"),
    Vector<ChatReceiveACK>("received_chat",
                           [](auto& r) {
                               r.channel_id = 1;
                               r.content = "hi";
                               r.msg_type = 2;
                               // A cleared sender is not empty on the wire: it writes fields 3, 4
                               // and 5 as zeros, six bytes in all, as 22 06 18 00 20 00 28 00.
                               r.sender = MakeCleared<Sender>();
                               // The timestamp has the tag 28 as well, directly after the sender's
                               // own 28 00. The sender's length of 06 ends just before it, so 28
                               // 05 is read as a field of the chat and not of the sender.
                               r.timestamp = 5;
                           },
                           "08 01 12 02 68 69 18 02 22 06 18 00 20 00 28 00 28 05"),
    Vector<ChatRecordData>("fresh_chat_line_writes_its_time", "18 00"),
    Vector<ChatRecordData>("chat_line_with_empty_text",
                           [](auto& r) {
                               r.uid = "u1";
                               // The empty text is written as 12 00 between uid and time. A fresh
                               // line has no text and writes only its time, 18 00, so a stored
                               // empty message and a missing one remain distinct.
                               r.content = "";
                               r.timestamp = 5;
                           },
                           "0A 02 75 31 12 00 18 05"),
    Vector<FriendChatRecord>("chat_record_of_nobody", ""),
    Vector<FriendChatRecordACK>("chat_record",
                                [](auto& r) {
                                    r.friend_uid = "u1";
                                    // The line in the list has neither uid nor text, so its body
                                    // is just the time at zero, 18 00, with the length 02.
                                    r.list = {MakeCleared<ChatRecordData>()};
                                },
                                "0A 02 75 31 12 02 18 00"),
    Vector<FriendChatTime>("ask_chat_times", ""),
    Vector<FriendChatTimeACK>("chat_times", [](auto& r) { r.list = {MakeCleared<FriendChatTimeBase>()}; },
                              "0A 02 10 00"),
    Vector<FriendChatTimeBase>("fresh_chat_time", "10 00"),
    Vector<FriendUpdateNum>("friend_counts_of_kind_zero", "08 00"),
    Vector<FriendUpdateNumACK>("friend_counts_zero", "08 00 10 00"),
    Vector<GetStrangerData>("stranger_without_uid", ""),
    Vector<GetStrangerDataACK>("stranger", [](auto& r) { r.data = MakeCleared<PBFriend>(); }, "0A 00"),
    Vector<UpdateFriendACK>("friend_update_without_friend", ""),

    // Backdrops, person lines and shop gifts.
    Vector<BackdropBuy>("buy_backdrop_zero", "08 00"),
    Vector<BackdropBuyACK>("fresh_backdrop_reply", "08 00"),
    Vector<BackdropBuyACK>("backdrop_bought", [](auto& r) { r.start_time = 1700000000; r.exist_day = 30; },
                           "08 00 10 80 E2 CF AA 06 18 1E"),
    Vector<BackdropData>("ask_backdrops", ""),
    Vector<BackdropDataACK>("backdrops", [](auto& r) { r.list = {1, 2}; }, "08 01 08 02"),
    Vector<BackdropExchange>("exchange_backdrop_zero", "08 00"),
    Vector<BackdropExchangeACK>("backdrop_exchanged", [](auto& r) { r.id = 4; }, "08 04"),
    Vector<PersonLine>("fresh_person_line", "08 00"),
    Vector<PersonLine>("person_line_with_every_flag",
                       [](auto& r) {
                           // The flags are fields 2 to 7, each written as 01. A false flag is left
                           // out: a fresh line writes 08 00 and no more. Since the six share one
                           // value here, the bytes show that each is written, but not which flag
                           // has which number.
                           r.id = 1;
                           r.level = true;
                           r.upgrade = true;
                           r.stage = true;
                           r.favor = true;
                           r.look = true;
                           r.character = true;
                       },
                       "08 01 10 01 18 01 20 01 28 01 30 01 38 01"),
    Vector<PersonalLineAllData>("ask_person_lines", ""),
    Vector<PersonalLineAllDataACK>("person_lines",
                                   [](auto& r) {
                                       // A fresh line still writes its id, so the entry is 0A 02
                                       // 08 00 and not 0A 00. reward_id follows as field 2,
                                       // outside the entry.
                                       r.line_list = {MakeCleared<PersonLine>()};
                                       r.reward_id = 2;
                                   },
                                   "0A 02 08 00 10 02"),
    Vector<PersonalLineDataACK>("person_line", [](auto& r) { r.line = MakeCleared<PersonLine>(); }, "0A 02 08 00"),
    Vector<PersonLineLook>("look_at_line_zero", "08 00"),
    Vector<PersonLineLookACK>("looked_at_line", "08 00 10 00"),
    Vector<PersonLineReward>("person_line_reward", ""),
    Vector<PersonLineRewardACK>("person_line_rewarded",
                                [](auto& r) {
                                    r.reward = MakeCleared<Reward>();
                                    // The cash amount is field 11 of the reward, 11 * 8 = 88,
                                    // which is the tag 58 in hex. No other reward field shows up,
                                    // so the nested body is two bytes long.
                                    r.reward->cash = 1;
                                },
                                "08 00 12 02 58 01"),
    Vector<ShopGiftItem>("fresh_shop_gift", "08 00 10 00"),
    Vector<ShopGiftItem>("shop_gift",
                         [](auto& r) {
                             // sid and id are both written at zero, as the fresh gift shows with
                             // 08 00 10 00. num and create_timestamp appear only when they are
                             // set, as 18 03 and as tag 20 with the five varint bytes of the time.
                             r.sid = 1;
                             r.id = 2;
                             r.num = 3;
                             r.create_timestamp = 1700000000;
                         },
                         "08 01 10 02 18 03 20 80 E2 CF AA 06"),
    Vector<ShopGift>("ask_shop_gifts", ""),
    Vector<ShopGiftACK>("shop_gifts", [](auto& r) { r.items = {MakeCleared<ShopGiftItem>()}; },
                        "0A 04 08 00 10 00"),
    Vector<ShopGiftItemDataACK>("shop_gift_reply_without_gift", ""),
    Vector<ShopGiftRemoveItemACK>("shop_gift_zero_removed", "08 00"),
    Vector<ShopGiftUse>("use_shop_gift", [](auto& r) { r.sid = 1; r.num = 2; }, "08 01 10 02"),
    Vector<ShopGiftUseACK>("fresh_shop_gift_use_reply", "08 00"),
    Vector<ShopGiftUseACK>("shop_gift_used", [](auto& r) { r.sid = 1; r.items = {ItemOf(2)}; }, "08 01 1A 02 08 02"),
};
RECORD_CASES(ForgeCruiseRecords, RecordVectors, FORGE_CRUISE_VECTORS);

// Unknown bytes are kept whole whatever their type. The first case carries a varint (08 01), a
// one-byte text (12 01 61) and a fixed four-byte value (1D and four bytes), and the ten bytes come
// back after the known 28 05. A request without fields, such as ForgeLogList, keeps its whole
// input this way. An absent id or text stays null after reading, so it is not written back as an
// empty string.
const RecordCase FORGE_CRUISE_READS[] = {
    Read<HelpForgeResourceACK>("fields_one_to_three_are_kept_and_written_after",
                               "08 01 12 01 61 1D 01 00 00 00 28 05", [](auto& r) { r.time = 5; },
                               "28 05 08 01 12 01 61 1D 01 00 00 00")
        .KeepsUnknown("08 01 12 01 61 1D 01 00 00 00"),
    Read<ForgeLogLike>("absent_log_id_stays_null", "10 01", [](auto& r) { r.type = 1; }, "10 01").KeepsUnknown(""),
    Read<ChatSend>("absent_text_stays_null_and_an_empty_receiver_is_not_written_again", "1A 00",
                   [](auto&) {}, "08 00").KeepsUnknown(""),
    Read<CruiseInfo>("packed_cards_and_attributes", "12 04 E9 07 EA 07 1A 01 03",
                     [](auto& r) {
                         // The input packs two cards into 12 04 E9 07 EA 07 and one attribute into
                         // 1A 01 03. Writing back splits them into one tag for each number and
                         // adds 08 00 in front, because the cruise id is written even when it was
                         // not received.
                         r.card_list = {1001, 1002};
                         r.attribute_list = {3};
                     }, "08 00 10 E9 07 10 EA 07 18 03").KeepsUnknown(""),
    Read<ForgeLogList>("a_record_without_fields_keeps_what_it_gets", "0A 02 4C 31", [](auto&) {},
                       "0A 02 4C 31").KeepsUnknown("0A 02 4C 31"),
};
RECORD_CASES(ForgeCruiseRecords, RecordReads, FORGE_CRUISE_READS);

// A null group stops the write with an error. It is not treated like a fresh group, which would be
// written as an entry holding 08 00.
const RecordCase FORGE_CRUISE_WRITE_FAILURES[] = {
    WriteFails<ForgeLogListACK>("null_log_group", [](auto& r) { r.list = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(ForgeCruiseRecords, RecordWriteFailures, FORGE_CRUISE_WRITE_FAILURES);

// A known field with the wrong wire type is an error and is not kept as unknown bytes. The tag 08
// announces field 1 as a varint, while the id needs 0A with a length. The flag case has the right
// wire type but a value other than 0 or 1, so it ends in a different error code.
const RecordCase FORGE_CRUISE_READ_FAILURES[] = {
    // A log entry's id is text: a number in its place is refused.
    ReadFails<ForgeLog>("log_id_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<ForgeLogLike>("liked_id_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PersonLine>("flag_of_two", "10 02", WireErrorCode::InvalidBoolean),
};
RECORD_CASES(ForgeCruiseRecords, RecordReadFailures, FORGE_CRUISE_READ_FAILURES);

}  // namespace forge_cruise_records
}  // namespace recordcases
