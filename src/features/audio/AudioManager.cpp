#include "features/audio/AudioManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

AudioManager::AudioManager() { HOTFIX_CTOR(AudioManager, 0); }

void AudioManager::Init() {
    HOTFIX_VOID(AudioManager, Init, 0);
    StandIn::Record("AudioManager.Init");
}

void AudioManager::Final() {
    HOTFIX_VOID(AudioManager, Final, 0);
    StandIn::Record("AudioManager.Final");
}

}  // namespace client
