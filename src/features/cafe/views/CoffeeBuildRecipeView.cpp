/*
 * Lists dishes under a filter and shows the selected one in an info panel. When the view becomes
 * visible it takes the dishes from the food module; StartSort then derives filteredFoodDataList,
 * selects its first entry and refreshes the list, whose callbacks create and fill the cells. A tap
 * reads an index from the cell's name and resolves it against that same filtered list. Hiding the
 * view reports the new dishes in the list as read. Callbacks handed to the list, the cells and the
 * filter dialog reach the view through mAlive and do nothing once it is gone.
 */
#include "features/cafe/views/CoffeeBuildRecipeView.h"

#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildTools.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildDishTreeView.h"
#include "features/cafe/views/CoffeeBuildRecipeInfoItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeItem.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "features/cafe/views/CoffeeFilterViewInitParam.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// The direct child of that name, not a deeper namesake.
engine::GameObject* RecipeDirectChild(engine::GameObject* parent, const std::string& name) {
    // Accepting a null parent lets the constructor nest two lookups without a check in between.
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (engine::Transform* child = t->GetChild(i); child && child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

}  // namespace

CoffeeBuildRecipeView::CoffeeBuildRecipeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id),
      coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      uICoffeeBuild(root),
      mAlive(std::make_shared<CoffeeBuildRecipeView*>(this)) {
    // Callbacks hold this weak pointer and not the view itself. They must both lock it and find a
    // non-null pointer inside before calling a method.
    std::weak_ptr<CoffeeBuildRecipeView*> weak = mAlive;
    // Goes down exactly two levels, ScrollViewRecipy and then PlateNode; if either is missing,
    // plate is null and the view runs without a list.
    engine::GameObject* plate = RecipeDirectChild(RecipeDirectChild(parentObject, ScrollViewRecipy), PlateNode);
    if (plate) normalCircleList = engine::Ref<NormalCircleList>(plate->GetComponent<NormalCircleList>());
    if (normalCircleList) {
        // The init callback has to be in place before the first refresh, as it creates the wrapper
        // that the refresh callback looks up.
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([weak](engine::GameObject* cell) {
            if (auto p = weak.lock(); p && *p) (*p)->OnCellInit(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
            if (auto p = weak.lock(); p && *p) (*p)->OnCircleListRefreshCellCallback(cell, index);
        }));
    }
    buttonFilter = engine::Ref<engine::GameObject>(dishnodes::Find(parentObject, ButtonFilter));
    if (buttonFilter) RegisterButtonClick(buttonFilter.get(), dishnodes::Guard(mAlive, &CoffeeBuildRecipeView::OnButtonClick), true);
    // The panel is optional: without its node the pointer stays null, and its users in this class
    // check for that.
    if (engine::GameObject* info = dishnodes::Find(parentObject, RecipeInfo))
        coffeeBuildRecipeInfoItem = std::make_unique<CoffeeBuildRecipeInfoItem>(info);
    buttonBack = engine::Ref<engine::GameObject>(dishnodes::Find(parentObject, ButtonBack));
    if (buttonBack) RegisterButtonClick(buttonBack.get(), dishnodes::Guard(mAlive, &CoffeeBuildRecipeView::OnButtonBackClick), true);
    buttonDishTree = engine::Ref<engine::GameObject>(dishnodes::Find(parentObject, ButtonDishTree));
    if (buttonDishTree)
        RegisterButtonClick(buttonDishTree.get(), dishnodes::Guard(mAlive, &CoffeeBuildRecipeView::OnButtonDishTreeClick), true);
    HOTFIX_CTOR(CoffeeBuildRecipeView, 0, parentObject, root, id);
}

// Clearing the shared slot covers a callback that has already locked it. Releasing mAlive alone
// would leave such a holder with a pointer to a destroyed view.
CoffeeBuildRecipeView::~CoffeeBuildRecipeView() { *mAlive = nullptr; }

void CoffeeBuildRecipeView::OnCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnCellInit, 0, cell);
    auto item = std::make_unique<CoffeeBuildSellMenuDishNodeItem>(cell);
    std::weak_ptr<CoffeeBuildRecipeView*> weak = mAlive;
    if (engine::GameObject* area = item->GetItemClickArea())
        RegisterButtonClick(area, DelegateUtils::GameObjectDelegate([weak, cell](engine::GameObject*) {
                                if (auto p = weak.lock(); p && *p) (*p)->OnNormalCircleInitListCellClick(cell);
                            }),
                            true);
    coffeeBuildSellMenuDishNodeItemList.push_back(std::move(item));
}

// Empty or small arguments mean no preference. StartSort({}, {2}, 0) takes all tag ids, keeps type
// 2 as the one food type and sorts by rarity. The result is always derived from allFoodDataList,
// so filters replace each other and do not add up.
void CoffeeBuildRecipeView::StartSort(std::vector<int32_t> foodTags, std::vector<int32_t> foodTypes, int32_t sortType) {
    HOTFIX_VOID(CoffeeBuildRecipeView, StartSort, 0, foodTags, foodTypes, sortType);
    if (foodTags.empty()) foodTags = GetAllFilterList();
    if (foodTypes.empty()) foodTypes = {1, 2, 3, 4, 5};
    if (sortType < 1) sortType = static_cast<int32_t>(CoffeeBuildConfig::SortType::Rarity);
    filteredFoodDataList = CoffeeBuildTools::SortCoffeeBuildFoodDataList(allFoodDataList, foodTags, foodTypes,
                                                                         static_cast<CoffeeBuildConfig::SortType>(sortType));
    // A filter matching nothing keeps the previous dish in the info panel.
    if (!filteredFoodDataList.empty()) SetSelectedFoodData(filteredFoodDataList.front());
    // The refresh follows the selection, since cells filled by it compare their dish with
    // currentSelectedFoodData.
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(filteredFoodDataList.size()), false, true);
}

// A null dish is stored as the selection but not passed to the panel, which keeps showing the last
// one.
void CoffeeBuildRecipeView::SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildRecipeView, SetSelectedFoodData, 0, data);
    currentSelectedFoodData = std::move(data);
    if (currentSelectedFoodData && coffeeBuildRecipeInfoItem) coffeeBuildRecipeInfoItem->SetSelectedFoodData(currentSelectedFoodData);
}

void CoffeeBuildRecipeView::OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnCircleListRefreshCellCallback, 0, cell, index);
    // An index outside the filtered list leaves the cell as it is.
    if (index < 0 || index >= static_cast<int32_t>(filteredFoodDataList.size())) return;
    const std::shared_ptr<CoffeeBuildFoodData>& entry = filteredFoodDataList[static_cast<size_t>(index)];
    CoffeeBuildSellMenuDishNodeItem* item = GetCoffeeBuildSellMenuDishNodeItem(cell);
    if (!item) return;
    item->SetData(entry);
    // Dishes are compared by pointer, which works because the selection is taken from
    // filteredFoodDataList itself. A cell that showed the selected dish before and now shows
    // another loses its mark in the else branch.
    if (currentSelectedFoodData && entry == currentSelectedFoodData) SetSelectedCellStatus(cell);
    else item->SetSelected(false);
}

void CoffeeBuildRecipeView::OnNormalCircleInitListCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnNormalCircleInitListCellClick, 0, cell);
    SetSelectedCellStatus(cell);
    // The name carries the index the cell stands for at present, which the wrapper's place in its
    // vector does not tell. If the name gives 3, the dish is filteredFoodDataList[3]; an
    // unreadable name or an index out of range keeps the current dish.
    int32_t index = -1;
    if (!cell || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    if (index >= 0 && index < static_cast<int32_t>(filteredFoodDataList.size()))
        SetSelectedFoodData(filteredFoodDataList[static_cast<size_t>(index)]);
}

// Sets the mark on the wrapper of the given cell and clears it on the others in the same pass, so
// the previous cell need not be remembered.
void CoffeeBuildRecipeView::SetSelectedCellStatus(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildRecipeView, SetSelectedCellStatus, 0, cell);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) item->SetSelected(item->GetParent() == cell);
}

// Null means that no wrapper was created for the cell, and the refresh callback then skips it.
CoffeeBuildSellMenuDishNodeItem* CoffeeBuildRecipeView::GetCoffeeBuildSellMenuDishNodeItem(engine::GameObject* cell) {
    HOTFIX_FN(CoffeeBuildRecipeView, GetCoffeeBuildSellMenuDishNodeItem, 0, cell);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList)
        if (item->GetParent() == cell) return item.get();
    return nullptr;
}

// Looks at the filtered list alone, so a new dish hidden by the filter keeps its NEW status. With
// three dishes of which one is NEW, the request carries that one; with none, nothing is sent.
void CoffeeBuildRecipeView::UpdateFoodDataNewState() {
    HOTFIX_VOID(CoffeeBuildRecipeView, UpdateFoodDataNewState, 0);
    FoodList fresh;
    for (const auto& dish : filteredFoodDataList)
        if (dish && dish->GetStatus() == tvrprotocol::PBEFoodStatus::NEW) fresh.push_back(dish);
    if (fresh.empty()) return;
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeFoodReadREQ(fresh);
    // The local status changes at once, without waiting for an answer, so hiding the view again
    // does not report the same dishes twice.
    for (const auto& dish : fresh) dish->SetStatus(tvrprotocol::PBEFoodStatus::OPENED);
}

// Collects the keys of the food tag table, which StartSort uses when no tag was chosen.
std::vector<int32_t> CoffeeBuildRecipeView::GetAllFilterList() {
    HOTFIX_FN(CoffeeBuildRecipeView, GetAllFilterList, 0);
    std::vector<int32_t> ids;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetFoodTagDic()) ids.push_back(static_cast<int32_t>(id));
    return ids;
}

UICoffeeBuild* CoffeeBuildRecipeView::GetUICoffeeBuild() {
    HOTFIX_FN(CoffeeBuildRecipeView, GetUICoffeeBuild, 0);
    return uICoffeeBuild;
}

void CoffeeBuildRecipeView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnButtonClick, 0, go);
    if (!go || go != buttonFilter.get()) return;
    auto param = std::make_shared<CoffeeFilterViewInitParam>();
    param->source = 0;
    std::weak_ptr<CoffeeBuildRecipeView*> weak = mAlive;
    // The filter dialog keeps this callback and may answer after the view is destroyed, hence the
    // weak pointer.
    param->selectCallBack = DelegateUtils::ObjectDelegate([weak](std::any answer) {
        if (auto p = weak.lock(); p && *p) (*p)->OnFilterCallBack(std::move(answer));
    });
    UIManager::GetInstance()->Show(kFilterView, std::any(param));
}

void CoffeeBuildRecipeView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnButtonBackClick, 0, go);
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
}

void CoffeeBuildRecipeView::OnButtonDishTreeClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnButtonDishTreeClick, 0, go);
    // The root is checked before hiding, so the view does not disappear when nothing can open the
    // dish tree in its place.
    if (!uICoffeeBuild) return;
    SetActive(false);
    uICoffeeBuild->OpenMenuView<CoffeeBuildDishTreeView>();
}

void CoffeeBuildRecipeView::OnFilterCallBack(std::any answer) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnFilterCallBack, 0, answer);
    // The pointer form of any_cast gives null for another type where the reference form would
    // throw. An answer without isSelect leaves the list and its order unchanged.
    const auto* data = std::any_cast<std::shared_ptr<CoffeeFilterCallBackData>>(&answer);
    if (!data || !*data || !(*data)->isSelect) return;
    // Lists left empty in the dialog fall back to the defaults in StartSort.
    StartSort((*data)->selectFoodTag, (*data)->selectFoodType, (*data)->sortType);
}

void CoffeeBuildRecipeView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildRecipeView, OnSelfVisible, 0, isActive);
    CoffeeBuildBaseView::OnSelfVisible(isActive);
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // The hide branch returns early, before any loading. It turns the camera back on, undoing the
    // last step of the show branch, and reports new dishes while filteredFoodDataList still holds
    // what was listed.
    if (!isActive) {
        if (cameras) cameras->SetCurrentCameraShow(true);
        UpdateFoodDataNewState();
        return;
    }
    auto foods = coffeeBuildModule ? coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>() : nullptr;
    // Clearing first means that a missing food module yields an empty list and not the dishes of
    // the previous showing.
    allFoodDataList.clear();
    if (foods) allFoodDataList = foods->GetFoodDataList();
    filteredFoodDataList = allFoodDataList;
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(filteredFoodDataList.size()), false, true);
    // Showing the view starts over with the default filter and order; a filter chosen during an
    // earlier showing is not kept.
    StartSort({}, {}, 0);
    if (cameras) cameras->SetCurrentCameraShow(false);
}

// Tag items and cell wrappers are released before the base class tears down. The info panel object
// itself remains until the view is destroyed; just its tags go here.
void CoffeeBuildRecipeView::Destory() {
    HOTFIX_VOID(CoffeeBuildRecipeView, Destory, 0);
    if (coffeeBuildRecipeInfoItem) coffeeBuildRecipeInfoItem->ClearAllFoodTag();
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) item->Destory();
    coffeeBuildSellMenuDishNodeItemList.clear();
    CoffeeBuildBaseView::Destory();
}

// The reference refers to the member itself, so its contents change with the next StartSort; copy
// it to keep a snapshot.
const CoffeeBuildRecipeView::FoodList& CoffeeBuildRecipeView::GetFilteredFoodDataList() {
    HOTFIX_FN(CoffeeBuildRecipeView, GetFilteredFoodDataList, 0);
    return filteredFoodDataList;
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildRecipeView::GetCurrentSelectedFoodData() {
    HOTFIX_FN(CoffeeBuildRecipeView, GetCurrentSelectedFoodData, 0);
    return currentSelectedFoodData;
}

// Null when the panel's node was not found. The view keeps ownership, so the pointer must not
// outlive it.
CoffeeBuildRecipeInfoItem* CoffeeBuildRecipeView::GetRecipeInfoItem() {
    HOTFIX_FN(CoffeeBuildRecipeView, GetRecipeInfoItem, 0);
    return coffeeBuildRecipeInfoItem.get();
}

HOTFIX_EXPOSE(CoffeeBuildRecipeView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
