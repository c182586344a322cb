/*
 * Connects the bonus messages of the server with FirstPurchaseModel. Register ties two message
 * names to handlers, which cast the generic message to its concrete type and pass it to the model.
 * The proxy keeps no state of its own; flags and events belong to the model.
 */
#include "features/shop/FirstPurchaseMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/FirstPurchaseModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

FirstPurchaseMsgProxy::FirstPurchaseMsgProxy() { HOTFIX_CTOR(FirstPurchaseMsgProxy, 0); }

void FirstPurchaseMsgProxy::Register() {
    HOTFIX_VOID(FirstPurchaseMsgProxy, Register, 0);
    // The name must match the message type that the handler casts to, otherwise the cast gives
    // null and the message is dropped. The lambda holds a plain this, so the proxy has to outlive
    // its registration.
    AddMsgCallBack("PBFirstPurchaseNOTIFY", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
        return OnPBFirstPurchaseNOTIFY(obj, delayed, param);
    });
    AddMsgCallBack("PBGetFirstPurchaseRewardACK",
                   [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
                       return OnPBGetFirstPurchaseRewardACK(obj, delayed, param);
                   });
}

// Sends without looking at the bonus state. The check for available and not yet collected is in
// the model's method of the same name, so callers should go through that one.
void FirstPurchaseMsgProxy::SendGetFirstPurchaseRewardREQ() {
    HOTFIX_VOID(FirstPurchaseMsgProxy, SendGetFirstPurchaseRewardREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBGetFirstPurchaseRewardREQ>());
}

float FirstPurchaseMsgProxy::OnPBFirstPurchaseNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                      const std::any& param) {
    HOTFIX_FN(FirstPurchaseMsgProxy, OnPBFirstPurchaseNOTIFY, 0, obj, delayed, param);
    // A null message or one of another type gives a null pointer here and leaves the model
    // untouched.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBFirstPurchaseNOTIFY>(obj))
        ModelManager::GetRequired<FirstPurchaseModel>()->OnPBFirstPurchaseNOTIFY(notify);
    return 0;
}

float FirstPurchaseMsgProxy::OnPBGetFirstPurchaseRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                            const std::any& param) {
    HOTFIX_FN(FirstPurchaseMsgProxy, OnPBGetFirstPurchaseRewardACK, 0, obj, delayed, param);
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBGetFirstPurchaseRewardACK>(obj))
        ModelManager::GetRequired<FirstPurchaseModel>()->OnPBGetFirstPurchaseRewardACK(ack);
    return 0;
}

}  // namespace client
