/*
 * Fills a dialog with two cafe levels and a cell for each dish of the new level, and hands control
 * back through a callback on a tap. Awake finds the objects and hides the cell template, Init
 * passes the parameter on and calls SetData, and SetData clones the template per dish.
 * OnButtonClick reads the same parameter again, so it must stay stored while the dialog is open.
 */
#include "features/cafe/views/CafeUpgradeSuccessUI.h"

#include <memory>
#include <string>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CafeUpgradeSuccessUI::CafeUpgradeSuccessUI() { HOTFIX_CTOR(CafeUpgradeSuccessUI, 0); }

ClientOrientation CafeUpgradeSuccessUI::GetRequireOrientation() {
    HOTFIX_FN(CafeUpgradeSuccessUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CafeUpgradeSuccessUI::Awake() {
    HOTFIX_VOID(CafeUpgradeSuccessUI, Awake, 0);
    UIDialog::Awake();
    card_Image_BG = engine::Ref<engine::GameObject>(GetItem("Card_Image_BG"));
    levelText = engine::Ref<engine::GameObject>(GetItem("LevelText"));
    nextLevelText = engine::Ref<engine::GameObject>(GetItem("NextLevelText"));
    infoModel = engine::Ref<engine::GameObject>(GetItem("info_model"));
    if (card_Image_BG)
        RegisterButtonClick(card_Image_BG.get(), DelegateUtils::GameObjectDelegate::Method(this, &CafeUpgradeSuccessUI::OnButtonClick));
    // infoModel is only the pattern the dish cells are cloned from, so it stays hidden; SetData
    // switches each clone on.
    if (infoModel) infoModel->SetActive(false);
}

void CafeUpgradeSuccessUI::Init(std::any param) {
    HOTFIX_VOID(CafeUpgradeSuccessUI, Init, 0, param);
    UIDialog::Init(param);
    SetData();
}

// Takes the record either shared or by value, and returns null for another kind of parameter or an
// empty shared pointer. The result points into mInitParam or to what it shares, so don't keep it
// past a change of that parameter.
CafeUpgradeSuccessUIParamData* CafeUpgradeSuccessUI::Param() {
    HOTFIX_FN(CafeUpgradeSuccessUI, Param, 0);
    if (auto* shared = std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&mInitParam)) return shared->get();
    return std::any_cast<CafeUpgradeSuccessUIParamData>(&mInitParam);
}

void CafeUpgradeSuccessUI::SetData() {
    HOTFIX_VOID(CafeUpgradeSuccessUI, SetData, 0);
    if (!mInitParam.has_value()) return;
    CafeUpgradeSuccessUIParamData* param = Param();
    if (!param) {
        Log::LogError("------------coffeeBuildFoodData == null -------------- ");
        return;
    }
    // A pop-up shown again for the next level starts from no cells.
    for (auto& cell : dishCells)
        if (cell) engine::Destroy(cell.get());
    dishCells.clear();
    if (levelText) SetItemText(levelText.get(), std::to_string(param->oldLevel));
    if (nextLevelText) SetItemText(nextLevelText.get(), std::to_string(param->newLevel));
    auto food = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
    // The levels are already written by now, so without the food component or the template the
    // dialog still shows them, with no dishes.
    if (!food || !infoModel) return;
    engine::Transform* parent = infoModel->transform()->parent();
    for (const auto& dish : food->GetRecipeAndFoodListByCafeLevel(param->newLevel)) {
        if (!dish) continue;
        engine::GameObject* go = InstantiateGameObject(infoModel.get(), parent);
        if (!go) continue;
        go->SetActive(true);
        go->SetName(std::to_string(dish->GetFGroupId()));
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        if (auto* item = go->GetComponent<ItemNode>()) item->SetItemData(dish->GetDBItemDataBase());
        dishCells.emplace_back(go);
    }
}

void CafeUpgradeSuccessUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CafeUpgradeSuccessUI, OnButtonClick, 0, go);
    if (!go || go != card_Image_BG.get()) return;
    CafeUpgradeSuccessUIParamData* param = Param();
    if (!param || !param->callback) return;
    // The callback is copied out before Close, because param points at the stored parameter and
    // closing the window may release it. It runs last, so whatever it opens comes after this
    // window has been closed.
    DelegateUtils::VoidDelegate callback = param->callback;
    UIManager::GetInstance()->Close(VIEW_NAME);
    Global::SafelyInvoke(callback);
}

std::vector<engine::GameObject*> CafeUpgradeSuccessUI::GetDishCells() {
    HOTFIX_FN(CafeUpgradeSuccessUI, GetDishCells, 0);
    std::vector<engine::GameObject*> cells;
    // Refs that no longer hold an object are left out.
    for (auto& cell : dishCells)
        if (cell) cells.push_back(cell.get());
    return cells;
}

HOTFIX_EXPOSE(CafeUpgradeSuccessUI, BaseProxy_Awake, BaseProxy_Init, BaseProxy_GetRequireOrientation);

}  // namespace client
