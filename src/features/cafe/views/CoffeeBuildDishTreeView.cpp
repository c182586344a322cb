/*
 * Drives a two-step filter, food type and then genre, over the cafe's dishes and feeds the result
 * to a scrolling cell list. Becoming visible runs SetData, which taps a food type toggle;
 * OnFoodTypeClick rebuilds the genre toggles and taps the first; OnSecondToggleItemClick has
 * Refetch load the dishes, and the list's cell callbacks bind them by index. The selected type,
 * the selected genre and allFoodDataListTemp are shared by these steps, so each must be set before
 * the next step reads it. Model events re-enter at OnDataRefresh while the view is registered.
 */
#include "features/cafe/views/CoffeeBuildDishTreeView.h"

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "engine/input/EventData.h"
#include "engine/input/ExecuteEvents.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildDishTreeItem.h"
#include "features/cafe/views/CoffeeBuildDishTreeToggles.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {
// Exactly as a tap on the node.
void Click(engine::GameObject* go) {
    if (!go) return;
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(go, data, &engine::IPointerClickHandler::OnPointerClick);
}
}  // namespace

CoffeeBuildDishTreeView::CoffeeBuildDishTreeView(engine::GameObject* node, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(node, id),
      model(ModelManager::GetRequired<CoffeeBuildModule>()),
      uICoffeeBuild(root),
      mAlive(std::make_shared<CoffeeBuildDishTreeView*>(this)) {
    // Callbacks hold only a weak reference to mAlive, so a toggle or list that outlives this view
    // cannot keep it alive or call into it. Both checks matter: lock() fails once the shared cell
    // is gone, and *p is null once the destructor has run.
    std::weak_ptr<CoffeeBuildDishTreeView*> weak = mAlive;
    const auto onType = DelegateUtils::IntDelegate([weak](int type) {
        if (auto p = weak.lock(); p && *p) (*p)->OnFoodTypeClick(type);
    });
    toggleGroupFoodTypeMenu = dishnodes::Find(node, ToggleGroupStr);
    // The number in the node name is also the food type value. A missing node is skipped, so a
    // position in toggleFoodTypeList is not a type: without Toggle_3 the list holds types 1, 2, 4
    // and 5, and index 2 is type 4.
    for (int32_t i = 1; i <= 5; ++i)
        if (engine::GameObject* toggle = dishnodes::Find(toggleGroupFoodTypeMenu.get(), Toggle_ + std::to_string(i)))
            toggleFoodTypeList.push_back(
                std::make_unique<CoffeeBuildDishTreeFootTypeToggelItem>(toggle, static_cast<CoffeeBuildConfig::FoodType>(i), onType));
    toggleGroupFoodSecondTypeMenu = dishnodes::Find(node, SectionToggle);
    toggleGroupFoodSecondTypeTemp = dishnodes::Find(toggleGroupFoodSecondTypeMenu.get(), Toggle);
    // This node serves only as the template that OnFoodTypeClick clones for each genre, so it is
    // hidden itself.
    dishnodes::Show(toggleGroupFoodSecondTypeTemp.get(), false);
    if (engine::GameObject* scroll = dishnodes::Find(node, ScrollView)) {
        normalCircleList = scroll->GetComponent<NormalCircleList>();
        itemNodeTemp = dishnodes::Find(scroll, ItemNode);
    }
    if (normalCircleList) {
        // Init and refresh are separate callbacks: the first wraps a cell's node in an item
        // object, the second binds a dish to the wrapper found for that node.
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([weak](engine::GameObject* cell) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellInit(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellRefresh(cell, index);
        }));
    }
    buttonBack = dishnodes::Find(node, ButtonBack);
    if (buttonBack) RegisterButtonClick(buttonBack.get(), dishnodes::Guard(mAlive, &CoffeeBuildDishTreeView::OnButtonBackClick), true);
    HOTFIX_CTOR(CoffeeBuildDishTreeView, 0, node, root, id);
}

// Nulling the shared pointer comes first, so a callback that still holds a locked copy of mAlive
// sees a dead view.
CoffeeBuildDishTreeView::~CoffeeBuildDishTreeView() {
    *mAlive = nullptr;
    if (model) model->RemoveDelegate(GetGUID());
}

// Picks the food type to open with: the first toggle showing a red dot, otherwise the first that
// has data. If neither exists nothing is tapped and the selection stays at Num.
void CoffeeBuildDishTreeView::SetData() {
    HOTFIX_VOID(CoffeeBuildDishTreeView, SetData, 0);
    // Num stands for no selection. Without this reset, reopening the view on the type shown last
    // would be dropped by the equality check in OnFoodTypeClick and the dishes would not be loaded
    // again.
    currentSelectFoodType = CoffeeBuildConfig::FoodType::Num;
    CoffeeBuildDishTreeFootTypeToggelItem* target = nullptr;
    for (auto& toggle : toggleFoodTypeList) {
        toggle->UpdateFoodRedTag();
        if (toggle->GetIsRedTagShow()) {
            target = toggle.get();
            break;
        }
    }
    if (!target)
        for (auto& toggle : toggleFoodTypeList)
            if (toggle->GetIsHaveData()) {
                target = toggle.get();
                break;
            }
    if (target) Click(target->GetParent());
}

void CoffeeBuildDishTreeView::OnFoodTypeClick(int32_t foodType) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnFoodTypeClick, 0, foodType);
    const auto type = static_cast<CoffeeBuildConfig::FoodType>(foodType);
    if (type == currentSelectFoodType) return;
    currentSelectFoodType = type;
    // Must be reset before the tap at the end: that tap carries genre 0, and if 0 were still the
    // current genre OnSecondToggleItemClick would return early and leave the old type's dishes on
    // screen.
    currentToggleFoodSecondType = -1;
    ClearSecondFoodTypeToggleItem();
    // Genre 0 is put ahead of the configured ones, so it is the one selected by default. A type
    // with genres 3 and 5 gets three toggles: 0, 3 and 5.
    std::vector<uint32_t> genres{0u};
    for (uint32_t genre : TemplateManager::GetInstance()->GetFoodGenreListByFoodType(static_cast<uint32_t>(foodType))) genres.push_back(genre);
    std::weak_ptr<CoffeeBuildDishTreeView*> weak = mAlive;
    const auto onGenre = DelegateUtils::IntDelegate([weak](int genre) {
        if (auto p = weak.lock(); p && *p) (*p)->OnSecondToggleItemClick(genre);
    });
    for (uint32_t genre : genres) {
        engine::GameObject* clone = dishnodes::Clone(toggleGroupFoodSecondTypeTemp.get());
        if (!clone) break;
        toggleSecondFoodTypeList.push_back(std::make_unique<CoffeeBuildDishTreeSecondToggleItem>(clone, type, genre, onGenre));
    }
    if (!toggleSecondFoodTypeList.empty()) Click(toggleSecondFoodTypeList.front()->GetParent());
}

// Reloads the dish list for the current type and genre without moving the selection. The list
// member is replaced before the cell list is refreshed, because OnRegisterCellRefresh reads it by
// index.
void CoffeeBuildDishTreeView::Refetch() {
    HOTFIX_VOID(CoffeeBuildDishTreeView, Refetch, 0);
    auto tree = model->GetModuleComponent<CoffeeBuildModuleDishTree>();
    // With no genre chosen the field is -1, which a plain cast would turn into 4294967295, so
    // negative values are mapped to 0.
    const uint32_t genre = currentToggleFoodSecondType < 0 ? 0u : static_cast<uint32_t>(currentToggleFoodSecondType);
    allFoodDataListTemp = tree && currentSelectFoodType != CoffeeBuildConfig::FoodType::Num
                              ? tree->GetDishTreeShowData(currentSelectFoodType, genre, true)
                              : FoodList{};
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(allFoodDataListTemp.size()), false, true);
}

void CoffeeBuildDishTreeView::OnSecondToggleItemClick(int32_t genre) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnSecondToggleItemClick, 0, genre);
    if (genre == currentToggleFoodSecondType) return;
    currentToggleFoodSecondType = genre;
    Refetch();
    // Scrolls to the first dish that can be unlocked or upgraded now: if entries 0 to 6 cannot and
    // entry 7 can, the position becomes 7. With no such dish no scroll is requested.
    for (size_t i = 0; i < allFoodDataListTemp.size(); ++i) {
        if (!allFoodDataListTemp[i]->IsCanUnLockOrUpgrade()) continue;
        if (normalCircleList) normalCircleList->SetContentPos(static_cast<int32_t>(i), false);
        break;
    }
}

void CoffeeBuildDishTreeView::ClearSecondFoodTypeToggleItem() {
    HOTFIX_VOID(CoffeeBuildDishTreeView, ClearSecondFoodTypeToggleItem, 0);
    for (auto& toggle : toggleSecondFoodTypeList) toggle->Destory();
    toggleSecondFoodTypeList.clear();
}

void CoffeeBuildDishTreeView::OnRegisterCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnRegisterCellInit, 0, cell);
    coffeeBuildDishTreeItemList.push_back(std::make_unique<CoffeeBuildDishTreeItem>(cell, this));
}

void CoffeeBuildDishTreeView::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnRegisterCellRefresh, 0, cell, index);
    // Guards against an index that no longer fits the current list, for example after a refetch
    // returned fewer dishes.
    if (index < 0 || index >= static_cast<int32_t>(allFoodDataListTemp.size())) return;
    if (CoffeeBuildDishTreeItem* item = GetCoffeeBuildDishTreeItem(cell)) item->SetData(allFoodDataListTemp[static_cast<size_t>(index)]);
}

CoffeeBuildDishTreeItem* CoffeeBuildDishTreeView::GetCoffeeBuildDishTreeItem(engine::GameObject* cell) {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetCoffeeBuildDishTreeItem, 0, cell);
    // Matches on the node's address, so it finds only cells that passed through
    // OnRegisterCellInit; for others it returns null and the caller skips the binding.
    for (auto& item : coffeeBuildDishTreeItemList)
        if (item->GetParent() == cell) return item.get();
    return nullptr;
}

void CoffeeBuildDishTreeView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnDataRefresh, 0, type, param);
    // Unlocking a food or gaining or losing a recipe refetches the list and then redraws the
    // visible cells. An upgrade reply only redraws them from the list already held. Neither path
    // scrolls to another dish, unlike a genre change.
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnFoodUnlock:
    case CoffeeBuildRefreshType::OnRecipeAdd:
    case CoffeeBuildRefreshType::OnRecipeRemove:
        Refetch();
        if (normalCircleList) normalCircleList->RefreshNowShowList();
        break;
    case CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate:
        if (normalCircleList) normalCircleList->RefreshNowShowList();
        break;
    default:
        break;
    }
}

void CoffeeBuildDishTreeView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnButtonBackClick, 0, go);
    // Closing goes through the root view's menu toggles; the view does not hide itself here.
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
}

void CoffeeBuildDishTreeView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildDishTreeView, OnSelfVisible, 0, isActive);
    CoffeeBuildBaseView::OnSelfVisible(isActive);
    const bool camera = CoffeeBuildCameraManager::HasInstance();
    // The model delegate lives only while the view is shown, and SetData runs on every showing, so
    // changes missed while hidden are picked up then. The current cafe camera is switched off for
    // the same span and back on afterwards.
    if (isActive) {
        SetData();
        model->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildDishTreeView::OnDataRefresh));
        if (camera) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(false);
    } else {
        if (camera) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(true);
        model->RemoveDelegate(GetGUID());
    }
}

void CoffeeBuildDishTreeView::Destory() {
    // The root view destroys the node.
    HOTFIX_VOID(CoffeeBuildDishTreeView, Destory, 0);
    // Each wrapper's Destory runs before its owning pointer is dropped, as clearing the list alone
    // would only run destructors.
    for (auto& toggle : toggleFoodTypeList) toggle->Destory();
    toggleFoodTypeList.clear();
    ClearSecondFoodTypeToggleItem();
    for (auto& item : coffeeBuildDishTreeItemList) item->Destory();
    coffeeBuildDishTreeItemList.clear();
    // Covers a view torn down while still visible. The hide path and the destructor remove the
    // same GUID too, so RemoveDelegate has to accept one that is no longer registered.
    model->RemoveDelegate(GetGUID());
}

CoffeeBuildConfig::FoodType CoffeeBuildDishTreeView::GetCurrentSelectFoodType() {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetCurrentSelectFoodType, 0);
    return currentSelectFoodType;
}

int32_t CoffeeBuildDishTreeView::GetCurrentToggleFoodSecondType() {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetCurrentToggleFoodSecondType, 0);
    return currentToggleFoodSecondType;
}

// Returns a reference to the live member, whose contents the next Refetch replaces; copy it to
// keep a snapshot.
const CoffeeBuildDishTreeView::FoodList& CoffeeBuildDishTreeView::GetAllFoodDataListTemp() {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetAllFoodDataListTemp, 0);
    return allFoodDataListTemp;
}

std::vector<CoffeeBuildDishTreeFootTypeToggelItem*> CoffeeBuildDishTreeView::GetFoodTypeToggles() {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetFoodTypeToggles, 0);
    std::vector<CoffeeBuildDishTreeFootTypeToggelItem*> out;
    for (auto& toggle : toggleFoodTypeList) out.push_back(toggle.get());
    return out;
}

// The view keeps ownership. These pointers dangle after the next food type change or Destory,
// since both clear the genre toggles.
std::vector<CoffeeBuildDishTreeSecondToggleItem*> CoffeeBuildDishTreeView::GetSecondToggles() {
    HOTFIX_FN(CoffeeBuildDishTreeView, GetSecondToggles, 0);
    std::vector<CoffeeBuildDishTreeSecondToggleItem*> out;
    for (auto& toggle : toggleSecondFoodTypeList) out.push_back(toggle.get());
    return out;
}

HOTFIX_EXPOSE(CoffeeBuildDishTreeView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
