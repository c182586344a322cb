/*
 * Carries trigger-gift traffic between the server and TriggerGiftsModel. Register binds one
 * handler to the message names, and OnReceiveACK sorts the records by their dynamic type. Both
 * pushes put their bags into the model first, then either notify its listeners or ask the view to
 * show a prompt. A buy reply settles the gift in the model by its id, and the send methods wrap
 * one value in a request.
 */
#include "features/shop/TriggerGiftsMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/shop/TriggerGiftsView.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

constexpr int32_t kTriggerGiftGone = 347;

// Shared by both pushes. A null entry in the list is skipped, so one bad record does not stop the
// rest.
void AddTriggerGiftBags(const std::vector<std::shared_ptr<tvrprotocol::PBTriggerGiftBag>>& bags) {
    auto model = ModelManager::GetRequired<TriggerGiftsModel>();
    for (const auto& bag : bags)
        if (bag) model->AddGift(bag->id, bag->startTime);
}

}  // namespace

TriggerGiftsMsgProxy::TriggerGiftsMsgProxy() { HOTFIX_CTOR(TriggerGiftsMsgProxy, 0); }

void TriggerGiftsMsgProxy::Register() {
    HOTFIX_VOID(TriggerGiftsMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBTriggerGiftBagNOTIFY", handler);
    AddMsgCallBack("PBLimitedInfoACK", handler);
    AddMsgCallBack("PBTriggerGiftBagAddNOTIFY", handler);
    AddMsgCallBack("PBTriggerGiftBagBuyACK", handler);
}

void TriggerGiftsMsgProxy::SendShortOfResource(GiftTrigger2 kind) {
    HOTFIX_VOID(TriggerGiftsMsgProxy, SendShortOfResource, 0, kind);
    auto req = std::make_shared<tvrprotocol::PBLimitedInfoREQ>();
    req->type = static_cast<int32_t>(kind);
    SendProtocol(req);
}

void TriggerGiftsMsgProxy::SendBuy(uint32_t templateId) {
    HOTFIX_VOID(TriggerGiftsMsgProxy, SendBuy, 0, templateId);
    auto req = std::make_shared<tvrprotocol::PBTriggerGiftBagBuyREQ>();
    req->id = templateId;
    SendProtocol(req);
}

float TriggerGiftsMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TriggerGiftsMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBTriggerGiftBagNOTIFY>(obj)) {
        // Added to what is held: a push never clears the list.
        AddTriggerGiftBags(notify->giftBag);
        // This notice carries no gift id, so an open TriggerGiftsView ignores it.
        ModelManager::GetRequired<TriggerGiftsModel>()->InvokeDelegates(TriggerGiftsModel::UPDATE_ADDED);
    } else if (auto add = std::dynamic_pointer_cast<tvrprotocol::PBTriggerGiftBagAddNOTIFY>(obj)) {
        AddTriggerGiftBags(add->giftBag);
        // TryShow picks its offer from the model, so the bags must be added before it runs. The
        // prompt may therefore show another gift than the one just pushed.
        TriggerGiftsView::TryShow();
    } else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBTriggerGiftBagBuyACK>(obj)) {
        auto model = ModelManager::GetRequired<TriggerGiftsModel>();
        if (ack->ret == 0) {
            model->OnBuyGift(ack->id);
            auto bundle = std::make_shared<Bundle>();
            bundle->SetValue("list_pbitemdis", ack->items);
            UICommonCollectionConfirm::Show(bundle, true);
        } else if (ack->ret == kTriggerGiftGone) {
            model->RemoveGift(ack->id);
            // The id lets an open view tell whether its own offer is the one that went. That view
            // holds its gift by shared pointer, so the removal above does not take the data from
            // under it.
            model->InvokeDelegates(TriggerGiftsModel::UPDATE_GONE, ack->id);
        }
    }
    return 0;
}

}  // namespace client
