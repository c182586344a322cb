#pragma once
// Sound lookups. The sound table (config) answers through sSoundAssetHook.
#include <any>
#include <cstdint>

#include "core/Hook.h"
#include "core/global/Delegate.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace client {

// The audio manager's sound groups: clicks play in Click, other interface sounds in Effect.
enum class SoundGroupType : int32_t { None = -1, BGM = 0, StoryBGM = 1, StoryBGM2 = 2, Dialog = 3, Effect = 4, Click = 5 };

// (handle, asset id, audio source, user object): once per play request, right after an agent took
// the sound; handle -1 and no source when none did.
using OnSoundStartCallback = Delegate<void(int32_t, int32_t, engine::AudioSource*, std::any)>;
// (asset id, audio source, user object): when the sound ends by itself, or (no source) when the
// request failed. Never for a sound that is stopped or cut by another.
using OnSoundCompleteCallback = Delegate<void(int32_t, engine::AudioSource*, std::any)>;

class SoundUtil {
public:
    // 0 for the sound id 0 (without looking) and for a sound the table lacks.
    static int32_t GetSoundAssetID(uint32_t soundId);

    // The asset id of a sound id's row; 0 without a row.
    using SoundAssetHook = Hook<int32_t(uint32_t soundId)>;
    static inline SoundAssetHook sSoundAssetHook{"SoundUtil:GetSoundAssetID"};
};

}  // namespace client
