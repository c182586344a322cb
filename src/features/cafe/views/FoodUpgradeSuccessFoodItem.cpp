/*
 * Draws one dish inside a card: an item icon and a row of tag marks. InitAsset finds the nodes,
 * and SetData swaps the dish, moves the change subscription over to it and repaints the icon and
 * marks. Destory ends the subscription and lets the dish go.
 */
#include "features/cafe/views/FoodUpgradeSuccessFoodItem.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "ui/widgets/ItemNode.h"

namespace client {

// The count is set before InitAsset, whose loop depends on it.
FoodUpgradeSuccessFoodItem::FoodUpgradeSuccessFoodItem(engine::GameObject* node, int32_t itemIndex) : GameActor(node) {
    propertyCount = 8;
    index = itemIndex;
    InitAsset();
    HOTFIX_CTOR(FoodUpgradeSuccessFoodItem, 0, node, itemIndex);
}

void FoodUpgradeSuccessFoodItem::InitAsset() {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    engine::GameObject* item = node ? FindChildObject(node, ItemNodeName) : nullptr;
    itemNode = engine::Ref<ItemNode>(item ? item->GetComponent<ItemNode>() : nullptr);
    // Node names count from 1 while the array counts from 0: slot 0 holds Property_1 and slot 7
    // holds Property_8. The fixed limit of 8 keeps the loop inside the array even if the count
    // were larger.
    for (int32_t i = 0; i < propertyCount && i < 8; ++i)
        propertyList[i] = engine::Ref<engine::GameObject>(node ? FindChildObject(node, Property_ + std::to_string(i + 1)) : nullptr);
}

// Points the item at another node and looks its children up again. It paints nothing itself; that
// happens in SetData.
void FoodUpgradeSuccessFoodItem::ReInitAsset(engine::GameObject* node) {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, ReInitAsset, 0, node);
    parent = engine::Ref<engine::GameObject>(node);
    InitAsset();
}

int32_t FoodUpgradeSuccessFoodItem::GetIndex() {
    HOTFIX_FN(FoodUpgradeSuccessFoodItem, GetIndex, 0);
    return index;
}

// Builds the delegate from the same object and method as SetData does, so the two must be changed
// together. Does nothing when no dish is held.
void FoodUpgradeSuccessFoodItem::Unsubscribe() {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, Unsubscribe, 0);
    if (coffeeBuildFoodData)
        coffeeBuildFoodData->RemoveOnBattleCardDataChanged(
            CoffeeBuildFoodData::BattleCardDataChanged::Method(this, &FoodUpgradeSuccessFoodItem::OnBattleCardDataChanged));
}

void FoodUpgradeSuccessFoodItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data, uint32_t foodTagId) {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, SetData, 0, data, foodTagId);
    // Must run before the pointer is replaced; afterwards the former dish could no longer be
    // reached to remove the listener.
    Unsubscribe();
    coffeeBuildFoodData = std::move(data);
    // Null data leaves the item unsubscribed and without a dish, while the icon and marks keep
    // their last state.
    if (!coffeeBuildFoodData) return;
    // Taken away first, so the same dish given twice holds one subscription.
    Unsubscribe();
    coffeeBuildFoodData->AddOnBattleCardDataChanged(
        CoffeeBuildFoodData::BattleCardDataChanged::Method(this, &FoodUpgradeSuccessFoodItem::OnBattleCardDataChanged));
    if (itemNode) itemNode->SetItemData(coffeeBuildFoodData->GetDBItemDataBase());
    const std::vector<uint32_t> tags = coffeeBuildFoodData->GetFoodTag();
    // Each mark is set on or off explicitly, so nothing lingers from the former dish. Tags 2 and 5
    // light slots 1 and 4 and switch the others off.
    for (int32_t i = 0; i < 8; ++i)
        if (propertyList[i])
            propertyList[i]->SetActive(std::find(tags.begin(), tags.end(), static_cast<uint32_t>(i + 1)) != tags.end());
}

void FoodUpgradeSuccessFoodItem::OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param) {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, OnBattleCardDataChanged, 0, type, param);
}

void FoodUpgradeSuccessFoodItem::Destory() {
    HOTFIX_VOID(FoodUpgradeSuccessFoodItem, Destory, 0);
    GameActor::Destory();
    // Has to come before the reset, since the listener is removed through the dish pointer.
    Unsubscribe();
    coffeeBuildFoodData.reset();
}

std::shared_ptr<CoffeeBuildFoodData> FoodUpgradeSuccessFoodItem::GetData() {
    HOTFIX_FN(FoodUpgradeSuccessFoodItem, GetData, 0);
    return coffeeBuildFoodData;
}

ItemNode* FoodUpgradeSuccessFoodItem::GetItemNode() {
    HOTFIX_FN(FoodUpgradeSuccessFoodItem, GetItemNode, 0);
    return itemNode.get();
}

// Takes the tag number, not the array slot: 1 gives slot 0, 8 gives slot 7, and 0 or 9 gives null.
engine::GameObject* FoodUpgradeSuccessFoodItem::GetProperty(int32_t i) {
    HOTFIX_FN(FoodUpgradeSuccessFoodItem, GetProperty, 0, i);
    return i >= 1 && i <= 8 ? propertyList[i - 1].get() : nullptr;
}

HOTFIX_EXPOSE(FoodUpgradeSuccessFoodItem, BaseProxy_Destory);

}  // namespace client
