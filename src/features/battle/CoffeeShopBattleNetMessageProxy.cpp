/*
 * Sends the player's choices for a whole battle in one request and passes a successful reply to
 * CoffeeShopBattleModule, which stores it in the current battle's data. The reply reaches
 * OnPBBattleServingACK only once Register has tied the handler to the message name.
 */
#include "features/battle/CoffeeShopBattleNetMessageProxy.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "protocol/messages/CardMessages.h"

namespace client {

namespace pb = tvrprotocol;

CoffeeShopBattleNetMessageProxy::CoffeeShopBattleNetMessageProxy() { HOTFIX_CTOR(CoffeeShopBattleNetMessageProxy, 0); }

void CoffeeShopBattleNetMessageProxy::Register() {
    HOTFIX_VOID(CoffeeShopBattleNetMessageProxy, Register, 0);
    // The handler captures this object by plain pointer, so the proxy must live as long as the
    // registration does.
    OnReceiveProtocol handler = [this](const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
        return OnPBBattleServingACK(obj, delayed, param);
    };
    AddMsgCallBack("PBBattleServingACK", handler);
}

void CoffeeShopBattleNetMessageProxy::SendPBBattleServingREQ(const std::vector<uint32_t>& sidList, uint32_t tollgate_id) {
    HOTFIX_VOID(CoffeeShopBattleNetMessageProxy, SendPBBattleServingREQ, 0, sidList, tollgate_id);
    auto req = std::make_shared<pb::PBBattleServingREQ>();
    // The ids are copied in list order, so the caller's list may change after the call.
    req->sids.insert(req->sids.end(), sidList.begin(), sidList.end());
    req->tollgate_id = tollgate_id;
    SendProtocol(req);
}

float CoffeeShopBattleNetMessageProxy::OnPBBattleServingACK(const std::shared_ptr<pb::Message>& obj, bool delayed,
                                                            const std::any& param) {
    HOTFIX_FN(CoffeeShopBattleNetMessageProxy, OnPBBattleServingACK, 0, obj, delayed, param);
    // A null message is dropped silently, while a message of another type is logged below.
    if (!obj) return 0;
    auto ack = std::dynamic_pointer_cast<pb::PBBattleServingACK>(obj);
    if (!ack) {
        Log::LogError("----------protocol == null----------- ");
        return 0;
    }
    // Zero is the only success code; with any other value the module is not called and its data
    // stays as it was.
    if (ack->ret != 0) {
        Global::CheckServerMsgRet(ack->ret);
        Log::LogError("-----------error------------- " + std::to_string(ack->ret));
        return 0;
    }
    ModelManager::GetRequired<CoffeeShopBattleModule>()->OnPBBattleServingACK(ack);
    return 0;
}

void CoffeeShopBattleNetMessageProxy::DestroyData() { HOTFIX_VOID(CoffeeShopBattleNetMessageProxy, DestroyData, 0); }

}  // namespace client
