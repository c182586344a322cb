/*
 * Connects the food cabinet's model with the network. Five incoming message names share one
 * callback, which finds the record's type by casting and hands it to the matching model method,
 * while two senders build and send requests. No request is remembered here, so its outcome reaches
 * the model only through the records that come in later.
 */
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

Cafe_HangUpMsgProxy::Cafe_HangUpMsgProxy() { HOTFIX_CTOR(Cafe_HangUpMsgProxy, 0); }

void Cafe_HangUpMsgProxy::Register() {
    HOTFIX_VOID(Cafe_HangUpMsgProxy, Register, 0);
    // The lambda holds a raw pointer to this proxy, so the proxy must live as long as the callback
    // can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBFoodStoreNotify", handler);
    AddMsgCallBack("PBFoodShopNotify", handler);
    AddMsgCallBack("PBFoodOperateACK", handler);
    AddMsgCallBack("PBFoodRewardNotify", handler);
    AddMsgCallBack("PBFoodShopUpgradeACK", handler);
}

float Cafe_HangUpMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Cafe_HangUpMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    // The casts decide, not the name a record was registered under. A new message needs both an
    // AddMsgCallBack line and a branch here, or it falls through to the plain return.
    if (auto store = std::dynamic_pointer_cast<tvrprotocol::PBFoodStoreNotify>(obj)) {
        model->PBFoodStoreNotifyFunc(store);
    } else if (auto shop = std::dynamic_pointer_cast<tvrprotocol::PBFoodShopNotify>(obj)) {
        model->PBFoodShopNotifyFunc(shop);
    } else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBFoodOperateACK>(obj)) {
        model->PBFoodOperateACKFunc(ack);
    } else if (auto reward = std::dynamic_pointer_cast<tvrprotocol::PBFoodRewardNotify>(obj)) {
        model->PBFoodRewardNotifyFunc(reward);
    } else if (auto upgrade = std::dynamic_pointer_cast<tvrprotocol::PBFoodShopUpgradeACK>(obj)) {
        model->PBFoodShopUpgradeACKFunc(upgrade);
    }
    return 0;
}

// operateType is a REQEnum value as a plain number, for example 3 for RECEIVE. All four values go
// into the request as given.
void Cafe_HangUpMsgProxy::SendPBFoodOperateREQ(uint32_t operateType, uint32_t fGroupID, uint32_t num, uint32_t pos) {
    HOTFIX_VOID(Cafe_HangUpMsgProxy, SendPBFoodOperateREQ, 0, operateType, fGroupID, num, pos);
    auto req = std::make_shared<tvrprotocol::PBFoodOperateREQ>();
    req->operateType = operateType;
    req->fGroupID = fGroupID;
    req->num = num;
    req->position = pos;
    SendProtocol(req);
}

void Cafe_HangUpMsgProxy::SendPBFoodShopUpgradeREQ() {
    HOTFIX_VOID(Cafe_HangUpMsgProxy, SendPBFoodShopUpgradeREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBFoodShopUpgradeREQ>());
}

}  // namespace client
