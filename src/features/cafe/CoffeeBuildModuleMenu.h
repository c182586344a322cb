#pragma once
// The cafe model's component of the sell menu. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeSaveMenuACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleMenu : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleMenu(CoffeeBuildModule* module);
    void UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleMenu);
};

}  // namespace client
