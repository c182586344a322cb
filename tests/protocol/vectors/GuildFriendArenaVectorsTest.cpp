// Byte vectors of the guild, friend and arena list records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace guild_friend_arena_vectors {

std::shared_ptr<PBFriend> Player(const char* uid) {
    return New<PBFriend>([&](PBFriend& r) { r.uid = uid; });
}

std::shared_ptr<Team> TeamOf(uint32_t id, std::vector<uint32_t> sids = {}) {
    return New<Team>([&](Team& r) {
        r.id = id;
        r.sids = sids;
    });
}

const RecordCase VECTORS[] = {
    // Guild and friends.
    Vector<RemoveGuildMemberACK>("removed_member_new", nullptr, ""),
    Vector<RemoveGuildMemberACK>("removed_member_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<RemoveGuildMemberACK>("removed_member", [](auto& r) { r.uid = "u9"; }, "0A 02 75 39"),
    Vector<UpdateGuildMemberACK>("member_absent", nullptr, ""),
    Vector<UpdateGuildMemberACK>("member_new", [](auto& r) { r.member = MakeCleared<GuildMember>(); }, "0A 00"),
    Vector<UpdateGuildMemberACK>("member", [](auto& r) {
        r.member = New<GuildMember>([](GuildMember& m) {
            m.uid = "a";
            m.level = 3;
        });
    }, "0A 05 0A 01 61 18 03"),
    Vector<UpdateFriendACK>("friend_absent", nullptr, ""),
    Vector<UpdateFriendACK>("friend", [](auto& r) { r.user = Player("f"); }, "0A 03 0A 01 66"),
    Vector<UpdateFriendACK>("friend_empty_uid", [](auto& r) { r.user = Player(""); }, "0A 02 0A 00"),
    // Arena counters.
    Vector<UpdatePVPChallengeACK>("challenges_zero", nullptr, "08 00"),
    Vector<UpdatePVPChallengeACK>("challenges", [](auto& r) { r.num = 5; }, "08 05"),
    Vector<UpdatePVPRefreshACK>("refreshes_zero", nullptr, "08 00"),
    Vector<UpdatePVPRefreshACK>("refreshes", [](auto& r) { r.num = 300; }, "08 AC 02"),
    // Arena teams.
    Vector<UpdatePVPTeam>("teams_request", nullptr, ""),
    Vector<UpdatePVPTeam>("teams_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<UpdatePVPTeamACK>("teams_none", nullptr, ""),
    Vector<UpdatePVPTeamACK>("defense_team_only", [](auto& r) { r.defense_team = TeamOf(3); }, "12 02 08 03"),
    Vector<UpdatePVPTeamACK>("both_teams", [](auto& r) {
        r.attack_team = TeamOf(1, {7});
        r.defense_team = TeamOf(0);
    }, "0A 04 08 01 18 07 12 02 08 00"),
    // Arena user lists.
    Vector<UpdatePVPUserList>("user_list_type_zero", nullptr, "08 00"),
    Vector<UpdatePVPUserList>("user_list", [](auto& r) { r.type = 2; }, "08 02"),
    Vector<UpdatePVPUserListACK>("users_none", nullptr, ""),
    Vector<UpdatePVPUserListACK>("users_friend_then_strangers", [](auto& r) {
        r.friends = {Player("a")};
        r.strangers = {Player("b"), Player("c")};
    }, "0A 03 0A 01 61 12 03 0A 01 62 12 03 0A 01 63"),
    Vector<UpdatePVPUserListACK>("users_refused", [](auto& r) { r.ret = 2; }, "18 02"),
};

RECORD_CASES(GuildFriendArena, GuildFriendArenaVectors, VECTORS);

const RecordCase READS[] = {
    Read<RemoveGuildMemberACK>("removed_member_from_nothing_has_no_uid", "", [](auto&) {}, ""),
    Read<UpdatePVPTeamACK>("attack_team_twice_merges", "0A 07 08 01 12 01 41 18 04 0A 06 08 02 18 05 20 06", [](auto& r) {
        r.attack_team = TeamOf(2, {4, 5});
        r.attack_team->name = "A";
        r.attack_team->aid_sids = {6};
    }, "0A 0B 08 02 12 01 41 18 04 18 05 20 06"),
    Read<UpdatePVPTeamACK>("later_name_replaces", "12 03 12 01 41 12 03 12 01 42", [](auto& r) {
        r.defense_team = TeamOf(0);
        r.defense_team->name = "B";
    }, "12 05 08 00 12 01 42"),
    Read<UpdatePVPUserListACK>("users_each_a_new_record_in_order", "12 03 0A 01 62 0A 03 0A 01 61 12 00 18 00", [](auto& r) {
        r.friends = {Player("a")};
        r.strangers = {Player("b"), New<PBFriend>()};
    }, "0A 03 0A 01 61 12 03 0A 01 62 12 00"),
    Into<UpdateFriendACK>("friend_merges_into_the_one_held", [](auto& r) {
        r.user = Player("f");
        r.user->level = 3;
    }, "0A 02 28 09", [](auto& r) {
        r.user = Player("f");
        r.user->level = 3;
        r.user->last_logout_time = 9;
    }, "0A 07 0A 01 66 18 03 28 09"),
    Read<UpdatePVPTeam>("teams_request_from_nothing", "", [](auto&) {}, ""),
    Read<UpdatePVPTeam>("teams_request_keeps_every_field", "08 02 10 03", [](auto& r) { SetUnknown(r, "08 02 10 03"); },
     "08 02 10 03"),
};

RECORD_CASES(GuildFriendArena, GuildFriendArenaReads, READS);

const RecordCase READ_FAILURES[] = {
    ReadFails<RemoveGuildMemberACK>("uid_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<UpdateGuildMemberACK>("member_online_two", "0A 02 40 02", WireErrorCode::InvalidBoolean),
    ReadFails<UpdatePVPUserListACK>("stranger_past_the_end", "12 05 0A 01 62", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(GuildFriendArena, GuildFriendArenaReadFailures, READ_FAILURES);

}  // namespace guild_friend_arena_vectors
