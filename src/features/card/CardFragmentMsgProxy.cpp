#include "features/card/CardFragmentMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

CardFragmentMsgProxy::CardFragmentMsgProxy() { HOTFIX_CTOR(CardFragmentMsgProxy, 0); }

void CardFragmentMsgProxy::Register() {
    HOTFIX_VOID(CardFragmentMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBCardChipCompoundACK", handler);
}

float CardFragmentMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CardFragmentMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
