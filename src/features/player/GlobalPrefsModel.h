#pragma once
// The player's device-wide preferences. Stand-in (docs/stand-ins.md): the vibration switch, the
// selected server and the two notification switches only.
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
    // The stored "PREFS_SYS_NOTIFY_ENABLED" and "PREFS_STANIMA_NOTIFY_ENABLED": on unless set to 0.
    bool SystemNotifyEnabled();
    bool StaminaNotifyEnabled();
};

}  // namespace client
