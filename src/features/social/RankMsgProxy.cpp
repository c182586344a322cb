#include "features/social/RankMsgProxy.h"

#include "core/Hotfix.h"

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

float RankMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(RankMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
