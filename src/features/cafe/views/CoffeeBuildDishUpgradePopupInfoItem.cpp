/*
 * Fills a dish card from one food object. The constructor resolves the labels and tag icons once,
 * and SetSelectedFoodData overwrites them on every call, so the card can be pointed at another
 * dish without being rebuilt. Null data leaves the card showing the previous dish.
 */
#include "features/cafe/views/CoffeeBuildDishUpgradePopupInfoItem.h"

#include <algorithm>
#include <string>

#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/DishViewNodes.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildDishUpgradePopupInfoItem::CoffeeBuildDishUpgradePopupInfoItem(engine::GameObject* node)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()) {
    using dishnodes::Find;
    if (engine::GameObject* icon = Find(node, ItemNodeStr)) itemNode = AddComponentIfNotExist<ItemNode>(icon);
    name = Find(node, NameText);
    category = Find(node, ClassText);
    level = Find(node, LevelText);
    proficiency = Find(node, ProficiencyText);
    time = Find(node, TimeValueText);
    price = Find(node, CostValueText);
    normalNode = Find(node, NormalNode);
    lockNode = Find(node, LockNode);
    // A node that is not found still takes a slot, which keeps index i tied to tag i + 1. Skipping
    // it would shift the later icons to the wrong tags.
    for (int32_t i = 1; i <= propertyCount; ++i) propertyList.emplace_back(Find(node, Property_ + std::to_string(i)));
    HOTFIX_CTOR(CoffeeBuildDishUpgradePopupInfoItem, 0, node);
}

void CoffeeBuildDishUpgradePopupInfoItem::SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupInfoItem, SetSelectedFoodData, 0, data);
    if (!data) return;
    if (itemNode) itemNode->SetItemData(data->GetDBItemDataBase());
    if (name) SetItemText(name.get(), dishnodes::Text(data->GetName()));
    if (category) SetItemText(category.get(), dishnodes::Text(CoffeeBuildConfig::GetFoodTypeNameByFoodType(data->GetFoodType())));
    if (level) SetItemText(level.get(), std::to_string(data->GetLevel()));
    if (proficiency) SetItemText(proficiency.get(), std::to_string(data->GetFoodAddCafeExp()));
    if (time) SetItemText(time.get(), cafetext::Single(data->GetFoodTime()) + dishnodes::Text(kSecondsText));
    if (price) SetItemText(price.get(), std::to_string(data->GetFoodPrice()));
    const bool unlocked = data->GetState() == CoffeeBuildFoodData::State::Unlocked;
    // Exactly one of the two nodes is asked to show, so any state other than Unlocked gets the
    // locked look.
    dishnodes::Show(normalNode.get(), unlocked);
    dishnodes::Show(lockNode.get(), !unlocked);
    const std::vector<uint32_t> tags = data->GetFoodTag();
    // Every icon is set on or off, so none stays lit from the previous dish. Tags 2 and 5 light
    // the icons at indexes 1 and 4, named Property_2 and Property_5; a tag above propertyCount has
    // no icon and is not shown.
    for (size_t i = 0; i < propertyList.size(); ++i)
        dishnodes::Show(propertyList[i].get(), std::find(tags.begin(), tags.end(), static_cast<uint32_t>(i + 1)) != tags.end());
}

void CoffeeBuildDishUpgradePopupInfoItem::Destory() {
    // The card's node stays with the dialog.
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupInfoItem, Destory, 0);
}

HOTFIX_EXPOSE(CoffeeBuildDishUpgradePopupInfoItem, BaseProxy_Destory);

}  // namespace client
