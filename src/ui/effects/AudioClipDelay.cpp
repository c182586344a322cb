/*
 * Schedules an audio source's start and fade-out when the component is enabled. OnEnable stores
 * the source's volume in volumeBak and sets one timer for DelayPlay and one for CancelPlay. Each
 * of these stops the other's fade before starting its own, because both fades step the volume by
 * the shared addVolume. OnDisable cancels timers and fades and puts the volume back, so that the
 * next OnEnable does not store a half-faded level.
 */
#include "ui/effects/AudioClipDelay.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

constexpr const char* kFadeIn = "FadeIn";
constexpr const char* kFadeOut = "FadeOut";

// The routine holds a Ref and tests it again after each wait, since the component or its source
// may be gone by then.
engine::Routine FadeInSteps(engine::Ref<AudioClipDelay> self) {
    while (self && self->_AudioSource && self->_AudioSource->volume() < self->volumeBak &&
           self->_AudioSource->isPlaying()) {
        self->SetAudioSourceVolume(self->AudioSourceVolume() + self->addVolume);
        co_await engine::WaitForSeconds(engine::Time::fixedDeltaTime());
    }
    // The last step can overshoot and playback can end early, so the level is set once more from
    // volumeBak.
    if (self) self->SetAudioSourceVolume(self->volumeBak);
}

engine::Routine FadeOutSteps(engine::Ref<AudioClipDelay> self) {
    while (self && self->_AudioSource && self->_AudioSource->volume() > 0 && self->_AudioSource->isPlaying()) {
        self->SetAudioSourceVolume(self->AudioSourceVolume() - self->addVolume);
        co_await engine::WaitForSeconds(engine::Time::fixedDeltaTime());
    }
    if (!self) co_return;
    // Stopping comes first, so that putting the volume back is not heard.
    if (self->_AudioSource) self->_AudioSource->Stop();
    self->SetAudioSourceVolume(self->volumeBak);
}

}  // namespace

AudioClipDelay::AudioClipDelay() { HOTFIX_CTOR(AudioClipDelay, 0); }

void AudioClipDelay::RegisterComponent() {
    HOTFIX_STATIC_VOID(AudioClipDelay, RegisterComponent, 0);
    // OnEnable schedules DelayPlay and CancelPlay by these strings, so both places must stay in
    // step.
    engine::ComponentFactory::Register<AudioClipDelay>("AudioClipDelay")
        .Field("delayTime", &AudioClipDelay::delayTime)
        .Field("playTime", &AudioClipDelay::playTime)
        .Field("fadeIn", &AudioClipDelay::fadeIn)
        .Field("fadeOut", &AudioClipDelay::fadeOut)
        .Method("DelayPlay", &AudioClipDelay::DelayPlay)
        .Method("CancelPlay", &AudioClipDelay::CancelPlay);
}

float AudioClipDelay::AudioSourceVolume() {
    HOTFIX_FN(AudioClipDelay, get_AudioSourceVolume, 0);
    return _AudioSource ? _AudioSource->volume() : 0.0f;
}

void AudioClipDelay::SetAudioSourceVolume(float value) {
    HOTFIX_VOID(AudioClipDelay, set_AudioSourceVolume, 0, value);
    // A negative group volume is raised to 0, because std::clamp needs a lower bound no greater
    // than the upper. With the group at 0.5, a write of 0.8 sets 0.5.
    if (const std::optional<float> effect = sEffectVolumeHook()) value = std::clamp(value, 0.0f, std::max(0.0f, *effect));
    if (_AudioSource) _AudioSource->SetVolume(value);
}

void AudioClipDelay::Awake() {
    HOTFIX_VOID(AudioClipDelay, Awake, 0);
    if (_AudioSource) return;
    _AudioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (_AudioSource && _AudioSource->playOnAwake()) {
        // A source woken before this component has already started by itself: the play is ours.
        _AudioSource->SetPlayOnAwake(false);
        _AudioSource->Stop();
    }
}

void AudioClipDelay::OnEnable() {
    HOTFIX_VOID(AudioClipDelay, OnEnable, 0);
    if (!_AudioSource) return;
    volumeBak = _AudioSource->volume();
    Invoke("DelayPlay", delayTime);
    // Both timers run from enabling: playTime 3, fadeIn 0.5 and fadeOut 1 give 1.5 seconds here.
    Invoke("CancelPlay", playTime - fadeIn - fadeOut);
}

void AudioClipDelay::OnDisable() {
    HOTFIX_VOID(AudioClipDelay, OnDisable, 0);
    if (!_AudioSource) return;
    // A sound switched off must not start or fade later.
    CancelInvoke("DelayPlay");
    CancelInvoke("CancelPlay");
    StopCoroutine(kFadeIn);
    StopCoroutine(kFadeOut);
    SetAudioSourceVolume(volumeBak);
    _AudioSource->Stop();
}

void AudioClipDelay::DelayPlay() {
    HOTFIX_VOID(AudioClipDelay, DelayPlay, 0);
    StopCoroutine(kFadeOut);
    if (!_AudioSource || !gameObject()->activeSelf()) return;
    if (fadeIn > 0) {
        // Silenced before Play, so the sound does not start at full volume.
        SetAudioSourceVolume(0);
        _AudioSource->Play();
        // Volume added per step: volumeBak 0.8, fadeIn 2 and a step of 0.02 seconds give 0.008, so
        // 100 steps take about 2 seconds.
        addVolume = engine::Time::fixedDeltaTime() * (volumeBak / fadeIn);
        StartCoroutine(kFadeIn, FadeIn());
    } else {
        _AudioSource->Play();
    }
}

void AudioClipDelay::CancelPlay() {
    HOTFIX_VOID(AudioClipDelay, CancelPlay, 0);
    StopCoroutine(kFadeIn);
    if (fadeOut > 0 && gameObject()->activeSelf()) {
        addVolume = engine::Time::fixedDeltaTime() * (volumeBak / fadeOut);
        StartCoroutine(kFadeOut, FadeOut());
    }
}

engine::Routine AudioClipDelay::FadeIn() {
    HOTFIX_FN(AudioClipDelay, FadeIn, 0);
    return FadeInSteps(engine::Ref<AudioClipDelay>(this));
}

engine::Routine AudioClipDelay::FadeOut() {
    HOTFIX_FN(AudioClipDelay, FadeOut, 0);
    return FadeOutSteps(engine::Ref<AudioClipDelay>(this));
}

HOTFIX_EXPOSE(AudioClipDelay, delayTime, playTime, fadeIn, fadeOut, volumeBak, addVolume, DelayPlay, CancelPlay);

}  // namespace client
