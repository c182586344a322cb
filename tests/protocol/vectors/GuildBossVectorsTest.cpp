// Byte vectors of the guild boss, guild buffs, guild buildings, guild creation and the guild
// record.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace guild_boss_vectors {

using DamageValue = GuildBossPreviewACK::DamageValue;

const std::vector<RecordCase> WRITES = {
    Vector<GuildBossOpen>("open_tid_zero", Fresh, "08 00"),
    Vector<GuildBossOpenACK>("open_reply_tid_zero_writes_nothing", Fresh, ""),
    Vector<GuildBossOpenACK>("open_reply_tid", [](auto& r) { r.tid = 4; }, "08 04"),
    Vector<GuildBuff>("buff_id_and_timestamp", [](auto& r) {
        r.id = 7;
        r.timestamp = 600;
    }, "08 07 10 D8 04"),
    Vector<GuildBuff>("fresh_buff", Fresh, "08 00 10 00"),
    Vector<GuildBuffListACK>("two_fresh_buffs", [](auto& r) {
        r.list.push_back(New<GuildBuff>());
        r.list.push_back(New<GuildBuff>());
    }, "0A 04 08 00 10 00 0A 04 08 00 10 00"),
    Vector<GuildBuffEnable>("enable_zero", Fresh, "08 00"),
    Vector<GuildBuffEnableACK>("enable_reply_zero", Fresh, "08 00"),
    Vector<GuildBossListACK>("boss_list", [](auto& r) { r.list = {1, 300}; }, "08 01 08 AC 02"),
    Vector<GuildBossPreviewACK>("preview_damage_without_player", [](auto& r) {
        r.list.push_back(New<DamageValue>());
        r.tid = 5;
    }, "12 02 10 00 18 05"),
    Vector<GuildBossPreviewACK>("preview_fresh_boss", [](auto& r) { r.boss = New<BossBase>(); },
                                "0A 08 08 00 10 00 18 00 20 00"),
    Vector<DamageValue>("damage_fresh_player", [](auto& r) { r.player = New<RoleBase>(); }, "0A 00 10 00"),
    Vector<DamageValue>("damage_player_empty_uid", [](auto& r) {
        r.player = New<RoleBase>([](auto& p) { p.uid = ""; });
        r.value = 300;
    }, "0A 02 0A 00 10 AC 02"),
    Vector<GuildBossStateACK>("fresh_state_reply", Fresh, "08 00"),
    Vector<GuildBossStateACK>("state_reply_gid", [](auto& r) { r.gid = 3; }, "08 00 10 03"),
    Vector<GuildBuildingBaseDataACK>("fresh_building_data", Fresh, "08 00"),
    Vector<GuildBuildingBaseDataACK>("building_data", [](auto& r) {
        r.value = 1;
        r.level = 2;
    }, "08 00 10 01 18 02"),
    Vector<GuildBuildingLevel>("fresh_building_level", Fresh, "08 00"),
    Vector<GuildBuildingLevelACK>("building_level_reply", [](auto& r) { r.build_type = 2; }, "08 00 10 02"),
    Vector<GuildCreate>("create_empty_name_writes_nothing", Fresh, ""),
    Vector<GuildCreate>("create_name", [](auto& r) { r.name = "n"; }, "0A 01 6E"),
    Vector<GuildCreateACK>("create_reply_zero", Fresh, "08 00"),
    Vector<GuildData>("guild_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<GuildData>("guild_absent_id_writes_nothing", Fresh, ""),
    Vector<GuildData>("guild_every_field", [](auto& r) {
        r.id = "g";
        r.name = "n";
        r.state = true;
        r.level = 1;
        r.chairman = 2;
        r.chairname = "c";
        r.score = 3;
        r.members.push_back(New<GuildMember>());
        r.manifesto = "m";
        r.notice = "t";
        r.max_member = 4;
        r.auto_join = true;
        r.last_logout_guild_time = 5;
        r.manifesto_used = true;
    }, "0A 01 67 12 01 6E 18 01 20 01 28 02 32 01 63 38 03 42 00 52 01 6D 5A 01 74 60 04 68 01 70 05 78 01"),
    Vector<GuildBossList>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<GuildBossListACK>("packed_boss_list", "0A 03 01 AC 02", [](auto& r) { r.list = {1, 300}; },
                           "08 01 08 AC 02"),
    Read<GuildData>("empty_guild_has_every_default", "", Fresh, ""),
    Read<GuildData>("field_nine_is_kept", "48 05 0A 02 67 31", [](auto& r) {
        r.id = "g1";
        Retain(r, "48 05");
    }, "0A 02 67 31 48 05"),
    Read<GuildData>("field_nine_goes_after_field_fifteen", "4A 01 61 78 01", [](auto& r) {
        r.manifesto_used = true;
        Retain(r, "4A 01 61");
    }, "78 01 4A 01 61"),
};

RECORD_CASES(Vectors, GuildBossWrites, WRITES);

RECORD_CASES(Vectors, GuildBossReads, READS);

}  // namespace guild_boss_vectors
