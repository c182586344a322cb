/*
 * Draws one slot of the sell menu and carries the player's pick to the slot record and the server.
 * SetData attaches a record, and each change to it comes back through OnRecordChange and repaints
 * the cell. A tap hands the record and a callback to the sell view's picker; the callback ends in
 * OnSelectFoodClick, which changes the record, updates the menu view and then saves. Module and
 * preference events redraw the red dot alone. Unsubscribe leaves the record and both models before
 * the object dies.
 */
#include "features/cafe/views/CoffeeBuildSellMenuDishNode.h"

#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeData.h"
#include "features/cafe/views/CoffeeBuildSellMenuInventoryView.h"
#include "features/cafe/views/CoffeeBuildSellMenuView.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CoffeeBuildSellMenuDishNode::CoffeeBuildSellMenuDishNode(engine::GameObject* node, CoffeeBuildSellMenuView* view)
    : GameActor(node),
      coffeeBuildSellMenuView(view),
      coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      userPrefsModel(ModelManager::GetRequired<UserPrefsModel>()),
      mAlive(std::make_shared<CoffeeBuildSellMenuDishNode*>(this)) {
    // Both models know this cell by its GUID, the same key Unsubscribe removes it with. The
    // handlers are wrapped together with mAlive, the shared pointer that the destructor clears.
    coffeeBuildModule->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildSellMenuDishNode::OnDataRefresh));
    userPrefsModel->AddDelegate(
        GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildSellMenuDishNode::OnUserPrefsDataRefresh));
    itemIconAdd = dishnodes::Find(node, ItemIconAdd);
    typeText = dishnodes::Find(node, TypeText);
    red = dishnodes::Find(node, Red);
    itemIcon = dishnodes::Find(node, ItemIcon);
    nameText = dishnodes::Find(node, NameText);
    if (node) RegisterButtonClick(node, dishnodes::Guard(mAlive, &CoffeeBuildSellMenuDishNode::OnItemClick), true);
    HOTFIX_CTOR(CoffeeBuildSellMenuDishNode, 0, node, view);
}

// Clears the shared pointer first, so a callback that still holds mAlive reads null and not a dead
// cell. Unsubscribing here also covers a cell that is dropped without Destory.
CoffeeBuildSellMenuDishNode::~CoffeeBuildSellMenuDishNode() {
    *mAlive = nullptr;
    Unsubscribe();
}

// Runs from Destory and again from the destructor; Destory resets the record in between, so the
// second run skips the record step. That listener is bound to the bare this pointer, without
// mAlive, so it has to be removed while the cell still exists.
void CoffeeBuildSellMenuDishNode::Unsubscribe() {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, Unsubscribe, 0);
    if (coffeeBuildSellMenuDishNodeData)
        coffeeBuildSellMenuDishNodeData->OnDataChange -=
            DelegateUtils::IntDelegate::Method(this, &CoffeeBuildSellMenuDishNode::OnRecordChange);
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
    if (userPrefsModel) userPrefsModel->RemoveDelegate(GetGUID());
}

// Moves the subscription from the old record to the new one, so a reused cell follows just the
// slot it shows. Removing before adding also keeps the listener single when the same record is set
// twice.
void CoffeeBuildSellMenuDishNode::SetData(std::shared_ptr<CoffeeBuildSellMenuDishNodeData> data) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, SetData, 0, data);
    const auto listener = DelegateUtils::IntDelegate::Method(this, &CoffeeBuildSellMenuDishNode::OnRecordChange);
    if (coffeeBuildSellMenuDishNodeData) coffeeBuildSellMenuDishNodeData->OnDataChange -= listener;
    coffeeBuildSellMenuDishNodeData = std::move(data);
    if (coffeeBuildSellMenuDishNodeData) coffeeBuildSellMenuDishNodeData->OnDataChange += listener;
    UpdateData();
}

void CoffeeBuildSellMenuDishNode::OnRecordChange(int change) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, OnRecordChange, 0, change);
    UpdateData();
}

void CoffeeBuildSellMenuDishNode::UpdateData() {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, UpdateData, 0);
    // Without a record the cell keeps what it showed last.
    if (!coffeeBuildSellMenuDishNodeData) return;
    std::shared_ptr<CoffeeBuildFoodData> dish = coffeeBuildSellMenuDishNodeData->GetCoffeeBuildFoodData();
    dishnodes::Show(itemIconAdd.get(), !dish);
    if (typeText) {
        typeText->SetActive(!dish);
        SetItemText(typeText.get(),
                    dishnodes::Text(CoffeeBuildConfig::GetFoodTypeNameByFoodTypeMenu(coffeeBuildSellMenuDishNodeData->GetFoodType())));
    }
    dishnodes::Show(itemIcon.get(), dish != nullptr);
    dishnodes::Show(nameText.get(), dish != nullptr);
    if (dish && itemIcon) LoadAndSetImage(static_cast<int32_t>(dish->GetIcon()), {}, itemIcon.get(), false);
    // An empty slot also blanks the name, so the hidden label doesn't keep the previous dish's
    // text.
    if (nameText) SetItemText(nameText.get(), dish ? dishnodes::Text(dish->GetName()) : std::string());
    UpdateRedDot();
}

void CoffeeBuildSellMenuDishNode::UpdateRedDot() {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, UpdateRedDot, 0);
    if (!red || !coffeeBuildSellMenuDishNodeData) return;
    std::shared_ptr<CoffeeBuildFoodData> dish = coffeeBuildSellMenuDishNodeData->GetCoffeeBuildFoodData();
    const CoffeeBuildConfig::FoodType type = coffeeBuildSellMenuDishNodeData->GetFoodType();
    // An empty slot counts as price 0, so a high price above 0 lights the dot until the type is
    // read. The test is strict: with a high price of 150, an unread type shows the dot for a dish
    // at 120 but not for one at 150.
    const uint32_t price = dish ? dish->GetFoodPriceWithPopular() : 0u;
    const uint32_t highPrice = coffeeBuildModule->GetFoodHighPrice(type);
    const bool read = userPrefsModel->GetMenuReadState(type);
    red->SetActive(price < highPrice && !read);
}

void CoffeeBuildSellMenuDishNode::OnItemClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, OnItemClick, 0, go);
    CoffeeBuildSellView* sellView = coffeeBuildSellMenuView ? coffeeBuildSellMenuView->GetCoffeeBuildSellView() : nullptr;
    CoffeeBuildSellMenuInventoryView* picker = sellView ? sellView->GetCoffeeBuildSellMenuInventoryView() : nullptr;
    // The picker is reached through the menu view and the sell view; if either is null, the tap
    // does nothing.
    if (!picker) return;
    // The choice may arrive after this cell is gone, so the callback holds a weak pointer and
    // tests two things: lock fails once mAlive is released, and the inner pointer is null once the
    // destructor has started.
    picker->SetData(coffeeBuildSellMenuDishNodeData,
                    DelegateUtils::ObjectDelegate(
                        [weak = std::weak_ptr<CoffeeBuildSellMenuDishNode*>(mAlive)](std::any choice) {
                            if (auto p = weak.lock(); p && *p) (*p)->OnSelectFoodClick(std::move(choice));
                        }));
    picker->SetActive(true);
}

void CoffeeBuildSellMenuDishNode::OnSelectFoodClick(std::any choice) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, OnSelectFoodClick, 0, choice);
    if (!coffeeBuildSellMenuDishNodeData || !coffeeBuildSellMenuView) return;
    std::shared_ptr<CoffeeBuildFoodData> dish;
    // The pointer form of any_cast gives null on a type mismatch and doesn't throw, so an empty or
    // foreign value ends up as no dish.
    if (const auto* d = std::any_cast<std::shared_ptr<CoffeeBuildFoodData>>(&choice)) dish = *d;
    // Compares pointers, not the contents of the dishes. Two nulls match as well, so choosing no
    // dish for an empty slot sends nothing.
    const bool same = dish == coffeeBuildSellMenuDishNodeData->GetCoffeeBuildFoodData();
    int32_t fGroupId = 0;
    if (!same) {
        if (dish) fGroupId = static_cast<int32_t>(dish->GetFGroupId());
        // The record changes before the menu view is updated, so whatever reads the slot from here
        // on gets the new dish. This cell repaints inside the call, through OnRecordChange.
        coffeeBuildSellMenuDishNodeData->CorrectMenuBuildFoodData(dish);
        coffeeBuildSellMenuView->UpdatePropertyItem();
    }
    coffeeBuildSellMenuView->UpdateOpeValue();
    CoffeeBuildSellView* sellView = coffeeBuildSellMenuView->GetCoffeeBuildSellView();
    if (CoffeeBuildSellMenuInventoryView* picker = sellView ? sellView->GetCoffeeBuildSellMenuInventoryView() : nullptr)
        picker->SetActive(false);
    // The dish already in the slot stays there, and the menu on the server is left as it is.
    if (same) return;
    // Sends this one slot, keyed by its food type. A cleared slot goes out with fGroupId 0.
    auto food = std::make_shared<tvrprotocol::PBCafeMenuFood>();
    food->type = static_cast<int32_t>(coffeeBuildSellMenuDishNodeData->GetFoodType());
    food->fGroupId = fGroupId;
    coffeeBuildSellMenuView->SaveMenu({food});
}

void CoffeeBuildSellMenuDishNode::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, OnDataRefresh, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnFoodUnlock:
    case CoffeeBuildRefreshType::OnFoodUpLevel:
    case CoffeeBuildRefreshType::OnActivePopular:
    case CoffeeBuildRefreshType::OnDeActivePopular:
        // These events leave the slot's dish as it is, so the icon and name aren't redrawn.
        UpdateRedDot();
        break;
    default:
        break;
    }
}

void CoffeeBuildSellMenuDishNode::OnUserPrefsDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, OnUserPrefsDataRefresh, 0, type, param);
    if (type == 0) UpdateRedDot();
}

void CoffeeBuildSellMenuDishNode::Destory() {
    // The list owns the cell node.
    HOTFIX_VOID(CoffeeBuildSellMenuDishNode, Destory, 0);
    Unsubscribe();
    // With the record gone, UpdateData and UpdateRedDot return early, so a late refresh draws
    // nothing.
    coffeeBuildSellMenuDishNodeData.reset();
}

std::shared_ptr<CoffeeBuildSellMenuDishNodeData> CoffeeBuildSellMenuDishNode::GetCoffeeBuildSellMenuDishNodeData() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNode, GetCoffeeBuildSellMenuDishNodeData, 0);
    return coffeeBuildSellMenuDishNodeData;
}

HOTFIX_EXPOSE(CoffeeBuildSellMenuDishNode, BaseProxy_Destory);

}  // namespace client
