#pragma once
// The dish and recipe component of the cafe model. Stand-in (docs/stand-ins.md): the five notices
// the player data passes on are recorded; no dish record is kept.
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBFoodAddNOTIFY;
struct PBFoodModifyNOTIFY;
struct PBRecipeAddNOTIFY;
struct PBRecipeRemoveNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleFood : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleFood(CoffeeBuildModule* module);
    // Rebuilds the dish and recipe records from the player data's lists.
    void OnPBFoodInitNotify();
    void OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify);
    void OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify);
    void OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify);
    void OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleFood);
};

}  // namespace client
