/*
 * Carries shop traffic between the network layer and ShopModel. SendShopBuy packs its arguments
 * into a request and returns without waiting. The answers arrive later in OnReceiveACK, which
 * passes them to the model by message type, provided Register has run first.
 */
#include "features/shop/ShopMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ShopModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

ShopMsgProxy::ShopMsgProxy() { HOTFIX_CTOR(ShopMsgProxy, 0); }

void ShopMsgProxy::Register() {
    HOTFIX_VOID(ShopMsgProxy, Register, 0);
    // Both message names share this handler, which captures the bare this pointer, so the proxy
    // must outlive the registration.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBShopBuyRecordNOTIFY", handler);
    AddMsgCallBack("PBShopBuyACK", handler);
}

void ShopMsgProxy::SendShopBuy(uint32_t category, uint32_t id, uint32_t num, uint32_t price) {
    HOTFIX_VOID(ShopMsgProxy, SendShopBuy, 0, category, id, num, price);
    auto req = std::make_shared<tvrprotocol::PBShopBuyREQ>();
    req->category = category;
    req->id = id;
    req->num = num;
    req->price = price;
    SendProtocol(req);
}

float ShopMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(ShopMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // The cast tells the two messages apart. A null or unrelated message fails both casts and is
    // dropped without reaching the model.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBShopBuyRecordNOTIFY>(obj))
        ModelManager::GetRequired<ShopModel>()->OnShopBuyRecordNotify(notify);
    else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBShopBuyACK>(obj))
        ModelManager::GetRequired<ShopModel>()->OnShopBuyAck(ack);
    return 0;
}

}  // namespace client
