#pragma once
// Sound lookups. GetSoundAssetID reads the sound table, so it is defined with the table manager
// (src/config/SoundUtilTemplates.cpp).
#include <cstdint>

namespace client {

class SoundUtil {
public:
    // 0 for the sound id 0 (without looking) and for a sound the table lacks.
    static int32_t GetSoundAssetID(uint32_t soundId);
};

}  // namespace client
