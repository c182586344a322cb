/*
 * Renders one level of a dish line into a row that can be filled repeatedly. The constructor finds
 * the labels, records which texts and images can be greyed and hides the templates. SetData then
 * builds a temporary food object for the row's level, writes its figures, rebuilds the cloned tags
 * and revealed dish icons, and finally compares that level with the player's dish to set grey and
 * highlight.
 */
#include "features/cafe/views/CoffeeBuildDishUpgradePopupFoodItem.h"

#include <string>

#include "core/ModelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/DishViewNodes.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildDishUpgradePopupFoodItem::CoffeeBuildDishUpgradePopupFoodItem(engine::GameObject* node)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()) {
    using dishnodes::Find;
    name = Find(node, NameText);
    propertyTemp = Find(node, Property);
    // The child names TimeText and TimeValueText occur under several parents, so each parent is
    // found first and the search is limited to it. Searching from the row could return the label
    // of another figure.
    if (engine::GameObject* timeNode = Find(node, TimeTextNode)) {
        timeText = Find(timeNode, TimeText);
        time = Find(timeNode, TimeValueText);
    }
    if (engine::GameObject* expNode = Find(node, ExpTextNode)) {
        expText = Find(expNode, TimeText);
        expValueText = Find(expNode, TimeValueText);
    }
    if (engine::GameObject* caipin = Find(node, ExpTextNode_caipin)) expFoodValueText = Find(caipin, TimeValueText);
    priceText = Find(node, CostText);
    price = Find(node, CostValueText);
    tastyValueText = Find(node, TastyValueText);
    tipValueText = Find(node, TipValueText);
    line4 = Find(node, Line4);
    if (line4) showItemNode = Find(line4.get(), ShowItemNode);
    if (node) {
        // Collected once, before any clone exists, so SetItemGray acts on the row's own texts and
        // images and not on tags or icons added later by SetData.
        for (engine::Text* text : node->GetComponentsInChildren<engine::Text>(true)) grayText.emplace_back(text);
        for (engine::Image* image : node->GetComponentsInChildren<engine::Image>(true)) grayImage.emplace_back(image);
        // The highlight is the Image on the row's root node; it starts disabled until SetData
        // finds the player's level.
        select = node->GetComponent<engine::Image>();
    }
    if (select) select->SetEnabled(false);
    dishnodes::Show(propertyTemp.get(), false);
    dishnodes::Show(line4.get(), false);
    dishnodes::Show(showItemNode.get(), false);
    HOTFIX_CTOR(CoffeeBuildDishUpgradePopupFoodItem, 0, node);
}

// Defined here because the header only forward-declares CoffeeBuildFoodTagItem, and destroying the
// unique_ptr list needs the complete type.
CoffeeBuildDishUpgradePopupFoodItem::~CoffeeBuildDishUpgradePopupFoodItem() = default;

void CoffeeBuildDishUpgradePopupFoodItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data, int32_t index) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupFoodItem, SetData, 0, data, index);
    // Cleared before the early returns, so a reused row given null data or a bad index does not
    // keep an old highlight.
    if (select) select->SetEnabled(false);
    if (!data) return;
    const std::vector<uint32_t> foods = data->GetContainFoodList();
    if (index < 0 || index >= static_cast<int32_t>(foods.size())) return;
    // Two food objects are in play: data is the dish as the player has it, level is the entry this
    // row describes. The figures come from level; data supplies the line and the state.
    CoffeeBuildFoodData level(foods[static_cast<size_t>(index)], data->GetFGroupId());
    if (name) SetItemText(name.get(), std::to_string(level.GetLevel()));
    if (time) SetItemText(time.get(), cafetext::Single(level.GetFoodTime()) + dishnodes::Text(kSecondsText));
    if (price) SetItemText(price.get(), std::to_string(level.GetFoodPrice()));
    if (expValueText) SetItemText(expValueText.get(), std::to_string(level.GetFoodAddCafeExp()));
    if (expFoodValueText) SetItemText(expFoodValueText.get(), std::to_string(level.GetFoodAddProficiencyExp()));
    if (tastyValueText) SetItemText(tastyValueText.get(), std::to_string(level.GetFoodValue()));
    if (tipValueText) SetItemText(tipValueText.get(), std::to_string(level.GetFoodTip()));

    // Old tags go first, otherwise each further SetData call would add its tags to those already
    // shown.
    ClearAllFoodTag();
    if (propertyTemp) {
        for (uint32_t tag : level.GetFoodTag()) {
            auto item = std::make_unique<CoffeeBuildFoodTagItem>(dishnodes::CreateObject(propertyTemp.get()));
            item->SetData(tag);
            item->SetActive(true);
            coffeeBuildFoodTagItemList.push_back(std::move(item));
        }
    }

    const std::vector<uint32_t> revealed = level.GetNextUnLockFGroupId();
    ClearShowItemNodeList();
    // The whole line is hidden when this level reveals nothing, so no empty caption area remains.
    if (revealed.empty()) {
        dishnodes::Show(line4.get(), false);
    } else {
        dishnodes::Show(line4.get(), true);
        for (uint32_t groupId : revealed) {
            engine::GameObject* clone = dishnodes::Clone(showItemNode.get());
            if (!clone) break;
            if (auto* icon = AddComponentIfNotExist<ItemNode>(clone)) icon->SetItemData(CoffeeBuildFoodData(groupId).GetDBItemDataBase());
            showItemNodeList.emplace_back(clone);
        }
    }

    // For an unlocked dish at level 3, the rows for levels 1 and 2 are normal, row 3 is normal and
    // highlighted, and row 4 is grey. A dish in another state has each row grey and none
    // highlighted.
    if (data->GetState() == CoffeeBuildFoodData::State::Unlocked) {
        SetItemGray(data->GetLevel() < level.GetLevel());
        if (select && data->GetLevel() == level.GetLevel()) select->SetEnabled(true);
    } else {
        SetItemGray(true);
    }
}

void CoffeeBuildDishUpgradePopupFoodItem::ClearAllFoodTag() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupFoodItem, ClearAllFoodTag, 0);
    // The item's own Destory must run before the pointer is released by clear().
    for (auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
}

void CoffeeBuildDishUpgradePopupFoodItem::ClearShowItemNodeList() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupFoodItem, ClearShowItemNodeList, 0);
    // The clones are plain nodes held by reference, so dropping the references would not remove
    // them from the scene; each one is destroyed explicitly.
    for (auto& clone : showItemNodeList)
        if (clone) engine::Destroy(clone.get());
    showItemNodeList.clear();
}

void CoffeeBuildDishUpgradePopupFoodItem::SetItemGray(bool gray) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupFoodItem, SetItemGray, 0, gray);
    // Remembered for GetIsGray, since the grey state is otherwise only applied to the individual
    // components.
    isGray = gray;
    for (auto& text : grayText)
        if (text) SetTextGray(text->gameObject(), gray);
    for (auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

void CoffeeBuildDishUpgradePopupFoodItem::Destory() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupFoodItem, Destory, 0);
    ClearAllFoodTag();
    GameActor::Destory();
}

bool CoffeeBuildDishUpgradePopupFoodItem::GetIsSelected() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupFoodItem, GetIsSelected, 0);
    // The Image's enabled flag is itself the selection state; there is no separate field to keep
    // in step.
    return select && select->enabled();
}

bool CoffeeBuildDishUpgradePopupFoodItem::GetIsGray() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupFoodItem, GetIsGray, 0);
    return isGray;
}

size_t CoffeeBuildDishUpgradePopupFoodItem::GetFoodTagCount() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupFoodItem, GetFoodTagCount, 0);
    return coffeeBuildFoodTagItemList.size();
}

size_t CoffeeBuildDishUpgradePopupFoodItem::GetShowItemCount() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupFoodItem, GetShowItemCount, 0);
    return showItemNodeList.size();
}

HOTFIX_EXPOSE(CoffeeBuildDishUpgradePopupFoodItem, BaseProxy_Destory);

}  // namespace client
