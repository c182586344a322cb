#include "features/shop/ShopChargeModel.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/layers/WaitingView.h"

namespace client {

ShopChargeModel::ShopChargeModel() { HOTFIX_CTOR(ShopChargeModel, 0); }

void ShopChargeModel::OnAllowBuyItem(std::shared_ptr<tvrprotocol::PBAllowPayACK> answer) {
    HOTFIX_VOID(ShopChargeModel, OnAllowBuyItem, 0, answer);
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
