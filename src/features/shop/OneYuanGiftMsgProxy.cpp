/*
 * Passes the server's paid gift notice from the message layer to OneYuanGiftModel, once Register
 * has tied the message name to the handler.
 */
#include "features/shop/OneYuanGiftMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/OneYuanGiftModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

OneYuanGiftMsgProxy::OneYuanGiftMsgProxy() { HOTFIX_CTOR(OneYuanGiftMsgProxy, 0); }

void OneYuanGiftMsgProxy::Register() {
    HOTFIX_VOID(OneYuanGiftMsgProxy, Register, 0);
    // The lambda holds a plain this, so the proxy has to outlive its registration.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnPBPayGiftNotify(obj, delayed, param); };
    AddMsgCallBack("PBPayGiftNotify", handler);
}

float OneYuanGiftMsgProxy::OnPBPayGiftNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(OneYuanGiftMsgProxy, OnPBPayGiftNotify, 0, obj, delayed, param);
    // A null or differently typed message casts to null and is dropped. The gift's id is checked
    // by the model, not here.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBPayGiftNotify>(obj))
        ModelManager::GetRequired<OneYuanGiftModel>()->OnPBPayGiftNotify(notify);
    return 0;
}

}  // namespace client
