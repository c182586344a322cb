// Byte vectors of the logout message, the material bag, the month card and node battles.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace logout_material_month_card_vectors {

const std::vector<RecordCase> WRITES = {
    Vector<logout>("logout_as_the_client_sends_it", [](auto& r) { r.result = true; }, "08 01"),
    Vector<logout>("logout_false_is_not_an_empty_body", Fresh, "08 00"),
    Vector<MaterialBagInfo>("bag_one_material_num_zero", [](auto& r) {
        r.items.push_back(New<MaterialData>([](auto& m) { m.id = 300; }));
    }, "0A 05 08 AC 02 10 00"),
    Vector<MaterialBagUpdate>("update_one_fresh_material", [](auto& r) { r.items.push_back(New<MaterialData>()); },
                              "0A 04 08 00 10 00"),
    Vector<MaterialRemove>("remove_zero", Fresh, "08 00"),
    Vector<MonthCardData>("month_card_zeros", Fresh, "08 00"),
    Vector<MonthCardData>("month_card_start_and_days", [](auto& r) {
        r.start_time = 200;
        r.exist_day = 30;
    }, "08 C8 01 10 1E"),
    Vector<MonthCardDataACK>("month_card_reply_fresh_card", [](auto& r) { r.month_card = New<MonthCardData>(); },
                             "0A 02 08 00"),
    Vector<MonthCardDataACK>("month_card_reply_without_card", Fresh, ""),
    Vector<MonthCardBuy>("month_card_buy_zero", Fresh, "08 00"),
    Vector<MonthCardBuyACK>("month_card_buy_reply_zero", Fresh, "08 00"),
    Vector<NodeBattle>("node_battle_lost", [](auto& r) { r.combat_id = 5; }, "08 05"),
    Vector<NodeBattle>("node_battle_won", [](auto& r) {
        r.combat_id = 5;
        r.win = true;
    }, "08 05 10 01"),
    Vector<NodeBattleACK>("node_battle_reply_zero", Fresh, "08 00"),
    Vector<NodeBattleBoss>("boss_battle_skill", [](auto& r) { r.skill_sid = 7; }, "08 00 10 07"),
    Vector<NodeBattleBossProbACK>("boss_probe_zero", Fresh, "08 00"),
    Vector<NodeBattleNormal>("normal_battle_zero", Fresh, "08 00"),
    Vector<NodeBattleRevivalACK>("fresh_revival_reply", Fresh, "08 00 10 00"),
    Vector<NodeBattleRevivalACK>("revival_reply", [](auto& r) {
        r.success = true;
        r.cash = 150;
    }, "08 01 10 96 01"),
    Vector<NodeBattleRewardACK>("fresh_reward_reply_writes_nothing", Fresh, ""),
    Vector<NodeBattleRewardACK>("reward_reply_double_only", [](auto& r) { r.double_ = 2; }, "10 02"),
    Vector<NodeBattleRewardACK>("reward_reply_character", [](auto& r) { r.character_id = 1; }, "08 01"),
    Vector<NodeBattleReward>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<MaterialBagUpdate>("empty_update_has_no_materials", "", Fresh, ""),
    Read<logout>("logout_seen_twice_keeps_the_last", "08 00 08 01", [](auto& r) { r.result = true; }, "08 01"),
    Read<MaterialBagInfo>("empty_material_is_a_fresh_element", "0A 00",
                          [](auto& r) { r.items.push_back(New<MaterialData>()); }, "0A 04 08 00 10 00"),
    Read<MonthCardDataACK>("empty_month_card_is_present", "0A 00",
                           [](auto& r) { r.month_card = New<MonthCardData>(); }, "0A 02 08 00"),
};

RECORD_CASES(Vectors, LogoutMaterialMonthCardWrites, WRITES);

RECORD_CASES(Vectors, LogoutMaterialMonthCardReads, READS);

}  // namespace logout_material_month_card_vectors
