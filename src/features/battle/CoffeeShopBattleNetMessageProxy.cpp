#include "features/battle/CoffeeShopBattleNetMessageProxy.h"

#include "core/Hotfix.h"

namespace client {

CoffeeShopBattleNetMessageProxy::CoffeeShopBattleNetMessageProxy() { HOTFIX_CTOR(CoffeeShopBattleNetMessageProxy, 0); }

void CoffeeShopBattleNetMessageProxy::Register() {
    HOTFIX_VOID(CoffeeShopBattleNetMessageProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBBattleServingACK", handler);
}

float CoffeeShopBattleNetMessageProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeShopBattleNetMessageProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
