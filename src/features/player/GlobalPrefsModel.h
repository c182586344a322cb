#pragma once
// The player's device-wide preferences. Stand-in (docs/stand-ins.md): the vibration switch and the
// selected server only.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class GlobalPrefsModel : public IModel {
public:
    GlobalPrefsModel();
    // The stored "VibrateSwitch" (1 when never set) is 1.
    bool VibrateStatus();
    // The stored "PREFS_SELECT_SERVER_ID", -1 when it was never set.
    int32_t SelectServerID();
};

}  // namespace client
