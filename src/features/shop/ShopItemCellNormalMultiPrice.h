#pragma once
// The goods slot of ornament rows: one price node, or the two-price node when the row has a
// second price.
#include "features/shop/ShopItemCellNormal.h"

namespace client {

class ShopItemCellNormalMultiPrice : public ShopItemCellNormal {
public:
    ShopItemCellNormalMultiPrice();
    void Init(engine::GameObject* slot) override;
    void RefreshWithData(std::shared_ptr<ShopItemData> data) override;
    void BaseProxy_Init(engine::GameObject* slot) { ShopItemCell::Init(slot); }
    void BaseProxy_RefreshWithData(std::shared_ptr<ShopItemData> data) { ShopItemCellNormal::RefreshWithData(data); }
    HOTFIX_EXPOSED(ShopItemCellNormalMultiPrice);

    engine::Ref<engine::GameObject> _priceNode, _priceNode2, _costImage1, cost_text1, _costImage2, cost_text2;
};

}  // namespace client
