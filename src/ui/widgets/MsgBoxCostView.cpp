/*
 * Asks for confirmation of a cost shown as a single item icon. Show rejects records that name no
 * item and passes the rest to UIManager; Init unpacks the record into mData and UpdateText writes
 * the texts and loads the icon. Either button closes the view and then sends its answer to the
 * record's callback. Awake must have found the icon object before UpdateText runs.
 */
#include "ui/widgets/MsgBoxCostView.h"

#include <any>
#include <string>

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxCostView::MsgBoxCostView() { HOTFIX_CTOR(MsgBoxCostView, 0); }

void MsgBoxCostView::Show(std::shared_ptr<ParamData> data) {
    HOTFIX_STATIC_VOID(MsgBoxCostView, Show, 0, data);
    if (!data) return;
    // Type and id must both be nonzero: type 3 with id 0 is logged and opens nothing. The count is
    // not tested, so a count of 0 still opens the box.
    if (data->CostItemType == 0 || data->CostItemID == 0) {
        Log::LogWarning("Err param, itemtype=" + std::to_string(data->CostItemType) +
                        ", itemid=" + std::to_string(data->CostItemID) +
                        ", itemcount=" + std::to_string(data->CostItemCount));
        return;
    }
    UIManager::GetInstance()->Show(VIEW_NAME, data);
}

// Reads 0 until UpdateText has looked up an item; a later call with no record leaves the previous
// value.
int32_t MsgBoxCostView::costIconAsset() {
    HOTFIX_FN(MsgBoxCostView, costIconAsset, 0);
    return mCostIconAsset;
}

void MsgBoxCostView::Awake() {
    HOTFIX_VOID(MsgBoxCostView, Awake, 0);
    UIDialog::Awake();
    mCostIconGobj = GetItem("image_cost_type");
}

void MsgBoxCostView::Start() {
    HOTFIX_VOID(MsgBoxCostView, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    RegisterButtonClick("ButtonYes", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxCostView::OnClickYes));
    RegisterButtonClick("ButtonNo", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxCostView::OnClickNo));
}

void MsgBoxCostView::Init(std::any param) {
    HOTFIX_VOID(MsgBoxCostView, Init, 0, param);
    UIDialog::Init(param);
    // A parameter of another type gives null here, not an exception, and so clears any record from
    // an earlier Init.
    auto* record = std::any_cast<std::shared_ptr<ParamData>>(&mInitParam);
    mData = record ? *record : nullptr;
    UpdateText();
}

void MsgBoxCostView::UpdateText() {
    HOTFIX_VOID(MsgBoxCostView, UpdateText, 0);
    if (!mData) {
        Log::LogError("ParamData is null.");
        return;
    }
    if (!mData->TextContent.empty()) SetItemText("MainText", mData->TextContent);
    // The button captions are the only place for the amount, since CostItemCount is not drawn by
    // this method.
    SetItemText("text_button_yes", msgbox::OrDefault(mData->mYesStr, Constant::TEXT_MSGBOX_DEFAULT_YES));
    SetItemText("text_button_no", msgbox::OrDefault(mData->mNoStr, Constant::TEXT_MSGBOX_DEFAULT_NO));
    // Kept in a member so that costIconAsset can report the icon that was requested.
    mCostIconAsset = ItemDataManager::GetInstance()->GetItem(mData->CostItemType, mData->CostItemID, 0)->icon;
    LoadAndSetImage(mCostIconAsset, nullptr, mCostIconGobj.get(), false);
}

void MsgBoxCostView::OnClickYes(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxCostView, OnClickYes, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(true);
}

// Unlike closing by the mask in the buy box, declining here does reach the callback, with false.
void MsgBoxCostView::OnClickNo(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxCostView, OnClickNo, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(false);
}

void MsgBoxCostView::OnButtonResultCallBack(bool success) {
    HOTFIX_VOID(MsgBoxCostView, OnButtonResultCallBack, 0, success);
    if (!mData) {
        Log::LogError("ParamData is null.");
        return;
    }
    // Holds the record for the length of the call, so the callback being run is not freed if mData
    // changes meanwhile.
    std::shared_ptr<ParamData> data = mData;
    Global::SafelyInvokeDoNotCheckMainThread(data->callback, success);
}

HOTFIX_EXPOSE(MsgBoxCostView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
