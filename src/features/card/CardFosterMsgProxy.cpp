#include "features/card/CardFosterMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

CardFosterMsgProxy::CardFosterMsgProxy() { HOTFIX_CTOR(CardFosterMsgProxy, 0); }

void CardFosterMsgProxy::Register() {
    HOTFIX_VOID(CardFosterMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBCardUpLevelACK", handler);
    AddMsgCallBack("PBCardUpStarACK", handler);
    AddMsgCallBack("PBCardUpgradeACK", handler);
}

float CardFosterMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CardFosterMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
