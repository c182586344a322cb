/*
 * Shows the dishes and recipes of one equipment in a list of reused cells, with a detail card for
 * the selected one. SetSelectEquip loads the entries, picks a selection and refreshes the list;
 * when the list has finished, the selected entry's cell is clicked in code, and that click fills
 * the card and calls the owner's callback. Model changes to the same equipment go through
 * SetSelectEquip again with the selection kept. Callbacks given to the list and its cells reach
 * the panel through the weak token mAlive, which the destructor empties.
 */
#include "features/cafe/views/CoffeeBuildERFoodItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/input/EventData.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Slider.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/views/CoffeeBuildERFoodListItem.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/DishViewNodes.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {
using ERFoodState = CoffeeBuildEquipmentData::State;

// No equipment data counts as not unlocked, so a caller that gets false may use the pointer.
bool ERFoodEquipNotUnlocked(const std::shared_ptr<CoffeeBuildEquipmentData>& equip) {
    if (!equip) return true;
    const ERFoodState s = equip->state();
    return s == ERFoodState::Locked || s == ERFoodState::CanUnlock || s == ERFoodState::NoCoinCanUnlock;
}
}  // namespace

// Finds the card's parts and hooks up the list and the module. mAlive holds this object's own
// address, and the list callbacks below take weak references to it, because the list may still
// call them after the panel has gone.
CoffeeBuildERFoodItem::CoffeeBuildERFoodItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view,
                                             DelegateUtils::IntDelegate callback)
    : GameActor(node), coffeeBuildEquipRecipeView(view), onFoodTagClick(std::move(callback)),
      mAlive(std::make_shared<CoffeeBuildERFoodItem*>(this)) {
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    foodMenu = FindChildObject(node, FoodMenu);
    if (engine::GameObject* list = FindChildObject(foodMenu.get(), Scroll_View)) normalCircleList = list->GetComponent<NormalCircleList>();
    nameText = FindChildObject(node, NameText);
    typeIcon = FindChildObject(node, type_icon);
    classifyText = FindChildObject(node, ClassifyText);
    levelText = FindChildObject(node, LevelText);
    proficiencyText = FindChildObject(node, ProficiencyText);
    if (engine::GameObject* go = FindChildObject(node, ProficiencyTextSlider)) proficiencyTextSlider = go->GetComponent<engine::Slider>();
    dishpropertyTable = FindChildObject(node, DishpropertyTable);
    property = FindChildObject(dishpropertyTable.get(), Property);
    // Serves as the hidden template from which SetSelectedFoodData clones one entry per food tag.
    dishnodes::Show(property.get(), false);
    productionTimeNumber = FindChildObject(node, ProductionTimeNumber);
    salePriceNumber = FindChildObject(node, SalePriceNumber);
    sellingEcperienceNumber = FindChildObject(node, SellingEcperienceNumber);
    dishesExperienceNumber = FindChildObject(node, DishesExperienceNumber);
    tastyValueText = FindChildObject(node, TastyValueText);
    tipValueText = FindChildObject(node, TipValueText);
    std::weak_ptr<CoffeeBuildERFoodItem*> weak = mAlive;
    if (normalCircleList) {
        // Both conditions are needed: the lock fails once the token is freed, and the inner
        // pointer is null once the destructor has begun.
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([weak](engine::GameObject* cell) {
            if (auto p = weak.lock(); p && *p) (*p)->OnCellCreated(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
            if (auto p = weak.lock(); p && *p) (*p)->OnCircleListRefreshCellCallback(cell, index);
        }));
    }
    // Bound to this object directly and not through the token, so it has to be removed by GUID in
    // Destory or in the destructor.
    coffeeBuildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildERFoodItem::OnDataRefresh));
    HOTFIX_CTOR(CoffeeBuildERFoodItem, 0, node, view, callback);
}

// Empties the token before anything else, so a callback that still holds a lock on it finds null
// instead of a half-destroyed panel.
CoffeeBuildERFoodItem::~CoffeeBuildERFoodItem() {
    *mAlive = nullptr;
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

// Runs when the list makes a cell, not when it fills one: the wrapper and its click handler are
// set up once here, and OnCircleListRefreshCellCallback later puts changing entries into the cell.
// The handler remembers the cell and not an entry, since the entry behind a cell can change.
void CoffeeBuildERFoodItem::OnCellCreated(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, OnCellCreated, 0, cell);
    auto item = std::make_unique<CoffeeBuildERFoodListItem>(cell);
    if (engine::GameObject* area = item->GetItemClickArea()) {
        std::weak_ptr<CoffeeBuildERFoodItem*> weak = mAlive;
        RegisterButtonClick(area, DelegateUtils::GameObjectDelegate([weak, cell](engine::GameObject*) {
                                if (auto p = weak.lock(); p && *p) (*p)->OnNormalCircleInitListCellClick(cell);
                            }),
                            true);
    }
    coffeeBuildERFoodListItemList.push_back(std::move(item));
}

// Loads the entries of an equipment and settles the selection. With isFirstSelect the old
// selection is dropped, and fGroupId picks the new one, or the first entry if it is 0 or not
// found. Without it an existing selection stays and fGroupId has no effect. Choosing dish 7 in a
// list of 5, 7, 9 therefore selects 7 on a first select, but leaves 9 selected on a later refresh.
void CoffeeBuildERFoodItem::SetSelectEquip(uint32_t eGroupId, bool isFirstSelect, uint32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, SetSelectEquip, 0, eGroupId, isFirstSelect, fGroupId);
    if (isFirstSelect) currentSelectedFoodData.reset();
    currentEGroupId = eGroupId;
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    allFoodDataList = food ? food->GetRecipeAndFoodListByEGroupId(eGroupId) : std::vector<std::shared_ptr<CoffeeBuildFoodData>>{};
    // Also the outcome when the food component is missing. The panel hides itself, and neither the
    // list nor the card is refreshed.
    if (allFoodDataList.empty()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (!currentSelectedFoodData) {
        currentSelectedFoodData = allFoodDataList.front();
        if (fGroupId != 0)
            for (const auto& dish : allFoodDataList)
                if (dish && dish->GetFGroupId() == fGroupId) {
                    currentSelectedFoodData = dish;
                    break;
                }
    }
    // Without a list the selection is stored, but the card is not filled, because that happens
    // through the click below.
    if (!normalCircleList) return;
    std::weak_ptr<CoffeeBuildERFoodItem*> weak = mAlive;
    // The click has to wait for the finish callback, since before that the cells may still hold
    // other entries. It takes the same path as a tap and so marks the cell, fills the card and
    // calls onFoodTagClick.
    normalCircleList->RefreshListByCellCount(static_cast<uint32_t>(allFoodDataList.size()), NormalCircleList::FinishCallback([weak] {
                                                 auto p = weak.lock();
                                                 if (!p || !*p) return;
                                                 CoffeeBuildERFoodItem* self = *p;
                                                 if (!self->currentSelectedFoodData) return;
                                                 // Compared by group id and not by pointer, so the
                                                 // match also holds if the reloaded list carries new
                                                 // objects for the same dishes.
                                                 const uint32_t wanted = self->currentSelectedFoodData->GetFGroupId();
                                                 for (const auto& item : self->coffeeBuildERFoodListItemList) {
                                                     auto shown = item->GetCoffeeBuildFoodData();
                                                     // Cells without data are passed over. If no cell
                                                     // holds the selected dish, nothing is clicked and
                                                     // the card stays as it is.
                                                     if (!shown || shown->GetFGroupId() != wanted) continue;
                                                     if (engine::GameObject* area = item->GetItemClickArea()) {
                                                         engine::PointerEventData click;
                                                         engine::ExecuteEvents::Execute(area, click, &engine::IPointerClickHandler::OnPointerClick);
                                                     }
                                                     return;
                                                 }
                                             }),
                                             false, true);
}

// Reacts to the equipment refresh types alone, and just when the payload is a uint32_t equal to
// the equipment on show. The false passed on keeps the player's selection while the entries are
// read again.
void CoffeeBuildERFoodItem::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, OnDataRefresh, 0, type, param);
    if (type < static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUnlocked) ||
        type > static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentStartDevelop))
        return;
    const auto* id = std::any_cast<uint32_t>(&param);
    if (id && *id == currentEGroupId) SetSelectEquip(*id, false, 0);
}

// Fills a cell with the entry at the index. An index outside the current entries, or a cell that
// OnCellCreated did not register, is ignored.
void CoffeeBuildERFoodItem::OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, OnCircleListRefreshCellCallback, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= allFoodDataList.size()) return;
    CoffeeBuildERFoodListItem* item = GetCoffeeBuildERFoodListItem(cell);
    if (!item) return;
    const auto& dish = allFoodDataList[static_cast<size_t>(index)];
    item->SetData(dish);
    item->SetRedDotShow(GetFoodDataIsCanDevelop(dish));
    // The mark is set or cleared on every fill, because a reused cell may still carry the mark of
    // the entry it showed before.
    if (currentSelectedFoodData && currentSelectedFoodData == dish)
        SetSelectedCellStatus(cell);
    else
        item->SetSelected(false);
}

// Turns a clicked cell into an entry by reading the cell's name as its index: the name 3 stands
// for the fourth entry. A name that is no number makes stoi throw, which ends the click after the
// cell has been marked but before the card changes.
void CoffeeBuildERFoodItem::OnNormalCircleInitListCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, OnNormalCircleInitListCellClick, 0, cell);
    SetSelectedCellStatus(cell);
    if (!cell) return;
    int32_t index = -1;
    try {
        index = std::stoi(cell->name());
    } catch (...) {
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= allFoodDataList.size()) return;
    // A copy of the shared pointer, not a reference into the list, so the dish stays valid if the
    // callback leads to SetSelectEquip and the list is replaced.
    const auto dish = allFoodDataList[static_cast<size_t>(index)];
    SetSelectedFoodData(dish);
    Global::SafelyInvoke(onFoodTagClick, static_cast<int>(dish ? dish->GetFGroupId() : 0));
}

// Goes through all cells, so marking one also takes the mark from the others.
void CoffeeBuildERFoodItem::SetSelectedCellStatus(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, SetSelectedCellStatus, 0, cell);
    for (const auto& item : coffeeBuildERFoodListItemList) item->SetSelected(item->GetParent() == cell);
}

// Decides the red dot of a list entry. Say recipe 12 is in research with 30 seconds left: the time
// test fails, the equipment is InUse, and no recipe gets a dot. At 0 seconds recipe 12 gets one,
// while the others still get none until the equipment leaves InUse; after that IsRecipeCanDevelop
// decides.
bool CoffeeBuildERFoodItem::GetFoodDataIsCanDevelop(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_FN(CoffeeBuildERFoodItem, GetFoodDataIsCanDevelop, 0, data);
    auto equipment = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleEquipment>();
    auto equip = equipment ? equipment->GetEquipmentData(currentEGroupId) : nullptr;
    // Has to come before the tests below: it rules out a missing dish and a missing equipment,
    // both of which they dereference.
    if (!data || ERFoodEquipNotUnlocked(equip) || data->GetDataUse() != CoffeeBuildFoodData::DataUse::Recipes) return false;
    if (equip->GetCurrentRecipeId() == data->GetFGroupId() && equip->GetInUseRemindTime() <= 0) return true;
    return equip->state() != ERFoodState::InUse && data->IsRecipeCanDevelop();
}

// Stores the selection and writes the whole card. Null clears the selection but leaves the last
// texts standing.
void CoffeeBuildERFoodItem::SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildERFoodItem, SetSelectedFoodData, 0, data);
    currentSelectedFoodData = data;
    if (!data) return;
    auto text = [this](const engine::Ref<engine::GameObject>& node, const std::string& value) {
        if (node) SetItemText(node.get(), value);
    };
    text(nameText, dishnodes::Text(data->GetName()));
    // A genre without a table row leaves the class text and icon of the previous dish in place.
    if (const tvrtemplate::FOODGENRE* genre = TemplateManager::GetInstance()->GetFoodGenreById(data->GetFoodGenre())) {
        text(classifyText, dishnodes::Text(genre->txt_genre_name));
        if (typeIcon) LoadAndSetImage(static_cast<int32_t>(genre->type_icon), {}, typeIcon.get(), false);
    }
    // A recipe shows a fixed text for its level and no proficiency bar; a dish shows its number
    // behind the level label.
    const bool recipe = data->GetDataUse() == CoffeeBuildFoodData::DataUse::Recipes;
    if (proficiencyTextSlider) proficiencyTextSlider->gameObject()->SetActive(!recipe);
    text(levelText, recipe ? dishnodes::Text(kRecipeLevelText) : dishnodes::Text(kLevelText) + std::to_string(data->GetLevel()));
    const uint32_t proficiency = data->GetServerFoodProficiency();
    const uint32_t levelExp = data->GetFoodLevelExp();
    // The text and the bar use the same two numbers: 30 of 120 reads 30/120 and sets the bar to
    // 0.25.
    text(proficiencyText, std::to_string(proficiency) + "/" + std::to_string(levelExp));
    // No experience to a next level: the bar stays empty rather than dividing by zero.
    if (proficiencyTextSlider)
        proficiencyTextSlider->SetValue(levelExp == 0 ? 0.0f : static_cast<float>(proficiency) / static_cast<float>(levelExp));
    text(productionTimeNumber, cafetext::Single(data->GetFoodTime()) + dishnodes::Text(kSecondsText));
    text(salePriceNumber, std::to_string(data->GetFoodPrice()));
    text(sellingEcperienceNumber, std::to_string(data->GetFoodAddCafeExp()));
    text(dishesExperienceNumber, std::to_string(data->GetFoodAddProficiencyExp()));
    text(tastyValueText, std::to_string(data->GetFoodValue()));
    text(tipValueText, std::to_string(data->GetFoodTip()));
    // Done before the template test, so the tags of the previous dish go even when no new ones can
    // be made.
    ClearAllFoodTag();
    if (!property) return;
    for (uint32_t tag : data->GetFoodTag()) {
        // The clone is placed beside the template, under the same parent. A tag whose clone fails
        // is left out, and the rest still appear.
        auto* go = Global::CreateObject<engine::Transform>(property.get(), property->transform()->parent()->gameObject());
        if (!go) continue;
        auto item = std::make_unique<CoffeeBuildFoodTagItem>(go->gameObject());
        item->SetData(tag);
        // The clone comes from a hidden template and has to be switched on.
        item->SetActive(true);
        coffeeBuildFoodTagItemList.push_back(std::move(item));
    }
}

// Finds the wrapper that OnCellCreated made for this cell, or null for an unknown cell. The
// pointer is borrowed; the panel's list owns the item.
CoffeeBuildERFoodListItem* CoffeeBuildERFoodItem::GetCoffeeBuildERFoodListItem(engine::GameObject* cell) {
    HOTFIX_FN(CoffeeBuildERFoodItem, GetCoffeeBuildERFoodListItem, 0, cell);
    for (const auto& item : coffeeBuildERFoodListItemList)
        if (item->GetParent() == cell) return item.get();
    return nullptr;
}

// Calls Destory on the tags before their wrappers are freed by clear; without it
// SetSelectedFoodData would put each dish's tags behind those of the last.
void CoffeeBuildERFoodItem::ClearAllFoodTag() {
    HOTFIX_VOID(CoffeeBuildERFoodItem, ClearAllFoodTag, 0);
    for (const auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
}

// Ends the module's calls first, so no refresh can fill the card again after its tags are cleared.
// The token stays set until the destructor runs.
void CoffeeBuildERFoodItem::Destory() {
    HOTFIX_VOID(CoffeeBuildERFoodItem, Destory, 0);
    coffeeBuildModule->RemoveDelegate(GetGUID());
    ClearAllFoodTag();
}

// Null before the first selection, and after a first select of an equipment that has no entries.
std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildERFoodItem::GetCurrentSelectedFoodData() {
    HOTFIX_FN(CoffeeBuildERFoodItem, GetCurrentSelectedFoodData, 0);
    return currentSelectedFoodData;
}

// Refers to the panel's own list, whose contents the next SetSelectEquip replaces; a caller that
// needs them longer must copy.
const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& CoffeeBuildERFoodItem::GetAllFoodDataList() {
    HOTFIX_FN(CoffeeBuildERFoodItem, GetAllFoodDataList, 0);
    return allFoodDataList;
}

size_t CoffeeBuildERFoodItem::GetFoodTagCount() {
    HOTFIX_FN(CoffeeBuildERFoodItem, GetFoodTagCount, 0);
    return coffeeBuildFoodTagItemList.size();
}

HOTFIX_EXPOSE(CoffeeBuildERFoodItem, BaseProxy_Destory);

}  // namespace client
