#pragma once
// The slot of a yuanbao pack (MARKET row): the first-purchase line until the pack is bought once,
// and the extra-bonus badge.
#include "features/shop/ShopItemCell.h"

namespace client {

class ShopItemCellMarket : public ShopItemCell {
public:
    ShopItemCellMarket();
    void Init(engine::GameObject* slot) override;
    void RefreshWithData(std::shared_ptr<ShopItemData> data) override;
    void BaseProxy_Init(engine::GameObject* slot) { ShopItemCell::Init(slot); }
    void BaseProxy_RefreshWithData(std::shared_ptr<ShopItemData> data) { ShopItemCell::RefreshWithData(data); }
    HOTFIX_EXPOSED(ShopItemCellMarket);

    engine::Ref<engine::GameObject> _limitBelowText, _extraTextRoot, _extraText;
};

}  // namespace client
