/*
 * Keeps the state of a one-time purchase bonus and tells listeners when it changes. Init fills the
 * reward list from configuration, while the two flags come from server messages passed in by
 * FirstPurchaseMsgProxy. The first notice only sets the baseline, and later ones also raise an
 * event. A collect request leaves through the same proxy, and its reply marks the bonus as
 * collected.
 */
#include "features/shop/FirstPurchaseModel.h"

#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/shop/FirstPurchaseMsgProxy.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

HOTFIX_EXPOSE(FirstPurchaseModel, BaseProxy_Init, isInit, reward_avalible, reward_get, rewardList);

FirstPurchaseModel::FirstPurchaseModel() { HOTFIX_CTOR(FirstPurchaseModel, 0); }

void FirstPurchaseModel::Init() {
    HOTFIX_VOID(FirstPurchaseModel, Init, 0);
    IModel::Init();
    rewardList.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return;
    for (uint32_t id : kRewardListIds) {
        // The lists are read in the order of kRewardListIds, and that order matters:
        // FirstPurchaseView puts the first reward on its featured card and the others in the row
        // of copies.
        const std::vector<uint32_t>& values = tables->GetGlobalValueUintList(id);
        // A list that is not whole triples gives nothing rather than a shifted reward.
        if (values.size() % 3 != 0) {
            Log::LogError("FirstPurchaseModel: value list " + std::to_string(id) + " is not in triples");
            continue;
        }
        // Six values 1, 50, 2, 3, 60, 1 give two rewards: category 1, id 50, amount 2, then
        // category 3, id 60, amount 1. Writing the bound as i + 2 < size also keeps an empty list
        // out, where size - 2 would wrap around.
        for (size_t i = 0; i + 2 < values.size(); i += 3) {
            auto item = std::make_shared<tvrprotocol::PBItemDis>();
            item->category = values[i];
            item->id = values[i + 1];
            item->num = values[i + 2];
            rewardList.push_back(item);
        }
    }
}

bool FirstPurchaseModel::IsInit() {
    HOTFIX_FN(FirstPurchaseModel, get_IsInit, 0);
    return isInit;
}

std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& FirstPurchaseModel::RewardList() {
    HOTFIX_FN(FirstPurchaseModel, get_RewardList, 0);
    return rewardList;
}

void FirstPurchaseModel::OnPBFirstPurchaseNOTIFY(std::shared_ptr<tvrprotocol::PBFirstPurchaseNOTIFY> notify) {
    HOTFIX_VOID(FirstPurchaseModel, OnPBFirstPurchaseNOTIFY, 0, notify);
    if (!notify || !notify->FirstPurchaseInfo) return;
    // Read before isInit is set below, so that the first notice can be told from the later ones.
    // The first one stores the flags without raising an event.
    const bool wasInit = isInit;
    reward_avalible = notify->FirstPurchaseInfo->reward_avalible;
    reward_get = notify->FirstPurchaseInfo->reward_get;
    isInit = true;
    if (!wasInit) return;
    // Every later notice is taken whole, so a bonus the server says was collected is no longer
    // offered.
    if (reward_get)
        InvokeDelegates(kEventCollected, std::any());
    else if (reward_avalible)
        InvokeDelegates(kEventAvailable, std::any());
}

void FirstPurchaseModel::OnPBGetFirstPurchaseRewardACK(std::shared_ptr<tvrprotocol::PBGetFirstPurchaseRewardACK> ack) {
    HOTFIX_VOID(FirstPurchaseModel, OnPBGetFirstPurchaseRewardACK, 0, ack);
    if (!ack) return;
    reward_get = true;
    InvokeDelegates(kEventCollected, std::any());
}

void FirstPurchaseModel::SendGetFirstPurchaseRewardREQ() {
    HOTFIX_VOID(FirstPurchaseModel, SendGetFirstPurchaseRewardREQ, 0);
    // The request goes out only in the state between the purchase and the collection, so a click
    // before or after it sends nothing.
    if (!reward_avalible || reward_get) return;
    MsgProxyManager::GetRequired<FirstPurchaseMsgProxy>()->SendGetFirstPurchaseRewardREQ();
}

void FirstPurchaseModel::ShowYueGuangShiShop() {
    HOTFIX_VOID(FirstPurchaseModel, ShowYueGuangShiShop, 0);
    ShopModel::Enter(ShopCategory::Cash, static_cast<uint32_t>(ShopSubCategory::Cash_YueGuangShi), nullptr);
}

void FirstPurchaseModel::ShowRewardCollection() {
    HOTFIX_VOID(FirstPurchaseModel, ShowRewardCollection, 0);
    auto bundle = std::make_shared<Bundle>();
    // The dialog gets the configured rewards, not items from a server reply. FundMsgProxy fills
    // the same key for its own items.
    bundle->SetValue("list_pbitemdis", rewardList);
    UICommonCollectionConfirm::Show(bundle, true);
}

}  // namespace client
