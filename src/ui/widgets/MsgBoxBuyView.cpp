/*
 * Runs a two-button purchase prompt from request to answer. The static Show checks the record and
 * hands it to UIManager; Init takes it back out of mInitParam into mData and UpdateText fills the
 * controls. The click handlers close the view and, except for the mask, report through
 * OnButtonResultCallBack. Awake has to find the icon objects before Init draws into them.
 */
#include "ui/widgets/MsgBoxBuyView.h"

#include <any>
#include <string>

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxBuyView::MsgBoxBuyView() { HOTFIX_CTOR(MsgBoxBuyView, 0); }

void MsgBoxBuyView::Show(std::shared_ptr<ParamData> data) {
    HOTFIX_STATIC_VOID(MsgBoxBuyView, Show, 0, data);
    // A null record is dropped silently, while a record lacking either cost is logged.
    if (!data) return;
    if (!data->mYesCost || !data->mNoCost) {
        Log::LogWarning("Err param");
        return;
    }
    UIManager::GetInstance()->Show(VIEW_NAME, data);
}

void MsgBoxBuyView::Awake() {
    HOTFIX_VOID(MsgBoxBuyView, Awake, 0);
    UIDialog::Awake();
    mCostIconGobjRight = GetItem("image_cost_type_right");
    mCostIconGobjLeft = GetItem("image_cost_type_left");
}

void MsgBoxBuyView::Start() {
    HOTFIX_VOID(MsgBoxBuyView, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    RegisterButtonClick("ButtonRight", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxBuyView::OnClickRight));
    RegisterButtonClick("ButtonLeft", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxBuyView::OnClickLeft));
    RegisterButtonClick("image_mask", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxBuyView::OnClickMask));
}

void MsgBoxBuyView::Init(std::any param) {
    HOTFIX_VOID(MsgBoxBuyView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
    // parameter must hold exactly a shared_ptr to ParamData; anything else ends as a null mData,
    // which UpdateText logs.
    auto* record = std::any_cast<std::shared_ptr<ParamData>>(&mInitParam);
    mData = record ? *record : nullptr;
    UpdateText();
}

void MsgBoxBuyView::UpdateText() {
    HOTFIX_VOID(MsgBoxBuyView, UpdateText, 0);
    if (!mData) {
        Log::LogError("ParamData is null.");
        return;
    }
    // Empty content leaves whatever text the control already shows.
    if (!mData->TextContent.empty()) SetItemText("MainText", mData->TextContent);
    SetItemText("text_button_right", msgbox::OrDefault(mData->mYesStr, Constant::TEXT_MSGBOX_DEFAULT_YES));
    SetItemText("text_button_left", msgbox::OrDefault(mData->mNoStr, Constant::TEXT_MSGBOX_DEFAULT_NO));
    ItemDataManager* items = ItemDataManager::GetInstance();
    // A cost replaces the caption just written: with num 30 the right button reads "30", whatever
    // mYesStr says. The caption remains only if the record has no cost for that side, which Show
    // does not let through.
    if (mData->mYesCost) {
        LoadAndSetImage(items->GetItemIcon(mData->mYesCost->itemType, mData->mYesCost->id), nullptr,
                        mCostIconGobjRight.get(), false);
        SetItemText("text_button_right", std::to_string(mData->mYesCost->num));
    }
    if (mData->mNoCost) {
        LoadAndSetImage(items->GetItemIcon(mData->mNoCost->itemType, mData->mNoCost->id), nullptr,
                        mCostIconGobjLeft.get(), false);
        SetItemText("text_button_left", std::to_string(mData->mNoCost->num));
    }
}

void MsgBoxBuyView::OnClickRight(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxBuyView, OnClickRight, 0, go);
    // Closing comes first, so a view opened by the callback is opened after this close, not before
    // it.
    CloseViewInstance();
    OnButtonResultCallBack(true);
}

void MsgBoxBuyView::OnClickLeft(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxBuyView, OnClickLeft, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(false);
}

// Dismissal is not a refusal: the callback is not called at all, so callers cannot count on an
// answer.
void MsgBoxBuyView::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxBuyView, OnClickMask, 0, go);
    CloseViewInstance();
}

void MsgBoxBuyView::OnButtonResultCallBack(bool success) {
    HOTFIX_VOID(MsgBoxBuyView, OnButtonResultCallBack, 0, success);
    if (!mData) {
        Log::LogError("ParamData is null.");
        return;
    }
    // The local reference keeps the record and its callback alive during the call, even if the
    // callback causes mData to be replaced.
    std::shared_ptr<ParamData> data = mData;
    Global::SafelyInvokeDoNotCheckMainThread(data->callback, success);
}

HOTFIX_EXPOSE(MsgBoxBuyView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
