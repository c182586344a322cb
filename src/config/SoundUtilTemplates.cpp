// SoundUtil: lookups in the sound table.
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/SoundUtil.h"

namespace client {

// Finds the sound's row by id and returns its asset id; 0 comes back for id 0, without a table
// lookup, and for an id without a row.
int32_t SoundUtil::GetSoundAssetID(uint32_t soundId) {
    HOTFIX_STATIC_FN(SoundUtil, GetSoundAssetID, 0, soundId);
    if (soundId == 0) return 0;
    const tvrtemplate::SOUND* row = TemplateManager::GetInstance()->GetSoundById(soundId);
    return row ? static_cast<int32_t>(row->assetid) : 0;
}

}  // namespace client
