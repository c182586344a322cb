/*
 * Builds the toggles of the dish filter, loads their states from the player's preferences and
 * reports the choice to the opener. Awake clones one toggle per tag, type and sort order from
 * hidden templates; Init then takes the opener's parameter, sets the toggles and opens the first
 * tab. Clicks on the four buttons meet in OnButtonClick, and cancel and confirm both end in
 * Finish. Tag and type states are stored by position, so the order in which Awake creates the
 * toggles is part of the saved format.
 */
#include "features/cafe/views/CaffeeBuildFoodFilterUI.h"

#include <string>

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

// Positions beyond the stored list count as off, so an empty or shorter list is fine: with {1, 0}
// stored, index 0 is on and 1 and 2 are off.
bool StoredOn(const std::vector<int32_t>& stored, size_t index) { return index < stored.size() && stored[index] == 1; }

}  // namespace

CaffeeBuildFoodFilterUI::CaffeeBuildFoodFilterUI() { HOTFIX_CTOR(CaffeeBuildFoodFilterUI, 0); }

ClientOrientation CaffeeBuildFoodFilterUI::GetRequireOrientation() {
    HOTFIX_FN(CaffeeBuildFoodFilterUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

std::vector<uint32_t> CaffeeBuildFoodFilterUI::GetAllFilterList() {
    HOTFIX_FN(CaffeeBuildFoodFilterUI, GetAllFilterList, 0);
    std::vector<uint32_t> ids;
    // This order decides which tag each stored state belongs to, since the preferences hold no ids
    // beside the states.
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetFoodTagDic()) ids.push_back(id);
    return ids;
}

engine::GameObject* CaffeeBuildFoodFilterUI::CloneToggle(engine::GameObject* toggleTemplate) {
    HOTFIX_FN(CaffeeBuildFoodFilterUI, CloneToggle, 0, toggleTemplate);
    engine::GameObject* clone = InstantiateGameObject(toggleTemplate, toggleTemplate->transform()->parent());
    // Awake switches the template off before cloning, so the copy has to be switched on by itself.
    clone->SetActive(true);
    return clone;
}

void CaffeeBuildFoodFilterUI::Awake() {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* titleToggle = GetItem("TitleToggle");
    // Tabs and pages are matched by index: Toggle_1 goes with FilterNode at 0, Toggle_2 with
    // SortNode at 1.
    for (const char* name : {"Toggle_1", "Toggle_2"}) {
        engine::GameObject* toggle = FindChildObject(titleToggle, name);
        if (!toggle) {
            Log::LogError(std::string("CaffeeBuildFoodFilterUI: no tab ") + name);
            continue;
        }
        titleToggleList.emplace_back(toggle);
        // The event carries only the on/off value, so the lambda captures the toggle to tell the
        // handler which tab changed.
        RegisterToggleValueChanged(toggle, DelegateUtils::BoolDelegate([this, toggle](bool isOn) {
                                       OnToggleTitleValueChanged(toggle, isOn);
                                   }));
    }
    filterNode = GetItem("FilterNode");
    sortNode = GetItem("SortNode");
    titleToggleNodeList = {filterNode, sortNode};

    filterNode1 = GetItem("FilterNode1");
    filterNode1Toggle = FindChildObject(filterNode1.get(), "Toggle");
    // Without a template this section simply gets no toggles; the loops in InitToggleState and
    // Finish then have nothing to visit.
    if (filterNode1Toggle) {
        filterNode1Toggle->SetActive(false);
        for (uint32_t tagId : GetAllFilterList()) {
            filterNode1ToggleItemList.push_back(
                std::make_unique<CoffeeBuildFoodTagToggleItem>(CloneToggle(filterNode1Toggle.get()), tagId));
            selectFilterList.push_back(tagId);
        }
    }
    filterNode2 = GetItem("FilterNode2");
    filterNode2Toggle = FindChildObject(filterNode2.get(), "Toggle");
    if (filterNode2Toggle) {
        filterNode2Toggle->SetActive(false);
        // Types start at 1 but list positions at 0, so type 3 sits at index 2 here and in the
        // stored states.
        for (int32_t type = 1; type <= 5; ++type) {
            filterNode2ToggleItemList.push_back(std::make_unique<CoffeeBuildFoodTypeToggleItem>(
                CloneToggle(filterNode2Toggle.get()), static_cast<CoffeeBuildConfig::FoodType>(type)));
        }
    }
    sortNodeToggle = FindChildObject(sortNode.get(), "Toggle");
    if (sortNodeToggle) {
        sortNodeToggle->SetActive(false);
        // The category order has no toggle here.
        for (int32_t type = 1; type <= 4; ++type) {
            sortNodeToggleItemList.push_back(std::make_unique<CoffeeBuildFoodSortTypeToggleItem>(
                CloneToggle(sortNodeToggle.get()), static_cast<CoffeeBuildConfig::SortType>(type)));
        }
    }

    // One handler serves all four buttons and tells them apart by comparing the clicked object
    // with the references stored below.
    auto onClick = DelegateUtils::GameObjectDelegate::Method(this, &CaffeeBuildFoodFilterUI::OnButtonClick);
    buttonCancel = GetItem("ButtonCancel");
    buttonClear = GetItem("ButtonClear");
    buttonConfirm = GetItem("ButtonConfirm");
    bgAll = GetItem("BgAll");
    for (const char* name : {"ButtonCancel", "ButtonClear", "ButtonConfirm", "BgAll"}) RegisterButtonClick(name, onClick);
}

void CaffeeBuildFoodFilterUI::Init(std::any param) {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, Init, 0, param);
    UIDialog::Init(param);
    // A shared pointer is kept as it is, so the opener's object is used directly; a plain value is
    // copied into a new shared object in the next branch. A null shared pointer ends in the error
    // branch.
    if (auto* shared = std::any_cast<std::shared_ptr<CoffeeFilterViewInitParam>>(&param); shared && *shared) {
        coffeeFilterViewInitParam = *shared;
    } else if (auto* value = std::any_cast<CoffeeFilterViewInitParam>(&param)) {
        coffeeFilterViewInitParam = std::make_shared<CoffeeFilterViewInitParam>(*value);
    } else {
        Log::LogError("CaffeeBuildFoodFilterUI: opened without a CoffeeFilterViewInitParam");
        // Forgets any earlier parameter, so a later Finish can't call back a former opener.
        coffeeFilterViewInitParam.reset();
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    // Source 1 gets no dish type section. Its toggles are only hidden: they are still loaded
    // below, and confirm still stores and returns them.
    if (coffeeFilterViewInitParam->source == 1 && filterNode2) filterNode2->SetActive(false);
    InitToggleState();
    // Calls the tab handler directly so that the filter page is shown and the sort page hidden. If
    // this tab is already current, the handler changes nothing.
    if (!titleToggleList.empty()) OnToggleTitleValueChanged(titleToggleList.front().get(), true);
}

// Tags and types are restored by position, the sort order by value. Stored types {0, 1, 0, 0, 0}
// switch on type 2 alone, and a stored sort order of 3 switches on the toggle whose sort type is
// 3. A sort order matching no toggle leaves them all off.
void CaffeeBuildFoodFilterUI::InitToggleState() {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, InitToggleState, 0);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    const std::vector<int32_t> tags = prefs->FoodTagFilterInstant();
    for (size_t i = 0; i < filterNode1ToggleItemList.size(); ++i) filterNode1ToggleItemList[i]->SetIsOn(StoredOn(tags, i));
    const std::vector<int32_t> types = prefs->FoodTypeFilterInstant();
    for (size_t i = 0; i < filterNode2ToggleItemList.size(); ++i) filterNode2ToggleItemList[i]->SetIsOn(StoredOn(types, i));
    const int32_t sortType = prefs->FoodSortTypeInstant();
    for (auto& item : sortNodeToggleItemList) item->SetIsOn(static_cast<int32_t>(item->GetSortType()) == sortType);
}

void CaffeeBuildFoodFilterUI::OnToggleTitleValueChanged(engine::GameObject* toggle, bool isOn) {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, OnToggleTitleValueChanged, 0, toggle, isOn);
    // Only the tab being switched on does the work, as it also hides the other page; an off event
    // or a repeat of the current tab is dropped.
    if (!isOn || !toggle || toggle == currentTitleToggleButton.get()) return;
    // For source 0 the clear button shows on the first tab only, since it doesn't touch the sort
    // toggles. For other sources its visibility is left alone.
    const bool fromRecipes = coffeeFilterViewInitParam && coffeeFilterViewInitParam->source == 0;
    for (size_t i = 0; i < titleToggleList.size(); ++i) {
        // A tab without a matching page gives null here, which both branches below test.
        engine::GameObject* page = i < titleToggleNodeList.size() ? titleToggleNodeList[i].get() : nullptr;
        if (titleToggleList[i].get() == toggle) {
            if (page && !page->activeSelf()) page->SetActive(true);
            if (fromRecipes && buttonClear) buttonClear->SetActive(i == 0);
        } else if (page && page->activeSelf()) {
            page->SetActive(false);
        }
    }
    currentTitleToggleButton = toggle;
}

void CaffeeBuildFoodFilterUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, OnButtonClick, 0, go);
    if (!go) return;
    if (go == buttonCancel.get() || go == bgAll.get()) {
        Finish(false);
    } else if (go == buttonClear.get()) {
        // Clearing changes just the toggles: the panel stays open, the sort order is kept, and the
        // preferences stay as they were until confirm.
        for (auto& item : filterNode1ToggleItemList) item->SetIsOn(false);
        for (auto& item : filterNode2ToggleItemList) item->SetIsOn(false);
    } else if (go == buttonConfirm.get()) {
        Finish(true);
    }
}

// Both ways out pass through here. On cancel the opener still gets a result, with isSelect false
// and no tags or types added, and the preferences are not written.
void CaffeeBuildFoodFilterUI::Finish(bool confirmed) {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, Finish, 0, confirmed);
    auto result = std::make_shared<CoffeeFilterCallBackData>();
    result->isSelect = confirmed;
    if (confirmed) {
        auto prefs = ModelManager::GetRequired<UserPrefsModel>();
        std::vector<int32_t> tagStates;
        for (size_t i = 0; i < filterNode1ToggleItemList.size(); ++i) {
            const bool on = filterNode1ToggleItemList[i]->GetIsOn();
            // The stored list gets an entry for every toggle, on or off, to keep the positions
            // StoredOn reads; the result gets only the ids that are on. For types, 2 and 5
            // switched on store {0, 1, 0, 0, 1} and return {2, 5}.
            tagStates.push_back(on ? 1 : 0);
            if (on) result->selectFoodTag.push_back(static_cast<int32_t>(filterNode1ToggleItemList[i]->GetFootTag()));
        }
        prefs->SetFoodTagFilterInstant(tagStates);
        std::vector<int32_t> typeStates;
        for (auto& item : filterNode2ToggleItemList) {
            const bool on = item->GetIsOn();
            typeStates.push_back(on ? 1 : 0);
            if (on) result->selectFoodType.push_back(static_cast<int32_t>(item->GetFoodType()));
        }
        prefs->SetFoodTypeFilterInstant(typeStates);
        // With no sort toggle on, sort order 1 is stored and returned; with several on, the first
        // in the list wins.
        int32_t sortType = 1;
        for (auto& item : sortNodeToggleItemList) {
            if (!item->GetIsOn()) continue;
            sortType = static_cast<int32_t>(item->GetSortType());
            break;
        }
        result->sortType = sortType;
        prefs->SetFoodSortTypeInstant(sortType);
    }
    // The close may take the parameter with it; the opener is called first, from a copy.
    std::shared_ptr<CoffeeFilterViewInitParam> param = coffeeFilterViewInitParam;
    // The any holds a shared_ptr to CoffeeFilterCallBackData, so the receiver must cast to that
    // type and not to the plain struct.
    if (param && param->selectCallBack) Global::SafelyInvoke(param->selectCallBack, std::any(result));
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void CaffeeBuildFoodFilterUI::OnDestroy() {
    HOTFIX_VOID(CaffeeBuildFoodFilterUI, OnDestroy, 0);
    // Each item gets its own Destory call while it still exists; clearing the lists then frees the
    // items, and the base class cleans up last.
    for (auto& item : filterNode1ToggleItemList) item->Destory();
    for (auto& item : filterNode2ToggleItemList) item->Destory();
    for (auto& item : sortNodeToggleItemList) item->Destory();
    filterNode1ToggleItemList.clear();
    filterNode2ToggleItemList.clear();
    sortNodeToggleItemList.clear();
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(CaffeeBuildFoodFilterUI, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init, BaseProxy_OnDestroy);

}  // namespace client
