#pragma once
// The shop's model. Stand-in (docs/stand-ins.md): rebuilding the item lists is recorded; there
// are no lists yet.
#include "core/IModel.h"

namespace client {

class ShopModel : public IModel {
public:
    ShopModel();
    // Rebuilds every category's item list (some rows depend on the VIP level).
    void RebuildAllShopItemData();
};

}  // namespace client
