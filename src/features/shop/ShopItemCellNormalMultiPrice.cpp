/*
 * Adds a two-price node beside the single one and shows exactly one of them on each refresh. Both
 * are filled every time, whichever is visible.
 */
#include "features/shop/ShopItemCellNormalMultiPrice.h"

#include <string>

#include "core/Hotfix.h"
#include "features/shop/ShopItemData.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

HOTFIX_EXPOSE(ShopItemCellNormalMultiPrice, BaseProxy_Init, BaseProxy_RefreshWithData);

ShopItemCellNormalMultiPrice::ShopItemCellNormalMultiPrice() { HOTFIX_CTOR(ShopItemCellNormalMultiPrice, 0); }

void ShopItemCellNormalMultiPrice::Init(engine::GameObject* slot) {
    HOTFIX_VOID(ShopItemCellNormalMultiPrice, Init, 0, slot);
    ShopItemCellNormal::Init(slot);
    if (!gameObject) return;
    _priceNode = Find("PriceNode");
    _priceNode2 = Find("DoublePriceNode");
    _costImage1 = Find("DoublePriceNode/PriceIcon");
    cost_text1 = Find("DoublePriceNode/PriceText");
    _costImage2 = Find("DoublePriceNode/PriceIcon2");
    cost_text2 = Find("DoublePriceNode/PriceText2");
}

void ShopItemCellNormalMultiPrice::RefreshWithData(std::shared_ptr<ShopItemData> data) {
    HOTFIX_VOID(ShopItemCellNormalMultiPrice, RefreshWithData, 0, data);
    // The base still loads the icon under PriceNode, even when that node is about to be hidden,
    // because that load's callback is what makes the slot opaque again.
    ShopItemCellNormal::RefreshWithData(data);
    if (!data) return;
    const bool two = data->IsMultiPrice();
    Show(_priceNode.get(), !two);
    Show(_priceNode2.get(), two);
    // The empty callback means these two icons do not take part in revealing the slot.
    if (_costImage1) UIAssetSpecify::LoadAndSetSprite(_costImage1.get(), static_cast<int32_t>(data->costIcon), false, {});
    SetText(cost_text1.get(), std::to_string(data->priceCount));
    if (_costImage2) UIAssetSpecify::LoadAndSetSprite(_costImage2.get(), static_cast<int32_t>(data->costIcon2), false, {});
    // A row without a second price writes "0" here, unseen because DoublePriceNode is hidden.
    SetText(cost_text2.get(), std::to_string(data->priceCount2));
}

}  // namespace client
