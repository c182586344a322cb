#pragma once
// Sound lookups. GetSoundAssetID reads the sound table, so it is defined with the table manager
// (src/config/SoundUtilTemplates.cpp).
#include <cstdint>

namespace client {

// The audio manager's sound groups: clicks play in Click, other interface sounds in Effect.
enum class SoundGroupType : int32_t { None = -1, BGM = 0, StoryBGM = 1, StoryBGM2 = 2, Dialog = 3, Effect = 4, Click = 5 };

class SoundUtil {
public:
    // 0 for the sound id 0 (without looking) and for a sound the table lacks.
    static int32_t GetSoundAssetID(uint32_t soundId);
};

}  // namespace client
