// Byte vectors of the stage records, on both sides: nested records of the same short name that
// are types of their own, lists of nodes one field per element, and a reply without field 1.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace stage_vectors {

// Holds the stage records to fixed bytes, from the state of a stage through begin, end, points and
// scores. The templates Event and Pair build nested records that look alike but are separate
// types, and SmallStage serves both a written vector and a packed read that must give the same
// stage. The tables go to RECORD_CASES, and the last test checks that nested types sharing a short
// name have their own keys and wire names.
template <class E>
std::shared_ptr<E> Event(uint32_t node, uint32_t event) {
    return New<E>([&](E& r) {
        // The same two members exist in the NodeEvent of StageInfo and of StageBeginACK, so one
        // body serves both. E appears in no parameter, so callers have to name it.
        r.node_id = node;
        r.event_id = event;
    });
}

template <class E>
std::shared_ptr<E> Pair(uint32_t first, uint32_t value) {
    return New<E>([&](E& r) {
        // The two types name their first member differently. The choice has to be made with if
        // constexpr, which drops the other branch for the given type; a plain if would fail to
        // compile on the missing member.
        if constexpr (std::is_same_v<E, StageEndACK::Resource>) {
            r.type = first;
        } else {
            r.group = first;
        }
        r.value = value;
    });
}

std::shared_ptr<StageScoreACK::StageScore> Score(uint32_t id, uint32_t score) {
    return New<StageScoreACK::StageScore>([&](StageScoreACK::StageScore& r) {
        r.id = id;
        // A zero score is left off while the id stays: Score(4, 0) writes 08 04 and Score(0, 0)
        // writes 08 00.
        r.score = score;
    });
}

void SmallStage(StageInfo& r) {
    r.stage_data_id = 5;
    r.route_nodes = {1, 2};
    r.cur_node = 2;
    // The event number is zero and so is not written, which leaves 6a 02 08 02: field 13, two
    // bytes, node 2.
    r.node_events = {Event<StageInfo::NodeEvent>(2, 0)};
}

// Lists of numbers are written with one tag per element, so a route of 1 and 2 is 10 01 10 02. A
// zero inside a list is still written, as in 08 01 08 00, because dropping it would shorten the
// list, while many single fields are skipped at zero.
const RecordCase VECTORS[] = {
    // The state of a stage.
    Vector<StageInfo>("stage_new", nullptr, "08 00"),
    Vector<StageInfo>("stage_route_and_event", SmallStage, "08 05 10 01 10 02 18 02 6a 02 08 02"),
    Vector<StageInfo>("stage_every_field", [](auto& r) {
        // Each value up to promotion_id equals its field number, so a swapped pair would show in
        // the bytes. The event then takes 13 and 14.
        r.stage_data_id = 1;
        r.route_nodes = {2};
        r.cur_node = 3;
        r.cur_node_stat = 4;
        r.cur_event_index = 5;
        r.cur_event_stat = 6;
        r.target_nodes = {7};
        r.cur_character = 8;
        r.team_index = 9;
        r.trigger_nodes = {10};
        r.score = 11;
        r.promotion_id = 12;
        r.node_events = {Event<StageInfo::NodeEvent>(13, 14)};
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0A 58 0B 60 0C 6A 04 08 0D 10 0E"),
    Vector<StageInfo::NodeEvent>("node_event_of_zeros", nullptr, ""),
    Vector<StageInfo::NodeEvent>("node_event", [](auto& r) { r = *Event<StageInfo::NodeEvent>(0, 3); }, "10 03"),
    Vector<StepLimit>("step_limit", [](auto& r) {
        // uid is field 2 and step_num field 3. The index in field 1 is zero here and is skipped,
        // so the bytes start at 10.
        r.uid = 7;
        r.step_num = 3;
    }, "10 07 18 03"),
    Vector<StepLimit>("step_limit_of_zeros", nullptr, ""),
    Vector<StepLimit>("step_limit_index", [](auto& r) { r.index = 1; }, "08 01"),
    Vector<StageBattle>("battle_zero", nullptr, ""),
    Vector<StageBattle>("battle", [](auto& r) { r.id = 3; }, "08 03"),
    // Begin.
    Vector<StageBegin>("begin_new", nullptr, "08 00"),
    Vector<StageBegin>("begin_every_field", [](auto& r) {
        r.data_id = 1;
        r.team_index = 2;
        r.promotion_id = 3;
    }, "08 01 10 02 18 03"),
    Vector<StageBeginACK>("begun_nothing", nullptr, ""),
    Vector<StageBeginACK>("begun", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) { s.energy = 1; });
        // The second event has only zeros and becomes 12 00. The empty entry has to stay, or the
        // list would read back with one element.
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 2), Event<StageBeginACK::NodeEvent>(0, 0)};
    }, "0A 02 18 01 12 04 08 01 10 02 12 00"),
    Vector<StageBeginACK>("begun_empty_resource", [](auto& r) { r.resource = New<Resource>(); }, "0A 00"),
    Vector<StageBeginACK::NodeEvent>("begun_node_event", [](auto& r) { r = *Event<StageBeginACK::NodeEvent>(4, 5); },
     "08 04 10 05"),
    // Completed.
    Vector<StageCompleted>("completed_request", nullptr, ""),
    Vector<StageCompleted>("completed_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<StageCompletedACK>("completed_none", nullptr, ""),
    Vector<StageCompletedACK>("completed", [](auto& r) { r.ids = {1, 0}; }, "08 01 08 00"),
    // End.
    Vector<StageEnd>("end_new", nullptr, ""),
    Vector<StageEnd>("end_victory_only", [](auto& r) { r.victory = true; }, "10 01"),
    Vector<StageEnd>("end", [](auto& r) {
        r.id = 3;
        // In this request both fields vanish at zero, so a defeat with id 0 is an empty message.
        // The reply StageEndACK differs: its victory is written even when false, as 18 00.
        r.victory = true;
    }, "08 03 10 01"),
    Vector<StageEndACK>("ended_defeat", nullptr, "18 00"),
    Vector<StageEndACK>("ended_zero_elements", [](auto& r) {
        // Resource and Crush write both of their numbers at zero, so these entries are four bytes
        // long rather than empty.
        r.resource_list = {Pair<StageEndACK::Resource>(0, 0)};
        r.crush_list = {Pair<StageEndACK::Crush>(0, 0)};
    }, "0A 04 08 00 10 00 12 04 08 00 10 00 18 00"),
    Vector<StageEndACK>("ended_victory", [](auto& r) {
        r.resource_list = {Pair<StageEndACK::Resource>(1, 2), Pair<StageEndACK::Resource>(3, 4)};
        r.crush_list = {Pair<StageEndACK::Crush>(5, 6)};
        r.victory = true;
    }, "0A 04 08 01 10 02 0A 04 08 03 10 04 12 04 08 05 10 06 18 01"),
    Vector<StageEndACK::Resource>("end_resource_of_zeros", nullptr, "08 00 10 00"),
    Vector<StageEndACK::Crush>("end_crush_of_zeros", nullptr, "08 00 10 00"),
    // Points, rewards and scores.
    Vector<StagePoint>("point_zero", nullptr, "08 00"),
    Vector<StagePoint>("point", [](auto& r) { r.point_index = 2; }, "08 02"),
    Vector<StagePointACK>("pointed_none", nullptr, ""),
    Vector<StagePointACK>("pointed", [](auto& r) { r.nodes = {3, 0, 4}; }, "08 03 08 00 08 04"),
    Vector<StageReward>("reward", nullptr, ""),
    Vector<StageReward>("reward_with_kept_fields", [](auto& r) { SetUnknown(r, "10 01"); }, "10 01"),
    Vector<StageScore>("score_request", nullptr, ""),
    Vector<StageScore>("score_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 02"); }, "08 02"),
    Vector<StageScoreACK::StageScore>("stage_score_zero", [](auto& r) { r = *Score(4, 0); }, "08 04"),
    Vector<StageScoreACK::StageScore>("stage_score_new", nullptr, "08 00"),
    Vector<StageScoreACK::StageScore>("stage_score", [](auto& r) { r = *Score(4, 300); }, "08 04 10 AC 02"),
    Vector<StageScoreACK>("scores_none", nullptr, ""),
    Vector<StageScoreACK>("scores_one", [](auto& r) { r.stageList = {Score(4, 0)}; }, "12 02 08 04"),
    Vector<StageScoreACK>("scores", [](auto& r) { r.stageList = {Score(4, 5), Score(0, 0)}; },
     "12 04 08 04 10 05 12 02 08 00"),
};

RECORD_CASES(Stage, StageVectors, VECTORS);

// Number lists are accepted packed, that is as one length followed by the values, or one tag per
// element, but are written back only in the second form. That is why 12 02 01 02 returns as 10 01
// 10 02.
const RecordCase READS[] = {
    Read<StageInfo>("route_packed", "08 05 12 02 01 02 18 02 6a 02 08 02", SmallStage,
     "08 05 10 01 10 02 18 02 6a 02 08 02"),
    Read<StageInfo>("lists_packed_and_in_runs", "3A 02 01 02 38 03 52 01 04 50 05 12 01 06 10 07", [](auto& r) {
        // The input mixes both forms within one list: 3A 02 01 02 gives targets 1 and 2, and 38 03
        // appends 3. The route comes last in the input but is written ahead of the targets, since
        // output follows field numbers, after a stage id of zero.
        r.route_nodes = {6, 7};
        r.target_nodes = {1, 2, 3};
        r.trigger_nodes = {4, 5};
    }, "08 00 10 06 10 07 38 01 38 02 38 03 50 04 50 05"),
    Read<StageScoreACK>("field_one_kept", "08 09 12 02 08 04", [](auto& r) {
        r.stageList = {Score(4, 0)};
        // The list is in field 2 and the reply has no field 1, so 08 09 is kept as unknown and
        // written after the list.
        SetUnknown(r, "08 09");
    }, "12 02 08 04 08 09"),
    Read<StageCompletedACK>("completed_packed", "0A 02 01 00", [](auto& r) { r.ids = {1, 0}; }, "08 01 08 00"),
    Read<StagePointACK>("pointed_packed", "0A 01 03 08 04", [](auto& r) { r.nodes = {3, 4}; }, "08 03 08 04"),
    Into<StageBeginACK>("resource_merges_events_append", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 2;
        });
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 1)};
    }, "0A 02 18 05 12 02 08 02", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            // The input's resource holds only energy, so 5 replaces 2 and essence keeps its 1. The
            // event read is added behind the one already held.
            s.energy = 5;
        });
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 1), Event<StageBeginACK::NodeEvent>(2, 0)};
    }, "0A 04 08 01 18 05 12 04 08 01 10 01 12 02 08 02"),
    Read<StageEndACK>("ended_from_nothing", "", [](auto&) {}, "18 00"),
    Read<StageCompleted>("completed_request_from_nothing", "", [](auto&) {}, ""),
    Read<StageReward>("reward_from_nothing", "", [](auto&) {}, ""),
    Read<StageScore>("score_request_from_nothing", "", [](auto&) {}, ""),
    Read<StageReward>("reward_keeps_every_field", "08 01 12 00", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
};

RECORD_CASES(Stage, StageReads, READS);

// Victory must be 0 or 1 in both records. In the packed route 12 04 announces four bytes with two
// left, and 68 is field 13 in the form of a number where a nested event is required.
const RecordCase READ_FAILURES[] = {
    ReadFails<StageEnd>("end_victory_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<StageEndACK>("ended_victory_two", "18 02", WireErrorCode::InvalidBoolean),
    ReadFails<StageInfo>("route_packed_past_the_end", "12 04 01 02", WireErrorCode::LengthPastEnd),
    ReadFails<StageInfo>("node_event_as_a_number", "68 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(Stage, StageReadFailures, READ_FAILURES);

TEST(Stage, RecordsOfTheSameShortNameAreTypesOfTheirOwn) {
    // The key tells the serializer which record type to read, so two types sharing a key could not
    // be told apart.
    EXPECT_NE(GetKey<StageInfo::NodeEvent>(), GetKey<StageBeginACK::NodeEvent>());
    EXPECT_NE(GetKey<StageEndACK::Resource>(), GetKey<Resource>());
    EXPECT_NE(GetKey<StageScoreACK::StageScore>(), GetKey<StageScore>());
    // A nested type's wire name joins the outer and inner names with a plus sign, which keeps the
    // two NodeEvent types distinct.
    EXPECT_EQ(StageInfo::NodeEvent().WireName(), "StageInfo+NodeEvent");
    EXPECT_EQ(StageBeginACK::NodeEvent().WireName(), "StageBeginACK+NodeEvent");
    EXPECT_EQ(StageEndACK::Resource().WireName(), "StageEndACK+Resource");
    EXPECT_EQ(StageScoreACK::StageScore().WireName(), "StageScoreACK+StageScore");
}

}  // namespace stage_vectors
