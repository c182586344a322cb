// Byte vectors of the team and ally records, on both sides: lists of ids one field per
// element, names that start as the empty string, and two messages that have no field 1.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<Team> TeamOf(uint32_t id, const char* name, std::vector<uint32_t> sids = {},
                             std::vector<uint32_t> aidSids = {}) {
    return New<Team>([&](Team& r) {
        r.id = id;
        r.name = name;
        r.sids = sids;
        r.aid_sids = aidSids;
    });
}

std::shared_ptr<AllyPosInfo> Ally(uint32_t team, uint32_t ally) {
    return New<AllyPosInfo>([&](AllyPosInfo& r) {
        r.team_index = team;
        r.ally_index = ally;
    });
}

const Vector VECTORS[] = {
    // Teams.
    V<Team>("team_bare", [](auto& r) { r.id = 2; }, "08 02"),
    V<Team>("team_new", nullptr, "08 00"),
    V<Team>("team_named", [](auto& r) { r = *TeamOf(2, "A"); }, "08 02 12 01 41"),
    V<Team>("team_name_absent", [](auto& r) {
        r.id = 2;
        r.name.reset();
    }, "08 02", [](auto& r) { r.id = 2; }),
    V<Team>("team_lists", [](auto& r) { r = *TeamOf(2, "A", {1, 2}, {3}); }, "08 02 12 01 41 18 01 18 02 20 03"),
    V<Team>("team_zero_ids_written", [](auto& r) { r = *TeamOf(0, "", {0}, {0}); }, "08 00 18 00 20 00"),
    V<TeamBaseInfo>("teams_request", nullptr, ""),
    V<TeamBaseInfo>("teams_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    V<TeamBaseInfoACK>("teams_none", nullptr, ""),
    V<TeamBaseInfoACK>("teams_default_first", [](auto& r) { r.teams = {TeamOf(1, ""), TeamOf(2, "A")}; },
     "0A 02 08 01 0A 05 08 02 12 01 41"),
    V<TeamBaseInfoACK>("teams_default_second", [](auto& r) {
        r.teams = {TeamOf(1, ""), TeamOf(2, "A")};
        r.default_team_index = 1;
    }, "0A 02 08 01 0A 05 08 02 12 01 41 10 01"),
    // Setting a team.
    V<SetTeam>("set_team", [](auto& r) {
        r.team_index = 1;
        r.sids = {4};
        r.aid_sids = {9};
    }, "08 01 10 04 18 09"),
    V<SetTeam>("set_team_new", nullptr, "08 00"),
    V<SetTeamACK>("team_set", [](auto& r) {
        r.team_index = 1;
        r.sids = {4};
        r.aid_sids = {9};
    }, "08 01 18 04 20 09"),
    V<SetTeamACK>("team_set_refused", [](auto& r) {
        r.team_index = 1;
        r.ret = 3;
        r.sids = {4, 5};
    }, "08 01 10 03 18 04 18 05"),
    V<SetTeamName>("name_team", [](auto& r) {
        r.team_index = 1;
        r.name = "ab";
    }, "08 01 12 02 61 62"),
    V<SetTeamName>("name_team_empty", [](auto& r) { r.team_index = 1; }, "08 01"),
    V<SetTeamNameACK>("team_named_reply", [](auto& r) {
        r.team_index = 1;
        r.name = "x";
        r.ret = 4;
    }, "08 01 12 01 78 18 04"),
    V<SetTeamNameACK>("team_named_reply_new", nullptr, "08 00"),
    V<SetDefaultTeam>("default_team_zero", nullptr, "08 00"),
    V<SetDefaultTeam>("default_team", [](auto& r) { r.team_index = 2; }, "08 02"),
    V<SetDefaultTeamACK>("default_team_set", nullptr, "08 00"),
    V<SetDefaultTeamACK>("default_team_refused", [](auto& r) { r.ret = 2; }, "08 00 10 02"),
    // Attack and defense teams: no field 1 in the requests, ret on every call in the replies.
    V<SetAttackTeam>("attack_team", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    V<SetAttackTeam>("attack_team_none", nullptr, ""),
    V<SetAttackTeamACK>("attack_team_set_none", nullptr, "08 00"),
    V<SetAttackTeamACK>("attack_team_set", [](auto& r) { r.sids = {3}; }, "08 00 10 03"),
    V<SetDefenseTeam>("defense_team", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    V<SetDefenseTeam>("defense_team_none", nullptr, ""),
    V<SetDefenseTeamACK>("defense_team_set_none", nullptr, "08 00"),
    V<SetDefenseTeamACK>("defense_team_refused", [](auto& r) {
        r.ret = 7;
        r.sids = {0};
    }, "08 07 10 00"),
    // Allies and assist.
    V<SetAllyIndex>("ally_absent", nullptr, ""),
    V<SetAllyIndex>("ally_empty", [](auto& r) { r.ally_info = std::make_shared<AllyPosInfo>(); }, "0A 00"),
    V<SetAllyIndex>("ally", [](auto& r) { r.ally_info = Ally(1, 2); }, "0A 04 08 01 10 02"),
    V<SyncAllyIndex>("allies_none", nullptr, ""),
    V<SyncAllyIndex>("allies", [](auto& r) { r.ally_info_list = {Ally(1, 2), Ally(0, 0), Ally(0, 3)}; },
     "0A 04 08 01 10 02 0A 00 0A 02 10 03"),
    V<SelectAssistFriend>("assist_zero", nullptr, "08 00"),
    V<SelectAssistFriend>("assist", [](auto& r) { r.assist_friend = 300; }, "08 AC 02"),
};

class TeamAllyVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(TeamAllyVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(TeamAllyVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TeamAlly, TeamAllyVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<SetAttackTeam>("attack_team_packed", "12 02 03 05", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    R<SetAttackTeam>("attack_team_field_one_kept", "08 07 10 03", [](auto& r) {
        r.sids = {3};
        SetUnknown(r, "08 07");
    }, "10 03 08 07"),
    R<SetDefenseTeam>("defense_team_packed_and_field_one", "12 02 03 05 08 07", [](auto& r) {
        r.sids = {3, 5};
        SetUnknown(r, "08 07");
    }, "10 03 10 05 08 07"),
    R<SetAttackTeamACK>("attack_team_set_packed", "12 01 03 08 02", [](auto& r) {
        r.ret = 2;
        r.sids = {3};
    }, "08 02 10 03"),
    R<SetTeam>("set_team_packed", "12 02 04 05 1A 01 09 08 01", [](auto& r) {
        r.team_index = 1;
        r.sids = {4, 5};
        r.aid_sids = {9};
    }, "08 01 10 04 10 05 18 09"),
    R<SetTeamACK>("team_set_packed", "1A 01 04 22 02 09 0A", [](auto& r) {
        r.sids = {4};
        r.aid_sids = {9, 10};
    }, "08 00 18 04 20 09 20 0A"),
    R<Team>("team_without_name_has_an_empty_name", "08 02", [](auto& r) { r.id = 2; }, "08 02"),
    R<Team>("team_lists_packed", "1A 02 01 02 22 01 03", [](auto& r) { r = *TeamOf(0, "", {1, 2}, {3}); },
     "08 00 18 01 18 02 20 03"),
    R<TeamBaseInfoACK>("every_team_a_new_record", "0A 00 10 01 0A 02 08 02", [](auto& r) {
        r.teams = {TeamOf(0, ""), TeamOf(2, "")};
        r.default_team_index = 1;
    }, "0A 02 08 00 0A 02 08 02 10 01"),
    R<SetAllyIndex>("ally_twice_merges", "0A 02 08 01 0A 02 10 02", [](auto& r) { r.ally_info = Ally(1, 2); },
     "0A 04 08 01 10 02"),
    Into<SetAllyIndex>("ally_merges_into_the_one_held", [](auto& r) { r.ally_info = Ally(1, 2); }, "0A 02 10 05",
     [](auto& r) { r.ally_info = Ally(1, 5); }, "0A 04 08 01 10 05"),
    R<SetTeamName>("name_team_without_name", "08 01", [](auto& r) { r.team_index = 1; }, "08 01"),
    R<TeamBaseInfo>("teams_request_keeps_every_field", "08 01 12 00", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
    R<TeamBaseInfo>("teams_request_from_nothing", "", [](auto&) {}, ""),
};

class TeamAllyReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(TeamAllyReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TeamAlly, TeamAllyReads, ::testing::ValuesIn(READS), CaseName());

const WriteFailure WRITE_FAILURES[] = {
    WF<TeamBaseInfoACK>("absent_team", [](auto& r) {
        r.teams = {nullptr};
        r.default_team_index = 1;
    }, "0A", WireErrorCode::NullReference),
    WF<SyncAllyIndex>("absent_ally", [](auto& r) { r.ally_info_list = {Ally(1, 2), nullptr}; }, "0A 04 08 01 10 02 0A",
                      WireErrorCode::NullReference),
};

class TeamAllyWriteFailures : public ::testing::TestWithParam<WriteFailure> {};
TEST_P(TeamAllyWriteFailures, StopTheWholeMessage) { ExpectWriteFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TeamAlly, TeamAllyWriteFailures, ::testing::ValuesIn(WRITE_FAILURES), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<Team>("name_as_a_number", "10 01", WireErrorCode::WrongWireType),
    RF<SetAttackTeam>("sids_packed_past_the_end", "12 03 03 05", WireErrorCode::LengthPastEnd),
    RF<SetAllyIndex>("ally_as_a_number", "08 01", WireErrorCode::WrongWireType),
    RF<SetTeamACK>("ret_length_delimited", "12 00", WireErrorCode::WrongWireType),
};

class TeamAllyReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(TeamAllyReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TeamAlly, TeamAllyReadFailures, ::testing::ValuesIn(READ_FAILURES), CaseName());

}  // namespace
