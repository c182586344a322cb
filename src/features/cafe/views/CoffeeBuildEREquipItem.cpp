/*
 * Builds one tab per equipment from a hidden template and keeps a card in step with the tab that
 * is on. InitEquip drops the selection and rebuilds the tabs; the chosen tab is clicked in code,
 * and that click comes back through OnTagItemClick, which stores currentSelectData, repaints the
 * card by state and then calls the owner's callback. Later changes arrive from CoffeeBuildModule
 * through OnDataRefresh, or from the countdown through its tick and end handlers. Both sources are
 * bound to this object, so they must be ended before it goes away.
 */
#include "features/cafe/views/CoffeeBuildEREquipItem.h"

#include <algorithm>
#include <cstdio>

#include "config/tables/rows/CafeLevelTables.h"
#include "core/RecordBounds.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildEREquipTagItem.h"
#include "features/cafe/views/CoffeeBuildEquipRecipeView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "net/MsgProxyManager.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {
using EquipState = CoffeeBuildEquipmentData::State;

// Passes a missing model on as a missing component, so that a caller has one pointer to test.
std::shared_ptr<CoffeeBuildModuleEquipment> EREquipComponent(const std::shared_ptr<CoffeeBuildModule>& model) {
    return model ? model->GetModuleComponent<CoffeeBuildModuleEquipment>() : nullptr;
}

}  // namespace

CoffeeBuildEREquipItem::CoffeeBuildEREquipItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view,
                                               DelegateUtils::IntDelegate callback)
    : GameActor(node), coffeeBuildEquipRecipeView(view), onEquipTagClick(std::move(callback)) {
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    toggle = FindChildObject(node, Toggle);
    // The template stays hidden and is no tab itself; InitEquipTagItem clones it and switches the
    // clones on.
    dishnodes::Show(toggle.get(), false);
    foodBG = FindChildObject(node, FoodBG);
    if (engine::GameObject* go = FindChildObject(node, EquipItemNode)) equipItemNode = go->GetComponent<ItemNode>();
    nameText = FindChildObject(node, NameText);
    recipeItemNodeObj = FindChildObject(node, RecipeItemNode);
    if (recipeItemNodeObj) recipeItemNode = recipeItemNodeObj->GetComponent<ItemNode>();
    moneyBuyTimeButton = FindChildObject(node, MoneyBuyTime);
    buyTimeCostText = FindChildObject(moneyBuyTimeButton.get(), BuyTimeCostText);
    timeText = FindChildObject(node, TimeText);
    moneyBuyEquip = FindChildObject(node, MoneyBuyEquip);
    moneyBuyEquipText = FindChildObject(node, MoneyBuyEquipText);
    buttonBuyEquip = FindChildObject(node, ButtonBuyEquip);
    // Searching below the button keeps a Red child of the tab template from being found in its
    // place.
    buttonBuyEquipRed = FindChildObject(buttonBuyEquip.get(), Red);
    stageBG = FindChildObject(node, StageBG);
    stageText = FindChildObject(node, StageText);
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildEREquipItem::OnButtonClick);
    if (moneyBuyTimeButton) RegisterButtonClick(moneyBuyTimeButton.get(), click, true);
    if (buttonBuyEquip) RegisterButtonClick(buttonBuyEquip.get(), click, true);
    // Kept as fields because the countdown is ended by handing RemoveTimer the same mTimerDone
    // that AddTimer was given.
    mTimerDone = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildEREquipItem::OnTimerCallBack);
    mTimerTick = DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildEREquipItem::OnTimerTick);
    // The module holds a delegate bound to this object under its GUID, so the entry has to be
    // taken out with the same GUID before the object dies.
    coffeeBuildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildEREquipItem::OnDataRefresh));
    HOTFIX_CTOR(CoffeeBuildEREquipItem, 0, node, view, callback);
}

// Repeats the two removals done by Destory and asks for TimerManager just when one exists. The
// tabs' own Destory is not run from here.
CoffeeBuildEREquipItem::~CoffeeBuildEREquipItem() {
    // Destory is the way out; this only keeps a forgotten panel from being called.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

// Splits the seconds by division and remainder. 3661 gives 01:01:01, 86399 gives 23:59:59 and
// 90061 gives 1.01:01:01. The short form needs no remainder for the hours, because below one day
// they cannot pass 23. The largest input gives 49710.06:28:15, well within the buffer.
std::string CoffeeBuildEREquipItem::TimeSpanText(uint32_t seconds) {
    HOTFIX_STATIC_FN(CoffeeBuildEREquipItem, TimeSpanText, 0, seconds);
    char buffer[48];
    const uint32_t days = seconds / 86400u;
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%u.%02u:%02u:%02u", days, seconds / 3600u % 24u, seconds / 60u % 60u, seconds % 60u);
    else
        std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", seconds / 3600u, seconds / 60u % 60u, seconds % 60u);
    return buffer;
}

void CoffeeBuildEREquipItem::InitEquip(uint32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, InitEquip, 0, fGroupId);
    // Without this, a rebuild that picks the same equipment again would end at the equality test
    // in OnTagItemClick, and neither the card nor the callback would be refreshed.
    currentSelectData.reset();
    InitEquipTagItem(fGroupId);
}

// Orders by ascending sort index first and by descending sort order within the same index: index 1
// comes before index 2, and at equal index an order of 30 comes before 10. A result of 0 leaves
// the two in their earlier order, since the caller sorts stably.
int32_t CoffeeBuildEREquipItem::SortEquipmentData(const std::shared_ptr<CoffeeBuildEquipmentData>& a,
                                                  const std::shared_ptr<CoffeeBuildEquipmentData>& b) {
    HOTFIX_STATIC_FN(CoffeeBuildEREquipItem, SortEquipmentData, 0, a, b);
    const int32_t ia = a->GetEquipSortIndex(), ib = b->GetEquipSortIndex();
    if (ia != ib) return ia < ib ? -1 : 1;
    const uint32_t oa = a->GetSortOrder(), ob = b->GetSortOrder();
    if (oa != ob) return oa > ob ? -1 : 1;
    return 0;
}

// Replaces the tabs, sorts the equipment and clicks one tab in code. A non-zero fGroupId asks for
// the equipment that this dish needs; zero asks for the first one with a red dot. The old tabs are
// gone even when the method then returns early for want of a component or template.
void CoffeeBuildEREquipItem::InitEquipTagItem(uint32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, InitEquipTagItem, 0, fGroupId);
    ClearEquipTagItem();
    auto equipment = EREquipComponent(coffeeBuildModule);
    if (!equipment || !toggle) return;
    // The reference leads to the list behind EquipmentList, not to a copy, so later readers of
    // that list see the new order too.
    auto& list = const_cast<std::vector<std::shared_ptr<CoffeeBuildEquipmentData>>&>(equipment->EquipmentList());
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortEquipmentData(a, b) < 0; });
    // The index is looked up after the sort and counts in sorted order. It stays 0, the first tab,
    // when the dish is unknown, nothing matches or no equipment has a red dot.
    size_t chosen = 0;
    if (fGroupId != 0) {
        auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
        auto dish = food ? food->GetCoffeeBuildFoodDataByFGroupId(fGroupId) : nullptr;
        if (dish)
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->GetGroupId() == dish->GetNeedEquipGroupId()) {
                    chosen = i;
                    break;
                }
    } else {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->GetIsHaveRedDot()) {
                chosen = i;
                break;
            }
    }
    // A copy: selecting a tab may reach code that sorts the shared list again.
    const std::vector<std::shared_ptr<CoffeeBuildEquipmentData>> ordered = list;
    engine::Transform* holder = toggle->transform()->parent();
    for (size_t i = 0; i < ordered.size(); ++i) {
        // The owning view makes the clone when there is one; otherwise the engine does it
        // directly.
        engine::GameObject* go = coffeeBuildEquipRecipeView
                                     ? coffeeBuildEquipRecipeView->InstantiateGameObject(toggle.get(), holder)
                                     : engine::Instantiate(toggle.get(), holder, false);
        // An equipment whose clone fails gets no tab, and if it was the chosen one, no tab is
        // clicked.
        if (!go) continue;
        go->SetActive(true);
        go->SetName(std::to_string(ordered[i]->GetGroupId()));
        engine::Transform* t = go->transform();
        t->SetLocalScale({1, 1, 1});
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(toggle->transform()->localRotation());
        auto tab = std::make_unique<CoffeeBuildEREquipTagItem>(
            go, DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildEREquipItem::OnTagItemClick));
        CoffeeBuildEREquipTagItem* raw = tab.get();
        // The tab goes into the list before SetData, because SetData on the chosen tab runs the
        // whole selection, and handlers called from there may walk this list. Tabs after the
        // chosen one do not exist yet at that moment.
        coffeeBuildEREquipTagItemList.push_back(std::move(tab));
        raw->SetData(ordered[i], i == chosen);
    }
}

// Receives the tab's equipment as a shared pointer inside the any; another type reads as null
// instead of throwing. Choosing the current equipment again does nothing. A null choice clears the
// selection and the red dot but leaves the rest of the card as it was.
void CoffeeBuildEREquipItem::OnTagItemClick(std::any obj) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, OnTagItemClick, 0, obj);
    const auto* p = std::any_cast<std::shared_ptr<CoffeeBuildEquipmentData>>(&obj);
    std::shared_ptr<CoffeeBuildEquipmentData> data = p ? *p : nullptr;
    if (data == currentSelectData) return;
    // Must be stored before the calls below, since UpdateRedDot and UpdateEquipState read the
    // field and not the local.
    currentSelectData = data;
    UpdateRedDot();
    if (!data) return;
    if (equipItemNode) equipItemNode->SetItemData(data->GetItemDataBase());
    if (nameText) SetItemText(nameText.get(), dishnodes::Text(data->GetEquipName()));
    UpdateEquipState(data->state());
    // Comes last, so the owner's callback finds the selection and the card already up to date.
    Global::SafelyInvoke(onEquipTagClick, static_cast<int>(data->GetGroupId()));
}

// Repaints from a blank start: the old countdown is stopped and the optional parts are hidden,
// then the branch for the state shows what it needs. Stopping the timer first keeps the countdown
// of a previously chosen equipment from writing into this card.
void CoffeeBuildEREquipItem::UpdateEquipState(CoffeeBuildEquipmentData::State state) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, UpdateEquipState, 0, state);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    for (engine::GameObject* go : {moneyBuyTimeButton.get(), moneyBuyEquip.get(), stageBG.get(), recipeItemNodeObj.get()})
        dishnodes::Show(go, false);
    dishnodes::Show(foodBG.get(), true);
    if (!currentSelectData) return;
    tvrtemplate::EGROUP* group = currentSelectData->group();
    auto setHint = [this](const std::string& text) {
        dishnodes::Show(stageBG.get(), true);
        if (stageText) SetItemText(stageText.get(), text);
    };
    switch (state) {
        // The hint names the level that unlocks the equipment; without a table row it reads 0.
        case EquipState::Locked:
            dishnodes::Show(foodBG.get(), false);
            setHint(cafetext::Format(dishnodes::Text(kLockedText), {std::to_string(group ? group->unlock_level : 0)}));
            break;
        // Both states show the same price and differ in colour alone: when the coins do not
        // suffice, the number is wrapped in kRedFormat.
        case EquipState::NoCoinCanUnlock:
        case EquipState::CanUnlock: {
            dishnodes::Show(foodBG.get(), false);
            dishnodes::Show(moneyBuyEquip.get(), true);
            const std::string price = std::to_string(group ? group->unlock_cash : 0);
            if (moneyBuyEquipText)
                SetItemText(moneyBuyEquipText.get(), state == EquipState::NoCoinCanUnlock ? cafetext::Format(kRedFormat, {price}) : price);
            break;
        }
        case EquipState::InUse: {
            dishnodes::Show(moneyBuyTimeButton.get(), true);
            // A time already past comes back as 0 and takes the finished branch, which starts no
            // timer and hides the speed-up button again.
            const int64_t remaining = std::max<int64_t>(0, currentSelectData->GetInUseRemindTime());
            if (remaining == 0) {
                dishnodes::Show(moneyBuyTimeButton.get(), false);
                setHint(dishnodes::Text(kTimeOverText));
            } else {
                // Capped before the narrowing cast, so a very long time shows the largest span
                // instead of wrapping round to a short one.
                if (timeText) SetItemText(timeText.get(), TimeSpanText(static_cast<uint32_t>(std::min<int64_t>(remaining, UINT32_MAX))));
                // The countdown's ticks read back as whole seconds: within what a float timer keeps.
                TimerManager::GetInstance()->AddTimer(
                    static_cast<float>(std::min<int64_t>(remaining, records::kMaxTimerSeconds)), mTimerDone, mTimerTick);
                if (buyTimeCostText) SetItemText(buyTimeCostText.get(), cafetext::Single(currentSelectData->GetCostToFireTime()));
            }
            // Placed after the branch so that the recipe is on the card both while the research
            // runs and once its time is over.
            auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
            auto recipe = food ? food->GetCoffeeBuildFoodDataByFGroupId(currentSelectData->GetCurrentRecipeId()) : nullptr;
            if (recipeItemNode && recipe) recipeItemNode->SetItemData(recipe->GetDBItemDataBase());
            dishnodes::Show(recipeItemNodeObj.get(), true);
            break;
        }
        case EquipState::NoCafeLvUnlocked:
        case EquipState::NoCoinAndCafeLvUnlocked:
        case EquipState::MaxLevel:
        case EquipState::NoCoinUnlocked:
        case EquipState::Unlocked: {
            // Counts the recipes of this equipment that can be developed now, skipping entries
            // whose use is not Recipes. With 3 of them the hint carries the number 3; with none
            // the hint stays hidden, as set at the top.
            auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
            uint32_t count = 0;
            if (food)
                for (const auto& dish : food->GetRecipeAndFoodListByEGroupId(currentSelectData->GetGroupId()))
                    if (dish && dish->GetDataUse() == CoffeeBuildFoodData::DataUse::Recipes && dish->IsRecipeCanDevelop()) ++count;
            if (count > 0) setHint(cafetext::Format(dishnodes::Text(kRecipesReadyText), {std::to_string(count)}));
            break;
        }
    }
}

// Covers the unlock button's dot alone; the tabs keep their own. With nothing selected the dot is
// hidden.
void CoffeeBuildEREquipItem::UpdateRedDot() {
    HOTFIX_VOID(CoffeeBuildEREquipItem, UpdateRedDot, 0);
    dishnodes::Show(buttonBuyEquipRed.get(), currentSelectData && currentSelectData->GetIsHaveRedDot());
}

// Serves both buttons and tells them apart by the clicked object. Unlocking is sent at once, while
// speeding up asks first and sends after a yes.
void CoffeeBuildEREquipItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, OnButtonClick, 0, go);
    if (!go || !currentSelectData) return;
    const uint32_t groupId = currentSelectData->GetGroupId();
    if (go == buttonBuyEquip.get()) {
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendEquipmentUnlock(groupId);
    } else if (go == moneyBuyTimeButton.get()) {
        // The answer comes later, when another equipment may be selected or this panel gone. The
        // lambda therefore copies the group id and does not capture this, so a yes applies to the
        // equipment that was asked about.
        const std::string price = cafetext::Single(currentSelectData->GetCostToFireTime());
        MsgBoxView::Show(cafetext::Format(dishnodes::Text(kSpeedUpAskText), {price}), DelegateUtils::BoolDelegate([groupId](bool ok) {
                             if (ok) MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeAccelerateResearchREQ(groupId);
                         }),
                         true, std::string(), std::string());
    }
}

// Reacts to the refresh types between the two named ones, both included, and so depends on their
// order in the enum: a type inserted between them would pass as well.
void CoffeeBuildEREquipItem::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, OnDataRefresh, 0, type, param);
    if (type < static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUnlocked) ||
        type > static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentStartDevelop))
        return;
    // The id must have been stored as exactly uint32_t; any other type reads as null, and then
    // just the button's dot is refreshed.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (id && currentSelectData && currentSelectData->GetGroupId() == *id) {
        UpdateEquipState(currentSelectData->state());
        for (const auto& tab : coffeeBuildEREquipTagItemList)
            if (auto data = tab->GetCoffeeBuildEquipData(); data && data->GetGroupId() == *id) tab->UpdateRedDot();
    }
    UpdateRedDot();
}

// Writes the time left and reads the speed-up price anew on every tick instead of keeping the one
// from the start. Fractions are cut off: 59.9 shows as 00:00:59.
void CoffeeBuildEREquipItem::OnTimerTick(std::any remaining) {
    HOTFIX_VOID(CoffeeBuildEREquipItem, OnTimerTick, 0, remaining);
    const auto* left = std::any_cast<float>(&remaining);
    // Clamped before the cast, because converting a negative or too large float to uint32_t is
    // undefined. A payload that is not a float counts as 0.
    const float seconds = left ? std::clamp(*left, 0.0f, static_cast<float>(records::kMaxTimerSeconds)) : 0.0f;
    if (timeText) SetItemText(timeText.get(), TimeSpanText(static_cast<uint32_t>(seconds)));
    if (buyTimeCostText && currentSelectData) SetItemText(buyTimeCostText.get(), cafetext::Single(currentSelectData->GetCostToFireTime()));
}

// Brings the card to the look that UpdateEquipState gives for a remaining time of 0. The recipe
// stays visible and the equipment's data is not touched.
void CoffeeBuildEREquipItem::OnTimerCallBack() {
    HOTFIX_VOID(CoffeeBuildEREquipItem, OnTimerCallBack, 0);
    dishnodes::Show(moneyBuyTimeButton.get(), false);
    dishnodes::Show(stageBG.get(), true);
    if (stageText) SetItemText(stageText.get(), dishnodes::Text(kTimeOverText));
}

// Runs each tab's Destory while its object still exists, then frees the objects. InitEquipTagItem
// starts with this, so a rebuild does not add to the old tabs.
void CoffeeBuildEREquipItem::ClearEquipTagItem() {
    HOTFIX_VOID(CoffeeBuildEREquipItem, ClearEquipTagItem, 0);
    for (const auto& tab : coffeeBuildEREquipTagItemList) tab->Destory();
    coffeeBuildEREquipTagItemList.clear();
}

// Unhooks the timer and the module before the tabs go, since OnDataRefresh walks the tab list.
void CoffeeBuildEREquipItem::Destory() {
    HOTFIX_VOID(CoffeeBuildEREquipItem, Destory, 0);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    coffeeBuildModule->RemoveDelegate(GetGUID());
    ClearEquipTagItem();
}

// Null until a tab has been selected, and again after InitEquip until the next selection.
std::shared_ptr<CoffeeBuildEquipmentData> CoffeeBuildEREquipItem::GetCurrentSelectData() {
    HOTFIX_FN(CoffeeBuildEREquipItem, GetCurrentSelectData, 0);
    return currentSelectData;
}

// Hands out borrowed pointers; the panel keeps ownership, and they dangle after the next
// ClearEquipTagItem.
std::vector<CoffeeBuildEREquipTagItem*> CoffeeBuildEREquipItem::GetTagItems() {
    HOTFIX_FN(CoffeeBuildEREquipItem, GetTagItems, 0);
    std::vector<CoffeeBuildEREquipTagItem*> tabs;
    for (const auto& tab : coffeeBuildEREquipTagItemList) tabs.push_back(tab.get());
    return tabs;
}

HOTFIX_EXPOSE(CoffeeBuildEREquipItem, BaseProxy_Destory);

}  // namespace client
