// Byte vectors of the warchess battle setup and state records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/WarchessMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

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
    r.warchess_id = 1;
    r.self_team = {New<WarchessCrad>()};
    r.enemy_team = {New<WarchessCrad>()};
    r.monster = {New<WarchessMonster>()};
    r.special = {New<WarchessSpecial>()};
    r.npc = {New<WarchessNPC>()};
    r.fight_list = New<WarchessFightingList>();
    r.point = {New<WarchessPoint>()};
    r.step_num = 3;
    r.step_add = 1;
    r.mp = 2;
}
#define LAYOUT "08 01 12 00 1A 00 22 00 2A 00 32 00 3A 00 42 00 48 03 50 01 58 02"

void SmallState(WarchessReBeginACK& r) {
    r.event_battle_index = 2;
    r.attacked_list = New<WarchessAttackedList>();
    r.team_ultimate_list = {1, 2};
    r.state = 4;
}

std::vector<Vector> Vectors() {
    std::vector<Vector> out = {
        // The two lists of the sides.
        V<WarchessFightingList>("fighting_new", nullptr, ""),
        V<WarchessFightingList>("fighting", [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {3}); },
                                "08 01 08 02 10 03"),
        V<WarchessAttackedList>("attacked_new", nullptr, ""),
        V<WarchessAttackedList>("attacked", [](auto& r) { r = *Sides<WarchessAttackedList>({0}, {3, 0}); },
                                "08 00 10 03 10 00"),
        // Begin.
        V<WarchessBegin>("begin_new", nullptr, ""),
        V<WarchessBegin>("begin", [](auto& r) { r.warchess_id = 5; }, "08 05"),
        V<WarchessBegin>("begin_with_a_friend", [](auto& r) {
            r.warchess_id = 5;
            r.friend_uid = "ab";
        }, "08 05 12 02 61 62"),
        V<WarchessBegin>("begin_friend_absent", [](auto& r) {
            r.warchess_id = 5;
            r.friend_uid.reset();
        }, "08 05", [](auto& r) { r.warchess_id = 5; }),
        V<WarchessBeginACK>("begun_new", nullptr, ""),
        V<WarchessBeginACK>("begun_one_card_and_a_fighting_list", [](auto& r) {
            r.self_team = {New<WarchessCrad>()};
            r.fight_list = New<WarchessFightingList>();
        }, "12 00 3a 00"),
        V<WarchessBeginACK>("begun_one_card_a_fighting_list_and_the_numbers", [](auto& r) {
            r.self_team = {New<WarchessCrad>()};
            r.fight_list = New<WarchessFightingList>();
            r.step_num = 3;
            r.step_add = 1;
            r.mp = 2;
        }, "12 00 3a 00 48 03 50 01 58 02"),
        V<WarchessBeginACK>("begun_every_field_in_table_order", Layout<WarchessBeginACK>, LAYOUT),
        V<WarchessBeginACK>("begun_lists_in_list_order", [](auto& r) {
            r.enemy_team = {New<WarchessCrad>([](WarchessCrad& c) { c.uid = 2; }),
                            New<WarchessCrad>([](WarchessCrad& c) { c.uid = 1; })};
            r.fight_list = Sides<WarchessFightingList>({1}, {});
        }, "1A 02 08 02 1A 02 08 01 3A 02 08 01"),
        // Halo and war start.
        V<WarchessBeginHalo>("halo", nullptr, ""),
        V<WarchessBeginHalo>("halo_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
        V<WarchessWarStart>("war_start", nullptr, ""),
        V<WarchessWarStart>("war_start_with_kept_fields", [](auto& r) { SetUnknown(r, "12 00"); }, "12 00"),
        // Reconnection.
        V<WarchessRequestReconnection>("reconnect_index_zero", nullptr, ""),
        V<WarchessRequestReconnection>("reconnect", [](auto& r) { r.msg_index = 300; }, "08 ac 02"),
        V<WarchessRequestReconnectionACK>("reconnected_false", nullptr, "08 00"),
        V<WarchessRequestReconnectionACK>("reconnected", [](auto& r) { r.success = true; }, "08 01"),
        // State.
        V<WarchessReBeginACK>("state_new", nullptr, ""),
        V<WarchessReBeginACK>("state_small", SmallState, "60 02 6a 00 70 01 70 02 88 01 04"),
        V<WarchessReBeginACK>("state_every_field_in_table_order", [](auto& r) {
            Layout(r);
            SmallState(r);
            r.skill_alert = {New<SkillAlert>()};
            r.step_limit = {New<StepLimit>([](StepLimit& s) { s.step_num = 1; })};
        }, LAYOUT " 60 02 6A 00 70 01 70 02 7A 00 82 01 02 18 01 88 01 04"),
        V<WarchessReBeginACK>("state_attacked_and_alerts", [](auto& r) {
            r.attacked_list = Sides<WarchessAttackedList>({5}, {6});
            r.skill_alert = {New<SkillAlert>([](SkillAlert& a) { a.target_pos_list = {3, 0}; })};
        }, "6A 04 08 05 10 06 7A 04 20 03 20 00"),
    };
    AddEventReplyVectors<WarchessBeginHaloACK>(out, "halo_begun");
    AddEventReplyVectors<WarchessWarStartACK>(out, "war_started");
    return out;
}

class WarchessBattleSetupVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(WarchessBattleSetupVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(WarchessBattleSetupVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(WarchessBattleSetup, WarchessBattleSetupVectors, ::testing::ValuesIn(Vectors()), CaseName());

std::vector<ReadCase> Reads() {
    std::vector<ReadCase> out = {
        R<WarchessFightingList>("fighting_packed", "0a 02 01 02", [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {}); },
                                "08 01 08 02"),
        R<WarchessAttackedList>("attacked_packed", "0a 02 01 02 12 01 03",
                                [](auto& r) { r = *Sides<WarchessAttackedList>({1, 2}, {3}); }, "08 01 08 02 10 03"),
        R<WarchessFightingList>("fighting_both_forms", "10 03 0A 01 01 12 02 04 05 08 02",
                                [](auto& r) { r = *Sides<WarchessFightingList>({1, 2}, {3, 4, 5}); },
                                "08 01 08 02 10 03 10 04 10 05"),
        R<WarchessBegin>("begin_from_nothing_has_an_empty_friend", "", [](auto&) {}, ""),
        R<WarchessBegin>("begin_empty_friend_arrives", "12 00 08 05", [](auto& r) { r.warchess_id = 5; }, "08 05"),
        R<WarchessReBeginACK>("state_ultimates_packed", "72 02 01 02", [](auto& r) { r.team_ultimate_list = {1, 2}; },
                              "70 01 70 02"),
        R<WarchessReBeginACK>("state_fields_in_any_order", "88 01 04 70 01 6a 00 60 02 72 01 02", SmallState,
                              "60 02 6a 00 70 01 70 02 88 01 04"),
        R<WarchessBeginACK>("fighting_list_twice_merges", "3A 02 08 01 3A 04 08 02 10 03",
                            [](auto& r) { r.fight_list = Sides<WarchessFightingList>({1, 2}, {3}); },
                            "3A 06 08 01 08 02 10 03"),
        Into<WarchessReBeginACK>("state_lists_merge_into_the_ones_held", [](auto& r) {
            r.fight_list = Sides<WarchessFightingList>({1}, {});
            r.attacked_list = Sides<WarchessAttackedList>({}, {7});
        }, "3A 02 08 02 6A 02 10 08", [](auto& r) {
            r.fight_list = Sides<WarchessFightingList>({1, 2}, {});
            r.attacked_list = Sides<WarchessAttackedList>({}, {7, 8});
        }, "3A 04 08 01 08 02 6A 04 10 07 10 08"),
        R<WarchessReBeginACK>("attacked_list_twice_merges", "6A 02 08 01 6A 02 10 02",
                              [](auto& r) { r.attacked_list = Sides<WarchessAttackedList>({1}, {2}); },
                              "6A 04 08 01 10 02"),
        R<WarchessBeginHalo>("halo_keeps_every_field", "08 01 10 02", [](auto& r) { SetUnknown(r, "08 01 10 02"); },
                             "08 01 10 02"),
        R<WarchessWarStart>("war_start_from_nothing", "", [](auto&) {}, ""),
        R<WarchessRequestReconnectionACK>("reconnected_from_nothing", "", [](auto&) {}, "08 00"),
    };
    AddEventReplyReads<WarchessBeginHaloACK>(out, "halo_begun");
    AddEventReplyReads<WarchessWarStartACK>(out, "war_started");
    return out;
}

class WarchessBattleSetupReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(WarchessBattleSetupReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(WarchessBattleSetup, WarchessBattleSetupReads, ::testing::ValuesIn(Reads()), CaseName());

struct DerivedCard : WarchessCrad {};
struct DerivedAlert : SkillAlert {};
struct DerivedFighting : WarchessFightingList {};

const WriteFailure WRITE_FAILURES[] = {
    WF<WarchessBeginACK>("card_of_a_derived_type", [](auto& r) {
        r.warchess_id = 1;
        r.self_team = {New<WarchessCrad>(), std::make_shared<DerivedCard>()};
    }, nullptr, WireErrorCode::UnexpectedSubType),
    WF<WarchessReBeginACK>("alert_of_a_derived_type", [](auto& r) { r.skill_alert = {std::make_shared<DerivedAlert>()}; },
                           nullptr, WireErrorCode::UnexpectedSubType),
    WF<WarchessReBeginACK>("fighting_list_of_a_derived_type",
                           [](auto& r) { r.fight_list = std::make_shared<DerivedFighting>(); }, nullptr,
                           WireErrorCode::UnexpectedSubType),
    WF<WarchessBeginACK>("absent_point", [](auto& r) { r.point = {nullptr}; }, "42", WireErrorCode::NullReference),
};

class WarchessBattleSetupWriteFailures : public ::testing::TestWithParam<WriteFailure> {};
TEST_P(WarchessBattleSetupWriteFailures, StopTheWholeMessage) { ExpectWriteFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(WarchessBattleSetup, WarchessBattleSetupWriteFailures, ::testing::ValuesIn(WRITE_FAILURES),
                         CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<WarchessRequestReconnectionACK>("reconnected_two", "08 02", WireErrorCode::InvalidBoolean),
    RF<WarchessBegin>("friend_as_a_number", "10 01", WireErrorCode::WrongWireType),
    RF<WarchessReBeginACK>("ultimates_packed_past_the_end", "72 03 01 02", WireErrorCode::LengthPastEnd),
    RF<WarchessReBeginACK>("state_key_cut", "88", WireErrorCode::Truncated),
    RF<WarchessBeginACK>("card_buff_ending_inside_a_value", "12 04 5A 02 08 80", WireErrorCode::Truncated),
};

class WarchessBattleSetupReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(WarchessBattleSetupReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(WarchessBattleSetup, WarchessBattleSetupReadFailures, ::testing::ValuesIn(READ_FAILURES),
                         CaseName());

}  // namespace
