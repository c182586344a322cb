/*
 * Builds the two card-draw requests and routes three kinds of incoming message into DrawCardModel.
 * Register binds one handler to all three names, and OnReceiveACK then tells the messages apart by
 * their runtime type. The proxy keeps no draw state itself: the records and the in-flight flag
 * live in the model.
 */
#include "features/drawcard/DrawCardMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/drawcard/DrawCardModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

DrawCardMsgProxy::DrawCardMsgProxy() { HOTFIX_CTOR(DrawCardMsgProxy, 0); }

void DrawCardMsgProxy::Register() {
    HOTFIX_VOID(DrawCardMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    // These names and the casts in OnReceiveACK go together: a message registered here without a
    // matching cast there would be dropped silently with a return of 0.
    AddMsgCallBack("PBShopDrawDataNOTIFY", handler);
    AddMsgCallBack("PBShopDrawACK", handler);
    AddMsgCallBack("PBShopDrawRewardACK", handler);
}

void DrawCardMsgProxy::SendPBShopDrawREQ(uint32_t id, tvrprotocol::PBE_DrawType drawType) {
    HOTFIX_VOID(DrawCardMsgProxy, SendPBShopDrawREQ, 0, id, drawType);
    auto req = std::make_shared<tvrprotocol::PBShopDrawREQ>();
    req->id = id;
    req->draw_type = drawType;
    SendProtocol(req);
}

void DrawCardMsgProxy::SendPBShopDrawRewardREQ(uint32_t id, uint32_t cid) {
    HOTFIX_VOID(DrawCardMsgProxy, SendPBShopDrawRewardREQ, 0, id, cid);
    auto req = std::make_shared<tvrprotocol::PBShopDrawRewardREQ>();
    req->id = id;
    req->cid = cid;
    SendProtocol(req);
}

float DrawCardMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(DrawCardMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    auto model = ModelManager::GetRequired<DrawCardModel>();
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBShopDrawDataNOTIFY>(obj)) {
        model->SetPBShopDrawDataList(notify->list);
    } else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBShopDrawACK>(obj)) {
        // Any reply ends the request in flight, so a refused draw leaves the buttons working.
        model->SetDrawCardStatus(false);
        // Only ret 0 is passed on as a result; a ret of 5, say, clears the flag and stops here.
        if (ack->ret == 0) model->PBShopDrawACK(ack);
    } else if (auto reward = std::dynamic_pointer_cast<tvrprotocol::PBShopDrawRewardACK>(obj)) {
        // Unlike a draw reply, this one leaves the in-flight flag as it is.
        model->PBShopDrawRewardACK(reward);
    }
    return 0;
}

}  // namespace client
