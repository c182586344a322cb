#include "features/cafe/views/CoffeeBuildFoodTypeToggleItem.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"

namespace client {

CoffeeBuildFoodTypeToggleItem::CoffeeBuildFoodTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::FoodType value) : GameActor(toggleObject), foodType(value) {
    if (toggleObject) {
        toggle = toggleObject->GetComponent<engine::Toggle>();
        if (engine::Transform* label = FindChildTransform(toggleObject->transform(), "Label")) {
            SetItemText(label->gameObject(),
                        TextManager::GetInstance()->GetLocalizationString(CoffeeBuildConfig::GetFoodTypeNameByFoodType(value), true));
        }
    }
    HOTFIX_CTOR(CoffeeBuildFoodTypeToggleItem, 0, toggleObject, value);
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
    return toggle && toggle->isOn();
}

}  // namespace client
