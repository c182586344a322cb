/*
 * Sends the sids of cards to destroy and passes the server's answer to CardBagModel. Sending does
 * not change the bag here; the result arrives later through the callback set up in Register.
 */
#include "features/card/CardBagMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/card/CardBagModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

CardBagMsgProxy::CardBagMsgProxy() { HOTFIX_CTOR(CardBagMsgProxy, 0); }

void CardBagMsgProxy::Register() {
    HOTFIX_VOID(CardBagMsgProxy, Register, 0);
    // Captures a bare this, so the proxy must outlive the registered callback.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnCardDestroyACK(obj, delayed, param); };
    AddMsgCallBack("PBItemDestroyACK", handler);
}

void CardBagMsgProxy::SendCardDestroy(const std::vector<uint32_t>& sids) {
    HOTFIX_VOID(CardBagMsgProxy, SendCardDestroy, 0, sids);
    auto req = std::make_shared<tvrprotocol::PBItemDestroyREQ>();
    req->sids = sids;
    SendProtocol(req);
}

float CardBagMsgProxy::OnCardDestroyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(CardBagMsgProxy, OnCardDestroyACK, 0, obj, delayed, param);
    // The cast gives null both for a null message and for a message of another type, so one test
    // covers both.
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBItemDestroyACK>(obj);
    if (!ack) {
        Log::LogError("----------protocol == null----------- ");
        return 0;
    }
    // Copies the vector but not the records, so counts merged by the model are written into the
    // reply's own items.
    const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> items = ack->items;
    ModelManager::GetRequired<CardBagModel>()->OnCardDestroyACK(items);
    return 0;
}

}  // namespace client
