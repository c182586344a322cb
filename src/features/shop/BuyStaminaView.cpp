/*
 * Sells the next lot of stamina and lets the player choose how many stamina items to use. Refresh
 * is the one place that draws: it reads the purchase count from QuickBuyModel and the items held
 * from UserDataModel, and lowers _inputNum to what GetMaxUseItemNum allows. The plus and minus
 * clicks change _inputNum and then call Refresh, and model events call it too while the view is
 * enabled. Buying passes through a confirmation box; using items sends its request directly.
 */
#include "features/shop/BuyStaminaView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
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

constexpr uint32_t kStaminaPriceLine = 296;
constexpr uint32_t kStaminaSoldOut = 295;
constexpr uint32_t kStaminaConfirm = 293;

// Takes a null button, so Refresh can set the states without testing each control the layout may
// lack.
void StaminaInteractable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

HOTFIX_EXPOSE(BuyStaminaView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable, _inputNum);

BuyStaminaView::BuyStaminaView() { HOTFIX_CTOR(BuyStaminaView, 0); }

int32_t BuyStaminaView::GetMaxUseItemNum() {
    HOTFIX_STATIC_FN(BuyStaminaView, GetMaxUseItemNum, 0);
    auto user = ModelManager::GetRequired<UserDataModel>();
    const uint32_t current = user->GetPBItemCount(TemplateConst::RESOURCEITEM, TemplateConst::RESOURCE_STAMINA_ID);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::PLAYERLV* level = tables ? tables->GetPLAYERLVById(user->GetRoleLevel()) : nullptr;
    // A level without a row gives a cap of 0, so the next test returns 0 and no item can be used.
    const uint32_t cap = level ? level->stamina_max : 0;
    // This return also protects the subtraction below: both values are unsigned, and a current
    // amount above the cap would wrap to a huge gap.
    if (current >= cap) return 0;
    const int32_t held = static_cast<int32_t>(user->GetPBItemCount(StaminaItemType, StaminaItemId));
    const uint32_t perItem = QuickBuyModel::GetItemAddStaminaCount();
    // An item worth nothing can not fill the gap: the items held are the bound.
    if (perItem == 0) return held;
    // The division is done in float so that ceil has a fraction to round up. With a cap of 120, 95
    // now and 20 per item, 25 / 20 = 1.25 gives 2, where integer division would give 1. With only
    // 1 item held the result is 1.
    const float need = std::ceil(static_cast<float>(cap - current) / static_cast<float>(perItem));
    return std::min(held, static_cast<int32_t>(need));
}

void BuyStaminaView::OnConfirmBuy(bool yes) {
    HOTFIX_STATIC_VOID(BuyStaminaView, OnConfirmBuy, 0, yes);
    // Nothing is redrawn here; the view follows when the quick-buy model or the stamina amount
    // reports a change.
    if (yes) MsgProxyManager::GetRequired<QuickBuyMsgProxy>()->SendBuyStamina();
}

void BuyStaminaView::Awake() {
    HOTFIX_VOID(BuyStaminaView, Awake, 0);
    UIDialog::Awake();
    _buyButton = GetComponent<engine::Button>("ButtonBuyStamina");
    _costText = GetComponent<engine::Text>("ClassText");
    _inputNumText = GetComponent<engine::Text>("DescriptionText");
    engine::GameObject* item = GetItem("StaminaItem");
    // Count and ItemIcon are looked up inside StaminaItem, so without that item both stay null and
    // the later steps pass over them.
    engine::GameObject* count = item ? GetItem(item, "Count") : nullptr;
    _itemCountText = count ? count->GetComponent<engine::Text>() : nullptr;
    _itemIcon = item ? GetItem(item, "ItemIcon") : nullptr;
    _minusButton = GetComponent<engine::Button>("ButtonMinus");
    _plusButton = GetComponent<engine::Button>("ButtonPlus");
    _useButton = GetComponent<engine::Button>("ButtonBuyItem");
    using D = DelegateUtils::GameObjectDelegate;
    if (engine::GameObject* bg = GetItem("AllBg")) RegisterButtonClick(bg, D::Method(this, &BuyStaminaView::OnClickBg));
    if (_buyButton) RegisterButtonClick(_buyButton->gameObject(), D::Method(this, &BuyStaminaView::OnClickBuy));
    if (_minusButton) RegisterButtonClick(_minusButton->gameObject(), D::Method(this, &BuyStaminaView::OnClickMinus));
    if (_plusButton) RegisterButtonClick(_plusButton->gameObject(), D::Method(this, &BuyStaminaView::OnClickPlus));
    if (_useButton) RegisterButtonClick(_useButton->gameObject(), D::Method(this, &BuyStaminaView::OnClickUse));
}

void BuyStaminaView::Start() {
    HOTFIX_VOID(BuyStaminaView, Start, 0);
    UIDialog::Start();
    if (_itemIcon)
        LoadAndSetImage(static_cast<int32_t>(ItemDataManager::GetInstance()->GetItemIcon(StaminaItemType, StaminaItemId)), {},
                        _itemIcon.get(), false);
    // Opens with the largest useful count instead of the field's initial 1. It has to be set
    // before Refresh, which lowers the count but does not raise it.
    _inputNum = GetMaxUseItemNum();
    Refresh();
}

void BuyStaminaView::OnEnable() {
    HOTFIX_VOID(BuyStaminaView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<QuickBuyModel>()->AddDelegate(GetGUID(), [this](int32_t, std::any) { Refresh(); });
    // Stamina is the user-model change that moves the gap to the cap, and with it the largest
    // useful count. The other types are skipped.
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(), [this](int32_t ty, std::any) {
        if (ty == static_cast<int32_t>(UserDataModelType::UpdateResource_Stamina)) Refresh();
    });
}

void BuyStaminaView::OnDisable() {
    HOTFIX_VOID(BuyStaminaView, OnDisable, 0);
    UIDialog::OnDisable();
    // Both delegates hold a plain `this`; left registered, they would call Refresh on a disabled
    // or destroyed view.
    ModelManager::GetRequired<QuickBuyModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
}

void BuyStaminaView::Refresh() {
    HOTFIX_VOID(BuyStaminaView, Refresh, 0);
    auto quick = ModelManager::GetRequired<QuickBuyModel>();
    const uint32_t bought = quick->AlreadyBuyTimesStamina();
    // The limit is tested before the price is asked for, because `bought` selects the next price
    // and has none once the limit is reached.
    if (bought < QuickBuyModel::GetMaxBuyStaminaTimes()) {
        const std::string price = std::to_string(QuickBuyModel::GetStaminaPrice(static_cast<int32_t>(bought)));
        if (_costText)
            _costText->SetText(shoptext::Format(kStaminaPriceLine, {price, std::to_string(QuickBuyModel::GetStaminaCountPerTime())}));
        StaminaInteractable(_buyButton.get(), quick->CanBuyStamina());
    } else {
        if (_costText) _costText->SetText(shoptext::Text(kStaminaSoldOut));
        StaminaInteractable(_buyButton.get(), false);
    }
    const int32_t maxUse = GetMaxUseItemNum();
    // Stamina may have risen or items been spent since the last pass. A choice of 3 with a new
    // maximum of 1 becomes 1, and with a maximum of 0 becomes 0, which turns the use button off.
    if (_inputNum > maxUse) _inputNum = maxUse;
    StaminaInteractable(_minusButton.get(), _inputNum > 1);
    // With a maximum of 3, a count of 1 allows only plus, 2 allows both and 3 only minus. With a
    // maximum of 1 there is nothing to choose, so both are off while the use button stays on.
    StaminaInteractable(_plusButton.get(), maxUse >= 2 && _inputNum < maxUse);
    StaminaInteractable(_useButton.get(), _inputNum > 0);
    if (_inputNumText) _inputNumText->SetText(std::to_string(_inputNum));
    const uint32_t held = ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(StaminaItemType, StaminaItemId);
    if (_itemCountText) _itemCountText->SetText(std::to_string(held));
}

void BuyStaminaView::OnClickBuy(engine::GameObject* go) {
    HOTFIX_VOID(BuyStaminaView, OnClickBuy, 0, go);
    auto quick = ModelManager::GetRequired<QuickBuyModel>();
    // The daily limit disables the button; a click that still comes buys nothing.
    if (quick->AlreadyBuyTimesStamina() >= QuickBuyModel::GetMaxBuyStaminaTimes() || !quick->CanBuyStamina()) return;
    // The count is read again at the click, so the box quotes the price that holds now, not the
    // one last drawn.
    const std::string price = std::to_string(QuickBuyModel::GetStaminaPrice(static_cast<int32_t>(quick->AlreadyBuyTimesStamina())));
    MsgBoxView::Show(shoptext::Format(kStaminaConfirm, {price, std::to_string(QuickBuyModel::GetStaminaCountPerTime())}),
                     DelegateUtils::BoolDelegate(&BuyStaminaView::OnConfirmBuy), true, "", "");
}

void BuyStaminaView::OnClickMinus(engine::GameObject* go) {
    HOTFIX_VOID(BuyStaminaView, OnClickMinus, 0, go);
    // Stops at 1, since using 0 items is no choice. If the maximum is 0, the Refresh that follows
    // brings the 1 back down to 0.
    _inputNum = std::max(1, _inputNum - 1);
    Refresh();
}

void BuyStaminaView::OnClickPlus(engine::GameObject* go) {
    HOTFIX_VOID(BuyStaminaView, OnClickPlus, 0, go);
    // The maximum is worked out anew for each click. The inner max keeps the bound at 1 or more;
    // when no item can be used, Refresh still lowers the result to 0.
    _inputNum = std::min(_inputNum + 1, std::max(1, GetMaxUseItemNum()));
    Refresh();
}

void BuyStaminaView::OnClickUse(engine::GameObject* go) {
    HOTFIX_VOID(BuyStaminaView, OnClickUse, 0, go);
    if (_inputNum <= 0) return;
    // _inputNum is not reset after sending. It keeps its value until a Refresh finds a smaller
    // maximum.
    MsgProxyManager::GetRequired<QuickBuyMsgProxy>()->SendUseItemStamina(_inputNum);
}

void BuyStaminaView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(BuyStaminaView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

}  // namespace client
