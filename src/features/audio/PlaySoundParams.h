#pragma once
// What a play request hands its sound group, and the two callbacks of a sound.
#include <any>
#include <cstdint>

#include "core/SoundUtil.h"
#include "core/global/Delegate.h"
#include "engine/base/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace client {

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
