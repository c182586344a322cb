/*
 * Fills a panel with the figures of one order and follows that order's change events. SetData
 * leaves the old order, joins the new one and writes the texts; later events reach
 * OnDataChangeCallBack, which passes server updates on to UpdateState. The handler points at this
 * panel, so it has to be taken off the order before the order is replaced or the panel goes.
 */
#include "features/cafe/views/CoffeeBuildOrderFinishItem.h"

#include <cstdio>
#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/model/IOrderData.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"

namespace client {

namespace {

void OrderFinishItemShow(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Seven significant digits without trailing zeros: 120 prints as "120" and 12.5 as "12.5", while
// 12345678 turns into "1.234568e+07". The longest result fits well within the buffer.
std::string General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Several parts share the child names PriceText and PriceIcon, so each is searched for below its
// own parent node, which must be found first.
CoffeeBuildOrderFinishItem::CoffeeBuildOrderFinishItem(engine::GameObject* go, CoffeeBuildOrderView* view)
    : GameActor(go), coffeeBuildOrderView(view) {
    itemStateText_1 = FindChildObject(go, "ItemStateText_1");
    priceNode_0 = FindChildObject(go, "PriceNode_0");
    priceText_0 = FindChildObject(priceNode_0.get(), "PriceText");
    priceIcon_0 = FindChildObject(priceNode_0.get(), "PriceIcon");
    priceNode_1 = FindChildObject(go, "PriceNode_1");
    priceText_1 = FindChildObject(priceNode_1.get(), "PriceText");
    priceIcon_1 = FindChildObject(priceNode_1.get(), "PriceIcon");
    number = FindChildObject(go, "Number");
    number_PriceText = FindChildObject(number.get(), "PriceText");
    cafeNumber = FindChildObject(go, "Cafe_Number");
    cafeExpNumber = FindChildObject(cafeNumber.get(), "PriceText");
    buttonMake = FindChildObject(go, "ButtonMake");
    RegisterButtonClick(buttonMake.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrderFinishItem::OnButtonClick),
                        true);
    // Both delegates are kept as members so that the very same ones can be handed over again for
    // removal.
    mOrderHandler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildOrderFinishItem::OnDataChangeCallBack);
    mSliderTimer = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildOrderFinishItem::UpdateSlider);
    HOTFIX_CTOR(CoffeeBuildOrderFinishItem, 0, go, view);
}

// Both delegates hold a plain pointer to this panel, so an order or timer that kept one would call
// into a destroyed object.
CoffeeBuildOrderFinishItem::~CoffeeBuildOrderFinishItem() {
    RemoveOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
    // The panel may go after the timer manager at shutdown, hence the test before asking for it.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mSliderTimer);
}

// Takes the handler off the current order but keeps the order itself. It also runs when no order
// is set, as on the first SetData.
void CoffeeBuildOrderFinishItem::Unbind() {
    HOTFIX_VOID(CoffeeBuildOrderFinishItem, Unbind, 0);
    RemoveOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
}

// Unbind has to come first: once the member is replaced, the old order can no longer be reached to
// remove the handler. A null order hides the five detail nodes and stops there.
void CoffeeBuildOrderFinishItem::SetData(std::shared_ptr<IOrderData> order, DelegateUtils::IntObjDelegate callBack_) {
    HOTFIX_VOID(CoffeeBuildOrderFinishItem, SetData, 0, order, callBack_);
    Unbind();
    coffeeBuildOrderData = std::move(order);
    callBack = std::move(callBack_);
    if (!coffeeBuildOrderData) {
        for (const auto* go : {&priceNode_0, &priceNode_1, &itemStateText_1, &number, &cafeNumber}) OrderFinishItemShow(*go, false);
        return;
    }
    AddOrderChangeHandler(coffeeBuildOrderData.get(), mOrderHandler);
    // What follows belongs to the cafe's own orders.
    auto cafeOrder = std::dynamic_pointer_cast<CoffeeBuildOrderData>(coffeeBuildOrderData);
    // Another kind of order stays bound for its events, but its texts are not written.
    if (!cafeOrder) return;
    if (priceText_0) SetItemText(priceText_0.get(), General(cafeOrder->GetServerCoin()));
    if (priceText_1) SetItemText(priceText_1.get(), std::to_string(cafeOrder->GetFinishTip()));
    TextManager* texts = TextManager::GetInstance();
    std::string line = texts->GetLocalizationString(kTextGuestLine, true);
    const std::string name = texts->GetLocalizationString(cafeOrder->GetPeopleName(), true);
    // Replaces each placeholder and searches on behind the inserted name, so a name that itself
    // contains {0} cannot loop forever. With "Guest", the line "{0}: thanks, {0}!" becomes "Guest:
    // thanks, Guest!", the second search starting at position 5.
    for (size_t at = line.find("{0}"); at != std::string::npos; at = line.find("{0}", at + name.size())) line.replace(at, 3, name);
    if (itemStateText_1) SetItemText(itemStateText_1.get(), line);
    if (number_PriceText) SetItemText(number_PriceText.get(), "+" + std::to_string(cafeOrder->GetOrderFamiliar()));
    if (cafeExpNumber) SetItemText(cafeExpNumber.get(), "+" + std::to_string(cafeOrder->GetOrderAddCafeExp()));
}

// Hides the whole order view, not just this panel.
void CoffeeBuildOrderFinishItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrderFinishItem, OnButtonClick, 0, go);
    if (go && go == buttonMake.get() && coffeeBuildOrderView) coffeeBuildOrderView->SetActive(false);
}

// Other change codes are ignored, and param is not read.
void CoffeeBuildOrderFinishItem::OnDataChangeCallBack(int32_t code, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderFinishItem, OnDataChangeCallBack, 0, code, param);
    if (code == CoffeeBuildOrderData::CoffeeBuildOrderDataChangeType::updateServerData) UpdateState();
}

// Lets go of the order and the timer before the base class tears down. The destructor repeats the
// removals for a panel that is deleted without this call.
void CoffeeBuildOrderFinishItem::Destory() {
    HOTFIX_VOID(CoffeeBuildOrderFinishItem, Destory, 0);
    Unbind();
    coffeeBuildOrderData.reset();
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mSliderTimer);
    GameActor::Destory();
}

void CoffeeBuildOrderFinishItem::UpdateState() { HOTFIX_VOID(CoffeeBuildOrderFinishItem, UpdateState, 0); }

void CoffeeBuildOrderFinishItem::UpdateSlider() { HOTFIX_VOID(CoffeeBuildOrderFinishItem, UpdateSlider, 0); }

void CoffeeBuildOrderFinishItem::SetLockState(bool isLock) { HOTFIX_VOID(CoffeeBuildOrderFinishItem, SetLockState, 0, isLock); }

void CoffeeBuildOrderFinishItem::SetSelect(int32_t index) { HOTFIX_VOID(CoffeeBuildOrderFinishItem, SetSelect, 0, index); }

// Null before the first SetData and again after Destory.
std::shared_ptr<IOrderData> CoffeeBuildOrderFinishItem::GetCoffeeBuildOrderData() {
    HOTFIX_FN(CoffeeBuildOrderFinishItem, GetCoffeeBuildOrderData, 0);
    return coffeeBuildOrderData;
}

// The exposed method runs GameActor::Destory alone, without the unbinding done in Destory above.
HOTFIX_EXPOSE(CoffeeBuildOrderFinishItem, BaseProxy_Destory);

}  // namespace client
