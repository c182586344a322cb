#pragma once
// The lobby scene's tilt-to-look component. Stand-in (docs/stand-ins.md): only the settings
// switch — the enabled-by-settings flag, and on disabling the object turned back to no tilt (x and y of its local rotation cleared, z kept).
#include "core/Hotfix.h"
#include "engine/scene/Component.h"

namespace client {

class GyroscopeCom : public engine::Behaviour {
public:
    GyroscopeCom();
    void EnableGyroInSetting();
    void DisableGyroInSetting();
    bool IsEnabledInSetting();

private:
    bool mEnabledInSetting = true;
};

}  // namespace client
