#include "features/shop/SignInMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

SignInMsgProxy::SignInMsgProxy() { HOTFIX_CTOR(SignInMsgProxy, 0); }

void SignInMsgProxy::Register() {
    HOTFIX_VOID(SignInMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBCheckInNOTIFY", handler);
    AddMsgCallBack("PBCheckInGetBonusACK", handler);
}

float SignInMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(SignInMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
