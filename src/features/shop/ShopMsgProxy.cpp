#include "features/shop/ShopMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

ShopMsgProxy::ShopMsgProxy() { HOTFIX_CTOR(ShopMsgProxy, 0); }

void ShopMsgProxy::Register() {
    HOTFIX_VOID(ShopMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBShopBuyRecordNOTIFY", handler);
    AddMsgCallBack("PBShopBuyACK", handler);
}

float ShopMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(ShopMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
