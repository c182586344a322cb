#pragma once
// The goods slot of token, yuanbao, cash and subscription rows; a cash price reads text 314
// followed by the amount.
#include "features/shop/ShopItemCell.h"

namespace client {

class ShopItemCellNormal : public ShopItemCell {
public:
    ShopItemCellNormal();
    void RefreshWithData(std::shared_ptr<ShopItemData> data) override;
    void BaseProxy_RefreshWithData(std::shared_ptr<ShopItemData> data) { ShopItemCell::RefreshWithData(data); }
    HOTFIX_EXPOSED(ShopItemCellNormal);
};

}  // namespace client
