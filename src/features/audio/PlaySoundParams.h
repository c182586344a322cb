#pragma once
// What a play request hands its sound group, and the two callbacks of a sound.
#include <any>
#include <cstdint>

#include "core/SoundUtil.h"
#include "core/global/Delegate.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace client {

// (handle, asset id, audio source, user object): once per play request, right after an agent took
// the sound; handle -1 and no source when none did.
using OnSoundStartCallback = Delegate<void(int32_t, int32_t, engine::AudioSource*, std::any)>;
// (asset id, audio source, user object): when the sound ends by itself, or (no source) when the
// request failed. Never for a sound that is stopped or cut by another.
using OnSoundCompleteCallback = Delegate<void(int32_t, engine::AudioSource*, std::any)>;

struct PlaySoundParams {
    SoundGroupType groupType = SoundGroupType::None;
    int32_t assetID = 0;  // 0 for a clip the caller holds
    // Read when the sound starts, which may be frames after the request: a handle, not a pointer.
    engine::Ref<engine::Transform> target;
    OnSoundStartCallback startCallback;
    OnSoundCompleteCallback completeCallback;
    std::any userData;
    bool mute = false;
    float volume = 1;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
};

}  // namespace client
