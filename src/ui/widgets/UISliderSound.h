#pragma once
// Makes a slider audible: listens to its value changes.
#include <any>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace client {

class UISliderSound : public engine::Behaviour {
public:
    UISliderSound();
    // Makes the type known to templates ("UISliderSound", the two sound ids).
    static void RegisterComponent();

    // The slider's value-changed listener.
    void OnSliderValueChanged(float value);
    void OnSoundStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundMaxStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundMaxCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData);

    uint32_t SoundOnSliderChanged = 0;
    uint32_t SoundOnSliderMax = 0;
    float lastFillAmount = 0;
    bool isPlayingSound = false;
    bool isPlayingSoundMax = false;
    int32_t soundHandle = 0;
    bool isProgressingUp = false;

protected:
    void Start() override;
};

}  // namespace client
