/*
 * Lets the player choose a count and confirm it, with the state kept in a record shared with the
 * caller. Show passes the record to the view manager, Init takes it out of the std::any, and the
 * count buttons change currentCount in it. Each change runs the refresh callback and then redraws;
 * confirming runs the confirm callback and closes. Because the record is shared, the caller finds
 * the chosen count in it.
 */
#include "ui/dialogs/UIBuyItemConfirm.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

BuyItemConfirmParam::BuyItemConfirmParam(RefreshBuyItemCount refresh, RefreshBuyItemCount confirm)
    : refreshCallback(std::move(refresh)), confirmCallback(std::move(confirm)) {
    HOTFIX_CTOR(BuyItemConfirmParam, 0, refreshCallback, confirmCallback);
}

void BuyItemConfirmParam::InvokeRefresh() {
    HOTFIX_VOID(BuyItemConfirmParam, InvokeRefresh, 0);
    _TryCall(refreshCallback);
}

void BuyItemConfirmParam::InvokeConfirm() {
    HOTFIX_VOID(BuyItemConfirmParam, InvokeConfirm, 0);
    _TryCall(confirmCallback);
}

void BuyItemConfirmParam::_TryCall(const RefreshBuyItemCount& callback) {
    HOTFIX_VOID(BuyItemConfirmParam, _TryCall, 0, callback);
    // A callback made only of plain static functions is not run; one live method or closure in it
    // is enough for the whole delegate to be invoked.
    if (!dialog_support::IsBoundToInstance(callback)) return;
    // A record the caller holds by value has no owner to share; the callback then gets none.
    std::shared_ptr<BuyItemConfirmParam> self = weak_from_this().lock();
    Global::SafelyInvoke(callback, self);
}

UIBuyItemConfirm::UIBuyItemConfirm() { HOTFIX_CTOR(UIBuyItemConfirm, 0); }

void UIBuyItemConfirm::Show(std::shared_ptr<BuyItemConfirmParam> param) {
    HOTFIX_STATIC_VOID(UIBuyItemConfirm, Show, 0, param);
    if (!param) return;
    UIManager::GetInstance()->Show(VIEW_NAME, param);
}

void UIBuyItemConfirm::Awake() {
    HOTFIX_VOID(UIBuyItemConfirm, Awake, 0);
    UIDialog::Awake();
    mTitle = GetItem("CommonText");
    mContent = GetItem("ClassText");
    mCountText = GetItem("Buy_Count_Text");
    mCostText = GetItem("CostText");
    RegisterButtonClick("ButtonMinus", [this](engine::GameObject*) { ModifyCount(EModifyType::Dec); });
    RegisterButtonClick("ButtonPlus", [this](engine::GameObject*) { ModifyCount(EModifyType::Inc); });
    RegisterButtonClick("ButtonMax", [this](engine::GameObject*) { ModifyCount(EModifyType::Max); });
    RegisterButtonClick("Button", DelegateUtils::GameObjectDelegate::Method(this, &UIBuyItemConfirm::OnClickBtnConfirm));
    RegisterButtonClick("image_mask", DelegateUtils::GameObjectDelegate::Method(this, &UIBuyItemConfirm::OnClickClose));
}

void UIBuyItemConfirm::Init(std::any param) {
    HOTFIX_VOID(UIBuyItemConfirm, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing; the type has
    // to match the shared_ptr that Show passes exactly. Without a record the count buttons do
    // nothing and the confirm button only closes.
    auto* record = std::any_cast<std::shared_ptr<BuyItemConfirmParam>>(&param);
    mParam = record ? *record : nullptr;
    if (mParam) RefreshViewData();
}

void UIBuyItemConfirm::RefreshViewData() {
    HOTFIX_VOID(UIBuyItemConfirm, RefreshViewData, 0);
    if (!mParam) return;
    // An empty title or content keeps the text the node already shows.
    if (!mParam->textTitle.empty()) dialog_support::SetNodeText(mTitle.get(), mParam->textTitle);
    if (!mParam->textContent.empty()) dialog_support::SetNodeText(mContent.get(), mParam->textContent);
    dialog_support::SetNodeText(mCountText.get(), std::to_string(mParam->currentCount));
    if (mParam->costItem) {
        dialog_support::SetNodeText(mCostText.get(), std::to_string(mParam->costItem->count));
    } else {
        Log::LogError("UIBuyItemConfirm: the record has no costItem.");
    }
}

void UIBuyItemConfirm::ModifyCount(EModifyType type) {
    HOTFIX_VOID(UIBuyItemConfirm, ModifyCount, 0, type);
    if (!mParam) return;
    const uint32_t c = mParam->currentCount;
    uint32_t next = c;
    switch (type) {
        case EModifyType::Inc:
            // At the bound the player gets a tip, and neither the refresh callback nor the redraw
            // runs.
            if (c == mParam->maxCount) {
                ShowTips(mParam->textMaxTips);
                return;
            }
            next = c + 1;
            break;
        case EModifyType::Max:
            if (c == mParam->maxCount) {
                ShowTips(mParam->textMaxTips);
                return;
            }
            next = mParam->maxCount;
            break;
        case EModifyType::Dec:
            if (c == mParam->minCount) {
                ShowTips(mParam->textMinTips);
                return;
            }
            // The count is unsigned: 0 - 1 would wrap to 4294967295, so a count of 0 stays 0 even
            // when minCount is higher.
            next = c == 0 ? 0 : c - 1;
            break;
        default:
            return;
    }
    if (next == c) return;
    mParam->currentCount = next;
    // The callback runs before the redraw, so a cost it recalculates for the new count is the one
    // shown.
    mParam->InvokeRefresh();
    RefreshViewData();
}

void UIBuyItemConfirm::ShowTips(const std::string& text) {
    HOTFIX_VOID(UIBuyItemConfirm, ShowTips, 0, text);
    BubbleTipsModel::ShowExtern(text, EBTipsDuration::SHORT);
}

void UIBuyItemConfirm::OnClickBtnConfirm(engine::GameObject* go) {
    HOTFIX_VOID(UIBuyItemConfirm, OnClickBtnConfirm, 0, go);
    // The callback runs before the view is told to close; the close follows with or without a
    // record.
    if (mParam) mParam->InvokeConfirm();
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void UIBuyItemConfirm::OnClickClose(engine::GameObject* go) {
    HOTFIX_VOID(UIBuyItemConfirm, OnClickClose, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

HOTFIX_EXPOSE(UIBuyItemConfirm, BaseProxy_Init, BaseProxy_Awake);

}  // namespace client
