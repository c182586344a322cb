// Byte vectors of the board, turn and battle key records, on both sides: lists of positions one
// field per element (zero elements included), signed numbers in ten bytes when negative.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

using Outcome = TurnSequence::Result;
using CharacterOutcome = TurnSequence::Result::Character;

std::shared_ptr<Hit> HitOf(uint32_t attacker, uint32_t actResults = 0, std::vector<uint32_t> damage = {}) {
    return New<Hit>([&](Hit& r) {
        r.attacker = attacker;
        r.act_results = actResults;
        r.damage_values = damage;
    });
}
#define HIT_1 "08 01 10 00 18 00"
#define HIT_0_5_7 "08 00 10 00 18 00 20 05 28 07"

std::shared_ptr<CharacterOutcome> Chara(uint32_t index, int32_t hp) {
    return New<CharacterOutcome>([&](CharacterOutcome& r) {
        r.index = index;
        r.hp = hp;
    });
}

const Vector VECTORS[] = {
    // Board records.
    V<SkillAlert>("alert_new", nullptr, ""),
    V<SkillAlert>("alert_targets_with_a_zero", [](auto& r) { r.target_pos_list = {3, 0}; }, "20 03 20 00"),
    V<SkillAlert>("alert_every_field", [](auto& r) {
        r.index = 1;
        r.uid = 2;
        r.skill_id = 3;
        r.target_pos_list = {4};
    }, "08 01 10 02 18 03 20 04"),
    V<TileObjEvent>("tile_new", nullptr, ""),
    V<TileObjEvent>("tile_deletions_only", [](auto& r) { r.delete_index = {1, 2}; }, "18 01 18 02"),
    V<TileObjEvent>("tile_every_field", [](auto& r) {
        r.pos = 5;
        r.skill_index = {1, 0};
        r.delete_index = {3};
    }, "08 05 10 01 10 00 18 03"),
    // Turns.
    V<CharacterOutcome>("character_negative_hp", [](auto& r) { r = *Chara(0, -2); }, "10 FE FF FF FF FF FF FF FF FF 01"),
    V<CharacterOutcome>("character_of_zeros", nullptr, ""),
    V<CharacterOutcome>("character", [](auto& r) { r = *Chara(1, 5); }, "08 01 10 05"),
    V<Outcome>("result_winner_minus_one", [](auto& r) { r.winner = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    V<Outcome>("result_of_zeros", nullptr, ""),
    V<Outcome>("result_characters", [](auto& r) {
        r.winner = 1;
        r.charas = {Chara(1, 5), Chara(0, 0)};
    }, "08 01 12 04 08 01 10 05 12 00"),
    V<Turn>("turn_without_hits", nullptr, ""),
    V<Turn>("turn_two_hits", [](auto& r) { r.hits = {HitOf(1), HitOf(0, 5, {7})}; },
     "0A 06 " HIT_1 " 0A 0A " HIT_0_5_7),
    V<TurnSequence>("sequence_empty", nullptr, ""),
    V<TurnSequence>("sequence_every_field", [](auto& r) {
        r.internal_hit = HitOf(1);
        r.turns = {New<Turn>(), New<Turn>([](Turn& t) { t.hits = {HitOf(1)}; })};
        r.result = New<Outcome>([](Outcome& o) { o.winner = 2; });
    }, "0A 06 " HIT_1 " 12 00 12 08 0A 06 " HIT_1 " 1A 02 08 02"),
    V<TurnSequence>("sequence_empty_result", [](auto& r) { r.result = New<Outcome>(); }, "1A 00"),
    // Touch crush.
    V<TouchCrush>("crush_zero", nullptr, "08 00"),
    V<TouchCrush>("crush", [](auto& r) { r.id = 300; }, "08 AC 02"),
    V<TouchCrushACK>("crushed_zero", nullptr, "08 00"),
    V<TouchCrushACK>("crushed", [](auto& r) { r.ret = 4; }, "08 04"),
    // Battle keys.
    V<UseBattleKey>("key_of_zeros", nullptr, "08 00 10 00"),
    V<UseBattleKey>("key", [](auto& r) {
        r.key_id = 1;
        r.battle_id = 2;
    }, "08 01 10 02"),
    V<UseBattleKeyACK>("key_used_without_record", nullptr, "08 00"),
    V<UseBattleKeyACK>("key_used", [](auto& r) {
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.key_id = 2;
            t.start_time = 3;
        });
    }, "08 00 12 06 08 01 10 02 18 03"),
};

class BoardTurnBattleKeyVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(BoardTurnBattleKeyVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(BoardTurnBattleKeyVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(BoardTurnBattleKey, BoardTurnBattleKeyVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<SkillAlert>("targets_packed", "22 02 03 00", [](auto& r) { r.target_pos_list = {3, 0}; }, "20 03 20 00"),
    R<SkillAlert>("targets_in_both_forms_in_input_order", "20 01 22 02 03 00 20 05",
     [](auto& r) { r.target_pos_list = {1, 3, 0, 5}; }, "20 01 20 03 20 00 20 05"),
    R<TileObjEvent>("tile_lists_packed", "1A 01 03 12 02 01 02", [](auto& r) {
        r.skill_index = {1, 2};
        r.delete_index = {3};
    }, "10 01 10 02 18 03"),
    R<Turn>("hit_damage_packed", "0A 09 08 00 10 00 18 00 2A 01 07 0A 00", [](auto& r) {
        r.hits = {HitOf(0, 0, {7}), HitOf(0)};
    }, "0A 08 08 00 10 00 18 00 28 07 0A 06 08 00 10 00 18 00"),
    R<TurnSequence>("result_twice_merges", "1A 02 08 01 1A 04 12 02 08 03", [](auto& r) {
        r.result = New<Outcome>([](Outcome& o) {
            o.winner = 1;
            o.charas = {Chara(3, 0)};
        });
    }, "1A 06 08 01 12 02 08 03"),
    R<CharacterOutcome>("character_hp_minus_one", "10 FF FF FF FF FF FF FF FF FF 01", [](auto& r) { r = *Chara(0, -1); },
     "10 FF FF FF FF FF FF FF FF FF 01"),
    Into<UseBattleKeyACK>("record_merges_into_the_one_held", [](auto& r) {
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.stop_time = 9;
        });
    }, "12 02 10 02", [](auto& r) {
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.key_id = 2;
            t.stop_time = 9;
        });
    }, "08 00 12 08 08 01 10 02 18 00 20 09"),
};

class BoardTurnBattleKeyReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(BoardTurnBattleKeyReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(BoardTurnBattleKey, BoardTurnBattleKeyReads, ::testing::ValuesIn(READS), CaseName());

const WriteFailure WRITE_FAILURES[] = {
    WF<Turn>("absent_hit", [](auto& r) { r.hits = {nullptr}; }, "0A", WireErrorCode::NullReference),
};

class BoardTurnBattleKeyWriteFailures : public ::testing::TestWithParam<WriteFailure> {};
TEST_P(BoardTurnBattleKeyWriteFailures, StopTheWholeMessage) { ExpectWriteFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(BoardTurnBattleKey, BoardTurnBattleKeyWriteFailures, ::testing::ValuesIn(WRITE_FAILURES),
                         CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<SkillAlert>("targets_packed_past_the_end", "22 03 03 00", WireErrorCode::LengthPastEnd),
    RF<TileObjEvent>("position_as_a_string", "0A 00", WireErrorCode::WrongWireType),
    RF<TurnSequence>("turn_as_a_number", "10 00", WireErrorCode::WrongWireType),
};

class BoardTurnBattleKeyReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(BoardTurnBattleKeyReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(BoardTurnBattleKey, BoardTurnBattleKeyReadFailures, ::testing::ValuesIn(READ_FAILURES),
                         CaseName());

}  // namespace
