/*
 * Fills one cost row by looking up how much of the required item the player holds and formatting
 * both numbers into a coloured label. The count is read when SetData runs, so a later change in
 * stock shows only after another call.
 */
#include "features/cafe/views/CoffeeBuildDishUpgradePopupCostItem.h"

#include <string>

#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildDishUpgradePopupCostItem::CoffeeBuildDishUpgradePopupCostItem(engine::GameObject* node)
    : GameActor(node), userDataModel(ModelManager::GetRequired<UserDataModel>()) {
    if (engine::GameObject* icon = dishnodes::Find(node, ItemNodeStr)) itemNode = AddComponentIfNotExist<ItemNode>(icon);
    itemCount = dishnodes::Find(node, ItemCount);
    HOTFIX_CTOR(CoffeeBuildDishUpgradePopupCostItem, 0, node);
}

void CoffeeBuildDishUpgradePopupCostItem::SetData(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupCostItem, SetData, 0, item);
    if (!item) return;
    if (itemNode) itemNode->SetPBItem(item);
    // An item the player does not hold may have no entry at all, which counts as 0.
    auto owned = userDataModel->GetPBItem(item->itemType, item->id);
    const uint32_t have = owned ? owned->num : 0u;
    const std::string count = std::to_string(have) + "/" + std::to_string(item->num);
    // The comparison is strict, so an exact match is enough: 3 of 5 gives 3/5 in the short format,
    // 5 of 5 gives 5/5 in the enough format.
    if (itemCount) SetItemText(itemCount.get(), cafetext::Format(have < item->num ? kShortFormat : kEnoughFormat, {count}));
}

void CoffeeBuildDishUpgradePopupCostItem::Destory() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupCostItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildDishUpgradePopupCostItem, BaseProxy_Destory);

}  // namespace client
