// Byte vectors of the guild, friend and arena list records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<PBFriend> Player(const char* uid) {
    return New<PBFriend>([&](PBFriend& r) { r.uid = uid; });
}

std::shared_ptr<Team> TeamOf(uint32_t id, std::vector<uint32_t> sids = {}) {
    return New<Team>([&](Team& r) {
        r.id = id;
        r.sids = sids;
    });
}

const Vector VECTORS[] = {
    // Guild and friends.
    V<RemoveGuildMemberACK>("removed_member_new", nullptr, ""),
    V<RemoveGuildMemberACK>("removed_member_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    V<RemoveGuildMemberACK>("removed_member", [](auto& r) { r.uid = "u9"; }, "0A 02 75 39"),
    V<UpdateGuildMemberACK>("member_absent", nullptr, ""),
    V<UpdateGuildMemberACK>("member_new", [](auto& r) { r.member = std::make_shared<GuildMember>(); }, "0A 00"),
    V<UpdateGuildMemberACK>("member", [](auto& r) {
        r.member = New<GuildMember>([](GuildMember& m) {
            m.uid = "a";
            m.level = 3;
        });
    }, "0A 05 0A 01 61 18 03"),
    V<UpdateFriendACK>("friend_absent", nullptr, ""),
    V<UpdateFriendACK>("friend", [](auto& r) { r.user = Player("f"); }, "0A 03 0A 01 66"),
    V<UpdateFriendACK>("friend_empty_uid", [](auto& r) { r.user = Player(""); }, "0A 02 0A 00"),
    // Arena counters.
    V<UpdatePVPChallengeACK>("challenges_zero", nullptr, "08 00"),
    V<UpdatePVPChallengeACK>("challenges", [](auto& r) { r.num = 5; }, "08 05"),
    V<UpdatePVPRefreshACK>("refreshes_zero", nullptr, "08 00"),
    V<UpdatePVPRefreshACK>("refreshes", [](auto& r) { r.num = 300; }, "08 AC 02"),
    // Arena teams.
    V<UpdatePVPTeam>("teams_request", nullptr, ""),
    V<UpdatePVPTeam>("teams_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    V<UpdatePVPTeamACK>("teams_none", nullptr, ""),
    V<UpdatePVPTeamACK>("defense_team_only", [](auto& r) { r.defense_team = TeamOf(3); }, "12 02 08 03"),
    V<UpdatePVPTeamACK>("both_teams", [](auto& r) {
        r.attack_team = TeamOf(1, {7});
        r.defense_team = TeamOf(0);
    }, "0A 04 08 01 18 07 12 02 08 00"),
    // Arena user lists.
    V<UpdatePVPUserList>("user_list_type_zero", nullptr, "08 00"),
    V<UpdatePVPUserList>("user_list", [](auto& r) { r.type = 2; }, "08 02"),
    V<UpdatePVPUserListACK>("users_none", nullptr, ""),
    V<UpdatePVPUserListACK>("users_friend_then_strangers", [](auto& r) {
        r.friends = {Player("a")};
        r.strangers = {Player("b"), Player("c")};
    }, "0A 03 0A 01 61 12 03 0A 01 62 12 03 0A 01 63"),
    V<UpdatePVPUserListACK>("users_refused", [](auto& r) { r.ret = 2; }, "18 02"),
};

class GuildFriendArenaVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(GuildFriendArenaVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(GuildFriendArenaVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(GuildFriendArena, GuildFriendArenaVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<RemoveGuildMemberACK>("removed_member_from_nothing_has_no_uid", "", [](auto&) {}, ""),
    R<UpdatePVPTeamACK>("attack_team_twice_merges", "0A 07 08 01 12 01 41 18 04 0A 06 08 02 18 05 20 06", [](auto& r) {
        r.attack_team = TeamOf(2, {4, 5});
        r.attack_team->name = "A";
        r.attack_team->aid_sids = {6};
    }, "0A 0B 08 02 12 01 41 18 04 18 05 20 06"),
    R<UpdatePVPTeamACK>("later_name_replaces", "12 03 12 01 41 12 03 12 01 42", [](auto& r) {
        r.defense_team = TeamOf(0);
        r.defense_team->name = "B";
    }, "12 05 08 00 12 01 42"),
    R<UpdatePVPUserListACK>("users_each_a_new_record_in_order", "12 03 0A 01 62 0A 03 0A 01 61 12 00 18 00", [](auto& r) {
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
    R<UpdatePVPTeam>("teams_request_from_nothing", "", [](auto&) {}, ""),
    R<UpdatePVPTeam>("teams_request_keeps_every_field", "08 02 10 03", [](auto& r) { SetUnknown(r, "08 02 10 03"); },
     "08 02 10 03"),
};

class GuildFriendArenaReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(GuildFriendArenaReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(GuildFriendArena, GuildFriendArenaReads, ::testing::ValuesIn(READS), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<RemoveGuildMemberACK>("uid_as_a_number", "08 01", WireErrorCode::WrongWireType),
    RF<UpdateGuildMemberACK>("member_online_two", "0A 02 40 02", WireErrorCode::InvalidBoolean),
    RF<UpdatePVPUserListACK>("stranger_past_the_end", "12 05 0A 01 62", WireErrorCode::LengthPastEnd),
};

class GuildFriendArenaReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(GuildFriendArenaReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(GuildFriendArena, GuildFriendArenaReadFailures, ::testing::ValuesIn(READ_FAILURES),
                         CaseName());

}  // namespace
