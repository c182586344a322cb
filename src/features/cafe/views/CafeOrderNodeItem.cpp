/*
 * Keeps one node of the cafe bar in step with the cafe's orders and turns its taps into requests.
 * The constructor listens to the cafe module and to the user data, then InitAsset finds the child
 * objects and draws the first state. From then on the model events decide which of the head, the
 * count and the visibility to redraw. A tap sends a request, opens the purchase window or shows a
 * tip, and the answer to an entry request comes back as a model event. Destory ends both
 * subscriptions.
 */
#include "features/cafe/views/CafeOrderNodeItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/TBlackBoard.h"
#include "features/cafe/views/UICafeOrderPurchase.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Replaces the first {0} only and returns a format without one unchanged: "{0} left" with "3"
// gives "3 left". The 3 in the replace call is the length of the marker.
std::string OrderNodeFill(std::string format, const std::string& value) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

std::shared_ptr<CoffeeBuildModuleOrder> OrderNodeOrders(const std::shared_ptr<CoffeeBuildModule>& model) {
    return model ? model->GetModuleComponent<CoffeeBuildModuleOrder>() : nullptr;
}

}  // namespace

// coffeeBuildModule and mAlive are set in the initializer list because the body needs both: the
// listeners go through mAlive, and InitAsset reads the module at once.
CafeOrderNodeItem::CafeOrderNodeItem(engine::GameObject* node, UICoffeeBuild* root)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()), uICoffeeBuild(root),
      mAlive(std::make_shared<CafeOrderNodeItem*>(this)) {
    // The listeners hold a weak pointer to mAlive in place of a bare this, so an event that
    // arrives after the node is gone finds nothing to lock and is dropped.
    std::weak_ptr<CafeOrderNodeItem*> alive = mAlive;
    coffeeBuildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([alive](int32_t type, std::any param) {
                                       if (auto p = alive.lock(); p && *p) (*p)->OnModelDataUpdate(type, std::move(param));
                                   }));
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate([alive](int32_t type, std::any param) {
            if (auto p = alive.lock(); p && *p) (*p)->OnUserDataModelUpdate(type, std::move(param));
        }));
    InitAsset();
    HOTFIX_CTOR(CafeOrderNodeItem, 0, node, root);
}

// A listener that has already locked mAlive keeps that pointer alive past this object; setting the
// node inside it to null makes the listener's second test fail as well.
CafeOrderNodeItem::~CafeOrderNodeItem() { *mAlive = nullptr; }

// A child that isn't found stays null, and the drawing methods test for that before use.
void CafeOrderNodeItem::InitAsset() {
    HOTFIX_VOID(CafeOrderNodeItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    head = FindChildObject(node, "Head");
    m_defaultOrderHeadIcon = FindChildObject(node, "default_order_head_icon");
    buttonOrder = FindChildObject(node, "ButtonOrder");
    orderValueText = FindChildObject(node, "OrderValueText");
    orderText = FindChildObject(node, "OrderText");
    shopingButton = FindChildObject(node, "ShopingButton");
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &CafeOrderNodeItem::OnButtonClick);
    if (buttonOrder) RegisterButtonClick(buttonOrder.get(), click, true);
    if (shopingButton) RegisterButtonClick(shopingButton.get(), click, true);
    ResetActiveState();
    UpdateOrderNum();
}

// In the normal mode with the module open, 3 orders left and none waiting hides the node, 3 left
// and one waiting shows it, and 0 left shows it even with none waiting. Before a count notice has
// come, only a waiting order shows it.
void CafeOrderNodeItem::ResetActiveState() {
    HOTFIX_VOID(CafeOrderNodeItem, ResetActiveState, 0);
    using BuildMode = CoffeeBuildConfig::BuildMode;
    TBlackBoard* board = uICoffeeBuild ? uICoffeeBuild->GetBlackBoard() : nullptr;
    // Without a root or a board the mode counts as normal, so the other conditions alone decide.
    const BuildMode mode = board ? board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) : BuildMode::Normal;
    auto orders = OrderNodeOrders(coffeeBuildModule);
    auto notice = orders ? orders->GetPBOrderNumNOtify() : nullptr;
    const bool waiting = orders && !orders->GetCoffeeBuildOrderDataList().empty();
    const bool show = mode == BuildMode::Normal && ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpen(kOrderModuleId) &&
                      ((notice && notice->num == 0) || waiting);
    SetActive(show);
}

// Leaves the old text in place when the count notice, the text object or the cafe level's row is
// missing.
void CafeOrderNodeItem::UpdateOrderNum() {
    HOTFIX_VOID(CafeOrderNodeItem, UpdateOrderNum, 0);
    auto orders = OrderNodeOrders(coffeeBuildModule);
    auto notice = orders ? orders->GetPBOrderNumNOtify() : nullptr;
    if (!notice || !orderValueText) return;
    auto manage = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleManage>();
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    // The level is tested before the cast because a negative one would turn into a huge unsigned
    // level.
    const tvrtemplate::CAFELV* row = level >= 0 ? TemplateManager::GetInstance()->GetCafeLvByLevel(static_cast<uint32_t>(level)) : nullptr;
    if (!row) return;
    // The inner fill colours the orders left and the outer one the whole line, so 3 left of 10
    // reads 3/10 with the 3 in its own colour.
    const std::string left = OrderNodeFill(kCountFormat, std::to_string(notice->num));
    SetItemText(orderValueText.get(), OrderNodeFill(kCountLineFormat, left + "/" + std::to_string(row->total_order_amount)));
}

// An empty list and a null first order both count as nobody waiting, and the default icon then
// takes the place of the customer's head.
void CafeOrderNodeItem::SetOrderHead() {
    HOTFIX_VOID(CafeOrderNodeItem, SetOrderHead, 0);
    auto orders = OrderNodeOrders(coffeeBuildModule);
    const auto* list = orders ? &orders->GetCoffeeBuildOrderDataList() : nullptr;
    const bool waiting = list && !list->empty() && list->front();
    if (head) head->SetActive(waiting);
    if (m_defaultOrderHeadIcon) m_defaultOrderHeadIcon->SetActive(!waiting);
    if (waiting && head) LoadAndSetImage(static_cast<int32_t>(list->front()->GetPeopleIcon()), nullptr, head.get(), false);
}

// Events about the level, the list or the count also run ResetActiveState, since the list and the
// count both decide whether the node shows.
void CafeOrderNodeItem::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CafeOrderNodeItem, OnModelDataUpdate, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
        case CoffeeBuildRefreshType::OnPBCafeLvUpdate:
            ResetActiveState();
            UpdateOrderNum();
            break;
        // The answer to the request that OnButtonClick sends: only now is the order view shown, if
        // the root has one.
        case CoffeeBuildRefreshType::OnPBEnterOrderSysACKUpdate:
            if (auto* view = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildViewByType<CoffeeBuildOrderView>() : nullptr)
                view->SetActive(true);
            break;
        case CoffeeBuildRefreshType::OnOrderAdd:
        case CoffeeBuildRefreshType::OnOrderRemove:
            SetOrderHead();
            ResetActiveState();
            break;
        case CoffeeBuildRefreshType::OnOrderNumUpdate:
            UpdateOrderNum();
            ResetActiveState();
            break;
        default:
            break;
    }
}

void CafeOrderNodeItem::OnUserDataModelUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CafeOrderNodeItem, OnUserDataModelUpdate, 0, type, param);
    if (type == static_cast<int32_t>(UserDataModelType::UpdateLevelUp)) ResetActiveState();
}

// InitAsset doesn't set the head, so it is brought up to date when the node becomes visible.
void CafeOrderNodeItem::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CafeOrderNodeItem, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (isActive) SetOrderHead();
}

// One handler serves both buttons and tells them apart by the object tapped. The order button
// checks the module first and then the list, so no entry request goes out with nobody waiting.
void CafeOrderNodeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CafeOrderNodeItem, OnButtonClick, 0, go);
    if (!go) return;
    auto orders = OrderNodeOrders(coffeeBuildModule);
    if (go == buttonOrder.get()) {
        if (!ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kOrderModuleId)) return;
        if (orders && !orders->GetCoffeeBuildOrderDataList().empty())
            MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBEnterOrderSysREQ();
        else
            BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kNoOrderWaitingText, true), {});
    } else if (go == shopingButton.get()) {
        // A missing order component is treated like a purchase limit of 0: the tip is shown and no
        // window opens.
        if (orders && orders->GetMaxBuyCount() != 0) {
            auto param = std::make_shared<UICafeOrderPurchase::UICafeOrderPurchaseParam>();
            // A static callback needs no node, so the purchase window may outlive this one.
            param->callBack = DelegateUtils::IntDelegate::Static(&CafeOrderNodeItem::OnPurchaseChosen);
            coffeeBuildModule->ShowUICafeOrderPurchase(std::any(param));
        } else {
            BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kNoPurchaseLeftText, true), {});
        }
    }
}

void CafeOrderNodeItem::OnPurchaseChosen(int count) {
    HOTFIX_STATIC_VOID(CafeOrderNodeItem, OnPurchaseChosen, 0, count);
    if (count > 0) MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBOrderBuyTimesREQ(count);
}

// Both removals use the GUID the constructor registered with, which ties the listeners to this
// node.
void CafeOrderNodeItem::Destory() {
    HOTFIX_VOID(CafeOrderNodeItem, Destory, 0);
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
    if (auto users = ModelManager::GetRequired<UserDataModel>()) users->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(CafeOrderNodeItem, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
