// Byte vectors of the battle settlement, the guild boss record and its creator, the item
// drop record and the stamina purchase.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace battle_settlement_vectors {

// Several records here write zeros for fields nobody set: the settlement reply gives fields 1 and
// 12 (08 00 60 00), a fresh boss its fields 1 to 4. RoleBase writes nothing when fresh, but an
// empty uid that was set goes out as 0A 00.
const std::vector<RecordCase> WRITES = {
    Vector<BattleSettlement>("defeat_without_hp_writes_victory", Fresh, "08 00"),
    Vector<BattleSettlement>("victory_with_hp", [](auto& r) {
        // Hit points are a list in field 2 with the key repeated: 10 05 for the first and 10 AC 02
        // for 300.
        r.victory = true;
        r.team_hp = {5, 300};
    }, "08 01 10 05 10 AC 02"),
    Vector<BattleSettlementACK>("fresh_settlement_reply", Fresh, "08 00 60 00"),
    Vector<BattleSettlementACK>("settlement_reply_one_fresh_item",
                                [](auto& r) { r.items.push_back(New<ItemDis>()); }, "08 00 1A 02 08 00 60 00"),
    Vector<BattleSettlementACK>("settlement_reply_every_field", [](auto& r) {
        // The keys give fields 1, 2 and 7 to 14. The item list in field 3 stays empty, so there is
        // no 1A here; the row above covers it.
        r.victory = true;
        r.score = 9;
        r.exp = 1;
        r.level = 2;
        r.delta_resource = New<DeltaResource>();
        r.is_active = true;
        r.stars.push_back(New<BattleStarEvent>());
        r.settlemented = true;
        r.blade_soul_delta = 3;
        // A fresh AidExp writes three zero pairs, so its length is 06, while the fresh delta and
        // star before it are empty with length 00.
        r.aid_exps.push_back(New<BattleSettlementACK::AidExp>());
    }, "08 01 10 09 38 01 40 02 4A 00 50 01 5A 00 60 01 68 03 72 06 08 00 10 00 18 00"),
    Vector<BattleSettlementACK::AidExp>("fresh_aid_exp", Fresh, "08 00 10 00 18 00"),
    Vector<BossBase>("fresh_boss", Fresh, "08 00 10 00 18 00 20 00"),
    Vector<BossBase>("boss_with_a_fresh_creator", [](auto& r) { r.creater = New<RoleBase>(); },
                     "08 00 10 00 18 00 20 00 2A 00"),
    Vector<RoleBase>("role_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<RoleBase>("role_every_field", [](auto& r) {
        // Ten fields numbered without a gap, with text in 1, 2 and 4 and numbers in the rest. The
        // differing values make a swapped pair of fields visible.
        r.uid = "u";
        r.name = "n";
        r.level = 1;
        r.sign = "s";
        r.captain_id = 2;
        r.captain_level = 3;
        r.captain_fighting = 4;
        r.cur_draw = 5;
        r.verse_level = 6;
        r.aid_level = 7;
    }, "0A 01 75 12 01 6E 18 01 22 01 73 28 02 30 03 38 04 40 05 48 06 50 07"),
    Vector<BuyStaminaACK>("fresh_stamina_purchase", Fresh, "08 00 10 00"),
    Vector<BuyStaminaACK>("stamina_purchase", [](auto& r) {
        // A byte carries seven bits of a number: 120 fits in one as 78, but 150 is over 127 and
        // needs two, 96 01.
        r.cash = 150;
        r.stamina = 120;
    }, "08 96 01 10 78"),
    Vector<ItemDis>("fresh_item_drop", Fresh, "08 00"),
    Vector<ItemDis>("item_drop_every_field", [](auto& r) {
        // Field 1 is not set by this row and still leads the output as 08 00.
        r.category = 1;
        r.new_item = true;
        r.num = 2;
    }, "08 00 10 01 18 01 20 02"),
    Vector<BattleRequestReconnectionACK>("reconnection_success", [](auto& r) { r.success = true; }, "08 01"),
    Vector<BuyStamina>("record_without_fields_writes_nothing", Fresh, ""),
};

// Fields 4 and 5 are not known to BattleSettlementACK and must survive being read and written.
// They come back behind the known fields, after the zeros that the record adds by itself.
const std::vector<RecordCase> READS = {
    Read<BattleSettlement>("packed_team_hp", "12 03 05 AC 02", [](auto& r) { r.team_hp = {5, 300}; },
                           "08 00 10 05 10 AC 02"),
    Read<BattleSettlementACK>("field_four_is_kept", "20 07", [](auto& r) { Retain(r, "20 07"); },
                              "08 00 60 00 20 07"),
    Read<BattleSettlementACK>("field_five_between_known_fields", "08 01 2A 00 60 01", [](auto& r) {
        // The unknown 2A 00 arrives between fields 1 and 12 but is expected at the end: 08 01 60
        // 01 2A 00. Its place in the input is not kept, its bytes are.
        r.victory = true;
        r.settlemented = true;
        Retain(r, "2A 00");
    }, "08 01 60 01 2A 00"),
    Read<RoleBase>("empty_role_leaves_uid_absent", "", Fresh, ""),
};

RECORD_CASES(Vectors, BattleSettlementWrites, WRITES);

// Reading has its own suite beside the write rows, over the same record types.
RECORD_CASES(Vectors, BattleSettlementReads, READS);

}  // namespace battle_settlement_vectors
