// Byte vectors of node moves, node rewards, node stories and the pay activity.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace node_reward_story_vectors {

const std::vector<RecordCase> WRITES = {
    Vector<NodeMoveForwardACK>("forward_nodes", [](auto& r) { r.nodes = {3, 300}; }, "08 03 08 AC 02"),
    Vector<NodeMoveBackwardACK>("backward_nodes_with_zero", [](auto& r) { r.nodes = {0, 1}; }, "08 00 08 01"),
    Vector<NodeMoveSkipACK>("skip_zero", Fresh, "08 00"),
    Vector<NodeRewardEnergyACK>("energy_zero_without_delta", Fresh, "08 00"),
    Vector<NodeRewardEnergyACK>("energy_with_negative_delta", [](auto& r) {
        r.energy = 1;
        r.delta_resource = New<DeltaResource>([](auto& d) { d.energy = -1; });
    }, "08 01 12 0B 18 FF FF FF FF FF FF FF FF FF 01"),
    Vector<NodeRewardEssenceACK>("essence_with_fresh_delta", [](auto& r) { r.delta_resource = New<DeltaResource>(); },
                                 "08 00 12 00"),
    Vector<NodeRewardSpiritACK>("spirit_with_fresh_delta", [](auto& r) { r.delta_resource = New<DeltaResource>(); },
                                "08 00 12 00"),
    Vector<NodeRewardGroupCrush>("group_crush_times_zero", Fresh, "08 00"),
    Vector<NodeRewardGroupCrushACK>("group_crush_reply_delta_only", [](auto& r) { r.delta_crush = 5; }, "18 05"),
    Vector<NodeRewardGroupCrushACK>("fresh_group_crush_reply_writes_nothing", Fresh, ""),
    Vector<NodeRewardGroupCrushACK>("group_crush_reply_group_and_crush", [](auto& r) {
        r.group = 1;
        r.crush = 2;
    }, "08 01 10 02"),
    Vector<NodeStoryACK>("story_reply_zero", Fresh, "08 00"),
    Vector<NodeStoryMainCompleted>("main_completed_300", [](auto& r) { r.id = 300; }, "08 AC 02"),
    Vector<NodeStoryCompleted>("story_completed_zero", Fresh, "08 00"),
    Vector<NodeStoryCompletedACK>("story_completed_reply_zero", Fresh, "08 00"),
    Vector<NodeStoryMainACK>("main_reply_zero", Fresh, "08 00"),
    Vector<NodeStoryMainCompleted>("main_completed_zero", Fresh, "08 00"),
    Vector<NodeStoryMainCompletedACK>("main_completed_reply_zero", Fresh, "08 00"),
    Vector<NodeStorySubACK>("sub_reply_zero", Fresh, "08 00"),
    Vector<NodeStorySubCompleted>("sub_completed_zero", Fresh, "08 00"),
    Vector<NodeStorySubCompletedACK>("sub_completed_reply_zero", Fresh, "08 00"),
    Vector<PayActivity>("pay_activity_amount_left_out", [](auto& r) {
        r.id = 7;
        r.rewards = {1, 2};
    }, "08 07 18 01 18 02"),
    Vector<PayActivity>("fresh_pay_activity", Fresh, "08 00"),
    Vector<PayActivity>("pay_activity_amount", [](auto& r) { r.amount = 5; }, "08 00 10 05"),
    Vector<PayActivityDataACK>("pay_data_fresh_activity", [](auto& r) { r.act = New<PayActivity>(); }, "0A 02 08 00"),
    Vector<PayActivityDataACK>("pay_data_without_activity", Fresh, ""),
    Vector<NodeMoveBackward>("record_without_fields_writes_nothing", Fresh, ""),
    Vector<PayActivityStart>("record_without_fields_writes_what_it_retained", [](auto& r) { Retain(r, "08 01"); },
                             "08 01"),
};

const std::vector<RecordCase> READS = {
    Read<NodeMoveForwardACK>("packed_nodes", "0A 03 03 AC 02", [](auto& r) { r.nodes = {3, 300}; },
                             "08 03 08 AC 02"),
    Read<NodeMoveForwardACK>("both_forms_in_the_order_met", "08 01 0A 02 02 03 08 04",
                             [](auto& r) { r.nodes = {1, 2, 3, 4}; }, "08 01 08 02 08 03 08 04"),
    Read<NodeMoveBackwardACK>("empty_packed_block_adds_nothing", "0A 00 08 05", [](auto& r) { r.nodes = {5}; },
                              "08 05"),
    Read<PayActivity>("packed_rewards", "1A 02 01 02", [](auto& r) { r.rewards = {1, 2}; }, "08 00 18 01 18 02"),
    Read<PayActivityEnd>("record_without_fields_keeps_every_field", "10 01", [](auto& r) { Retain(r, "10 01"); },
                         "10 01"),
};

RECORD_CASES(Vectors, NodeRewardStoryWrites, WRITES);

RECORD_CASES(Vectors, NodeRewardStoryReads, READS);

}  // namespace node_reward_story_vectors
