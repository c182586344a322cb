/*
 * Runs the base refresh, then rewrites the price of cash goods with a text prefix.
 */
#include "features/shop/ShopItemCellNormal.h"

#include <string>

#include "core/Hotfix.h"
#include "core/global/TemplateConst.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopText.h"

namespace client {

namespace {
constexpr uint32_t kTextMoneyPrefix = 314;
}

HOTFIX_EXPOSE(ShopItemCellNormal, BaseProxy_RefreshWithData);

ShopItemCellNormal::ShopItemCellNormal() { HOTFIX_CTOR(ShopItemCellNormal, 0); }

void ShopItemCellNormal::RefreshWithData(std::shared_ptr<ShopItemData> data) {
    HOTFIX_VOID(ShopItemCellNormal, RefreshWithData, 0, data);
    ShopItemCell::RefreshWithData(data);
    // The base has just written the bare number, so this must follow it: a price of 6 turns from
    // "6" into text 314 followed by "6".
    if (data && data->templateType == TemplateConst::SHOP_CASH)
        SetText(cost_text.get(), shoptext::Text(kTextMoneyPrefix) + std::to_string(data->priceCount));
}

}  // namespace client
