#pragma once
// The cafe model's component of the dish tree. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBFoodUnlockACK;
struct PBFoodUpgradeACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleDishTree : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleDishTree(CoffeeBuildModule* module);
    void OnPBFoodUnlockACK(std::shared_ptr<tvrprotocol::PBFoodUnlockACK> record);
    void OnPBFoodUpgradeACK(std::shared_ptr<tvrprotocol::PBFoodUpgradeACK> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleDishTree);
};

}  // namespace client
