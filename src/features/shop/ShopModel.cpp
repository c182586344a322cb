#include "features/shop/ShopModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

ShopModel::ShopModel() { HOTFIX_CTOR(ShopModel, 0); }

void ShopModel::RebuildAllShopItemData() {
    HOTFIX_VOID(ShopModel, RebuildAllShopItemData, 0);
    StandIn::Record("ShopModel.RebuildAllShopItemData");
}

}  // namespace client
