/*
 * Follows a slider's value and drives its sounds. Start subscribes to the slider and stores its
 * first value; each change then goes, with the component itself, to the step shared with the image
 * version. The sound callbacks keep the playing flags and the handle between changes.
 */
#include "ui/widgets/UISliderSound.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/FillSoundStep.h"

namespace client {

UISliderSound::UISliderSound() { HOTFIX_CTOR(UISliderSound, 0); }

void UISliderSound::RegisterComponent() {
    HOTFIX_STATIC_VOID(UISliderSound, RegisterComponent, 0);
    engine::ComponentFactory::Register<UISliderSound>("UISliderSound")
        .Field("SoundOnSliderChanged", &UISliderSound::SoundOnSliderChanged)
        .Field("SoundOnSliderMax", &UISliderSound::SoundOnSliderMax);
}

void UISliderSound::Start() {
    HOTFIX_VOID(UISliderSound, Start, 0);
    engine::Slider* slider = GetComponent<engine::Slider>();
    // Without a slider nothing is subscribed, so the component stays silent.
    if (!slider) return;
    slider->onValueChanged.AddListener(this, [this](float value) { OnSliderValueChanged(value); });
    // The baseline for the first change: a slider that starts at 0.3 is compared with 0.3, not
    // with 0.
    lastFillAmount = slider->value();
}

void UISliderSound::OnSliderValueChanged(float value) {
    HOTFIX_VOID(UISliderSound, OnSliderValueChanged, 0, value);
    // Runs per change event, so a slider at rest causes no work.
    detail::StepFillSound(*this, value, SoundOnSliderChanged, SoundOnSliderMax);
}

void UISliderSound::OnSoundStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UISliderSound, OnSoundStart, 0, handle, assetId, source, userData);
    soundHandle = handle;
    isPlayingSound = true;
}

void UISliderSound::OnSoundCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UISliderSound, OnSoundCompleteCallback, 0, assetId, source, userData);
    // The handle is dropped together with the flag, so that it does not outlive the sound it
    // names.
    soundHandle = 0;
    isPlayingSound = false;
}

void UISliderSound::OnSoundMaxStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UISliderSound, OnSoundMaxStart, 0, handle, assetId, source, userData);
    // The maximum sound leaves soundHandle alone, which still names the change sound.
    isPlayingSoundMax = true;
}

void UISliderSound::OnSoundMaxCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UISliderSound, OnSoundMaxCompleteCallback, 0, assetId, source, userData);
    isPlayingSoundMax = false;
}

}  // namespace client
