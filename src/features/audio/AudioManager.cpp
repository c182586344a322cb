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

void AudioManager::PauseAll(float fadeOut) {
    HOTFIX_VOID(AudioManager, PauseAll, 0, fadeOut);
    StandIn::Record("AudioManager.PauseAll(" + StandIn::Number(fadeOut) + ")");
}

void AudioManager::ResumeAll(float fadeIn) {
    HOTFIX_VOID(AudioManager, ResumeAll, 0, fadeIn);
    StandIn::Record("AudioManager.ResumeAll(" + StandIn::Number(fadeIn) + ")");
}

}  // namespace client
