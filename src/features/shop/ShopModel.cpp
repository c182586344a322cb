#include "features/shop/ShopModel.h"

#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

namespace {
std::function<void()>& OpenShopClose() {
    static std::function<void()> close;
    return close;
}
}  // namespace

ShopModel::ShopModel() { HOTFIX_CTOR(ShopModel, 0); }

void ShopModel::RebuildAllShopItemData() {
    HOTFIX_VOID(ShopModel, RebuildAllShopItemData, 0);
    StandIn::Record("ShopModel.RebuildAllShopItemData");
}

void ShopModel::Enter(ShopCategory category, uint32_t subCategory, std::function<void()> closeCallback) {
    HOTFIX_STATIC_VOID(ShopModel, Enter, 0, category, subCategory, closeCallback);
    StandIn::Record("ShopModel.Enter(" + std::to_string(static_cast<int32_t>(category)) + ", " +
                    std::to_string(subCategory) + ")");
    OpenShopClose() = std::move(closeCallback);
}

void ShopModel::StandInCloseShop() {
    HOTFIX_STATIC_VOID(ShopModel, StandInCloseShop, 0);
    auto close = std::move(OpenShopClose());
    OpenShopClose() = nullptr;
    if (close) close();
}

}  // namespace client
