/*
 * Draws three gift blocks from the model's state and turns clicks into claim requests.
 * Construction runs Init, which finds the blocks and fills them once; after that, notices from the
 * model redraw one block or all of them while the page is enabled. A click asks the model again
 * whether the claim is allowed, sends the request through ChannelGiftMsgProxy and logs the event.
 * It leaves the buttons alone, as they change when the model's notice comes back.
 */
#include "features/shop/ChannelGiftOppoView.h"

#include <utility>

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ChannelGiftItemGO.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChannelGiftMsgProxy.h"
#include "features/shop/ChargeSpecialListView.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

HOTFIX_EXPOSE(ChannelGiftOppoView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, mModel, mSevenDayNode, mGameCenterNode, mVipNode);

// Init is virtual, but called from this constructor it resolves to this class's version. The base
// constructors have finished by then, so the page node and chanrgeSpecialView are already set.
ChannelGiftOppoView::ChannelGiftOppoView(ChargeSpecialListView* view, engine::GameObject* pageNode)
    : ChannelGiftPage(view, pageNode) {
    Init(std::any());
    HOTFIX_CTOR(ChannelGiftOppoView, 0, view, pageNode);
}

// The order matters: GiftPageInit sets mModel and the three nodes are looked up before
// GiftPageShow, whose RefreshAll uses both. A node that is not found stays null and its refresh
// returns early.
void ChannelGiftOppoView::Init(std::any param) {
    HOTFIX_VOID(ChannelGiftOppoView, Init, 0, param);
    GiftPageInit(param);
    mSevenDayNode = GetItem("GiftNode1");
    mGameCenterNode = GetItem("GiftNode2");
    mVipNode = GetItem("GiftNode3");
    GiftPageShow("channelgift_oppo_show_info");
}

void ChannelGiftOppoView::OnEnable() {
    HOTFIX_VOID(ChannelGiftOppoView, OnEnable, 0);
    GiftPageOnEnable();
}

void ChannelGiftOppoView::OnDisable() {
    HOTFIX_VOID(ChannelGiftOppoView, OnDisable, 0);
    GiftPageOnDisable();
}

// The base declares this pure virtual and GiftPageShow calls it, so an override must exist even
// though this page has nothing to do here.
void ChannelGiftOppoView::RefreshTopButton() { HOTFIX_VOID(ChannelGiftOppoView, RefreshTopButton, 0); }

void ChannelGiftOppoView::RefreshAll() {
    HOTFIX_VOID(ChannelGiftOppoView, RefreshAll, 0);
    RefreshSevenDays();
    RefreshGameCenter();
    RefreshVip();
}

void ChannelGiftOppoView::FillItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row) {
    HOTFIX_VOID(ChannelGiftOppoView, FillItems, 0, block, row);
    FillGiftItems(block, row);
}

// Unlike the other two blocks, which show the entries of one row, this one shows one item per row
// and takes entry 0 of each. Seven rows therefore give seven items.
void ChannelGiftOppoView::RefreshSevenDays() {
    HOTFIX_VOID(ChannelGiftOppoView, RefreshSevenDays, 0);
    engine::GameObject* block = mSevenDayNode.get();
    if (!block) return;
    ChannelGiftModel::Rows rows = mModel->GetOppoSevenDaysTemplate();
    if (engine::GameObject* content = GetItem(block, "Content"); content && chanrgeSpecialView) {
        auto nodes = chanrgeSpecialView->_CreateDefaultListItemsOnce(content, static_cast<int32_t>(rows.size()), true);
        // The loop is bounded by both sizes because the list helper decides how many nodes come
        // back, and rows[i] must stay in range.
        for (size_t i = 0; i < nodes.size() && i < rows.size(); ++i) {
            nodes[i]->SetActive(true);
            AddComponentIfNotExist<ChannelGiftItemGO>(nodes[i])->SetData(rows[i], 0);
        }
    }
    // Always one to collect until it is collected today.
    ShowGiftButtons(block, true, true, mModel->IsOppoSevenDaysReceievedToday());
    if (engine::GameObject* collect = GetItem(block, "ButtonCollect"))
        RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftOppoView::OnClickSevenDays), true);
}

void ChannelGiftOppoView::RefreshGameCenter() {
    HOTFIX_VOID(ChannelGiftOppoView, RefreshGameCenter, 0);
    engine::GameObject* block = mGameCenterNode.get();
    if (!block) return;
    auto row = mModel->GetOppoGameCenterTemplate();
    // Collected once a day by a player who came in from the game center; "cannot" leads there.
    ShowGiftButtons(block, row != nullptr, mModel->IsEnterFromGameCenter(), mModel->IsOppoGameCenterReceivedToday());
    // Without a row the call above has hidden all three buttons, so there is nothing to fill or to
    // click.
    if (!row) return;
    FillItems(block, row);
    engine::GameObject* collect = GetItem(block, "ButtonCollect");
    engine::GameObject* cannot = GetItem(block, "CannotCollect");
    if (collect) RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftOppoView::OnClickGameCenter), true);
    if (cannot) RegisterButtonClick(cannot, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftOppoView::OnClickGotoGameCenter), true);
}

// The level is read once, so the row shown and the "enough" test refer to the same value. The
// model may return a row the level does not reach; the block then shows its items with
// "CannotCollect".
void ChannelGiftOppoView::RefreshVip() {
    HOTFIX_VOID(ChannelGiftOppoView, RefreshVip, 0);
    engine::GameObject* block = mVipNode.get();
    if (!block) return;
    const uint32_t level = mModel->GetChannelVipLevel();
    auto row = mModel->GetOppoVipShowTemplate(level);
    ShowGiftButtons(block, row != nullptr, mModel->IsOppoVipLevelEnough(level), mModel->IsOppoVipReceivedToday());
    if (!row) return;
    FillItems(block, row);
    if (engine::GameObject* collect = GetItem(block, "ButtonCollect"))
        RegisterButtonClick(collect, DelegateUtils::GameObjectDelegate::Method(this, &ChannelGiftOppoView::OnClickVip), true);
}

// The button can outlive the state it was drawn for, so the model is asked again before sending.
// The day comes from the model and not from the clicked node.
void ChannelGiftOppoView::OnClickSevenDays(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftOppoView, OnClickSevenDays, 0, go);
    if (!mModel->IsCanReceiveOppoSevenDays()) return;
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBOppoSevenDayBonusGetREQ(mModel->GetOppoSevenDaysReceieveDay());
    mModel->SendBI("channelgift_oppo_gift_sign_in");
}

void ChannelGiftOppoView::OnClickGameCenter(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftOppoView, OnClickGameCenter, 0, go);
    if (!mModel->IsCanReceiveOppoGameCenter()) return;
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBOppoLaunchBonusGetREQ();
    mModel->SendBI("channelgift_oppo_gift_game_center");
}

// A missing SDK agent skips only the launch; the event is logged either way.
void ChannelGiftOppoView::OnClickGotoGameCenter(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftOppoView, OnClickGotoGameCenter, 0, go);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SendOpenGameCenter();
    mModel->SendBI("channelgift_oppo_goto_game_center");
}

void ChannelGiftOppoView::OnClickVip(engine::GameObject* go) {
    HOTFIX_VOID(ChannelGiftOppoView, OnClickVip, 0, go);
    if (!mModel->IsCanReceiveOppoVip()) return;
    // The same lookup as in RefreshVip, so the claim names the tier on display. If level 4 yields
    // a row whose type_param is 3, the request carries 3.
    auto row = mModel->GetOppoVipShowTemplate(mModel->GetChannelVipLevel());
    if (!row) return;
    // The tier's own level, not the player's.
    MsgProxyManager::GetRequired<ChannelGiftMsgProxy>()->SendPBOppoVIPBonusGetREQ(static_cast<int32_t>(row->type_param));
    mModel->SendBI("channelgift_oppo_gift_vip");
}

void ChannelGiftOppoView::OnButtonBack(engine::GameObject* go) { HOTFIX_VOID(ChannelGiftOppoView, OnButtonBack, 0, go); }

// Codes 0, 8 and 9 redraw everything, while 2, 3 and 4 redraw the block whose claim was answered.
// Other codes, such as 5 to 7, change nothing on this page.
void ChannelGiftOppoView::ChannelGiftRefresh(int32_t code, std::any param) {
    HOTFIX_VOID(ChannelGiftOppoView, ChannelGiftRefresh, 0, code, param);
    if (TouchesEveryBlock(code)) {
        RefreshAll();
        return;
    }
    switch (code) {
        case 2:
            RefreshSevenDays();
            break;
        case 3:
            RefreshGameCenter();
            break;
        case 4:
            RefreshVip();
            break;
        default:
            break;
    }
}

}  // namespace client
