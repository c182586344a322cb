// Byte vectors of the board, turn and battle key records, on both sides: lists of positions one
// field per element (zero elements included), signed numbers in ten bytes when negative.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace board_turn_battle_key_vectors {

using Outcome = TurnSequence::Result;
using CharacterOutcome = TurnSequence::Result::Character;

// HitOf passes the three values through a lambda that New runs on the fresh record, and touches no
// other field. Fields 2 and 3 therefore stay at zero in both macros below, and a caller giving
// only an attacker gets an act_results of 0 and an empty damage list.
std::shared_ptr<Hit> HitOf(uint32_t attacker, uint32_t actResults = 0, std::vector<uint32_t> damage = {}) {
    return New<Hit>([&](Hit& r) {
        r.attacker = attacker;
        r.act_results = actResults;
        r.damage_values = damage;
    });
}
// Bytes of HitOf(1): fields 2 and 3 are written at zero, while act_results and the empty damage
// list leave no bytes. It is a macro rather than a constant so that the compiler can join it with
// the literals around it, as in "0A 06 " HIT_1.
#define HIT_1 "08 01 10 00 18 00"
// Bytes of HitOf(0, 5, {7}): act_results is field 4 and the damage is field 5, which makes ten
// bytes and so the length 0A in front of it in turn_two_hits.
#define HIT_0_5_7 "08 00 10 00 18 00 20 05 28 07"

// Both fields are left out at zero, so Chara(0, 0) takes no bytes and shows up in a list as "12
// 00". A negative hp is widened to 64 bits: -2 becomes FE, eight times FF, then 01.
std::shared_ptr<CharacterOutcome> Chara(uint32_t index, int32_t hp) {
    return New<CharacterOutcome>([&](CharacterOutcome& r) {
        r.index = index;
        r.hp = hp;
    });
}

// Each entry pairs a record, built by its lambda, with its bytes. A null in place of the lambda
// means that no field is set. A key byte is the field number times eight plus the wire type: 20 is
// field 4 as a varint, 22 the same field with a length.
const RecordCase VECTORS[] = {
    // Board records.
    Vector<SkillAlert>("alert_new", nullptr, ""),
    Vector<SkillAlert>("alert_targets_with_a_zero", [](auto& r) { r.target_pos_list = {3, 0}; }, "20 03 20 00"),
    Vector<SkillAlert>("alert_every_field", [](auto& r) {
        r.index = 1;
        r.uid = 2;
        r.skill_id = 3;
        r.target_pos_list = {4};
    }, "08 01 10 02 18 03 20 04"),
    Vector<TileObjEvent>("tile_new", nullptr, ""),
    Vector<TileObjEvent>("tile_deletions_only", [](auto& r) { r.delete_index = {1, 2}; }, "18 01 18 02"),
    Vector<TileObjEvent>("tile_every_field", [](auto& r) {
        // A pos of zero would be left out, as in tile_deletions_only, but the zero inside
        // skill_index is kept as "10 00": dropping it would shift the positions of the elements
        // after it.
        r.pos = 5;
        r.skill_index = {1, 0};
        r.delete_index = {3};
    }, "08 05 10 01 10 00 18 03"),
    // Turns.
    Vector<CharacterOutcome>("character_negative_hp", [](auto& r) { r = *Chara(0, -2); }, "10 FE FF FF FF FF FF FF FF FF 01"),
    Vector<CharacterOutcome>("character_of_zeros", nullptr, ""),
    Vector<CharacterOutcome>("character", [](auto& r) { r = *Chara(1, 5); }, "08 01 10 05"),
    Vector<Outcome>("result_winner_minus_one", [](auto& r) { r.winner = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<Outcome>("result_of_zeros", nullptr, ""),
    Vector<Outcome>("result_characters", [](auto& r) {
        // The second character has only zeros, yet it keeps its entry as "12 00", so the list
        // still has two elements when read.
        r.winner = 1;
        r.charas = {Chara(1, 5), Chara(0, 0)};
    }, "08 01 12 04 08 01 10 05 12 00"),
    Vector<Turn>("turn_without_hits", nullptr, ""),
    Vector<Turn>("turn_two_hits", [](auto& r) { r.hits = {HitOf(1), HitOf(0, 5, {7})}; },
     "0A 06 " HIT_1 " 0A 0A " HIT_0_5_7),
    Vector<TurnSequence>("sequence_empty", nullptr, ""),
    Vector<TurnSequence>("sequence_every_field", [](auto& r) {
        // The empty turn is written as "12 00". The second turn has length 08: a key, a length and
        // the six bytes of HIT_1.
        r.internal_hit = HitOf(1);
        r.turns = {New<Turn>(), New<Turn>([](Turn& t) { t.hits = {HitOf(1)}; })};
        r.result = New<Outcome>([](Outcome& o) { o.winner = 2; });
    }, "0A 06 " HIT_1 " 12 00 12 08 0A 06 " HIT_1 " 1A 02 08 02"),
    Vector<TurnSequence>("sequence_empty_result", [](auto& r) { r.result = New<Outcome>(); }, "1A 00"),
    // Touch crush.
    Vector<TouchCrush>("crush_zero", nullptr, "08 00"),
    Vector<TouchCrush>("crush", [](auto& r) { r.id = 300; }, "08 AC 02"),
    Vector<TouchCrushACK>("crushed_zero", nullptr, "08 00"),
    Vector<TouchCrushACK>("crushed", [](auto& r) { r.ret = 4; }, "08 04"),
    // Battle keys.
    Vector<UseBattleKey>("key_of_zeros", nullptr, "08 00 10 00"),
    Vector<UseBattleKey>("key", [](auto& r) {
        r.key_id = 1;
        r.battle_id = 2;
    }, "08 01 10 02"),
    Vector<UseBattleKeyACK>("key_used_without_record", nullptr, "08 00"),
    Vector<UseBattleKeyACK>("key_used", [](auto& r) {
        // The outer "08 00" is written even though nothing sets it. Inside the record the unset
        // stop_time, field 4, leaves no bytes, so the length is 06.
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.key_id = 2;
            t.start_time = 3;
        });
    }, "08 00 12 06 08 01 10 02 18 03"),
};

RECORD_CASES(BoardTurnBattleKey, BoardTurnBattleKeyVectors, VECTORS);

// Here the input need not be what the writer would produce: each entry gives the input, the record
// expected from it and the bytes that record is written back as. Packed lists come in with one
// length and go out one key per element.
const RecordCase READS[] = {
    Read<SkillAlert>("targets_packed", "22 02 03 00", [](auto& r) { r.target_pos_list = {3, 0}; }, "20 03 20 00"),
    Read<SkillAlert>("targets_in_both_forms_in_input_order", "20 01 22 02 03 00 20 05",
     [](auto& r) { r.target_pos_list = {1, 3, 0, 5}; }, "20 01 20 03 20 00 20 05"),
    Read<TileObjEvent>("tile_lists_packed", "1A 01 03 12 02 01 02", [](auto& r) {
        // The input has field 3 before field 2. The order between fields is not kept: the record
        // is written back with field 2 first.
        r.skill_index = {1, 2};
        r.delete_index = {3};
    }, "10 01 10 02 18 03"),
    Read<Turn>("hit_damage_packed", "0A 09 08 00 10 00 18 00 2A 01 07 0A 00", [](auto& r) {
        // The first hit shrinks from nine bytes to eight, because "2A 01 07" is written back as
        // "28 07". The second arrives as an empty "0A 00" and grows to six bytes, since its three
        // leading fields are written even at zero.
        r.hits = {HitOf(0, 0, {7}), HitOf(0)};
    }, "0A 08 08 00 10 00 18 00 28 07 0A 06 08 00 10 00 18 00"),
    Read<TurnSequence>("result_twice_merges", "1A 02 08 01 1A 04 12 02 08 03", [](auto& r) {
        // The second result does not replace the first: winner comes from the first piece and the
        // character from the second, and they are written as one field of six bytes.
        r.result = New<Outcome>([](Outcome& o) {
            o.winner = 1;
            o.charas = {Chara(3, 0)};
        });
    }, "1A 06 08 01 12 02 08 03"),
    Read<CharacterOutcome>("character_hp_minus_one", "10 FF FF FF FF FF FF FF FF FF 01", [](auto& r) { r = *Chara(0, -1); },
     "10 FF FF FF FF FF FF FF FF FF 01"),
    Into<UseBattleKeyACK>("record_merges_into_the_one_held", [](auto& r) {
        // The record already holds these values before the read. The input carries only key_id, so
        // battle_id and stop_time must survive.
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.stop_time = 9;
        });
    }, "12 02 10 02", [](auto& r) {
        // Written back, the merged record takes eight bytes: start_time, which neither side set,
        // appears as "18 00", and stop_time follows because it is not zero.
        r.record = New<ActivityBattleTime>([](ActivityBattleTime& t) {
            t.battle_id = 1;
            t.key_id = 2;
            t.stop_time = 9;
        });
    }, "08 00 12 08 08 01 10 02 18 00 20 09"),
};

RECORD_CASES(BoardTurnBattleKey, BoardTurnBattleKeyReads, READS);

// The bytes given are those already written when the failure comes. A null hit is noticed after
// its key, so "0A" is there without a length.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<Turn>("absent_hit", [](auto& r) { r.hits = {nullptr}; }, "0A", WireErrorCode::NullReference),
};

RECORD_CASES(BoardTurnBattleKey, BoardTurnBattleKeyWriteFailures, WRITE_FAILURES);

// In the first case the length 3 is followed by only two bytes. In the others the field number is
// known but its wire type is not the one the field takes: pos arrives with a length, and a turn
// arrives as a varint.
const RecordCase READ_FAILURES[] = {
    ReadFails<SkillAlert>("targets_packed_past_the_end", "22 03 03 00", WireErrorCode::LengthPastEnd),
    ReadFails<TileObjEvent>("position_as_a_string", "0A 00", WireErrorCode::WrongWireType),
    ReadFails<TurnSequence>("turn_as_a_number", "10 00", WireErrorCode::WrongWireType),
};

RECORD_CASES(BoardTurnBattleKey, BoardTurnBattleKeyReadFailures, READ_FAILURES);

}  // namespace board_turn_battle_key_vectors
