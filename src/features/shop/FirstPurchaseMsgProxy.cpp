#include "features/shop/FirstPurchaseMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FirstPurchaseMsgProxy::FirstPurchaseMsgProxy() { HOTFIX_CTOR(FirstPurchaseMsgProxy, 0); }

void FirstPurchaseMsgProxy::Register() {
    HOTFIX_VOID(FirstPurchaseMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFirstPurchaseNOTIFY", handler);
    AddMsgCallBack("PBGetFirstPurchaseRewardACK", handler);
}

float FirstPurchaseMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FirstPurchaseMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
