#include "features/player/QuickBuyMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

QuickBuyMsgProxy::QuickBuyMsgProxy() { HOTFIX_CTOR(QuickBuyMsgProxy, 0); }

void QuickBuyMsgProxy::Register() {
    HOTFIX_VOID(QuickBuyMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBBuyStaminaACK", handler);
    AddMsgCallBack("PBConsumeStaminaToolACK", handler);
    AddMsgCallBack("PBBuySpiritACK", handler);
}

float QuickBuyMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(QuickBuyMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
