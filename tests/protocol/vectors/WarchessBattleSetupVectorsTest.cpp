// Byte vectors of the warchess battle setup and state records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/WarchessMessages.h"
#include "protocol/vectors/RecordVectors.h"
#include "protocol/vectors/WarchessEventReplies.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace warchess_battle_setup_vectors {

// Checks the bytes of the messages that set up, start and restore a warchess battle. Vectors and
// Reads build their tables at run time, because two reply types get further cases from shared
// helpers; the failure tables are plain arrays. Sides, Layout and SmallState fill the parts that
// several cases have in common. Layout and the LAYOUT string describe the same eleven fields, once
// as a record and once as bytes, so they have to change together. The derived structs near the end
// exist to provoke write failures.
template <class L>
std::shared_ptr<L> Sides(std::vector<uint32_t> team, std::vector<uint32_t> enemy) {
    return New<L>([&](L& r) {
        r.team_list = team;
        r.enemy_list = enemy;
    });
}

// One new element in every list of the layout, the three numbers set.
template <class T>
void Layout(T& r) {
    // Layout is a template because the begin reply and the state reply have these members under
    // the same field numbers, 1 to 11.
    r.warchess_id = 1;
    r.self_team = {New<WarchessCrad>()};
    r.enemy_team = {New<WarchessCrad>()};
    r.monster = {New<WarchessMonster>()};
    r.special = {New<WarchessSpecial>()};
    r.npc = {New<WarchessNPC>()};
    // This is a single record and not a list. Creating it is enough to write 3A 00; left null, the
    // field would be missing.
    r.fight_list = New<WarchessFightingList>();
    r.point = {New<WarchessPoint>()};
    r.step_num = 3;
    r.step_add = 1;
    r.mp = 2;
}
// The new nested records have nothing to write, so six lists and the fighting list shrink to a key
// and a zero length. The numbers close the string: 48 03 for step_num, 50 01 for step_add and 58
// 02 for mp.
#define LAYOUT "08 01 12 00 1A 00 22 00 2A 00 32 00 3A 00 42 00 48 03 50 01 58 02"

// Sets fields 12, 13, 14 and 17 of the state reply. None of them is set by Layout, so the two can
// be applied to one record in either order. The case with its fields in any order expects this
// same record.
void SmallState(WarchessReBeginACK& r) {
    r.event_battle_index = 2;
    r.attacked_list = New<WarchessAttackedList>();
    r.team_ultimate_list = {1, 2};
    // Field 17 has the key 136, too large for one byte, so it is written as 88 01 before the value
    // 04.
    r.state = 4;
}

// Returns a vector and not an array so that the shared reply cases can be appended below the ones
// listed here.
std::vector<RecordCase> Vectors() {
    std::vector<RecordCase> out = {
        // The two lists of the sides.
        Vector<WarchessFightingList>("fighting_new", nullptr, ""),
        Vector<WarchessFightingList>("fighting", [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {3}); },
                                     "08 01 08 02 10 03"),
        Vector<WarchessAttackedList>("attacked_new", nullptr, ""),
        Vector<WarchessAttackedList>("attacked", [](auto& r) { r = *Sides<WarchessAttackedList>({0}, {3, 0}); },
                                     "08 00 10 03 10 00"),
        // Begin.
        Vector<WarchessBegin>("begin_new", nullptr, ""),
        Vector<WarchessBegin>("begin", [](auto& r) { r.warchess_id = 5; }, "08 05"),
        Vector<WarchessBegin>("begin_with_a_friend", [](auto& r) {
            r.warchess_id = 5;
            // A string is written as its length and its characters, so "ab" becomes 02 61 62 after
            // the key 12.
            r.friend_uid = "ab";
        }, "08 05 12 02 61 62"),
        Vector<WarchessBegin>("begin_friend_absent", [](auto& r) {
            r.warchess_id = 5;
            // An absent friend and an empty one both write nothing, so the bytes cannot tell them
            // apart. Reading gives the value of a new record, which is why ReadsAs supplies an
            // expected record without the reset.
            r.friend_uid.reset();
        }, "08 05").ReadsAs([](auto& r) { r.warchess_id = 5; }),
        Vector<WarchessBeginACK>("begun_new", nullptr, ""),
        Vector<WarchessBeginACK>("begun_one_card_and_a_fighting_list", [](auto& r) {
            r.self_team = {New<WarchessCrad>()};
            // An empty but present fighting list differs from a null one: it adds 3A 00 after the
            // card.
            r.fight_list = New<WarchessFightingList>();
        }, "12 00 3a 00"),
        Vector<WarchessBeginACK>("begun_one_card_a_fighting_list_and_the_numbers", [](auto& r) {
            r.self_team = {New<WarchessCrad>()};
            r.fight_list = New<WarchessFightingList>();
            r.step_num = 3;
            r.step_add = 1;
            r.mp = 2;
        }, "12 00 3a 00 48 03 50 01 58 02"),
        Vector<WarchessBeginACK>("begun_every_field_in_table_order", Layout<WarchessBeginACK>, LAYOUT),
        Vector<WarchessBeginACK>("begun_lists_in_list_order", [](auto& r) {
            // The uids go down from 2 to 1, so sorting the cards on either side would change the
            // bytes.
            r.enemy_team = {New<WarchessCrad>([](WarchessCrad& c) { c.uid = 2; }),
                                 New<WarchessCrad>([](WarchessCrad& c) { c.uid = 1; })};
            // The enemy side is empty and writes nothing, which leaves 08 01 as the whole body.
            r.fight_list = Sides<WarchessFightingList>({1}, {});
        }, "1A 02 08 02 1A 02 08 01 3A 02 08 01"),
        // Halo and war start.
        Vector<WarchessBeginHalo>("halo", nullptr, ""),
        Vector<WarchessBeginHalo>("halo_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
        Vector<WarchessWarStart>("war_start", nullptr, ""),
        Vector<WarchessWarStart>("war_start_with_kept_fields", [](auto& r) { SetUnknown(r, "12 00"); }, "12 00"),
        // Reconnection.
        Vector<WarchessRequestReconnection>("reconnect_index_zero", nullptr, ""),
        Vector<WarchessRequestReconnection>("reconnect", [](auto& r) { r.msg_index = 300; }, "08 ac 02"),
        Vector<WarchessRequestReconnectionACK>("reconnected_false", nullptr, "08 00"),
        Vector<WarchessRequestReconnectionACK>("reconnected", [](auto& r) { r.success = true; }, "08 01"),
        // State.
        Vector<WarchessReBeginACK>("state_new", nullptr, ""),
        Vector<WarchessReBeginACK>("state_small", SmallState, "60 02 6a 00 70 01 70 02 88 01 04"),
        Vector<WarchessReBeginACK>("state_every_field_in_table_order", [](auto& r) {
            // Produces the bytes of LAYOUT, which the expected string puts in front of the fields
            // that only the state reply has.
            Layout(r);
            SmallState(r);
            // Field 15 lies between the ultimates (14) and the state (17), so its 7A 00 appears
            // before the last value although it is set after SmallState has run.
            r.skill_alert = {New<SkillAlert>()};
            // From field 16 on a key needs two bytes: 82 01 is 16 * 8 + 2. The limit's step_num is
            // its field 3, so its body is 18 01.
            r.step_limit = {New<StepLimit>([](StepLimit& s) { s.step_num = 1; })};
        }, LAYOUT " 60 02 6A 00 70 01 70 02 7A 00 82 01 02 18 01 88 01 04"),
        Vector<WarchessReBeginACK>("state_attacked_and_alerts", [](auto& r) {
            r.attacked_list = Sides<WarchessAttackedList>({5}, {6});
            // The positions are field 4 of the alert and have one key each; the zero position is
            // kept as 20 00.
            r.skill_alert = {New<SkillAlert>([](SkillAlert& a) { a.target_pos_list = {3, 0}; })};
        }, "6A 04 08 05 10 06 7A 04 20 03 20 00"),
    };
    // Both reply types go through the same helper template, so a change to the shared cases
    // reaches both. The string tells their cases apart.
    AddEventReplyVectors<WarchessBeginHaloACK>(out, "halo_begun");
    AddEventReplyVectors<WarchessWarStartACK>(out, "war_started");
    return out;
}

RECORD_CASES(WarchessBattleSetup, WarchessBattleSetupVectors, Vectors());

// The lists of the two sides may arrive packed, single or mixed, and are written back with one key
// per element. In the case with both forms, the team takes 1 and then 2 and the enemy takes 3, 4
// and 5, though their fields alternate in the input.
std::vector<RecordCase> Reads() {
    std::vector<RecordCase> out = {
        Read<WarchessFightingList>("fighting_packed", "0a 02 01 02", [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {}); },
                                   "08 01 08 02"),
        Read<WarchessAttackedList>("attacked_packed", "0a 02 01 02 12 01 03",
                                   [](auto& r) { r = *Sides<WarchessAttackedList>({1, 2}, {3}); }, "08 01 08 02 10 03"),
        Read<WarchessFightingList>("fighting_both_forms", "10 03 0A 01 01 12 02 04 05 08 02",
                                   [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {3, 4, 5}); },
                                   "08 01 08 02 10 03 10 04 10 05"),
        Read<WarchessBegin>("begin_from_nothing_has_an_empty_friend", "", [](auto&) {}, ""),
        Read<WarchessBegin>("begin_empty_friend_arrives", "12 00 08 05", [](auto& r) { r.warchess_id = 5; }, "08 05"),
        Read<WarchessReBeginACK>("state_ultimates_packed", "72 02 01 02", [](auto& r) { r.team_ultimate_list = {1, 2}; },
                                 "70 01 70 02"),
        Read<WarchessReBeginACK>("state_fields_in_any_order", "88 01 04 70 01 6a 00 60 02 72 01 02", SmallState,
                                 "60 02 6a 00 70 01 70 02 88 01 04"),
        Read<WarchessBeginACK>("fighting_list_twice_merges", "3A 02 08 01 3A 04 08 02 10 03",
                               [](auto& r) { r.fight_list = Sides<WarchessFightingList>({1, 2}, {3}); },
                               "3A 06 08 01 08 02 10 03"),
        Into<WarchessReBeginACK>("state_lists_merge_into_the_ones_held", [](auto& r) {
            // The team side is filled here and the enemy side on the next line, so the merge is
            // tried on both fields of the nested records.
            r.fight_list = Sides<WarchessFightingList>({1}, {});
            r.attacked_list = Sides<WarchessAttackedList>({}, {7});
        }, "3A 02 08 02 6A 02 10 08", [](auto& r) {
            // The held 1 stays in front and the received 2 is appended. The nested record is
            // extended, not replaced, so its length grows from 2 to 4.
            r.fight_list = Sides<WarchessFightingList>({1, 2}, {});
            // In the same way 8 follows the 7 already held, giving 10 07 10 08.
            r.attacked_list = Sides<WarchessAttackedList>({}, {7, 8});
        }, "3A 04 08 01 08 02 6A 04 10 07 10 08"),
        Read<WarchessReBeginACK>("attacked_list_twice_merges", "6A 02 08 01 6A 02 10 02",
                                 [](auto& r) { r.attacked_list = Sides<WarchessAttackedList>({1}, {2}); },
                                 "6A 04 08 01 10 02"),
        Read<WarchessBeginHalo>("halo_keeps_every_field", "08 01 10 02", [](auto& r) { SetUnknown(r, "08 01 10 02"); },
                                "08 01 10 02"),
        Read<WarchessWarStart>("war_start_from_nothing", "", [](auto&) {}, ""),
        Read<WarchessRequestReconnectionACK>("reconnected_from_nothing", "", [](auto&) {}, "08 00"),
    };
    // The reading side of the same two reply types, under the same two names as in Vectors.
    AddEventReplyReads<WarchessBeginHaloACK>(out, "halo_begun");
    AddEventReplyReads<WarchessWarStartACK>(out, "war_started");
    return out;
}

RECORD_CASES(WarchessBattleSetup, WarchessBattleSetupReads, Reads());

// The derived structs add no members, so their type at run time is the one thing that sets them
// apart from their bases.
struct DerivedCard : WarchessCrad {};
struct DerivedAlert : SkillAlert {};
struct DerivedFighting : WarchessFightingList {};

// The first three rows place a derived record in a list or a single member and expect
// UnexpectedSubType, with no byte string given. The null point is a different failure, and its
// bytes stop after the key 42 of field 8.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<WarchessBeginACK>("card_of_a_derived_type", [](auto& r) {
        r.warchess_id = 1;
        // The base-class pointer keeps the derived object's real type, so the writer can notice
        // it. A plain card comes first, which puts the bad one at the second position of the list.
        r.self_team = {New<WarchessCrad>(), MakeCleared<DerivedCard>()};
    }, nullptr, WireErrorCode::UnexpectedSubType),
    WriteFails<WarchessReBeginACK>("alert_of_a_derived_type", [](auto& r) { r.skill_alert = {MakeCleared<DerivedAlert>()}; },
                                   nullptr, WireErrorCode::UnexpectedSubType),
    WriteFails<WarchessReBeginACK>("fighting_list_of_a_derived_type",
                                   [](auto& r) { r.fight_list = MakeCleared<DerivedFighting>(); }, nullptr,
                                   WireErrorCode::UnexpectedSubType),
    WriteFails<WarchessBeginACK>("absent_point", [](auto& r) { r.point = {nullptr}; }, "42", WireErrorCode::NullReference),
};

RECORD_CASES(WarchessBattleSetup, WarchessBattleSetupWriteFailures, WRITE_FAILURES);

// A lone 88 has its continuation bit set, so the key itself is cut off. The last row goes deeper:
// a card of four bytes holds a nested record of two, 08 80, whose value is unfinished when its
// length runs out. In the packed row the length is 3 but two bytes follow.
const RecordCase READ_FAILURES[] = {
    ReadFails<WarchessRequestReconnectionACK>("reconnected_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<WarchessBegin>("friend_as_a_number", "10 01", WireErrorCode::WrongWireType),
    ReadFails<WarchessReBeginACK>("ultimates_packed_past_the_end", "72 03 01 02", WireErrorCode::LengthPastEnd),
    ReadFails<WarchessReBeginACK>("state_key_cut", "88", WireErrorCode::Truncated),
    ReadFails<WarchessBeginACK>("card_buff_ending_inside_a_value", "12 04 5A 02 08 80", WireErrorCode::Truncated),
};

RECORD_CASES(WarchessBattleSetup, WarchessBattleSetupReadFailures, READ_FAILURES);

}  // namespace warchess_battle_setup_vectors
