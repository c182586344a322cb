#pragma once
// Gates features by the player's progress. Stand-in (docs/stand-ins.md): remembers the GUID under
// which its refresh callbacks would be registered.
#include <string>

#include "core/IModel.h"

namespace client {

class ModuleOpenModel : public IModel {
public:
    ModuleOpenModel();
    // Registers the refresh callbacks under a new GUID, those of the previous one removed first.
    void AddModelDelegate(const std::string& guid);

private:
    std::string mGUID;
};

}  // namespace client
