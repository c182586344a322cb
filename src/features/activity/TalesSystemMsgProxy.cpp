#include "features/activity/TalesSystemMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

TalesSystemMsgProxy::TalesSystemMsgProxy() { HOTFIX_CTOR(TalesSystemMsgProxy, 0); }

void TalesSystemMsgProxy::Register() {
    HOTFIX_VOID(TalesSystemMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBTBookInfoACK", handler);
    AddMsgCallBack("PBTRewardGetACK", handler);
    AddMsgCallBack("PBTBookRewardACK", handler);
}

float TalesSystemMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TalesSystemMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
