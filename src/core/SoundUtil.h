#pragma once
// Sound lookups. The sound table (config) answers through sSoundAssetHook.
#include <cstdint>

#include "core/Hook.h"

namespace client {

// The audio manager's sound groups: clicks play in Click, other interface sounds in Effect.
enum class SoundGroupType : int32_t { None = -1, BGM = 0, StoryBGM = 1, StoryBGM2 = 2, Dialog = 3, Effect = 4, Click = 5 };

class SoundUtil {
public:
    // 0 for the sound id 0 (without looking) and for a sound the table lacks.
    static int32_t GetSoundAssetID(uint32_t soundId);

    // The asset id of a sound id's row; 0 without a row.
    using SoundAssetHook = Hook<int32_t(uint32_t soundId)>;
    static inline SoundAssetHook sSoundAssetHook{"SoundUtil:GetSoundAssetID"};
};

}  // namespace client
