// Bytes of the guild records: the guild and its members, applications and invitations,
// management, boss, buffs, buildings, shop, welfare, ranking and search.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/GuildMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace guild_records {

std::shared_ptr<GuildRankUnit> UnitOf(NullableString id, NullableString name) {
    auto unit = MakeCleared<GuildRankUnit>();
    unit->id = std::move(id);
    unit->name = std::move(name);
    return unit;
}

std::shared_ptr<GuildMember> MemberOf(NullableString uid) {
    auto member = MakeCleared<GuildMember>();
    member->uid = std::move(uid);
    return member;
}

const RecordCase GUILD_VECTORS[] = {
    // The guild: an id that is a required string, then only what differs from its initial value.
    Vector<GuildData>("fresh_guild_writes_nothing", ""),
    Vector<GuildData>("guild_with_only_an_id", [](auto& r) { r.id = "g1"; }, "0A 02 67 31"),
    Vector<GuildData>("guild_with_an_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<GuildData>("guild_with_every_field",
                      [](auto& r) {
                          r.id = "g1";
                          r.name = "Cats";
                          r.state = true;
                          r.level = 3;
                          r.chairman = 7;
                          r.chairname = "Mia";
                          r.score = 100;
                          r.members = {MemberOf("u1")};
                          r.manifesto = "M";
                          r.notice = "N";
                          r.max_member = 30;
                          r.auto_join = true;
                          r.last_logout_guild_time = 1700000000;
                          r.manifesto_used = true;
                      },
                      "0A 02 67 31 12 04 43 61 74 73 18 01 20 03 28 07 32 03 4D 69 61 38 64 42 04 0A 02 75 31 "
                      "52 01 4D 5A 01 4E 60 1E 68 01 70 80 E2 CF AA 06 78 01"),
    Vector<GuildMember>("fresh_member_writes_nothing", ""),
    Vector<GuildMember>("member_with_every_field",
                        [](auto& r) {
                            r.uid = "u1";
                            r.name = "Bo";
                            r.level = 3;
                            r.position = 1;
                            r.badge = 2;
                            r.fighting = 900;
                            r.captain_id = 1001;
                            r.online = true;
                            r.cur_draw = 5;
                            r.verse_level = 6;
                            r.sign = "s";
                            auto crush = MakeCleared<GroupCrush>();
                            crush->group = 1;
                            crush->crush = 2;
                            r.group_crush = {crush};
                            r.recall = true;
                            r.last_logout_timestamp = 1700000000;
                            r.total_badge = 10;
                        },
                        "0A 02 75 31 12 02 42 6F 18 03 20 01 28 02 30 84 07 38 E9 07 40 01 48 05 50 06 5A 01 73 "
                        "62 04 08 01 10 02 68 01 70 80 E2 CF AA 06 78 0A"),
    Vector<GuildUserDataACK>("own_guild",
                             [](auto& r) {
                                 r.guild = MakeCleared<GuildData>();
                                 r.guild->id = "g1";
                                 r.badge = 4;
                                 r.new_join = true;
                                 r.new_invite = true;
                             },
                             "0A 04 0A 02 67 31 10 04 18 01 20 01"),
    Vector<GuildUpdateDataACK>("fresh_guild_update", [](auto& r) { r.guild = MakeCleared<GuildData>(); },
                               "0A 00"),
    Vector<GuildUpdateBaseDataACK>("fresh_base_data_writes_score_and_level", "08 00 10 00"),
    Vector<GuildUpdateBaseDataACK>("base_data",
                                   [](auto& r) {
                                       r.score = 100;
                                       r.level = 3;
                                       r.auto_join = true;
                                       r.max_member = 30;
                                   },
                                   "08 64 10 03 18 01 20 1E"),
    Vector<AddGuildMemberACK>("member_joined", [](auto& r) { r.member = MemberOf(std::nullopt); }, "0A 00"),
    Vector<RemoveGuildMemberACK>("member_left_without_uid", ""),
    Vector<RemoveGuildMemberACK>("member_with_empty_uid_left", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<UpdateGuildMemberACK>("member_updated", [](auto& r) { r.member = MemberOf("u1"); }, "0A 04 0A 02 75 31"),
    Vector<GuildRequestUpdateMember>("ask_members", ""),
    Vector<GuildRequestUpdateMemberACK>("members",
                                        [](auto& r) { r.members = {MemberOf(std::nullopt), MemberOf("a")}; },
                                        "0A 00 0A 03 0A 01 61"),
    Vector<GuildCreate>("create_without_a_name_writes_nothing", [](auto& r) { r.name = ""; }, ""),
    Vector<GuildCreate>("create", [](auto& r) { r.name = "Cats"; }, "0A 04 43 61 74 73"),
    Vector<GuildCreateACK>("created", "08 00"),
    Vector<GuildOverACK>("guild_over", ""),

    // Applications and invitations: a guild entry has two required strings and no fields 9 to 14.
    Vector<GuildRankUnit>("fresh_entry_writes_neither_id_nor_name", ""),
    Vector<GuildRankUnit>("entry_with_empty_id_and_name",
                          [](auto& r) {
                              r.id = "";
                              r.name = "";
                          },
                          "0A 00 12 00"),
    Vector<GuildRankUnit>("entry_with_every_field",
                          [](auto& r) {
                              r.id = "g1";
                              r.name = "Cats";
                              r.level = 3;
                              r.score = 100;
                              r.active = 5;
                              r.manifesto = "M";
                              r.member_len = 10;
                              r.max_member = 30;
                              r.manifesto_used = true;
                          },
                          "0A 02 67 31 12 04 43 61 74 73 18 03 20 64 28 05 32 01 4D 38 0A 40 1E 78 01"),
    Vector<GuildApplyUnit>("application",
                           [](auto& r) {
                               r.guild = UnitOf("", std::nullopt);
                               r.apply_time = 5;
                           },
                           "0A 02 0A 00 10 05"),
    Vector<GuildInviteUnit>("fresh_invitation_writes_its_caption", "08 00"),
    Vector<GuildInviteUnit>("invitation",
                            [](auto& r) {
                                r.caption_id = 1001;
                                r.cur_draw = 2;
                                r.name = "Bo";
                                r.guild_data = MakeCleared<GuildRankUnit>();
                                r.verse_level = 3;
                                r.invite_time = 4;
                            },
                            "08 E9 07 10 02 1A 02 42 6F 22 00 28 03 30 04"),
    Vector<GuildJoin>("join_without_id", ""),
    Vector<GuildJoin>("join", [](auto& r) { r.id = "g1"; }, "0A 02 67 31"),
    Vector<GuildJoinACK>("joined", "08 00"),
    Vector<GuildJoinOperate>("fresh_join_operation", "08 00"),
    Vector<GuildJoinOperate>("join_operation", [](auto& r) { r.operate_type = 1; r.guild_id = "g1"; },
                             "08 01 12 02 67 31"),
    Vector<GuildJoinOperateACK>("join_operation_done", "08 00 10 00"),
    Vector<GuildRequestInvite>("ask_invitations", ""),
    Vector<GuildRequestInviteACK>("invitations_and_applications",
                                  [](auto& r) {
                                      r.invite_list = {MakeCleared<GuildInviteUnit>()};
                                      r.apply_list = {MakeCleared<GuildApplyUnit>()};
                                  },
                                  "0A 02 08 00 12 00"),
    Vector<GuildAddInviteACK>("new_invitation", [](auto& r) { r.invite = MakeCleared<GuildInviteUnit>(); },
                              "0A 02 08 00"),
    Vector<GuildRemoveInviteACK>("invitation_gone", [](auto& r) { r.guild_id = "g1"; }, "0A 02 67 31"),
    Vector<GuildAddUserApplyACK>("new_application", [](auto& r) { r.apply = MakeCleared<GuildApplyUnit>(); },
                                 "0A 00"),
    Vector<GuildRemoveUserApplyACK>("application_gone_without_id", ""),
    Vector<GuildInviteDetail>("invitation_detail_of_an_empty_id", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Vector<GuildInviteDetailACK>("invitation_detail_without_invitation", ""),

    // Management.
    Vector<GuildApplicant>("fresh_applicant", ""),
    Vector<GuildApplicant>("applicant",
                           [](auto& r) {
                               r.uid = "u1";
                               r.level = 3;
                               r.captain_id = 1;
                               r.cur_draw = 2;
                               r.online = true;
                               r.fighting = 900;
                               r.verse_level = 4;
                               r.apply_time = 5;
                               r.last_logout_timestamp = 6;
                           },
                           "0A 02 75 31 18 03 20 01 28 02 30 01 38 84 07 40 04 48 05 50 06"),
    Vector<GuildManagerApplyListACK>("applicants", [](auto& r) { r.apply_list = {MakeCleared<GuildApplicant>()}; },
                                     "0A 00"),
    Vector<GuildAddApplyListACK>("new_applicant_without_record", ""),
    Vector<GuildRemoveApplyListACK>("applicant_gone", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),
    Vector<GuildManagerApplyOperate>("fresh_applicant_operation", "08 00"),
    Vector<GuildManagerApplyOperate>("applicant_operation", [](auto& r) { r.operate_type = 2; r.uid = "u1"; },
                                     "08 02 12 02 75 31"),
    Vector<GuildManagerApplyOperateACK>("applicant_operation_done", "08 00"),
    Vector<GuildManagerOperate>("manager_operation_zero", "08 00"),
    Vector<GuildManagerOperateACK>("manager_operation_done", [](auto& r) { r.operate_type = 3; }, "08 00 10 03"),
    Vector<GuildMemberOperate>("member_operation_with_empty_parameter", [](auto& r) { r.operate_type = 1; }, "08 01"),
    Vector<GuildMemberOperate>("member_operation", [](auto& r) { r.operate_type = 1; r.param = "x"; },
                               "08 01 12 01 78"),
    Vector<GuildMemberOperateACK>("member_operation_done", "08 00"),
    Vector<GuildInvite>("invite_nobody", ""),
    Vector<GuildInviteACK>("invite_reply_without_uid", ""),
    Vector<GuildInviteACK>("invited", [](auto& r) { r.uid = "u1"; r.ret = 2; }, "0A 02 75 31 10 02"),
    Vector<GuildInviteRecommendListACK>("recommended",
                                        [](auto& r) {
                                            r.inviters = {MakeCleared<PBFriend>()};
                                            r.inviters[0]->uid = "u1";
                                        },
                                        "0A 04 0A 02 75 31"),
    Vector<GuildSearchUser>("search_nobody", ""),
    Vector<GuildSearchUserACK>("fresh_search_reply", "08 00"),
    Vector<GuildSearchUserACK>("found_player", [](auto& r) { r.user = MakeCleared<PBFriend>(); }, "08 00 12 00"),
    Vector<GuildSetManifesto>("manifesto_not_set", ""),
    Vector<GuildSetManifesto>("empty_manifesto_is_written", [](auto& r) { r.manifesto = ""; }, "0A 00"),
    Vector<GuildSetManifestoACK>("manifesto_set", "08 00"),
    Vector<GuildSetNotice>("empty_notice_is_written", [](auto& r) { r.notice = ""; }, "0A 00"),
    Vector<GuildSetNoticeACK>("notice_set", "08 00"),
    Vector<GuildUpdateManifestoNoticeACK>("fresh_texts_write_nothing", ""),
    Vector<GuildUpdateManifestoNoticeACK>("empty_texts_are_written",
                                          [](auto& r) {
                                              r.manifesto = "";
                                              r.notice = "";
                                          },
                                          "0A 00 12 00"),
    Vector<GuildUpdateManifestoNoticeACK>("texts_in_use",
                                          [](auto& r) {
                                              r.manifesto = "M";
                                              r.notice = "N";
                                              r.manifesto_used = true;
                                          },
                                          "0A 01 4D 12 01 4E 18 01"),
    Vector<GuildUpdateNewJoin>("new_type_zero", "08 00"),
    Vector<GuildUpdateNewJoinACK>("new_type", [](auto& r) { r.new_type = 2; }, "08 02"),

    // Boss, buffs, buildings, shop and welfare.
    Vector<GuildBossList>("ask_bosses", ""),
    Vector<GuildBossListACK>("one_field_per_boss", [](auto& r) { r.list = {3, 0, 7}; }, "08 03 08 00 08 07"),
    Vector<GuildBossOpen>("open_boss_zero", "08 00"),
    Vector<GuildBossOpenACK>("boss_opened_zero_writes_nothing", ""),
    Vector<GuildBossPreview>("preview", ""),
    Vector<GuildBossPreviewACK>("boss_and_its_damage",
                                [](auto& r) {
                                    r.boss = MakeCleared<BossBase>();
                                    auto damage = MakeCleared<GuildBossPreviewACK::DamageValue>();
                                    damage->player = MakeCleared<RoleBase>();
                                    damage->player->uid = "u1";
                                    damage->value = 50;
                                    r.list = {damage};
                                    r.tid = 9;
                                },
                                "0A 08 08 00 10 00 18 00 20 00 12 08 0A 04 0A 02 75 31 10 32 18 09"),
    Vector<GuildBossPreviewACK::DamageValue>("fresh_damage_writes_its_value", "10 00"),
    Vector<GuildBossState>("boss_state", ""),
    Vector<GuildBossStateACK>("fresh_boss_state", "08 00"),
    Vector<GuildBuff>("fresh_buff", "08 00 10 00"),
    Vector<GuildBuffList>("ask_buffs", ""),
    Vector<GuildBuffListACK>("buffs", [](auto& r) { r.list = {MakeCleared<GuildBuff>()}; }, "0A 04 08 00 10 00"),
    Vector<GuildBuffEnable>("enable_buff_zero", "08 00"),
    Vector<GuildBuffEnableACK>("buff_enabled", [](auto& r) { r.id = 4; }, "08 04"),
    Vector<GuildBuildingBaseDataACK>("fresh_building", "08 00"),
    Vector<GuildBuildingBaseDataACK>("building", [](auto& r) { r.build_type = 1; r.value = 2; r.level = 3; },
                                     "08 01 10 02 18 03"),
    Vector<GuildBuildingLevel>("raise_building_zero", "08 00"),
    Vector<GuildBuildingLevelACK>("building_raised", "08 00"),
    Vector<GuildShopDataACK>("shop", [](auto& r) { r.products = {MakeCleared<GuildShopDataACK::Product>()}; },
                             "0A 02 08 00"),
    Vector<GuildShopDataACK::Product>("product", [](auto& r) { r.id = 1; r.pos = 2; r.num = 3; }, "08 01 10 02 18 03"),
    Vector<GuildShopBuy>("fresh_buy", "08 00"),
    Vector<GuildShopBuyACK>("bought", [](auto& r) { r.id = 1; r.pos = 2; }, "08 01 18 02"),
    Vector<GuildShopNumACK>("count_of_zero_writes_its_id", "08 00"),
    Vector<GuildWelfareDataACK>("welfare_never_taken", "08 00"),
    Vector<GuildWelfareGet>("take_welfare", ""),
    Vector<GuildWelfareGetACK>("welfare_items",
                               [](auto& r) {
                                   auto item = MakeCleared<ItemDis>();
                                   item->id = 3;
                                   item->num = 1;
                                   r.items = {item};
                               },
                               "08 00 12 04 08 03 20 01"),

    // Ranking and search.
    Vector<GuildRequestRank>("ask_ranking", ""),
    Vector<GuildRequestRankACK>("ranking", [](auto& r) { r.rank = {UnitOf("g1", "Cats")}; },
                                "0A 0A 0A 02 67 31 12 04 43 61 74 73"),
    Vector<GuildSearch>("search_without_name", ""),
    Vector<GuildSearch>("search_for_an_empty_name", [](auto& r) { r.name = ""; }, "0A 00"),
    Vector<GuildSearchACK>("found_guild_without_texts", [](auto& r) { r.list = {UnitOf(std::nullopt, std::nullopt)}; },
                           "0A 00"),
};
RECORD_CASES(GuildRecords, RecordVectors, GUILD_VECTORS);

const RecordCase GUILD_READS[] = {
    Read<GuildData>("field_nine_is_kept_and_written_after_fifteen", "0A 02 67 31 48 05 78 01",
                    [](auto& r) {
                        r.id = "g1";
                        r.manifesto_used = true;
                    }, "0A 02 67 31 78 01 48 05").KeepsUnknown("48 05"),
    Read<GuildData>("absent_id_stays_null_and_absent_texts_are_empty", "20 03", [](auto& r) { r.level = 3; },
                    "20 03").KeepsUnknown(""),
    Read<GuildRankUnit>("manifesto_in_use_from_field_fifteen", "78 01", [](auto& r) { r.manifesto_used = true; },
                        "78 01").KeepsUnknown(""),
    Read<GuildRankUnit>("the_flag_in_field_nine_is_unknown", "48 01", [](auto&) {}, "48 01").KeepsUnknown("48 01"),
    Read<GuildRankUnit>("fields_nine_to_fourteen_are_all_kept", "48 01 50 02 5A 01 61 60 03 68 04 70 05",
                        [](auto&) {},
                        "48 01 50 02 5A 01 61 60 03 68 04 70 05")
        .KeepsUnknown("48 01 50 02 5A 01 61 60 03 68 04 70 05"),
    Read<GuildBossListACK>("packed_bosses", "0A 02 03 07", [](auto& r) { r.list = {3, 7}; }, "08 03 08 07")
        .KeepsUnknown(""),
};
RECORD_CASES(GuildRecords, RecordReads, GUILD_READS);

const RecordCase GUILD_WRITE_FAILURES[] = {
    WriteFails<GuildData>("null_member", [](auto& r) { r.members = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(GuildRecords, RecordWriteFailures, GUILD_WRITE_FAILURES);

const RecordCase GUILD_READ_FAILURES[] = {
    ReadFails<GuildData>("id_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<GuildRankUnit>("manifesto_flag_of_two", "78 02", WireErrorCode::InvalidBoolean),
};
RECORD_CASES(GuildRecords, RecordReadFailures, GUILD_READ_FAILURES);

}  // namespace guild_records
}  // namespace recordcases
