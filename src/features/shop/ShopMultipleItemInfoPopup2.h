#pragma once
// "uimall_multipleitem2": the quantity popup of an ornament with two prices, a buy button for
// each, and the ornament's luxury value.
#include "features/shop/ShopMultipleItemInfoPopup.h"

namespace client {

class ShopMultipleItemInfoPopup2 : public ShopMultipleItemInfoPopup {
public:
    static constexpr const char* VIEW_NAME = "uimall_multipleitem2";

    ShopMultipleItemInfoPopup2();
    void Init(std::any param) override;
    void RefreshStatus() override;
    int32_t GetMaxCanBuyNum() override;
    void BaseProxy_Awake() { ShopMultipleItemInfoPopup::Awake(); }
    void BaseProxy_Init(std::any param) { ShopItemInfoPopup::Init(param); }
    void BaseProxy_RefreshStatus() { ShopMultipleItemInfoPopup::RefreshStatus(); }
    int32_t BaseProxy_GetMaxCanBuyNum() { return ShopMultipleItemInfoPopup::GetMaxCanBuyNum(); }
    HOTFIX_EXPOSED(ShopMultipleItemInfoPopup2);

    void OnClickBuy2(engine::GameObject* go);

    engine::Ref<engine::GameObject> buttonBuy2, costIconImg2, costNumText2, luxury;

protected:
    void Awake() override;
};

}  // namespace client
