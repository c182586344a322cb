/*
 * Holds a slot's dish and passes each assignment on to the listeners, while the cost and tag
 * queries are answered from the stored dish, or with 0 when there is none.
 */
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeData.h"

#include "features/cafe/model/CoffeeBuildFoodData.h"

namespace client {

CoffeeBuildSellMenuDishNodeData::CoffeeBuildSellMenuDishNodeData(CoffeeBuildConfig::FoodType type) : foodType(type) {
    HOTFIX_CTOR(CoffeeBuildSellMenuDishNodeData, 0, type);
}

CoffeeBuildConfig::FoodType CoffeeBuildSellMenuDishNodeData::GetFoodType() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeData, GetFoodType, 0);
    return foodType;
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildSellMenuDishNodeData::GetCoffeeBuildFoodData() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeData, GetCoffeeBuildFoodData, 0);
    return coffeeBuildFoodData;
}

// The dish is stored before the listeners run, so one that reads the slot back gets the new value.
// Old and new aren't compared: setting the same dish again still notifies, and callers that want
// to avoid the repaint must check first.
void CoffeeBuildSellMenuDishNodeData::CorrectMenuBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildSellMenuDishNodeData, CorrectMenuBuildFoodData, 0, data);
    coffeeBuildFoodData = std::move(data);
    // A copy: a listener may change the list while it is told.
    const DelegateUtils::IntDelegate listeners = OnDataChange;
    for (const auto& c : listeners.callables())
        if (c.IsCallable()) c.fn(1);
}

uint32_t CoffeeBuildSellMenuDishNodeData::GetFoodCost() {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeData, GetFoodCost, 0);
    return coffeeBuildFoodData ? coffeeBuildFoodData->GetFoodCost() : 0u;
}

uint32_t CoffeeBuildSellMenuDishNodeData::GetFoodTagValue(uint32_t tag) {
    HOTFIX_FN(CoffeeBuildSellMenuDishNodeData, GetFoodTagValue, 0, tag);
    return coffeeBuildFoodData ? coffeeBuildFoodData->GetFoodTagNum(tag) : 0u;
}

}  // namespace client
