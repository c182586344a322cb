/*
 * Fills one cell of a dish list, either with a dish's item, level, cost and tag icons or, for a
 * null dish, with just the cancel button. The constructor looks up the child nodes once, and
 * SetData then switches between the two looks, so a cell can be reused for another dish.
 * Selection, red dot and the current label have their own setters. UpdateState and SetCurrentState
 * write to the same label node, so the later call decides what it shows.
 */
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeItem.h"

#include <algorithm>
#include <string>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/ColorUtility.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {
// Nodes the cell's layout lacks are skipped.
void SellMenuDishShow(const engine::Ref<engine::GameObject>& node, bool show) {
    if (node) node->SetActive(show);
}
}  // namespace

CoffeeBuildSellMenuDishNodeItem::CoffeeBuildSellMenuDishNodeItem(engine::GameObject* node) : GameActor(node) {
    // Must be set before InitAsset, whose loop uses it to collect the icons.
    propertyCount = 8;
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildSellMenuDishNodeItem, 0, node);
}

void CoffeeBuildSellMenuDishNodeItem::InitAsset() {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, InitAsset, 0);
    engine::GameObject* root = parent.get();
    itemNodeObject = FindChildObject(root, ItemNodeStr);
    if (itemNodeObject) itemNode = AddComponentIfNotExist<ItemNode>(itemNodeObject.get());
    itemClickArea = FindChildObject(root, ItemClickArea);
    levelLabel = FindChildObject(root, LevelLabel);
    levelText = FindChildObject(root, LevelText);
    manageLabel = FindChildObject(root, ManageLabel);
    managerText = FindChildObject(root, ManagerText);
    currentNode = FindChildObject(root, CurrentNode);
    // Searched under currentNode, so the text is null whenever its holder is missing; the label
    // code tests both.
    currentNodeText = currentNode ? FindChildObject(currentNode.get(), CurrentNodeText) : nullptr;
    cancelBtn = FindChildObject(root, CancelBtn);
    selectedImg = FindChildObject(root, SelectedImg);
    red = FindChildObject(root, Red);
    propertyList.clear();
    for (int32_t i = 1; i <= propertyCount; ++i) {
        engine::GameObject* icon = FindChildObject(root, Property_ + std::to_string(i));
        if (!icon) Log::LogError("CoffeeBuildSellMenuDishNodeItem: no " + std::string(Property_) + std::to_string(i));
        // A missing icon is still added as null, because SetData reads the position in the list as
        // the tag number. Skipping it would shift the later icons onto the wrong tags.
        propertyList.emplace_back(icon);
    }
}

// Neither path touches the selected image or the red dot, so a reused cell keeps them until
// SetSelected and SetRedDotShow are called.
void CoffeeBuildSellMenuDishNodeItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, SetData, 0, data);
    coffeeBuildFoodData = data;
    if (!data) {
        // Hides what a previous dish may have left visible, since the cell can be switched from a
        // dish to the cancel look.
        for (const auto* node : {&itemNodeObject, &levelLabel, &manageLabel, &currentNode}) SellMenuDishShow(*node, false);
        for (const auto& icon : propertyList) SellMenuDishShow(icon, false);
        if (cancelBtn) {
            LoadAndSetImage(kCancelImageAsset, {}, cancelBtn.get(), false);
            engine::Color tint;
            auto* image = cancelBtn->GetComponent<engine::Image>();
            // The tint is applied only if the node has an Image and the colour parses; the button
            // is shown either way.
            if (image && engine::ColorUtility::TryParseHtmlString("#e0b9b9", tint)) image->SetColor(tint);
            cancelBtn->SetActive(true);
        }
        return;
    }
    SellMenuDishShow(itemNodeObject, true);
    if (itemNode) {
        itemNode->SetItemData(data->GetDBItemDataBase());
        // A dish that the equipment can't cook stays in the list, greyed out.
        itemNode->SetGray(!data->GetFoodCanCookByEquip());
    }
    SellMenuDishShow(levelLabel, true);
    SellMenuDishShow(manageLabel, true);
    SetItemText(levelText.get(), std::to_string(data->GetLevel()));
    const uint32_t cost = data->GetFoodCost();
    const uint32_t have = ModelManager::GetRequired<CoffeeBuildModule>()->GetCurrentHaveOperateNum();
    const std::string costText = std::to_string(cost);
    // Only a cost above the available amount gets the special format: with 5 available, a cost of
    // 5 is shown plain and a cost of 6 goes through kOverCostFormat.
    SetItemText(managerText.get(), cost > have ? cafetext::Format(kOverCostFormat, {costText}) : costText);
    UpdateState();
    const std::vector<uint32_t> tags = data->GetFoodTag();
    // Icon i stands for tag i + 1, as tags count from 1. Tags 2 and 5 show the icons at positions
    // 1 and 4 and hide the other six; a tag above 8 has no icon here.
    for (size_t i = 0; i < propertyList.size(); ++i)
        SellMenuDishShow(propertyList[i], std::find(tags.begin(), tags.end(), static_cast<uint32_t>(i + 1)) != tags.end());
    SellMenuDishShow(cancelBtn, false);
}

void CoffeeBuildSellMenuDishNodeItem::SetSelected(bool isSelected) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, SetSelected, 0, isSelected);
    SellMenuDishShow(selectedImg, isSelected);
}

void CoffeeBuildSellMenuDishNodeItem::SetRedDotShow(bool isShow) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, SetRedDotShow, 0, isShow);
    if (!red) {
        Log::LogError("CoffeeBuildSellMenuDishNodeItem: the cell has no Red");
        return;
    }
    red->SetActive(isShow);
}

// SetData runs this on every dish, so a label left by the cell's previous dish is either replaced
// by the new-dish text or hidden.
void CoffeeBuildSellMenuDishNodeItem::UpdateState() {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, UpdateState, 0);
    if (coffeeBuildFoodData && coffeeBuildFoodData->GetStatus() == tvrprotocol::PBEFoodStatus::NEW) {
        if (currentNode && currentNodeText) {
            SetItemText(currentNodeText.get(), TextManager::GetInstance()->GetLocalizationString(kNewText, true));
            currentNode->SetActive(true);
        }
        return;
    }
    SellMenuDishShow(currentNode, false);
}

// Call this after SetData, which runs UpdateState and would hide the label again for a dish that
// isn't NEW. The current text is shown only for such dishes.
void CoffeeBuildSellMenuDishNodeItem::SetCurrentState(bool isCurrent) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, SetCurrentState, 0, isCurrent);
    if (coffeeBuildFoodData && coffeeBuildFoodData->GetStatus() != tvrprotocol::PBEFoodStatus::NEW && isCurrent) {
        if (currentNode && currentNodeText) {
            SetItemText(currentNodeText.get(), TextManager::GetInstance()->GetLocalizationString(kCurrentText, true));
            currentNode->SetActive(true);
        }
        return;
    }
    SellMenuDishShow(currentNode, false);
}

void CoffeeBuildSellMenuDishNodeItem::Destory() {
    // The list owns the cell node.
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, Destory, 0);
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildSellMenuDishNodeItem::GetCoffeeBuildFoodData() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeItem, GetCoffeeBuildFoodData, 0);
    return coffeeBuildFoodData;
}

// Replaces the stored dish without redrawing. The cell looks the same until SetData, though
// UpdateState and SetCurrentState already read the new dish's status.
void CoffeeBuildSellMenuDishNodeItem::SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeItem, SetCoffeeBuildFoodData, 0, data);
    coffeeBuildFoodData = std::move(data);
}

engine::GameObject* CoffeeBuildSellMenuDishNodeItem::GetItemClickArea() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeItem, GetItemClickArea, 0);
    return itemClickArea.get();
}

// Null when the layout has no such node, so callers must check before using it.
engine::GameObject* CoffeeBuildSellMenuDishNodeItem::GetCancelBtn() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeItem, GetCancelBtn, 0);
    return cancelBtn.get();
}

HOTFIX_EXPOSE(CoffeeBuildSellMenuDishNodeItem, BaseProxy_Destory);

}  // namespace client
