/*
 * Fills one cell of the dish tree from a CoffeeBuildFoodData and turns a touch on it into a pop-up
 * for the same dish. The constructor looks up the child nodes once and registers a shared click
 * handler; SetData then writes the texts and switches nodes by the dish's state, and can be called
 * again for another dish. The handlers given to the buttons, the user data model and the pop-up
 * are built on mAlive, which the destructor sets to null.
 */
#include "features/cafe/views/CoffeeBuildDishTreeItem.h"

#include <algorithm>
#include <string>

#include "core/ModelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/views/CoffeeBuildDishAutoUpgradeView.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildDishTreeItem::CoffeeBuildDishTreeItem(engine::GameObject* node, CoffeeBuildDishTreeView* view)
    : GameActor(node),
      coffeeBuildDishTreeView(view),
      userDataModel(ModelManager::GetRequired<UserDataModel>()),
      mAlive(std::make_shared<CoffeeBuildDishTreeItem*>(this)) {
    using dishnodes::Find;
    propertyCount = 8;
    root = node;
    // One handler serves the dish node, the detail button and the upgrade button; OnButtonClick
    // compares the touched node with these three.
    const auto click = dishnodes::Guard(mAlive, &CoffeeBuildDishTreeItem::OnButtonClick);
    dishNode = Find(node, DishNode);
    if (dishNode) RegisterButtonClick(dishNode.get(), click, true);
    if (engine::GameObject* icon = Find(node, DishItemNode)) dishItemNode = AddComponentIfNotExist<ItemNode>(icon);
    labelsNode = Find(node, LabelsNode);
    // The names run from Property_1 to Property_8. An entry is added even when its node is not
    // found, so that index i keeps standing for tag i + 1.
    for (int32_t i = 1; i <= propertyCount; ++i) propertyList.emplace_back(Find(node, Property_ + std::to_string(i)));
    lockedNodeBgShow = Find(node, LockedNodeBgShow);
    nameText = Find(node, NameText);
    classText = Find(node, ClassText);
    timeValueText = Find(node, TimeValueText);
    costValueText = Find(node, CostValueText);
    unLock = Find(node, UnLock);
    levelText = Find(node, LevelText);
    proficiencyText = Find(node, ProficiencyText);
    canUnLock = Find(node, CanUnLock);
    detailNode = Find(node, DetailNode);
    // The buttons are searched for below their own group node, as is RequirementText below
    // lockedNode, not below the whole cell.
    detailButton = Find(detailNode.get(), DetailButton);
    if (detailButton) RegisterButtonClick(detailButton.get(), click, true);
    upgradeNode = Find(node, UpgradeNode);
    upgradeButton = Find(upgradeNode.get(), UpgradeButton);
    if (upgradeButton) RegisterButtonClick(upgradeButton.get(), click, true);
    lockedNode = Find(node, LockedNode);
    requirementText = Find(lockedNode.get(), RequirementText);
    red = Find(node, Red);
    expText = Find(node, ExpText);
    // Dropping whatever is registered under this GUID first keeps the cell from being subscribed
    // twice.
    userDataModel->RemoveDelegate(GetGUID());
    userDataModel->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildDishTreeItem::UserDataRefresh));
    HOTFIX_CTOR(CoffeeBuildDishTreeItem, 0, node, view);
}

// Others may still hold a reference to mAlive when the cell dies, so its inner pointer is set to
// null as well; the pop-up callback tests both the reference and the pointer before it calls the
// cell.
CoffeeBuildDishTreeItem::~CoffeeBuildDishTreeItem() {
    *mAlive = nullptr;
    if (userDataModel) userDataModel->RemoveDelegate(GetGUID());
}

void CoffeeBuildDishTreeItem::SetData(std::shared_ptr<CoffeeBuildFoodData> dish) {
    HOTFIX_VOID(CoffeeBuildDishTreeItem, SetData, 0, dish);
    data = std::move(dish);
    // A null dish is stored but the cell keeps its old look; OnButtonClick then ignores touches,
    // since it needs a dish.
    if (!data) return;
    if (dishItemNode) dishItemNode->SetItemData(data->GetDBItemDataBase());
    const std::vector<uint32_t> tags = data->GetFoodTag();
    // Tags count from 1 and the list from 0. With tags {1, 3} the nodes at index 0 and 2 are shown
    // and the other six hidden; a tag above 8 matches no node.
    for (size_t i = 0; i < propertyList.size(); ++i)
        dishnodes::Show(propertyList[i].get(), std::find(tags.begin(), tags.end(), static_cast<uint32_t>(i + 1)) != tags.end());
    if (nameText) SetItemText(nameText.get(), dishnodes::Text(data->GetName()));
    if (classText) SetItemText(classText.get(), dishnodes::Text(CoffeeBuildConfig::GetFoodTypeNameByFoodType(data->GetFoodType())));
    if (timeValueText) SetItemText(timeValueText.get(), cafetext::Single(data->GetFoodTime()) + dishnodes::Text(kSecondsText));
    if (costValueText) SetItemText(costValueText.get(), std::to_string(data->GetFoodPrice()));
    if (expText) SetItemText(expText.get(), std::to_string(data->GetFoodAddCafeExp()));
    // Each state sets the same five things: the locked background, the icon's grey, and the
    // unLock, canUnLock and lockedNode nodes. A cell reused for a dish in another state therefore
    // keeps none of them from the last one; a new state has to set all five too.
    switch (data->GetState()) {
    case CoffeeBuildFoodData::State::Unlocked: {
        dishnodes::Show(lockedNodeBgShow.get(), false);
        if (dishItemNode) dishItemNode->SetGray(false);
        dishnodes::Show(unLock.get(), true);
        dishnodes::Show(canUnLock.get(), false);
        dishnodes::Show(lockedNode.get(), false);
        if (levelText) SetItemText(levelText.get(), std::to_string(data->GetLevel()));
        // A last-level dish gets a fixed text; otherwise the figure is proficiency over the
        // level's experience, so 30 of 100 reads "30/100".
        if (proficiencyText)
            SetItemText(proficiencyText.get(), data->IsLastFood() ? dishnodes::Text(kLastLevelText)
                                                                  : std::to_string(data->GetServerFoodProficiency()) + "/" +
                                                                        std::to_string(data->GetFoodLevelExp()));
        // Exactly one of the two groups is shown: at level 5 of 5 the detail group, at level 4 of
        // 5 the upgrade group.
        const bool top = data->GetLevel() == data->GetMaxLevel();
        dishnodes::Show(detailNode.get(), top);
        dishnodes::Show(upgradeNode.get(), !top);
        break;
    }
    case CoffeeBuildFoodData::State::CanUnlock:
        dishnodes::Show(lockedNodeBgShow.get(), false);
        if (dishItemNode) dishItemNode->SetGray(true);
        dishnodes::Show(unLock.get(), false);
        dishnodes::Show(canUnLock.get(), true);
        dishnodes::Show(lockedNode.get(), false);
        break;
    case CoffeeBuildFoodData::State::Locked: {
        dishnodes::Show(lockedNodeBgShow.get(), true);
        if (dishItemNode) dishItemNode->SetGray(true);
        std::string text;
        for (const auto& need : data->GetFoodUnlockFoodGroupAndSatisfyList()) {
            // A requirement named Tea with needLv 3 gives "Tea3", the level suffix and a space.
            // The space parts it from the next piece, and each piece is coloured on its own, so
            // met and unmet ones can stand side by side.
            const std::string piece = need->GetNeedFoodName() + std::to_string(need->needLv) + dishnodes::Text(kLevelSuffixText) + " ";
            text += cafetext::Format(need->isSatisfy ? kMetFormat : kUnmetFormat, {piece});
        }
        if (requirementText) SetItemText(requirementText.get(), text);
        dishnodes::Show(unLock.get(), false);
        dishnodes::Show(canUnLock.get(), false);
        dishnodes::Show(lockedNode.get(), true);
        break;
    }
    }
    // The red mark is set after the switch because it applies to every state, not just the
    // unlocked one.
    dishnodes::Show(red.get(), data->IsCanUnLockOrUpgrade());
}

void CoffeeBuildDishTreeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildDishTreeItem, OnButtonClick, 0, go);
    if (!go || !data) return;
    // All three nodes lead to the same pop-up; which dialog opens depends on the dish, not on the
    // node touched.
    if (go != detailButton.get() && go != dishNode.get() && go != upgradeButton.get()) return;
    auto param = std::make_shared<CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData>();
    param->data = data;
    // The callback holds only a weak reference, so a pop-up that stays open longer than the cell
    // neither keeps mAlive alive nor calls into a deleted cell.
    std::weak_ptr<CoffeeBuildDishTreeItem*> weak = mAlive;
    param->callback = DelegateUtils::VoidDelegate([weak] {
        if (auto p = weak.lock(); p && *p) (*p)->OnPopupViewCallBack();
    });
    // Both dialogs take the same parameter type, so only the view name differs.
    UIManager::GetInstance()->Show(data->GetIsAutoUnlock() ? CoffeeBuildDishAutoUpgradeView::VIEW_NAME
                                                           : CoffeeBuildDishUpgradePopupView::VIEW_NAME,
                                   std::any(param));
}

void CoffeeBuildDishTreeItem::OnPopupViewCallBack() { HOTFIX_VOID(CoffeeBuildDishTreeItem, OnPopupViewCallBack, 0); }

void CoffeeBuildDishTreeItem::UserDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishTreeItem, UserDataRefresh, 0, type, param);
}

void CoffeeBuildDishTreeItem::SetItemGray(bool gray) {
    HOTFIX_VOID(CoffeeBuildDishTreeItem, SetItemGray, 0, gray);
    for (auto& text : grayText)
        if (text) SetTextGray(text->gameObject(), gray);
    for (auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

void CoffeeBuildDishTreeItem::Destory() {
    // The list owns the cell node.
    HOTFIX_VOID(CoffeeBuildDishTreeItem, Destory, 0);
    // The destructor removes the same GUID again, which covers a cell deleted without Destory.
    if (userDataModel) userDataModel->RemoveDelegate(GetGUID());
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildDishTreeItem::GetData() {
    HOTFIX_FN(CoffeeBuildDishTreeItem, GetData, 0);
    return data;
}

CoffeeBuildDishTreeView* CoffeeBuildDishTreeItem::GetCoffeeBuildDishTreeView() {
    HOTFIX_FN(CoffeeBuildDishTreeItem, GetCoffeeBuildDishTreeView, 0);
    return coffeeBuildDishTreeView;
}

HOTFIX_EXPOSE(CoffeeBuildDishTreeItem, BaseProxy_Destory);

}  // namespace client
