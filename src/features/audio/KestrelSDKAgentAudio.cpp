// KestrelSDKAgent: the SDK's requests to pause and resume the game's audio.
#include "engine/Debug.h"
#include "features/audio/AudioManager.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

void KestrelSDKAgent::DidMuteAudio(const std::optional<std::string>&) {
    engine::Debug::Log("Pause All Audio");
    if (AudioManager* audio = AudioManager::GetInstance()) audio->PauseAll(0.0f);
}

void KestrelSDKAgent::DidResumeAudio(const std::optional<std::string>&) {
    engine::Debug::Log("Resume All Audio");
    if (AudioManager* audio = AudioManager::GetInstance()) audio->ResumeAll(0.0f);
}

}  // namespace client
