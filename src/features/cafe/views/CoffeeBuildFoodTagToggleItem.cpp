#include "features/cafe/views/CoffeeBuildFoodTagToggleItem.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"

namespace client {

CoffeeBuildFoodTagToggleItem::CoffeeBuildFoodTagToggleItem(engine::GameObject* toggleObject, uint32_t foodTag)
    : GameActor(toggleObject), foodTagId(foodTag) {
    if (toggleObject) {
        toggle = toggleObject->GetComponent<engine::Toggle>();
        const tvrtemplate::FOODTAG* row = TemplateManager::GetInstance()->GetFoodTagById(foodTag);
        if (engine::Transform* label = FindChildTransform(toggleObject->transform(), "Label"); label && row) {
            SetItemText(label->gameObject(), TextManager::GetInstance()->GetLocalizationString(row->txt_tag_name, true));
        }
    }
    HOTFIX_CTOR(CoffeeBuildFoodTagToggleItem, 0, toggleObject, foodTag);
}

uint32_t CoffeeBuildFoodTagToggleItem::GetFootTag() {
    HOTFIX_FN(CoffeeBuildFoodTagToggleItem, GetFootTag, 0);
    return foodTagId;
}

void CoffeeBuildFoodTagToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodTagToggleItem, SetIsOn, 0, isOn);
    if (toggle) toggle->SetIsOn(isOn);
}

bool CoffeeBuildFoodTagToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildFoodTagToggleItem, GetIsOn, 0);
    return toggle && toggle->isOn();
}

}  // namespace client
