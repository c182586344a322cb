/*
 * Runs a real-money purchase in two halves joined by the server's answer. BuyCashItem and
 * BuySubscriptionItem add their template type and go through TryBuyItem, which fires the hook;
 * OnAllowBuyItem then starts the payment. No order is remembered in between, so the payment takes
 * its category and id from the answer and not from the click.
 */
#include "features/shop/ShopChargeModel.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/layers/WaitingView.h"

namespace client {

HOTFIX_EXPOSE(ShopChargeModel, BaseProxy_Reset);

ShopChargeModel::ShopChargeModel() { HOTFIX_CTOR(ShopChargeModel, 0); }

void ShopChargeModel::Reset() {
    HOTFIX_VOID(ShopChargeModel, Reset, 0);
    IModel::Reset();
}

void ShopChargeModel::BuyCashItem(uint32_t cashId) {
    HOTFIX_VOID(ShopChargeModel, BuyCashItem, 0, cashId);
    TryBuyItem(TemplateConst::SHOP_CASH, cashId);
}

void ShopChargeModel::BuySubscriptionItem(uint32_t id) {
    HOTFIX_VOID(ShopChargeModel, BuySubscriptionItem, 0, id);
    TryBuyItem(TemplateConst::SHOP_SUBSCRIPTION, id);
}

void ShopChargeModel::TryBuyItem(uint32_t templateType, uint32_t templateId) {
    HOTFIX_VOID(ShopChargeModel, TryBuyItem, 0, templateType, templateId);
    // Stays up until OnAllowBuyItem hides it.
    WaitingView::Show(true);
    // The proxy puts the package's channel name into the request.
    sAllowBuyHook(templateType, templateId);
}

void ShopChargeModel::OnAllowBuyItem(std::shared_ptr<tvrprotocol::PBAllowPayACK> answer) {
    HOTFIX_VOID(ShopChargeModel, OnAllowBuyItem, 0, answer);
    // Hidden before the answer is tested, so a refusal or a null answer does not leave the overlay
    // up.
    WaitingView::Hide();
    if (!answer || !Global::CheckServerMsgRet(answer->ret)) return;
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    if (!agent) {
        Log::LogError("=== ShopChargeModel:OnAllowBuyItem error, KestrelSDKAgent is null!");
        return;
    }
    agent->DirectBuy(answer->category, answer->id);
}

}  // namespace client
