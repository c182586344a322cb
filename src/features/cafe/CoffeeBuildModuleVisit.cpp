/*
 * Records the replies and notices about visits, likes, interviews and prayers. Most stop at the
 * record, but the reply with a visited cafe is also passed to the base-build component, which is
 * looked up through the shared model. Cafe data goes to the base component before it is recorded.
 * No visit state is held in this class, so the handlers do not rely on one another.
 */
#include "features/cafe/CoffeeBuildModuleVisit.h"

#include <string>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModule.h"
#include "features/cafe/CoffeeBuildModuleBaseBuild.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleVisit::CoffeeBuildModuleVisit(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleVisit, 0, module); }

// The record is made before the reply is passed on, so it is there even when the model has no
// base-build component; in that case the forwarding is skipped. The reply is not tested for null
// and goes on as it came. The lookup is done anew on each reply, so no pointer to the other
// component is kept.
void CoffeeBuildModuleVisit::OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBCafeVisitGetACK, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBCafeVisitGetACK(PBCafeVisitGetACK)");
    // The visited cafe's areas and places.
    if (auto baseBuild = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBaseBuild>()) baseBuild->OnPBCafeVisitGetACK(record);
}

void CoffeeBuildModuleVisit::OnPBVisitInitNOTIFY(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitInitNOTIFY, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitInitNOTIFY(PBVisitInitNOTIFY)");
}

// The method says LikeAdd but the message type is PBVisitRecAddNOTIFY; the record text carries
// both names, so a search for either one finds it.
void CoffeeBuildModuleVisit::OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitLikeAddNOTIFY, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitLikeAddNOTIFY(PBVisitRecAddNOTIFY)");
}

// Like the handlers around it, this does not look inside the message, and repeated notices simply
// give repeated records.
void CoffeeBuildModuleVisit::OnPBInterviewUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBInterviewUpdateNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBInterviewUpdateNOTIFY, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBInterviewUpdateNOTIFY(PBInterviewUpdateNOTIFY)");
}

void CoffeeBuildModuleVisit::OnPBVisitLikeOtherACK(std::shared_ptr<tvrprotocol::PBVisitLikeOtherACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitLikeOtherACK, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitLikeOtherACK(PBVisitLikeOtherACK)");
}

void CoffeeBuildModuleVisit::OnPBVisitGetBonusACK(std::shared_ptr<tvrprotocol::PBVisitGetBonusACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitGetBonusACK, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitGetBonusACK(PBVisitGetBonusACK)");
}

// Shares the word Pray with OnPBVisitPrayOtherACK below but has its own message type, so the two
// replies cannot be swapped without a compile error.
void CoffeeBuildModuleVisit::OnPBVisitPrayCardSetACK(std::shared_ptr<tvrprotocol::PBVisitPrayCardSetACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitPrayCardSetACK, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitPrayCardSetACK(PBVisitPrayCardSetACK)");
}

void CoffeeBuildModuleVisit::OnPBVisitPrayOtherACK(std::shared_ptr<tvrprotocol::PBVisitPrayOtherACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitPrayOtherACK, 0, record);
    StandIn::Record("CoffeeBuildModuleVisit.OnPBVisitPrayOtherACK(PBVisitPrayOtherACK)");
}

// Virtual, so a call through a base pointer lands here; the qualified call then hands the data to
// the base version, and the record follows once that returns.
void CoffeeBuildModuleVisit::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleVisit.SetPBCafeData");
}

// Exposes the way to the base version alone, which adds no record from this class.
HOTFIX_EXPOSE(CoffeeBuildModuleVisit, BaseProxy_SetPBCafeData);

}  // namespace client
