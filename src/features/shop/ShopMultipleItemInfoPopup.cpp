/*
 * Keeps the chosen quantity in inputNum and redraws the popup around it. The buttons and the
 * held-button callback change that number and then call RefreshStatus, which lowers it if it
 * exceeds the current maximum and updates the buttons, cost and limit text. The maximum comes from
 * the virtual GetMaxCanBuyNum, so a subclass can change the bound without touching the handlers.
 */
#include "features/shop/ShopMultipleItemInfoPopup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "ui/input/LongPress.h"

namespace client {

HOTFIX_EXPOSE(ShopMultipleItemInfoPopup, BaseProxy_Awake, BaseProxy_RefreshStatus);

ShopMultipleItemInfoPopup::ShopMultipleItemInfoPopup() { HOTFIX_CTOR(ShopMultipleItemInfoPopup, 0); }

void ShopMultipleItemInfoPopup::Awake() {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, Awake, 0);
    ShopItemInfoPopup::Awake();
    maxButton = GetItem("ButtonMax");
    minusButton = GetItem("ButtonMinus");
    plusButton = GetItem("ButtonPlus");
    engine::GameObject* purchase = GetItem("MultipleItemPurchase");
    engine::Transform* text = purchase ? purchase->transform()->Find("DescriptionBg/Text") : nullptr;
    numText = text ? text->gameObject() : nullptr;
    RegisterButtonClick(minusButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ShopMultipleItemInfoPopup::OnClickMinus));
    RegisterButtonClick(plusButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ShopMultipleItemInfoPopup::OnClickPlus));
    RegisterButtonClick(maxButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ShopMultipleItemInfoPopup::OnClickMax));
    // Shared by minus and plus. An existing LongPress on the button is reused, so a second one is
    // not added.
    auto hold = [this](engine::GameObject* button, bool up) {
        if (!button) return;
        LongPress* press = button->GetComponent<LongPress>();
        if (!press) press = button->AddComponent<LongPress>();
        press->SetParams(LongPress::ParamsDelegate([this, up]() {
                             // Current value, bound and step. They are computed whenever the
                             // delegate is called, so the bound follows the player's balance
                             // instead of staying as it was in Awake.
                             return up ? std::make_tuple(inputNum, GetMaxCanBuyNum(), 1) : std::make_tuple(inputNum, 1, -1);
                         }),
                         LongPress::ValueDelegate::Method(this, &ShopMultipleItemInfoPopup::OnHoldValue), nullptr, nullptr);
    };
    hold(minusButton.get(), false);
    hold(plusButton.get(), true);
}

int32_t ShopMultipleItemInfoPopup::GetMaxCanBuyNum() {
    HOTFIX_FN(ShopMultipleItemInfoPopup, GetMaxCanBuyNum, 0);
    if (!shopItemData) return 0;
    // With 250 owned and a price of 60, 250 / 60 gives 4 affordable; with 3 purchases left the
    // result is 3.
    const uint32_t owned = ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(shopItemData->priceType, shopItemData->priceId);
    // A price of 0 is no valid row; nothing can be counted against it.
    const uint32_t affordable = shopItemData->priceCount == 0 ? 0 : owned / shopItemData->priceCount;
    const uint32_t left = model ? model->GetCanBuyTimes(shopItemData) : 0;
    // Kept within the signed range the quantity is counted in.
    return static_cast<int32_t>(std::min({affordable, left, static_cast<uint32_t>(INT32_MAX)}));
}

void ShopMultipleItemInfoPopup::RefreshStatus() {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, RefreshStatus, 0);
    if (!shopItemData) return;
    const int32_t max = GetMaxCanBuyNum();
    // Lowers the quantity but not below 1: 5 with a maximum of 3 becomes 3, and with a maximum of
    // 0 becomes 1. The popup therefore still shows the price of one when nothing can be bought.
    if (max < inputNum) inputNum = std::max(max, 1);
    SetButtonInteractable(minusButton.get(), inputNum > 1);
    SetButtonInteractable(plusButton.get(), max >= 2 && inputNum < max);
    SetText(numText.get(), std::to_string(inputNum));
    // Multiplied in 64 bits, since the total can pass the 32-bit range: 100000 pieces at 50000
    // cost 5000000000.
    SetText(costNumText.get(), std::to_string(static_cast<int64_t>(inputNum) * shopItemData->priceCount));
    SetText(limitedText.get(), shopItemData->GetLimitText());
}

void ShopMultipleItemInfoPopup::OnClickMinus(engine::GameObject* go) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, OnClickMinus, 0, go);
    inputNum = std::max(1, inputNum - 1);
    RefreshStatus();
}

void ShopMultipleItemInfoPopup::OnClickPlus(engine::GameObject* go) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, OnClickPlus, 0, go);
    // The inner max keeps the bound at 1 or more. At quantity 3 with maximum 3, min(3, 4) stays 3;
    // with maximum 0 the result is 1.
    inputNum = std::min(std::max(1, GetMaxCanBuyNum()), inputNum + 1);
    RefreshStatus();
}

void ShopMultipleItemInfoPopup::OnClickMax(engine::GameObject* go) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, OnClickMax, 0, go);
    inputNum = std::max(1, GetMaxCanBuyNum());
    RefreshStatus();
}

void ShopMultipleItemInfoPopup::OnHoldValue(engine::GameObject* go, int32_t value) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup, OnHoldValue, 0, go, value);
    // Taken as it comes; RefreshStatus then lowers it if the maximum has dropped in the meantime.
    inputNum = value;
    RefreshStatus();
}

}  // namespace client
