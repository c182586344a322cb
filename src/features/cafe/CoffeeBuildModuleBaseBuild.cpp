/*
 * Receives decor replies, a decor unlock notice and the cafe data, and records each call; only
 * SetPBCafeData also passes its argument on, to the base component.
 */
#include "features/cafe/CoffeeBuildModuleBaseBuild.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleBaseBuild::CoffeeBuildModuleBaseBuild(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleBaseBuild, 0, module); }

void CoffeeBuildModuleBaseBuild::SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeDecorSaveACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBDecorSaveACK, 0, record);
    StandIn::Record("CoffeeBuildModuleBaseBuild.SetPBDecorSaveACK(PBCafeDecorSaveACK)");
}

// This overload is chosen by the message type, and its hotfix number is 1 where the other has 0,
// which tells the two apart. A bare nullptr fits both overloads, so such a call does not compile.
void CoffeeBuildModuleBaseBuild::SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeReplaceDecorACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBDecorSaveACK, 1, record);
    StandIn::Record("CoffeeBuildModuleBaseBuild.SetPBDecorSaveACK(PBCafeReplaceDecorACK)");
}

void CoffeeBuildModuleBaseBuild::OnPBCafeDecorUnlockNOTIFY(std::shared_ptr<tvrprotocol::PBCafeDecorUnlockNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, OnPBCafeDecorUnlockNOTIFY, 0, record);
    StandIn::Record("CoffeeBuildModuleBaseBuild.OnPBCafeDecorUnlockNOTIFY(PBCafeDecorUnlockNOTIFY)");
}

void CoffeeBuildModuleBaseBuild::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBCafeData, 0, data);
    // The class name in front is needed: an unqualified call would reach this same method again
    // and recurse without end.
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleBaseBuild.SetPBCafeData");
}

HOTFIX_EXPOSE(CoffeeBuildModuleBaseBuild, BaseProxy_SetPBCafeData);

}  // namespace client
