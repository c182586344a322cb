#pragma once
// The serving contest's scoring rules: a card's fit to a customer's required attributes, a
// dish's fit to the required food tag, the player's bonus per served item and the running total
// of a battle. No state: every result is computed again from the rows and the player's data, in
// unsigned 32-bit arithmetic.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/battle/CoffeeShopBattleData.h"

namespace tvrprotocol {
struct PBCafeFood;
}

namespace client {

struct BattleCardData;
class CCardData;
class CoffeeBuildFoodData;

class BattleServingModule : public IModel {
public:
    BattleServingModule();
    // The sum of the card's values of the listed attributes; 0 for no card.
    uint32_t CalculateBattleCardScore(const std::shared_ptr<CCardData>& card, const std::vector<uint32_t>& reqAttributes);
    uint32_t CalculateBattleCardScore(const BattleCardData& card, const std::vector<uint32_t>& reqAttributes);
    // The eloquence row of the player's eloquence level; 0 without one.
    uint32_t CalculatePlayerCardAdd();
    // The dish's value, once more for each of its tags equal to foodTag; 0 for no dish.
    uint32_t CalculateBattleFoodScore(const std::shared_ptr<CoffeeBuildFoodData>& food, uint32_t foodTag);
    uint32_t CalculateBattleFoodScore(const std::shared_ptr<tvrprotocol::PBCafeFood>& food, uint32_t foodTag);
    // The cooking row of the player's cooking level; 0 without one.
    uint32_t CalculatePlayerCookingAdd();
    // Selection i is scored against battle unit battleEventValue[i], bonus included; a selection
    // whose unit is missing (or past the list) is logged and adds nothing.
    uint32_t CalculateAllSelectScore(const std::vector<CoffeeShopBattleData::SelectData>& selectList,
                                     const std::vector<uint32_t>& battleEventValue);
    void Destory();
};

}  // namespace client
