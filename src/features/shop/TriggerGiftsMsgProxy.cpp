#include "features/shop/TriggerGiftsMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

TriggerGiftsMsgProxy::TriggerGiftsMsgProxy() { HOTFIX_CTOR(TriggerGiftsMsgProxy, 0); }

void TriggerGiftsMsgProxy::Register() {
    HOTFIX_VOID(TriggerGiftsMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBTriggerGiftBagNOTIFY", handler);
    AddMsgCallBack("PBLimitedInfoACK", handler);
    AddMsgCallBack("PBTriggerGiftBagAddNOTIFY", handler);
    AddMsgCallBack("PBTriggerGiftBagBuyACK", handler);
}

float TriggerGiftsMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TriggerGiftsMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
