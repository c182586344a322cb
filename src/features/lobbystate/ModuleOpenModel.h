#pragma once
// Gates features by the player's progress. Stand-in (docs/stand-ins.md): remembers the GUID under
// which its refresh callbacks would be registered; a feature is open when a test opened it.
#include <cstdint>
#include <set>
#include <string>

#include "core/IModel.h"

namespace client {

class ModuleOpenModel : public IModel {
public:
    ModuleOpenModel();
    // Registers the refresh callbacks under a new GUID, those of the previous one removed first.
    void AddModelDelegate(const std::string& guid);
    // Whether the feature of that module id is open for the player.
    bool IsModuleOpen(uint32_t moduleId);
    // IsModuleOpen, recorded with the module id; no locked tip is shown.
    bool IsModuleOpenWithTips(uint32_t moduleId);
    // Recorded with both values; no opening effect is stored.
    void ClickUIOnModuleOpen(bool isClickUI, uint32_t moduleId);

    void StandInSetModuleOpen(uint32_t moduleId, bool open);

private:
    std::string mGUID;
    std::set<uint32_t> mOpen;
};

}  // namespace client
