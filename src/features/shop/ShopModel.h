#pragma once
// The shop's model. Stand-in (docs/stand-ins.md): rebuilding the item lists and opening the shop
// are recorded; there are no lists and no shop view yet.
#include <cstdint>
#include <functional>

#include "core/IModel.h"
#include "features/shop/ShopCategory.h"

namespace client {

class ShopModel : public IModel {
public:
    ShopModel();
    // Rebuilds every category's item list (some rows depend on the VIP level).
    void RebuildAllShopItemData();
    // Opens the shop on a page and tab; closeCallback (may be empty) is called when it closes.
    static void Enter(ShopCategory category, uint32_t subCategory, std::function<void()> closeCallback);

    // ---- stand-in controls
    // Closes the shop opened last: its close callback runs once.
    static void StandInCloseShop();
};

}  // namespace client
