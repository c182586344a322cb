// Byte vectors of forge help, battle hits, hotchpotch activities, item data and xinfa
// learning.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace hotchpotch_item_xinfa_vectors {

const std::vector<RecordCase> WRITES = {
    Vector<Hit>("hit_with_two_damage_values", [](auto& r) {
        r.attacker = 1;
        r.targets = 2;
        r.damage_values = {150, 3};
    }, "08 01 10 02 18 00 28 96 01 28 03"),
    Vector<Hit>("fresh_hit", Fresh, "08 00 10 00 18 00"),
    Vector<Hit>("hit_act_results", [](auto& r) { r.act_results = 5; }, "08 00 10 00 18 00 20 05"),
    Vector<HotchpotchRewardACK>("fresh_hotchpotch_reward_reply", Fresh, "08 00 10 00 18 00"),
    Vector<HotchpotchRewardACK>("hotchpotch_reward_reply_bonus_and_resource", [](auto& r) {
        r.bonuses.push_back(New<Bonus>());
        r.resource = New<Resource>();
    }, "08 00 10 00 18 00 22 04 08 00 10 00 2A 00"),
    Vector<HotchpotchListACK>("hotchpotch_list_one_fresh_base",
                              [](auto& r) { r.list.push_back(New<HotchpotchBase>()); }, "0A 06 08 00 10 00 18 00"),
    Vector<HotchpotchBase>("hotchpotch_base_zero_bonus", [](auto& r) { r.bonus_ids = {0}; },
                           "08 00 10 00 18 00 20 00"),
    Vector<HotchpotchData>("hotchpotch_data_zero", Fresh, "08 00"),
    Vector<HotchpotchDataACK>("hotchpotch_data_reply_fresh_base", [](auto& r) { r.data = New<HotchpotchBase>(); },
                              "0A 06 08 00 10 00 18 00"),
    Vector<HotchpotchReward>("fresh_hotchpotch_reward", Fresh, "08 00 10 00"),
    Vector<HelpForgeResourceACK>("fresh_help_forge_reply_writes_nothing", Fresh, ""),
    Vector<HelpForgeResourceACK>("help_forge_reply_name_and_time", [](auto& r) {
        r.name = "a";
        r.time = 60;
    }, "22 01 61 28 3C"),
    Vector<HelpForgeResourceACK>("help_forge_reply_uid_and_item", [](auto& r) {
        r.uid = "u";
        r.itemdis = New<ItemDis>();
    }, "32 01 75 3A 02 08 00"),
    Vector<HelpForgeResourceACK>("help_forge_reply_empty_strings_not_written", [](auto& r) {
        r.name = "";
        r.uid = "";
    }, ""),
    Vector<ItemData::Param>("item_parameter", [](auto& r) {
        r.id = 1;
        r.team = 3;
    }, "08 01 10 00 28 03"),
    Vector<ItemData::Param>("item_parameter_after_the_gap", [](auto& r) {
        r.team_pos = 1;
        r.locked = true;
        r.exp = 2;
    }, "08 00 10 00 30 01 38 01 40 02"),
    Vector<ItemData>("fresh_item_data", Fresh, "08 00"),
    Vector<ItemData>("item_data_every_field", [](auto& r) {
        r.hidden = true;
        r.category = 3;
        r.param = New<ItemData::Param>();
        r.add_timestamp = 5;
        r.num = 6;
    }, "08 00 10 01 18 03 22 04 08 00 10 00 28 05 30 06"),
    Vector<Internal>("internal_zero_writes_nothing", Fresh, ""),
    Vector<Internal>("internal_combat", [](auto& r) { r.combat_id = 5; }, "08 05"),
    Vector<LearnXinFa>("fresh_learn", Fresh, "08 00 10 00"),
    Vector<LearnXinfaACK>("learn_reply_total_exp", [](auto& r) { r.total_exp = 1; }, "08 00 10 00 18 01"),
    Vector<HotchpotchList>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<Hit>("packed_damage_values", "08 01 10 02 18 00 2A 03 96 01 03", [](auto& r) {
        r.attacker = 1;
        r.targets = 2;
        r.damage_values = {150, 3};
    }, "08 01 10 02 18 00 28 96 01 28 03"),
    Read<HelpForgeResourceACK>("empty_help_forge_reply_has_empty_strings", "", Fresh, ""),
    Read<HelpForgeResourceACK>("fields_one_to_three_are_kept", "08 01 12 00 1D 01 00 00 00 28 02", [](auto& r) {
        r.time = 2;
        Retain(r, "08 01 12 00 1D 01 00 00 00");
    }, "28 02 08 01 12 00 1D 01 00 00 00"),
    Read<ItemData::Param>("field_three_is_kept", "18 05", [](auto& r) { Retain(r, "18 05"); }, "08 00 10 00 18 05"),
    Read<ItemData::Param>("field_four_between_known_fields", "08 02 20 01 28 03", [](auto& r) {
        r.id = 2;
        r.team = 3;
        Retain(r, "20 01");
    }, "08 02 10 00 28 03 20 01"),
};

RECORD_CASES(Vectors, HotchpotchItemXinfaWrites, WRITES);

RECORD_CASES(Vectors, HotchpotchItemXinfaReads, READS);

}  // namespace hotchpotch_item_xinfa_vectors
