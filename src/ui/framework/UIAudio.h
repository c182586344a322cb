#pragma once
// How the controls of views play their interface sounds: the audio manager sits above this layer,
// so the feature layer installs both hand-offs at start-up. Clicks go to the click group, other
// interface sounds to the effect group; no fades, no position, no user object.
#include <cstdint>

#include "core/Hook.h"
#include "core/SoundUtil.h"

namespace client {

class UIAudio {
public:
    // Plays the asset in the group; the audio manager ignores asset ids that are not positive.
    static void Play(SoundGroupType group, int32_t assetId, OnSoundStartCallback startCallback = {},
                     OnSoundCompleteCallback completeCallback = {});
    // Stops the sound with that handle, fading it out.
    static void Stop(int32_t handle, float fadeOutSeconds);

    using PlayHook = Hook<void(SoundGroupType group, int32_t assetId, OnSoundStartCallback startCallback,
                               OnSoundCompleteCallback completeCallback)>;
    static inline PlayHook sPlayHook{"UIAudio:Play"};
    using StopHook = Hook<void(int32_t handle, float fadeOutSeconds)>;
    static inline StopHook sStopHook{"UIAudio:Stop"};
};

}  // namespace client
