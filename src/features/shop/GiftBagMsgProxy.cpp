#include "features/shop/GiftBagMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

GiftBagMsgProxy::GiftBagMsgProxy() { HOTFIX_CTOR(GiftBagMsgProxy, 0); }

void GiftBagMsgProxy::Register() {
    HOTFIX_VOID(GiftBagMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBGiftBagNOTIFY", handler);
    AddMsgCallBack("PBGiftBagGetACK", handler);
}

float GiftBagMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(GiftBagMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
