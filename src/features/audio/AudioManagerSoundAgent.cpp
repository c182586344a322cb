// The sound agents of AudioManager (no patch slots: nested classes).
#include <algorithm>
#include <chrono>

#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "features/audio/AudioManager.h"

namespace client {

namespace {

// The local date and time of a start, strictly later than the one before: the earliest start wins
// a contested agent, and neither a tie nor the device clock stepping back may confuse that.
DateTime StartTimeNow() {
    // Shared by the agents of all groups, so start times are in strict order across the whole
    // process.
    static int64_t last = 0;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    const int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The conversion to local time takes whole seconds, so the fraction is split off here and
    // added back below. With 1000 ticks a second, 5250 ticks would become 5 seconds and a rest of
    // 250 ticks.
    const int64_t seconds = sinceEpoch / DateTime::TICKS_PER_SECOND;
    DateTime now = TimeUtil::UnixTimestampToDateTimeLocal(seconds);
    now.ticks += sinceEpoch - seconds * DateTime::TICKS_PER_SECOND;
    // If the last start was at tick 100 and the clock now says 90, the result is 101. This also
    // covers a local clock set back an hour.
    now.ticks = std::max(now.ticks, last + 1);
    last = now.ticks;
    return now;
}

}  // namespace

AudioManager::SoundAgent::SoundAgent(SoundGroup* soundGroup, engine::AudioSource* audioSource)
    : Id(++idCounter), mSoundGroup(soundGroup), mAudioSource(audioSource), mVolumeFade(this) {
    // Reset reads the group's volume and mute flag, so the group must be fully usable before
    // agents are added to it.
    Reset();
}

void AudioManager::SoundAgent::SetMute(bool value) {
    mMute = value;
    RefreshMute();
}

void AudioManager::SoundAgent::SetVolume(float value) {
    mVolume = value;
    RefreshVolume();
}

void AudioManager::SoundAgent::RefreshVolume() {
    // The source gets the product of both volumes: a group at 0.8 with an agent halfway through a
    // fade at 0.5 plays at 0.4. It has to be worked out again whenever either factor changes.
    if (engine::AudioSource* source = audioSource()) source->SetVolume(mSoundGroup->Volume() * mVolume);
}

void AudioManager::SoundAgent::RefreshMute() {
    // Either flag silences the source, so unmuting the agent does not make it heard in a muted
    // group.
    if (engine::AudioSource* source = audioSource()) source->SetMute(mSoundGroup->Mute() || mMute);
}

// Clears the asset id without giving the reference back, so for a working agent ReleaseAsset must
// come first or the reference is lost.
void AudioManager::SoundAgent::Reset() {
    mState = SoundAgentStatus::Idle;
    mAssetId = 0;
    mAsset = nullptr;
    mStartPlayTime = DateTime{};
    SetMute(false);
    SetVolume(0);
    Target = nullptr;
    mFadeOutSeconds = 0;
    mIsAutoStopingOut = false;
    UserData.reset();
    mOnComplete = nullptr;
    if (engine::AudioSource* source = audioSource()) source->SetClip(nullptr);
    mVolumeFade.Reset();
}

void AudioManager::SoundAgent::Play(int32_t assetId, std::shared_ptr<engine::AudioClip> asset, float fadeInSeconds,
                                    float fadeOutSeconds, OnSoundCompleteCallback completeCallback, bool continuePlay) {
    // The previous id and clip are overwritten without being released, so the caller must have
    // settled them before.
    mAssetId = assetId;
    mAsset = std::move(asset);
    engine::AudioSource* source = audioSource();
    if (!continuePlay && source) {
        source->SetClip(mAsset);
        source->Play();
    }
    if (continuePlay) {
        // Asked for again while fading out or paused: the sound goes on, at full volume.
        mVolumeFade.Reset();
        if (source && source->isPaused()) source->UnPause();
    }
    mState = SoundAgentStatus::Playing;
    SetVolume(1);
    mOnComplete = std::move(completeCallback);
    // Renewed for a continued sound too, which then counts as the latest start and is the last to
    // be taken over.
    mStartPlayTime = StartTimeNow();
    mFadeOutSeconds = fadeOutSeconds;
    if (!continuePlay) mVolumeFade.StartFade(0, 1, fadeInSeconds, DelegateUtils::VoidDelegate([] {}));
    // Places the source in this frame already, provided that Target was set before the call.
    UpdatePosition();
}

void AudioManager::SoundAgent::Stop(float fadeOutSeconds) {
    if (mState == SoundAgentStatus::Idle) return;
    mState = SoundAgentStatus::Stopping;
    // Starts from the current volume, so a sound halfway through its fade-in at 0.4 falls from 0.4
    // without a jump. At the end the asset is released while its id is still known, then the agent
    // is reset, and only then is the group told, so it finds the agent idle. The fade is thereby
    // reset from inside its own callback, which VolumeFade has to bear.
    mVolumeFade.StartFade(mVolume, 0, fadeOutSeconds, DelegateUtils::VoidDelegate([this] {
                             ReleaseAsset();
                             Reset();
                             mSoundGroup->OnAgentSoundStopped(this);
                         }));
}

void AudioManager::SoundAgent::Pause(float fadeOutSeconds) {
    // Sounds that are stopping, resuming or already pausing are left alone. The state stays
    // Pausing after the fade has ended, which is what Resume looks for.
    if (mState != SoundAgentStatus::Playing) return;
    mState = SoundAgentStatus::Pausing;
    mVolumeFade.StartFade(mVolume, 0, fadeOutSeconds, DelegateUtils::VoidDelegate([this] {
                             if (engine::AudioSource* source = audioSource()) source->Pause();
                             mSoundGroup->OnAgentSoundPaused(this);
                         }));
}

void AudioManager::SoundAgent::Resume(float fadeInSeconds) {
    if (mState != SoundAgentStatus::Pausing) return;
    mState = SoundAgentStatus::Resuming;
    if (engine::AudioSource* source = audioSource()) source->UnPause();
    SetVolume(1);
    // Until this fade ends the state is Resuming, and Pause and FadeTo have no effect.
    mVolumeFade.StartFade(0, 1, fadeInSeconds, DelegateUtils::VoidDelegate([this] { mState = SoundAgentStatus::Playing; }));
}

void AudioManager::SoundAgent::FadeTo(float volume, float fadeSeconds) {
    if (mState != SoundAgentStatus::Playing) return;
    // Changes the agent's own factor only: fading to 0.4 in a group at 0.5 ends at 0.2 on the
    // source.
    mVolumeFade.StartFade(mVolume, volume, fadeSeconds, nullptr);
}

// Ends the sound without a fade and without telling the group, so groups it lowered are not
// recovered by this call.
void AudioManager::SoundAgent::Abort() {
    if (mState == SoundAgentStatus::Idle) return;
    ReleaseAsset();
    Reset();
}

void AudioManager::SoundAgent::ReleaseAsset() {
    // The source lets go of the clip before the asset may be unloaded.
    engine::AudioSource* source = audioSource();
    if (source && mAsset && source->clip() == mAsset) source->SetClip(nullptr);
    mAsset = nullptr;
    // The id is left set, so a Reset must follow; a second ReleaseAsset before it would give back
    // one reference too many.
    mSoundGroup->audioManager()->UnloadAsset(mAssetId);
}

void AudioManager::SoundAgent::Udpate() {
    if (mState == SoundAgentStatus::Idle) return;
    // The fade may end a stop and leave the agent idle, which is why the state is tested again
    // below.
    mVolumeFade.Update();
    UpdatePosition();
    UpdateAutoFadeOut();
    engine::AudioSource* source = audioSource();
    // A paused source has not ended, whatever the agent is doing with it.
    if (mState == SoundAgentStatus::Idle || mState == SoundAgentStatus::Pausing || !source || source->isPlaying() ||
        source->isPaused())
        return;
    // Set before the group is told, so that the agent no longer counts as playing when the group
    // decides whether to recover the groups it lowered.
    mState = SoundAgentStatus::Idle;
    mSoundGroup->OnAgentSoundFinished(this);
    // The agent is released and reset before the callback, which may start a new sound on it.
    OnSoundCompleteCallback callback = std::move(mOnComplete);
    // Id and user object are taken out first, because Reset clears both and the callback still
    // needs them.
    const int32_t assetId = mAssetId;
    std::any userData = std::move(UserData);
    ReleaseAsset();
    Reset();
    // Has to stay the last statement: the callback may start a new sound on this agent or call
    // Final. The source it receives no longer has the clip.
    if (callback) Global::SafelyInvokeDoNotCheckMainThread(callback, assetId, source, userData);
}

void AudioManager::SoundAgent::UpdatePosition() {
    engine::Transform* target = Target.get();
    engine::AudioSource* source = audioSource();
    // When the target is gone, the source stays at its last position.
    if (target && source) source->transform()->SetPosition(target->position());
}

void AudioManager::SoundAgent::UpdateAutoFadeOut() {
    engine::AudioSource* source = audioSource();
    // The flag keeps the fade from being started anew each frame while the last seconds run.
    if (mIsAutoStopingOut) {
        if (!source || !source->isPlaying()) mIsAutoStopingOut = false;
        return;
    }
    // Only a playing sound: a stop, pause or resume fade under way keeps its own ending.
    if (mState != SoundAgentStatus::Playing || !(mFadeOutSeconds > 0) || !source || !source->isPlaying() || !source->clip())
        return;
    // With a clip of 10 seconds and a fade of 2, nothing happens at 7.9 (2.1 left), and the fade
    // starts at the first frame past 8.
    const float remaining = source->clip()->length() - source->time();
    if (remaining >= mFadeOutSeconds) return;
    mIsAutoStopingOut = true;
    // The state stays Playing during this fade, so the end of the clip is still noticed in Udpate
    // and the complete callback runs.
    mVolumeFade.StartFade(mVolume, 0, mFadeOutSeconds, DelegateUtils::VoidDelegate([this] { SetVolume(1); }));
}

bool AudioManager::SoundAgent::IsPlayingAssetID(int32_t id) const {
    // The test for ids above 0 keeps clips played without an id, which all carry 0, from matching
    // each other.
    return mState != SoundAgentStatus::Idle && mAssetId == id && id > 0;
}

bool AudioManager::SoundAgent::IsPlayingAsset(const engine::AudioClip* asset) const {
    // Compares addresses, so it also works for clips without an id; a null argument never matches.
    return mState != SoundAgentStatus::Idle && mAsset && mAsset.get() == asset;
}

}  // namespace client
