#pragma once
// One slot of the sell menu: its food type, fixed at creation, and the dish the slot shows.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildSellMenuDishNodeData {
public:
    explicit CoffeeBuildSellMenuDishNodeData(CoffeeBuildConfig::FoodType type);
    CoffeeBuildConfig::FoodType GetFoodType();
    std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodData();
    // Stores the dish (or none) and tells OnDataChange with 1.
    void CorrectMenuBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    // 0 for an empty slot.
    uint32_t GetFoodCost();
    uint32_t GetFoodTagValue(uint32_t tag);

    DelegateUtils::IntDelegate OnDataChange;

private:
    CoffeeBuildConfig::FoodType foodType;
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
};

}  // namespace client
