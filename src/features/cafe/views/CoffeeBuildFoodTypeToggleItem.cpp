/*
 * Binds one toggle node to one food type, giving the filter a single object to ask for both the
 * type and whether it is selected. Construction registers the listener, caches the Toggle
 * component and labels the node, and destruction unregisters the listener. The selected state
 * lives in the Toggle component; only the type is stored here.
 */
#include "features/cafe/views/CoffeeBuildFoodTypeToggleItem.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// A null node is accepted: the type is kept, but nothing is registered or drawn.
CoffeeBuildFoodTypeToggleItem::CoffeeBuildFoodTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::FoodType value)
    : GameActor(toggleObject), button(toggleObject), foodType(value) {
    if (toggleObject) {
        Global::RegisterToggleValueChanged(toggleObject, DelegateUtils::ObjboolDelegate::Method(this, &CoffeeBuildFoodTypeToggleItem::OnToggleTypeValueChanged));
        toggle = toggleObject->GetComponent<engine::Toggle>();
    }
    SetSortType(value);
    HOTFIX_CTOR(CoffeeBuildFoodTypeToggleItem, 0, toggleObject, value);
}

CoffeeBuildFoodTypeToggleItem::~CoffeeBuildFoodTypeToggleItem() {
    // The listener calls back into this item; the node may outlive it.
    if (button) Global::UnRegisterToggleValueChanged(button.get());
}

// Changes the food type, despite its name, and relabels the toggle to match, so the item can be
// given another type after construction.
void CoffeeBuildFoodTypeToggleItem::SetSortType(CoffeeBuildConfig::FoodType value) {
    HOTFIX_VOID(CoffeeBuildFoodTypeToggleItem, SetSortType, 0, value);
    // Set ahead of the node check so that GetFoodType is right even for an item without a node.
    foodType = value;
    if (!button) return;
    // The toggle's own label, a direct child; without one the text stays as laid out.
    if (engine::Transform* label = button->transform()->Find("Label")) {
        SetItemText(label->gameObject(), TextManager::GetInstance()->GetLocalizationString(CoffeeBuildConfig::GetFoodTypeNameByFoodType(value), true));
    }
}

CoffeeBuildConfig::FoodType CoffeeBuildFoodTypeToggleItem::GetFoodType() {
    HOTFIX_FN(CoffeeBuildFoodTypeToggleItem, GetFoodType, 0);
    return foodType;
}

void CoffeeBuildFoodTypeToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodTypeToggleItem, SetIsOn, 0, isOn);
    if (toggle) toggle->SetIsOn(isOn);
}

bool CoffeeBuildFoodTypeToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildFoodTypeToggleItem, GetIsOn, 0);
    // Reads the component each time, so it reflects clicks by the player as well as calls to
    // SetIsOn; without a component it is false.
    return toggle && toggle->isOn();
}

void CoffeeBuildFoodTypeToggleItem::OnToggleTypeValueChanged(engine::GameObject* node, bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodTypeToggleItem, OnToggleTypeValueChanged, 0, node, isOn);
}

}  // namespace client
