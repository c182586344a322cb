#pragma once
// Sound lookups. The sound table (config) answers through sSoundAssetHook.
#include <cstdint>

#include "core/Hook.h"

namespace client {

class SoundUtil {
public:
    // 0 for the sound id 0 (without looking) and for a sound the table lacks.
    static int32_t GetSoundAssetID(uint32_t soundId);

    // The asset id of a sound id's row; 0 without a row.
    using SoundAssetHook = Hook<int32_t(uint32_t soundId)>;
    static inline SoundAssetHook sSoundAssetHook{"SoundUtil:GetSoundAssetID"};
};

}  // namespace client
