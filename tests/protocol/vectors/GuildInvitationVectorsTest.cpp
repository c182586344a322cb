// Byte vectors of guild invitations, joining, management and the removal of applications and
// invitations.

#include <gtest/gtest.h>

#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace guild_invitation_vectors {

const std::vector<RecordCase> WRITES = {
    Vector<GuildJoinOperateACK>("fresh_join_operate_reply", Fresh, "08 00 10 00"),
    Vector<GuildManagerOperateACK>("fresh_manager_operate_reply_leaves_type_out", Fresh, "08 00"),
    Vector<GuildManagerOperateACK>("manager_operate_reply_type", [](auto& r) { r.operate_type = 1; }, "08 00 10 01"),
    Vector<GuildMemberOperateACK>("fresh_member_operate_reply", Fresh, "08 00"),
    Vector<GuildInvite>("invite_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<GuildInvite>("invite_absent_uid", Fresh, ""),
    Vector<GuildInviteACK>("invite_reply_empty_uid", [](auto& r) {
        r.uid = "";
        r.ret = 3;
    }, "0A 00 10 03"),
    Vector<GuildInviteDetail>("detail_absent_guild", Fresh, ""),
    Vector<GuildInviteDetail>("detail_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Vector<GuildInviteDetailACK>("detail_reply_fresh_invite", [](auto& r) { r.invite = New<GuildInviteUnit>(); },
                                 "0A 02 08 00"),
    Vector<GuildInviteRecommendListACK>("recommended_fresh_friend",
                                        [](auto& r) { r.inviters.push_back(New<PBFriend>()); }, "0A 00"),
    Vector<GuildJoin>("join_absent_id", Fresh, ""),
    Vector<GuildJoin>("join_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<GuildJoinACK>("join_reply_zero", Fresh, "08 00"),
    Vector<GuildJoinOperate>("join_operate_empty_guild_not_written", [](auto& r) {
        r.operate_type = 2;
        r.guild_id = "";
    }, "08 02"),
    Vector<GuildJoinOperate>("join_operate_guild", [](auto& r) { r.guild_id = "g"; }, "08 00 12 01 67"),
    Vector<GuildManagerApplyListACK>("apply_list_fresh_applicant",
                                     [](auto& r) { r.apply_list.push_back(New<GuildApplicant>()); }, "0A 00"),
    Vector<GuildManagerApplyOperate>("fresh_apply_operate", Fresh, "08 00"),
    Vector<GuildManagerApplyOperate>("apply_operate_uid", [](auto& r) { r.uid = "u"; }, "08 00 12 01 75"),
    Vector<GuildManagerApplyOperateACK>("apply_operate_reply_zero", Fresh, "08 00"),
    Vector<GuildManagerOperate>("manager_operate_zero", Fresh, "08 00"),
    Vector<GuildMemberOperate>("member_operate_300_with_param", [](auto& r) {
        r.operate_type = 300;
        r.param = "x";
    }, "08 AC 02 12 01 78"),
    Vector<GuildRemoveApplyListACK>("remove_apply_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<GuildRemoveApplyListACK>("remove_apply_absent_uid", Fresh, ""),
    Vector<GuildRemoveInviteACK>("remove_invite_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Vector<GuildRemoveUserApplyACK>("remove_user_apply_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Vector<GuildRequestInviteACK>("one_fresh_application_only",
                                  [](auto& r) { r.apply_list.push_back(New<GuildApplyUnit>()); }, "12 00"),
    Vector<GuildRequestInviteACK>("invitation_before_application", [](auto& r) {
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.invite_list.push_back(New<GuildInviteUnit>());
    }, "0A 02 08 00 12 00"),
    Vector<GuildOverACK>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<GuildInvite>("empty_invite_leaves_uid_absent", "", Fresh, ""),
    Read<GuildJoinOperate>("empty_join_operate_has_empty_guild", "", Fresh, "08 00"),
    Read<GuildRemoveInviteACK>("empty_remove_invite_leaves_guild_absent", "", Fresh, ""),
    Read<GuildRequestInviteACK>("two_fresh_applications", "12 00 12 00", [](auto& r) {
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>());
    }, "12 00 12 00"),
    Read<GuildRequestInviteACK>("lists_interleaved", "12 00 0A 00 12 02 10 01", [](auto& r) {
        r.invite_list.push_back(New<GuildInviteUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>([](auto& a) { a.apply_time = 1; }));
    }, "0A 02 08 00 12 00 12 02 10 01"),
};

RECORD_CASES(Vectors, GuildInvitationWrites, WRITES);

RECORD_CASES(Vectors, GuildInvitationReads, READS);

}  // namespace guild_invitation_vectors
