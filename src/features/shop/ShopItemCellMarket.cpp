/*
 * Extends the base slot with a first-purchase line and an extra-bonus badge, both filled after the
 * base refresh has run.
 */
#include "features/shop/ShopItemCellMarket.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"

namespace client {

HOTFIX_EXPOSE(ShopItemCellMarket, BaseProxy_Init, BaseProxy_RefreshWithData);

ShopItemCellMarket::ShopItemCellMarket() { HOTFIX_CTOR(ShopItemCellMarket, 0); }

void ShopItemCellMarket::Init(engine::GameObject* slot) {
    HOTFIX_VOID(ShopItemCellMarket, Init, 0, slot);
    ShopItemCell::Init(slot);
    if (!gameObject) return;
    _limitBelowText = Find("LimitedText");
    // This is the same node the base keeps as _limitImage. The base shows it by limitParam, so the
    // Show at the end of the refresh must come later to have the final say.
    _extraTextRoot = Find("LimitedIcon");
    _extraText = Find("LimitedIcon/Text");
}

void ShopItemCellMarket::RefreshWithData(std::shared_ptr<ShopItemData> data) {
    HOTFIX_VOID(ShopItemCellMarket, RefreshWithData, 0, data);
    ShopItemCell::RefreshWithData(data);
    if (!data) return;
    const bool neverBought = ModelManager::GetRequired<ShopModel>()->GetRecordBuyTimes(data->templateType, data->id) == 0;
    SetText(_limitBelowText.get(), neverBought ? data->GetFirstDiscountText() : "");
    const std::string extra = data->GetExtraText();
    SetText(_extraText.get(), extra);
    Show(_extraTextRoot.get(), !extra.empty());
}

}  // namespace client
