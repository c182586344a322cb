/*
 * Records the reply to a saved menu and passes cafe data to the base component. UpdateMenu does
 * not read the reply, so no menu contents are held here.
 */
#include "features/cafe/CoffeeBuildModuleMenu.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleMenu::CoffeeBuildModuleMenu(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleMenu, 0, module); }

void CoffeeBuildModuleMenu::UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleMenu, UpdateMenu, 0, record);
    StandIn::Record("CoffeeBuildModuleMenu.UpdateMenu(PBCafeSaveMenuACK)");
}

// The base call comes first, then the record; dropping the base call would cut the base component
// off from the data.
void CoffeeBuildModuleMenu::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleMenu, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleMenu.SetPBCafeData");
}

// Exposes the route to the base version that bypasses this override.
HOTFIX_EXPOSE(CoffeeBuildModuleMenu, BaseProxy_SetPBCafeData);

}  // namespace client
