#pragma once
// The dish and recipe component of the cafe model: the player's dishes and recipes as dish
// records, rebuilt from the player data's lists, kept current by the dish notices the player data
// passes on, and the lookups of the other components and the views. Lists are handed out as they
// are, without copying.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBFoodAddNOTIFY;
struct PBFoodModifyNOTIFY;
struct PBRecipeAddNOTIFY;
struct PBRecipeRemoveNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildModuleFood : public CoffeeBuildModuleComponent {
public:
    using FoodList = std::vector<std::shared_ptr<CoffeeBuildFoodData>>;

    explicit CoffeeBuildModuleFood(CoffeeBuildModule* module);
    // Rebuilds the dish and recipe records from the player data's lists, then the menu.
    void OnPBFoodInitNotify();
    void OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify);
    void OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify);
    void OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify);
    void OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    const FoodList& GetFoodDataList();
    const FoodList& GetFoodRecipeDataList();
    const FoodList& GetFoodRecipesList();
    // An owned dish of the line first, else its recipe, else none.
    std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodDataByFGroupId(uint32_t fGroupId);
    // Exact type match: All selects only records of type 0.
    FoodList GetFoodDataListByType(CoffeeBuildConfig::FoodType foodType);
    FoodList GetRecipeDataListByType(CoffeeBuildConfig::FoodType foodType);
    // Recipes, then dishes, needing that machine, in dish order.
    FoodList GetRecipeAndFoodListByEGroupId(uint32_t eGroupId);
    // Fresh recipe records of the lines that cafe level unlocks, in dish order.
    FoodList GetRecipeAndFoodListByCafeLevel(uint32_t cafeLevel);
    // Dish order: smaller `order` first, on equal order the larger line id first.
    bool SortFoodData(std::shared_ptr<CoffeeBuildFoodData> a, std::shared_ptr<CoffeeBuildFoodData> b);

private:
    FoodList coffeeBuildFoodDataList;
    FoodList coffeeBuildRecipeDataList;

    HOTFIX_EXPOSED(CoffeeBuildModuleFood);
};

}  // namespace client
