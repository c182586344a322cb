#include "features/share/ShareMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

ShareMsgProxy::ShareMsgProxy() { HOTFIX_CTOR(ShareMsgProxy, 0); }

void ShareMsgProxy::Register() {
    HOTFIX_VOID(ShareMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBShareAwardACK", handler);
}

float ShareMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(ShareMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
