// Byte vectors of the activity boss battle: positions, turns, battle times, entering and the
// resource record.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace activity_boss_battle_vectors {

// A row names a record type, fills an instance and gives the bytes it should be written as, in
// hex. A key byte is the field number times 8 plus the wire type: 08 is field 1 as a plain number,
// 0A is field 1 with a length. Rows with Fresh show which fields go out even at zero: a new
// ActivityItemPos writes its id as 08 00 but none of its other fields.
const std::vector<RecordCase> WRITES = {
    Vector<ActivityItemPos>("fresh_position_writes_its_id", Fresh, "08 00"),
    Vector<ActivityItemPos>("position_id_and_x", [](auto& r) {
        // Field 1 takes the 3, and key 18 (3 * 8) puts x in field 3. Fields 2 and 4 are not set
        // and leave no bytes.
        r.id = 3;
        r.x = 5;
    }, "08 03 18 05"),
    Vector<ActivityItemPos>("every_field", [](auto& r) {
        // Four different values, so two fields written under each other's key would change the
        // bytes.
        r.id = 1;
        r.faction = 2;
        r.x = 3;
        r.y = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<ActivityBattleTurn>("turn_with_a_fresh_position_is_never_empty",
                               [](auto& r) { r.character = New<ActivityItemPos>(); }, "0A 02 08 00"),
    Vector<ActivityBattleTurn>("turn_without_a_position", Fresh, ""),
    Vector<ActivityBattleTime>("fresh_battle_time", Fresh, "08 00 10 00 18 00"),
    Vector<ActivityBattleTime>("battle_time_stop_written_when_set", [](auto& r) {
        // Fields 1 and 3 still go out as zeros around key_id. The stop time has key 20, which the
        // fresh row lacks, and 300 takes two bytes: AC 02 is 0x2C + 2 * 128 = 44 + 256.
        r.key_id = 2;
        r.stop_time = 300;
    }, "08 00 10 02 18 00 20 AC 02"),
    Vector<ActivityBattleInfo>("battle_info_two_fresh_records", [](auto& r) {
        // Equal elements are not folded together: the list gives one 0A field per element, and
        // length 06 covers the three zero pairs of a fresh record.
        r.records.push_back(New<ActivityBattleTime>());
        r.records.push_back(New<ActivityBattleTime>());
    }, "0A 06 08 00 10 00 18 00 0A 06 08 00 10 00 18 00"),
    Vector<ActivityEnter>("fresh_enter_writes_activity_id", Fresh, "08 00"),
    Vector<ActivityEnter>("enter_with_friend", [](auto& r) {
        // The text is field 3: key 1A, length 02, then the letters 61 62. The unset team_index
        // leaves no key 10 between the two.
        r.activity_id = 7;
        r.friend_uid = "ab";
    }, "08 07 1A 02 61 62"),
    Vector<ActivityEnter>("enter_empty_friend_not_written", [](auto& r) {
        // Setting an empty friend_uid leaves no 1A key, while activity_id goes out at zero in
        // front of the team index.
        r.team_index = 2;
        r.friend_uid = "";
    }, "08 00 10 02"),
    Vector<ActivityBattleRewardACK>("battle_result_minus_one", [](auto& r) { r.battle_result = -1; },
                                    "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<ActivityBattleRewardACK>("battle_result_zero_writes_nothing", Fresh, ""),
    Vector<ActivityBattleEnterACK>("enter_reply_boss_attack_only", [](auto& r) {
        // Key 22 is 4 * 8 + 2, a record in field 4 with a length of four bytes. The lists and hit
        // points of the reply stay unset and add nothing.
        r.boss_attack = New<ActivityBattleBossAttack>([](auto& a) {
            a.type = 1;
            a.value = 2;
        });
    }, "22 04 08 01 10 02"),
    Vector<ActivityBattleEnterACK>("enter_reply_lists_and_next_attack", [](auto& r) {
        // The keys 0A, 10, 32, 38 and 42 stand for fields 1, 2, 6, 7 and 8, in rising order. The
        // fresh position is two bytes long because its id is written at zero.
        r.items.push_back(New<ActivityItemPos>());
        r.boss_hp = 100;
        r.card_damage_list.push_back(New<ActivityBattleDamage>([](auto& d) { d.damage = 9; }));
        r.self_cur_hp = 1;
        // A fresh attack has nothing to write, yet holding one still shows as 42 00, a record of
        // length zero.
        r.boss_attack_next = New<ActivityBattleBossAttack>();
    }, "0A 02 08 00 10 64 32 02 18 09 38 01 42 00"),
    Vector<ActivityBattleRevivalACK>("revival_reply", [](auto& r) {
        // 20 is 14 in hex, under key 18 for field 3; field 2 is skipped.
        r.success = true;
        r.self_cur_hp = 20;
    }, "08 01 18 14"),
    Vector<ActivityBattleTurnACK>("turn_reply_with_an_attack_action", [](auto& r) {
        // The records land in fields 4, 7 and 8 (keys 22, 3A, 42). The buff with id 4 and the
        // fresh one are both two bytes long, since the id is written either way.
        r.buff_next = New<ActivityItemPos>([](auto& p) { p.id = 4; });
        r.remove_buff.push_back(New<ActivityItemPos>());
        r.card_attack_actions.push_back(New<ActivityBattleTurnACK::CardAttackAction>([](auto& a) {
            // Inside the action these are fields 2 and 7 (keys 10 and 38), which makes up its
            // length of 04.
            a.id2 = 1;
            a.attack_type = 2;
        }));
    }, "22 02 08 04 3A 02 08 00 42 04 10 01 38 02"),
    Vector<ActivityAssistFriendsACK>("assist_ally_with_one_character", [](auto& r) {
        // The outer length 0A is the sum of three parts: 3 bytes for uid, 4 for the one character
        // and 3 for name, 10 in total. A change to one part must be carried into that length.
        r.allies.push_back(New<ActivityAssistFriendsACK::Ally>([](auto& a) {
            a.uid = "a";
            a.chars.push_back(New<ActivityAssistFriendsACK::Ally::Character>([](auto& c) { c.id = 1; }));
            a.name = "b";
        }));
    }, "0A 0A 0A 01 61 12 02 08 01 32 01 62"),
    Vector<ActivityInfo>("info_with_a_fresh_ally", [](auto& r) {
        // Key 52 is field 10 as a record; the fresh ally inside it is empty, hence length 00.
        r.id = 2;
        r.ally = New<ActivityInfo::Ally>();
    }, "08 02 52 00"),
    Vector<ActivityEnterACK>("enter_ack_resource_stamina", [](auto& r) {
        // Stamina is field 7 of the nested resource (38 01), and the 18 03 after it belongs to the
        // reply again, because length 02 closes the resource.
        r.resource = New<Resource>([](auto& s) { s.stamina = 1; });
        r.cur_blade_soul = 3;
    }, "0A 02 38 01 18 03"),
    Vector<ActivityExitACK>("record_without_fields_writes_nothing", Fresh, ""),
    Vector<ActivityBattleRevival>("record_without_fields_writes_what_it_retained",
                                  [](auto& r) { Retain(r, "10 01"); }, "10 01"),
};

// A row gives the incoming bytes, the record they should produce and the bytes that record is then
// written as. The last can differ from the first: an empty battle time comes back with its three
// zero fields.
const std::vector<RecordCase> READS = {
    Read<ActivityBattleTime>("empty_battle_time", "", Fresh, "08 00 10 00 18 00"),
    Read<ActivityExit>("record_without_fields_keeps_every_field", "08 05 12 01 61",
                       [](auto& r) { Retain(r, "08 05 12 01 61"); }, "08 05 12 01 61"),
    Read<ActivityBattleTurn>("position_seen_twice_merges", "0A 02 08 03 0A 02 18 05",
                             [](auto& r) {
                                  // Field 1 arrives twice, once with id 3 and once with x 5. The
                                  // second adds to the first instead of replacing it, so both
                                  // values are expected in one position, written back as a single
                                  // field of length 04.
                                  r.character = New<ActivityItemPos>([](auto& p) {
                                      p.id = 3;
                                      p.x = 5;
                                  });
                             },
                             "0A 04 08 03 18 05"),
};

// Nothing else here refers to WRITES, so a new row needs no more than its place in the table.
RECORD_CASES(Vectors, ActivityBossBattleWrites, WRITES);

RECORD_CASES(Vectors, ActivityBossBattleReads, READS);

}  // namespace activity_boss_battle_vectors
