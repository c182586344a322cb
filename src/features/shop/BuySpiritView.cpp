/*
 * Shows the price of the next spirit purchase and sends the request once the player confirms it.
 * Refresh derives the text and the button's state from QuickBuyModel, and OnClickBuy repeats the
 * same tests before it opens the confirmation. The view keeps no count of its own: while enabled
 * it redraws on model events, which is how a finished purchase becomes visible.
 */
#include "features/shop/BuySpiritView.h"

#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/player/QuickBuyModel.h"
#include "features/player/QuickBuyMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopText.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kSpiritPriceLine = 435;
constexpr uint32_t kSpiritSoldOut = 434;
constexpr uint32_t kSpiritConfirm = 433;

bool SpiritSoldOut() {
    // With a limit of 3, counts 0 to 2 can still buy and 3 or more is sold out. Widening to
    // int64_t compares a 32-bit limit by value, whether it is signed or not.
    return static_cast<int64_t>(ModelManager::GetRequired<QuickBuyModel>()->AlreadyBuyTimesSpirit()) >=
           QuickBuyModel::GetMaxBuySpiritTimes();
}

std::string SpiritNextPrice() {
    // The number already bought selects the price of the next purchase: after 2 purchases it asks
    // with 2. Both callers rule out SpiritSoldOut first, so no price is asked for past the limit.
    return std::to_string(QuickBuyModel::GetSpiritPrice(static_cast<int32_t>(ModelManager::GetRequired<QuickBuyModel>()->AlreadyBuyTimesSpirit())));
}

}  // namespace

HOTFIX_EXPOSE(BuySpiritView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable);

BuySpiritView::BuySpiritView() { HOTFIX_CTOR(BuySpiritView, 0); }

void BuySpiritView::OnConfirmBuy(bool yes) {
    HOTFIX_STATIC_VOID(BuySpiritView, OnConfirmBuy, 0, yes);
    if (yes) MsgProxyManager::GetRequired<QuickBuyMsgProxy>()->SendBuySpirit();
}

void BuySpiritView::Awake() {
    HOTFIX_VOID(BuySpiritView, Awake, 0);
    UIDialog::Awake();
    _buyButton = GetComponent<engine::Button>("ButtonBuy");
    _costText = GetComponent<engine::Text>("ClassText");
    using D = DelegateUtils::GameObjectDelegate;
    if (engine::GameObject* bg = GetItem("AllBg")) RegisterButtonClick(bg, D::Method(this, &BuySpiritView::OnClickBg));
    if (_buyButton) RegisterButtonClick(_buyButton->gameObject(), D::Method(this, &BuySpiritView::OnClickBuy));
}

void BuySpiritView::Start() {
    HOTFIX_VOID(BuySpiritView, Start, 0);
    UIDialog::Start();
    Refresh();
}

void BuySpiritView::OnEnable() {
    HOTFIX_VOID(BuySpiritView, OnEnable, 0);
    UIDialog::OnEnable();
    // The lambdas hold a plain `this`, so OnDisable has to remove them under the same GUID before
    // the view can go away.
    ModelManager::GetRequired<QuickBuyModel>()->AddDelegate(GetGUID(), [this](int32_t, std::any) { Refresh(); });
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(), [this](int32_t ty, std::any) {
        // The user model reports many kinds of change; only a new spirit amount matters to this
        // view.
        if (ty == static_cast<int32_t>(UserDataModelType::UpdateResource_Spirit)) Refresh();
    });
}

void BuySpiritView::OnDisable() {
    HOTFIX_VOID(BuySpiritView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<QuickBuyModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
}

void BuySpiritView::Refresh() {
    HOTFIX_VOID(BuySpiritView, Refresh, 0);
    // Sold out is settled first and returns, since there is no next price to format.
    if (SpiritSoldOut()) {
        if (_costText) _costText->SetText(shoptext::Text(kSpiritSoldOut));
        if (_buyButton) _buyButton->SetInteractable(false);
        return;
    }
    if (_costText)
        _costText->SetText(shoptext::Format(kSpiritPriceLine, {SpiritNextPrice(), std::to_string(QuickBuyModel::GetSpiritCountPerTime())}));
    // Set on each pass, so a button disabled earlier comes back when the model allows buying
    // again.
    if (_buyButton) _buyButton->SetInteractable(ModelManager::GetRequired<QuickBuyModel>()->CanBuySpirit());
}

void BuySpiritView::OnClickBuy(engine::GameObject* go) {
    HOTFIX_VOID(BuySpiritView, OnClickBuy, 0, go);
    // The daily limit disables the button; a click that still comes buys nothing.
    if (SpiritSoldOut() || !ModelManager::GetRequired<QuickBuyModel>()->CanBuySpirit()) return;
    // The box shows the same price and amount as the view. Its callback is a static function, so
    // nothing in it points back to this dialog.
    MsgBoxView::Show(shoptext::Format(kSpiritConfirm, {SpiritNextPrice(), std::to_string(QuickBuyModel::GetSpiritCountPerTime())}),
                     DelegateUtils::BoolDelegate(&BuySpiritView::OnConfirmBuy), true, "", "");
}

void BuySpiritView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(BuySpiritView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

}  // namespace client
