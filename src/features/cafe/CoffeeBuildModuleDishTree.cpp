/*
 * Takes the unlock and upgrade replies for dishes and leaves a line of text for each in StandIn.
 * The reply contents are not read, so the text is the same for a null reply. Cafe data takes a
 * longer path: it goes to the base component first and is recorded after that.
 */
#include "features/cafe/CoffeeBuildModuleDishTree.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleDishTree::CoffeeBuildModuleDishTree(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleDishTree, 0, module); }

void CoffeeBuildModuleDishTree::OnPBFoodUnlockACK(std::shared_ptr<tvrprotocol::PBFoodUnlockACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, OnPBFoodUnlockACK, 0, record);
    StandIn::Record("CoffeeBuildModuleDishTree.OnPBFoodUnlockACK(PBFoodUnlockACK)");
}

void CoffeeBuildModuleDishTree::OnPBFoodUpgradeACK(std::shared_ptr<tvrprotocol::PBFoodUpgradeACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, OnPBFoodUpgradeACK, 0, record);
    StandIn::Record("CoffeeBuildModuleDishTree.OnPBFoodUpgradeACK(PBFoodUpgradeACK)");
}

// Overrides the base version, so the base must be called by its qualified name or it would never
// receive the data.
void CoffeeBuildModuleDishTree::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleDishTree.SetPBCafeData");
}

// BaseProxy_SetPBCafeData, defined in the header, goes straight to the base version; a call
// through it skips the override above and its record.
HOTFIX_EXPOSE(CoffeeBuildModuleDishTree, BaseProxy_SetPBCafeData);

}  // namespace client
