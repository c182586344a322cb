// The sound groups of AudioManager (no patch slots: nested classes).
#include <stdexcept>

#include "core/Log.h"
#include "features/audio/AudioManager.h"

namespace client {

// The fade is given the group itself as the volume it drives, so it keeps a pointer to this object
// and the group must stay at one address. Without affectedGroups, playing here leaves the other
// groups' volumes alone.
AudioManager::SoundGroup::SoundGroup(AudioManager* audioManager, int32_t maxAgentCount,
                                     std::optional<std::map<SoundGroupType, float>> affectedGroups)
    : mVolumeFade(this),
      mAffectedGroups(std::move(affectedGroups)),
      mMaxAgentCount(maxAgentCount),
      mManager(audioManager) {}

AudioManager::SoundGroup::~SoundGroup() = default;

// Once mMaxAgentCount agents are held, a further source is ignored without a message: with a limit
// of 2, a third call changes nothing.
void AudioManager::SoundGroup::AddAgent(engine::AudioSource* source) {
    if (static_cast<int32_t>(mAgents.size()) < mMaxAgentCount) mAgents.push_back(std::make_unique<SoundAgent>(this, source));
}

void AudioManager::SoundGroup::Update() {
    // The fade steps before the agents, so a new group volume has already been passed on through
    // SetVolume when they do their own work for the frame.
    mVolumeFade.Update();
    for (const auto& agent : mAgents) agent->Udpate();
}

void AudioManager::SoundGroup::SetVolume(float value) {
    mVolume = value;
    for (const auto& agent : mAgents) agent->RefreshVolume();
}

void AudioManager::SoundGroup::SetMute(bool value) {
    mMute = value;
    for (const auto& agent : mAgents) agent->RefreshMute();
}

// Starts from the volume of the moment, so a fade that replaces a running one goes on from where
// that one had got to, without a jump.
void AudioManager::SoundGroup::FadeTo(float volume, float fadeSeconds) {
    if (mVolume != volume) mVolumeFade.StartFade(mVolume, volume, fadeSeconds, nullptr);
}

// The first agent that is not working wins; when all are busy, the one that started longest ago is
// returned, still working, and _Play cuts it. Busy agents started at ticks 300, 100 and 200 give
// the second; equal ticks give the earlier in the list. A group without agents gives null.
AudioManager::SoundAgent* AudioManager::SoundGroup::FindCandidate() {
    for (const auto& agent : mAgents)
        if (!agent->IsWorking()) return agent.get();
    SoundAgent* candidate = nullptr;
    DateTime earliest{3155378975999999999};  // the largest date-time value
    for (const auto& agent : mAgents) {
        if (agent->StartPlayTime().ticks < earliest.ticks) {
            earliest = agent->StartPlayTime();
            candidate = agent.get();
        }
    }
    return candidate;
}

AudioManager::SoundAgent* AudioManager::SoundGroup::Play(std::shared_ptr<engine::AudioClip> soundAsset,
                                                         const PlaySoundParams& playSoundParams) {
    SoundAgent* candidate = FindCandidate();
    if (!candidate) {
        Log::LogError("SoundGroup.PlaySound: cannot find avaliable agent.");
        return nullptr;
    }
    _Play(candidate, std::move(soundAsset), playSoundParams, false);
    return candidate;
}

void AudioManager::SoundGroup::_Play(SoundAgent* candidateAgent, std::shared_ptr<engine::AudioClip> soundAsset,
                                     const PlaySoundParams& playSoundParams, bool continuePlay) {
    // Cut at once, without its callback.
    if (!continuePlay && candidateAgent->IsWorking()) candidateAgent->Abort();
    // These go in after the abort and before Play, so the cut sound keeps its own values to the
    // end and the new one starts with its own. With continuePlay they replace the values of the
    // sound already running.
    candidateAgent->SetMute(playSoundParams.mute);
    candidateAgent->SetVolume(playSoundParams.volume);
    candidateAgent->Target = playSoundParams.target;
    candidateAgent->UserData = playSoundParams.userData;
    candidateAgent->Play(playSoundParams.assetID, std::move(soundAsset), playSoundParams.fadeInSeconds,
                         playSoundParams.fadeOutSeconds, playSoundParams.completeCallback, continuePlay);
    ApplyAffectedGroups();
}

bool AudioManager::SoundGroup::Stop(int32_t handle, float fadeOutSeconds) {
    for (const auto& agent : mAgents) {
        if (agent->Id == handle) {
            agent->Stop(fadeOutSeconds);
            return true;
        }
    }
    // Reached only when no agent has the handle: nothing is stopped, but a group that has already
    // gone quiet still lets go of the groups it lowered.
    CheckToRecoverAffectedGroups();
    return false;
}

bool AudioManager::SoundGroup::Pause(int32_t handle, float fadeOutSeconds) {
    for (const auto& agent : mAgents) {
        if (agent->Id == handle) {
            agent->Pause(fadeOutSeconds);
            return true;
        }
    }
    return false;
}

bool AudioManager::SoundGroup::Resume(int32_t handle, float fadeInSeconds) {
    for (const auto& agent : mAgents) {
        if (agent->Id == handle) {
            agent->Resume(fadeInSeconds);
            return true;
        }
    }
    return false;
}

void AudioManager::SoundGroup::StopAll(float fadeOutSeconds) {
    for (const auto& agent : mAgents) agent->Stop(fadeOutSeconds);
    // Lets go at once, without looking at the agents' states, so the other groups rise while the
    // sounds here may still be fading out.
    RecoverAffectedGroups();
}

void AudioManager::SoundGroup::PauseAll(float fadeOutSeconds) {
    for (const auto& agent : mAgents) agent->Pause(fadeOutSeconds);
}

void AudioManager::SoundGroup::ResumeAll(float fadeInSeconds) {
    for (const auto& agent : mAgents) agent->Resume(fadeInSeconds);
}

// Idle and Stopping count as quiet, so the lowered groups start to come back during the last
// sound's fade-out. A single agent in some other state keeps them lowered.
void AudioManager::SoundGroup::CheckToRecoverAffectedGroups() {
    for (const auto& agent : mAgents) {
        SoundAgentStatus s = agent->State();
        if (s != SoundAgentStatus::Idle && s != SoundAgentStatus::Stopping) return;
    }
    RecoverAffectedGroups();
}

// The first group to lower a target sets its level; later ones only join the set. With a default
// volume of 0.8 and a factor of 0.5 the target fades to 0.4, and a second group with a factor of
// 0.2 leaves it there but must also let go before it recovers.
void AudioManager::SoundGroup::ApplyAffectedGroups() {
    if (!mAffectedGroups) return;
    for (const auto& [type, factor] : *mAffectedGroups) {
        SoundGroup* group = mManager->GetSoundGroup(type);
        if (!group) continue;
        if (group->mGroupsAffectedMe.empty()) group->FadeTo(factor * mManager->GetDefaultVolume(type), 0.5f);
        group->mGroupsAffectedMe.insert(this);
    }
}

// Undoes ApplyAffectedGroups for this group alone. If two groups hold a target, the first to leave
// changes no volume; the second empties the set and starts the slower fade back to the default.
void AudioManager::SoundGroup::RecoverAffectedGroups() {
    if (!mAffectedGroups) return;
    for (const auto& [type, factor] : *mAffectedGroups) {
        SoundGroup* group = mManager->GetSoundGroup(type);
        if (!group) continue;
        // Only the group that lets go restores: a later check of a group already gone from the
        // set would start the restoring fade again from where it has got to.
        if (group->mGroupsAffectedMe.erase(this) > 0 && group->mGroupsAffectedMe.empty())
            group->FadeTo(mManager->GetDefaultVolume(type), 1.5f);
    }
}

void AudioManager::SoundGroup::OnAgentSoundFinished(SoundAgent*) { CheckToRecoverAffectedGroups(); }

void AudioManager::SoundGroup::OnAgentSoundStopped(SoundAgent*) { CheckToRecoverAffectedGroups(); }

void AudioManager::SoundGroup::OnAgentSoundPaused(SoundAgent*) { CheckToRecoverAffectedGroups(); }

AudioManager::SoundGroupBGM::SoundGroupBGM(AudioManager* audioManager,
                                           std::optional<std::map<SoundGroupType, float>> affectedGroups)
    : SoundGroup(audioManager, AGENT_COUNT, std::move(affectedGroups)) {}

// Switches music by crossfade: one agent takes the new track while the other fades out. A request
// for the track already playing keeps its agent and goes on. All AGENT_COUNT agents must have been
// added before the first call, else it throws.
AudioManager::SoundAgent* AudioManager::SoundGroupBGM::Play(std::shared_ptr<engine::AudioClip> soundAsset,
                                                            const PlaySoundParams& playSoundParams) {
    if (static_cast<int32_t>(mAgents.size()) != AGENT_COUNT) throw std::runtime_error("SoundGroupBGM: soundAgents.Count != 2");
    SoundAgent* candidate = nullptr;
    bool continuePlay = false;
    for (const auto& agent : mAgents) {
        if (!agent->IsWorking()) continue;
        // Id 0 marks a clip held by the caller, so two different clips may share it; such requests
        // are matched by the clip itself.
        const bool sameId = playSoundParams.assetID >= 1 && agent->AssetId() == playSoundParams.assetID;
        if (sameId || agent->IsPlayingAsset(soundAsset.get())) {
            candidate = agent.get();
            continuePlay = true;
            break;
        }
    }
    // If both agents are busy with other tracks, this picks the one that started first. _Play then
    // cuts that one, while the later track fades out below.
    if (!candidate) candidate = FindCandidate();
    if (!candidate) {
        Log::LogError("SoundGroupBGM.PlaySound: candidateAgent == null");
        return nullptr;
    }
    for (const auto& agent : mAgents) {
        if (agent.get() == candidate) continue;
        if (agent->IsWorking()) agent->Stop(agent->FadeOutSeconds());
        break;
    }
    // The agent already holds a reference of the asset; this request's goes back.
    if (continuePlay) mManager->UnloadAsset(playSoundParams.assetID);
    _Play(candidate, std::move(soundAsset), playSoundParams, continuePlay);
    return candidate;
}

}  // namespace client
