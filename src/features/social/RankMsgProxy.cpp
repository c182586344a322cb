/*
 * Sends ranking requests and routes their replies to whoever owns the ranking. Three reply types
 * share one handler, which tells them apart by cast and, for info and reward replies, looks up the
 * group's type by the id in the reply. General rankings end in GeneralRankModel, activity rankings
 * in the two hooks.
 */
#include "features/social/RankMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/RankModel.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

RankMsgProxy::RankMsgProxy() { HOTFIX_CTOR(RankMsgProxy, 0); }

void RankMsgProxy::Register() {
    HOTFIX_VOID(RankMsgProxy, Register, 0);
    // A further reply type needs both a name here and a cast branch in OnReceiveACK.
    AddMsgCallBack("PBRankInfoACK", &RankMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBRankRewardACK", &RankMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBFriendRankACK", &RankMsgProxy::OnReceiveACK);
}

void RankMsgProxy::SendPBRankInfoREQ(uint32_t rankId) {
    HOTFIX_VOID(RankMsgProxy, SendPBRankInfoREQ, 0, rankId);
    auto req = std::make_shared<tvrprotocol::PBRankInfoREQ>();
    // Only the id is sent; the reply is routed by the id it carries itself, so nothing is
    // remembered here.
    req->id = rankId;
    SendProtocol(req);
}

void RankMsgProxy::SendPBFriendRankREQ(uint32_t rankId) {
    HOTFIX_VOID(RankMsgProxy, SendPBFriendRankREQ, 0, rankId);
    auto req = std::make_shared<tvrprotocol::PBFriendRankREQ>();
    req->id = rankId;
    SendProtocol(req);
}

void RankMsgProxy::SendPBRankRewardREQ(uint32_t rankId) {
    HOTFIX_VOID(RankMsgProxy, SendPBRankRewardREQ, 0, rankId);
    auto req = std::make_shared<tvrprotocol::PBRankRewardREQ>();
    req->id = rankId;
    SendProtocol(req);
}

float RankMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(RankMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto info = std::dynamic_pointer_cast<tvrprotocol::PBRankInfoACK>(obj)) {
        const RankModelType type = RankModel::GetRankModelType(info->id);
        // A group of any other type, or one without a row, matches neither branch and its reply is
        // dropped.
        if (type == RankModelType::General)
            ModelManager::GetRequired<GeneralRankModel>()->OnPBRankInfoACK(info);
        else if (type == RankModelType::Activity)
            sActivityRankInfoHook(info);
    } else if (auto friends = std::dynamic_pointer_cast<tvrprotocol::PBFriendRankACK>(obj)) {
        // Friend rankings skip the type lookup and go to the general model whatever their group.
        ModelManager::GetRequired<GeneralRankModel>()->OnPBFriendRankACK(friends);
    } else if (auto reward = std::dynamic_pointer_cast<tvrprotocol::PBRankRewardACK>(obj)) {
        // Only activity rewards are claimed; a general group's reward reply is dropped.
        if (RankModel::GetRankModelType(reward->id) == RankModelType::Activity) sActivityRankRewardHook(reward);
    }
    return 0;
}

HOTFIX_EXPOSE(RankMsgProxy, SendPBRankInfoREQ, SendPBFriendRankREQ, SendPBRankRewardREQ);

}  // namespace client
