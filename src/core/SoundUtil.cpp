/*
 * Resolves a sound id to an asset id by asking the table hook.
 */
#include "core/SoundUtil.h"

#include "core/Hotfix.h"

namespace client {

int32_t SoundUtil::GetSoundAssetID(uint32_t soundId) {
    HOTFIX_STATIC_FN(SoundUtil, GetSoundAssetID, 0, soundId);
    if (soundId == 0) return 0;
    return sSoundAssetHook(soundId);
}

}  // namespace client
