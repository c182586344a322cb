#include "features/lobbystate/ModuleOpenModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

#include <string>

namespace client {

ModuleOpenModel::ModuleOpenModel() { HOTFIX_CTOR(ModuleOpenModel, 0); }

void ModuleOpenModel::AddModelDelegate(const std::string& guid) {
    HOTFIX_VOID(ModuleOpenModel, AddModelDelegate, 0, guid);
    StandIn::Record("ModuleOpenModel.AddModelDelegate");
    mGUID = guid;
}

bool ModuleOpenModel::IsModuleOpen(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsModuleOpen, 0, moduleId);
    return mOpen.count(moduleId) > 0;
}

bool ModuleOpenModel::IsModuleOpenWithTips(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsModuleOpenWithTips, 0, moduleId);
    StandIn::Record("ModuleOpenModel.IsModuleOpenWithTips(" + std::to_string(moduleId) + ")");
    return moduleId == 0 || IsModuleOpen(moduleId);
}

void ModuleOpenModel::ClickUIOnModuleOpen(bool isClickUI, uint32_t moduleId) {
    HOTFIX_VOID(ModuleOpenModel, ClickUIOnModuleOpen, 0, isClickUI, moduleId);
    StandIn::Record("ModuleOpenModel.ClickUIOnModuleOpen(" + std::string(isClickUI ? "true" : "false") + ", " +
                    std::to_string(moduleId) + ")");
}

void ModuleOpenModel::StandInSetModuleOpen(uint32_t moduleId, bool open) {
    HOTFIX_VOID(ModuleOpenModel, StandInSetModuleOpen, 0, moduleId, open);
    if (open)
        mOpen.insert(moduleId);
    else
        mOpen.erase(moduleId);
}

}  // namespace client
