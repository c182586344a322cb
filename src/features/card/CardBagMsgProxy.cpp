#include "features/card/CardBagMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

CardBagMsgProxy::CardBagMsgProxy() { HOTFIX_CTOR(CardBagMsgProxy, 0); }

void CardBagMsgProxy::Register() {
    HOTFIX_VOID(CardBagMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBItemDestroyACK", handler);
}

float CardBagMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CardBagMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
