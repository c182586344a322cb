// Byte vectors of activity rewards, guild members, assisting friends and the reward and
// resource records they carry.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace activity_reward_assist_vectors {

// Absent and empty text are told apart in these rows: a fresh AssistMemberBase leaves out fields 1
// and 2, but a uid or name set to "" gives 0A 00 or 12 00. Its number fields 3 to 6 (keys 18, 20,
// 28, 30) go out even at zero, which is why those eight bytes come back in each of its rows.
const std::vector<RecordCase> WRITES = {
    Vector<Bonus>("fresh_bonus_writes_id_and_type", Fresh, "08 00 10 00"),
    Vector<Bonus>("bonus_double_without_count", [](auto& r) {
        // The flag is field 4 (key 20), and field 3 leaves no bytes, although fields 1 and 2 go
        // out even when they are zero.
        r.id = 7;
        r.type = 2;
        r.double_ = true;
    }, "08 07 10 02 20 01"),
    Vector<AssistMemberBase>("fresh_member_base_writes_its_numbers", Fresh, "18 00 20 00 28 00 30 00"),
    Vector<AssistMemberBase>("member_base_empty_uid_is_written", [](auto& r) { r.uid = ""; },
                             "0A 00 18 00 20 00 28 00 30 00"),
    Vector<AssistMemberBase>("member_base_empty_name_is_written", [](auto& r) { r.name = ""; },
                             "12 00 18 00 20 00 28 00 30 00"),
    Vector<AssistMemberBase>("member_base_nested_and_two_byte_key", [](auto& r) {
        // The fresh skill is field 10 (key 52) with its two zero pairs, and aid_data is field 15
        // (key 7A), the last number whose key fits in one byte.
        r.skills.push_back(New<AssistMemberBase::Skill>());
        r.aid_data = New<AssistMemberBase::AidInfo>([](auto& a) { a.aid_skill = 4; });
        // Field 16 gives the key 16 * 8 = 128, which needs two bytes, 80 01. The key is repeated
        // for each element, and the 0 is written like any other element: 80 01 00, then 80 01 AC
        // 02 for 300.
        r.verse_skill = {0, 300};
    }, "18 00 20 00 28 00 30 00 52 04 08 00 10 00 7A 02 28 04 80 01 00 80 01 AC 02"),
    Vector<AssistMemberBase>("member_base_plain_fields", [](auto& r) {
        // These take fields 7 to 9 and 11 to 14. Field 10 is the skill list, which is empty here
        // and leaves a gap between keys 48 and 58.
        r.requested = true;
        r.online = true;
        r.last_logout_timestamp = 9;
        r.cur_draw = 1;
        r.sign = "s";
        r.verse_level = 2;
        r.aid_level = 3;
    }, "18 00 20 00 28 00 30 00 38 01 40 01 48 09 58 01 62 01 73 68 02 70 03"),
    Vector<AssistMemberBase::Skill>("fresh_skill", Fresh, "08 00 10 00"),
    Vector<AssistMemberInfo>("member_info_without_friend_writes_both_numbers", Fresh, "10 00 18 00"),
    Vector<AssistMemberInfo>("member_info_with_a_fresh_friend",
                             [](auto& r) { r.friend_ = New<AssistMemberBase>(); },
                             "0A 08 18 00 20 00 28 00 30 00 10 00 18 00"),
    Vector<FriendAssistItem>("assist_item_without_friend_writes_nothing", Fresh, ""),
    Vector<FriendAssistItem>("assist_item_with_a_fresh_friend", [](auto& r) {
        // A fresh PBFriend writes nothing of its own, but holding one still gives 0A 00. That is
        // the difference from the row above, where no friend is held and the output is empty.
        r.friend_ = New<PBFriend>();
        r.assist_flag = 1;
    }, "0A 00 18 01"),
    Vector<AssistMembersACK>("members_reply_one_fresh_member",
                             [](auto& r) { r.members.push_back(New<AssistMemberInfo>()); }, "0A 04 10 00 18 00"),
    Vector<AssistFriends>("assist_friends_team_zero", Fresh, "08 00"),
    Vector<AssistMembers>("assist_members_tollgate_zero", Fresh, "08 00"),
    Vector<AwardStaminaACK>("fresh_award_stamina", Fresh, "08 00 10 00"),
    Vector<DeltaResource>("delta_essence_minus_one", [](auto& r) { r.essence = -1; },
                          "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<DeltaResource>("delta_signed_and_unsigned", [](auto& r) {
        // A negative number is widened to 64 bits before it is written, so -2 takes ten bytes: FE,
        // eight times FF, then 01. The small positive values after it take one byte each.
        r.energy = -2;
        r.stamina = 5;
        r.stamina_update_timestamp = 6;
        r.blade_link = 7;
    }, "18 FE FF FF FF FF FF FF FF FF 01 38 05 40 06 48 07"),
    Vector<Reward>("reward_fields_after_the_gap", [](auto& r) {
        // The keys run 30, 40, 4A, 50, 58, 60, that is field 6 and then 8 to 12. Field 7 is
        // unknown to this record, and the first two READS rows rely on that.
        r.character_num = 1;
        r.blade_soul = 2;
        // Held but empty, so it shows as 4A 00.
        r.delta_resource = New<DeltaResource>();
        r.stamina_update_timestamp = 3;
        r.cash = 4;
        r.blade_link = 5;
    }, "30 01 40 02 4A 00 50 03 58 04 60 05"),
    Vector<AttributeData>("attributes_with_a_fresh_delta", [](auto& r) {
        // The 0A here is the value ten under key 20, not a key; the fresh delta follows as field 6
        // with length 00.
        r.cash = 10;
        r.delta_resource = New<DeltaResource>();
    }, "20 0A 32 00"),
    Vector<AssistRewardACK>("assist_reward_reply", [](auto& r) {
        // The 08 01 is inside the reward, whose length is 02; the 10 02 after it is field 2 of the
        // reply.
        r.reward = New<Reward>([](auto& w) { w.essence = 1; });
        r.assist_num = 2;
    }, "0A 02 08 01 10 02"),
    Vector<ActivityRewardACK>("activity_reward_every_field", [](auto& r) {
        // The fresh Bonus brings its two zero pairs, while the fresh Resource is empty and gives
        // 12 00. The card ids are written one key per element, 18 01 18 02, not as one packed
        // block.
        r.rewards.push_back(New<Bonus>());
        r.resource = New<Resource>();
        r.card_ids = {1, 2};
        r.score = 3;
        r.total_score = 4;
        r.bonus_id = 5;
        r.delta_exp = 6;
    }, "0A 04 08 00 10 00 12 00 18 01 18 02 20 03 28 04 30 05 38 06"),
    Vector<GuildMember>("fresh_guild_member_writes_nothing", Fresh, ""),
    Vector<GuildMember>("guild_member_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<GuildMember>("guild_member_crush_and_late_fields", [](auto& r) {
        // The keys are 40, 62, 68 and 78 for fields 8, 12, 13 and 15. The fresh GroupCrush is
        // empty, and 150 is split into 96 01, which is 22 + 128.
        r.online = true;
        r.group_crush.push_back(New<GroupCrush>());
        r.recall = true;
        r.total_badge = 150;
    }, "40 01 62 00 68 01 78 96 01"),
    Vector<AddGuildMemberACK>("add_member_with_a_fresh_member", [](auto& r) { r.member = New<GuildMember>(); },
                              "0A 00"),
    Vector<AllyPosInfo>("ally_position", [](auto& r) { r.ally_index = 2; }, "10 02"),
    Vector<ActivityReward>("record_without_fields_writes_nothing", Fresh, ""),
};

// Three things are covered: fields a record doesn't know, number lists that arrive packed under
// one key, and a negative number in its ten-byte form. The packed lists are written back with one
// key per element, so those rows give different bytes for input and output.
const std::vector<RecordCase> READS = {
    Read<Reward>("reward_field_seven_is_kept", "38 05 08 01", [](auto& r) {
        // The unknown field arrives first, yet the known essence is written ahead of it: 38 05 08
        // 01 comes back as 08 01 38 05.
        r.essence = 1;
        Retain(r, "38 05");
    }, "08 01 38 05"),
    Read<Reward>("reward_field_seven_goes_after_field_twelve", "38 05 60 02", [](auto& r) {
        // Kept bytes are appended after the known fields, not sorted in by number. Field 7
        // therefore follows field 12, in the order 60 02 38 05.
        r.blade_link = 2;
        Retain(r, "38 05");
    }, "60 02 38 05"),
    Read<ActivityRewardACK>("packed_card_ids", "1A 02 01 02", [](auto& r) { r.card_ids = {1, 2}; }, "18 01 18 02"),
    Read<AssistMemberBase>("empty_member_base_leaves_strings_absent", "", Fresh, "18 00 20 00 28 00 30 00"),
    Read<AssistMemberBase>("packed_verse_skill", "82 01 02 01 02", [](auto& r) { r.verse_skill = {1, 2}; },
                           "18 00 20 00 28 00 30 00 80 01 01 80 01 02"),
    Read<DeltaResource>("negative_essence", "08 FF FF FF FF FF FF FF FF FF 01", [](auto& r) { r.essence = -1; },
                        "08 FF FF FF FF FF FF FF FF FF 01"),
};

RECORD_CASES(Vectors, ActivityRewardAssistWrites, WRITES);

// These rows go under a suite name of their own, so a failure tells reading from writing.
RECORD_CASES(Vectors, ActivityRewardAssistReads, READS);

}  // namespace activity_reward_assist_vectors
