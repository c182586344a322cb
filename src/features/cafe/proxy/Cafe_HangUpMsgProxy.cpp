#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

Cafe_HangUpMsgProxy::Cafe_HangUpMsgProxy() { HOTFIX_CTOR(Cafe_HangUpMsgProxy, 0); }

void Cafe_HangUpMsgProxy::Register() {
    HOTFIX_VOID(Cafe_HangUpMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFoodStoreNotify", handler);
    AddMsgCallBack("PBFoodShopNotify", handler);
    AddMsgCallBack("PBFoodOperateACK", handler);
    AddMsgCallBack("PBFoodRewardNotify", handler);
    AddMsgCallBack("PBFoodShopUpgradeACK", handler);
}

float Cafe_HangUpMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Cafe_HangUpMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
