#include "features/lobbystate/RedDotProxy.h"

#include "core/Hotfix.h"

namespace client {

RedDotProxy::RedDotProxy() { HOTFIX_CTOR(RedDotProxy, 0); }

void RedDotProxy::Register() {
    HOTFIX_VOID(RedDotProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBServerEventNOTIFY", handler);
}

float RedDotProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(RedDotProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
