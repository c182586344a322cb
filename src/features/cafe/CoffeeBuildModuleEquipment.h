#pragma once
// The cafe model's component of equipment. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeEquipment;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleEquipment : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleEquipment(CoffeeBuildModule* module);
    void OnEquipmentUnlockACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnEquipmentUpgrageACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeAccelerateResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeGetResearchResultACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeRecipeResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleEquipment);
};

}  // namespace client
