/*
 * Shows one dish in a level-info node and closes when the mask is clicked. The dish comes either
 * from the opening parameter in Init or from the model's unlock and upgrade replies, and both
 * paths end in SetData, which hands it to the level-info view. Awake builds that view and
 * subscribes to the model under the dialog's GUID; OnDestroy undoes both.
 */
#include "features/cafe/views/CoffeeBuildDishAutoUpgradeView.h"

#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"
#include "features/cafe/views/CoffeeBuildLevelInfoNodeView.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
using ParamData = CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData;
}

CoffeeBuildDishAutoUpgradeView::CoffeeBuildDishAutoUpgradeView() { HOTFIX_CTOR(CoffeeBuildDishAutoUpgradeView, 0); }

CoffeeBuildDishAutoUpgradeView::~CoffeeBuildDishAutoUpgradeView() = default;

void CoffeeBuildDishAutoUpgradeView::Awake() {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, Awake, 0);
    UIDialog::Awake();
    imageMask = GetItem(image_mask);
    if (imageMask)
        RegisterButtonClick(imageMask.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildDishAutoUpgradeView::OnButtonClick));
    levelInfoNode = GetItem(gameObject(), LevelInfoNode);
    if (levelInfoNode) coffeeBuildLevelInfoNodeView = std::make_unique<CoffeeBuildLevelInfoNodeView>(levelInfoNode.get());
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildDishAutoUpgradeView::CoffeeBuildModelRefresh));
}

void CoffeeBuildDishAutoUpgradeView::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, Init, 0, param);
    UIDialog::Init(param);
    mParam = param;
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // holds another type, so such an opening sets no dish.
    const auto* p = std::any_cast<std::shared_ptr<ParamData>>(&param);
    if (p && *p) SetData((*p)->data);
}

void CoffeeBuildDishAutoUpgradeView::SetData(std::shared_ptr<CoffeeBuildFoodData> dish) {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, SetData, 0, dish);
    data = std::move(dish);
    // Without a LevelInfoNode there is no view to fill, and the dish is only stored for GetData.
    if (coffeeBuildLevelInfoNodeView) coffeeBuildLevelInfoNodeView->SetData(data);
}

void CoffeeBuildDishAutoUpgradeView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, OnButtonClick, 0, go);
    if (!go || go != imageMask.get()) return;
    // The local copy shares ownership of the parameter, so its callbacks stay alive while they run
    // even if mParam is replaced meanwhile. GetInitParam serves when Init has stored nothing.
    const std::any param = mParam.has_value() ? mParam : GetInitParam();
    if (const auto* p = std::any_cast<std::shared_ptr<ParamData>>(&param); p && *p)
        for (const auto& c : (*p)->callback.callables())
            if (c.IsCallable()) c.fn();
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void CoffeeBuildDishAutoUpgradeView::CoffeeBuildModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, CoffeeBuildModelRefresh, 0, type, param);
    const auto kind = static_cast<CoffeeBuildRefreshType>(type);
    if (kind != CoffeeBuildRefreshType::OnPBFoodUnlockACKUpdate && kind != CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate) return;
    const auto* food = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeFood>>(&param);
    // The reply's message is wrapped in a new CoffeeBuildFoodData, so from here on GetData no
    // longer returns the object the opener passed in.
    if (food && *food) SetData(std::make_shared<CoffeeBuildFoodData>(*food));
}

void CoffeeBuildDishAutoUpgradeView::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildDishAutoUpgradeView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // The view's own Destory must run before reset deletes it.
    if (coffeeBuildLevelInfoNodeView) coffeeBuildLevelInfoNodeView->Destory();
    coffeeBuildLevelInfoNodeView.reset();
    if (model) model->RemoveDelegate(GetGUID());
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildDishAutoUpgradeView::GetData() {
    HOTFIX_FN(CoffeeBuildDishAutoUpgradeView, GetData, 0);
    return data;
}

// The pointer is borrowed: it is null when LevelInfoNode was not found, and again after OnDestroy.
CoffeeBuildLevelInfoNodeView* CoffeeBuildDishAutoUpgradeView::GetLevelInfoNodeView() {
    HOTFIX_FN(CoffeeBuildDishAutoUpgradeView, GetLevelInfoNodeView, 0);
    return coffeeBuildLevelInfoNodeView.get();
}

HOTFIX_EXPOSE(CoffeeBuildDishAutoUpgradeView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnDestroy);

}  // namespace client
