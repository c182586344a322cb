#pragma once
// One dish of the cafe: its dish line (FGROUP) and level (FOOD) rows joined with the server's
// record of an owned dish. The price queries of the cafe model read it; the rest of the record
// comes with the dishes and recipes.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/cafehall/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBCafeFood;
}
namespace tvrtemplate {
struct FOOD;
struct FGROUP;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildFoodData {
public:
    enum class DataUse : int32_t { HaveServerFood = 0, OnlyShow = 1, Recipes = 2 };

    // An owned dish.
    explicit CoffeeBuildFoodData(std::shared_ptr<tvrprotocol::PBCafeFood> food);
    // A display record of one dish at one level; a missing row is logged.
    CoffeeBuildFoodData(uint32_t id, uint32_t fGroupId);
    // A recipe: the dish line at its first level.
    explicit CoffeeBuildFoodData(uint32_t fGroupId);

    void SetServerData(std::shared_ptr<tvrprotocol::PBCafeFood> food);
    std::shared_ptr<tvrprotocol::PBCafeFood> GetPBCafeFood();
    tvrtemplate::FOOD* GetTemplate();
    DataUse GetDataUse();
    uint32_t GetTId();
    uint32_t GetFGroupId();
    uint32_t GetFoodPrice();
    // The dish's tags, an empty list without a FOOD row.
    std::vector<uint32_t> GetFoodTag();
    // The dish line's type; without a line, the type of the first line holding the dish (Num when none).
    CoffeeBuildConfig::FoodType GetFoodType();
    uint32_t GetFoodCost();
    // The base price plus the surcharge of the running popular event.
    uint32_t GetFoodPriceWithPopular();

private:
    tvrtemplate::FOOD* templeteData = nullptr;
    std::shared_ptr<tvrprotocol::PBCafeFood> serverData;
    tvrtemplate::FGROUP* groupTempleteData = nullptr;
    DataUse dataUse = DataUse::OnlyShow;
};

}  // namespace client
