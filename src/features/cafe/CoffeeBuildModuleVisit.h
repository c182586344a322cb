#pragma once
// The cafe model's component of visits, likes and prayers. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeVisitGetACK;
struct PBInterviewUpdateNOTIFY;
struct PBVisitGetBonusACK;
struct PBVisitInitNOTIFY;
struct PBVisitLikeOtherACK;
struct PBVisitPrayCardSetACK;
struct PBVisitPrayOtherACK;
struct PBVisitRecAddNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleVisit : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleVisit(CoffeeBuildModule* module);
    void OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> record);
    void OnPBVisitInitNOTIFY(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> record);
    void OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> record);
    void OnPBInterviewUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBInterviewUpdateNOTIFY> record);
    void OnPBVisitLikeOtherACK(std::shared_ptr<tvrprotocol::PBVisitLikeOtherACK> record);
    void OnPBVisitGetBonusACK(std::shared_ptr<tvrprotocol::PBVisitGetBonusACK> record);
    void OnPBVisitPrayCardSetACK(std::shared_ptr<tvrprotocol::PBVisitPrayCardSetACK> record);
    void OnPBVisitPrayOtherACK(std::shared_ptr<tvrprotocol::PBVisitPrayOtherACK> record);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleVisit);
};

}  // namespace client
