// Bytes of the war-chess records: pieces, begin and resumption, the steps of both sides and the
// event batch with its event records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/WarchessMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace warchess_records {

template <class Ack>
RecordCase FreshBatch(std::string name) {
    return Vector<Ack>(std::move(name), [](auto& r) { r.msg = MakeCleared<WarchessMsg>(); }, "0A 00");
}

const RecordCase WARCHESS_VECTORS[] = {
    // Pieces: every field optional.
    Vector<WarchessCrad>("fresh_card", ""),
    Vector<WarchessCrad>("card_with_every_field",
                         [](auto& r) {
                             r.uid = 1;
                             r.pos = 2;
                             r.tempid = 3;
                             r.hp = 100;
                             r.ap = 5;
                             r.maxhp = 100;
                             r.level = 3;
                             r.birth_pos = 2;
                             auto skill = MakeCleared<WarchessCrad::SkillLevel>();
                             skill->skill_id = 7;
                             skill->skill_level = 2;
                             r.skill_level_list = {skill};
                             auto buff = MakeCleared<WarchessBuffData>();
                             buff->buff_uid = 9;
                             buff->buff_template_id = 10;
                             r.buff_data_list = {buff};
                             r.ultimate_cd = 1;
                             r.portrait_id = 300;
                         },
                         "08 01 10 02 18 03 20 64 28 05 38 64 40 03 48 02 52 04 08 07 10 02 5A 04 08 09 10 0A "
                         "60 01 68 AC 02"),
    Vector<WarchessCrad::SkillLevel>("fresh_skill_level", ""),
    Vector<WarchessBuffData>("fresh_buff", ""),
    Vector<WarchessMonster>("monster_with_an_empty_buff",
                            [](auto& r) {
                                r.uid = 1;
                                r.z_tempid = 2;
                                r.buff_data_list = {MakeCleared<WarchessBuffData>()};
                            },
                            "08 01 18 02 42 00"),
    Vector<WarchessSpecial>("special_at_four", [](auto& r) { r.pos = 4; }, "10 04"),
    Vector<WarchessNPC>("npc_at_four", [](auto& r) { r.pos = 4; }, "10 04"),
    Vector<WarchessPoint>("point_at_four", [](auto& r) { r.pos = 4; }, "10 04"),
    Vector<WarchessFightingList>("fighting_list", [](auto& r) { r.team_list = {1, 2}; r.enemy_list = {3}; },
                                 "08 01 08 02 10 03"),
    Vector<WarchessAttackedList>("attacked_list", [](auto& r) { r.enemy_list = {0}; }, "10 00"),

    // Begin, resumption and synchronisation.
    Vector<WarchessBegin>("fresh_begin", ""),
    Vector<WarchessBegin>("begin_without_a_friend_writes_no_field_two", [](auto& r) { r.warchess_id = 3; }, "08 03"),
    Vector<WarchessBegin>("begin_with_a_friend", [](auto& r) { r.warchess_id = 3; r.friend_uid = "u1"; },
                          "08 03 12 02 75 31"),
    Vector<WarchessBeginACK>("board_at_the_start",
                             [](auto& r) {
                                 r.warchess_id = 3;
                                 r.self_team = {MakeCleared<WarchessCrad>()};
                                 r.enemy_team = {MakeCleared<WarchessCrad>()};
                                 r.enemy_team[0]->uid = 2;
                                 r.special = {MakeCleared<WarchessSpecial>()};
                                 r.npc = {MakeCleared<WarchessNPC>()};
                                 r.fight_list = MakeCleared<WarchessFightingList>();
                                 r.point = {MakeCleared<WarchessPoint>()};
                                 r.step_num = 5;
                                 r.step_add = 1;
                                 r.mp = 2;
                             },
                             "08 03 12 00 1A 02 08 02 2A 00 32 00 3A 00 42 00 48 05 50 01 58 02"),
    Vector<WarchessReBeginACK>("fresh_resumption", ""),
    Vector<WarchessReBeginACK>("resumption_fields_from_twelve",
                               [](auto& r) {
                                   r.event_battle_index = 4;
                                   r.attacked_list = MakeCleared<WarchessAttackedList>();
                                   r.team_ultimate_list = {1};
                                   r.skill_alert = {MakeCleared<SkillAlert>()};
                                   r.step_limit = {MakeCleared<StepLimit>()};
                                   r.step_limit[0]->step_num = 2;
                                   r.state = 3;
                               },
                               "60 04 6A 00 70 01 7A 00 82 01 02 18 02 88 01 03"),
    Vector<WarchessRequestReconnection>("reconnect_to_batch_zero_writes_nothing", ""),
    Vector<WarchessRequestReconnection>("reconnect_to_batch_seven", [](auto& r) { r.msg_index = 7; }, "08 07"),
    Vector<WarchessRequestReconnectionACK>("failed_reconnection_is_written", "08 00"),
    Vector<WarchessRequestReconnectionACK>("reconnected", [](auto& r) { r.success = true; }, "08 01"),
    Vector<WarchessWarStart>("war_start", ""),
    FreshBatch<WarchessWarStartACK>("war_started"),
    Vector<WarchessTimelySyncMsg>("sync_without_batch", ""),

    // The steps of both sides.
    Vector<WarchessSelfPrepare>("self_prepare", ""),
    FreshBatch<WarchessSelfPrepareACK>("self_prepared"),
    Vector<WarchesSelfMovePrepare>("prepare_move_of_piece_zero", ""),
    Vector<WarchesSelfMovePrepare>("prepare_move", [](auto& r) { r.uid = 3; }, "08 03"),
    FreshBatch<WarchesSelfMovePrepareACK>("move_prepared"),
    Vector<WarchesSelfMove>("automatic_move",
                            [](auto& r) {
                                r.uid = 3;
                                r.pos_list = {1, 2, 0};
                                r.index = 4;
                                r.is_auto = true;
                            },
                            "08 03 10 01 10 02 10 00 18 04 20 01"),
    FreshBatch<WarchessSelfMoveACK>("moved"),
    Vector<WarchessSelfStandby>("stand_by", [](auto& r) { r.uid = 3; }, "08 03"),
    FreshBatch<WarchessSelfStandbyACK>("stood_by"),
    Vector<WarchessEnemyPrepare>("enemy_prepare", ""),
    FreshBatch<WarchessEnemyPrepareACK>("enemy_prepared"),
    Vector<WarchesEnemyMovePrepare>("prepare_enemy_move", [](auto& r) { r.uid = 8; }, "08 08"),
    FreshBatch<WarchesEnemyMovePrepareACK>("enemy_move_prepared"),
    Vector<WarchessEnemyMove>("enemy_move", [](auto& r) { r.uid = 8; }, "08 08"),
    FreshBatch<WarchessEnemyMoveACK>("enemy_moved"),
    Vector<WarchessSelfAttack>("attack", [](auto& r) { r.uid = 3; }, "08 03"),
    FreshBatch<WarchessSelfAttackACK>("attacked"),
    Vector<WarchessSelfUseSkill>("use_skill", [](auto& r) { r.uid = 1; r.skillid = 2; r.pos = 3; r.target_pos = 4; },
                                 "08 01 10 02 18 03 20 04"),
    FreshBatch<WarchessSelfUseSkillACK>("skill_used"),
    Vector<WarchessEnemyAttack>("enemy_attack", [](auto& r) { r.uid = 8; }, "08 08"),
    FreshBatch<WarchessEnemyAttackACK>("enemy_attacked"),
    Vector<WarchessEnemyUseSkill>("enemy_skill", [](auto& r) { r.uid = 8; }, "08 08"),
    FreshBatch<WarchessEnemyUseSkillACK>("enemy_skill_used"),
    Vector<WarchessBeginHalo>("halo", ""),
    FreshBatch<WarchessBeginHaloACK>("halo_events"),
    Vector<WarchessBossSkillAlert>("boss_alert", ""),
    FreshBatch<WarchessBossSkillAlertACK>("boss_alerted"),
    Vector<WarchessBossUseAlertSkill>("boss_alert_skill", ""),
    FreshBatch<WarchessBossUseAlertSkillACK>("boss_alert_skill_used"),

    // The event batch: twelve lists and five counters, all optional.
    Vector<WarchessMsg>("fresh_batch_writes_nothing", ""),
    Vector<WarchessMsg>("batch_with_every_field",
                        [](auto& r) {
                            auto added = MakeCleared<WarchessMsg::AddObj>();
                            added->index = 1;
                            added->type = 2;
                            r.addobj = {added};
                            auto removed = MakeCleared<WarchessMsg::DeleteObj>();
                            removed->index = 2;
                            removed->uid = 5;
                            r.deleteobj = {removed};
                            r.useskill = {MakeCleared<WarchessMsg::UseSkill>()};
                            r.effect = {MakeCleared<WarchessMsg::Effect>()};
                            r.dead = {MakeCleared<WarchessMsg::Dead>()};
                            r.move = {MakeCleared<WarchessMsg::Move>()};
                            r.result = {MakeCleared<WarchessMsg::WarResult>()};
                            r.add_bench = {MakeCleared<WarchessMsg::AddBench>()};
                            r.team_info_list = {MakeCleared<WarchessMsg::ObjInfo>()};
                            r.team_info_list[0]->uid = 1;
                            r.enemy_info_list = {MakeCleared<WarchessMsg::ObjInfo>()};
                            r.index_max = 9;
                            r.residual_step = 2;
                            r.mp = 1;
                            r.skill_alert = {MakeCleared<SkillAlert>()};
                            r.step_limit = {MakeCleared<StepLimit>()};
                            r.msg_index = 300;
                            r.round_times = 4;
                        },
                        "0A 04 08 01 10 02 12 04 08 02 10 05 1A 00 22 00 2A 00 32 00 3A 02 10 00 42 00 4A 02 08 01 "
                        "52 00 58 09 60 02 68 01 72 00 7A 00 80 01 AC 02 88 01 04"),
    Vector<WarchessMsg::AddObj>("added_piece_without_a_piece_writes_index_and_type",
                                [](auto& r) { r.index = 1; r.type = 2; }, "08 01 10 02"),
    Vector<WarchessMsg::AddObj>("added_piece_of_kind_zero", ""),
    Vector<WarchessMsg::AddObj>("each_kind_of_piece_in_its_own_field",
                                [](auto& r) {
                                    r.self_team = MakeCleared<WarchessCrad>();
                                    r.enemy_team = MakeCleared<WarchessCrad>();
                                    r.monster = MakeCleared<WarchessMonster>();
                                    r.special = MakeCleared<WarchessSpecial>();
                                    r.npc = MakeCleared<WarchessNPC>();
                                    r.point = MakeCleared<WarchessPoint>();
                                },
                                "1A 00 22 00 2A 00 32 00 3A 00 42 00"),
    Vector<WarchessMsg::DeleteObj>("fresh_removal", ""),
    Vector<WarchessMsg::Effect>("effect_with_every_field",
                                [](auto& r) {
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
                                    auto attrib = MakeCleared<WarchessMsg::Effect::Attrib>();
                                    attrib->attrib_type = 1;
                                    attrib->attrib_value = (1ull << 40) + 5;
                                    r.attrib_list = {attrib};
                                    r.portrait_id = 14;
                                },
                                "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0A 58 0B 60 0C "
                                "6A 09 08 01 10 85 80 80 80 80 20 70 0E"),
    Vector<WarchessMsg::Effect::Attrib>("largest_attribute", [](auto& r) { r.attrib_value = ~0ull; },
                                        "10 FF FF FF FF FF FF FF FF FF 01"),
    Vector<WarchessMsg::EffectInfo>("effects_of_one_id",
                                    [](auto& r) {
                                        r.effectid = 1;
                                        r.effect = {MakeCleared<WarchessMsg::Effect>()};
                                    },
                                    "08 01 12 00"),
    Vector<WarchessMsg::UseSkill>("skill_event_without_field_five",
                                  [](auto& r) {
                                      r.index = 1;
                                      r.uid = 2;
                                      r.skillid = 3;
                                      r.target_pos = 4;
                                      r.multi_uid = 6;
                                      r.effect_info = {MakeCleared<WarchessMsg::EffectInfo>()};
                                      r.bond_tid = 8;
                                      r.target_pos_list = {9};
                                  },
                                  "08 01 10 02 18 03 20 04 30 06 3A 00 40 08 48 09"),
    Vector<WarchessMsg::Dead>("death", [](auto& r) { r.index = 1; r.uid = 2; r.skillid = 3; }, "08 01 10 02 18 03"),
    Vector<WarchessMsg::Move>("move_with_a_tile_event",
                              [](auto& r) {
                                  r.index = 1;
                                  r.uid = 2;
                                  r.succeed = true;
                                  r.pos_list = {3, 4};
                                  r.pos_event_index = {MakeCleared<TileObjEvent>()};
                                  r.pos_event_index[0]->pos = 4;
                              },
                              "08 01 10 02 18 01 20 03 20 04 2A 02 08 04"),
    Vector<WarchessMsg::AddBench>("from_the_bench",
                                  [](auto& r) {
                                      r.index = 1;
                                      r.uid = 2;
                                      r.pos = 3;
                                      r.action_pos = 4;
                                      r.dead_uid = 5;
                                      r.birth_pos = 6;
                                  },
                                  "08 01 10 02 18 03 20 04 28 05 30 06"),
    Vector<WarchessMsg::ObjInfo>("piece_state",
                                 [](auto& r) {
                                     r.uid = 1;
                                     r.hp = 2;
                                     r.skill_cd = 3;
                                     r.ultimate_cd = 4;
                                     r.maxhp = 5;
                                 },
                                 "08 01 10 02 18 03 20 04 28 05"),
    Vector<WarchessMsg::WarResult>("defeat_at_index_zero_writes_only_field_two", "10 00"),
    Vector<WarchessMsg::WarResult>("victory", [](auto& r) { r.index = 3; r.victory = true; }, "08 03 10 01"),
};
RECORD_CASES(WarchessRecords, RecordVectors, WARCHESS_VECTORS);

const RecordCase WARCHESS_READS[] = {
    Read<WarchessMsg::UseSkill>("field_five_is_kept_and_written_last", "28 07 08 01 48 09",
                                [](auto& r) {
                                    r.index = 1;
                                    r.target_pos_list = {9};
                                }, "08 01 48 09 28 07").KeepsUnknown("28 07"),
    Read<WarchesSelfMove>("packed_positions", "12 03 01 02 00", [](auto& r) { r.pos_list = {1, 2, 0}; },
                          "10 01 10 02 10 00").KeepsUnknown(""),
    Read<WarchessWarStartACK>("a_batch_in_two_parts_is_one_batch", "0A 02 58 01 0A 02 60 02",
                              [](auto& r) {
                                  r.msg = MakeCleared<WarchessMsg>();
                                  r.msg->index_max = 1;
                                  r.msg->residual_step = 2;
                              }, "0A 04 58 01 60 02").KeepsUnknown(""),
    Read<WarchessMsg::Effect::Attrib>("attribute_as_fixed64", "11 05 00 00 00 00 01 00 00",
                                      [](auto& r) { r.attrib_value = (1ull << 40) + 5; },
                                      "10 85 80 80 80 80 20").KeepsUnknown(""),
    Read<WarchessMsg>("nested_events_keep_their_own_unknown_fields", "0A 02 48 01 A0 01 01",
                      [](auto& r) {
                          r.addobj = {MakeCleared<WarchessMsg::AddObj>()};
                          Retain(*r.addobj[0], "48 01");
                      },
                      "0A 02 48 01 A0 01 01").KeepsUnknown("A0 01 01"),
};
RECORD_CASES(WarchessRecords, RecordReads, WARCHESS_READS);

const RecordCase WARCHESS_WRITE_FAILURES[] = {
    WriteFails<WarchessMsg>("null_event_in_a_list", [](auto& r) { r.dead = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(WarchessRecords, RecordWriteFailures, WARCHESS_WRITE_FAILURES);

const RecordCase WARCHESS_READ_FAILURES[] = {
    ReadFails<WarchessMsg::WarResult>("victory_of_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<WarchessMsg>("event_as_a_number", "08 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(WarchessRecords, RecordReadFailures, WARCHESS_READ_FAILURES);

}  // namespace warchess_records
}  // namespace recordcases
