/*
 * Runs the dish picker for one sell-menu slot. SetData takes the slot and a choice callback, loads
 * the dishes of the slot's food type and passes them through StartSort, which builds the displayed
 * list that the recycled cells read by index. Clicks on cells go through SetSelectedFoodData,
 * which keeps the info panel and the cost panel in step with the selection, and the save button
 * hands that selection to the callback. Showing the view subscribes it to module refreshes; hiding
 * it unsubscribes and records what has been read.
 */
#include "features/cafe/views/CoffeeBuildSellMenuInventoryView.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildTools.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildRecipeInfoItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeData.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuPowerComfirm.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "features/cafe/views/CoffeeFilterViewInitParam.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/dating/AccompanyModule.h"
#include "features/player/UserPrefsModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {
bool IndexOf(engine::GameObject* cell, int32_t& index) { return cell && RecycledCellList::ReadIndex(cell->name(), index); }
}  // namespace

// The sell view is kept as a plain pointer and is not owned. mAlive has to exist before InitAsset
// runs, because the list and button callbacks registered there take a weak reference to it.
CoffeeBuildSellMenuInventoryView::CoffeeBuildSellMenuInventoryView(engine::GameObject* node, CoffeeBuildSellView* sellView,
                                                                   int32_t id)
    : CoffeeBuildBaseView(node, id),
      coffeeBuildSellView(sellView),
      coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      mAlive(std::make_shared<CoffeeBuildSellMenuInventoryView*>(this)) {
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildSellMenuInventoryView, 0, node, sellView, id);
}

// Nulling the pointer inside mAlive turns callbacks that outlive the view into no-ops: they check
// both that the weak pointer still locks and that the pointer it leads to is not null. The
// delegate is removed here as well, for a view that is destroyed while still subscribed.
CoffeeBuildSellMenuInventoryView::~CoffeeBuildSellMenuInventoryView() {
    *mAlive = nullptr;
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

// Looks up each child node by name and wires what it finds. A node that is absent leaves its
// member empty, which is why later methods test these members before use.
void CoffeeBuildSellMenuInventoryView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, InitAsset, 0);
    engine::GameObject* root = GetParent();
    std::weak_ptr<CoffeeBuildSellMenuInventoryView*> weak = mAlive;
    if (engine::GameObject* plate = dishnodes::Find(root, PlateNode)) normalCircleList = plate->GetComponent<NormalCircleList>();
    if (normalCircleList) {
        // The list gets two hooks: one runs when a cell is initialised and builds its item, the
        // other runs when a cell has to display an index and fills that item.
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([weak](engine::GameObject* cell) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellInit(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellRefresh(cell, index);
        }));
    }
    RecipeInfoNode_FAKE_EMPTY = dishnodes::Find(root, RecipeInfo_0);
    if (engine::GameObject* info = dishnodes::Find(root, RecipeInfo))
        coffeeBuildRecipeInfoItem = std::make_unique<CoffeeBuildRecipeInfoItem>(info);
    if (engine::GameObject* power = dishnodes::Find(root, PowerComfirm))
        coffeeBuildSellMenuPowerComfirm = std::make_unique<CoffeeBuildSellMenuPowerComfirm>(power);
    buttonSave = dishnodes::Find(root, ButtonSave);
    buttonFilter = dishnodes::Find(root, ButtonFilter);
    // Save and filter share one handler, which tells them apart by comparing the clicked node with
    // the stored ones.
    for (const auto* button : {&buttonSave, &buttonFilter})
        if (*button) RegisterButtonClick(button->get(), dishnodes::Guard(mAlive, &CoffeeBuildSellMenuInventoryView::OnButtonClick), true);
    titleText = dishnodes::Find(root, TitleText);
    buttonBack = dishnodes::Find(root, ButtonBack);
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), dishnodes::Guard(mAlive, &CoffeeBuildSellMenuInventoryView::OnButtonBackClick), true);
}

// Wraps a list cell in an item and attaches its click handlers. The handlers capture the cell and
// not an index, since a recycled cell shows different entries over time; the index is read from
// the cell's name when the click arrives.
void CoffeeBuildSellMenuInventoryView::OnRegisterCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnRegisterCellInit, 0, cell);
    auto item = std::make_unique<CoffeeBuildSellMenuDishNodeItem>(cell);
    std::weak_ptr<CoffeeBuildSellMenuInventoryView*> weak = mAlive;
    if (engine::GameObject* area = item->GetItemClickArea())
        RegisterButtonClick(area, DelegateUtils::GameObjectDelegate([weak, cell](engine::GameObject*) {
                                if (auto p = weak.lock(); p && *p) (*p)->OnNormalCircleInitListCellClick(cell);
                            }),
                            true);
    if (engine::GameObject* cancel = item->GetCancelBtn())
        RegisterButtonClick(cancel, DelegateUtils::GameObjectDelegate([weak, cell](engine::GameObject*) {
                                if (auto p = weak.lock(); p && *p) (*p)->OnNormalCircleInitListCancleClick(cell);
                            }),
                            true);
    // The move comes last because the click area and the cancel button are read from the item
    // above.
    coffeeBuildSellMenuDishNodeItemList.push_back(std::move(item));
}

// Loads the picker for a slot. The order matters: the menu flags and allFoodDataList must be set
// before StartSort, which reads both. A null slot returns early with the previous dishes and
// selection still in place, although the slot and the callback have already been replaced.
void CoffeeBuildSellMenuInventoryView::SetData(std::shared_ptr<CoffeeBuildSellMenuDishNodeData> slot,
                                               DelegateUtils::ObjectDelegate callback) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, SetData, 0, slot, callback);
    coffeeBuildSellMenuDishNodeData = std::move(slot);
    OnClickDelegate = std::move(callback);
    if (!coffeeBuildSellMenuDishNodeData) return;
    const CoffeeBuildConfig::FoodType type = coffeeBuildSellMenuDishNodeData->GetFoodType();
    auto foods = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    FoodList dishes = foods ? foods->GetFoodDataListByType(type) : FoodList{};
    // Clears the selection of the previous slot first, so a slot without a dish, or one whose dish
    // is not in the loaded list, ends with nothing selected.
    SetSelectedFoodData(nullptr);
    UpdateHighPrice();
    const std::shared_ptr<CoffeeBuildFoodData> current = coffeeBuildSellMenuDishNodeData->GetCoffeeBuildFoodData();
    for (const auto& dish : dishes) {
        // Dishes are matched by pointer, so the slot has to hold the same object that the food
        // component returns; a copy with equal contents would not match. Every other dish has its
        // flag reset, which removes marks left from an earlier slot.
        if (current && dish == current) {
            dish->SetInMenuTemp(true);
            SetSelectedFoodData(dish);
        } else {
            dish->SetInMenuTemp(false);
        }
    }
    allFoodDataList = std::move(dishes);
    // Sort type 0 is below the valid range and makes StartSort fall back to rarity.
    StartSort(GetAllFilterList(), {static_cast<int32_t>(type)}, 0);
    if (titleText) SetItemText(titleText.get(), dishnodes::Text(CoffeeBuildConfig::GetFoodTypeNameByFoodType(type)));
}

// Rebuilds the displayed list from allFoodDataList without changing that source, so a new filter
// always starts from the full set. Empty tags mean all tags, empty types mean types 1 to 5, and a
// sort type below 1 means rarity.
void CoffeeBuildSellMenuInventoryView::StartSort(std::vector<int32_t> foodTags, std::vector<int32_t> foodTypes, int32_t sortType) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, StartSort, 0, foodTags, foodTypes, sortType);
    if (foodTags.empty()) foodTags = GetAllFilterList();
    if (foodTypes.empty()) foodTypes = {1, 2, 3, 4, 5};
    if (sortType < 1) sortType = static_cast<int32_t>(CoffeeBuildConfig::SortType::Rarity);
    FoodList sorted = CoffeeBuildTools::SortCoffeeBuildFoodDataList(allFoodDataList, foodTags, foodTypes,
                                                                    static_cast<CoffeeBuildConfig::SortType>(sortType));
    // Moves the slot's own dish to the front. The partition is stable, so the rest keep their
    // sorted order: A, B, C with C flagged becomes C, A, B.
    std::stable_partition(sorted.begin(), sorted.end(), [](const auto& dish) { return dish && dish->GetIsInMenuTemp(); });
    // Items are found by their cell pointer, so the old ones are dropped before the refresh; from
    // here on the list holds just the items that OnRegisterCellInit adds.
    coffeeBuildSellMenuDishNodeItemList.clear();
    // One extra place leaves a null entry at index 0, the choice of no dish. Three dishes C, A, B
    // give four entries: null, C, A, B. With no matching dish the list still has that one cell.
    FoodList shown(sorted.size() + 1);
    std::copy(sorted.begin(), sorted.end(), shown.begin() + 1);
    filteredFoodDataList = std::move(shown);
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(filteredFoodDataList.size()), true, true);
}

// Fills a cell for the entry at the index. Each visual state is set again on every call, because a
// recycled cell may still carry the look of the entry it showed before.
void CoffeeBuildSellMenuInventoryView::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnRegisterCellRefresh, 0, cell, index);
    if (index < 0 || index >= static_cast<int32_t>(filteredFoodDataList.size())) return;
    const std::shared_ptr<CoffeeBuildFoodData>& entry = filteredFoodDataList[static_cast<size_t>(index)];
    CoffeeBuildSellMenuDishNodeItem* item = GetCoffeeBuildSellMenuDishNodeItem(cell, index);
    if (!item) return;
    item->SetData(entry);
    // With nothing selected both sides are null for entry 0, so the empty cell gets the selection
    // frame. When the selected entry is the one being shown, all other items are deselected in the
    // same pass, which leaves at most one frame.
    if (entry == currentSelectedFoodData) {
        for (auto& other : coffeeBuildSellMenuDishNodeItemList) other->SetSelected(other->GetParent() == cell);
    } else {
        item->SetSelected(false);
    }
    const std::shared_ptr<CoffeeBuildFoodData> slotDish =
        coffeeBuildSellMenuDishNodeData ? coffeeBuildSellMenuDishNodeData->GetCoffeeBuildFoodData() : nullptr;
    // The test for a null slot dish is needed because null would otherwise equal the empty entry
    // and mark it as the current dish.
    item->SetCurrentState(slotDish && entry == slotDish);
    const bool read = coffeeBuildSellMenuDishNodeData &&
                      ModelManager::GetRequired<UserPrefsModel>()->GetMenuReadState(coffeeBuildSellMenuDishNodeData->GetFoodType());
    // The dot marks dishes whose price, with the popular effect, equals the cached highPrice,
    // until the food type is recorded as read. Several dishes with the same top price all get it,
    // and the empty entry never does.
    item->SetRedDotShow(entry && entry->GetFoodPriceWithPopular() == highPrice && !read);
}

// Turns the cell's name back into an index and selects that entry. A name that gives no index, or
// one outside the displayed list, is ignored. Clicking cell 0 selects null, which means no dish.
void CoffeeBuildSellMenuInventoryView::OnNormalCircleInitListCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnNormalCircleInitListCellClick, 0, cell);
    int32_t index = -1;
    if (!IndexOf(cell, index) || index < 0 || index >= static_cast<int32_t>(filteredFoodDataList.size())) return;
    SetSelectedFoodData(filteredFoodDataList[static_cast<size_t>(index)]);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) item->SetSelected(item->GetParent() == cell);
}

void CoffeeBuildSellMenuInventoryView::OnNormalCircleInitListCancleClick(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnNormalCircleInitListCancleClick, 0, cell);
    int32_t index = -1;
    if (!IndexOf(cell, index) || index < 0 || index >= static_cast<int32_t>(filteredFoodDataList.size())) return;
    SetSelectedFoodData(nullptr);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) item->SetSelected(false);
    if (index < static_cast<int32_t>(coffeeBuildSellMenuDishNodeItemList.size()))
        coffeeBuildSellMenuDishNodeItemList[static_cast<size_t>(index)]->UpdateState();
}

CoffeeBuildSellMenuDishNodeItem* CoffeeBuildSellMenuInventoryView::GetCoffeeBuildSellMenuDishNodeItem(engine::GameObject* cell,
                                                                                                       int32_t index) {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetCoffeeBuildSellMenuDishNodeItem, 0, cell, index);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList)
        if (item->GetParent() == cell) return item.get();
    return nullptr;
}

// The single place where the selection changes, so the panels cannot drift from it: either the
// empty panel or the recipe panel is shown, and the cost is updated. It does not touch the cells'
// frames; callers or the cell refresh do that.
void CoffeeBuildSellMenuInventoryView::SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, SetSelectedFoodData, 0, data);
    currentSelectedFoodData = std::move(data);
    dishnodes::Show(RecipeInfoNode_FAKE_EMPTY.get(), !currentSelectedFoodData);
    if (coffeeBuildRecipeInfoItem) {
        coffeeBuildRecipeInfoItem->SetActive(currentSelectedFoodData != nullptr);
        if (currentSelectedFoodData) coffeeBuildRecipeInfoItem->SetSelectedFoodData(currentSelectedFoodData);
    }
    // Must follow the assignment above, since the cost is read from currentSelectedFoodData.
    UpdateOpeValue();
}

void CoffeeBuildSellMenuInventoryView::UpdateOpeValue() {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, UpdateOpeValue, 0);
    if (coffeeBuildSellMenuPowerComfirm)
        coffeeBuildSellMenuPowerComfirm->SetData(GetCurrentCostOperateNum(), GetCurrentHaveOperateNum(), false);
}

// Caches the top price of the slot's food type so that a cell refresh need not ask the module each
// time. Without a slot the old value stays.
void CoffeeBuildSellMenuInventoryView::UpdateHighPrice() {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, UpdateHighPrice, 0);
    if (coffeeBuildSellMenuDishNodeData) highPrice = coffeeBuildModule->GetFoodHighPrice(coffeeBuildSellMenuDishNodeData->GetFoodType());
}

void CoffeeBuildSellMenuInventoryView::UpdateSelectState() {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, UpdateSelectState, 0);
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) {
        std::shared_ptr<CoffeeBuildFoodData> dish = item->GetCoffeeBuildFoodData();
        item->SetSelected(dish && dish->GetIsInMenuTemp());
    }
}

// Reports the new dishes among the displayed entries to the server and marks them opened locally
// without waiting for a reply. Dishes hidden by the current filter keep their NEW status.
void CoffeeBuildSellMenuInventoryView::UpdateFoodDataNewState() {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, UpdateFoodDataNewState, 0);
    FoodList fresh;
    for (const auto& dish : filteredFoodDataList)
        if (dish && dish->GetStatus() == tvrprotocol::PBEFoodStatus::NEW) fresh.push_back(dish);
    // Avoids sending a request with an empty list.
    if (fresh.empty()) return;
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeFoodReadREQ(fresh);
    for (const auto& dish : fresh) dish->SetStatus(tvrprotocol::PBEFoodStatus::OPENED);
}

// No selection costs 0, so clearing a slot always passes the point check in the save handler.
uint32_t CoffeeBuildSellMenuInventoryView::GetCurrentCostOperateNum() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetCurrentCostOperateNum, 0);
    return currentSelectedFoodData ? currentSelectedFoodData->GetFoodCost() : 0u;
}

uint32_t CoffeeBuildSellMenuInventoryView::GetCurrentHaveOperateNum() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetCurrentHaveOperateNum, 0);
    return coffeeBuildModule->GetCurrentHaveOperateNum();
}

// Collects every id of the food tag table, which StartSort uses as its meaning of no tag
// restriction.
std::vector<int32_t> CoffeeBuildSellMenuInventoryView::GetAllFilterList() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetAllFilterList, 0);
    std::vector<int32_t> ids;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetFoodTagDic()) ids.push_back(static_cast<int32_t>(id));
    return ids;
}

void CoffeeBuildSellMenuInventoryView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnButtonClick, 0, go);
    if (!go) return;
    if (go == buttonFilter.get()) {
        auto param = std::make_shared<CoffeeFilterViewInitParam>();
        // The answer comes back through OnFilterCallBack; the weak reference covers the case where
        // the picker is gone by then.
        param->source = 1;
        std::weak_ptr<CoffeeBuildSellMenuInventoryView*> weak = mAlive;
        param->selectCallBack = DelegateUtils::ObjectDelegate([weak](std::any answer) {
            if (auto p = weak.lock(); p && *p) (*p)->OnFilterCallBack(std::move(answer));
        });
        UIManager::GetInstance()->Show(kFilterView, std::any(param));
        return;
    }
    if (go != buttonSave.get()) return;
    // Points are checked before equipment. Having 5 with a cost of 8 opens the message box and
    // stops the save, while having exactly 8 goes on.
    if (GetCurrentHaveOperateNum() < GetCurrentCostOperateNum()) {
        std::weak_ptr<CoffeeBuildSellMenuInventoryView*> weak = mAlive;
        MsgBoxView::Show(kNoOperateText, DelegateUtils::BoolDelegate([weak](bool confirmed) {
                             if (auto p = weak.lock(); p && *p) (*p)->OnSaveConfirm(confirmed);
                         }),
                         true, dishnodes::Text(kGoOutingText), "");
        return;
    }
    // Applies to a real dish only; saving with no selection skips it and reaches the callback with
    // an empty pointer.
    if (currentSelectedFoodData && !currentSelectedFoodData->GetFoodCanCookByEquip()) {
        BubbleTipsModel::Show(dishnodes::Text(kCannotCookText), {});
        return;
    }
    // Iterates over a copy, because a callee may lead to SetData or Destory, which replace
    // OnClickDelegate and would change the list during the loop. The view is not hidden here.
    const DelegateUtils::ObjectDelegate callback = OnClickDelegate;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn(std::any(currentSelectedFoodData));
}

void CoffeeBuildSellMenuInventoryView::OnSaveConfirm(bool confirmed) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnSaveConfirm, 0, confirmed);
    if (confirmed) ModelManager::GetRequired<AccompanyModule>()->Enter(1, false);
}

void CoffeeBuildSellMenuInventoryView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnButtonBackClick, 0, go);
    SetActive(false);
}

// Applies the filter view's answer. The pointer form of any_cast gives null for an unexpected type
// instead of throwing, so a foreign, empty or unconfirmed answer leaves the list as it is.
void CoffeeBuildSellMenuInventoryView::OnFilterCallBack(std::any answer) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnFilterCallBack, 0, answer);
    const auto* data = std::any_cast<std::shared_ptr<CoffeeFilterCallBackData>>(&answer);
    if (!data || !*data || !(*data)->isSelect) return;
    // The food types of the answer are the recipe page's; the picker keeps its slot's type.
    std::vector<int32_t> types;
    if (coffeeBuildSellMenuDishNodeData) types.push_back(static_cast<int32_t>(coffeeBuildSellMenuDishNodeData->GetFoodType()));
    StartSort((*data)->selectFoodTag, types, (*data)->sortType);
}

// Reacts only to the popular effect starting or ending, since that changes dish prices. The top
// price is recomputed before the cells refresh, because their red dots compare against it.
void CoffeeBuildSellMenuInventoryView::OnDataRefresh(int32_t type, std::any payload) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnDataRefresh, 0, type, payload);
    const auto kind = static_cast<CoffeeBuildRefreshType>(type);
    if (kind != CoffeeBuildRefreshType::OnActivePopular && kind != CoffeeBuildRefreshType::OnDeActivePopular) return;
    UpdateHighPrice();
    if (normalCircleList) normalCircleList->RefreshNowShowList();
}

// Module refreshes are received only while the view is visible. Hiding it records the food type as
// read, which turns the red dots off at the next cell refresh, and then reports the new dishes.
void CoffeeBuildSellMenuInventoryView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, OnSelfVisible, 0, isActive);
    CoffeeBuildBaseView::OnSelfVisible(isActive);
    if (isActive) {
        coffeeBuildModule->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildSellMenuInventoryView::OnDataRefresh));
        UpdateSelectState();
        return;
    }
    if (coffeeBuildSellMenuDishNodeData)
        ModelManager::GetRequired<UserPrefsModel>()->SetMenuReadState(coffeeBuildSellMenuDishNodeData->GetFoodType(), true);
    coffeeBuildModule->RemoveDelegate(GetGUID());
    UpdateFoodDataNewState();
}

// Releases the child actors, the items and the callback. Each child gets its own Destory call
// before its owner pointer is reset. The module delegate is removed first, so no refresh reaches a
// view that has lost its items.
void CoffeeBuildSellMenuInventoryView::Destory() {
    // The root view destroys the node.
    HOTFIX_VOID(CoffeeBuildSellMenuInventoryView, Destory, 0);
    coffeeBuildModule->RemoveDelegate(GetGUID());
    if (coffeeBuildRecipeInfoItem) coffeeBuildRecipeInfoItem->Destory();
    coffeeBuildRecipeInfoItem.reset();
    if (coffeeBuildSellMenuPowerComfirm) coffeeBuildSellMenuPowerComfirm->Destory();
    coffeeBuildSellMenuPowerComfirm.reset();
    for (auto& item : coffeeBuildSellMenuDishNodeItemList) item->Destory();
    coffeeBuildSellMenuDishNodeItemList.clear();
    OnClickDelegate = nullptr;
}

const CoffeeBuildSellMenuInventoryView::FoodList& CoffeeBuildSellMenuInventoryView::GetFilteredFoodDataList() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetFilteredFoodDataList, 0);
    return filteredFoodDataList;
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildSellMenuInventoryView::GetCurrentSelectedFoodData() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetCurrentSelectedFoodData, 0);
    return currentSelectedFoodData;
}

CoffeeBuildRecipeInfoItem* CoffeeBuildSellMenuInventoryView::GetRecipeInfoItem() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetRecipeInfoItem, 0);
    return coffeeBuildRecipeInfoItem.get();
}

CoffeeBuildSellMenuPowerComfirm* CoffeeBuildSellMenuInventoryView::GetPowerComfirm() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetPowerComfirm, 0);
    return coffeeBuildSellMenuPowerComfirm.get();
}

CoffeeBuildSellView* CoffeeBuildSellMenuInventoryView::GetCoffeeBuildSellView() {
    HOTFIX_FN(CoffeeBuildSellMenuInventoryView, GetCoffeeBuildSellView, 0);
    return coffeeBuildSellView;
}

HOTFIX_EXPOSE(CoffeeBuildSellMenuInventoryView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
