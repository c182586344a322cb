/*
 * Runs the order board: showing it swaps out the main view and the top bar, subscribes to the cafe
 * module and calls SetData, which looks at the first order in the list. An order still in
 * operation goes to the start panel; otherwise the reward view is opened for it. When that view
 * closes, OnRewardUIClosed either loads the next order or hides the board. A reward notice from
 * the module enters the same loop through ShowRewardUI. Hiding reverses the setup and tells the
 * server that the board was left.
 */
#include "features/cafe/views/CoffeeBuildOrderView.h"

#include <utility>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildOrderRewardUI.h"
#include "features/cafe/views/CoffeeBuildOrderStartItem.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

void ShowOrderNode(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Does nothing when there is no root dialog or it has no top bar yet.
void SetTopBar(UICoffeeBuild* root, const std::array<uint32_t, 3>& slots) {
    if (CoffeeTopBar* bar = root ? root->GetCoffeeTopBar() : nullptr) bar->Set(slots[0], slots[1], slots[2]);
}

}  // namespace

// The start panel receives this view while it is still being constructed and only keeps the
// pointer for later, when it needs the root dialog to clone dish cells. Showing the view, not
// constructing it, loads the orders.
CoffeeBuildOrderView::CoffeeBuildOrderView(engine::GameObject* parentObject, UICoffeeBuild* rootDialog, int32_t id)
    : CoffeeBuildBaseView(parentObject, id), uICoffeeBuild(rootDialog), root(parentObject),
      mSelf(std::make_shared<CoffeeBuildOrderView*>(this)) {
    buildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    guestPortrait = FindChildObject(parentObject, "GuestPortrait");
    image = FindChildObject(guestPortrait.get(), "Image");
    talk = FindChildObject(parentObject, "Talk");
    text = FindChildObject(talk.get(), "Text");
    bg2 = FindChildObject(parentObject, "Bg2");
    bg2Image = FindChildObject(bg2.get(), "Image");
    bgCollider = FindChildObject(parentObject, "BgCollider");
    start = FindChildObject(parentObject, "start");
    finsh = FindChildObject(parentObject, "Finsh");
    if (engine::GameObject* special = FindChildObject(parentObject, "Special_Order")) special->SetActive(false);
    coffeeBuildOrderStartItem = std::make_unique<CoffeeBuildOrderStartItem>(start.get(), this);
    RegisterButtonClick(bgCollider.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrderView::OnButtonClick), true);
    HOTFIX_CTOR(CoffeeBuildOrderView, 0, parentObject, rootDialog, id);
}

// Covers a view that goes without Destory; the module may live on, so its delegate is taken out
// here too.
CoffeeBuildOrderView::~CoffeeBuildOrderView() {
    if (buildModule) buildModule->RemoveDelegate(GetGUID());
}

void CoffeeBuildOrderView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrderView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    // The main view is always given the opposite state, so the two are not shown together.
    if (CoffeeBuildMainView* main = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildMainView() : nullptr) main->SetActive(!isActive);
    if (isActive) {
        SetTopBar(uICoffeeBuild, CoffeeBuildConfig::orderTopBarShow);
        std::weak_ptr<CoffeeBuildOrderView*> self = mSelf;
        buildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                                     if (auto board = self.lock()) (*board)->OnDataRefresh(type, std::move(arg));
                                 }));
        // Set before SetData, which can hide the board again when there are no orders; a hide that
        // follows from it then finds the flag set and sends the leave request.
        isEntered = true;
        SetData(true);
        return;
    }
    SetTopBar(uICoffeeBuild, CoffeeBuildConfig::defaultTopBarShow);
    buildModule->RemoveDelegate(GetGUID());
    // Only a board that was shown has anything to leave; the root dialog hides every view
    // when it builds or tears its views down.
    if (isEntered) {
        isEntered = false;
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBLeaveOrderSysREQ();
    }
}

// Shows the front order only; later entries wait their turn. isInit matters just for an empty
// list, where true hides the board and false leaves it open with no guest.
void CoffeeBuildOrderView::SetData(bool isInit) {
    HOTFIX_VOID(CoffeeBuildOrderView, SetData, 0, isInit);
    // The panel and the current order are cleared first, so the reward and empty branches cannot
    // leave the previous order on show.
    if (coffeeBuildOrderStartItem) coffeeBuildOrderStartItem->SetActive(false);
    currentOrderData.reset();
    auto orders = buildModule->GetModuleComponent<CoffeeBuildModuleOrder>();
    const auto* list = orders ? &orders->GetCoffeeBuildOrderDataList() : nullptr;
    if (list && !list->empty()) {
        currentOrderData = list->front();
        if (currentOrderData && currentOrderData->IsOrderInOperate()) {
            if (coffeeBuildOrderStartItem) {
                coffeeBuildOrderStartItem->SetActive(true);
                coffeeBuildOrderStartItem->SetData(currentOrderData, {});
            }
        } else {
            Log::log("---------------------------");
            ShowRewardUI(currentOrderData);
        }
    } else if (isInit) {
        SetActive(false);
    }
    // Runs for every outcome. With no order the guest and the talk bubble are hidden, while the
    // rarity background keeps its last image.
    UpdateCustom(currentOrderData);
    UpdateQuality(currentOrderData);
}

// The reward view calls back when it closes, perhaps after this board is gone, so the callback
// holds only a weak token. The parameter is wrapped as a shared pointer because any_cast needs the
// exact type, and the reward view's Init accepts a shared OrderRewardUIData.
void CoffeeBuildOrderView::ShowRewardUI(std::shared_ptr<CoffeeBuildOrderData> order) {
    HOTFIX_VOID(CoffeeBuildOrderView, ShowRewardUI, 0, order);
    auto data = std::make_shared<CoffeeBuildOrderRewardUI::OrderRewardUIData>();
    data->coffeeBuildOrderData = std::move(order);
    std::weak_ptr<CoffeeBuildOrderView*> self = mSelf;
    data->callBack = DelegateUtils::VoidDelegate([self] {
        if (auto board = self.lock()) (*board)->OnRewardUIClosed();
    });
    if (auto orders = buildModule->GetModuleComponent<CoffeeBuildModuleOrder>()) orders->EnterOrderRewardUI(std::any(data));
}

// Decides what follows a reward. With a count of 2 and orders in the list the front one is loaded;
// with a count of 2 and an empty list the board closes silently; with a count of 0 it closes with
// a message, without looking at the list.
void CoffeeBuildOrderView::OnRewardUIClosed() {
    HOTFIX_VOID(CoffeeBuildOrderView, OnRewardUIClosed, 0);
    auto orders = buildModule->GetModuleComponent<CoffeeBuildModuleOrder>();
    auto count = orders ? orders->GetPBOrderNumNOtify() : nullptr;
    // No count notice yet: as if orders remain.
    if (!count || count->num != 0) {
        if (orders && !orders->GetCoffeeBuildOrderDataList().empty()) SetData(true);
        else SetActive(false);
        return;
    }
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kTextNoOrdersLeft, true), {});
    SetActive(false);
}

// The guest's line depends on the order's state: the normal text while it is in operation, the
// completion text after. Portrait and talk bubble are shown or hidden together.
void CoffeeBuildOrderView::UpdateCustom(std::shared_ptr<CoffeeBuildOrderData> order) {
    HOTFIX_VOID(CoffeeBuildOrderView, UpdateCustom, 0, order);
    if (!order) {
        ShowOrderNode(guestPortrait, false);
        ShowOrderNode(talk, false);
        return;
    }
    ShowOrderNode(guestPortrait, true);
    ShowOrderNode(talk, true);
    if (image) LoadAndSetImage(static_cast<int32_t>(order->GetPeoplePicture()), nullptr, image.get(), false);
    const uint32_t line = order->IsOrderInOperate() ? order->GetTalkNormalTextId() : order->GetTalkCompleteTextId();
    if (text) SetItemText(text.get(), TextManager::GetInstance()->GetLocalizationString(line, true));
}

// The same rarity image goes to the background and to its inner image, each skipped if absent.
void CoffeeBuildOrderView::UpdateQuality(std::shared_ptr<CoffeeBuildOrderData> order) {
    HOTFIX_VOID(CoffeeBuildOrderView, UpdateQuality, 0, order);
    if (!order) return;
    const auto asset = static_cast<int32_t>(order->GetOrderRarityAssetId());
    if (bg2) LoadAndSetImage(asset, nullptr, bg2.get(), false);
    if (bg2Image) LoadAndSetImage(asset, nullptr, bg2Image.get(), false);
}

// Callers must allow for null, as the start panel does before it clones dishes.
UICoffeeBuild* CoffeeBuildOrderView::GetUICoffeeBuild() {
    HOTFIX_FN(CoffeeBuildOrderView, GetUICoffeeBuild, 0);
    return uICoffeeBuild;
}

void CoffeeBuildOrderView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrderView, OnButtonClick, 0, go);
    // The null check matters if the collider is absent: a null click would otherwise equal the
    // empty reference and close the board.
    if (go && go == bgCollider.get()) SetActive(false);
}

// Reacts to a served order only, and ignores a payload that is of another type or null.
// currentOrderData stays as it was; it is next set when the reward view closes and SetData runs.
void CoffeeBuildOrderView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderView, OnDataRefresh, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderReward)) return;
    const auto* served = std::any_cast<std::shared_ptr<CoffeeBuildOrderData>>(&param);
    if (!served || !*served) return;
    ShowRewardUI(*served);
    UpdateCustom(*served);
    UpdateQuality(*served);
}

// The panel is torn down and released before the view's own cleanup. SetData checks the panel
// pointer because it is null from here on.
void CoffeeBuildOrderView::Destory() {
    HOTFIX_VOID(CoffeeBuildOrderView, Destory, 0);
    if (coffeeBuildOrderStartItem) coffeeBuildOrderStartItem->Destory();
    coffeeBuildOrderStartItem.reset();
    buildModule->RemoveDelegate(GetGUID());
    CoffeeBuildBaseView::Destory();
}

// The view keeps ownership, and the result is null after Destory.
CoffeeBuildOrderStartItem* CoffeeBuildOrderView::GetCoffeeBuildOrderStartItem() {
    HOTFIX_FN(CoffeeBuildOrderView, GetCoffeeBuildOrderStartItem, 0);
    return coffeeBuildOrderStartItem.get();
}

// Holds what the last SetData found, so it is null when the list was empty.
std::shared_ptr<CoffeeBuildOrderData> CoffeeBuildOrderView::GetCurrentOrderData() {
    HOTFIX_FN(CoffeeBuildOrderView, GetCurrentOrderData, 0);
    return currentOrderData;
}

HOTFIX_EXPOSE(CoffeeBuildOrderView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
