// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/SocialMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

TEST(RecordDeclarations, SocialMessages) {
    {
        const Forge fresh;
        ExpectDeclared(Forge::Fields::kCount == 4, "Forge", "field count");
        ExpectDeclared(FieldIs<Forge, 0, 1, &Forge::id, uint32_t, Required>(), "Forge.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "Forge.id", "initial value");
        ExpectDeclared(FieldIs<Forge, 1, 2, &Forge::essence, uint32_t, Plain>(), "Forge.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "Forge.essence", "initial value");
        ExpectDeclared(FieldIs<Forge, 2, 3, &Forge::energy, uint32_t, Plain>(), "Forge.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "Forge.energy", "initial value");
        ExpectDeclared(FieldIs<Forge, 3, 4, &Forge::spirit, uint32_t, Plain>(), "Forge.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "Forge.spirit", "initial value");
    }
    {
        const ForgeACK fresh;
        ExpectDeclared(ForgeACK::Fields::kCount == 2, "ForgeACK", "field count");
        ExpectDeclared(FieldIs<ForgeACK, 0, 1, &ForgeACK::ret, uint32_t, Required>(), "ForgeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeACK.ret", "initial value");
        ExpectDeclared(FieldIs<ForgeACK, 1, 2, &ForgeACK::activity, std::shared_ptr<ForgeActivity>, Plain>(), "ForgeACK.activity", "number, member, kind or mark");
        ExpectDeclared(fresh.activity == nullptr, "ForgeACK.activity", "initial value");
    }
    {
        const ForgeActivity fresh;
        ExpectDeclared(ForgeActivity::Fields::kCount == 3, "ForgeActivity", "field count");
        ExpectDeclared(FieldIs<ForgeActivity, 0, 1, &ForgeActivity::id, uint32_t, Required>(), "ForgeActivity.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ForgeActivity.id", "initial value");
        ExpectDeclared(FieldIs<ForgeActivity, 1, 2, &ForgeActivity::start_time, uint32_t, Plain>(), "ForgeActivity.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "ForgeActivity.start_time", "initial value");
        ExpectDeclared(FieldIs<ForgeActivity, 2, 3, &ForgeActivity::base_time, uint32_t, Plain>(), "ForgeActivity.base_time", "number, member, kind or mark");
        ExpectDeclared(fresh.base_time == 0, "ForgeActivity.base_time", "initial value");
    }
    {
        const ForgeInfo fresh;
        ExpectDeclared(ForgeInfo::Fields::kCount == 1, "ForgeInfo", "field count");
        ExpectDeclared(FieldIs<ForgeInfo, 0, 1, &ForgeInfo::activitys, std::vector<std::shared_ptr<ForgeActivity>>, Plain>(), "ForgeInfo.activitys", "number, member, kind or mark");
        ExpectDeclared(fresh.activitys.empty(), "ForgeInfo.activitys", "initial value");
    }
    {
        const ForgeCompleted fresh;
        ExpectDeclared(ForgeCompleted::Fields::kCount == 1, "ForgeCompleted", "field count");
        ExpectDeclared(FieldIs<ForgeCompleted, 0, 1, &ForgeCompleted::id, uint32_t, Required>(), "ForgeCompleted.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ForgeCompleted.id", "initial value");
    }
    {
        const ForgeCompletedACK fresh;
        ExpectDeclared(ForgeCompletedACK::Fields::kCount == 2, "ForgeCompletedACK", "field count");
        ExpectDeclared(FieldIs<ForgeCompletedACK, 0, 1, &ForgeCompletedACK::ret, uint32_t, Required>(), "ForgeCompletedACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeCompletedACK.ret", "initial value");
        ExpectDeclared(FieldIs<ForgeCompletedACK, 1, 2, &ForgeCompletedACK::itemdis, std::shared_ptr<ItemDis>, Plain>(), "ForgeCompletedACK.itemdis", "number, member, kind or mark");
        ExpectDeclared(fresh.itemdis == nullptr, "ForgeCompletedACK.itemdis", "initial value");
    }
    {
        const ForgeResource fresh;
        ExpectDeclared(ForgeResource::Fields::kCount == 1, "ForgeResource", "field count");
        ExpectDeclared(FieldIs<ForgeResource, 0, 1, &ForgeResource::id, uint32_t, Required>(), "ForgeResource.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ForgeResource.id", "initial value");
    }
    {
        const ForgeResourceACK fresh;
        ExpectDeclared(ForgeResourceACK::Fields::kCount == 4, "ForgeResourceACK", "field count");
        ExpectDeclared(FieldIs<ForgeResourceACK, 0, 1, &ForgeResourceACK::A, uint32_t, Required>(), "ForgeResourceACK.A", "number, member, kind or mark");
        ExpectDeclared(fresh.A == 0, "ForgeResourceACK.A", "initial value");
        ExpectDeclared(FieldIs<ForgeResourceACK, 1, 2, &ForgeResourceACK::B, uint32_t, Required>(), "ForgeResourceACK.B", "number, member, kind or mark");
        ExpectDeclared(fresh.B == 0, "ForgeResourceACK.B", "initial value");
        ExpectDeclared(FieldIs<ForgeResourceACK, 2, 3, &ForgeResourceACK::C, uint32_t, Required>(), "ForgeResourceACK.C", "number, member, kind or mark");
        ExpectDeclared(fresh.C == 0, "ForgeResourceACK.C", "initial value");
        ExpectDeclared(FieldIs<ForgeResourceACK, 3, 4, &ForgeResourceACK::ret, uint32_t, Required>(), "ForgeResourceACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeResourceACK.ret", "initial value");
    }
    {
        const ForgeCanHelpUserList fresh;
        ExpectDeclared(ForgeCanHelpUserList::Fields::kCount == 0, "ForgeCanHelpUserList", "field count");
    }
    {
        const ForgeCanHelpUserListACK fresh;
        ExpectDeclared(ForgeCanHelpUserListACK::Fields::kCount == 2, "ForgeCanHelpUserListACK", "field count");
        ExpectDeclared(FieldIs<ForgeCanHelpUserListACK, 0, 1, &ForgeCanHelpUserListACK::user_list, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "ForgeCanHelpUserListACK.user_list", "number, member, kind or mark");
        ExpectDeclared(fresh.user_list.empty(), "ForgeCanHelpUserListACK.user_list", "initial value");
        ExpectDeclared(FieldIs<ForgeCanHelpUserListACK, 1, 2, &ForgeCanHelpUserListACK::ret, uint32_t, Required>(), "ForgeCanHelpUserListACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeCanHelpUserListACK.ret", "initial value");
    }
    {
        const ForgeFriendList fresh;
        ExpectDeclared(ForgeFriendList::Fields::kCount == 2, "ForgeFriendList", "field count");
        ExpectDeclared(FieldIs<ForgeFriendList, 0, 1, &ForgeFriendList::uid, NullableString, Required>(), "ForgeFriendList.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "ForgeFriendList.uid", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendList, 1, 2, &ForgeFriendList::id, uint32_t, Plain>(), "ForgeFriendList.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ForgeFriendList.id", "initial value");
    }
    {
        const ForgeFriendListACK fresh;
        ExpectDeclared(ForgeFriendListACK::Fields::kCount == 4, "ForgeFriendListACK", "field count");
        ExpectDeclared(FieldIs<ForgeFriendListACK, 0, 1, &ForgeFriendListACK::forge_list, std::vector<std::shared_ptr<ForgeFriendListACK::ForgeUser>>, Plain>(), "ForgeFriendListACK.forge_list", "number, member, kind or mark");
        ExpectDeclared(fresh.forge_list.empty(), "ForgeFriendListACK.forge_list", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK, 1, 2, &ForgeFriendListACK::gm_time, uint32_t, Plain>(), "ForgeFriendListACK.gm_time", "number, member, kind or mark");
        ExpectDeclared(fresh.gm_time == 0, "ForgeFriendListACK.gm_time", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK, 2, 3, &ForgeFriendListACK::uid, NullableString, Plain>(), "ForgeFriendListACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "ForgeFriendListACK.uid", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK, 3, 4, &ForgeFriendListACK::id, uint32_t, Plain>(), "ForgeFriendListACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ForgeFriendListACK.id", "initial value");
    }
    {
        const ForgeFriendListACK::ForgeUser fresh;
        ExpectDeclared(ForgeFriendListACK::ForgeUser::Fields::kCount == 8, "ForgeFriendListACK.ForgeUser", "field count");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 0, 1, &ForgeFriendListACK::ForgeUser::uid, NullableString, Required>(), "ForgeFriendListACK.ForgeUser.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "ForgeFriendListACK.ForgeUser.uid", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 1, 2, &ForgeFriendListACK::ForgeUser::name, NullableString, Plain>(), "ForgeFriendListACK.ForgeUser.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "ForgeFriendListACK.ForgeUser.name", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 2, 3, &ForgeFriendListACK::ForgeUser::level, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ForgeFriendListACK.ForgeUser.level", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 3, 4, &ForgeFriendListACK::ForgeUser::captain_id, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.captain_id", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_id == 0, "ForgeFriendListACK.ForgeUser.captain_id", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 4, 5, &ForgeFriendListACK::ForgeUser::help_time, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.help_time", "number, member, kind or mark");
        ExpectDeclared(fresh.help_time == 0, "ForgeFriendListACK.ForgeUser.help_time", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 5, 6, &ForgeFriendListACK::ForgeUser::start_time, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "ForgeFriendListACK.ForgeUser.start_time", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 6, 7, &ForgeFriendListACK::ForgeUser::cur_draw, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "ForgeFriendListACK.ForgeUser.cur_draw", "initial value");
        ExpectDeclared(FieldIs<ForgeFriendListACK::ForgeUser, 7, 8, &ForgeFriendListACK::ForgeUser::verse_level, uint32_t, Plain>(), "ForgeFriendListACK.ForgeUser.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "ForgeFriendListACK.ForgeUser.verse_level", "initial value");
    }
    {
        const ForgeHelp fresh;
        ExpectDeclared(ForgeHelp::Fields::kCount == 1, "ForgeHelp", "field count");
        ExpectDeclared(FieldIs<ForgeHelp, 0, 1, &ForgeHelp::friend_uid, NullableString, Required>(), "ForgeHelp.friend_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_uid == std::nullopt, "ForgeHelp.friend_uid", "initial value");
    }
    {
        const ForgeHelpACK fresh;
        ExpectDeclared(ForgeHelpACK::Fields::kCount == 1, "ForgeHelpACK", "field count");
        ExpectDeclared(FieldIs<ForgeHelpACK, 0, 1, &ForgeHelpACK::err, uint32_t, Required>(), "ForgeHelpACK.err", "number, member, kind or mark");
        ExpectDeclared(fresh.err == 0, "ForgeHelpACK.err", "initial value");
    }
    {
        const HelpForgeResourceACK fresh;
        ExpectDeclared(HelpForgeResourceACK::Fields::kCount == 4, "HelpForgeResourceACK", "field count");
        ExpectDeclared(FieldIs<HelpForgeResourceACK, 0, 4, &HelpForgeResourceACK::name, NullableString, Plain>(), "HelpForgeResourceACK.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "HelpForgeResourceACK.name", "initial value");
        ExpectDeclared(FieldIs<HelpForgeResourceACK, 1, 5, &HelpForgeResourceACK::time, uint32_t, Plain>(), "HelpForgeResourceACK.time", "number, member, kind or mark");
        ExpectDeclared(fresh.time == 0, "HelpForgeResourceACK.time", "initial value");
        ExpectDeclared(FieldIs<HelpForgeResourceACK, 2, 6, &HelpForgeResourceACK::uid, NullableString, Plain>(), "HelpForgeResourceACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "HelpForgeResourceACK.uid", "initial value");
        ExpectDeclared(FieldIs<HelpForgeResourceACK, 3, 7, &HelpForgeResourceACK::itemdis, std::shared_ptr<ItemDis>, Plain>(), "HelpForgeResourceACK.itemdis", "number, member, kind or mark");
        ExpectDeclared(fresh.itemdis == nullptr, "HelpForgeResourceACK.itemdis", "initial value");
    }
    {
        const ForgeLog fresh;
        ExpectDeclared(ForgeLog::Fields::kCount == 11, "ForgeLog", "field count");
        ExpectDeclared(FieldIs<ForgeLog, 0, 1, &ForgeLog::id, NullableString, Required>(), "ForgeLog.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "ForgeLog.id", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 1, 2, &ForgeLog::start_time, uint32_t, Plain>(), "ForgeLog.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "ForgeLog.start_time", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 2, 3, &ForgeLog::item_id, uint32_t, Plain>(), "ForgeLog.item_id", "number, member, kind or mark");
        ExpectDeclared(fresh.item_id == 0, "ForgeLog.item_id", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 3, 4, &ForgeLog::like_num, uint32_t, Plain>(), "ForgeLog.like_num", "number, member, kind or mark");
        ExpectDeclared(fresh.like_num == 0, "ForgeLog.like_num", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 4, 5, &ForgeLog::name, NullableString, Plain>(), "ForgeLog.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "ForgeLog.name", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 5, 6, &ForgeLog::material, std::shared_ptr<Material>, Plain>(), "ForgeLog.material", "number, member, kind or mark");
        ExpectDeclared(fresh.material == nullptr, "ForgeLog.material", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 6, 7, &ForgeLog::collect, bool, Plain>(), "ForgeLog.collect", "number, member, kind or mark");
        ExpectDeclared(fresh.collect == false, "ForgeLog.collect", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 7, 8, &ForgeLog::uid, NullableString, Plain>(), "ForgeLog.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "ForgeLog.uid", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 8, 9, &ForgeLog::activity_id, uint32_t, Plain>(), "ForgeLog.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "ForgeLog.activity_id", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 9, 10, &ForgeLog::category, uint32_t, Plain>(), "ForgeLog.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "ForgeLog.category", "initial value");
        ExpectDeclared(FieldIs<ForgeLog, 10, 11, &ForgeLog::item_num, uint32_t, Plain>(), "ForgeLog.item_num", "number, member, kind or mark");
        ExpectDeclared(fresh.item_num == 0, "ForgeLog.item_num", "initial value");
    }
    {
        const ForgeLogList fresh;
        ExpectDeclared(ForgeLogList::Fields::kCount == 0, "ForgeLogList", "field count");
    }
    {
        const ForgeLogListACK fresh;
        ExpectDeclared(ForgeLogListACK::Fields::kCount == 2, "ForgeLogListACK", "field count");
        ExpectDeclared(FieldIs<ForgeLogListACK, 0, 1, &ForgeLogListACK::list, std::vector<std::shared_ptr<ForgeLogListACK::ForgeList>>, Plain>(), "ForgeLogListACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "ForgeLogListACK.list", "initial value");
        ExpectDeclared(FieldIs<ForgeLogListACK, 1, 2, &ForgeLogListACK::ret, uint32_t, Required>(), "ForgeLogListACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeLogListACK.ret", "initial value");
    }
    {
        const ForgeLogListACK::ForgeList fresh;
        ExpectDeclared(ForgeLogListACK::ForgeList::Fields::kCount == 2, "ForgeLogListACK.ForgeList", "field count");
        ExpectDeclared(FieldIs<ForgeLogListACK::ForgeList, 0, 1, &ForgeLogListACK::ForgeList::level, uint32_t, Required>(), "ForgeLogListACK.ForgeList.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ForgeLogListACK.ForgeList.level", "initial value");
        ExpectDeclared(FieldIs<ForgeLogListACK::ForgeList, 1, 2, &ForgeLogListACK::ForgeList::list, std::vector<std::shared_ptr<ForgeLog>>, Plain>(), "ForgeLogListACK.ForgeList.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "ForgeLogListACK.ForgeList.list", "initial value");
    }
    {
        const ForgeLogCollect fresh;
        ExpectDeclared(ForgeLogCollect::Fields::kCount == 0, "ForgeLogCollect", "field count");
    }
    {
        const ForgeLogCollectACK fresh;
        ExpectDeclared(ForgeLogCollectACK::Fields::kCount == 2, "ForgeLogCollectACK", "field count");
        ExpectDeclared(FieldIs<ForgeLogCollectACK, 0, 1, &ForgeLogCollectACK::list, std::vector<std::shared_ptr<ForgeLog>>, Plain>(), "ForgeLogCollectACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "ForgeLogCollectACK.list", "initial value");
        ExpectDeclared(FieldIs<ForgeLogCollectACK, 1, 2, &ForgeLogCollectACK::ret, uint32_t, Required>(), "ForgeLogCollectACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeLogCollectACK.ret", "initial value");
    }
    {
        const ForgeLogLike fresh;
        ExpectDeclared(ForgeLogLike::Fields::kCount == 2, "ForgeLogLike", "field count");
        ExpectDeclared(FieldIs<ForgeLogLike, 0, 1, &ForgeLogLike::id, NullableString, Required>(), "ForgeLogLike.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "ForgeLogLike.id", "initial value");
        ExpectDeclared(FieldIs<ForgeLogLike, 1, 2, &ForgeLogLike::type, uint32_t, Required>(), "ForgeLogLike.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "ForgeLogLike.type", "initial value");
    }
    {
        const ForgeLogLikeACK fresh;
        ExpectDeclared(ForgeLogLikeACK::Fields::kCount == 3, "ForgeLogLikeACK", "field count");
        ExpectDeclared(FieldIs<ForgeLogLikeACK, 0, 1, &ForgeLogLikeACK::ret, uint32_t, Required>(), "ForgeLogLikeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ForgeLogLikeACK.ret", "initial value");
        ExpectDeclared(FieldIs<ForgeLogLikeACK, 1, 2, &ForgeLogLikeACK::id, NullableString, Plain>(), "ForgeLogLikeACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == "", "ForgeLogLikeACK.id", "initial value");
        ExpectDeclared(FieldIs<ForgeLogLikeACK, 2, 3, &ForgeLogLikeACK::type, uint32_t, Plain>(), "ForgeLogLikeACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "ForgeLogLikeACK.type", "initial value");
    }
    {
        const CruiseInfo fresh;
        ExpectDeclared(CruiseInfo::Fields::kCount == 4, "CruiseInfo", "field count");
        ExpectDeclared(FieldIs<CruiseInfo, 0, 1, &CruiseInfo::cruise_id, uint32_t, Required>(), "CruiseInfo.cruise_id", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_id == 0, "CruiseInfo.cruise_id", "initial value");
        ExpectDeclared(FieldIs<CruiseInfo, 1, 2, &CruiseInfo::card_list, std::vector<uint32_t>, Plain>(), "CruiseInfo.card_list", "number, member, kind or mark");
        ExpectDeclared(fresh.card_list.empty(), "CruiseInfo.card_list", "initial value");
        ExpectDeclared(FieldIs<CruiseInfo, 2, 3, &CruiseInfo::attribute_list, std::vector<uint32_t>, Plain>(), "CruiseInfo.attribute_list", "number, member, kind or mark");
        ExpectDeclared(fresh.attribute_list.empty(), "CruiseInfo.attribute_list", "initial value");
        ExpectDeclared(FieldIs<CruiseInfo, 3, 4, &CruiseInfo::start_time, uint32_t, Plain>(), "CruiseInfo.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "CruiseInfo.start_time", "initial value");
    }
    {
        const CruiseAdd fresh;
        ExpectDeclared(CruiseAdd::Fields::kCount == 1, "CruiseAdd", "field count");
        ExpectDeclared(FieldIs<CruiseAdd, 0, 1, &CruiseAdd::cruise, std::shared_ptr<CruiseInfo>, Plain>(), "CruiseAdd.cruise", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise == nullptr, "CruiseAdd.cruise", "initial value");
    }
    {
        const CruiseListRequest fresh;
        ExpectDeclared(CruiseListRequest::Fields::kCount == 0, "CruiseListRequest", "field count");
    }
    {
        const CruiseListRequestACK fresh;
        ExpectDeclared(CruiseListRequestACK::Fields::kCount == 1, "CruiseListRequestACK", "field count");
        ExpectDeclared(FieldIs<CruiseListRequestACK, 0, 1, &CruiseListRequestACK::cruise_list, std::vector<std::shared_ptr<CruiseInfo>>, Plain>(), "CruiseListRequestACK.cruise_list", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_list.empty(), "CruiseListRequestACK.cruise_list", "initial value");
    }
    {
        const CruiseStart fresh;
        ExpectDeclared(CruiseStart::Fields::kCount == 2, "CruiseStart", "field count");
        ExpectDeclared(FieldIs<CruiseStart, 0, 1, &CruiseStart::cruise_id, uint32_t, Required>(), "CruiseStart.cruise_id", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_id == 0, "CruiseStart.cruise_id", "initial value");
        ExpectDeclared(FieldIs<CruiseStart, 1, 2, &CruiseStart::card_list, std::vector<uint32_t>, Plain>(), "CruiseStart.card_list", "number, member, kind or mark");
        ExpectDeclared(fresh.card_list.empty(), "CruiseStart.card_list", "initial value");
    }
    {
        const CruiseStartACK fresh;
        ExpectDeclared(CruiseStartACK::Fields::kCount == 1, "CruiseStartACK", "field count");
        ExpectDeclared(FieldIs<CruiseStartACK, 0, 1, &CruiseStartACK::cruise, std::shared_ptr<CruiseInfo>, Plain>(), "CruiseStartACK.cruise", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise == nullptr, "CruiseStartACK.cruise", "initial value");
    }
    {
        const CruiseStop fresh;
        ExpectDeclared(CruiseStop::Fields::kCount == 1, "CruiseStop", "field count");
        ExpectDeclared(FieldIs<CruiseStop, 0, 1, &CruiseStop::cruise_id, uint32_t, Required>(), "CruiseStop.cruise_id", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_id == 0, "CruiseStop.cruise_id", "initial value");
    }
    {
        const CruiseStopACK fresh;
        ExpectDeclared(CruiseStopACK::Fields::kCount == 1, "CruiseStopACK", "field count");
        ExpectDeclared(FieldIs<CruiseStopACK, 0, 1, &CruiseStopACK::cruise, std::shared_ptr<CruiseInfo>, Plain>(), "CruiseStopACK.cruise", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise == nullptr, "CruiseStopACK.cruise", "initial value");
    }
    {
        const CruiseReward fresh;
        ExpectDeclared(CruiseReward::Fields::kCount == 1, "CruiseReward", "field count");
        ExpectDeclared(FieldIs<CruiseReward, 0, 1, &CruiseReward::cruise_id, uint32_t, Required>(), "CruiseReward.cruise_id", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_id == 0, "CruiseReward.cruise_id", "initial value");
    }
    {
        const CruiseRewardACK fresh;
        ExpectDeclared(CruiseRewardACK::Fields::kCount == 2, "CruiseRewardACK", "field count");
        ExpectDeclared(FieldIs<CruiseRewardACK, 0, 1, &CruiseRewardACK::cruise_id, uint32_t, Required>(), "CruiseRewardACK.cruise_id", "number, member, kind or mark");
        ExpectDeclared(fresh.cruise_id == 0, "CruiseRewardACK.cruise_id", "initial value");
        ExpectDeclared(FieldIs<CruiseRewardACK, 1, 2, &CruiseRewardACK::items, std::vector<std::shared_ptr<ItemDis>>, Plain>(), "CruiseRewardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "CruiseRewardACK.items", "initial value");
    }
    {
        const ChatSend fresh;
        ExpectDeclared(ChatSend::Fields::kCount == 3, "ChatSend", "field count");
        ExpectDeclared(FieldIs<ChatSend, 0, 1, &ChatSend::channel_id, uint32_t, Required>(), "ChatSend.channel_id", "number, member, kind or mark");
        ExpectDeclared(fresh.channel_id == 0, "ChatSend.channel_id", "initial value");
        ExpectDeclared(FieldIs<ChatSend, 1, 2, &ChatSend::content, NullableString, Required>(), "ChatSend.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == std::nullopt, "ChatSend.content", "initial value");
        ExpectDeclared(FieldIs<ChatSend, 2, 3, &ChatSend::receiver_id, NullableString, Plain>(), "ChatSend.receiver_id", "number, member, kind or mark");
        ExpectDeclared(fresh.receiver_id == "", "ChatSend.receiver_id", "initial value");
    }
    {
        const ChatSendACK fresh;
        ExpectDeclared(ChatSendACK::Fields::kCount == 1, "ChatSendACK", "field count");
        ExpectDeclared(FieldIs<ChatSendACK, 0, 1, &ChatSendACK::code, uint32_t, Required>(), "ChatSendACK.code", "number, member, kind or mark");
        ExpectDeclared(fresh.code == 0, "ChatSendACK.code", "initial value");
    }
    {
        const ChatReceiveACK fresh;
        ExpectDeclared(ChatReceiveACK::Fields::kCount == 6, "ChatReceiveACK", "field count");
        ExpectDeclared(FieldIs<ChatReceiveACK, 0, 1, &ChatReceiveACK::channel_id, uint32_t, Required>(), "ChatReceiveACK.channel_id", "number, member, kind or mark");
        ExpectDeclared(fresh.channel_id == 0, "ChatReceiveACK.channel_id", "initial value");
        ExpectDeclared(FieldIs<ChatReceiveACK, 1, 2, &ChatReceiveACK::content, NullableString, Required>(), "ChatReceiveACK.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == std::nullopt, "ChatReceiveACK.content", "initial value");
        ExpectDeclared(FieldIs<ChatReceiveACK, 2, 3, &ChatReceiveACK::msg_type, uint32_t, Required>(), "ChatReceiveACK.msg_type", "number, member, kind or mark");
        ExpectDeclared(fresh.msg_type == 0, "ChatReceiveACK.msg_type", "initial value");
        ExpectDeclared(FieldIs<ChatReceiveACK, 3, 4, &ChatReceiveACK::sender, std::shared_ptr<Sender>, Plain>(), "ChatReceiveACK.sender", "number, member, kind or mark");
        ExpectDeclared(fresh.sender == nullptr, "ChatReceiveACK.sender", "initial value");
        ExpectDeclared(FieldIs<ChatReceiveACK, 4, 5, &ChatReceiveACK::timestamp, uint32_t, Plain>(), "ChatReceiveACK.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "ChatReceiveACK.timestamp", "initial value");
        ExpectDeclared(FieldIs<ChatReceiveACK, 5, 6, &ChatReceiveACK::receiver_id, NullableString, Plain>(), "ChatReceiveACK.receiver_id", "number, member, kind or mark");
        ExpectDeclared(fresh.receiver_id == "", "ChatReceiveACK.receiver_id", "initial value");
    }
    {
        const ChatRecordData fresh;
        ExpectDeclared(ChatRecordData::Fields::kCount == 3, "ChatRecordData", "field count");
        ExpectDeclared(FieldIs<ChatRecordData, 0, 1, &ChatRecordData::uid, NullableString, Required>(), "ChatRecordData.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "ChatRecordData.uid", "initial value");
        ExpectDeclared(FieldIs<ChatRecordData, 1, 2, &ChatRecordData::content, NullableString, Required>(), "ChatRecordData.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == std::nullopt, "ChatRecordData.content", "initial value");
        ExpectDeclared(FieldIs<ChatRecordData, 2, 3, &ChatRecordData::timestamp, uint32_t, Required>(), "ChatRecordData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "ChatRecordData.timestamp", "initial value");
    }
    {
        const FriendChatRecord fresh;
        ExpectDeclared(FriendChatRecord::Fields::kCount == 1, "FriendChatRecord", "field count");
        ExpectDeclared(FieldIs<FriendChatRecord, 0, 1, &FriendChatRecord::friend_uid, NullableString, Required>(), "FriendChatRecord.friend_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_uid == std::nullopt, "FriendChatRecord.friend_uid", "initial value");
    }
    {
        const FriendChatRecordACK fresh;
        ExpectDeclared(FriendChatRecordACK::Fields::kCount == 2, "FriendChatRecordACK", "field count");
        ExpectDeclared(FieldIs<FriendChatRecordACK, 0, 1, &FriendChatRecordACK::friend_uid, NullableString, Required>(), "FriendChatRecordACK.friend_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_uid == std::nullopt, "FriendChatRecordACK.friend_uid", "initial value");
        ExpectDeclared(FieldIs<FriendChatRecordACK, 1, 2, &FriendChatRecordACK::list, std::vector<std::shared_ptr<ChatRecordData>>, Plain>(), "FriendChatRecordACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "FriendChatRecordACK.list", "initial value");
    }
    {
        const FriendChatTime fresh;
        ExpectDeclared(FriendChatTime::Fields::kCount == 0, "FriendChatTime", "field count");
    }
    {
        const FriendChatTimeACK fresh;
        ExpectDeclared(FriendChatTimeACK::Fields::kCount == 1, "FriendChatTimeACK", "field count");
        ExpectDeclared(FieldIs<FriendChatTimeACK, 0, 1, &FriendChatTimeACK::list, std::vector<std::shared_ptr<FriendChatTimeBase>>, Plain>(), "FriendChatTimeACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "FriendChatTimeACK.list", "initial value");
    }
    {
        const FriendChatTimeBase fresh;
        ExpectDeclared(FriendChatTimeBase::Fields::kCount == 2, "FriendChatTimeBase", "field count");
        ExpectDeclared(FieldIs<FriendChatTimeBase, 0, 1, &FriendChatTimeBase::uid, NullableString, Required>(), "FriendChatTimeBase.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "FriendChatTimeBase.uid", "initial value");
        ExpectDeclared(FieldIs<FriendChatTimeBase, 1, 2, &FriendChatTimeBase::timestamp, uint32_t, Required>(), "FriendChatTimeBase.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "FriendChatTimeBase.timestamp", "initial value");
    }
    {
        const FriendUpdateNum fresh;
        ExpectDeclared(FriendUpdateNum::Fields::kCount == 1, "FriendUpdateNum", "field count");
        ExpectDeclared(FieldIs<FriendUpdateNum, 0, 1, &FriendUpdateNum::type, uint32_t, Required>(), "FriendUpdateNum.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "FriendUpdateNum.type", "initial value");
    }
    {
        const FriendUpdateNumACK fresh;
        ExpectDeclared(FriendUpdateNumACK::Fields::kCount == 2, "FriendUpdateNumACK", "field count");
        ExpectDeclared(FieldIs<FriendUpdateNumACK, 0, 1, &FriendUpdateNumACK::friendNum, uint32_t, Required>(), "FriendUpdateNumACK.friendNum", "number, member, kind or mark");
        ExpectDeclared(fresh.friendNum == 0, "FriendUpdateNumACK.friendNum", "initial value");
        ExpectDeclared(FieldIs<FriendUpdateNumACK, 1, 2, &FriendUpdateNumACK::applyNum, uint32_t, Required>(), "FriendUpdateNumACK.applyNum", "number, member, kind or mark");
        ExpectDeclared(fresh.applyNum == 0, "FriendUpdateNumACK.applyNum", "initial value");
    }
    {
        const GetStrangerData fresh;
        ExpectDeclared(GetStrangerData::Fields::kCount == 1, "GetStrangerData", "field count");
        ExpectDeclared(FieldIs<GetStrangerData, 0, 1, &GetStrangerData::uid, NullableString, Required>(), "GetStrangerData.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GetStrangerData.uid", "initial value");
    }
    {
        const GetStrangerDataACK fresh;
        ExpectDeclared(GetStrangerDataACK::Fields::kCount == 1, "GetStrangerDataACK", "field count");
        ExpectDeclared(FieldIs<GetStrangerDataACK, 0, 1, &GetStrangerDataACK::data, std::shared_ptr<PBFriend>, Plain>(), "GetStrangerDataACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "GetStrangerDataACK.data", "initial value");
    }
    {
        const UpdateFriendACK fresh;
        ExpectDeclared(UpdateFriendACK::Fields::kCount == 1, "UpdateFriendACK", "field count");
        ExpectDeclared(FieldIs<UpdateFriendACK, 0, 1, &UpdateFriendACK::user, std::shared_ptr<PBFriend>, Plain>(), "UpdateFriendACK.user", "number, member, kind or mark");
        ExpectDeclared(fresh.user == nullptr, "UpdateFriendACK.user", "initial value");
    }
    {
        const BackdropBuy fresh;
        ExpectDeclared(BackdropBuy::Fields::kCount == 1, "BackdropBuy", "field count");
        ExpectDeclared(FieldIs<BackdropBuy, 0, 1, &BackdropBuy::id, uint32_t, Required>(), "BackdropBuy.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "BackdropBuy.id", "initial value");
    }
    {
        const BackdropBuyACK fresh;
        ExpectDeclared(BackdropBuyACK::Fields::kCount == 3, "BackdropBuyACK", "field count");
        ExpectDeclared(FieldIs<BackdropBuyACK, 0, 1, &BackdropBuyACK::ret, uint32_t, Required>(), "BackdropBuyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "BackdropBuyACK.ret", "initial value");
        ExpectDeclared(FieldIs<BackdropBuyACK, 1, 2, &BackdropBuyACK::start_time, uint32_t, Plain>(), "BackdropBuyACK.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "BackdropBuyACK.start_time", "initial value");
        ExpectDeclared(FieldIs<BackdropBuyACK, 2, 3, &BackdropBuyACK::exist_day, uint32_t, Plain>(), "BackdropBuyACK.exist_day", "number, member, kind or mark");
        ExpectDeclared(fresh.exist_day == 0, "BackdropBuyACK.exist_day", "initial value");
    }
    {
        const BackdropData fresh;
        ExpectDeclared(BackdropData::Fields::kCount == 0, "BackdropData", "field count");
    }
    {
        const BackdropDataACK fresh;
        ExpectDeclared(BackdropDataACK::Fields::kCount == 1, "BackdropDataACK", "field count");
        ExpectDeclared(FieldIs<BackdropDataACK, 0, 1, &BackdropDataACK::list, std::vector<uint32_t>, Plain>(), "BackdropDataACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "BackdropDataACK.list", "initial value");
    }
    {
        const BackdropExchange fresh;
        ExpectDeclared(BackdropExchange::Fields::kCount == 1, "BackdropExchange", "field count");
        ExpectDeclared(FieldIs<BackdropExchange, 0, 1, &BackdropExchange::id, uint32_t, Required>(), "BackdropExchange.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "BackdropExchange.id", "initial value");
    }
    {
        const BackdropExchangeACK fresh;
        ExpectDeclared(BackdropExchangeACK::Fields::kCount == 1, "BackdropExchangeACK", "field count");
        ExpectDeclared(FieldIs<BackdropExchangeACK, 0, 1, &BackdropExchangeACK::id, uint32_t, Required>(), "BackdropExchangeACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "BackdropExchangeACK.id", "initial value");
    }
    {
        const PersonLine fresh;
        ExpectDeclared(PersonLine::Fields::kCount == 7, "PersonLine", "field count");
        ExpectDeclared(FieldIs<PersonLine, 0, 1, &PersonLine::id, uint32_t, Required>(), "PersonLine.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PersonLine.id", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 1, 2, &PersonLine::level, bool, Plain>(), "PersonLine.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == false, "PersonLine.level", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 2, 3, &PersonLine::upgrade, bool, Plain>(), "PersonLine.upgrade", "number, member, kind or mark");
        ExpectDeclared(fresh.upgrade == false, "PersonLine.upgrade", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 3, 4, &PersonLine::stage, bool, Plain>(), "PersonLine.stage", "number, member, kind or mark");
        ExpectDeclared(fresh.stage == false, "PersonLine.stage", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 4, 5, &PersonLine::favor, bool, Plain>(), "PersonLine.favor", "number, member, kind or mark");
        ExpectDeclared(fresh.favor == false, "PersonLine.favor", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 5, 6, &PersonLine::look, bool, Plain>(), "PersonLine.look", "number, member, kind or mark");
        ExpectDeclared(fresh.look == false, "PersonLine.look", "initial value");
        ExpectDeclared(FieldIs<PersonLine, 6, 7, &PersonLine::character, bool, Plain>(), "PersonLine.character", "number, member, kind or mark");
        ExpectDeclared(fresh.character == false, "PersonLine.character", "initial value");
    }
    {
        const PersonalLineAllData fresh;
        ExpectDeclared(PersonalLineAllData::Fields::kCount == 0, "PersonalLineAllData", "field count");
    }
    {
        const PersonalLineAllDataACK fresh;
        ExpectDeclared(PersonalLineAllDataACK::Fields::kCount == 2, "PersonalLineAllDataACK", "field count");
        ExpectDeclared(FieldIs<PersonalLineAllDataACK, 0, 1, &PersonalLineAllDataACK::line_list, std::vector<std::shared_ptr<PersonLine>>, Plain>(), "PersonalLineAllDataACK.line_list", "number, member, kind or mark");
        ExpectDeclared(fresh.line_list.empty(), "PersonalLineAllDataACK.line_list", "initial value");
        ExpectDeclared(FieldIs<PersonalLineAllDataACK, 1, 2, &PersonalLineAllDataACK::reward_id, uint32_t, Plain>(), "PersonalLineAllDataACK.reward_id", "number, member, kind or mark");
        ExpectDeclared(fresh.reward_id == 0, "PersonalLineAllDataACK.reward_id", "initial value");
    }
    {
        const PersonalLineDataACK fresh;
        ExpectDeclared(PersonalLineDataACK::Fields::kCount == 1, "PersonalLineDataACK", "field count");
        ExpectDeclared(FieldIs<PersonalLineDataACK, 0, 1, &PersonalLineDataACK::line, std::shared_ptr<PersonLine>, Plain>(), "PersonalLineDataACK.line", "number, member, kind or mark");
        ExpectDeclared(fresh.line == nullptr, "PersonalLineDataACK.line", "initial value");
    }
    {
        const PersonLineLook fresh;
        ExpectDeclared(PersonLineLook::Fields::kCount == 1, "PersonLineLook", "field count");
        ExpectDeclared(FieldIs<PersonLineLook, 0, 1, &PersonLineLook::id, uint32_t, Required>(), "PersonLineLook.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PersonLineLook.id", "initial value");
    }
    {
        const PersonLineLookACK fresh;
        ExpectDeclared(PersonLineLookACK::Fields::kCount == 2, "PersonLineLookACK", "field count");
        ExpectDeclared(FieldIs<PersonLineLookACK, 0, 1, &PersonLineLookACK::id, uint32_t, Required>(), "PersonLineLookACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PersonLineLookACK.id", "initial value");
        ExpectDeclared(FieldIs<PersonLineLookACK, 1, 2, &PersonLineLookACK::ret, uint32_t, Required>(), "PersonLineLookACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PersonLineLookACK.ret", "initial value");
    }
    {
        const PersonLineReward fresh;
        ExpectDeclared(PersonLineReward::Fields::kCount == 0, "PersonLineReward", "field count");
    }
    {
        const PersonLineRewardACK fresh;
        ExpectDeclared(PersonLineRewardACK::Fields::kCount == 2, "PersonLineRewardACK", "field count");
        ExpectDeclared(FieldIs<PersonLineRewardACK, 0, 1, &PersonLineRewardACK::ret, uint32_t, Required>(), "PersonLineRewardACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PersonLineRewardACK.ret", "initial value");
        ExpectDeclared(FieldIs<PersonLineRewardACK, 1, 2, &PersonLineRewardACK::reward, std::shared_ptr<Reward>, Plain>(), "PersonLineRewardACK.reward", "number, member, kind or mark");
        ExpectDeclared(fresh.reward == nullptr, "PersonLineRewardACK.reward", "initial value");
    }
    {
        const ShopGiftItem fresh;
        ExpectDeclared(ShopGiftItem::Fields::kCount == 4, "ShopGiftItem", "field count");
        ExpectDeclared(FieldIs<ShopGiftItem, 0, 1, &ShopGiftItem::sid, uint32_t, Required>(), "ShopGiftItem.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "ShopGiftItem.sid", "initial value");
        ExpectDeclared(FieldIs<ShopGiftItem, 1, 2, &ShopGiftItem::id, uint32_t, Required>(), "ShopGiftItem.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ShopGiftItem.id", "initial value");
        ExpectDeclared(FieldIs<ShopGiftItem, 2, 3, &ShopGiftItem::num, uint32_t, Plain>(), "ShopGiftItem.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "ShopGiftItem.num", "initial value");
        ExpectDeclared(FieldIs<ShopGiftItem, 3, 4, &ShopGiftItem::create_timestamp, uint32_t, Plain>(), "ShopGiftItem.create_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.create_timestamp == 0, "ShopGiftItem.create_timestamp", "initial value");
    }
    {
        const ShopGift fresh;
        ExpectDeclared(ShopGift::Fields::kCount == 0, "ShopGift", "field count");
    }
    {
        const ShopGiftACK fresh;
        ExpectDeclared(ShopGiftACK::Fields::kCount == 1, "ShopGiftACK", "field count");
        ExpectDeclared(FieldIs<ShopGiftACK, 0, 1, &ShopGiftACK::items, std::vector<std::shared_ptr<ShopGiftItem>>, Plain>(), "ShopGiftACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "ShopGiftACK.items", "initial value");
    }
    {
        const ShopGiftItemDataACK fresh;
        ExpectDeclared(ShopGiftItemDataACK::Fields::kCount == 1, "ShopGiftItemDataACK", "field count");
        ExpectDeclared(FieldIs<ShopGiftItemDataACK, 0, 1, &ShopGiftItemDataACK::item, std::shared_ptr<ShopGiftItem>, Plain>(), "ShopGiftItemDataACK.item", "number, member, kind or mark");
        ExpectDeclared(fresh.item == nullptr, "ShopGiftItemDataACK.item", "initial value");
    }
    {
        const ShopGiftRemoveItemACK fresh;
        ExpectDeclared(ShopGiftRemoveItemACK::Fields::kCount == 1, "ShopGiftRemoveItemACK", "field count");
        ExpectDeclared(FieldIs<ShopGiftRemoveItemACK, 0, 1, &ShopGiftRemoveItemACK::sid, uint32_t, Required>(), "ShopGiftRemoveItemACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "ShopGiftRemoveItemACK.sid", "initial value");
    }
    {
        const ShopGiftUse fresh;
        ExpectDeclared(ShopGiftUse::Fields::kCount == 2, "ShopGiftUse", "field count");
        ExpectDeclared(FieldIs<ShopGiftUse, 0, 1, &ShopGiftUse::sid, uint32_t, Required>(), "ShopGiftUse.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "ShopGiftUse.sid", "initial value");
        ExpectDeclared(FieldIs<ShopGiftUse, 1, 2, &ShopGiftUse::num, uint32_t, Plain>(), "ShopGiftUse.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "ShopGiftUse.num", "initial value");
    }
    {
        const ShopGiftUseACK fresh;
        ExpectDeclared(ShopGiftUseACK::Fields::kCount == 3, "ShopGiftUseACK", "field count");
        ExpectDeclared(FieldIs<ShopGiftUseACK, 0, 1, &ShopGiftUseACK::sid, uint32_t, Required>(), "ShopGiftUseACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "ShopGiftUseACK.sid", "initial value");
        ExpectDeclared(FieldIs<ShopGiftUseACK, 1, 2, &ShopGiftUseACK::ret, uint32_t, Plain>(), "ShopGiftUseACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "ShopGiftUseACK.ret", "initial value");
        ExpectDeclared(FieldIs<ShopGiftUseACK, 2, 3, &ShopGiftUseACK::items, std::vector<std::shared_ptr<ItemDis>>, Plain>(), "ShopGiftUseACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "ShopGiftUseACK.items", "initial value");
    }
}

}  // namespace
