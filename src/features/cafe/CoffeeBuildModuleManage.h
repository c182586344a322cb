#pragma once
// The management component of the cafe model. Stand-in (docs/stand-ins.md): the cafe level only;
// the property notice is recorded.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafePropertyUpdateNOTIFY;
}

namespace client {

class CoffeeBuildModuleManage : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleManage(CoffeeBuildModule* module);
    // The cafe data's level, 0 without cafe data.
    int32_t GetCafeLevel();
    void OnPBCafePropertyUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBCafePropertyUpdateNOTIFY> notify);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleManage);
};

}  // namespace client
