/*
 * Draws one ornament record into a grid cell. SetOrnamentData stores the record and hands over to
 * Refresh, which rebuilds the count, marks, greying and backgrounds from it, so code that changes
 * the record afterwards has to call Refresh again. The selection is not remembered: Refresh
 * switches the highlight off, so SetSelected has to come after it.
 */
#include "features/cafe/views/CoffeeBuildOrnamentBagCell.h"

#include <string>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Gives null for a null root or a missing node, so a prefab without one of the parts still works;
// the users of these nodes test them first.
engine::GameObject* DirectChild(engine::GameObject* root, const char* name) {
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void ShowBagNode(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

CoffeeBuildOrnamentBagCell::CoffeeBuildOrnamentBagCell(engine::GameObject* cellRoot) : GameActor(cellRoot) {
    bgNormal = DirectChild(cellRoot, "Bg");
    bgSelected = DirectChild(cellRoot, "BgHighlight");
    bgDisabled = DirectChild(cellRoot, "BgDisable");
    engine::GameObject* itemObj = DirectChild(cellRoot, "ItemNode");
    itemNode = itemObj ? itemObj->GetComponent<ItemNode>() : nullptr;
    nameBgNormal = DirectChild(cellRoot, "NameBg");
    nameBgDisabled = DirectChild(cellRoot, "NameBgDisable");
    count = DirectChild(cellRoot, "CountText");
    newTip = DirectChild(cellRoot, "NewIcon");
    usedTip = DirectChild(cellRoot, "UsedIcon");
    engine::Transform* click = cellRoot ? FindChildTransform(cellRoot->transform(), "ClickArea") : nullptr;
    clickArea = click ? click->gameObject() : nullptr;
    // SetItemGray walks this list, so the number greys together with the icon. The constructor
    // puts nothing into grayImage.
    if (count) grayText.push_back(count);
    HOTFIX_CTOR(CoffeeBuildOrnamentBagCell, 0, cellRoot);
}

void CoffeeBuildOrnamentBagCell::SetOrnamentData(std::shared_ptr<CoffeeBuildOrnamentData> ornamentData) {
    HOTFIX_VOID(CoffeeBuildOrnamentBagCell, SetOrnamentData, 0, ornamentData);
    data = std::move(ornamentData);
    id = data ? data->id : 0;
    if (data && itemNode) itemNode->SetItemData(data->GetDBItemDataBase());
    Refresh();
}

void CoffeeBuildOrnamentBagCell::Refresh() {
    HOTFIX_VOID(CoffeeBuildOrnamentBagCell, Refresh, 0);
    // Without a record nothing is redrawn, and the cell keeps the look it had.
    if (!data) return;
    const bool everOwned = data->isEverOwned();
    // An ornament owned once but with no copies left shows "0"; one never owned shows no number at
    // all.
    if (count) SetItemText(count.get(), everOwned ? std::to_string(data->count) : std::string());
    ShowBagNode(newTip, data->isNew);
    ShowBagNode(usedTip, data->isInUse());
    SetItemGray(!everOwned);
    ShowBagNode(bgNormal, true);
    ShowBagNode(bgSelected, false);
    // bgNormal stays on in both cases, and the disabled background is shown in addition to it.
    ShowBagNode(bgDisabled, !everOwned);
    ShowBagNode(nameBgNormal, false);
    ShowBagNode(nameBgDisabled, false);
}

void CoffeeBuildOrnamentBagCell::SetItemGray(bool gray) {
    HOTFIX_VOID(CoffeeBuildOrnamentBagCell, SetItemGray, 0, gray);
    if (itemNode) itemNode->SetGray(gray);
    for (const auto& text : grayText)
        if (text) SetTextGray(text.get(), gray);
    for (const auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

void CoffeeBuildOrnamentBagCell::SetSelected(bool selected) {
    HOTFIX_VOID(CoffeeBuildOrnamentBagCell, SetSelected, 0, selected);
    ShowBagNode(bgSelected, selected);
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentBagCell, bgNormal, bgSelected, bgDisabled, nameBgNormal, nameBgDisabled, count, newTip, usedTip,
              clickArea, itemNode, id, data);

}  // namespace client
