/*
 * Keeps one data slot per food type and shows the slots in a recycled list, beside figures worked
 * out from the slots and the cafe module: tag totals, operate points and a popularity count-down.
 * OnSelfVisible brings the slots in line with the saved menu and subscribes to the module, whose
 * updates CardCoffeeBuildModuleUpdate hands to the matching refresh; hiding the page ends the
 * subscription. List and button callbacks reach the page through mAlive, while the two timer
 * delegates hold the raw object and are removed in the destructor.
 */
#include "features/cafe/views/CoffeeBuildSellMenuView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNode.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeData.h"
#include "features/cafe/views/CoffeeBuildSellMenuPowerComfirm.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/cafe/views/PopularNodeItem.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {
// The order here is the order of the slots and so of the list cells: cell 0 shows Antipasto and
// cell 4 shows Drink. All and Num are left out, as no slot is kept for them.
constexpr CoffeeBuildConfig::FoodType kFoodTypes[] = {CoffeeBuildConfig::FoodType::Antipasto, CoffeeBuildConfig::FoodType::MainCourse,
                                                      CoffeeBuildConfig::FoodType::RefreshMents, CoffeeBuildConfig::FoodType::Dessert,
                                                      CoffeeBuildConfig::FoodType::Drink};

// Serves the error line in CorrectMenuData; a value that is not listed reads as "Num".
const char* FoodTypeName(CoffeeBuildConfig::FoodType type) {
    switch (type) {
    case CoffeeBuildConfig::FoodType::All: return "All";
    case CoffeeBuildConfig::FoodType::Antipasto: return "Antipasto";
    case CoffeeBuildConfig::FoodType::MainCourse: return "MainCourse";
    case CoffeeBuildConfig::FoodType::RefreshMents: return "RefreshMents";
    case CoffeeBuildConfig::FoodType::Dessert: return "Dessert";
    case CoffeeBuildConfig::FoodType::Drink: return "Drink";
    default: return "Num";
    }
}
}  // namespace

// The steps depend on each other: slots come before the list is filled and the totals are summed,
// tag items before UpdatePropertyItem writes to them, and the power display before UpdateOpeValue.
// A node missing from the layout is skipped and its member stays null, which the later methods
// test for.
CoffeeBuildSellMenuView::CoffeeBuildSellMenuView(engine::GameObject* node, CoffeeBuildSellView* sellView)
    : GameActor(node),
      coffeeBuildSellView(sellView),
      coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      mAlive(std::make_shared<CoffeeBuildSellMenuView*>(this)) {
    // The list callbacks hold only this weak handle, so a cell event after the page has gone finds
    // no object, or a nulled pointer, and does nothing.
    std::weak_ptr<CoffeeBuildSellMenuView*> weak = mAlive;
    // Both delegates are kept as members because RemoveTimer is given the same delegate that
    // AddTimer received.
    mRemindTimer = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildSellMenuView::UpdateRemindTime);
    mLayoutTimer = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildSellMenuView::RebuildLayout);
    buttonPopular = dishnodes::Find(node, ButtonPopular);
    if (buttonPopular) {
        RegisterButtonClick(buttonPopular.get(), dishnodes::Guard(mAlive, &CoffeeBuildSellMenuView::OnPopularButtonClick), true);
        buttonPopularText = dishnodes::Find(buttonPopular.get(), Text);
    }
    menuContainer = dishnodes::Find(node, MenuContainer);
    property = dishnodes::Find(node, Property);
    // The tag items are made from this node, so it stays hidden itself and each item is switched
    // on after its tag is set.
    dishnodes::Show(property.get(), false);

    for (auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
    if (property) {
        for (uint32_t tag : GetAllFilterList()) {
            auto item = std::make_unique<CoffeeBuildFoodTagItem>(dishnodes::CreateObject(property.get()));
            item->SetData(tag);
            item->SetActive(true);
            coffeeBuildFoodTagItemList.push_back(std::move(item));
        }
    }

    InitDishNodeData();
    if (engine::GameObject* scroll = dishnodes::Find(node, ScrollView)) normalCircleList = scroll->GetComponent<NormalCircleList>();
    if (normalCircleList) {
        // Both callbacks are set before the first RefreshListByCellCount, so that the cells it
        // brings up can be wrapped and filled.
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([weak](engine::GameObject* cell) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellInit(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
            if (auto p = weak.lock(); p && *p) (*p)->OnRegisterCellRefresh(cell, index);
        }));
        normalCircleList->RefreshListByCellCount(static_cast<int32_t>(coffeeBuildSellMenuDishNodeDataList.size()), false, true);
    }
    UpdatePropertyItem();
    if (engine::GameObject* power = dishnodes::Find(node, PowerComfirm))
        coffeeBuildSellMenuPowerComfirm = std::make_unique<CoffeeBuildSellMenuPowerComfirm>(power);
    UpdateOpeValue();
    // A null sell view is accepted here; the popularity node then gets no root view.
    if (engine::GameObject* popular = dishnodes::Find(node, PopularNode))
        popularNodeItem = std::make_unique<PopularNodeItem>(popular, sellView ? sellView->GetUICoffeeBuild() : nullptr);
    HOTFIX_CTOR(CoffeeBuildSellMenuView, 0, node, sellView);
}

// Nulling the pointer behind mAlive first turns late callbacks into no-ops even if one has locked
// the shared handle. HasInstance is asked so that tearing the page down does not depend on the
// timer manager still being there.
CoffeeBuildSellMenuView::~CoffeeBuildSellMenuView() {
    *mAlive = nullptr;
    StopRemindTimer();
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mLayoutTimer);
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

// Wrappers are stored in the order in which cells come up, which need not be the slot order, so
// OnRegisterCellRefresh finds them by cell and not by index.
void CoffeeBuildSellMenuView::OnRegisterCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnRegisterCellInit, 0, cell);
    coffeeBuildSellMenuDishNodeList.push_back(std::make_unique<CoffeeBuildSellMenuDishNode>(cell, this));
}

// Binds the slot at index to the wrapper that sits on this cell. With five slots, an index of -1
// or 5 returns before the slot list is read, and a cell without a wrapper is left as it is.
void CoffeeBuildSellMenuView::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnRegisterCellRefresh, 0, cell, index);
    if (index < 0 || index >= static_cast<int32_t>(coffeeBuildSellMenuDishNodeDataList.size())) return;
    for (auto& slot : coffeeBuildSellMenuDishNodeList) {
        if (slot->GetParent() != cell) continue;
        slot->SetData(coffeeBuildSellMenuDishNodeDataList[static_cast<size_t>(index)]);
        return;
    }
}

// Drops the slots and makes new ones, so a shared pointer taken earlier no longer belongs to the
// page. Without a menu component the five slots are still made, which keeps the list at five
// cells.
void CoffeeBuildSellMenuView::InitDishNodeData() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, InitDishNodeData, 0);
    coffeeBuildSellMenuDishNodeDataList.clear();
    auto menu = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleMenu>();
    for (CoffeeBuildConfig::FoodType type : kFoodTypes) {
        auto slot = std::make_shared<CoffeeBuildSellMenuDishNodeData>(type);
        if (menu) slot->CorrectMenuBuildFoodData(menu->GetMenuFoodDataByType(type));
        coffeeBuildSellMenuDishNodeDataList.push_back(std::move(slot));
    }
}

// Updates the slots in place, so whoever holds a slot's shared pointer still sees the page's
// object. Without a menu component each slot is handed null.
void CoffeeBuildSellMenuView::CorrectMenuData() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, CorrectMenuData, 0);
    if (coffeeBuildSellMenuDishNodeDataList.empty()) return;
    auto menu = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleMenu>();
    for (CoffeeBuildConfig::FoodType type : kFoodTypes) {
        auto slot = GetCoffeeBuildSellMenuDishNodeDataByFoodType(type);
        if (!slot) {
            Log::LogError(std::string("---------can not find node Data----------- ") + FoodTypeName(type));
            continue;
        }
        slot->CorrectMenuBuildFoodData(menu ? menu->GetMenuFoodDataByType(type) : nullptr);
    }
}

// Gives the first slot of that type, or null when there is none, as for All, so the result has to
// be tested. The slot is shared with the page: a change made through it counts in the next totals.
std::shared_ptr<CoffeeBuildSellMenuDishNodeData> CoffeeBuildSellMenuView::GetCoffeeBuildSellMenuDishNodeDataByFoodType(
    CoffeeBuildConfig::FoodType type) {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetCoffeeBuildSellMenuDishNodeDataByFoodType, 0, type);
    for (const auto& slot : coffeeBuildSellMenuDishNodeDataList)
        if (slot->GetFoodType() == type) return slot;
    return nullptr;
}

const std::vector<std::shared_ptr<CoffeeBuildSellMenuDishNodeData>>& CoffeeBuildSellMenuView::GetCoffeeBuildSellMenuDishNodeDataList() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetCoffeeBuildSellMenuDishNodeDataList, 0);
    return coffeeBuildSellMenuDishNodeDataList;
}

CoffeeBuildSellView* CoffeeBuildSellMenuView::GetCoffeeBuildSellView() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetCoffeeBuildSellView, 0);
    return coffeeBuildSellView;
}

// The ids follow the iteration order of the tag table, which also sets the order in which the
// constructor creates the tag items.
std::vector<uint32_t> CoffeeBuildSellMenuView::GetAllFilterList() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetAllFilterList, 0);
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetFoodTagDic()) ids.push_back(id);
    return ids;
}

// Sums each tag over all slots, then writes each total to the item with the same tag. Two dishes
// worth 3 and 2 for a tag give a num of 5. A tag that no dish has gives 0, which is written too,
// so that an old total does not stay on screen.
void CoffeeBuildSellMenuView::UpdatePropertyItem() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, UpdatePropertyItem, 0);
    std::vector<CoffeeBuildSellMenuPropertyItemData> lines;
    bool any = false;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetFoodTagDic()) {
        CoffeeBuildSellMenuPropertyItemData line;
        line.foodTag = row.get();
        for (const auto& slot : coffeeBuildSellMenuDishNodeDataList) line.num += slot->GetFoodTagValue(id);
        any = any || line.num != 0;
        lines.push_back(line);
    }
    // Matched by tag id and not by position, so the items and the lines need not be in the same
    // order.
    for (auto& item : coffeeBuildFoodTagItemList) {
        for (const auto& line : lines) {
            if (!line.foodTag || line.foodTag->id != item->GetFoodTag()) continue;
            item->SetPropertyValue(line.num);
            break;
        }
    }
    auto* layout = menuContainer ? menuContainer->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!layout) return;
    engine::RectOffset padding = layout->padding();
    // The top padding is 48 while every total is 0 and drops to 0 as soon as one tag has a value;
    // the other sides keep what the layout had.
    padding.top = any ? 0 : kEmptyMenuPadding;
    layout->SetPadding(padding);
    // Switched off and on again two frames later, so that the layout is built anew.
    layout->SetEnabled(false);
    // A second call before the timer fires replaces it, so the delay counts from the latest call.
    // At 60 frames a second it is 2 * 0.0167, about 0.033 seconds.
    TimerManager::GetInstance()->RemoveTimer(mLayoutTimer);
    TimerManager::GetInstance()->AddTimer(2.0f * engine::Time::deltaTime(), mLayoutTimer, {});
}

// Ends the off phase begun in UpdatePropertyItem; until it runs, the group does not arrange its
// children.
void CoffeeBuildSellMenuView::RebuildLayout() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, RebuildLayout, 0);
    if (auto* layout = menuContainer ? menuContainer->GetComponent<engine::VerticalLayoutGroup>() : nullptr) layout->SetEnabled(true);
}

// Adds up the slots' costs as they stand and pairs the sum with the operate points the module
// reports now, so it has to run again when either changes.
void CoffeeBuildSellMenuView::UpdateOpeValue() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, UpdateOpeValue, 0);
    uint32_t cost = 0;
    for (const auto& slot : coffeeBuildSellMenuDishNodeDataList) cost += slot->GetFoodCost();
    if (coffeeBuildSellMenuPowerComfirm)
        coffeeBuildSellMenuPowerComfirm->SetData(cost, coffeeBuildModule->GetCurrentHaveOperateNum(), true);
}

// The tip is chosen from the slots and the module's menu, not from menuFoods. Two filled slots
// give text 378 when the module's menu is empty and 377 when it lists three dishes; no filled slot
// gives 379 whatever the module lists.
void CoffeeBuildSellMenuView::SaveMenu(std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>> menuFoods) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, SaveMenu, 0, menuFoods);
    size_t newCount = 0;
    // A slot counts only if its dish also carries a PBCafeFood; a dish without one is treated like
    // an empty slot.
    for (const auto& slot : coffeeBuildSellMenuDishNodeDataList)
        if (auto dish = slot->GetCoffeeBuildFoodData(); dish && dish->GetPBCafeFood()) ++newCount;
    auto menu = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleMenu>();
    const size_t oldCount = menu ? menu->GetMenuFoodDataList().size() : 0;
    uint32_t tip = kEmptyMenuText;
    if (newCount > 0) tip = oldCount > 0 ? kReplaceDishText : kFirstDishText;
    // Shown before the request goes out, so it tells what was asked for and not what the server
    // accepted; failed dishes are reported later with OnMenuUpdate.
    BubbleTipsModel::Show(dishnodes::Text(tip), {});
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeSaveMenuREQ(std::move(menuFoods));
}

void CoffeeBuildSellMenuView::RegisterButtonBack(DelegateUtils::GameObjectDelegate handler) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, RegisterButtonBack, 0, handler);
    OnClickButtonBack = std::move(handler);
}

void CoffeeBuildSellMenuView::UnRegisterButtonBack() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, UnRegisterButtonBack, 0);
    OnClickButtonBack = nullptr;
}

// The sell view calls this through the handler registered in OnSelfVisible. A handler set on the
// page takes the click entirely; without one the click goes back to the sell view, which then
// closes.
void CoffeeBuildSellMenuView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnButtonBackClick, 0, go);
    if (OnClickButtonBack) {
        // A copy is walked because a callee may register or unregister a handler, which would
        // replace the delegate during the loop.
        const DelegateUtils::GameObjectDelegate handler = OnClickButtonBack;
        for (const auto& c : handler.callables())
            if (c.IsCallable()) c.fn(go);
        return;
    }
    if (!coffeeBuildSellView) return;
    // The sell view's handler leads to this very method, so it is removed first; otherwise the
    // call below would land here again and recurse without end.
    coffeeBuildSellView->UnRegisterButtonBack();
    coffeeBuildSellView->OnButtonBackClick(go);
}

// An id counts only if the popularity table has a row for it. popular_ia is looked at first: with
// a row and active unset, the button is offered with the ready text. Otherwise cur_popular
// decides, and a row there shows the button locked, with the count-down.
void CoffeeBuildSellMenuView::UpdatePopularButtonState(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, UpdatePopularButtonState, 0, ack);
    if (!buttonPopular) return;
    auto* button = buttonPopular->GetComponent<engine::Button>();
    // Before the first status reply there is no popularity to offer.
    if (!ack) {
        StopRemindTimer();
        buttonPopular->SetActive(false);
        return;
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    if (tables->GetPopularById(static_cast<uint32_t>(ack->popular_ia))) {
        if (!ack->active) {
            buttonPopular->SetActive(true);
            if (button) button->SetInteractable(true);
            StopRemindTimer();
            if (buttonPopularText) SetItemText(buttonPopularText.get(), dishnodes::Text(kPopularReadyText));
            return;
        }
        if (button) button->SetInteractable(false);
    }
    if (tables->GetPopularById(static_cast<uint32_t>(ack->cur_popular))) {
        if (button) button->SetInteractable(false);
        // Switched on before UpdateRemindTime, because that call hides the button again when
        // popular_time has passed. It reads the status kept in the business component, not ack.
        buttonPopular->SetActive(true);
        UpdateRemindTime();
    } else {
        buttonPopular->SetActive(false);
    }
}

void CoffeeBuildSellMenuView::StopRemindTimer() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, StopRemindTimer, 0);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mRemindTimer);
}

// Starts the count-down and is also the delegate that runs when it ends, so the status is then
// read afresh. With popular_time 1000 and now 940, remain is 60; with now 1001 the button is
// hidden and no timer is added.
void CoffeeBuildSellMenuView::UpdateRemindTime() {
    HOTFIX_VOID(CoffeeBuildSellMenuView, UpdateRemindTime, 0);
    StopRemindTimer();
    auto business = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBusiness>();
    auto ack = business ? business->GetPBCafeBusinessStatusACK() : nullptr;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    if (!ack || static_cast<int64_t>(ack->popular_time) < now) {
        dishnodes::Show(buttonPopular.get(), false);
        return;
    }
    const float remain = static_cast<float>(static_cast<int64_t>(ack->popular_time) - now);
    // Fills the text at once, so that the button does not keep its old label until the first tick.
    OnTimerTick(std::any(remain));
    std::weak_ptr<CoffeeBuildSellMenuView*> weak = mAlive;
    TimerManager::GetInstance()->AddTimer(remain, mRemindTimer, DelegateUtils::ObjectDelegate([weak](std::any seconds) {
                                              if (auto p = weak.lock(); p && *p) (*p)->OnTimerTick(std::move(seconds));
                                          }));
}

void CoffeeBuildSellMenuView::OnTimerTick(std::any seconds) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnTimerTick, 0, seconds);
    if (buttonPopularText) SetItemText(buttonPopularText.get(), PopularNodeItem::TickText(seconds));
}

// Leaves the button as it is; its state changes when a status update reaches
// UpdatePopularButtonState.
void CoffeeBuildSellMenuView::OnPopularButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnPopularButtonClick, 0, go);
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafePopularEQR();
}

// The payload has to hold exactly the shared pointer type its branch names. The pointer form of
// any_cast yields null on another type and does not throw, so a mismatched status is handled like
// no status and hides the button.
void CoffeeBuildSellMenuView::CardCoffeeBuildModuleUpdate(int32_t type, std::any payload) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, CardCoffeeBuildModuleUpdate, 0, type, payload);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnOperationOccupiedUpdate:
        UpdateOpeValue();
        break;
    case CoffeeBuildRefreshType::OnBusinessStatusUpdate: {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>>(&payload);
        UpdatePopularButtonState(ack ? *ack : nullptr);
        break;
    }
    case CoffeeBuildRefreshType::OnMenuUpdate: {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK>>(&payload);
        // Failed dishes are only logged; the totals are summed again in either case.
        if (ack && *ack && !(*ack)->failed.empty()) Log::LogError("Has food can not save ");
        UpdatePropertyItem();
        break;
    }
    default:
        break;
    }
}

void CoffeeBuildSellMenuView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildSellMenuView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (isActive) {
        // The slots come first, because the cost and the tag totals below are summed from them.
        CorrectMenuData();
        UpdateOpeValue();
        // Subscribed before the status request is sent, so that an update set off by the reply
        // finds the page listening. Until then the last known status sets the button. The GUID is
        // the key by which the subscription is removed again.
        coffeeBuildModule->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildSellMenuView::CardCoffeeBuildModuleUpdate));
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeBusinessStatusREQ();
        auto business = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBusiness>();
        UpdatePopularButtonState(business ? business->GetPBCafeBusinessStatusACK() : nullptr);
        if (coffeeBuildSellView) coffeeBuildSellView->RegisterButtonBack(dishnodes::Guard(mAlive, &CoffeeBuildSellMenuView::OnButtonBackClick));
        UpdatePropertyItem();
    } else {
        StopRemindTimer();
        coffeeBuildModule->RemoveDelegate(GetGUID());
        if (coffeeBuildSellView) coffeeBuildSellView->UnRegisterButtonBack();
    }
}

// Each child gets its Destory call while its object still exists and is released after that. Raw
// pointers from GetFoodTagItems, GetDishNodes and GetPowerComfirm are dangling afterwards.
void CoffeeBuildSellMenuView::Destory() {
    // The node belongs to the sell view's layout.
    HOTFIX_VOID(CoffeeBuildSellMenuView, Destory, 0);
    StopRemindTimer();
    for (auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
    for (auto& slot : coffeeBuildSellMenuDishNodeList) slot->Destory();
    coffeeBuildSellMenuDishNodeList.clear();
    if (coffeeBuildSellMenuPowerComfirm) coffeeBuildSellMenuPowerComfirm->Destory();
    coffeeBuildSellMenuPowerComfirm.reset();
    if (popularNodeItem) popularNodeItem->Destory();
    popularNodeItem.reset();
    coffeeBuildModule->RemoveDelegate(GetGUID());
}

std::vector<CoffeeBuildFoodTagItem*> CoffeeBuildSellMenuView::GetFoodTagItems() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetFoodTagItems, 0);
    std::vector<CoffeeBuildFoodTagItem*> out;
    for (auto& item : coffeeBuildFoodTagItemList) out.push_back(item.get());
    return out;
}

std::vector<CoffeeBuildSellMenuDishNode*> CoffeeBuildSellMenuView::GetDishNodes() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetDishNodes, 0);
    std::vector<CoffeeBuildSellMenuDishNode*> out;
    for (auto& slot : coffeeBuildSellMenuDishNodeList) out.push_back(slot.get());
    return out;
}

CoffeeBuildSellMenuPowerComfirm* CoffeeBuildSellMenuView::GetPowerComfirm() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetPowerComfirm, 0);
    return coffeeBuildSellMenuPowerComfirm.get();
}

// Null when the layout has no such node.
engine::GameObject* CoffeeBuildSellMenuView::GetButtonPopular() {
    HOTFIX_FN(CoffeeBuildSellMenuView, GetButtonPopular, 0);
    return buttonPopular.get();
}

HOTFIX_EXPOSE(CoffeeBuildSellMenuView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
