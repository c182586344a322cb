#pragma once
// Guilds: members, applications, management, boss, buffs, buildings, shop, welfare
// and ranking. No feature of the client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/NodeBattleMessages.h"

namespace tvrprotocol {

struct GuildData;
struct GuildMember;
struct GuildUserDataACK;
struct GuildUpdateDataACK;
struct GuildUpdateBaseDataACK;
struct AddGuildMemberACK;
struct RemoveGuildMemberACK;
struct UpdateGuildMemberACK;
struct GuildRequestUpdateMember;
struct GuildRequestUpdateMemberACK;
struct GuildCreate;
struct GuildCreateACK;
struct GuildOverACK;
struct GuildRankUnit;
struct GuildApplyUnit;
struct GuildInviteUnit;
struct GuildJoin;
struct GuildJoinACK;
struct GuildJoinOperate;
struct GuildJoinOperateACK;
struct GuildRequestInvite;
struct GuildRequestInviteACK;
struct GuildAddInviteACK;
struct GuildRemoveInviteACK;
struct GuildAddUserApplyACK;
struct GuildRemoveUserApplyACK;
struct GuildInviteDetail;
struct GuildInviteDetailACK;
struct GuildApplicant;
struct GuildManagerApplyListACK;
struct GuildAddApplyListACK;
struct GuildRemoveApplyListACK;
struct GuildManagerApplyOperate;
struct GuildManagerApplyOperateACK;
struct GuildManagerOperate;
struct GuildManagerOperateACK;
struct GuildMemberOperate;
struct GuildMemberOperateACK;
struct GuildInvite;
struct GuildInviteACK;
struct GuildInviteRecommendListACK;
struct GuildSearchUser;
struct GuildSearchUserACK;
struct GuildSetManifesto;
struct GuildSetManifestoACK;
struct GuildSetNotice;
struct GuildSetNoticeACK;
struct GuildUpdateManifestoNoticeACK;
struct GuildUpdateNewJoin;
struct GuildUpdateNewJoinACK;
struct GuildBossList;
struct GuildBossListACK;
struct GuildBossOpen;
struct GuildBossOpenACK;
struct GuildBossPreview;
struct GuildBossPreviewACK;
struct GuildBossState;
struct GuildBossStateACK;
struct GuildBuff;
struct GuildBuffList;
struct GuildBuffListACK;
struct GuildBuffEnable;
struct GuildBuffEnableACK;
struct GuildBuildingBaseDataACK;
struct GuildBuildingLevel;
struct GuildBuildingLevelACK;
struct GuildShopDataACK;
struct GuildShopBuy;
struct GuildShopBuyACK;
struct GuildShopNumACK;
struct GuildWelfareDataACK;
struct GuildWelfareGet;
struct GuildWelfareGetACK;
struct GuildRequestRank;
struct GuildRequestRankACK;
struct GuildSearch;
struct GuildSearchACK;

// The guild and its members

struct GuildData : Message {
    static constexpr std::string_view kWireName = "GuildData";

    NullableString id;
    NullableString name = "";
    bool state = false;
    uint32_t level = 0;
    uint32_t chairman = 0;
    NullableString chairname = "";
    uint32_t score = 0;
    std::vector<std::shared_ptr<GuildMember>> members;
    NullableString manifesto = "";
    NullableString notice = "";
    uint32_t max_member = 0;
    bool auto_join = false;
    uint32_t last_logout_guild_time = 0;
    bool manifesto_used = false;

    using Fields = FieldList<
        Field<1, &GuildData::id, Required>,
        Field<2, &GuildData::name>,
        Field<3, &GuildData::state>,
        Field<4, &GuildData::level>,
        Field<5, &GuildData::chairman>,
        Field<6, &GuildData::chairname>,
        Field<7, &GuildData::score>,
        Field<8, &GuildData::members>,
        Field<10, &GuildData::manifesto>,
        Field<11, &GuildData::notice>,
        Field<12, &GuildData::max_member>,
        Field<13, &GuildData::auto_join>,
        Field<14, &GuildData::last_logout_guild_time>,
        Field<15, &GuildData::manifesto_used>>;

    std::string_view WireName() const override;
};

struct GuildMember : Message {
    static constexpr std::string_view kWireName = "GuildMember";

    NullableString uid;
    NullableString name = "";
    uint32_t level = 0;
    uint32_t position = 0;
    uint32_t badge = 0;
    uint32_t fighting = 0;
    uint32_t captain_id = 0;
    bool online = false;
    uint32_t cur_draw = 0;
    uint32_t verse_level = 0;
    NullableString sign = "";
    std::vector<std::shared_ptr<GroupCrush>> group_crush;
    bool recall = false;
    uint32_t last_logout_timestamp = 0;
    uint32_t total_badge = 0;

    using Fields = FieldList<
        Field<1, &GuildMember::uid, Required>,
        Field<2, &GuildMember::name>,
        Field<3, &GuildMember::level>,
        Field<4, &GuildMember::position>,
        Field<5, &GuildMember::badge>,
        Field<6, &GuildMember::fighting>,
        Field<7, &GuildMember::captain_id>,
        Field<8, &GuildMember::online>,
        Field<9, &GuildMember::cur_draw>,
        Field<10, &GuildMember::verse_level>,
        Field<11, &GuildMember::sign>,
        Field<12, &GuildMember::group_crush>,
        Field<13, &GuildMember::recall>,
        Field<14, &GuildMember::last_logout_timestamp>,
        Field<15, &GuildMember::total_badge>>;

    std::string_view WireName() const override;
};

struct GuildUserDataACK : Message {
    static constexpr std::string_view kWireName = "GuildUserDataACK";

    std::shared_ptr<GuildData> guild;
    uint32_t badge = 0;
    bool new_join = false;
    bool new_invite = false;

    using Fields = FieldList<
        Field<1, &GuildUserDataACK::guild>,
        Field<2, &GuildUserDataACK::badge>,
        Field<3, &GuildUserDataACK::new_join>,
        Field<4, &GuildUserDataACK::new_invite>>;

    std::string_view WireName() const override;
};

struct GuildUpdateDataACK : Message {
    static constexpr std::string_view kWireName = "GuildUpdateDataACK";

    std::shared_ptr<GuildData> guild;

    using Fields = FieldList<
        Field<1, &GuildUpdateDataACK::guild>>;

    std::string_view WireName() const override;
};

struct GuildUpdateBaseDataACK : Message {
    static constexpr std::string_view kWireName = "GuildUpdateBaseDataACK";

    uint32_t score = 0;
    uint32_t level = 0;
    bool auto_join = false;
    uint32_t max_member = 0;

    using Fields = FieldList<
        Field<1, &GuildUpdateBaseDataACK::score, Required>,
        Field<2, &GuildUpdateBaseDataACK::level, Required>,
        Field<3, &GuildUpdateBaseDataACK::auto_join>,
        Field<4, &GuildUpdateBaseDataACK::max_member>>;

    std::string_view WireName() const override;
};

struct AddGuildMemberACK : Message {
    static constexpr std::string_view kWireName = "AddGuildMemberACK";

    std::shared_ptr<GuildMember> member;

    using Fields = FieldList<
        Field<1, &AddGuildMemberACK::member>>;

    std::string_view WireName() const override;
};

struct RemoveGuildMemberACK : Message {
    static constexpr std::string_view kWireName = "RemoveGuildMemberACK";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &RemoveGuildMemberACK::uid, Required>>;

    std::string_view WireName() const override;
};

struct UpdateGuildMemberACK : Message {
    static constexpr std::string_view kWireName = "UpdateGuildMemberACK";

    std::shared_ptr<GuildMember> member;

    using Fields = FieldList<
        Field<1, &UpdateGuildMemberACK::member>>;

    std::string_view WireName() const override;
};

struct GuildRequestUpdateMember : Message {
    static constexpr std::string_view kWireName = "GuildRequestUpdateMember";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildRequestUpdateMemberACK : Message {
    static constexpr std::string_view kWireName = "GuildRequestUpdateMemberACK";

    std::vector<std::shared_ptr<GuildMember>> members;

    using Fields = FieldList<
        Field<1, &GuildRequestUpdateMemberACK::members>>;

    std::string_view WireName() const override;
};

struct GuildCreate : Message {
    static constexpr std::string_view kWireName = "GuildCreate";

    NullableString name = "";

    using Fields = FieldList<
        Field<1, &GuildCreate::name>>;

    std::string_view WireName() const override;
};

struct GuildCreateACK : Message {
    static constexpr std::string_view kWireName = "GuildCreateACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildCreateACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildOverACK : Message {
    static constexpr std::string_view kWireName = "GuildOverACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Applications and invitations of the player

struct GuildRankUnit : Message {
    static constexpr std::string_view kWireName = "GuildRankUnit";

    NullableString id;
    NullableString name;
    uint32_t level = 0;
    uint32_t score = 0;
    uint32_t active = 0;
    NullableString manifesto = "";
    uint32_t member_len = 0;
    uint32_t max_member = 0;
    bool manifesto_used = false;

    using Fields = FieldList<
        Field<1, &GuildRankUnit::id, Required>,
        Field<2, &GuildRankUnit::name, Required>,
        Field<3, &GuildRankUnit::level>,
        Field<4, &GuildRankUnit::score>,
        Field<5, &GuildRankUnit::active>,
        Field<6, &GuildRankUnit::manifesto>,
        Field<7, &GuildRankUnit::member_len>,
        Field<8, &GuildRankUnit::max_member>,
        Field<15, &GuildRankUnit::manifesto_used>>;

    std::string_view WireName() const override;
};

struct GuildApplyUnit : Message {
    static constexpr std::string_view kWireName = "GuildApplyUnit";

    std::shared_ptr<GuildRankUnit> guild;
    uint32_t apply_time = 0;

    using Fields = FieldList<
        Field<1, &GuildApplyUnit::guild>,
        Field<2, &GuildApplyUnit::apply_time>>;

    std::string_view WireName() const override;
};

struct GuildInviteUnit : Message {
    static constexpr std::string_view kWireName = "GuildInviteUnit";

    uint32_t caption_id = 0;
    uint32_t cur_draw = 0;
    NullableString name = "";
    std::shared_ptr<GuildRankUnit> guild_data;
    uint32_t verse_level = 0;
    uint32_t invite_time = 0;

    using Fields = FieldList<
        Field<1, &GuildInviteUnit::caption_id, Required>,
        Field<2, &GuildInviteUnit::cur_draw>,
        Field<3, &GuildInviteUnit::name>,
        Field<4, &GuildInviteUnit::guild_data>,
        Field<5, &GuildInviteUnit::verse_level>,
        Field<6, &GuildInviteUnit::invite_time>>;

    std::string_view WireName() const override;
};

struct GuildJoin : Message {
    static constexpr std::string_view kWireName = "GuildJoin";

    NullableString id;

    using Fields = FieldList<
        Field<1, &GuildJoin::id, Required>>;

    std::string_view WireName() const override;
};

struct GuildJoinACK : Message {
    static constexpr std::string_view kWireName = "GuildJoinACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildJoinACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildJoinOperate : Message {
    static constexpr std::string_view kWireName = "GuildJoinOperate";

    uint32_t operate_type = 0;
    NullableString guild_id = "";

    using Fields = FieldList<
        Field<1, &GuildJoinOperate::operate_type, Required>,
        Field<2, &GuildJoinOperate::guild_id>>;

    std::string_view WireName() const override;
};

struct GuildJoinOperateACK : Message {
    static constexpr std::string_view kWireName = "GuildJoinOperateACK";

    uint32_t operate_type = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildJoinOperateACK::operate_type, Required>,
        Field<2, &GuildJoinOperateACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildRequestInvite : Message {
    static constexpr std::string_view kWireName = "GuildRequestInvite";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildRequestInviteACK : Message {
    static constexpr std::string_view kWireName = "GuildRequestInviteACK";

    std::vector<std::shared_ptr<GuildInviteUnit>> invite_list;
    std::vector<std::shared_ptr<GuildApplyUnit>> apply_list;

    using Fields = FieldList<
        Field<1, &GuildRequestInviteACK::invite_list>,
        Field<2, &GuildRequestInviteACK::apply_list>>;

    std::string_view WireName() const override;
};

struct GuildAddInviteACK : Message {
    static constexpr std::string_view kWireName = "GuildAddInviteACK";

    std::shared_ptr<GuildInviteUnit> invite;

    using Fields = FieldList<
        Field<1, &GuildAddInviteACK::invite>>;

    std::string_view WireName() const override;
};

struct GuildRemoveInviteACK : Message {
    static constexpr std::string_view kWireName = "GuildRemoveInviteACK";

    NullableString guild_id;

    using Fields = FieldList<
        Field<1, &GuildRemoveInviteACK::guild_id, Required>>;

    std::string_view WireName() const override;
};

struct GuildAddUserApplyACK : Message {
    static constexpr std::string_view kWireName = "GuildAddUserApplyACK";

    std::shared_ptr<GuildApplyUnit> apply;

    using Fields = FieldList<
        Field<1, &GuildAddUserApplyACK::apply>>;

    std::string_view WireName() const override;
};

struct GuildRemoveUserApplyACK : Message {
    static constexpr std::string_view kWireName = "GuildRemoveUserApplyACK";

    NullableString guild_id;

    using Fields = FieldList<
        Field<1, &GuildRemoveUserApplyACK::guild_id, Required>>;

    std::string_view WireName() const override;
};

struct GuildInviteDetail : Message {
    static constexpr std::string_view kWireName = "GuildInviteDetail";

    NullableString guild_id;

    using Fields = FieldList<
        Field<1, &GuildInviteDetail::guild_id, Required>>;

    std::string_view WireName() const override;
};

struct GuildInviteDetailACK : Message {
    static constexpr std::string_view kWireName = "GuildInviteDetailACK";

    std::shared_ptr<GuildInviteUnit> invite;

    using Fields = FieldList<
        Field<1, &GuildInviteDetailACK::invite>>;

    std::string_view WireName() const override;
};

// Management of the guild

struct GuildApplicant : Message {
    static constexpr std::string_view kWireName = "GuildApplicant";

    NullableString uid;
    NullableString name = "";
    uint32_t level = 0;
    uint32_t captain_id = 0;
    uint32_t cur_draw = 0;
    bool online = false;
    uint32_t fighting = 0;
    uint32_t verse_level = 0;
    uint32_t apply_time = 0;
    uint32_t last_logout_timestamp = 0;

    using Fields = FieldList<
        Field<1, &GuildApplicant::uid, Required>,
        Field<2, &GuildApplicant::name>,
        Field<3, &GuildApplicant::level>,
        Field<4, &GuildApplicant::captain_id>,
        Field<5, &GuildApplicant::cur_draw>,
        Field<6, &GuildApplicant::online>,
        Field<7, &GuildApplicant::fighting>,
        Field<8, &GuildApplicant::verse_level>,
        Field<9, &GuildApplicant::apply_time>,
        Field<10, &GuildApplicant::last_logout_timestamp>>;

    std::string_view WireName() const override;
};

struct GuildManagerApplyListACK : Message {
    static constexpr std::string_view kWireName = "GuildManagerApplyListACK";

    std::vector<std::shared_ptr<GuildApplicant>> apply_list;

    using Fields = FieldList<
        Field<1, &GuildManagerApplyListACK::apply_list>>;

    std::string_view WireName() const override;
};

struct GuildAddApplyListACK : Message {
    static constexpr std::string_view kWireName = "GuildAddApplyListACK";

    std::shared_ptr<GuildApplicant> apply;

    using Fields = FieldList<
        Field<1, &GuildAddApplyListACK::apply>>;

    std::string_view WireName() const override;
};

struct GuildRemoveApplyListACK : Message {
    static constexpr std::string_view kWireName = "GuildRemoveApplyListACK";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &GuildRemoveApplyListACK::uid, Required>>;

    std::string_view WireName() const override;
};

struct GuildManagerApplyOperate : Message {
    static constexpr std::string_view kWireName = "GuildManagerApplyOperate";

    uint32_t operate_type = 0;
    NullableString uid = "";

    using Fields = FieldList<
        Field<1, &GuildManagerApplyOperate::operate_type, Required>,
        Field<2, &GuildManagerApplyOperate::uid>>;

    std::string_view WireName() const override;
};

struct GuildManagerApplyOperateACK : Message {
    static constexpr std::string_view kWireName = "GuildManagerApplyOperateACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildManagerApplyOperateACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildManagerOperate : Message {
    static constexpr std::string_view kWireName = "GuildManagerOperate";

    uint32_t operate_type = 0;

    using Fields = FieldList<
        Field<1, &GuildManagerOperate::operate_type, Required>>;

    std::string_view WireName() const override;
};

struct GuildManagerOperateACK : Message {
    static constexpr std::string_view kWireName = "GuildManagerOperateACK";

    uint32_t ret = 0;
    uint32_t operate_type = 0;

    using Fields = FieldList<
        Field<1, &GuildManagerOperateACK::ret, Required>,
        Field<2, &GuildManagerOperateACK::operate_type>>;

    std::string_view WireName() const override;
};

struct GuildMemberOperate : Message {
    static constexpr std::string_view kWireName = "GuildMemberOperate";

    uint32_t operate_type = 0;
    NullableString param = "";

    using Fields = FieldList<
        Field<1, &GuildMemberOperate::operate_type, Required>,
        Field<2, &GuildMemberOperate::param>>;

    std::string_view WireName() const override;
};

struct GuildMemberOperateACK : Message {
    static constexpr std::string_view kWireName = "GuildMemberOperateACK";

    uint32_t ret = 0;
    uint32_t operate_type = 0;

    using Fields = FieldList<
        Field<1, &GuildMemberOperateACK::ret, Required>,
        Field<2, &GuildMemberOperateACK::operate_type>>;

    std::string_view WireName() const override;
};

struct GuildInvite : Message {
    static constexpr std::string_view kWireName = "GuildInvite";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &GuildInvite::uid, Required>>;

    std::string_view WireName() const override;
};

struct GuildInviteACK : Message {
    static constexpr std::string_view kWireName = "GuildInviteACK";

    NullableString uid;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildInviteACK::uid, Required>,
        Field<2, &GuildInviteACK::ret>>;

    std::string_view WireName() const override;
};

struct GuildInviteRecommendListACK : Message {
    static constexpr std::string_view kWireName = "GuildInviteRecommendListACK";

    std::vector<std::shared_ptr<PBFriend>> inviters;

    using Fields = FieldList<
        Field<1, &GuildInviteRecommendListACK::inviters>>;

    std::string_view WireName() const override;
};

struct GuildSearchUser : Message {
    static constexpr std::string_view kWireName = "GuildSearchUser";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &GuildSearchUser::uid, Required>>;

    std::string_view WireName() const override;
};

struct GuildSearchUserACK : Message {
    static constexpr std::string_view kWireName = "GuildSearchUserACK";

    uint32_t ret = 0;
    std::shared_ptr<PBFriend> user;

    using Fields = FieldList<
        Field<1, &GuildSearchUserACK::ret, Required>,
        Field<2, &GuildSearchUserACK::user>>;

    std::string_view WireName() const override;
};

struct GuildSetManifesto : Message {
    static constexpr std::string_view kWireName = "GuildSetManifesto";

    NullableString manifesto;

    using Fields = FieldList<
        Field<1, &GuildSetManifesto::manifesto, Required>>;

    std::string_view WireName() const override;
};

struct GuildSetManifestoACK : Message {
    static constexpr std::string_view kWireName = "GuildSetManifestoACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildSetManifestoACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildSetNotice : Message {
    static constexpr std::string_view kWireName = "GuildSetNotice";

    NullableString notice;

    using Fields = FieldList<
        Field<1, &GuildSetNotice::notice, Required>>;

    std::string_view WireName() const override;
};

struct GuildSetNoticeACK : Message {
    static constexpr std::string_view kWireName = "GuildSetNoticeACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GuildSetNoticeACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GuildUpdateManifestoNoticeACK : Message {
    static constexpr std::string_view kWireName = "GuildUpdateManifestoNoticeACK";

    NullableString manifesto;
    NullableString notice;
    bool manifesto_used = false;

    using Fields = FieldList<
        Field<1, &GuildUpdateManifestoNoticeACK::manifesto, Required>,
        Field<2, &GuildUpdateManifestoNoticeACK::notice, Required>,
        Field<3, &GuildUpdateManifestoNoticeACK::manifesto_used>>;

    std::string_view WireName() const override;
};

struct GuildUpdateNewJoin : Message {
    static constexpr std::string_view kWireName = "GuildUpdateNewJoin";

    uint32_t new_type = 0;

    using Fields = FieldList<
        Field<1, &GuildUpdateNewJoin::new_type, Required>>;

    std::string_view WireName() const override;
};

struct GuildUpdateNewJoinACK : Message {
    static constexpr std::string_view kWireName = "GuildUpdateNewJoinACK";

    uint32_t new_type = 0;

    using Fields = FieldList<
        Field<1, &GuildUpdateNewJoinACK::new_type, Required>>;

    std::string_view WireName() const override;
};

// Guild boss

struct GuildBossList : Message {
    static constexpr std::string_view kWireName = "GuildBossList";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildBossListACK : Message {
    static constexpr std::string_view kWireName = "GuildBossListACK";

    std::vector<uint32_t> list;

    using Fields = FieldList<
        Field<1, &GuildBossListACK::list>>;

    std::string_view WireName() const override;
};

struct GuildBossOpen : Message {
    static constexpr std::string_view kWireName = "GuildBossOpen";

    uint32_t tid = 0;

    using Fields = FieldList<
        Field<1, &GuildBossOpen::tid, Required>>;

    std::string_view WireName() const override;
};

struct GuildBossOpenACK : Message {
    static constexpr std::string_view kWireName = "GuildBossOpenACK";

    uint32_t tid = 0;

    using Fields = FieldList<
        Field<1, &GuildBossOpenACK::tid>>;

    std::string_view WireName() const override;
};

struct GuildBossPreview : Message {
    static constexpr std::string_view kWireName = "GuildBossPreview";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildBossPreviewACK : Message {
    struct DamageValue : Message {
        static constexpr std::string_view kWireName = "GuildBossPreviewACK+DamageValue";

        std::shared_ptr<RoleBase> player;
        uint32_t value = 0;

        using Fields = FieldList<
            Field<1, &DamageValue::player>,
            Field<2, &DamageValue::value, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "GuildBossPreviewACK";

    std::shared_ptr<BossBase> boss;
    std::vector<std::shared_ptr<DamageValue>> list;
    uint32_t tid = 0;

    using Fields = FieldList<
        Field<1, &GuildBossPreviewACK::boss>,
        Field<2, &GuildBossPreviewACK::list>,
        Field<3, &GuildBossPreviewACK::tid>>;

    std::string_view WireName() const override;
};

struct GuildBossState : Message {
    static constexpr std::string_view kWireName = "GuildBossState";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildBossStateACK : Message {
    static constexpr std::string_view kWireName = "GuildBossStateACK";

    uint32_t ret = 0;
    uint32_t gid = 0;

    using Fields = FieldList<
        Field<1, &GuildBossStateACK::ret, Required>,
        Field<2, &GuildBossStateACK::gid>>;

    std::string_view WireName() const override;
};

// Guild buffs

struct GuildBuff : Message {
    static constexpr std::string_view kWireName = "GuildBuff";

    uint32_t id = 0;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &GuildBuff::id, Required>,
        Field<2, &GuildBuff::timestamp, Required>>;

    std::string_view WireName() const override;
};

struct GuildBuffList : Message {
    static constexpr std::string_view kWireName = "GuildBuffList";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildBuffListACK : Message {
    static constexpr std::string_view kWireName = "GuildBuffListACK";

    std::vector<std::shared_ptr<GuildBuff>> list;

    using Fields = FieldList<
        Field<1, &GuildBuffListACK::list>>;

    std::string_view WireName() const override;
};

struct GuildBuffEnable : Message {
    static constexpr std::string_view kWireName = "GuildBuffEnable";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &GuildBuffEnable::id, Required>>;

    std::string_view WireName() const override;
};

struct GuildBuffEnableACK : Message {
    static constexpr std::string_view kWireName = "GuildBuffEnableACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &GuildBuffEnableACK::id, Required>>;

    std::string_view WireName() const override;
};

// Guild buildings

struct GuildBuildingBaseDataACK : Message {
    static constexpr std::string_view kWireName = "GuildBuildingBaseDataACK";

    uint32_t build_type = 0;
    uint32_t value = 0;
    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &GuildBuildingBaseDataACK::build_type, Required>,
        Field<2, &GuildBuildingBaseDataACK::value>,
        Field<3, &GuildBuildingBaseDataACK::level>>;

    std::string_view WireName() const override;
};

struct GuildBuildingLevel : Message {
    static constexpr std::string_view kWireName = "GuildBuildingLevel";

    uint32_t build_type = 0;
    uint32_t value = 0;

    using Fields = FieldList<
        Field<1, &GuildBuildingLevel::build_type, Required>,
        Field<2, &GuildBuildingLevel::value>>;

    std::string_view WireName() const override;
};

struct GuildBuildingLevelACK : Message {
    static constexpr std::string_view kWireName = "GuildBuildingLevelACK";

    uint32_t ret = 0;
    uint32_t build_type = 0;

    using Fields = FieldList<
        Field<1, &GuildBuildingLevelACK::ret, Required>,
        Field<2, &GuildBuildingLevelACK::build_type>>;

    std::string_view WireName() const override;
};

// Guild shop

struct GuildShopDataACK : Message {
    struct Product : Message {
        static constexpr std::string_view kWireName = "GuildShopDataACK+Product";

        uint32_t id = 0;
        uint32_t pos = 0;
        uint32_t num = 0;

        using Fields = FieldList<
            Field<1, &Product::id, Required>,
            Field<2, &Product::pos>,
            Field<3, &Product::num>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "GuildShopDataACK";

    std::vector<std::shared_ptr<Product>> products;

    using Fields = FieldList<
        Field<1, &GuildShopDataACK::products>>;

    std::string_view WireName() const override;
};

struct GuildShopBuy : Message {
    static constexpr std::string_view kWireName = "GuildShopBuy";

    uint32_t id = 0;
    uint32_t num = 0;
    uint32_t pos = 0;

    using Fields = FieldList<
        Field<1, &GuildShopBuy::id, Required>,
        Field<2, &GuildShopBuy::num>,
        Field<3, &GuildShopBuy::pos>>;

    std::string_view WireName() const override;
};

struct GuildShopBuyACK : Message {
    static constexpr std::string_view kWireName = "GuildShopBuyACK";

    uint32_t id = 0;
    uint32_t ret = 0;
    uint32_t pos = 0;

    using Fields = FieldList<
        Field<1, &GuildShopBuyACK::id, Required>,
        Field<2, &GuildShopBuyACK::ret>,
        Field<3, &GuildShopBuyACK::pos>>;

    std::string_view WireName() const override;
};

struct GuildShopNumACK : Message {
    static constexpr std::string_view kWireName = "GuildShopNumACK";

    uint32_t id = 0;
    uint32_t num = 0;
    uint32_t pos = 0;

    using Fields = FieldList<
        Field<1, &GuildShopNumACK::id, Required>,
        Field<2, &GuildShopNumACK::num>,
        Field<3, &GuildShopNumACK::pos>>;

    std::string_view WireName() const override;
};

// Guild welfare

struct GuildWelfareDataACK : Message {
    static constexpr std::string_view kWireName = "GuildWelfareDataACK";

    uint32_t last_get_time = 0;

    using Fields = FieldList<
        Field<1, &GuildWelfareDataACK::last_get_time, Required>>;

    std::string_view WireName() const override;
};

struct GuildWelfareGet : Message {
    static constexpr std::string_view kWireName = "GuildWelfareGet";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildWelfareGetACK : Message {
    static constexpr std::string_view kWireName = "GuildWelfareGetACK";

    uint32_t ret = 0;
    std::vector<std::shared_ptr<ItemDis>> items;

    using Fields = FieldList<
        Field<1, &GuildWelfareGetACK::ret, Required>,
        Field<2, &GuildWelfareGetACK::items>>;

    std::string_view WireName() const override;
};

// Guild ranking and search

struct GuildRequestRank : Message {
    static constexpr std::string_view kWireName = "GuildRequestRank";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GuildRequestRankACK : Message {
    static constexpr std::string_view kWireName = "GuildRequestRankACK";

    std::vector<std::shared_ptr<GuildRankUnit>> rank;

    using Fields = FieldList<
        Field<1, &GuildRequestRankACK::rank>>;

    std::string_view WireName() const override;
};

struct GuildSearch : Message {
    static constexpr std::string_view kWireName = "GuildSearch";

    NullableString name;

    using Fields = FieldList<
        Field<1, &GuildSearch::name, Required>>;

    std::string_view WireName() const override;
};

struct GuildSearchACK : Message {
    static constexpr std::string_view kWireName = "GuildSearchACK";

    std::vector<std::shared_ptr<GuildRankUnit>> list;

    using Fields = FieldList<
        Field<1, &GuildSearchACK::list>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
