#pragma once
// Makes a filled image's progress audible: watches its fill amount after each frame's updates.
#include <any>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace client {

class UIImageFillSound : public engine::Behaviour {
public:
    UIImageFillSound();
    // Makes the type known to templates ("UIImageFillSound", the two sound ids).
    static void RegisterComponent();

    void OnSoundStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundMaxStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void OnSoundMaxCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData);

    uint32_t SoundOnValueChanged = 0;
    uint32_t SoundOnValueMax = 0;
    float lastFillAmount = 0;
    engine::Ref<engine::Image> img;
    bool isPlayingSound = false;
    bool isPlayingSoundMax = false;
    int32_t soundHandle = 0;
    bool isProgressingUp = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace client
