/*
 * Draws the Meizu gift page and sends its claims. Each of the three blocks follows the same path:
 * take the row to show from ChannelGiftModel, fill its items, set the buttons from the model's
 * checks and bind the collect button. A click asks the model again, sends the request through
 * ChannelGiftMsgProxy and reports an analytics point. The page stores no claim state, so a block
 * changes only when ChannelGiftRefresh is called with an event code that concerns it.
 */
#include "features/shop/ChannelGiftMeizuView.h"

#include <utility>

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ChannelGiftItemGO.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChannelGiftMsgProxy.h"
#include "features/shop/ChargeSpecialListView.h"
#include "net/MsgProxyManager.h"

namespace client {

HOTFIX_EXPOSE(ChannelGiftMeizuView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, mModel, mDailyNode, mWeeklyNode, mDepositNode);

ChannelGiftMeizuView::ChannelGiftMeizuView(ChargeSpecialListView* view, engine::GameObject* pageNode)
    : ChannelGiftPage(view, pageNode) {
    // During construction a virtual call reaches this class's own Init, not an override in a class
    // derived from it.
    Init(std::any());
    HOTFIX_CTOR(ChannelGiftMeizuView, 0, view, pageNode);
}

void ChannelGiftMeizuView::Init(std::any param) {
    HOTFIX_VOID(ChannelGiftMeizuView, Init, 0, param);
    GiftPageInit(param);
    // The block refreshes return at once on a missing node, so these look-ups must come before the
    // first refresh, or the page would stay unfilled.
    mDailyNode = GetItem("GiftNode1");
    mWeeklyNode = GetItem("GiftNode2");
    mDepositNode = GetItem("GiftNode3");
    GiftPageShow("channelgift_flyme_show_info");
}

void ChannelGiftMeizuView::OnEnable() {
    HOTFIX_VOID(ChannelGiftMeizuView, OnEnable, 0);
    GiftPageOnEnable();
}

void ChannelGiftMeizuView::OnDisable() {
    HOTFIX_VOID(ChannelGiftMeizuView, OnDisable, 0);
    GiftPageOnDisable();
}

// Has no drawing of its own on this page.
void ChannelGiftMeizuView::RefreshTopButton() { HOTFIX_VOID(ChannelGiftMeizuView, RefreshTopButton, 0); }

void ChannelGiftMeizuView::RefreshAll() {
    HOTFIX_VOID(ChannelGiftMeizuView, RefreshAll, 0);
    RefreshDaily();
    RefreshWeekly();
    RefreshDeposit();
}

void ChannelGiftMeizuView::FillItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row) {
    HOTFIX_VOID(ChannelGiftMeizuView, FillItems, 0, block, row);
    FillGiftItems(block, row);
}

void ChannelGiftMeizuView::ShowButtons(engine::GameObject* block, bool shown, bool enough, bool received) {
    HOTFIX_VOID(ChannelGiftMeizuView, ShowButtons, 0, block, shown, enough, received);
    ShowGiftButtons(block, shown, enough, received);
}

// Works for a level below the lowest tier too: the model then gives the first row as a preview,
// while the separate level check keeps the gift from counting as collectable.
void ChannelGiftMeizuView::RefreshDaily() {
    HOTFIX_VOID(ChannelGiftMeizuView, RefreshDaily, 0);
    engine::GameObject* block = mDailyNode.get();
    if (!block) return;
    const uint32_t level = mModel->GetChannelVipLevel();
    auto row = mModel->GetMeizuVipDailyShowTemplate(level);
    // Without a row the items are left as they were, and the buttons are told through the shown
    // flag that there is nothing to offer.
    if (row) FillItems(block, row);
    ShowButtons(block, row != nullptr, mModel->IsMeizuVipDailyLevelEnough(level), mModel->IsMeizuVipDailyReceivedToday());
    if (engine::GameObject* collect = GetItem(block, "ButtonCollect"))
        RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftMeizuView::OnClickDaily), true);
}

// Same steps as the daily block, but with rows of the weekly kind and the weekly claim record.
void ChannelGiftMeizuView::RefreshWeekly() {
    HOTFIX_VOID(ChannelGiftMeizuView, RefreshWeekly, 0);
    engine::GameObject* block = mWeeklyNode.get();
    if (!block) return;
    const uint32_t level = mModel->GetChannelVipLevel();
    auto row = mModel->GetMeizuVipWeeklyShowTemplate(level);
    if (row) FillItems(block, row);
    ShowButtons(block, row != nullptr, mModel->IsMeizuVipWeeklyLevelEnough(level), mModel->IsMeizuVipWeeklyReceivedToday());
    if (engine::GameObject* collect = GetItem(block, "ButtonCollect"))
        RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftMeizuView::OnClickWeekly), true);
}

// Shows one deposit tier at a time, the one the model's current index points to, so after a claim
// the block moves on to the next tier once the record has grown.
void ChannelGiftMeizuView::RefreshDeposit() {
    HOTFIX_VOID(ChannelGiftMeizuView, RefreshDeposit, 0);
    engine::GameObject* block = mDepositNode.get();
    if (!block) return;
    auto row = mModel->GetMeizuDepositShowTemplate();
    engine::GameObject* info = GetItem(GetItem(block, "ResetInfo"), "Text");
    ShowItem(info, row != nullptr);
    if (row) {
        // The text names the amount needed for the shown tier, so it is set only when there is a
        // row to take it from.
        if (info) SetItemText(info, mModel->GetMeizuDepositText());
        FillItems(block, row);
    }
    // The check compares the deposit with the same row that is shown here, unlike the VIP checks,
    // which use the lowest tier.
    ShowButtons(block, row != nullptr, mModel->IsMeizuDepositMoneyEnough(mModel->GetChannelDeposit()), mModel->IsMeizuDepositReceivedToday());
    if (engine::GameObject* collect = GetItem(block, "ButtonCollect"))
        RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftMeizuView::OnClickDeposit), true);
}

// Checks again at the click, as the state may have changed since the button was drawn. Nothing is
// marked as claimed here.
void ChannelGiftMeizuView::OnClickDaily(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftMeizuView, OnClickDaily, 0, go);
    if (!mModel->IsCanReceiveMeizuVipDaily()) return;
    auto row = mModel->GetMeizuVipDailyShowTemplate(mModel->GetChannelVipLevel());
    if (!row) return;
    // The request carries the threshold of the tier, not the account's level: with tiers 3 and 5
    // and level 4 it sends 3.
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBMeiZuDayBonusGetREQ(static_cast<int32_t>(row->type_param));
    mModel->SendBI("channelgift_flyme_gift_vip_daily");
}

// As for the daily gift, the row is looked up again from the current level, so the request matches
// the model at the moment of the click.
void ChannelGiftMeizuView::OnClickWeekly(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftMeizuView, OnClickWeekly, 0, go);
    if (!mModel->IsCanReceiveMeizuVipWeekly()) return;
    auto row = mModel->GetMeizuVipWeeklyShowTemplate(mModel->GetChannelVipLevel());
    if (!row) return;
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBMeiZuWeekBonusGetREQ(static_cast<int32_t>(row->type_param));
    mModel->SendBI("channelgift_flyme_gift_vip_weekly");
}

// Sends the required amount of the tier on offer, not the deposit the account has made.
void ChannelGiftMeizuView::OnClickDeposit(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftMeizuView, OnClickDeposit, 0, go);
    if (!mModel->IsCanReceiveMeizuDeposit()) return;
    auto row = mModel->GetMeizuDepositShowTemplate();
    if (!row) return;
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBMeiZuDepositBonusGetREQ(static_cast<int32_t>(row->type_param));
    mModel->SendBI("channelgift_flyme_gift_deposit");
}

void ChannelGiftMeizuView::OnButtonBack(engine::GameObject* go) { HOTFIX_VOID(ChannelGiftMeizuView, OnButtonBack, 0, go); }

// Codes that concern the whole page are taken first; 5, 6 and 7 are the model's daily, weekly and
// deposit claim replies and redraw one block each. Other codes are ignored, and param is not
// needed because the blocks read the model.
void ChannelGiftMeizuView::ChannelGiftRefresh(int32_t code, std::any param) {
    HOTFIX_VOID(ChannelGiftMeizuView, ChannelGiftRefresh, 0, code, param);
    if (TouchesEveryBlock(code)) {
        RefreshAll();
        return;
    }
    switch (code) {
        case 5:
            RefreshDaily();
            break;
        case 6:
            RefreshWeekly();
            break;
        case 7:
            RefreshDeposit();
            break;
        default:
            break;
    }
}

}  // namespace client
