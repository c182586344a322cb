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

}  // namespace client
