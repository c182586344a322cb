/*
 * Shows the result of the last collected batch. Init binds the nodes and the background click
 * once, then RefreshShowUI reads the reward from the model, finds the dish by its group id and
 * fills the item, the level and the experience. The data comes from the model and not from the
 * Init parameter, so the reward has to be stored there before the window opens.
 */
#include "features/cafe/views/Cafe_HangUp_FinishView.h"

#include <string>

#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/views/Cafe_HangUp_Finish_UIRoot.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

Cafe_HangUp_FinishView::Cafe_HangUp_FinishView() { HOTFIX_CTOR(Cafe_HangUp_FinishView, 0); }

Cafe_HangUp_FinishView::~Cafe_HangUp_FinishView() = default;

ClientOrientation Cafe_HangUp_FinishView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_HangUp_FinishView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

// Only the binding is guarded by isInitData; the refresh runs on each call, so a reused window
// picks up the model's current reward.
void Cafe_HangUp_FinishView::Init(std::any param) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mCafe_HangUp_Finish_UIRoot = std::make_unique<Cafe_HangUp_Finish_UIRoot>(gameObject());
        RegisterButtonClick(mCafe_HangUp_Finish_UIRoot->GetCafe_HangUp_Finish_UI_GameObjects()->BlackBg.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_FinishView::OnBlackBgCallBack));
    }
    RefreshShowUI();
}

// Returns early when the item node, the reward or the dish is missing, and the window then keeps
// what it showed before. The item node is required even for the two labels, since they are written
// last.
void Cafe_HangUp_FinishView::RefreshShowUI() {
    HOTFIX_VOID(Cafe_HangUp_FinishView, RefreshShowUI, 0);
    auto* nodes = mCafe_HangUp_Finish_UIRoot->GetCafe_HangUp_Finish_UI_GameObjects();
    auto* item = nodes->Item ? nodes->Item->GetComponent<ItemNode>() : nullptr;
    if (!item) return;
    auto reward = ModelManager::GetRequired<Cafe_HangUpModel>()->GetPBFoodRewardNotify();
    if (!reward) return;
    // A temporary cabinet item is built from the group id alone, just to reach the dish data
    // behind it. The reward itself carries no level or item record that is used here.
    auto dish = Cafe_HangUpModel::CapBoardItem(reward->fGroupID).GetCoffeeBuildFoodData();
    if (!dish) return;
    if (auto record = dish->GetDBItemDataBase()) {
        // SetItemData receives nothing but the record, so the collected portions must be written
        // into it before the call.
        record->count = reward->num;
        item->SetItemData(record);
    }
    SetText(nodes->LVNode_CountValueText.get(), std::to_string(dish->GetLevel()));
    SetText(nodes->ExpNode_CountValueText.get(), std::to_string(reward->exp));
}

// Closes the window and nothing more; unlike the choice view, it does not enter the model again.
void Cafe_HangUp_FinishView::OnBlackBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, OnBlackBgCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_HangUp_FinishView::Cafe_HangUpModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, Cafe_HangUpModelRefresh, 0, type, param);
}

void Cafe_HangUp_FinishView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

void Cafe_HangUp_FinishView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

void Cafe_HangUp_FinishView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, SetSprite, 0, obj, assetId);
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_HangUp_FinishView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_FinishView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

// Adds the model delegate under this view's GUID; OnDisable must remove it with the same key, as
// it is bound to this object.
void Cafe_HangUp_FinishView::OnEnable() {
    HOTFIX_VOID(Cafe_HangUp_FinishView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUp_FinishView::Cafe_HangUpModelRefresh));
}

void Cafe_HangUp_FinishView::OnDisable() {
    HOTFIX_VOID(Cafe_HangUp_FinishView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(Cafe_HangUp_FinishView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData, BaseProxy_GetRequireOrientation);

}  // namespace client
