#include "features/player/VIPMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

VIPMsgProxy::VIPMsgProxy() { HOTFIX_CTOR(VIPMsgProxy, 0); }

void VIPMsgProxy::Register() {
    HOTFIX_VOID(VIPMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBVipDataNOTIFY", handler);
    AddMsgCallBack("PBVipRewardACK", handler);
}

float VIPMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(VIPMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
