#pragma once
// "uimall_multipleitem": the info popup with a quantity (minus, plus, maximum; minus and plus
// repeat while held), bounded by what the player can pay and the purchases left.
#include "features/shop/ShopItemInfoPopup.h"

namespace client {

class ShopMultipleItemInfoPopup : public ShopItemInfoPopup {
public:
    static constexpr const char* VIEW_NAME = "uimall_multipleitem";

    ShopMultipleItemInfoPopup();
    void RefreshStatus() override;
    virtual int32_t GetMaxCanBuyNum();
    void BaseProxy_Awake() { ShopItemInfoPopup::Awake(); }
    void BaseProxy_RefreshStatus() { ShopItemInfoPopup::RefreshStatus(); }
    HOTFIX_EXPOSED(ShopMultipleItemInfoPopup);

    void OnClickMinus(engine::GameObject* go);
    void OnClickPlus(engine::GameObject* go);
    void OnClickMax(engine::GameObject* go);
    void OnHoldValue(engine::GameObject* go, int32_t value);

    engine::Ref<engine::GameObject> maxButton, minusButton, numText, plusButton;

protected:
    void Awake() override;
};

}  // namespace client
