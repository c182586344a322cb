#pragma once
// A vibration pattern on an object, played through the platform SDK when the object becomes
// active (with isEnablePlay) or when a feature asks (PlayByGameObject); every deactivation asks
// the SDK to stop. The SDK agent lives in a higher layer and plays only while the player's
// vibration switch is on: the two hooks reach it (installed by the network layer).
#include <cstdint>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class VibrateScript : public engine::Behaviour {
public:
    // (pattern, repeat index: 0 repeats from the start, -1 plays once)
    using VibrateHook = Hook<void(const std::vector<int64_t>&, int32_t)>;
    static inline VibrateHook sVibrateHook{"VibrateScript:Vibrate"};
    using StopVibrateHook = Hook<void()>;
    static inline StopVibrateHook sStopVibrateHook{"VibrateScript:StopVibrate"};

    VibrateScript();

    // Plays the object's VibrateScript when it has one.
    static void PlayByGameObject(engine::GameObject* go);
    void Play();
    static void RegisterComponent();

    std::vector<int64_t> param;
    bool isLoop = false;
    bool isEnablePlay = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
