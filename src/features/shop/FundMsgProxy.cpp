/*
 * Sends the fund requests and brings the fund messages of the server to FundModel. All four
 * incoming types share one handler, which tells them apart by casting. The model is updated first,
 * then views are told, and any items received are shown last.
 */
#include "features/shop/FundMsgProxy.h"

#include <any>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/FundModel.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

FundMsgProxy::FundMsgProxy() { HOTFIX_CTOR(FundMsgProxy, 0); }

void FundMsgProxy::Register() {
    HOTFIX_VOID(FundMsgProxy, Register, 0);
    // One handler serves all four names, so a further message type needs both a registration here
    // and a branch in OnReceiveACK. The lambda holds a plain this, so the proxy has to outlive the
    // registrations.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBFundInfoACK", handler);
    AddMsgCallBack("PBFundRewardACK", handler);
    AddMsgCallBack("PBFundInfoNotify", handler);
    AddMsgCallBack("PBFundAddNotify", handler);
}

void FundMsgProxy::SendFundInfoREQ() {
    HOTFIX_VOID(FundMsgProxy, SendFundInfoREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBFundInfoREQ>());
}

// The id is the FundType value, 1 for the level fund or 2 for the login fund. The gear is the
// step's required level or day count, not its index: a first step with gear 10 is sent as 10, not
// 0.
void FundMsgProxy::SendCollectRewards(uint32_t fundTemplateId, uint32_t gear) {
    HOTFIX_VOID(FundMsgProxy, SendCollectRewards, 0, fundTemplateId, gear);
    auto req = std::make_shared<tvrprotocol::PBFundRewardREQ>();
    req->id = fundTemplateId;
    req->rid = gear;
    SendProtocol(req);
}

void FundMsgProxy::ShowFundItems(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& items) {
    HOTFIX_VOID(FundMsgProxy, ShowFundItems, 0, items);
    // No dialog opens when the message brought no items.
    if (items.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", items);
    UICommonCollectionConfirm::Show(bundle, true);
}

float FundMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FundMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    auto model = ModelManager::GetRequired<FundModel>();
    if (auto list = std::dynamic_pointer_cast<tvrprotocol::PBFundInfoACK>(obj)) {
        // This call raises the refresh event itself, unlike the model calls in the other branches,
        // which are followed by InvokeDelegates here. Adding one to this branch would refresh the
        // views twice.
        model->OnRecvFundInfoList(list);
    } else if (auto reward = std::dynamic_pointer_cast<tvrprotocol::PBFundRewardACK>(obj)) {
        model->OnRecvFundReward(reward);
        model->InvokeDelegates(FundModel::kRefreshKind, std::any());
        ShowFundItems(reward->items);
    } else if (auto info = std::dynamic_pointer_cast<tvrprotocol::PBFundInfoNotify>(obj)) {
        model->OnRecvFundInfo(info->data);
        model->InvokeDelegates(FundModel::kRefreshKind, std::any());
    } else if (auto added = std::dynamic_pointer_cast<tvrprotocol::PBFundAddNotify>(obj)) {
        model->OnRecvFundInfo(added->data);
        model->InvokeDelegates(FundModel::kRefreshKind, std::any());
        // Shown after the model and the views are up to date. The plain info push above carries
        // fund data only and opens no dialog.
        ShowFundItems(added->items);
    }
    return 0;
}

}  // namespace client
