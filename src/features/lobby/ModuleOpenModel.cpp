/*
 * Answers whether a module is open from a set of ids: an id that is not in the set counts as
 * locked. AddModelDelegate only records the call and keeps the GUID.
 */
#include "features/lobby/ModuleOpenModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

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

// Repeating a call with the same state leaves the answer unchanged, and no delegate is notified
// from here.
void ModuleOpenModel::StandInSetModuleOpen(uint32_t moduleId, bool open) {
    HOTFIX_VOID(ModuleOpenModel, StandInSetModuleOpen, 0, moduleId, open);
    if (open)
        mOpen.insert(moduleId);
    else
        mOpen.erase(moduleId);
}

}  // namespace client
