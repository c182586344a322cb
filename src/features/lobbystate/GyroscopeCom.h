#pragma once
// The lobby scene's tilt-to-look component. Stand-in (docs/stand-ins.md): only the settings
// switch — the enabled-by-settings flag, and on disabling the object turned back to no tilt (x and y of its local rotation cleared, z kept);
// registers itself with the lobby model when created; StartGyro and StopGyro recorded, no tilt.
#include "core/Hotfix.h"
#include "engine/scene/Component.h"

namespace client {

class GyroscopeCom : public engine::Behaviour {
public:
    GyroscopeCom();
    void EnableGyroInSetting();
    void DisableGyroInSetting();
    bool IsEnabledInSetting();
    void Awake() override;
    // Recorded ("GyroscopeCom.StartGyro", "GyroscopeCom.StopGyro"); no tilt is switched.
    void StartGyro();
    void StopGyro();

private:
    bool mEnabledInSetting = true;
};

}  // namespace client
