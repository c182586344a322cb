// Byte vectors of the stage records, on both sides: nested records of the same short name that
// are types of their own, lists of nodes one field per element, and a reply without field 1.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

template <class E>
std::shared_ptr<E> Event(uint32_t node, uint32_t event) {
    return New<E>([&](E& r) {
        r.node_id = node;
        r.event_id = event;
    });
}

template <class E>
std::shared_ptr<E> Pair(uint32_t first, uint32_t value) {
    return New<E>([&](E& r) {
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
        r.score = score;
    });
}

void SmallStage(StageInfo& r) {
    r.stage_data_id = 5;
    r.route_nodes = {1, 2};
    r.cur_node = 2;
    r.node_events = {Event<StageInfo::NodeEvent>(2, 0)};
}

const Vector VECTORS[] = {
    // The state of a stage.
    V<StageInfo>("stage_new", nullptr, "08 00"),
    V<StageInfo>("stage_route_and_event", SmallStage, "08 05 10 01 10 02 18 02 6a 02 08 02"),
    V<StageInfo>("stage_every_field", [](auto& r) {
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
    V<StageInfo::NodeEvent>("node_event_of_zeros", nullptr, ""),
    V<StageInfo::NodeEvent>("node_event", [](auto& r) { r = *Event<StageInfo::NodeEvent>(0, 3); }, "10 03"),
    V<StepLimit>("step_limit", [](auto& r) {
        r.uid = 7;
        r.step_num = 3;
    }, "10 07 18 03"),
    V<StepLimit>("step_limit_of_zeros", nullptr, ""),
    V<StepLimit>("step_limit_index", [](auto& r) { r.index = 1; }, "08 01"),
    V<StageBattle>("battle_zero", nullptr, ""),
    V<StageBattle>("battle", [](auto& r) { r.id = 3; }, "08 03"),
    // Begin.
    V<StageBegin>("begin_new", nullptr, "08 00"),
    V<StageBegin>("begin_every_field", [](auto& r) {
        r.data_id = 1;
        r.team_index = 2;
        r.promotion_id = 3;
    }, "08 01 10 02 18 03"),
    V<StageBeginACK>("begun_nothing", nullptr, ""),
    V<StageBeginACK>("begun", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) { s.energy = 1; });
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 2), Event<StageBeginACK::NodeEvent>(0, 0)};
    }, "0A 02 18 01 12 04 08 01 10 02 12 00"),
    V<StageBeginACK>("begun_empty_resource", [](auto& r) { r.resource = New<Resource>(); }, "0A 00"),
    V<StageBeginACK::NodeEvent>("begun_node_event", [](auto& r) { r = *Event<StageBeginACK::NodeEvent>(4, 5); },
     "08 04 10 05"),
    // Completed.
    V<StageCompleted>("completed_request", nullptr, ""),
    V<StageCompleted>("completed_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    V<StageCompletedACK>("completed_none", nullptr, ""),
    V<StageCompletedACK>("completed", [](auto& r) { r.ids = {1, 0}; }, "08 01 08 00"),
    // End.
    V<StageEnd>("end_new", nullptr, ""),
    V<StageEnd>("end_victory_only", [](auto& r) { r.victory = true; }, "10 01"),
    V<StageEnd>("end", [](auto& r) {
        r.id = 3;
        r.victory = true;
    }, "08 03 10 01"),
    V<StageEndACK>("ended_defeat", nullptr, "18 00"),
    V<StageEndACK>("ended_zero_elements", [](auto& r) {
        r.resource_list = {Pair<StageEndACK::Resource>(0, 0)};
        r.crush_list = {Pair<StageEndACK::Crush>(0, 0)};
    }, "0A 04 08 00 10 00 12 04 08 00 10 00 18 00"),
    V<StageEndACK>("ended_victory", [](auto& r) {
        r.resource_list = {Pair<StageEndACK::Resource>(1, 2), Pair<StageEndACK::Resource>(3, 4)};
        r.crush_list = {Pair<StageEndACK::Crush>(5, 6)};
        r.victory = true;
    }, "0A 04 08 01 10 02 0A 04 08 03 10 04 12 04 08 05 10 06 18 01"),
    V<StageEndACK::Resource>("end_resource_of_zeros", nullptr, "08 00 10 00"),
    V<StageEndACK::Crush>("end_crush_of_zeros", nullptr, "08 00 10 00"),
    // Points, rewards and scores.
    V<StagePoint>("point_zero", nullptr, "08 00"),
    V<StagePoint>("point", [](auto& r) { r.point_index = 2; }, "08 02"),
    V<StagePointACK>("pointed_none", nullptr, ""),
    V<StagePointACK>("pointed", [](auto& r) { r.nodes = {3, 0, 4}; }, "08 03 08 00 08 04"),
    V<StageReward>("reward", nullptr, ""),
    V<StageReward>("reward_with_kept_fields", [](auto& r) { SetUnknown(r, "10 01"); }, "10 01"),
    V<StageScore>("score_request", nullptr, ""),
    V<StageScore>("score_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 02"); }, "08 02"),
    V<StageScoreACK::StageScore>("stage_score_zero", [](auto& r) { r = *Score(4, 0); }, "08 04"),
    V<StageScoreACK::StageScore>("stage_score_new", nullptr, "08 00"),
    V<StageScoreACK::StageScore>("stage_score", [](auto& r) { r = *Score(4, 300); }, "08 04 10 AC 02"),
    V<StageScoreACK>("scores_none", nullptr, ""),
    V<StageScoreACK>("scores_one", [](auto& r) { r.stageList = {Score(4, 0)}; }, "12 02 08 04"),
    V<StageScoreACK>("scores", [](auto& r) { r.stageList = {Score(4, 5), Score(0, 0)}; },
     "12 04 08 04 10 05 12 02 08 00"),
};

class StageVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(StageVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(StageVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stage, StageVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<StageInfo>("route_packed", "08 05 12 02 01 02 18 02 6a 02 08 02", SmallStage,
     "08 05 10 01 10 02 18 02 6a 02 08 02"),
    R<StageInfo>("lists_packed_and_in_runs", "3A 02 01 02 38 03 52 01 04 50 05 12 01 06 10 07", [](auto& r) {
        r.route_nodes = {6, 7};
        r.target_nodes = {1, 2, 3};
        r.trigger_nodes = {4, 5};
    }, "08 00 10 06 10 07 38 01 38 02 38 03 50 04 50 05"),
    R<StageScoreACK>("field_one_kept", "08 09 12 02 08 04", [](auto& r) {
        r.stageList = {Score(4, 0)};
        SetUnknown(r, "08 09");
    }, "12 02 08 04 08 09"),
    R<StageCompletedACK>("completed_packed", "0A 02 01 00", [](auto& r) { r.ids = {1, 0}; }, "08 01 08 00"),
    R<StagePointACK>("pointed_packed", "0A 01 03 08 04", [](auto& r) { r.nodes = {3, 4}; }, "08 03 08 04"),
    Into<StageBeginACK>("resource_merges_events_append", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 2;
        });
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 1)};
    }, "0A 02 18 05 12 02 08 02", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 5;
        });
        r.node_events = {Event<StageBeginACK::NodeEvent>(1, 1), Event<StageBeginACK::NodeEvent>(2, 0)};
    }, "0A 04 08 01 18 05 12 04 08 01 10 01 12 02 08 02"),
    R<StageEndACK>("ended_from_nothing", "", [](auto&) {}, "18 00"),
    R<StageCompleted>("completed_request_from_nothing", "", [](auto&) {}, ""),
    R<StageReward>("reward_from_nothing", "", [](auto&) {}, ""),
    R<StageScore>("score_request_from_nothing", "", [](auto&) {}, ""),
    R<StageReward>("reward_keeps_every_field", "08 01 12 00", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
};

class StageReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(StageReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stage, StageReads, ::testing::ValuesIn(READS), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<StageEnd>("end_victory_two", "10 02", WireErrorCode::InvalidBoolean),
    RF<StageEndACK>("ended_victory_two", "18 02", WireErrorCode::InvalidBoolean),
    RF<StageInfo>("route_packed_past_the_end", "12 04 01 02", WireErrorCode::LengthPastEnd),
    RF<StageInfo>("node_event_as_a_number", "68 01", WireErrorCode::WrongWireType),
};

class StageReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(StageReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stage, StageReadFailures, ::testing::ValuesIn(READ_FAILURES), CaseName());

TEST(Stage, RecordsOfTheSameShortNameAreTypesOfTheirOwn) {
    EXPECT_NE(GetKey<StageInfo::NodeEvent>(), GetKey<StageBeginACK::NodeEvent>());
    EXPECT_NE(GetKey<StageEndACK::Resource>(), GetKey<Resource>());
    EXPECT_NE(GetKey<StageScoreACK::StageScore>(), GetKey<StageScore>());
    EXPECT_EQ(StageInfo::NodeEvent().WireName(), "StageInfo+NodeEvent");
    EXPECT_EQ(StageBeginACK::NodeEvent().WireName(), "StageBeginACK+NodeEvent");
    EXPECT_EQ(StageEndACK::Resource().WireName(), "StageEndACK+Resource");
    EXPECT_EQ(StageScoreACK::StageScore().WireName(), "StageScoreACK+StageScore");
}

}  // namespace
