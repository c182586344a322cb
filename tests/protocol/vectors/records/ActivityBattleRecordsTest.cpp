// Bytes of the activity battle, assist, promotion, hotchpotch, paid activity and dedication
// records.

#include <gtest/gtest.h>

#include "protocol/vectors/RecordVectors.h"

#include <typeinfo>

#include "protocol/messages/ActivityBattleMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace activity_battle_records {

// The allied player of both activity records, which share their fields but not their type.
#define ALLY_BYTES "0A 02 75 31 12 06 08 0A 10 02 18 01 18 05 20 06 28 84 07 32 02 42 6F"

template <class Ally>
std::shared_ptr<Ally> AllyOf() {
    auto ally = MakeCleared<Ally>();
    ally->uid = "u1";
    auto character = MakeCleared<typename Ally::Character>();
    character->id = 10;
    character->level = 2;
    character->index = 1;
    ally->chars = {character};
    ally->level = 5;
    ally->last_logout_timestamp = 6;
    ally->fighting = 900;
    ally->name = "Bo";
    return ally;
}

std::shared_ptr<ActivityItemPos> PieceOf(uint32_t id) {
    auto piece = MakeCleared<ActivityItemPos>();
    piece->id = id;
    return piece;
}

std::shared_ptr<Bonus> BonusOf(uint32_t id, uint32_t type) {
    auto bonus = MakeCleared<Bonus>();
    bonus->id = id;
    bonus->type = type;
    return bonus;
}

const RecordCase ACTIVITY_BATTLE_VECTORS[] = {
    // The activity and its board.
    Vector<ActivityInfo>("fresh_activity", ""),
    Vector<ActivityInfo>("activity_with_an_ally",
                         [](auto& r) {
                             r.id = 1;
                             r.cur_battle = 2;
                             auto piece = PieceOf(3);
                             piece->faction = 1;
                             piece->x = 4;
                             piece->y = 5;
                             r.items = {piece};
                             r.boss_hp = 1000;
                             r.self_hp = 500;
                             r.self_max_hp = 600;
                             r.boss_attack_next = MakeCleared<ActivityBattleBossAttack>();
                             r.boss_attack_next->type = 1;
                             r.boss_attack_next->value = 50;
                             r.team_index = 1;
                             r.score = 20;
                             r.ally = AllyOf<ActivityInfo::Ally>();
                         },
                         "08 01 10 02 1A 08 08 03 10 01 18 04 20 05 20 E8 07 28 F4 03 30 D8 04 3A 04 08 01 10 32 "
                         "40 01 48 14 52 17 " ALLY_BYTES),
    Vector<ActivityInfo::Ally>("fresh_ally", ""),
    Vector<ActivityInfo::Ally::Character>("fresh_ally_character", ""),
    Vector<ActivityItemPos>("fresh_piece_writes_its_id", "08 00"),
    Vector<ActivityBattleBossAttack>("fresh_boss_attack", ""),
    Vector<ActivityBattleDamage>("damage", [](auto& r) { r.id = 1; r.faction = 2; r.damage = 3; }, "08 01 10 02 18 03"),
    Vector<ActivityBattleInfo>("battle_times",
                               [](auto& r) { r.records = {MakeCleared<ActivityBattleTime>()}; },
                               "0A 06 08 00 10 00 18 00"),
    Vector<ActivityBattleTime>("zero_battle_time_writes_fields_one_to_three", "08 00 10 00 18 00"),
    Vector<ActivityBattleTime>("battle_time",
                               [](auto& r) {
                                   r.battle_id = 1;
                                   r.key_id = 2;
                                   r.start_time = 1700000000;
                                   r.stop_time = 1700003600;
                               },
                               "08 01 10 02 18 80 E2 CF AA 06 20 90 FE CF AA 06"),

    // Entering and leaving.
    Vector<ActivityEnter>("fresh_enter", "08 00"),
    Vector<ActivityEnter>("enter_without_a_friend_writes_no_field_three",
                          [](auto& r) {
                              r.activity_id = 5;
                              r.team_index = 1;
                          },
                          "08 05 10 01"),
    Vector<ActivityEnter>("enter_with_a_friend", [](auto& r) { r.activity_id = 5; r.friend_uid = "u1"; },
                          "08 05 1A 02 75 31"),
    Vector<ActivityEnterACK>("entered",
                             [](auto& r) {
                                 r.resource = MakeCleared<Resource>();
                                 r.delta_blade_soul = 3;
                                 r.cur_blade_soul = 10;
                             },
                             "0A 00 10 03 18 0A"),
    Vector<ActivityExit>("exit", ""),
    Vector<ActivityExitACK>("exited", ""),
    Vector<ActivityAssistFriends>("fresh_ally_offer_request", ""),
    Vector<ActivityAssistFriends>("ally_offer_request",
                                  [](auto& r) {
                                      r.promotion_id = 1;
                                      r.team_index = 2;
                                      r.activity_id = 3;
                                  },
                                  "08 01 10 02 18 03"),
    Vector<ActivityAssistFriendsACK>("offered_ally_has_the_same_bytes",
                                     [](auto& r) { r.allies = {AllyOf<ActivityAssistFriendsACK::Ally>()}; },
                                     "0A 17 " ALLY_BYTES),
    Vector<ActivityAssistFriendsACK::Ally>("fresh_offered_ally", ""),
    Vector<ActivityAssistFriendsACK::Ally::Character>("fresh_offered_character", ""),

    // The battle.
    Vector<ActivityBattleEnter>("open_battle", ""),
    Vector<ActivityBattleEnterACK>("battle_opened",
                                   [](auto& r) {
                                       r.items = {PieceOf(0)};
                                       r.boss_hp = 100;
                                       r.self_hp = 50;
                                       r.boss_attack = MakeCleared<ActivityBattleBossAttack>();
                                       r.cur_battle = 2;
                                       auto damage = MakeCleared<ActivityBattleDamage>();
                                       damage->id = 1;
                                       damage->damage = 30;
                                       r.card_damage_list = {damage};
                                       r.self_cur_hp = 40;
                                       r.boss_attack_next = MakeCleared<ActivityBattleBossAttack>();
                                       r.boss_attack_next->type = 2;
                                   },
                                   "0A 02 08 00 10 64 18 32 22 00 28 02 32 04 08 01 18 1E 38 28 42 02 08 02"),
    Vector<ActivityBattleTurn>("turn", [](auto& r) { r.character = PieceOf(3); }, "0A 02 08 03"),
    Vector<ActivityBattleTurnACK>("turn_result",
                                  [](auto& r) {
                                      r.character = PieceOf(0);
                                      r.boss_cur_hp = 90;
                                      r.self_cur_hp = 40;
                                      r.buff_next = PieceOf(9);
                                      r.card_damage_list = {MakeCleared<ActivityBattleDamage>()};
                                      r.remove_buff = {PieceOf(0)};
                                      auto action = MakeCleared<ActivityBattleTurnACK::CardAttackAction>();
                                      action->id1 = 1;
                                      action->id2 = 2;
                                      action->faction1 = 3;
                                      action->faction2 = 4;
                                      action->damage1 = 5;
                                      action->damage2 = 6;
                                      action->attack_type = 7;
                                      r.card_attack_actions = {action};
                                  },
                                  "0A 02 08 00 10 5A 18 28 22 02 08 09 2A 00 3A 02 08 00 "
                                  "42 0E 08 01 10 02 18 03 20 04 28 05 30 06 38 07"),
    Vector<ActivityBattleTurnACK::CardAttackAction>("fresh_attack_action", ""),
    Vector<ActivityBattleRevival>("revive", ""),
    Vector<ActivityBattleRevivalACK>("fresh_revival_reply", ""),
    Vector<ActivityBattleRevivalACK>("revived", [](auto& r) { r.success = true; r.cash = 30; r.self_cur_hp = 100; },
                                     "08 01 10 1E 18 64"),
    Vector<ActivityBattleReward>("battle_reward", ""),
    Vector<ActivityBattleRewardACK>("battle_result_zero_writes_nothing", ""),
    Vector<ActivityBattleRewardACK>("negative_battle_result", [](auto& r) { r.battle_result = -1; },
                                    "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<ActivityReward>("activity_reward", ""),
    Vector<ActivityRewardACK>("activity_rewarded",
                              [](auto& r) {
                                  r.rewards = {BonusOf(0, 0)};
                                  r.resource = MakeCleared<Resource>();
                                  r.card_ids = {1};
                                  r.score = 2;
                                  r.total_score = 3;
                                  r.bonus_id = 4;
                                  r.delta_exp = 5;
                              },
                              "0A 04 08 00 10 00 12 00 18 01 20 02 28 03 30 04 38 05"),

    // Assisting players: the assisting member's uid and name are required strings.
    Vector<AssistFriends>("assist_friends_of_team_zero", "08 00"),
    Vector<AssistFriendsAck>("assisting_friend",
                             [](auto& r) {
                                 auto item = MakeCleared<FriendAssistItem>();
                                 item->friend_ = MakeCleared<PBFriend>();
                                 item->friend_->uid = "u1";
                                 item->assist_type = 1;
                                 item->assist_flag = 2;
                                 r.players = {item};
                             },
                             "0A 0A 0A 04 0A 02 75 31 10 01 18 02"),
    Vector<FriendAssistItem>("fresh_assisting_friend", ""),
    Vector<AssistMembers>("assist_members_of_stage_zero", "08 00"),
    Vector<AssistMembersACK>("assist_member_offer", [](auto& r) { r.members = {MakeCleared<AssistMemberInfo>()}; },
                             "0A 04 10 00 18 00"),
    Vector<AssistMemberInfo>("offer_of_a_fresh_member",
                             [](auto& r) { r.friend_ = MakeCleared<AssistMemberBase>(); },
                             "0A 08 18 00 20 00 28 00 30 00 10 00 18 00"),
    Vector<AssistMemberBase>("member_without_uid_and_name_writes_four_numbers", "18 00 20 00 28 00 30 00"),
    Vector<AssistMemberBase>("member_with_empty_uid_and_name",
                             [](auto& r) {
                                 r.uid = "";
                                 r.name = "";
                             },
                             "0A 00 12 00 18 00 20 00 28 00 30 00"),
    Vector<AssistMemberBase>("member_with_every_field",
                             [](auto& r) {
                                 r.uid = "u1";
                                 r.name = "Bo";
                                 r.level = 3;
                                 r.captain_id = 1001;
                                 r.captain_level = 4;
                                 r.captain_fighting = 900;
                                 r.requested = true;
                                 r.online = true;
                                 r.last_logout_timestamp = 5;
                                 auto skill = MakeCleared<AssistMemberBase::Skill>();
                                 skill->skill_id = 1;
                                 skill->skill_level = 2;
                                 r.skills = {skill};
                                 r.cur_draw = 3;
                                 r.sign = "s";
                                 r.verse_level = 4;
                                 r.aid_level = 5;
                                 r.aid_data = MakeCleared<AssistMemberBase::AidInfo>();
                                 r.aid_data->id = 1;
                                 r.verse_skill = {7, 8};
                             },
                             "0A 02 75 31 12 02 42 6F 18 03 20 E9 07 28 04 30 84 07 38 01 40 01 48 05 "
                             "52 04 08 01 10 02 58 03 62 01 73 68 04 70 05 7A 02 08 01 80 01 07 80 01 08"),
    Vector<AssistMemberBase::Skill>("fresh_member_skill", "08 00 10 00"),
    Vector<AssistMemberBase::AidInfo>("fresh_aid_data", ""),
    Vector<SelectAssistFriend>("select_friend_zero", "08 00"),
    Vector<AssistReward>("assist_reward", ""),
    Vector<AssistRewardACK>("assist_rewarded",
                            [](auto& r) {
                                r.reward = MakeCleared<Reward>();
                                r.assist_num = 2;
                            },
                            "0A 00 10 02"),

    // Promotions, hotchpotch entries, paid activity and dedication.
    Vector<PromotionInfo>("promotions",
                          [](auto& r) {
                              auto promotion = MakeCleared<PromotionInfo::Promotion>();
                              promotion->id = 1;
                              promotion->start_time = 1700000000;
                              promotion->end_time = 1700003600;
                              r.promotions = {promotion};
                          },
                          "0A 0E 08 01 10 80 E2 CF AA 06 18 90 FE CF AA 06"),
    Vector<PromotionInfo::Promotion>("fresh_promotion", ""),
    Vector<PromotionCompleted>("ask_promotions", ""),
    Vector<PromotionCompletedACK>("promotion_progress", [](auto& r) { r.data = {MakeCleared<PromotionData>()}; },
                                  "0A 02 08 00"),
    Vector<PromotionData>("promotion_data", [](auto& r) { r.id = 1; r.score = 2; r.bonus_ids = {3, 4}; },
                          "08 01 10 02 18 03 18 04"),
    Vector<PromotionReward>("fresh_promotion_reward", "08 00 10 00"),
    Vector<PromotionRewardACK>("fresh_promotion_reward_reply", "08 00"),
    Vector<PromotionRewardACK>("promotion_rewarded",
                               [](auto& r) {
                                   r.promotion_id = 1;
                                   r.bonuses = {BonusOf(1, 2)};
                                   r.resource = MakeCleared<Resource>();
                                   r.bonus_id = 4;
                               },
                               "08 01 12 04 08 01 10 02 1A 00 20 04"),
    Vector<HotchpotchBase>("fresh_hotchpotch_writes_three_required", "08 00 10 00 18 00"),
    Vector<HotchpotchData>("hotchpotch_zero", "08 00"),
    Vector<HotchpotchDataACK>("hotchpotch_entry", [](auto& r) { r.data = MakeCleared<HotchpotchBase>(); },
                              "0A 06 08 00 10 00 18 00"),
    Vector<HotchpotchList>("ask_hotchpotch", ""),
    Vector<HotchpotchListACK>("no_hotchpotch", ""),
    Vector<HotchpotchReward>("fresh_hotchpotch_reward", "08 00 10 00"),
    Vector<HotchpotchRewardACK>("fresh_hotchpotch_reward_reply", "08 00 10 00 18 00"),
    Vector<PayActivity>("fresh_pay_activity", "08 00"),
    Vector<PayActivity>("pay_activity",
                        [](auto& r) {
                            r.id = 1;
                            r.amount = 100;
                            r.rewards = {2};
                        },
                        "08 01 10 64 18 02"),
    Vector<PayActivityDataACK>("pay_activity_reply", [](auto& r) { r.act = MakeCleared<PayActivity>(); },
                               "0A 02 08 00"),
    Vector<PayActivityStart>("pay_activity_start", ""),
    Vector<PayActivityEnd>("pay_activity_end", ""),
    Vector<DedicationBase>("fresh_dedication_writes_all_three", "08 00 10 00 18 00"),
};
RECORD_CASES(ActivityBattleRecords, RecordVectors, ACTIVITY_BATTLE_VECTORS);

const RecordCase ACTIVITY_BATTLE_READS[] = {
    Read<ActivityEnter>("empty_friend_sent_is_not_written_again", "1A 00", [](auto&) {}, "08 00").KeepsUnknown(""),
    Read<AssistMemberBase>("absent_uid_and_name_stay_null", "18 03", [](auto& r) { r.level = 3; },
                           "18 03 20 00 28 00 30 00").KeepsUnknown(""),
    Read<HotchpotchBase>("packed_bonus_ids", "22 02 01 02", [](auto& r) { r.bonus_ids = {1, 2}; },
                         "08 00 10 00 18 00 20 01 20 02").KeepsUnknown(""),
    Read<AssistMemberBase>("packed_verse_skills", "82 01 02 07 08", [](auto& r) { r.verse_skill = {7, 8}; },
                           "18 00 20 00 28 00 30 00 80 01 07 80 01 08").KeepsUnknown(""),
};
RECORD_CASES(ActivityBattleRecords, RecordReads, ACTIVITY_BATTLE_READS);

const RecordCase ACTIVITY_BATTLE_WRITE_FAILURES[] = {
    WriteFails<ActivityInfo::Ally>("null_character", [](auto& r) { r.chars = {nullptr}; },
                                   WireErrorCode::NullReference),
};
RECORD_CASES(ActivityBattleRecords, RecordWriteFailures, ACTIVITY_BATTLE_WRITE_FAILURES);

const RecordCase ACTIVITY_BATTLE_READ_FAILURES[] = {
    ReadFails<ActivityBattleRevivalACK>("success_of_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<AssistMemberBase>("name_as_a_number", "10 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(ActivityBattleRecords, RecordReadFailures, ACTIVITY_BATTLE_READ_FAILURES);

// The same bytes decoded under each ally's key give a record of that key's own type, named after
// its own parent.
TEST(ActivityBattleRecords, AlliesOfTheTwoActivityRecordsStayApart) {
    const auto bytes = protocoltest::FromHex(ALLY_BYTES);
    const TovarinProtoSerializer model;
    const auto info = model.Decode(GetKey<ActivityInfo::Ally>(), bytes);
    const auto offer = model.Decode(GetKey<ActivityAssistFriendsACK::Ally>(), bytes);
    ASSERT_TRUE(info.Ok() && offer.Ok());
    const Message& infoRecord = *info.value;
    const Message& offerRecord = *offer.value;
    EXPECT_EQ(typeid(infoRecord), typeid(ActivityInfo::Ally));
    EXPECT_EQ(typeid(offerRecord), typeid(ActivityAssistFriendsACK::Ally));
    EXPECT_EQ(info.value->WireName(), "ActivityInfo+Ally");
    EXPECT_EQ(offer.value->WireName(), "ActivityAssistFriendsACK+Ally");
    const auto& infoAlly = static_cast<const ActivityInfo::Ally&>(*info.value);
    const auto& offerAlly = static_cast<const ActivityAssistFriendsACK::Ally&>(*offer.value);
    ASSERT_EQ(infoAlly.chars.size(), 1u);
    ASSERT_EQ(offerAlly.chars.size(), 1u);
    EXPECT_EQ(infoAlly.chars[0]->WireName(), "ActivityInfo+Ally+Character");
    EXPECT_EQ(offerAlly.chars[0]->WireName(), "ActivityAssistFriendsACK+Ally+Character");
    EXPECT_EQ(RecordDifference(*AllyOf<ActivityInfo::Ally>(), infoAlly), "");
    EXPECT_EQ(RecordDifference(*AllyOf<ActivityAssistFriendsACK::Ally>(), offerAlly), "");
}

}  // namespace activity_battle_records
}  // namespace recordcases

#undef ALLY_BYTES
