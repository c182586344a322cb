#pragma once
// The cafe model's component of areas and places. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeDecorSaveACK;
struct PBCafeDecorUnlockNOTIFY;
struct PBCafeReplaceDecorACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleBaseBuild : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleBaseBuild(CoffeeBuildModule* module);
    void SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeDecorSaveACK> record);
    void SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeReplaceDecorACK> record);
    void OnPBCafeDecorUnlockNOTIFY(std::shared_ptr<tvrprotocol::PBCafeDecorUnlockNOTIFY> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleBaseBuild);
};

}  // namespace client
