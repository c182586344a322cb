#include "features/audio/AudioManager.h"

#include <string>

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

namespace {

bool KnownGroup(SoundGroupType group) { return group >= SoundGroupType::BGM && group <= SoundGroupType::Click; }

}  // namespace

void AudioManager::Play(SoundGroupType group, int32_t assetId, float fadeIn, float fadeOut) {
    HOTFIX_VOID(AudioManager, Play, 0, group, assetId, fadeIn, fadeOut);
    if (assetId <= 0 || !KnownGroup(group)) return;
    StandIn::Record("AudioManager.Play(" + std::to_string(static_cast<int32_t>(group)) + ", " + std::to_string(assetId) +
                    ", " + StandIn::Number(fadeIn) + ", " + StandIn::Number(fadeOut) + ")");
}

float AudioManager::GetVolume(SoundGroupType group) {
    HOTFIX_FN(AudioManager, GetVolume, 0, group);
    return KnownGroup(group) ? 1.0f : 0.0f;
}

}  // namespace client
