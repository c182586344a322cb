// Byte vectors of card data with its parameters, chat sending and receiving, cruises and the
// daily login reply.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace card_chat_cruise_vectors {

using Param = CardData::Param;

const std::vector<RecordCase> WRITES = {
    Vector<CardData>("fresh_card_writes_sid_and_id", Fresh, "08 00 10 00"),
    Vector<CardData>("card_with_team_parameter", [](auto& r) {
        r.sid = 1;
        r.id = 2;
        r.param = New<Param>([](auto& p) { p.team = {3}; });
    }, "08 01 10 02 22 02 18 03"),
    Vector<CardData>("card_fields_around_the_gap", [](auto& r) {
        r.num = 1;
        r.add_timestamp = 2;
        r.category = 3;
        r.verse_level = 4;
    }, "08 00 10 00 18 01 28 02 30 03 40 04"),
    Vector<Param>("parameter_fields_after_the_gap", [](auto& r) {
        r.level = 1;
        r.locked = true;
        r.xinfa_suit.push_back(New<Param::XinfaSuit>());
        r.xinfa_use = 1;
        r.skills.push_back(New<Param::Skill>());
        r.aid_level = 2;
        r.aid_exp = 3;
    }, "08 01 20 01 52 02 08 00 58 01 62 04 08 00 10 00 68 02 70 03"),
    Vector<Param::XinfaSuit>("suit_with_one_fresh_position", [](auto& r) {
        r.name = "a";
        r.xinfa_sids.push_back(New<Param::XinfaPos>());
    }, "08 00 12 01 61 1A 02 08 00"),
    Vector<Param::XinfaPos>("position_xid", [](auto& r) { r.xid = 5; }, "08 00 10 05"),
    Vector<CardAddACK>("two_fresh_cards", [](auto& r) {
        r.cards.push_back(New<CardData>());
        r.cards.push_back(New<CardData>());
    }, "0A 04 08 00 10 00 0A 04 08 00 10 00"),
    Vector<CardModifyACK>("modified_fresh_card", [](auto& r) { r.card = New<CardData>(); }, "0A 04 08 00 10 00"),
    Vector<CardBagMaxSizeACK>("bag_size_zero", Fresh, "08 00"),
    Vector<ChatSend>("send_with_empty_content_and_receiver", [](auto& r) {
        r.channel_id = 1;
        r.content = "";
        r.receiver_id = "";
    }, "08 01 12 00"),
    Vector<ChatSend>("fresh_send", Fresh, "08 00"),
    Vector<ChatSendACK>("send_reply_code_zero", Fresh, "08 00"),
    Vector<ChatRecordData>("fresh_chat_record_writes_timestamp", Fresh, "18 00"),
    Vector<ChatReceiveACK>("fresh_receive", Fresh, "08 00 18 00"),
    Vector<ChatReceiveACK>("receive_empty_content_and_fresh_sender", [](auto& r) {
        r.content = "";
        r.sender = New<Sender>();
        r.timestamp = 5;
        r.receiver_id = "r";
    }, "08 00 12 00 18 00 22 06 18 00 20 00 28 00 28 05 32 01 72"),
    Vector<Sender>("fresh_sender", Fresh, "18 00 20 00 28 00"),
    Vector<Sender>("sender_empty_uid_and_name", [](auto& r) {
        r.uid = "";
        r.name = "";
    }, "0A 00 12 00 18 00 20 00 28 00"),
    Vector<ClearDataACK>("clear_data_false", Fresh, "08 00"),
    Vector<CruiseInfo>("fresh_cruise", Fresh, "08 00"),
    Vector<CruiseInfo>("cruise_zero_attribute_and_start", [](auto& r) {
        r.attribute_list = {0};
        r.start_time = 5;
    }, "08 00 18 00 20 05"),
    Vector<CruiseAdd>("added_fresh_cruise", [](auto& r) { r.cruise = New<CruiseInfo>(); }, "0A 02 08 00"),
    Vector<CruiseListRequestACK>("cruise_list_one_fresh", [](auto& r) { r.cruise_list.push_back(New<CruiseInfo>()); },
                                 "0A 02 08 00"),
    Vector<CruiseReward>("cruise_reward_zero", Fresh, "08 00"),
    Vector<CruiseRewardACK>("cruise_reward_reply_fresh_item", [](auto& r) { r.items.push_back(New<ItemDis>()); },
                            "08 00 12 02 08 00"),
    Vector<CruiseStart>("cruise_start_one_card", [](auto& r) { r.card_list = {1}; }, "08 00 10 01"),
    Vector<CruiseStop>("cruise_stop_zero", Fresh, "08 00"),
    Vector<DailyLoginACK>("daily_login_one_fresh_activity",
                          [](auto& r) { r.activitys.push_back(New<DailyLoginACK::DailyActivity>()); }, "0A 02 08 00"),
    Vector<DailyLoginACK::DailyActivity>("daily_activity_day", [](auto& r) { r.day = 3; }, "08 00 10 03"),
    Vector<CruiseListRequest>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<Param>("packed_team", "1A 02 03 04", [](auto& r) { r.team = {3, 4}; }, "18 03 18 04"),
    Read<Param>("fields_six_to_nine_are_kept", "30 01 48 02", [](auto& r) { Retain(r, "30 01 48 02"); },
                "30 01 48 02"),
    Read<CardData>("field_seven_is_kept", "38 01", [](auto& r) { Retain(r, "38 01"); }, "08 00 10 00 38 01"),
    Read<ChatRecordData>("empty_uid_and_content", "0A 00 12 00", [](auto& r) {
        r.uid = "";
        r.content = "";
    }, "0A 00 12 00 18 00"),
    Read<ChatRecordData>("empty_record_leaves_strings_absent", "", Fresh, "18 00"),
    Read<CruiseInfo>("packed_card_list", "12 02 07 08", [](auto& r) { r.card_list = {7, 8}; }, "08 00 10 07 10 08"),
};

RECORD_CASES(Vectors, CardChatCruiseWrites, WRITES);

RECORD_CASES(Vectors, CardChatCruiseReads, READS);

}  // namespace card_chat_cruise_vectors
