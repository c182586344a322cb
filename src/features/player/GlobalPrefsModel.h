#pragma once
// The player's device-wide preferences. Stand-in (docs/stand-ins.md): the vibration switch only.
#include "core/IModel.h"

namespace client {

class GlobalPrefsModel : public IModel {
public:
    GlobalPrefsModel();
    // The stored "VibrateSwitch" (1 when never set) is 1.
    bool VibrateStatus();
};

}  // namespace client
