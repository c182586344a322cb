#include "features/shop/OneYuanGiftMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

OneYuanGiftMsgProxy::OneYuanGiftMsgProxy() { HOTFIX_CTOR(OneYuanGiftMsgProxy, 0); }

void OneYuanGiftMsgProxy::Register() {
    HOTFIX_VOID(OneYuanGiftMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBPayGiftNotify", handler);
}

float OneYuanGiftMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(OneYuanGiftMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
