#include "features/cafe/CoffeeBuildModuleManage.h"

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CoffeeBuildModuleManage::CoffeeBuildModuleManage(CoffeeBuildModule* module) : mModule(module) {
    HOTFIX_CTOR(CoffeeBuildModuleManage, 0, module);
}

int32_t CoffeeBuildModuleManage::GetCafeLevel() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetCafeLevel, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> data = mModule->GetPBCafeData();
    return data ? data->level : 0;
}

}  // namespace client
