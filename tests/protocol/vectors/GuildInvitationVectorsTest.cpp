// Byte vectors of guild invitations, joining, management and the removal of applications and
// invitations.

#include <gtest/gtest.h>

#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/vectors/TweenToPayActivityVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

const std::vector<WriteVector> WRITES = {
    Writes<GuildJoinOperateACK>("fresh_join_operate_reply", Fresh, "08 00 10 00"),
    Writes<GuildManagerOperateACK>("fresh_manager_operate_reply_leaves_type_out", Fresh, "08 00"),
    Writes<GuildManagerOperateACK>("manager_operate_reply_type", [](auto& r) { r.operate_type = 1; }, "08 00 10 01"),
    Writes<GuildMemberOperateACK>("fresh_member_operate_reply", Fresh, "08 00"),
    Writes<GuildInvite>("invite_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Writes<GuildInvite>("invite_absent_uid", Fresh, ""),
    Writes<GuildInviteACK>("invite_reply_empty_uid", [](auto& r) {
        r.uid = "";
        r.ret = 3;
    }, "0A 00 10 03"),
    Writes<GuildInviteDetail>("detail_absent_guild", Fresh, ""),
    Writes<GuildInviteDetail>("detail_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Writes<GuildInviteDetailACK>("detail_reply_fresh_invite", [](auto& r) { r.invite = New<GuildInviteUnit>(); },
                                 "0A 02 08 00"),
    Writes<GuildInviteRecommendListACK>("recommended_fresh_friend",
                                        [](auto& r) { r.inviters.push_back(New<PBFriend>()); }, "0A 00"),
    Writes<GuildJoin>("join_absent_id", Fresh, ""),
    Writes<GuildJoin>("join_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Writes<GuildJoinACK>("join_reply_zero", Fresh, "08 00"),
    Writes<GuildJoinOperate>("join_operate_empty_guild_not_written", [](auto& r) {
        r.operate_type = 2;
        r.guild_id = "";
    }, "08 02"),
    Writes<GuildJoinOperate>("join_operate_guild", [](auto& r) { r.guild_id = "g"; }, "08 00 12 01 67"),
    Writes<GuildManagerApplyListACK>("apply_list_fresh_applicant",
                                     [](auto& r) { r.apply_list.push_back(New<GuildApplicant>()); }, "0A 00"),
    Writes<GuildManagerApplyOperate>("fresh_apply_operate", Fresh, "08 00"),
    Writes<GuildManagerApplyOperate>("apply_operate_uid", [](auto& r) { r.uid = "u"; }, "08 00 12 01 75"),
    Writes<GuildManagerApplyOperateACK>("apply_operate_reply_zero", Fresh, "08 00"),
    Writes<GuildManagerOperate>("manager_operate_zero", Fresh, "08 00"),
    Writes<GuildMemberOperate>("member_operate_300_with_param", [](auto& r) {
        r.operate_type = 300;
        r.param = "x";
    }, "08 AC 02 12 01 78"),
    Writes<GuildRemoveApplyListACK>("remove_apply_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Writes<GuildRemoveApplyListACK>("remove_apply_absent_uid", Fresh, ""),
    Writes<GuildRemoveInviteACK>("remove_invite_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Writes<GuildRemoveUserApplyACK>("remove_user_apply_empty_guild", [](auto& r) { r.guild_id = ""; }, "0A 00"),
    Writes<GuildRequestInviteACK>("one_fresh_application_only",
                                  [](auto& r) { r.apply_list.push_back(New<GuildApplyUnit>()); }, "12 00"),
    Writes<GuildRequestInviteACK>("invitation_before_application", [](auto& r) {
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.invite_list.push_back(New<GuildInviteUnit>());
    }, "0A 02 08 00 12 00"),
    Writes<GuildOverACK>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<ReadVector> READS = {
    Reads<GuildInvite>("empty_invite_leaves_uid_absent", "", Fresh, ""),
    Reads<GuildJoinOperate>("empty_join_operate_has_empty_guild", "", Fresh, "08 00"),
    Reads<GuildRemoveInviteACK>("empty_remove_invite_leaves_guild_absent", "", Fresh, ""),
    Reads<GuildRequestInviteACK>("two_fresh_applications", "12 00 12 00", [](auto& r) {
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>());
    }, "12 00 12 00"),
    Reads<GuildRequestInviteACK>("lists_interleaved", "12 00 0A 00 12 02 10 01", [](auto& r) {
        r.invite_list.push_back(New<GuildInviteUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>());
        r.apply_list.push_back(New<GuildApplyUnit>([](auto& a) { a.apply_time = 1; }));
    }, "0A 02 08 00 12 00 12 02 10 01"),
};

class GuildInvitationWrites : public WriteVectorTest {};
TEST_P(GuildInvitationWrites, Bytes) { ExpectWrites(GetParam()); }
TEST_P(GuildInvitationWrites, ReadBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, GuildInvitationWrites, ::testing::ValuesIn(WRITES), CaseName());

class GuildInvitationReads : public ReadVectorTest {};
TEST_P(GuildInvitationReads, Record) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, GuildInvitationReads, ::testing::ValuesIn(READS), CaseName());

}  // namespace
