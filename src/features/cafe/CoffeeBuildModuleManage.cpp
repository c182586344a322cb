/*
 * Answers the cafe level from the model's current cafe data and records property notices and cafe
 * data updates. The level is not cached here, so a property notice does not change what
 * GetCafeLevel returns through this class.
 */
#include "features/cafe/CoffeeBuildModuleManage.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/cafe/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CoffeeBuildModuleManage::CoffeeBuildModuleManage(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleManage, 0, module);
}

int32_t CoffeeBuildModuleManage::GetCafeLevel() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetCafeLevel, 0);
    // Asks the model on each call instead of using the data passed to SetPBCafeData. The local
    // shared_ptr keeps the record alive while level is read.
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    // A result of 0 can mean either no data or a stored level of 0.
    return data ? data->level : 0;
}

void CoffeeBuildModuleManage::OnPBCafePropertyUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBCafePropertyUpdateNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleManage, OnPBCafePropertyUpdateNOTIFY, 0, notify);
    StandIn::Record("CoffeeBuildModuleManage.OnPBCafePropertyUpdateNOTIFY(PBCafePropertyUpdateNOTIFY)");
}

void CoffeeBuildModuleManage::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleManage, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleManage.SetPBCafeData");
}

HOTFIX_EXPOSE(CoffeeBuildModuleManage, BaseProxy_SetPBCafeData);

}  // namespace client
