// Byte vectors of the team and ally records, on both sides: lists of ids one field per
// element, names that start as the empty string, and two messages that have no field 1.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace team_ally_vectors {

// Pins the bytes of teams, of the requests that set them and their replies, and of ally positions
// and the assist choice. TeamOf and Ally build the nested records, and the tables pair records
// with hex: VECTORS for the written form, READS for packed, repeated or unexpected fields, and the
// failure tables for null elements and malformed input. Similar messages number their fields
// differently and treat zeros differently, so a vector can't be carried over from one message to
// its neighbour.
std::shared_ptr<Team> TeamOf(uint32_t id, const char* name, std::vector<uint32_t> sids = {},
                             std::vector<uint32_t> aidSids = {}) {
    return New<Team>([&](Team& r) {
        r.id = id;
        r.name = name;
        r.sids = sids;
        r.aid_sids = aidSids;
    });
}

// Both indexes are dropped when 0, so Ally(0, 0) becomes an element of length 0, written 0A 00,
// and Ally(0, 3) keeps only 10 03. An element still counts when it is empty, so the list of three
// stays a list of three.
std::shared_ptr<AllyPosInfo> Ally(uint32_t team, uint32_t ally) {
    return New<AllyPosInfo>([&](AllyPosInfo& r) {
        r.team_index = team;
        r.ally_index = ally;
    });
}

// The id or index in field 1 is written even when 0 for Team, SetTeam and SetDefaultTeam, and so
// are zero elements of the id lists. Later single numbers such as default_team_index are written
// only when not 0.
const RecordCase VECTORS[] = {
    // Teams.
    Vector<Team>("team_bare", [](auto& r) { r.id = 2; }, "08 02"),
    Vector<Team>("team_new", nullptr, "08 00"),
    Vector<Team>("team_named", [](auto& r) { r = *TeamOf(2, "A"); }, "08 02 12 01 41"),
    Vector<Team>("team_name_absent", [](auto& r) {
        r.id = 2;
        // TeamOf gives the name a value in each call, so the absent name has to be made by hand.
        // The bytes don't show the absence, and reading them yields a name at its initial value,
        // hence the separate ReadsAs.
        r.name.reset();
    }, "08 02").ReadsAs([](auto& r) { r.id = 2; }),
    Vector<Team>("team_lists", [](auto& r) { r = *TeamOf(2, "A", {1, 2}, {3}); }, "08 02 12 01 41 18 01 18 02 20 03"),
    Vector<Team>("team_zero_ids_written", [](auto& r) { r = *TeamOf(0, "", {0}, {0}); }, "08 00 18 00 20 00"),
    Vector<TeamBaseInfo>("teams_request", nullptr, ""),
    Vector<TeamBaseInfo>("teams_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<TeamBaseInfoACK>("teams_none", nullptr, ""),
    Vector<TeamBaseInfoACK>("teams_default_first", [](auto& r) { r.teams = {TeamOf(1, ""), TeamOf(2, "A")}; },
     "0A 02 08 01 0A 05 08 02 12 01 41"),
    Vector<TeamBaseInfoACK>("teams_default_second", [](auto& r) {
        r.teams = {TeamOf(1, ""), TeamOf(2, "A")};
        // Adds 10 01 at the end. In teams_default_first the index is 0 and the bytes stop after
        // the last team.
        r.default_team_index = 1;
    }, "0A 02 08 01 0A 05 08 02 12 01 41 10 01"),
    // Setting a team.
    Vector<SetTeam>("set_team", [](auto& r) {
        // In the request sids are field 2 (tag 10) and aid_sids field 3 (tag 18).
        r.team_index = 1;
        r.sids = {4};
        r.aid_sids = {9};
    }, "08 01 10 04 18 09"),
    Vector<SetTeam>("set_team_new", nullptr, "08 00"),
    Vector<SetTeamACK>("team_set", [](auto& r) {
        // The reply has ret as field 2, which moves sids to tag 18 and aid_sids to tag 20. A ret
        // of 0 is not written here, so the bytes go from 08 01 straight to 18 04.
        r.team_index = 1;
        r.sids = {4};
        r.aid_sids = {9};
    }, "08 01 18 04 20 09"),
    Vector<SetTeamACK>("team_set_refused", [](auto& r) {
        r.team_index = 1;
        // With a value other than 0, ret appears as 10 03 between the index and the sids.
        r.ret = 3;
        r.sids = {4, 5};
    }, "08 01 10 03 18 04 18 05"),
    Vector<SetTeamName>("name_team", [](auto& r) {
        r.team_index = 1;
        r.name = "ab";
    }, "08 01 12 02 61 62"),
    Vector<SetTeamName>("name_team_empty", [](auto& r) { r.team_index = 1; }, "08 01"),
    Vector<SetTeamNameACK>("team_named_reply", [](auto& r) {
        r.team_index = 1;
        r.name = "x";
        // In this reply ret comes after the name, as field 3, and again only when it is not 0.
        r.ret = 4;
    }, "08 01 12 01 78 18 04"),
    Vector<SetTeamNameACK>("team_named_reply_new", nullptr, "08 00"),
    Vector<SetDefaultTeam>("default_team_zero", nullptr, "08 00"),
    Vector<SetDefaultTeam>("default_team", [](auto& r) { r.team_index = 2; }, "08 02"),
    Vector<SetDefaultTeamACK>("default_team_set", nullptr, "08 00"),
    Vector<SetDefaultTeamACK>("default_team_refused", [](auto& r) { r.ret = 2; }, "08 00 10 02"),
    // Attack and defense teams: no field 1 in the requests, ret on every call in the replies.
    Vector<SetAttackTeam>("attack_team", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    Vector<SetAttackTeam>("attack_team_none", nullptr, ""),
    Vector<SetAttackTeamACK>("attack_team_set_none", nullptr, "08 00"),
    Vector<SetAttackTeamACK>("attack_team_set", [](auto& r) { r.sids = {3}; }, "08 00 10 03"),
    Vector<SetDefenseTeam>("defense_team", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    Vector<SetDefenseTeam>("defense_team_none", nullptr, ""),
    Vector<SetDefenseTeamACK>("defense_team_set_none", nullptr, "08 00"),
    Vector<SetDefenseTeamACK>("defense_team_refused", [](auto& r) {
        // Here ret is field 1 and, unlike in SetTeamACK, written also when 0:
        // defense_team_set_none expects 08 00.
        r.ret = 7;
        // A sid of 0 is an element like any other and gives 10 00.
        r.sids = {0};
    }, "08 07 10 00"),
    // Allies and assist.
    Vector<SetAllyIndex>("ally_absent", nullptr, ""),
    Vector<SetAllyIndex>("ally_empty", [](auto& r) { r.ally_info = MakeCleared<AllyPosInfo>(); }, "0A 00"),
    Vector<SetAllyIndex>("ally", [](auto& r) { r.ally_info = Ally(1, 2); }, "0A 04 08 01 10 02"),
    Vector<SyncAllyIndex>("allies_none", nullptr, ""),
    Vector<SyncAllyIndex>("allies", [](auto& r) { r.ally_info_list = {Ally(1, 2), Ally(0, 0), Ally(0, 3)}; },
     "0A 04 08 01 10 02 0A 00 0A 02 10 03"),
    Vector<SelectAssistFriend>("assist_zero", nullptr, "08 00"),
    Vector<SelectAssistFriend>("assist", [](auto& r) { r.assist_friend = 300; }, "08 AC 02"),
};

RECORD_CASES(TeamAlly, TeamAllyVectors, VECTORS);

// Packed id lists are accepted and written back with one tag per element. Fields that a message
// does not know are kept and written after the known ones, so their place can change between input
// and output.
const RecordCase READS[] = {
    Read<SetAttackTeam>("attack_team_packed", "12 02 03 05", [](auto& r) { r.sids = {3, 5}; }, "10 03 10 05"),
    Read<SetAttackTeam>("attack_team_field_one_kept", "08 07 10 03", [](auto& r) {
        // Field 1 is unknown to this request. It arrives first as 08 07 but is written last, after
        // 10 03.
        r.sids = {3};
        SetUnknown(r, "08 07");
    }, "10 03 08 07"),
    Read<SetDefenseTeam>("defense_team_packed_and_field_one", "12 02 03 05 08 07", [](auto& r) {
        // The block 12 02 03 05 holds two sids under one tag; the unknown field follows it and
        // stays behind the list.
        r.sids = {3, 5};
        SetUnknown(r, "08 07");
    }, "10 03 10 05 08 07"),
    Read<SetAttackTeamACK>("attack_team_set_packed", "12 01 03 08 02", [](auto& r) {
        r.ret = 2;
        r.sids = {3};
    }, "08 02 10 03"),
    Read<SetTeam>("set_team_packed", "12 02 04 05 1A 01 09 08 01", [](auto& r) {
        // Both lists arrive packed and ahead of the index, and the index still comes first in the
        // rewritten bytes.
        r.team_index = 1;
        r.sids = {4, 5};
        r.aid_sids = {9};
    }, "08 01 10 04 10 05 18 09"),
    Read<SetTeamACK>("team_set_packed", "1A 01 04 22 02 09 0A", [](auto& r) {
        // No team_index arrives, so it stays 0 and is written as 08 00. The sid 0A is 10.
        r.sids = {4};
        r.aid_sids = {9, 10};
    }, "08 00 18 04 20 09 20 0A"),
    Read<Team>("team_without_name_has_an_empty_name", "08 02", [](auto& r) { r.id = 2; }, "08 02"),
    Read<Team>("team_lists_packed", "1A 02 01 02 22 01 03", [](auto& r) { r = *TeamOf(0, "", {1, 2}, {3}); },
     "08 00 18 01 18 02 20 03"),
    Read<TeamBaseInfoACK>("every_team_a_new_record", "0A 00 10 01 0A 02 08 02", [](auto& r) {
        // Two occurrences of a list field make two teams, even with another field between them and
        // the first of length 0. In ally_twice_merges the same tag 0A belongs to a single record,
        // and there the two occurrences become one.
        r.teams = {TeamOf(0, ""), TeamOf(2, "")};
        r.default_team_index = 1;
    }, "0A 02 08 00 0A 02 08 02 10 01"),
    Read<SetAllyIndex>("ally_twice_merges", "0A 02 08 01 0A 02 10 02", [](auto& r) { r.ally_info = Ally(1, 2); },
     "0A 04 08 01 10 02"),
    Into<SetAllyIndex>("ally_merges_into_the_one_held", [](auto& r) { r.ally_info = Ally(1, 2); }, "0A 02 10 05",
     [](auto& r) { r.ally_info = Ally(1, 5); }, "0A 04 08 01 10 05"),
    Read<SetTeamName>("name_team_without_name", "08 01", [](auto& r) { r.team_index = 1; }, "08 01"),
    Read<TeamBaseInfo>("teams_request_keeps_every_field", "08 01 12 00", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
    Read<TeamBaseInfo>("teams_request_from_nothing", "", [](auto&) {}, ""),
};

RECORD_CASES(TeamAlly, TeamAllyReads, READS);

// The tag of a null element is already out when the error is raised. Elements before it are
// complete, as the first ally in absent_ally shows.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<TeamBaseInfoACK>("absent_team", [](auto& r) {
        r.teams = {nullptr};
        // Would add 10 01, but writing ends at the null team, so the output holds just 0A.
        r.default_team_index = 1;
    }, "0A", WireErrorCode::NullReference),
    WriteFails<SyncAllyIndex>("absent_ally", [](auto& r) { r.ally_info_list = {Ally(1, 2), nullptr}; }, "0A 04 08 01 10 02 0A",
                              WireErrorCode::NullReference),
};

RECORD_CASES(TeamAlly, TeamAllyWriteFailures, WRITE_FAILURES);

// The last case marks a limit of the packed form: a length-delimited field is accepted for a list
// such as sids, but ret is a single number, so 12 00 is a wrong wire type even with no content.
const RecordCase READ_FAILURES[] = {
    ReadFails<Team>("name_as_a_number", "10 01", WireErrorCode::WrongWireType),
    ReadFails<SetAttackTeam>("sids_packed_past_the_end", "12 03 03 05", WireErrorCode::LengthPastEnd),
    ReadFails<SetAllyIndex>("ally_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<SetTeamACK>("ret_length_delimited", "12 00", WireErrorCode::WrongWireType),
};

RECORD_CASES(TeamAlly, TeamAllyReadFailures, READ_FAILURES);

}  // namespace team_ally_vectors
