#pragma once
// Plays every sound of the client: lobby and menu music, two layers of story music, voices,
// effects and clicks, each in its sound group with its own volume. A group is a fixed pool of
// agents, each an audio source cloned from the group's template; a sound is asked for by group and
// asset id (or by a clip the caller holds), with fade times, a transform to follow, callbacks and a
// user object, and the start callback hands back a handle (the agent's id) for stopping, pausing
// and resuming it. The music groups cross-fade between two agents; story music silences the menu
// music while it plays. Fades run in scaled game time, linearly.
//
// The component lives on an object of the start scene with its six templates (RegisterComponent
// makes it known to templates); Init builds the groups, Final tears them down.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "core/SoundUtil.h"
#include "core/TimeUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/audio/IVolume.h"
#include "features/audio/PlaySoundParams.h"
#include "features/audio/VolumeFade.h"

namespace client {

// Pausing covers the fade towards the pause and the paused sound after it.
enum class SoundAgentStatus : int32_t { Idle = 0, Playing = 1, Stopping = 2, Pausing = 3, Resuming = 4 };

class AudioManager : public engine::Behaviour {
public:
    class SoundGroup;

    // One audio source of a group and the state of the one sound it plays.
    class SoundAgent : public IVolume {
    public:
        // The last id given; ids count from 1 for the whole process and are never reused.
        static inline int32_t idCounter = 0;

        SoundAgent(SoundGroup* soundGroup, engine::AudioSource* audioSource);
        SoundAgent(const SoundAgent&) = delete;
        SoundAgent& operator=(const SoundAgent&) = delete;

        // Idle, silent, without asset, clip, target, user object or callback.
        void Reset();
        // Starts the clip from its beginning with a fade-in, or (continuePlay) keeps the sound
        // where it is: its stop or pause fade is cancelled, its source unpaused, its volume full.
        void Play(int32_t assetId, std::shared_ptr<engine::AudioClip> asset, float fadeInSeconds, float fadeOutSeconds,
                  OnSoundCompleteCallback completeCallback, bool continuePlay);
        // Fades to silence, then gives the asset back and goes idle; no complete callback.
        void Stop(float fadeOutSeconds);
        // A playing sound fades to silence and is paused.
        void Pause(float fadeOutSeconds);
        // A paused (or pausing) sound is unpaused and fades in.
        void Resume(float fadeInSeconds);
        // A playing sound fades to `volume`.
        void FadeTo(float volume, float fadeSeconds);
        // At once: asset given back, idle; no callback.
        void Abort();
        // The per-frame step: fades, position, automatic fade-out, and the end of a sound.
        void Udpate();
        void UpdatePosition();
        void UpdateAutoFadeOut();
        void ReleaseAsset();
        void RefreshMute();
        void RefreshVolume();
        bool IsPlayingAssetID(int32_t id) const;
        bool IsPlayingAsset(const engine::AudioClip* asset) const;

        int32_t AssetId() const { return mAssetId; }
        const std::shared_ptr<engine::AudioClip>& Asset() const { return mAsset; }
        DateTime StartPlayTime() const { return mStartPlayTime; }
        void SetStartPlayTime(DateTime value) { mStartPlayTime = value; }
        bool IsWorking() const { return mState != SoundAgentStatus::Idle; }
        SoundAgentStatus State() const { return mState; }
        float FadeOutSeconds() const { return mFadeOutSeconds; }
        bool Mute() const { return mMute; }
        void SetMute(bool value);
        float Volume() override { return mVolume; }
        void SetVolume(float value) override;
        // None once its scene object is gone.
        engine::AudioSource* audioSource() const { return mAudioSource.get(); }

        const int32_t Id;
        engine::Ref<engine::Transform> Target;
        std::any UserData;

    private:
        SoundGroup* mSoundGroup;
        engine::Ref<engine::AudioSource> mAudioSource;
        VolumeFade mVolumeFade;
        SoundAgentStatus mState = SoundAgentStatus::Idle;
        int32_t mAssetId = 0;
        std::shared_ptr<engine::AudioClip> mAsset;
        bool mMute = false;
        float mVolume = 1;
        float mFadeOutSeconds = 0;
        bool mIsAutoStopingOut = false;
        DateTime mStartPlayTime;
        OnSoundCompleteCallback mOnComplete;
    };

    // A fixed pool of agents with its own volume and mute flag; it may lower other groups while
    // it plays (affected groups, by a factor of their default volume).
    class SoundGroup : public IVolume {
    public:
        SoundGroup(AudioManager* audioManager, int32_t maxAgentCount,
                   std::optional<std::map<SoundGroupType, float>> affectedGroups);
        ~SoundGroup() override;
        SoundGroup(const SoundGroup&) = delete;
        SoundGroup& operator=(const SoundGroup&) = delete;

        // Adds an agent over the source while the group has room.
        void AddAgent(engine::AudioSource* source);
        // One frame: the group's fade, then every agent in order.
        void Update();
        float Volume() override { return mVolume; }
        // Stored and applied to every agent's source at once.
        void SetVolume(float value) override;
        bool Mute() const { return mMute; }
        void SetMute(bool value);
        int32_t MaxAgentCount() const { return mMaxAgentCount; }
        AudioManager* audioManager() const { return mManager; }
        const std::vector<std::unique_ptr<SoundAgent>>& Agents() const { return mAgents; }
        // A fade of the group's volume, when it differs from `volume`.
        void FadeTo(float volume, float fadeSeconds);

        // The agent that took the sound (the first idle one, else the one started earliest),
        // or none.
        virtual SoundAgent* Play(std::shared_ptr<engine::AudioClip> soundAsset, const PlaySoundParams& playSoundParams);
        void _Play(SoundAgent* candidateAgent, std::shared_ptr<engine::AudioClip> soundAsset,
                   const PlaySoundParams& playSoundParams, bool continuePlay);
        // True when an agent of the group has the handle.
        bool Stop(int32_t handle, float fadeOutSeconds);
        bool Pause(int32_t handle, float fadeOutSeconds);
        bool Resume(int32_t handle, float fadeInSeconds);
        void StopAll(float fadeOutSeconds);
        void PauseAll(float fadeOutSeconds);
        void ResumeAll(float fadeInSeconds);

        // Gives the lowered groups back once no agent plays, pauses or resumes.
        void CheckToRecoverAffectedGroups();
        virtual void ApplyAffectedGroups();
        virtual void RecoverAffectedGroups();
        void OnAgentSoundFinished(SoundAgent* agent);
        void OnAgentSoundStopped(SoundAgent* agent);
        void OnAgentSoundPaused(SoundAgent* agent);

    protected:
        // The idle agent first in the list, else the one started earliest (the first of equals).
        SoundAgent* FindCandidate();

        std::vector<std::unique_ptr<SoundAgent>> mAgents;
        bool mMute = false;
        float mVolume = 1;
        VolumeFade mVolumeFade;
        std::optional<std::map<SoundGroupType, float>> mAffectedGroups;
        // The groups lowering this one now.
        std::set<const SoundGroup*> mGroupsAffectedMe;
        int32_t mMaxAgentCount;
        AudioManager* mManager;
    };

    // Two agents that cross-fade: a new track fades in on one while the other fades out; the
    // track already sounding goes on where it is.
    class SoundGroupBGM : public SoundGroup {
    public:
        static constexpr int32_t AGENT_COUNT = 2;
        SoundGroupBGM(AudioManager* audioManager, std::optional<std::map<SoundGroupType, float>> affectedGroups);
        SoundAgent* Play(std::shared_ptr<engine::AudioClip> soundAsset, const PlaySoundParams& playSoundParams) override;
    };

    // Voices switch by the same rule as music.
    class SoundGroupDialog : public SoundGroupBGM {
    public:
        using SoundGroupBGM::SoundGroupBGM;
    };

    AudioManager();
    ~AudioManager() override;

    // The registered instance; none before one was made.
    static AudioManager* GetInstance();
    // Makes the component known to templates, with its six template fields.
    static void RegisterComponent();

    // Builds the six groups and their eighteen agents from the templates, then sets the volumes.
    void Init();
    // Gives back every playing agent's asset, destroys the agents' sources and drops the groups;
    // until the next Init every call does nothing.
    void Final();

    // Plays an asset by id once it has loaded; nothing (no callback) for an id of 0 or less or a
    // group type without a group.
    void Play(SoundGroupType groupType, int32_t assetID, float fadeInSeconds, float fadeOutSeconds,
              engine::Transform* target = nullptr, OnSoundStartCallback startCallback = {},
              OnSoundCompleteCallback completeCallback = {}, std::any userData = {});
    // The same, at once, for a clip the caller holds.
    void PlayAudioClip(SoundGroupType groupType, std::shared_ptr<engine::AudioClip> clip, float fadeInSeconds,
                       float fadeOutSeconds, engine::Transform* target = nullptr, OnSoundStartCallback startCallback = {},
                       OnSoundCompleteCallback completeCallback = {}, std::any userData = {});
    // By handle; a handle no agent has changes no sound.
    void Stop(int32_t handle, float fadeOutSeconds);
    void Pause(int32_t handle, float fadeOutSeconds);
    void Resume(int32_t handle, float fadeInSeconds);
    void StopGroup(SoundGroupType groupType, float fadeOutSeconds);
    void PauseGroup(SoundGroupType groupType, float fadeOutSeconds);
    void ResumeGroup(SoundGroupType groupType, float fadeInSeconds);
    void StopAll();
    void PauseAll(float fadeOutSeconds);
    void ResumeAll(float fadeInSeconds);

    void FadeGroupTo(SoundGroupType groupType, float volume, float fadeSeconds);
    // 0..1, at once.
    void SetVolume(SoundGroupType groupType, float volume);
    // The group's volume now (fades included); 0 for a type without a group.
    float GetVolume(SoundGroupType groupType);
    // The group's volume as the device preferences and the story factor make it.
    float GetDefaultVolume(SoundGroupType groupType);
    void RefreshAllVolumes();
    // After the global configuration file was read: its story factor applies.
    void RefreshConfig();
    // Gives one reference of the asset back (ids above 0).
    void UnloadAsset(int32_t assetID);
    SoundGroup* GetSoundGroup(SoundGroupType groupType);

    // The audio sources that the groups' agents are cloned from, each on an object of its own.
    engine::Ref<engine::AudioSource> BgmTemplate;
    engine::Ref<engine::AudioSource> StoryBgmTemplate;
    engine::Ref<engine::AudioSource> StoryBgm2Template;
    engine::Ref<engine::AudioSource> DialogTemplate;
    engine::Ref<engine::AudioSource> EffectTemplate;
    engine::Ref<engine::AudioSource> ClickTemplate;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnLoadAssetComplete(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param);
    // The start callback with the agent's handle, or (no agent) with -1 followed by the complete
    // callback.
    void FireCallbacks(SoundAgent* agent, const PlaySoundParams& params);

    static inline engine::Ref<AudioManager> _instance;
    std::map<SoundGroupType, std::unique_ptr<SoundGroup>> soundGroups;
    std::vector<engine::Ref<engine::GameObject>> audioSourceList;
    // Groups dropped by a Final that a callback ran inside the frame's walk: they live until the
    // walk is over.
    std::vector<std::unique_ptr<SoundGroup>> mRetiredGroups;
    int32_t mWalkDepth = 0;
    uint32_t mBuildSerial = 0;  // changes with every Init and Final
};

}  // namespace client
