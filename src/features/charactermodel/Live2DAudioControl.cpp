/*
 * Turns the loudness of a playing voice into a smoothed level and writes it to the model's mouth.
 * Init supplies the model and SetAudioSource the voice. Update then has to run each frame after
 * the animation control's Update for the same model, whose snapshot restore would otherwise wipe
 * the mouth value.
 */
#include "features/charactermodel/Live2DAudioControl.h"

#include <cmath>

#include "features/charactermodel/Live2DConstant.h"
#include "platform/model2d/Model2D.h"

namespace client {

Live2DAudioControl::Live2DAudioControl() { HOTFIX_CTOR(Live2DAudioControl, 0); }

void Live2DAudioControl::Init(platform::Model2D* model) {
    HOTFIX_VOID(Live2DAudioControl, Init, 0, model);
    mLive2DModel = model;
}

void Live2DAudioControl::SetAudioSource(engine::AudioSource* src) {
    HOTFIX_VOID(Live2DAudioControl, SetAudioSource, 0, src);
    mAudioSource = engine::Ref<engine::AudioSource>(src);
}

void Live2DAudioControl::Stop() {
    HOTFIX_VOID(Live2DAudioControl, Stop, 0);
    mAudioSource = {};
}

float Live2DAudioControl::GetCurrentVolume() {
    HOTFIX_FN(Live2DAudioControl, GetCurrentVolume, 0);
    engine::AudioSource* src = mAudioSource.get();
    if (!src || !src->isPlaying()) {
        mAudioSource = {};
        return 0;
    }
    // A silent source would divide by zero; at a thousandth its level still reads.
    if (src->volume() == 0) src->SetVolume(0.001f);
    src->GetOutputData(mSamples, 0);
    float sum = 0;
    for (float s : mSamples) sum += std::fabs(s);
    // The mean absolute sample over the volume: a mean of 0.1 at volume 0.5 gives 0.2, the same as
    // a mean of 0.2 at full volume.
    return sum / (src->volume() * static_cast<float>(kSampleCount));
}

void Live2DAudioControl::Update() {
    HOTFIX_VOID(Live2DAudioControl, Update, 0);
    engine::AudioSource* src = mAudioSource.get();
    if (!src || !src->isPlaying()) {
        mAudioSource = {};
        return;
    }
    float level = GetCurrentVolume();
    if (mSmoothing) {
        const float last = mLastVolume;
        // Small changes move a quarter of the way: 0.1 towards 0.2 gives 0.125. A drop from 0.8 to
        // 0.2 goes halfway, to 0.5, while a jump from 0.1 to 0.9 reaches 0.82, so the mouth opens
        // faster than it closes.
        if (std::fabs(last - level) < 0.2f) {
            level = 0.75f * last + 0.25f * level;
        } else if (last - level >= 0.2f) {
            level = 0.5f * last + 0.5f * level;  // falling
        } else {
            level = 0.1f * last + 0.9f * level;  // rising
        }
        mLastVolume = level;
    }
    // With the scale at 3, a level of 0.3 is written as 0.9. Scaling comes after smoothing, so
    // changing the scale does not disturb mLastVolume.
    if (mLive2DModel) mLive2DModel->setParamFloat(Live2DConstant::PARAM_MOUTH_OPEN_Y, level * mScaleVolume);
}

float Live2DAudioControl::ScaleVolume() const {
    HOTFIX_FN(Live2DAudioControl, get_ScaleVolume, 0);
    return mScaleVolume;
}

void Live2DAudioControl::SetScaleVolume(float value) {
    HOTFIX_VOID(Live2DAudioControl, set_ScaleVolume, 0, value);
    mScaleVolume = value;
}

engine::AudioSource* Live2DAudioControl::audioSource() const {
    HOTFIX_FN(Live2DAudioControl, get_audioSource, 0);
    return mAudioSource.get();
}

float Live2DAudioControl::LastVolume() const {
    HOTFIX_FN(Live2DAudioControl, LastVolume, 0);
    return mLastVolume;
}

}  // namespace client
