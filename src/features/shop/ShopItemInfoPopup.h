#pragma once
// "uimall_iteminfo": the simple popup with the list of what one purchase gives and the limit line.
#include "features/shop/ShopItemSimpleInfoPopup.h"

namespace client {

class ShopItemInfoPopup : public ShopItemSimpleInfoPopup {
public:
    static constexpr const char* VIEW_NAME = "uimall_iteminfo";

    ShopItemInfoPopup();
    void Init(std::any param) override;
    void RefreshStatus() override;
    void BaseProxy_Awake() { ShopItemSimpleInfoPopup::Awake(); }
    void BaseProxy_Init(std::any param) { ShopItemSimpleInfoPopup::Init(param); }
    void BaseProxy_RefreshStatus() { ShopItemSimpleInfoPopup::RefreshStatus(); }
    HOTFIX_EXPOSED(ShopItemInfoPopup);

    engine::Ref<engine::GameObject> limitedText, scrollContent, productTemplate;

protected:
    void Awake() override;
    // The product rows of the record, one copy of the template each.
    void FillProducts();
};

}  // namespace client
