#pragma once
// Plays the sound of an audio source delayTime seconds after it is enabled, with an optional
// linear fade-in, and starts an optional linear fade-out playTime - fadeIn - fadeOut seconds
// after enabling. Its volume never exceeds the sound-effect group's.
#include <optional>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "ui/framework/RoutineResult.h"

namespace client {

class AudioClipDelay : public engine::Behaviour {
public:
    // The audio manager sits above this layer: the sound-effect group's volume, none while no
    // audio manager exists.
    using EffectVolumeHook = Hook<std::optional<float>()>;
    static inline EffectVolumeHook sEffectVolumeHook{"AudioClipDelay:GetEffectVolume"};

    AudioClipDelay();
    static void RegisterComponent();

    // 0 without a source. A write is clamped to 0 .. the effect group's volume while an audio
    // manager exists.
    float AudioSourceVolume();
    void SetAudioSourceVolume(float value);
    void DelayPlay();
    void CancelPlay();
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    engine::Ref<engine::AudioSource> _AudioSource;
    float delayTime = 1;  // 0 .. 10
    float playTime = 3;   // 0 .. 100
    float fadeIn = 0;     // 0 .. 10; 0: no fade-in
    float fadeOut = 0;    // 0 .. 10; 0: no fade-out and no stop
    float volumeBak = 0;
    float addVolume = 0;

    HOTFIX_EXPOSED(AudioClipDelay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
