/*
 * Binds one toggle node to one sort order, so that whoever owns the filter can read the order and
 * its on state from the same object. The constructor hooks up the listener, caches the Toggle
 * component and writes the label; the destructor removes the listener. The toggle component itself
 * holds the on state, and no copy is kept here.
 */
#include "features/cafe/views/CoffeeBuildFoodSortTypeToggleItem.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// With a null node the item still stores its sort order, but there is no listener, label or
// toggle, and the remaining methods have to cope with that.
CoffeeBuildFoodSortTypeToggleItem::CoffeeBuildFoodSortTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::SortType value)
    : GameActor(toggleObject), button(toggleObject), sortType(value) {
    if (toggleObject) {
        Global::RegisterToggleValueChanged(toggleObject, DelegateUtils::ObjboolDelegate::Method(this, &CoffeeBuildFoodSortTypeToggleItem::OnToggleSortTypeValueChanged));
        toggle = toggleObject->GetComponent<engine::Toggle>();
    }
    SetSortType(value);
    HOTFIX_CTOR(CoffeeBuildFoodSortTypeToggleItem, 0, toggleObject, value);
}

CoffeeBuildFoodSortTypeToggleItem::~CoffeeBuildFoodSortTypeToggleItem() {
    // The listener calls back into this item; the node may outlive it.
    if (button) Global::UnRegisterToggleValueChanged(button.get());
}

void CoffeeBuildFoodSortTypeToggleItem::SetSortType(CoffeeBuildConfig::SortType value) {
    HOTFIX_VOID(CoffeeBuildFoodSortTypeToggleItem, SetSortType, 0, value);
    // Stored before the node check, so GetSortType returns the new order even when there is no
    // label to update.
    sortType = value;
    if (!button) return;
    // The toggle's own label, a direct child; without one the text stays as laid out.
    if (engine::Transform* label = button->transform()->Find("Label")) {
        SetItemText(label->gameObject(), TextManager::GetInstance()->GetLocalizationString(CoffeeBuildConfig::GetSortTypeNameByFoodType(value), true));
    }
}

CoffeeBuildConfig::SortType CoffeeBuildFoodSortTypeToggleItem::GetSortType() {
    HOTFIX_FN(CoffeeBuildFoodSortTypeToggleItem, GetSortType, 0);
    return sortType;
}

void CoffeeBuildFoodSortTypeToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodSortTypeToggleItem, SetIsOn, 0, isOn);
    // Without a Toggle component the request is dropped, and GetIsOn goes on returning false.
    if (toggle) toggle->SetIsOn(isOn);
}

bool CoffeeBuildFoodSortTypeToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildFoodSortTypeToggleItem, GetIsOn, 0);
    return toggle && toggle->isOn();
}

void CoffeeBuildFoodSortTypeToggleItem::OnToggleSortTypeValueChanged(engine::GameObject* node, bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodSortTypeToggleItem, OnToggleSortTypeValueChanged, 0, node, isOn);
}

}  // namespace client
