// Byte vectors of the serving contest, stage story, bonus exchange and quick-buy records, with
// the gained item and the resource record that many other replies carry.

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace serving_battle_bonus_vectors {

std::shared_ptr<PBBattleServingData> Serving(uint32_t sid, uint32_t score, uint32_t exp) {
    auto data = MakeCleared<PBBattleServingData>();
    data->sid = sid;
    data->score = score;
    data->exp = exp;
    return data;
}

const RecordCase VECTORS[] = {
    // A contest reply: succeed starts true and is written only when false.
    Vector<PBBattleServingACK>("serving_ack_fresh", "08 00"),
    Vector<PBBattleServingACK>("serving_ack_failed", [](auto& r) { r.succeed = false; }, "08 00 28 00"),
    Vector<PBBattleServingACK>("serving_ack_full", [](auto& r) {
        r.star = 3;
        r.servingDataList.push_back(Serving(11, 200, 5));
        r.items.push_back(GainedItem(1, 2, 3));
        r.succeed = false;
        r.score = 300;
        r.exp = 40;
    }, "08 00 10 03 1A 07 08 0B 10 C8 01 18 05 22 06 08 01 10 02 18 03 28 00 30 AC 02 38 28"),
    Vector<PBBattleServingACK>("serving_ack_error_code", [](auto& r) { r.ret = 268; }, "08 8C 02"),
    Vector<PBBattleServingData>("serving_data_zeros", "08 00 10 00 18 00"),
    // The gained item: new_item written only when true.
    Vector<PBItemDis>("item_fresh", "08 00 10 00 18 00"),
    Vector<PBItemDis>("item_not_new", [](auto& r) {
        r.category = 1;
        r.id = 2;
        r.num = 3;
    }, "08 01 10 02 18 03"),
    Vector<PBItemDis>("item_new", [](auto& r) {
        r.category = 1;
        r.id = 2;
        r.num = 3;
        r.new_item = true;
    }, "08 01 10 02 18 03 20 01"),
    // The chosen cards: one key per element, read in both forms.
    Vector<PBBattleServingREQ>("serving_req_no_cards", "08 00"),
    Vector<PBBattleServingREQ>("serving_req_cards", [](auto& r) {
        r.tollgate_id = 101;
        r.sids = {5, 7};
    }, "08 65 10 05 10 07").AlsoReads("08 65 12 02 05 07").AlsoReads("12 01 05 08 65 10 07"),
    Vector<PBBattleServingREQ>("serving_req_zero_sid_written", [](auto& r) { r.sids = {0}; }, "08 00 10 00"),
    Vector<PBBattleStoryREQ>("story_req_zero", "08 00"),
    Vector<PBBattleStoryACK>("story_ack_two_items", [](auto& r) {
        r.tollgate_id = 4;
        r.items = {GainedItem(1, 2, 3), GainedItem(4, 5, 6, true)};
    }, "08 04 12 06 08 01 10 02 18 03 12 08 08 04 10 05 18 06 20 01"),
    // Bonus exchange.
    Vector<PBBonusMainREQ>("bonus_main_req_zeros", "08 00 10 00 18 00 20 00"),
    Vector<PBBonusMainREQ>("bonus_main_req", [](auto& r) {
        r.activity_id = 9;
        r.main_id = 1;
        r.bonus_id = 2;
        r.amount = 3;
    }, "08 09 10 01 18 02 20 03"),
    Vector<PBBonusMainACK>("bonus_main_ack_zeros", "08 00 10 00 18 00 20 00"),
    Vector<PBBonusMainACK>("bonus_main_ack_with_item", [](auto& r) {
        r.activity_id = 9;
        r.items.push_back(GainedItem(1, 2, 3));
    }, "08 09 10 00 18 00 20 00 2A 06 08 01 10 02 18 03"),
    Vector<PBBonusRecordNOTIFY>("bonus_record_notify_without_bonus", "08 00"),
    Vector<PBBonusRecordNOTIFY>("bonus_record_notify", [](auto& r) {
        r.activity_id = 9;
        r.bonus = MakeCleared<PBBonusRecord>();
        r.bonus->amount = 2;
    }, "08 09 12 08 08 00 10 00 18 02 20 00"),
    // Resources and quick buy.
    Vector<PBResourceData>("resource_first_three_only", [](auto& r) {
        r.type = 1;
        r.id = 2;
        r.value = 3;
    }, "08 01 10 02 18 03"),
    Vector<PBResourceData>("resource_zeros_still_written", "08 00 10 00 18 00"),
    Vector<PBResourceData>("resource_all", [](auto& r) {
        r.type = 1;
        r.value = 120;
        r.timestamp = 1700000000;
        r.today_buy_times = 2;
    }, "08 01 10 00 18 78 20 80 E2 CF AA 06 28 02"),
    Vector<PBBuySpiritACK>("buy_spirit_ack_without_spirit", ""),
    Vector<PBBuySpiritACK>("buy_spirit_ack", [](auto& r) {
        r.spirit = MakeCleared<PBResourceData>();
        r.spirit->type = 2;
        r.spirit->today_buy_times = 1;
    }, "0A 08 08 02 10 00 18 00 28 01"),
    Vector<PBBuyStaminaACK>("buy_stamina_ack", [](auto& r) { r.stamina = MakeCleared<PBResourceData>(); },
                            "0A 06 08 00 10 00 18 00"),
    Vector<PBBuySpiritREQ>("buy_spirit_req_no_fields", ""),
    Vector<PBBuyStaminaREQ>("buy_stamina_req_no_fields", ""),
    Vector<PBBuyStaminaREQ>("buy_stamina_req_keeps_unknown", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
};

RECORD_CASES(ServingBattleBonus, ServingBattleBonusVectors, VECTORS);

const RecordCase MERGES[] = {
    // A reply without field 5 leaves succeed as it was; a fresh record has it true.
    Into<PBBattleServingACK>("succeed_not_on_the_wire_stays", [](auto&) {}, "08 00 10 02",
                             [](auto& r) { r.star = 2; }),
    Into<PBBattleServingACK>("succeed_false_on_the_wire", [](auto&) {}, "28 00", [](auto& r) { r.succeed = false; }),
    Into<PBBattleServingREQ>("sids_append", [](auto& r) { r.sids = {1}; }, "12 02 05 07 10 09",
                             [](auto& r) { r.sids = {1, 5, 7, 9}; }),
    Into<PBBuyStaminaACK>("stamina_merges", [](auto& r) {
        r.stamina = MakeCleared<PBResourceData>();
        r.stamina->type = 1;
        r.stamina->value = 50;
    }, "0A 02 18 3C", [](auto& r) {
        r.stamina = MakeCleared<PBResourceData>();
        r.stamina->type = 1;
        r.stamina->value = 60;
    }),
};

RECORD_CASES(ServingBattleBonus, ServingBattleBonusMerges, MERGES);

}  // namespace serving_battle_bonus_vectors
