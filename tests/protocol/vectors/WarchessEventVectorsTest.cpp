// Byte vectors of the warchess event record and its nested records, on both sides: the result's
// victory on every call, the one 64-bit attribute value, the skill use without field 5, and
// fields 16 and 17 behind two-byte keys.

#include <gtest/gtest.h>

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/WarchessMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace warchess_event_vectors {

using M = WarchessMsg;

// The value is 64 bits wide, unlike the type. 0x100000000 therefore encodes as four 80 bytes, 28
// empty bits, followed by 10, which is 16 shifted by 28.
std::shared_ptr<M::Effect::Attrib> Attrib(uint32_t type, uint64_t value) {
    return New<M::Effect::Attrib>([&](M::Effect::Attrib& r) {
        r.attrib_type = type;
        r.attrib_value = value;
    });
}

// With the default uid of zero only the index reaches the wire, as in 08 02 for Deleted(2).
std::shared_ptr<M::DeleteObj> Deleted(uint32_t index, uint32_t uid = 0) {
    return New<M::DeleteObj>([&](M::DeleteObj& r) {
        r.index = index;
        r.uid = uid;
    });
}

std::shared_ptr<M::ObjInfo> Info(uint32_t uid) {
    return New<M::ObjInfo>([&](M::ObjInfo& r) { r.uid = uid; });
}

// One new element in every list, every counter set.
void EveryField(M& r) {
    // The elements have default contents, so most contribute just a key and a zero length, and the
    // expected bytes show mainly the order of the fields.
    r.addobj = {New<M::AddObj>()};
    r.deleteobj = {New<M::DeleteObj>()};
    r.useskill = {New<M::UseSkill>()};
    r.effect = {New<M::Effect>()};
    r.dead = {New<M::Dead>()};
    r.move = {New<M::Move>()};
    // The exception among the empty elements: its false victory is written, giving 3A 02 10 00.
    r.result = {New<M::WarResult>()};
    r.add_bench = {New<M::AddBench>()};
    r.team_info_list = {New<M::ObjInfo>()};
    r.enemy_info_list = {New<M::ObjInfo>()};
    r.index_max = 1;
    r.residual_step = 2;
    r.mp = 3;
    r.skill_alert = {New<SkillAlert>()};
    r.step_limit = {New<StepLimit>()};
    // Field 16 is the first whose key no longer fits in one byte: 16 * 8 = 128 becomes 80 01, and
    // field 17 becomes 88 01.
    r.msg_index = 4;
    r.round_times = 5;
}

// Each case gives the record to build and its exact bytes. A null filler stands for a newly
// created record, which is empty on the wire except for the result with its 10 00.
const RecordCase VECTORS[] = {
    // The event record.
    Vector<M>("events_new", nullptr, ""),
    Vector<M>("events_one_new_result", [](auto& r) { r.result = {New<M::WarResult>()}; }, "3a 02 10 00"),
    Vector<M>("events_message_index_two_byte_key", [](auto& r) { r.msg_index = 300; }, "80 01 ac 02"),
    Vector<M>("events_round_two_byte_key", [](auto& r) { r.round_times = 1; }, "88 01 01"),
    Vector<M>("events_every_field_in_table_order", EveryField,
     "0A 00 12 00 1A 00 22 00 2A 00 32 00 3A 02 10 00 42 00 4A 00 52 00 58 01 60 02 68 03 72 00 7A 00 80 01 04 88 01 05"),
    Vector<M>("events_lists_in_list_order", [](auto& r) {
        // Index 2 stands before index 1 on purpose: elements keep their list order and are not
        // sorted.
        r.deleteobj = {Deleted(2), Deleted(1, 7)};
        // Both lists hold the same element type and differ only in their keys, 4A for field 9 and
        // 52 for field 10.
        r.team_info_list = {Info(1)};
        r.enemy_info_list = {Info(2), Info(3)};
    }, "12 02 08 02 12 04 08 01 10 07 4A 02 08 01 52 02 08 02 52 02 08 03"),
    // Results.
    Vector<M::WarResult>("result_new", nullptr, "10 00"),
    Vector<M::WarResult>("result_victory", [](auto& r) {
        r.index = 3;
        r.victory = true;
    }, "08 03 10 01"),
    // Effects and their attributes.
    Vector<M::Effect::Attrib>("attribute_one_above_uint32", [](auto& r) { r = *Attrib(0, 0x100000000ull); },
     "10 80 80 80 80 10"),
    Vector<M::Effect::Attrib>("attribute_zero", nullptr, ""),
    Vector<M::Effect::Attrib>("attribute_largest", [](auto& r) { r = *Attrib(1, ~0ull); },
     "08 01 10 FF FF FF FF FF FF FF FF FF 01"),
    Vector<M::Effect>("effect_new", nullptr, ""),
    Vector<M::Effect>("effect_every_field", [](auto& r) {
        // Each number equals its own field number, so two swapped fields would change the bytes.
        // Field 13 is the attribute list.
        r.index = 1;
        r.uid = 2;
        r.skillid = 3;
        r.effect_type = 4;
        r.effect_value = 5;
        r.hp = 6;
        r.attacker_uid = 7;
        r.shield_value = 8;
        r.buffid = 9;
        r.effectid = 10;
        r.always_hit_value = 11;
        r.haul_pos = 12;
        // The all-zero attribute still writes 6A 00; dropping it would shorten the list for the
        // reader.
        r.attrib_list = {Attrib(1, 2), Attrib(0, 0)};
        r.portrait_id = 14;
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0A 58 0B 60 0C 6A 04 08 01 10 02 6A 00 70 0E"),
    Vector<M::EffectInfo>("effect_info", [](auto& r) {
        r.effectid = 1;
        // The first effect is empty and takes 12 00, so the second stays second after reading.
        r.effect = {New<M::Effect>(), New<M::Effect>([](M::Effect& e) { e.hp = 3; })};
    }, "08 01 12 00 12 02 30 03"),
    Vector<M::EffectInfo>("effect_info_new", nullptr, ""),
    // Skill uses.
    Vector<M::UseSkill>("skill_multi_uid_only", [](auto& r) { r.multi_uid = 5; }, "30 05"),
    Vector<M::UseSkill>("skill_every_field", [](auto& r) {
        r.index = 1;
        r.uid = 2;
        r.skillid = 3;
        r.target_pos = 4;
        // The value is 6 because multi_uid is field 6 and the table has no field 5: the bytes go
        // from 20 04 straight to 30 06.
        r.multi_uid = 6;
        // Lengths nest from the inside out: the effect takes two bytes, and the info around it 08
        // 07 12 02 08 01, six bytes, hence 3A 06.
        r.effect_info = {New<M::EffectInfo>([](M::EffectInfo& i) {
            i.effectid = 7;
            i.effect = {New<M::Effect>([](M::Effect& e) { e.index = 1; })};
        })};
        r.bond_tid = 8;
        // List numbers are written unpacked, one key per element, and a zero element is written
        // too, unlike a zero in a single field.
        r.target_pos_list = {9, 0};
    }, "08 01 10 02 18 03 20 04 30 06 3A 06 08 07 12 02 08 01 40 08 48 09 48 00"),
    // Moves.
    Vector<M::Move>("move_positions", [](auto& r) { r.pos_list = {3, 4}; }, "20 03 20 04"),
    Vector<M::Move>("move_every_field", [](auto& r) {
        r.index = 1;
        r.uid = 2;
        // False would be left out here, as the move_positions case shows, whereas a result writes
        // its victory in either state.
        r.succeed = true;
        r.pos_list = {3};
        // The second event is empty and still takes its place as 2A 00.
        r.pos_event_index = {New<TileObjEvent>([](TileObjEvent& e) { e.pos = 1; }), New<TileObjEvent>()};
    }, "08 01 10 02 18 01 20 03 2A 02 08 01 2A 00"),
    // The other event records.
    Vector<M::AddObj>("add_new", nullptr, ""),
    Vector<M::AddObj>("add_every_object", [](auto& r) {
        r.index = 1;
        r.type = 2;
        // An object that is present but empty is written as a key with length zero; the object
        // pointers left null in add_new write nothing.
        r.self_team = New<WarchessCrad>();
        // Gives the enemy card a uid because both teams share one type, so only this content and
        // the key 22 tell it from self_team.
        r.enemy_team = New<WarchessCrad>([](WarchessCrad& c) { c.uid = 9; });
        r.monster = New<WarchessMonster>();
        r.special = New<WarchessSpecial>();
        r.npc = New<WarchessNPC>();
        r.point = New<WarchessPoint>();
    }, "08 01 10 02 1A 00 22 02 08 09 2A 00 32 00 3A 00 42 00"),
    Vector<M::AddObj>("add_monster_only", [](auto& r) { r.monster = New<WarchessMonster>([](WarchessMonster& m) { m.hp = 3; }); },
     "2A 02 20 03"),
    Vector<M::DeleteObj>("delete", [](auto& r) { r = *Deleted(1, 2); }, "08 01 10 02"),
    Vector<M::DeleteObj>("delete_new", nullptr, ""),
    Vector<M::Dead>("death", [](auto& r) {
        r.index = 1;
        r.uid = 2;
        r.skillid = 3;
    }, "08 01 10 02 18 03"),
    Vector<M::AddBench>("bench", [](auto& r) {
        // Six numbers of the same type: distinct values matching the field numbers expose any
        // mix-up between them.
        r.index = 1;
        r.uid = 2;
        r.pos = 3;
        r.action_pos = 4;
        r.dead_uid = 5;
        r.birth_pos = 6;
    }, "08 01 10 02 18 03 20 04 28 05 30 06"),
    Vector<M::ObjInfo>("object_state", [](auto& r) {
        r.uid = 1;
        r.hp = 2;
        r.skill_cd = 3;
        r.ultimate_cd = 4;
        r.maxhp = 5;
    }, "08 01 10 02 18 03 20 04 28 05"),
    Vector<M::ObjInfo>("object_state_new", nullptr, ""),
    // The carrier.
    Vector<WarchessTimelySyncMsg>("sync_without_events", nullptr, ""),
    Vector<WarchessTimelySyncMsg>("sync_new_events", [](auto& r) { r.msg = New<M>(); }, "0a 00"),
    Vector<WarchessTimelySyncMsg>("sync_events", [](auto& r) { r.msg = New<M>([](M& m) { m.mp = 3; }); }, "0a 02 68 03"),
};

RECORD_CASES(WarchessEvent, WarchessEventVectors, VECTORS);

// Here the input may differ from the bytes written afterwards. Packed lists are accepted and mix
// with single elements: 4A 02 09 00 48 01 gives 9, 0, 1, which is written back unpacked. A false
// written out as 18 00 is read and then dropped.
const RecordCase READS[] = {
    Read<M>("events_from_nothing", "", [](auto&) {}, ""),
    Read<M::UseSkill>("skill_field_five_kept", "30 05 28 07", [](auto& r) {
        r.multi_uid = 5;
        // Field 5 is unknown to the skill use, so its raw bytes are kept and follow the known
        // fields.
        SetUnknown(r, "28 07");
    }, "30 05 28 07"),
    Read<M::UseSkill>("skill_targets_packed", "4A 02 09 00 48 01", [](auto& r) { r.target_pos_list = {9, 0, 1}; },
     "48 09 48 00 48 01"),
    Read<M::Move>("move_positions_packed", "22 02 03 04", [](auto& r) { r.pos_list = {3, 4}; }, "20 03 20 04"),
    Read<M::Move>("move_false_written_out", "18 00 20 03", [](auto& r) { r.pos_list = {3}; }, "20 03"),
    Read<M>("same_element_type_two_lists", "52 02 08 02 4A 02 08 01 52 02 08 03", [](auto& r) {
        // The input alternates between the two lists. Each element must land in the list of its
        // key, and writing groups them again with field 9 first.
        r.team_info_list = {Info(1)};
        r.enemy_info_list = {Info(2), Info(3)};
    }, "4A 02 08 01 52 02 08 02 52 02 08 03"),
    Read<M>("counters_take_the_last_value", "68 01 68 03 80 01 01 80 01 02", [](auto& r) {
        // A repeated single field replaces the earlier value, so 1 then 3 leaves mp at 3.
        r.mp = 3;
        r.msg_index = 2;
    }, "68 03 80 01 02"),
    Read<WarchessTimelySyncMsg>("events_twice_merge", "0A 04 12 00 68 01 0A 06 12 02 08 05 68 03", [](auto& r) {
        r.msg = New<M>([](M& m) {
            // The two occurrences of msg are merged into one record: the first brings an empty
            // element and the second index 5, so both remain, while mp goes from 1 to 3.
            m.deleteobj = {Deleted(0), Deleted(5)};
            m.mp = 3;
        });
    }, "0A 08 12 00 12 02 08 05 68 03"),
    Read<WarchessTimelySyncMsg>("sync_from_nothing", "", [](auto&) {}, ""),
    Read<M::AddObj>("object_twice_merges", "1A 02 08 01 1A 02 10 02", [](auto& r) {
        // The second occurrence must fill in pos without resetting the uid read from the first.
        r.self_team = New<WarchessCrad>([](WarchessCrad& c) {
            c.uid = 1;
            c.pos = 2;
        });
    }, "1A 04 08 01 10 02"),
    Into<M::AddObj>("object_merges_into_the_one_held", [](auto& r) {
        r.point = New<WarchessPoint>([](WarchessPoint& p) { p.uid = 1; });
    }, "42 02 18 04", [](auto& r) {
        // Decoding starts from a record that already holds a point, so its uid survives and only
        // z_tempid is added.
        r.point = New<WarchessPoint>([](WarchessPoint& p) {
            p.uid = 1;
            p.z_tempid = 4;
        });
    }, "42 04 08 01 18 04"),
    Read<M::Effect>("attributes_in_order", "6A 02 08 02 6A 02 08 01", [](auto& r) {
        r.attrib_list = {Attrib(2, 0), Attrib(1, 0)};
    }, "6A 02 08 02 6A 02 08 01"),
};

RECORD_CASES(WarchessEvent, WarchessEventReads, READS);

// Has no members of its own, so the refusals below rest on its type alone.
struct DerivedMonster : WarchessMonster {};

// Refusals while writing. A null pointer in a single field simply means absent, but a null list
// element has no encoding and is an error. It is found after the key of field 7, which is why 3A
// is expected there.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<M::AddObj>("object_of_a_derived_type", [](auto& r) {
        r.index = 1;
        r.monster = MakeCleared<DerivedMonster>();
    }, nullptr, WireErrorCode::UnexpectedSubType),
    WriteFails<WarchessTimelySyncMsg>("derived_object_deep_inside", [](auto& r) {
        r.msg = New<M>([](M& m) {
            // The wrong type sits three levels down, below the events and the added object, and
            // the error must still reach the outermost record.
            m.addobj = {New<M::AddObj>([](M::AddObj& a) { a.monster = MakeCleared<DerivedMonster>(); })};
        });
    }, nullptr, WireErrorCode::UnexpectedSubType),
    WriteFails<M>("absent_result", [](auto& r) { r.result = {nullptr}; }, "3A", WireErrorCode::NullReference),
};

RECORD_CASES(WarchessEvent, WarchessEventWriteFailures, WRITE_FAILURES);

// The largest 64-bit value ends in 01 as its tenth byte, since only one bit is left there; 02
// would need a 65th bit and is malformed. The lone 80 announces a second key byte that does not
// come. 0A 04 32 02 18 02 hides a succeed of 2 in a move inside the events.
const RecordCase READ_FAILURES[] = {
    ReadFails<M::WarResult>("victory_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<M::Move>("succeed_two", "18 02", WireErrorCode::InvalidBoolean),
    ReadFails<M::Effect::Attrib>("attribute_beyond_64_bits", "10 FF FF FF FF FF FF FF FF FF 02", WireErrorCode::MalformedVarint),
    ReadFails<WarchessTimelySyncMsg>("bad_flag_deep_inside", "0A 04 32 02 18 02", WireErrorCode::InvalidBoolean),
    ReadFails<M>("message_index_key_cut", "80", WireErrorCode::Truncated),
    ReadFails<M>("result_as_a_number", "38 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(WarchessEvent, WarchessEventReadFailures, READ_FAILURES);

}  // namespace warchess_event_vectors
