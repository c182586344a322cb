#include "features/social/RankMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

RankMsgProxy::RankMsgProxy() { HOTFIX_CTOR(RankMsgProxy, 0); }

void RankMsgProxy::Register() {
    HOTFIX_VOID(RankMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBRankInfoACK", handler);
    AddMsgCallBack("PBRankRewardACK", handler);
    AddMsgCallBack("PBFriendRankACK", handler);
}

void RankMsgProxy::SendPBRankInfoREQ(uint32_t rankId) {
    HOTFIX_VOID(RankMsgProxy, SendPBRankInfoREQ, 0, rankId);
    auto req = std::make_shared<tvrprotocol::PBRankInfoREQ>();
    req->id = rankId;
    SendProtocol(req);
}

float RankMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(RankMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
