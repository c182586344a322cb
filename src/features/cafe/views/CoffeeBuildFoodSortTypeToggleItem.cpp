#include "features/cafe/views/CoffeeBuildFoodSortTypeToggleItem.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"

namespace client {

CoffeeBuildFoodSortTypeToggleItem::CoffeeBuildFoodSortTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::SortType value) : GameActor(toggleObject), sortType(value) {
    if (toggleObject) {
        toggle = toggleObject->GetComponent<engine::Toggle>();
        if (engine::Transform* label = FindChildTransform(toggleObject->transform(), "Label")) {
            SetItemText(label->gameObject(),
                        TextManager::GetInstance()->GetLocalizationString(CoffeeBuildConfig::GetSortTypeNameByFoodType(value), true));
        }
    }
    HOTFIX_CTOR(CoffeeBuildFoodSortTypeToggleItem, 0, toggleObject, value);
}

CoffeeBuildConfig::SortType CoffeeBuildFoodSortTypeToggleItem::GetSortType() {
    HOTFIX_FN(CoffeeBuildFoodSortTypeToggleItem, GetSortType, 0);
    return sortType;
}

void CoffeeBuildFoodSortTypeToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodSortTypeToggleItem, SetIsOn, 0, isOn);
    if (toggle) toggle->SetIsOn(isOn);
}

bool CoffeeBuildFoodSortTypeToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildFoodSortTypeToggleItem, GetIsOn, 0);
    return toggle && toggle->isOn();
}

}  // namespace client
