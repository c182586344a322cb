#include "features/shop/GiftCodeMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

GiftCodeMsgProxy::GiftCodeMsgProxy() { HOTFIX_CTOR(GiftCodeMsgProxy, 0); }

void GiftCodeMsgProxy::Register() {
    HOTFIX_VOID(GiftCodeMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBGiftCodeExchangeACK", handler);
}

float GiftCodeMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(GiftCodeMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
