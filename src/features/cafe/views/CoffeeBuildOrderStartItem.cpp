/*
 * Draws the order being served and sends what the player does with it. SetData swaps the shown
 * order together with its change handler, then redraws in two separate halves: UpdateData makes
 * the dish cells, tip, coin and hand-in button, and UpdateRefreshText makes the exchange button
 * and its countdown. Order and food-store events lead back to UpdateData; order-system events and
 * the end of the timer lead back to UpdateRefreshText. A click sends a request or shows a message
 * and redraws nothing itself. Destory undoes the order handler, the timer and the model delegates
 * before the object goes.
 */
#include "features/cafe/views/CoffeeBuildOrderStartItem.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/RecordBounds.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/ui/Button.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/views/CoffeeBuildOrderFoodItem.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "net/MsgProxyManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/input/EventTriggerClick.h"

namespace client {

namespace {

constexpr uint32_t kTextCannotHandIn = 1087;
constexpr uint32_t kTextPaidRefresh = 1088;

// An empty reference is skipped, so a layout without one of the optional nodes still draws the
// rest.
void ShowNode(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A float the way a whole amount shows without a decimal point.
std::string GeneralText(float value) {
    // %.7g keeps seven significant digits and drops trailing zeros: 12.0 gives "12" and 12.5 gives
    // "12.5". From ten million on it turns to exponent form, so 12345678 gives "1.234568e+07".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

uint32_t GlobalUint(uint32_t id) { return TemplateManager::GetInstance()->GetGlobalValueUint(id); }

}  // namespace

// Finds the child nodes, hooks both buttons to OnButtonClick and prepares the callbacks; no order
// is bound until SetData. mSelf holds this object's address and dies with it, so a callback that
// keeps only a weak copy can tell whether the panel still exists.
CoffeeBuildOrderStartItem::CoffeeBuildOrderStartItem(engine::GameObject* go, CoffeeBuildOrderView* view)
    : GameActor(go), coffeeBuildOrderView(view), mSelf(std::make_shared<CoffeeBuildOrderStartItem*>(this)) {
    coffeeBuildModuleOrder = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleOrder>();
    caipin_list = FindChildObject(go, "caipin_list");
    coffeeBuildOrderFoodItemTemp = FindChildObject(caipin_list.get(), "ItemNode_1");
    // The first cell is only a template. It stays hidden, and UpdateData switches on each clone it
    // makes from it.
    ShowNode(coffeeBuildOrderFoodItemTemp, false);
    priceNode_0 = FindChildObject(go, "PriceNode_0");
    // Both price nodes have children with the same names, so each lookup starts at its own node
    // and not at the panel's root.
    priceText_0 = FindChildObject(priceNode_0.get(), "PriceText");
    priceIcon_0 = FindChildObject(priceNode_0.get(), "PriceIcon");
    priceNode_1 = FindChildObject(go, "PriceNode_1");
    priceText_1 = FindChildObject(priceNode_1.get(), "PriceText");
    priceIcon_1 = FindChildObject(priceNode_1.get(), "PriceIcon");
    buttonRecommend = FindChildObject(go, "ButtonRecommend");
    buttonRecommendText = FindChildObject(buttonRecommend.get(), "Text");
    buttonRecommendTextFree = FindChildObject(buttonRecommend.get(), "TextFree");
    buttonRecommendRefreshCost = FindChildObject(buttonRecommend.get(), "RefreshCost");
    buttonRecommendRefreshCostText = FindChildObject(buttonRecommendRefreshCost.get(), "RefreshCostText");
    buttonMake = FindChildObject(go, "ButtonMake");
    auto onClick = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrderStartItem::OnButtonClick);
    RegisterButtonClick(buttonRecommend.get(), onClick, true);
    RegisterButtonClick(buttonMake.get(), onClick, true);
    // A hand-in that cannot be made still answers, with its reason.
    if (auto* click = buttonMake ? buttonMake->GetComponent<EventTriggerClick>() : nullptr) click->IgnoreInteractable = true;
    // These three delegates hold a plain pointer to this object, unlike the model delegates in
    // OnSelfVisible. They must therefore be taken back before the object dies, which Destory does
    // and the destructor repeats.
    mOrderHandler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildOrderStartItem::OnDataChangeCallBack);
    mTimerDone = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildOrderStartItem::UpdateRefreshText);
    mTimerTick = DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildOrderStartItem::OnTimerTick);
    HOTFIX_CTOR(CoffeeBuildOrderStartItem, 0, go, view);
}

CoffeeBuildOrderStartItem::~CoffeeBuildOrderStartItem() {
    // Destory is the way out; this only keeps a forgotten panel from being called.
    RemoveOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
    // The check avoids asking for the timer manager when none exists, as can happen while the
    // program shuts down.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
}

// Must run while coffeeBuildOrderData still points at the old order; once the pointer is replaced
// or reset, that order can no longer be reached to remove the handler.
void CoffeeBuildOrderStartItem::Unbind() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, Unbind, 0);
    RemoveOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
}

// The old order is released before the new one is bound, so passing the same order again does not
// register the handler twice. A null order is accepted: UpdateData then shows the empty state.
void CoffeeBuildOrderStartItem::SetData(std::shared_ptr<CoffeeBuildOrderData> order, DelegateUtils::IntObjDelegate callBack) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, SetData, 0, order, callBack);
    Unbind();
    coffeeBuildOrderData = std::move(order);
    AddOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
    clickCallBack = std::move(callBack);
    UpdateData();
    UpdateRefreshText();
}

// Each cell gets its Destory call before the vector drops its owning pointer. Pointers handed out
// earlier by GetFoodList dangle after this.
void CoffeeBuildOrderStartItem::ClearFoodList() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, ClearFoodList, 0);
    for (const auto& item : foodList)
        if (item) item->Destory();
    foodList.clear();
}

// Rebuilds the cells from nothing on each call, so it can be repeated for any event without
// leaving old dishes behind. The exchange button is not touched here.
void CoffeeBuildOrderStartItem::UpdateData() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, UpdateData, 0);
    ClearFoodList();
    // With no order the prices and the hand-in button are hidden, and the cells are already gone.
    if (!coffeeBuildOrderData) {
        ShowNode(priceNode_0, false);
        ShowNode(priceNode_1, false);
        ShowNode(buttonMake, false);
        return;
    }
    // Cloning goes through the root dialog, reached by way of the owning view. Without it, or
    // without the template, the dishes are left out but the prices and the button are still filled
    // in.
    UICoffeeBuild* root = coffeeBuildOrderView ? coffeeBuildOrderView->GetUICoffeeBuild() : nullptr;
    if (root && coffeeBuildOrderFoodItemTemp) {
        engine::Transform* list = coffeeBuildOrderFoodItemTemp->transform()->parent();
        // A cell per dish, none recycled: no more dishes than the FGROUP table has groups.
        const auto dishes = coffeeBuildOrderData->GetDBItemDataBaseList();
        const auto groups = static_cast<size_t>(TemplateManager::GetInstance()->GetFoodGroupCount());
        const size_t shown = records::Shown(dishes.size(), groups, "PBOrderData", "fGroups");
        for (size_t i = 0; i < shown; ++i) {
            const auto& record = dishes[i];
            engine::GameObject* go = root->InstantiateGameObject(coffeeBuildOrderFoodItemTemp.get(), list);
            // A failed clone costs only its own cell, so foodList can be shorter than the number
            // of dishes to show.
            if (!go) continue;
            go->SetActive(true);
            go->SetName(std::to_string(record->ID));
            go->transform()->SetParent(list, false);
            // Scale and position are set after the parent, so that both are relative to the list
            // the cell now sits in.
            go->transform()->SetLocalScale({1, 1, 1});
            go->transform()->SetLocalPosition({0, 0, 0});
            auto item = std::make_unique<CoffeeBuildOrderFoodItem>(go);
            item->SetData(record);
            item->SetActive(true);
            foodList.push_back(std::move(item));
        }
    } else {
        Log::LogError("CoffeeBuildOrderStartItem: no root dialog or dish template to build the dishes with");
    }
    ShowNode(priceNode_0, true);
    if (priceText_0) SetItemText(priceText_0.get(), std::to_string(coffeeBuildOrderData->GetFinishTip()));
    ShowNode(priceNode_1, true);
    if (priceText_1) SetItemText(priceText_1.get(), GeneralText(coffeeBuildOrderData->GetServerCoin()));
    ShowNode(buttonMake, true);
    if (auto* button = buttonMake ? buttonMake->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(coffeeBuildOrderData->IsOrderCanFinish());
}

// Hours are taken modulo 24 because whole days go in front: 3661 gives "01:01:01", and 90061 gives
// one day, 25 % 24 = 1 hour, 1 minute and 1 second, so "1.01:01:01".
std::string CoffeeBuildOrderStartItem::FormatDuration(uint32_t seconds) {
    HOTFIX_STATIC_FN(CoffeeBuildOrderStartItem, FormatDuration, 0, seconds);
    const uint32_t days = seconds / 86400u;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", (seconds / 3600u) % 24u, (seconds / 60u) % 60u, seconds % 60u);
    return days > 0 ? std::to_string(days) + "." + buffer : std::string(buffer);
}

// The timer is identified by its completion delegate, so this ends the countdown that
// UpdateRefreshText started with mTimerDone.
void CoffeeBuildOrderStartItem::StopTimer() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, StopTimer, 0);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
}

// Picks the free or the paid look of the exchange button. It is also the timer's completion
// callback, so when a countdown ends the count and time are read afresh.
void CoffeeBuildOrderStartItem::UpdateRefreshText() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, UpdateRefreshText, 0);
    // Stopped first on both paths: a countdown left running would write its time over the free
    // count, or run beside the new one.
    StopTimer();
    const uint32_t count = coffeeBuildModuleOrder ? coffeeBuildModuleOrder->GetCurrentRefreshCount() : 0u;
    const uint32_t free = GlobalUint(kFreeRefreshGlobal);
    // The branch ensures count is below free, so the unsigned subtraction cannot wrap. With 3 free
    // and 1 used the text is "2/3"; with 3 used the paid look follows.
    if (count < free) {
        ShowNode(buttonRecommendTextFree, true);
        ShowNode(buttonRecommendRefreshCost, false);
        if (buttonRecommendText)
            SetItemText(buttonRecommendText.get(), std::to_string(free - count) + "/" + std::to_string(free));
        return;
    }
    ShowNode(buttonRecommendTextFree, false);
    ShowNode(buttonRecommendRefreshCost, true);
    if (buttonRecommendRefreshCostText)
        SetItemText(buttonRecommendRefreshCostText.get(), std::to_string(GlobalUint(kRefreshCostGlobal)));
    const uint32_t remaining = coffeeBuildModuleOrder ? coffeeBuildModuleOrder->GetCurrentRefreshTime() : 0u;
    if (buttonRecommendText) SetItemText(buttonRecommendText.get(), FormatDuration(remaining));
    // At 0 no timer is started and the text rests at "00:00:00" until an order-system event calls
    // this method again.
    if (remaining != 0) TimerManager::GetInstance()->AddTimer(static_cast<float>(remaining), mTimerDone, mTimerTick);
}

void CoffeeBuildOrderStartItem::OnTimerTick(std::any remaining) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnTimerTick, 0, remaining);
    // The pointer form of any_cast gives null for a value that is not a float, where the other
    // form would throw.
    const auto* left = std::any_cast<float>(&remaining);
    if (!left || !buttonRecommendText) return;
    // Converting a negative or too large float to an unsigned integer is undefined, hence the
    // clamp before the cast. The fraction is cut off: 59.8 shows as "00:00:59".
    SetItemText(buttonRecommendText.get(), FormatDuration(static_cast<uint32_t>(std::clamp(*left, 0.0f, static_cast<float>(records::kMaxTimerSeconds)))));
}

void CoffeeBuildOrderStartItem::OnDataChangeCallBack(int32_t code, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnDataChangeCallBack, 0, code, param);
    if (code == CoffeeBuildOrderData::CoffeeBuildOrderDataChangeType::updateServerData) UpdateData();
}

// The food store bears on the order as well, so its notice redraws the dishes and asks again
// whether the order can be handed in.
void CoffeeBuildOrderStartItem::OnHangUpModelUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnHangUpModelUpdate, 0, type, param);
    if (type == static_cast<int32_t>(Cafe_HangUpModelType::PBFoodStoreNotify)) UpdateData();
}

// Only the exchange button depends on these two events; a changed order arrives through SetData or
// its own change handler.
void CoffeeBuildOrderStartItem::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnDataRefresh, 0, type, param);
    if (type == static_cast<int32_t>(CoffeeBuildRefreshType::OnPBOrderInfoNotifyUpdate) ||
        type == static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderRefreshUpdate))
        UpdateRefreshText();
}

// Does nothing without an order, as both requests need its id. The exchange button sends at once
// while free exchanges remain and otherwise asks first; the hand-in button sends, or tells why it
// cannot.
void CoffeeBuildOrderStartItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnButtonClick, 0, go);
    if (!go || !coffeeBuildOrderData) return;
    auto proxy = MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>();
    const std::string id = coffeeBuildOrderData->GetSId();
    if (go == buttonRecommend.get()) {
        const uint32_t count = coffeeBuildModuleOrder ? coffeeBuildModuleOrder->GetCurrentRefreshCount() : 0u;
        if (count < GlobalUint(kFreeRefreshGlobal)) {
            proxy->SendPBOrderRefreshREQ(id);
            return;
        }
        std::string message = TextManager::GetInstance()->GetLocalizationString(kTextPaidRefresh, true);
        const std::string cost = std::to_string(GlobalUint(kRefreshCostGlobal));
        // The search goes on behind the inserted cost, so inserted text is never searched again. A
        // cost of "50" placed at position 4 resumes at 6.
        for (size_t at = message.find("{0}"); at != std::string::npos; at = message.find("{0}", at + cost.size()))
            message.replace(at, 3, cost);
        // The order asked about, not whatever the panel shows when the answer comes.
        MsgBoxView::Show(message, DelegateUtils::BoolDelegate([id](bool yes) {
                             if (yes) MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBOrderRefreshREQ(id);
                         }),
                         true, "", "");
    } else if (go == buttonMake.get()) {
        // Asked again at the click, because the button also reports clicks while it is not
        // interactable.
        if (coffeeBuildOrderData->IsOrderCanFinish()) proxy->SendPBOrderRewardREQ(id);
        else BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kTextCannotHandIn, true), {});
    }
}

// Listens to both models only while shown. Each delegate keeps a weak copy of the token, so a
// notice that comes after the panel's end is dropped.
void CoffeeBuildOrderStartItem::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    auto cafe = ModelManager::GetRequired<CoffeeBuildModule>();
    auto hangUp = ModelManager::GetRequired<Cafe_HangUpModel>();
    if (isActive) {
        std::weak_ptr<CoffeeBuildOrderStartItem*> self = mSelf;
        hangUp->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                                if (auto panel = self.lock()) (*panel)->OnHangUpModelUpdate(type, std::move(arg));
                            }));
        cafe->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                              if (auto panel = self.lock()) (*panel)->OnDataRefresh(type, std::move(arg));
                          }));
        isRegistered = true;
    } else if (isRegistered) {
        hangUp->RemoveDelegate(GetGUID());
        cafe->RemoveDelegate(GetGUID());
        isRegistered = false;
    }
}

// The order is let go only after Unbind has used it, and the base class goes last. Clearing
// isRegistered keeps a later hide from removing the delegates a second time.
void CoffeeBuildOrderStartItem::Destory() {
    HOTFIX_VOID(CoffeeBuildOrderStartItem, Destory, 0);
    Unbind();
    coffeeBuildOrderData.reset();
    ClearFoodList();
    StopTimer();
    if (isRegistered) {
        ModelManager::GetRequired<Cafe_HangUpModel>()->RemoveDelegate(GetGUID());
        ModelManager::GetRequired<CoffeeBuildModule>()->RemoveDelegate(GetGUID());
        isRegistered = false;
    }
    GameActor::Destory();
}

// Null before the first SetData and after Destory.
std::shared_ptr<CoffeeBuildOrderData> CoffeeBuildOrderStartItem::GetCoffeeBuildOrderData() {
    HOTFIX_FN(CoffeeBuildOrderStartItem, GetCoffeeBuildOrderData, 0);
    return coffeeBuildOrderData;
}

// The pointers are borrowed: foodList keeps ownership, and the next UpdateData destroys these
// cells.
std::vector<CoffeeBuildOrderFoodItem*> CoffeeBuildOrderStartItem::GetFoodList() {
    HOTFIX_FN(CoffeeBuildOrderStartItem, GetFoodList, 0);
    std::vector<CoffeeBuildOrderFoodItem*> items;
    for (const auto& item : foodList) items.push_back(item.get());
    return items;
}

HOTFIX_EXPOSE(CoffeeBuildOrderStartItem, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
