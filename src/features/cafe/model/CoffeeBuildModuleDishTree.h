#pragma once
// The cafe model's component of the dish tree: the dishes and recipes of one type and genre in
// display order, and the replies to the dish unlock and upgrade requests.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBFoodUnlockACK;
struct PBFoodUpgradeACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildModuleDishTree : public CoffeeBuildModuleComponent {
public:
    // The bubble tip of a dish line that an upgrade brings within reach.
    static constexpr uint32_t kNextUnlockTipTextId = 580;

    explicit CoffeeBuildModuleDishTree(CoffeeBuildModule* module);
    // Owned dishes, then recipes, of the type; genre 0 keeps all; sorted in dish order on request.
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> GetDishTreeShowData(CoffeeBuildConfig::FoodType foodType,
                                                                         uint32_t foodGenre, bool needSort);
    void OnPBFoodUnlockACK(std::shared_ptr<tvrprotocol::PBFoodUnlockACK> record);
    void OnPBFoodUpgradeACK(std::shared_ptr<tvrprotocol::PBFoodUpgradeACK> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleDishTree);
};

}  // namespace client
