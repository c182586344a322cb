/*
 * Supplies the linkable half of the guild messages: one WireName override and one explicit Codec
 * instantiation per type. The overrides serve callers that hold only a Message reference, and the
 * instantiations serve code that knows the static type. Codecs for records borrowed from other
 * families are declared extern in between, so they are taken from the translation units that own
 * them. The two lists have 79 entries each and run in the same order, which makes a forgotten
 * entry easy to find by comparing them.
 */
#include "protocol/messages/GuildMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// Every body in this list reads the same, but each is compiled in the scope of its own class, so
// kWireName names a different constant each time. When copying a line for a new type, only the
// class qualifier changes; the new struct must declare its own constant.
std::string_view GuildData::WireName() const { return kWireName; }
std::string_view GuildMember::WireName() const { return kWireName; }
std::string_view GuildUserDataACK::WireName() const { return kWireName; }
std::string_view GuildUpdateDataACK::WireName() const { return kWireName; }
std::string_view GuildUpdateBaseDataACK::WireName() const { return kWireName; }
std::string_view AddGuildMemberACK::WireName() const { return kWireName; }
std::string_view RemoveGuildMemberACK::WireName() const { return kWireName; }
std::string_view UpdateGuildMemberACK::WireName() const { return kWireName; }
// This type and GuildRequestUpdateMemberACK below are separate classes with separate overrides.
// Many guild types come in such pairs, differing only by the suffix, so check the qualifier
// carefully when editing: a duplicate definition is a compile error, but a missing one surfaces
// only at link time.
std::string_view GuildRequestUpdateMember::WireName() const { return kWireName; }
std::string_view GuildRequestUpdateMemberACK::WireName() const { return kWireName; }
std::string_view GuildCreate::WireName() const { return kWireName; }
std::string_view GuildCreateACK::WireName() const { return kWireName; }
std::string_view GuildOverACK::WireName() const { return kWireName; }
// The three Unit types are handled just like the messages around them, with a name and a codec of
// their own.
std::string_view GuildRankUnit::WireName() const { return kWireName; }
std::string_view GuildApplyUnit::WireName() const { return kWireName; }
std::string_view GuildInviteUnit::WireName() const { return kWireName; }
std::string_view GuildJoin::WireName() const { return kWireName; }
std::string_view GuildJoinACK::WireName() const { return kWireName; }
std::string_view GuildJoinOperate::WireName() const { return kWireName; }
std::string_view GuildJoinOperateACK::WireName() const { return kWireName; }
std::string_view GuildRequestInvite::WireName() const { return kWireName; }
std::string_view GuildRequestInviteACK::WireName() const { return kWireName; }
std::string_view GuildAddInviteACK::WireName() const { return kWireName; }
std::string_view GuildRemoveInviteACK::WireName() const { return kWireName; }
std::string_view GuildAddUserApplyACK::WireName() const { return kWireName; }
std::string_view GuildRemoveUserApplyACK::WireName() const { return kWireName; }
std::string_view GuildInviteDetail::WireName() const { return kWireName; }
std::string_view GuildInviteDetailACK::WireName() const { return kWireName; }
std::string_view GuildApplicant::WireName() const { return kWireName; }
std::string_view GuildManagerApplyListACK::WireName() const { return kWireName; }
std::string_view GuildAddApplyListACK::WireName() const { return kWireName; }
std::string_view GuildRemoveApplyListACK::WireName() const { return kWireName; }
std::string_view GuildManagerApplyOperate::WireName() const { return kWireName; }
std::string_view GuildManagerApplyOperateACK::WireName() const { return kWireName; }
std::string_view GuildManagerOperate::WireName() const { return kWireName; }
std::string_view GuildManagerOperateACK::WireName() const { return kWireName; }
std::string_view GuildMemberOperate::WireName() const { return kWireName; }
std::string_view GuildMemberOperateACK::WireName() const { return kWireName; }
std::string_view GuildInvite::WireName() const { return kWireName; }
std::string_view GuildInviteACK::WireName() const { return kWireName; }
std::string_view GuildInviteRecommendListACK::WireName() const { return kWireName; }
std::string_view GuildSearchUser::WireName() const { return kWireName; }
std::string_view GuildSearchUserACK::WireName() const { return kWireName; }
std::string_view GuildSetManifesto::WireName() const { return kWireName; }
std::string_view GuildSetManifestoACK::WireName() const { return kWireName; }
std::string_view GuildSetNotice::WireName() const { return kWireName; }
std::string_view GuildSetNoticeACK::WireName() const { return kWireName; }
std::string_view GuildUpdateManifestoNoticeACK::WireName() const { return kWireName; }
std::string_view GuildUpdateNewJoin::WireName() const { return kWireName; }
std::string_view GuildUpdateNewJoinACK::WireName() const { return kWireName; }
std::string_view GuildBossList::WireName() const { return kWireName; }
std::string_view GuildBossListACK::WireName() const { return kWireName; }
std::string_view GuildBossOpen::WireName() const { return kWireName; }
std::string_view GuildBossOpenACK::WireName() const { return kWireName; }
std::string_view GuildBossPreview::WireName() const { return kWireName; }
std::string_view GuildBossPreviewACK::WireName() const { return kWireName; }
// DamageValue is nested, so its definition needs the full path. Name lookup tries the inner struct
// first and then the enclosing one; if DamageValue had no kWireName of its own, this line could
// still compile and return the name of GuildBossPreviewACK.
std::string_view GuildBossPreviewACK::DamageValue::WireName() const { return kWireName; }
std::string_view GuildBossState::WireName() const { return kWireName; }
std::string_view GuildBossStateACK::WireName() const { return kWireName; }
std::string_view GuildBuff::WireName() const { return kWireName; }
std::string_view GuildBuffList::WireName() const { return kWireName; }
std::string_view GuildBuffListACK::WireName() const { return kWireName; }
std::string_view GuildBuffEnable::WireName() const { return kWireName; }
std::string_view GuildBuffEnableACK::WireName() const { return kWireName; }
std::string_view GuildBuildingBaseDataACK::WireName() const { return kWireName; }
std::string_view GuildBuildingLevel::WireName() const { return kWireName; }
std::string_view GuildBuildingLevelACK::WireName() const { return kWireName; }
std::string_view GuildShopDataACK::WireName() const { return kWireName; }
// The second nested record in this family. The qualifier GuildShopDataACK::Product is required
// here and again in the instantiation list, because Product alone is not a name at namespace
// scope.
std::string_view GuildShopDataACK::Product::WireName() const { return kWireName; }
std::string_view GuildShopBuy::WireName() const { return kWireName; }
std::string_view GuildShopBuyACK::WireName() const { return kWireName; }
std::string_view GuildShopNumACK::WireName() const { return kWireName; }
std::string_view GuildWelfareDataACK::WireName() const { return kWireName; }
std::string_view GuildWelfareGet::WireName() const { return kWireName; }
std::string_view GuildWelfareGetACK::WireName() const { return kWireName; }
std::string_view GuildRequestRank::WireName() const { return kWireName; }
std::string_view GuildRequestRankACK::WireName() const { return kWireName; }
std::string_view GuildSearch::WireName() const { return kWireName; }
std::string_view GuildSearchACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<GroupCrush>;
// The matching definition is the Codec<PBFriend> line in FriendMessages.cpp. If that line were
// removed, uses of the codec from here would have no definition to link against, because extern
// suppresses the implicit instantiation that would otherwise supply one.
extern template struct Codec<PBFriend>;
// An extern declaration covers exactly the type it names and nothing reached through it. Each
// borrowed record therefore has its own line, and a guild message that starts using another
// foreign record should get one too.
extern template struct Codec<BossBase>;
extern template struct Codec<RoleBase>;
// The extern declarations stand ahead of the definitions below so that they are in effect before
// any guild codec is instantiated and can refer to these records.
extern template struct Codec<ItemDis>;

// These definitions make the compiler emit the codec members here, using the template bodies from
// CodecImpl.h. Code that sees only the declarations of those members depends on this list: a type
// left out compiles there and then fails to link. Do not repeat a line in another source file,
// since a program may contain only one explicit instantiation definition per type.
template struct Codec<GuildData>;
template struct Codec<GuildMember>;
template struct Codec<GuildUserDataACK>;
template struct Codec<GuildUpdateDataACK>;
template struct Codec<GuildUpdateBaseDataACK>;
template struct Codec<AddGuildMemberACK>;
template struct Codec<RemoveGuildMemberACK>;
template struct Codec<UpdateGuildMemberACK>;
template struct Codec<GuildRequestUpdateMember>;
template struct Codec<GuildRequestUpdateMemberACK>;
template struct Codec<GuildCreate>;
// A codec for the ACK type is not implied by the one for GuildCreate; template arguments are
// matched by exact type, so both halves of a pair are listed.
template struct Codec<GuildCreateACK>;
template struct Codec<GuildOverACK>;
template struct Codec<GuildRankUnit>;
template struct Codec<GuildApplyUnit>;
template struct Codec<GuildInviteUnit>;
template struct Codec<GuildJoin>;
template struct Codec<GuildJoinACK>;
template struct Codec<GuildJoinOperate>;
template struct Codec<GuildJoinOperateACK>;
template struct Codec<GuildRequestInvite>;
template struct Codec<GuildRequestInviteACK>;
template struct Codec<GuildAddInviteACK>;
template struct Codec<GuildRemoveInviteACK>;
template struct Codec<GuildAddUserApplyACK>;
template struct Codec<GuildRemoveUserApplyACK>;
template struct Codec<GuildInviteDetail>;
template struct Codec<GuildInviteDetailACK>;
template struct Codec<GuildApplicant>;
template struct Codec<GuildManagerApplyListACK>;
template struct Codec<GuildAddApplyListACK>;
template struct Codec<GuildRemoveApplyListACK>;
template struct Codec<GuildManagerApplyOperate>;
template struct Codec<GuildManagerApplyOperateACK>;
template struct Codec<GuildManagerOperate>;
template struct Codec<GuildManagerOperateACK>;
template struct Codec<GuildMemberOperate>;
template struct Codec<GuildMemberOperateACK>;
template struct Codec<GuildInvite>;
template struct Codec<GuildInviteACK>;
template struct Codec<GuildInviteRecommendListACK>;
template struct Codec<GuildSearchUser>;
template struct Codec<GuildSearchUserACK>;
template struct Codec<GuildSetManifesto>;
template struct Codec<GuildSetManifestoACK>;
template struct Codec<GuildSetNotice>;
template struct Codec<GuildSetNoticeACK>;
template struct Codec<GuildUpdateManifestoNoticeACK>;
template struct Codec<GuildUpdateNewJoin>;
template struct Codec<GuildUpdateNewJoinACK>;
template struct Codec<GuildBossList>;
template struct Codec<GuildBossListACK>;
template struct Codec<GuildBossOpen>;
template struct Codec<GuildBossOpenACK>;
template struct Codec<GuildBossPreview>;
template struct Codec<GuildBossPreviewACK>;
// Listed after its enclosing type, whose codec may already have instantiated this one implicitly.
// That is allowed, and this line makes sure that all its members are emitted even where the outer
// codec uses only some of them.
template struct Codec<GuildBossPreviewACK::DamageValue>;
template struct Codec<GuildBossState>;
template struct Codec<GuildBossStateACK>;
template struct Codec<GuildBuff>;
template struct Codec<GuildBuffList>;
template struct Codec<GuildBuffListACK>;
template struct Codec<GuildBuffEnable>;
template struct Codec<GuildBuffEnableACK>;
template struct Codec<GuildBuildingBaseDataACK>;
template struct Codec<GuildBuildingLevel>;
template struct Codec<GuildBuildingLevelACK>;
template struct Codec<GuildShopDataACK>;
// Instantiating Codec<GuildShopDataACK> does not explicitly instantiate codecs for types nested in
// the message, so Product is listed separately, as DamageValue is above.
template struct Codec<GuildShopDataACK::Product>;
template struct Codec<GuildShopBuy>;
template struct Codec<GuildShopBuyACK>;
template struct Codec<GuildShopNumACK>;
template struct Codec<GuildWelfareDataACK>;
template struct Codec<GuildWelfareGet>;
template struct Codec<GuildWelfareGetACK>;
template struct Codec<GuildRequestRank>;
template struct Codec<GuildRequestRankACK>;
template struct Codec<GuildSearch>;
// Last entry, matching the last WireName definition. Append new types at the same position in both
// lists to keep them comparable; the order has no effect on the generated codecs.
template struct Codec<GuildSearchACK>;

}  // namespace tvrprotocol
