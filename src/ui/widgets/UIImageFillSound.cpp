/*
 * Follows the fill amount of an image and drives its sounds. Start stores the first amount, and
 * LateUpdate hands the current one, with the component itself, to a step shared with the slider
 * version. The sound callbacks keep the playing flags and the handle that this component carries
 * between steps.
 */
#include "ui/widgets/UIImageFillSound.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/FillSoundStep.h"

namespace client {

UIImageFillSound::UIImageFillSound() { HOTFIX_CTOR(UIImageFillSound, 0); }

void UIImageFillSound::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIImageFillSound, RegisterComponent, 0);
    engine::ComponentFactory::Register<UIImageFillSound>("UIImageFillSound")
        .Field("SoundOnValueChanged", &UIImageFillSound::SoundOnValueChanged)
        .Field("SoundOnValueMax", &UIImageFillSound::SoundOnValueMax);
}

void UIImageFillSound::Start() {
    HOTFIX_VOID(UIImageFillSound, Start, 0);
    img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    // Without an image the reference stays empty and LateUpdate does nothing.
    if (!img) return;
    // Reported only; the amount is still followed for an image of another type.
    if (img->type() != engine::Image::Type::Filled)
        Log::LogError("UIImageFillSound: " + gameObject()->name() + "'s \"Image Type\" should be selected as \"Filled\".");
    // The starting amount is the baseline, so a bar that begins at 0.4 is not compared with 0.
    lastFillAmount = img->fillAmount();
}

void UIImageFillSound::LateUpdate() {
    HOTFIX_VOID(UIImageFillSound, LateUpdate, 0);
    if (img) detail::StepFillSound(*this, img->fillAmount(), SoundOnValueChanged, SoundOnValueMax);
}

void UIImageFillSound::OnSoundStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UIImageFillSound, OnSoundStart, 0, handle, assetId, source, userData);
    soundHandle = handle;
    isPlayingSound = true;
}

void UIImageFillSound::OnSoundCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UIImageFillSound, OnSoundCompleteCallback, 0, assetId, source, userData);
    // Zero stands for no running change sound.
    soundHandle = 0;
    isPlayingSound = false;
}

void UIImageFillSound::OnSoundMaxStart(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UIImageFillSound, OnSoundMaxStart, 0, handle, assetId, source, userData);
    // Only the flag is kept for the maximum sound; soundHandle belongs to the change sound.
    isPlayingSoundMax = true;
}

void UIImageFillSound::OnSoundMaxCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(UIImageFillSound, OnSoundMaxCompleteCallback, 0, assetId, source, userData);
    isPlayingSoundMax = false;
}

}  // namespace client
