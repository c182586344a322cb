// Byte vectors of group crushes, group data with its teams, and the guild applicant,
// application, invitation and rank units.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace group_guild_application_vectors {

using GroupTeam = GroupData::GroupTeam;

// Whether a fresh record writes anything differs from type to type: a crush or a rank unit is
// empty, while a group writes its id and a team writes fields 1, 4 and 5. The length in front of a
// nested fresh record follows from that, 0A 00 for a crush and 0A 02 for a group.
const std::vector<RecordCase> WRITES = {
    Vector<GroupCrush>("fresh_crush_writes_nothing", Fresh, ""),
    Vector<GroupCrush>("crush_values", [](auto& r) {
        r.group = 1;
        r.crush = 2;
    }, "08 01 10 02"),
    Vector<GroupCrushAddValueACK>("add_value_zero", Fresh, "08 00"),
    Vector<GroupCrushInfo>("crush_info", [](auto& r) {
        // A crush with no values has an empty body, yet 0A 00 must be written, or the list would
        // lose an entry.
        r.group_crush_list.push_back(New<GroupCrush>());
        r.add_value = 1;
    }, "0A 00 10 01"),
    Vector<GroupCrushModify>("crush_modify_fresh_crush", [](auto& r) { r.group_crush = New<GroupCrush>(); }, "0A 00"),
    Vector<GroupDataUseSkinACK>("fresh_use_skin_reply", Fresh, "08 00 10 00"),
    Vector<GroupDataUseSkin>("fresh_use_skin", Fresh, "08 00 10 00"),
    Vector<GroupDataUseDraw>("fresh_use_draw", Fresh, "08 00 10 00"),
    Vector<GroupDataUseDrawACK>("fresh_use_draw_reply", Fresh, "08 00 10 00"),
    Vector<GroupTeam>("fresh_team", Fresh, "08 00 20 00 28 00"),
    Vector<GroupTeam>("team_draws", [](auto& r) { r.draws = {0, 2}; }, "08 00 18 00 18 02 20 00 28 00"),
    Vector<GroupData>("group_with_one_team", [](auto& r) {
        // The team body is ten bytes (0A): the id, two skins with a tag each, the current skin and
        // field 5 at 0. The empty draws list leaves no trace, so field 3 is missing between 10 06
        // and 20 05.
        r.id = 3;
        r.teams.push_back(New<GroupTeam>([](auto& t) {
            t.id = 1;
            t.skins = {5, 6};
            t.cur_skin = 5;
        }));
    }, "08 03 12 0A 08 01 10 05 10 06 20 05 28 00"),
    Vector<GroupDataACK>("group_reply_fresh_group", [](auto& r) { r.group = New<GroupData>(); }, "0A 02 08 00"),
    Vector<GroupDataAllACK>("all_groups_two_fresh", [](auto& r) {
        // Two equal groups stay two entries; nothing joins them.
        r.groups.push_back(New<GroupData>());
        r.groups.push_back(New<GroupData>());
    }, "0A 02 08 00 0A 02 08 00"),
    Vector<GuildRankUnit>("fresh_rank_unit_writes_nothing", Fresh, ""),
    Vector<GuildRankUnit>("rank_unit_empty_id_and_name", [](auto& r) {
        // Id and name are written when empty, but the manifesto is not, as a later case shows. An
        // empty manifesto therefore cannot be told from an unset one on the wire.
        r.id = "";
        r.name = "";
    }, "0A 00 12 00"),
    Vector<GuildRankUnit>("rank_unit_manifesto_used_only", [](auto& r) { r.manifesto_used = true; }, "78 01"),
    Vector<GuildRankUnit>("rank_unit_empty_manifesto_not_written", [](auto& r) { r.manifesto = ""; }, ""),
    Vector<GuildRankUnit>("rank_unit_every_field", [](auto& r) {
        // The numbers jump from field 8, max_member as 40 05, to field 15, manifesto_used as 78
        // 01. The read case for fields 9 to 14 depends on this gap.
        r.id = "g";
        r.name = "n";
        r.level = 1;
        r.score = 2;
        r.active = 3;
        r.manifesto = "m";
        r.member_len = 4;
        r.max_member = 5;
        r.manifesto_used = true;
    }, "0A 01 67 12 01 6E 18 01 20 02 28 03 32 01 6D 38 04 40 05 78 01"),
    Vector<GuildInviteUnit>("fresh_invite_unit", Fresh, "08 00"),
    Vector<GuildInviteUnit>("invite_unit_fresh_guild", [](auto& r) { r.guild_data = New<GuildRankUnit>(); },
                            "08 00 22 00"),
    Vector<GuildInviteUnit>("invite_unit_every_field", [](auto& r) {
        // The guild has only its level set, so its body is 18 03, two bytes after 22. Of the six
        // fields only caption_id would be written at 0.
        r.caption_id = 1;
        r.cur_draw = 2;
        r.name = "n";
        r.guild_data = New<GuildRankUnit>([](auto& g) { g.level = 3; });
        r.verse_level = 4;
        r.invite_time = 5;
    }, "08 01 10 02 1A 01 6E 22 02 18 03 28 04 30 05"),
    Vector<GuildApplicant>("applicant_empty_uid_online", [](auto& r) {
        r.uid = "";
        r.online = true;
    }, "0A 00 30 01"),
    Vector<GuildApplicant>("applicant_every_number", [](auto& r) {
        // Neither uid nor online is set, so the bytes start at field 2 and skip field 6, going
        // from 28 03 to 38 04.
        r.name = "n";
        r.level = 1;
        r.captain_id = 2;
        r.cur_draw = 3;
        r.fighting = 4;
        r.verse_level = 5;
        r.apply_time = 6;
        r.last_logout_timestamp = 7;
    }, "12 01 6E 18 01 20 02 28 03 38 04 40 05 48 06 50 07"),
    Vector<GuildApplyUnit>("apply_unit", [](auto& r) {
        // The guild is present though it holds nothing, so it is written as 0A 00 ahead of the
        // time.
        r.guild = New<GuildRankUnit>();
        r.apply_time = 5;
    }, "0A 00 10 05"),
    Vector<GuildAddApplyListACK>("add_apply_fresh_applicant", [](auto& r) { r.apply = New<GuildApplicant>(); },
                                 "0A 00"),
    Vector<GuildAddInviteACK>("add_invite_fresh_unit", [](auto& r) { r.invite = New<GuildInviteUnit>(); },
                              "0A 02 08 00"),
    Vector<GuildAddUserApplyACK>("add_user_apply_fresh_unit", [](auto& r) { r.apply = New<GuildApplyUnit>(); },
                                 "0A 00"),
    Vector<GroupDataAll>("record_without_fields_writes_nothing", Fresh, ""),
};

// Tag 10 brings one skin and tag 12 a packed run, and both feed the same list in wire order: 4,
// then 5 and 6. Writing gives each skin its own tag and adds the fields a team writes at 0.
const std::vector<RecordCase> READS = {
    Read<GroupTeam>("packed_skins", "12 02 05 06", [](auto& r) { r.skins = {5, 6}; },
                    "08 00 10 05 10 06 20 00 28 00"),
    Read<GroupTeam>("packed_skins_after_a_single_one", "10 04 12 02 05 06", [](auto& r) { r.skins = {4, 5, 6}; },
                    "08 00 10 04 10 05 10 06 20 00 28 00"),
    Read<GroupTeam>("packed_draws", "1A 01 09", [](auto& r) { r.draws = {9}; }, "08 00 18 09 20 00 28 00"),
    Read<GuildRankUnit>("empty_rank_unit_leaves_id_and_name_absent", "", Fresh, ""),
    Read<GuildRankUnit>("fields_nine_to_fourteen_are_kept", "48 01 78 01 72 01 61", [](auto& r) {
        // Fields 9 and 14 are unknown here and lie on both sides of the known field 15 in the
        // input. Writing puts 78 01 first and then the retained bytes, which keep their order
        // among themselves.
        r.manifesto_used = true;
        Retain(r, "48 01 72 01 61");
    }, "78 01 48 01 72 01 61"),
    Read<GuildApplicant>("empty_applicant_leaves_uid_absent", "", Fresh, ""),
};

RECORD_CASES(Vectors, GroupGuildApplicationWrites, WRITES);

RECORD_CASES(Vectors, GroupGuildApplicationReads, READS);

}  // namespace group_guild_application_vectors
