#include "features/cafe/CoffeeBuildModule.h"

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleManage.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CoffeeBuildModule::CoffeeBuildModule() : mManage(std::make_shared<CoffeeBuildModuleManage>(this)) {
    HOTFIX_CTOR(CoffeeBuildModule, 0);
}

std::shared_ptr<tvrprotocol::PBCafeData> CoffeeBuildModule::GetPBCafeData() {
    HOTFIX_FN(CoffeeBuildModule, GetPBCafeData, 0);
    return mCafeData;
}

void CoffeeBuildModule::StandInSetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModule, StandInSetPBCafeData, 0, data);
    mCafeData = std::move(data);
}

}  // namespace client
