// Byte vectors of node moves, node rewards, node stories and the pay activity.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/TweenToPayActivityVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

const std::vector<WriteVector> WRITES = {
    Writes<NodeMoveForwardACK>("forward_nodes", [](auto& r) { r.nodes = {3, 300}; }, "08 03 08 AC 02"),
    Writes<NodeMoveBackwardACK>("backward_nodes_with_zero", [](auto& r) { r.nodes = {0, 1}; }, "08 00 08 01"),
    Writes<NodeMoveSkipACK>("skip_zero", Fresh, "08 00"),
    Writes<NodeRewardEnergyACK>("energy_zero_without_delta", Fresh, "08 00"),
    Writes<NodeRewardEnergyACK>("energy_with_negative_delta", [](auto& r) {
        r.energy = 1;
        r.delta_resource = New<DeltaResource>([](auto& d) { d.energy = -1; });
    }, "08 01 12 0B 18 FF FF FF FF FF FF FF FF FF 01"),
    Writes<NodeRewardEssenceACK>("essence_with_fresh_delta", [](auto& r) { r.delta_resource = New<DeltaResource>(); },
                                 "08 00 12 00"),
    Writes<NodeRewardSpiritACK>("spirit_with_fresh_delta", [](auto& r) { r.delta_resource = New<DeltaResource>(); },
                                "08 00 12 00"),
    Writes<NodeRewardGroupCrush>("group_crush_times_zero", Fresh, "08 00"),
    Writes<NodeRewardGroupCrushACK>("group_crush_reply_delta_only", [](auto& r) { r.delta_crush = 5; }, "18 05"),
    Writes<NodeRewardGroupCrushACK>("fresh_group_crush_reply_writes_nothing", Fresh, ""),
    Writes<NodeRewardGroupCrushACK>("group_crush_reply_group_and_crush", [](auto& r) {
        r.group = 1;
        r.crush = 2;
    }, "08 01 10 02"),
    Writes<NodeStoryACK>("story_reply_zero", Fresh, "08 00"),
    Writes<NodeStoryMainCompleted>("main_completed_300", [](auto& r) { r.id = 300; }, "08 AC 02"),
    Writes<NodeStoryCompleted>("story_completed_zero", Fresh, "08 00"),
    Writes<NodeStoryCompletedACK>("story_completed_reply_zero", Fresh, "08 00"),
    Writes<NodeStoryMainACK>("main_reply_zero", Fresh, "08 00"),
    Writes<NodeStoryMainCompleted>("main_completed_zero", Fresh, "08 00"),
    Writes<NodeStoryMainCompletedACK>("main_completed_reply_zero", Fresh, "08 00"),
    Writes<NodeStorySubACK>("sub_reply_zero", Fresh, "08 00"),
    Writes<NodeStorySubCompleted>("sub_completed_zero", Fresh, "08 00"),
    Writes<NodeStorySubCompletedACK>("sub_completed_reply_zero", Fresh, "08 00"),
    Writes<PayActivity>("pay_activity_amount_left_out", [](auto& r) {
        r.id = 7;
        r.rewards = {1, 2};
    }, "08 07 18 01 18 02"),
    Writes<PayActivity>("fresh_pay_activity", Fresh, "08 00"),
    Writes<PayActivity>("pay_activity_amount", [](auto& r) { r.amount = 5; }, "08 00 10 05"),
    Writes<PayActivityDataACK>("pay_data_fresh_activity", [](auto& r) { r.act = New<PayActivity>(); }, "0A 02 08 00"),
    Writes<PayActivityDataACK>("pay_data_without_activity", Fresh, ""),
    Writes<NodeMoveBackward>("record_without_fields_writes_nothing", Fresh, ""),
    Writes<PayActivityStart>("record_without_fields_writes_what_it_retained", [](auto& r) { Retain(r, "08 01"); },
                             "08 01"),
};

const std::vector<ReadVector> READS = {
    Reads<NodeMoveForwardACK>("packed_nodes", "0A 03 03 AC 02", [](auto& r) { r.nodes = {3, 300}; },
                              "08 03 08 AC 02"),
    Reads<NodeMoveForwardACK>("both_forms_in_the_order_met", "08 01 0A 02 02 03 08 04",
                              [](auto& r) { r.nodes = {1, 2, 3, 4}; }, "08 01 08 02 08 03 08 04"),
    Reads<NodeMoveBackwardACK>("empty_packed_block_adds_nothing", "0A 00 08 05", [](auto& r) { r.nodes = {5}; },
                               "08 05"),
    Reads<PayActivity>("packed_rewards", "1A 02 01 02", [](auto& r) { r.rewards = {1, 2}; }, "08 00 18 01 18 02"),
    Reads<PayActivityEnd>("record_without_fields_keeps_every_field", "10 01", [](auto& r) { Retain(r, "10 01"); },
                          "10 01"),
};

class NodeRewardStoryWrites : public WriteVectorTest {};
TEST_P(NodeRewardStoryWrites, Bytes) { ExpectWrites(GetParam()); }
TEST_P(NodeRewardStoryWrites, ReadBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, NodeRewardStoryWrites, ::testing::ValuesIn(WRITES), CaseName());

class NodeRewardStoryReads : public ReadVectorTest {};
TEST_P(NodeRewardStoryReads, Record) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, NodeRewardStoryReads, ::testing::ValuesIn(READS), CaseName());

}  // namespace
