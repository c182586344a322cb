#pragma once
// Lip sync: moves a model's mouth with the loudness of the voice line being played. Whoever
// starts a voice line hands over its audio source; every frame while it plays, the mean absolute
// output sample (divided by the volume, so the volume setting does not matter) is smoothed and
// written, scaled, into "PARAM_MOUTH_OPEN_Y". Once the source stops it is forgotten and the mouth
// goes back to what the motions give.
#include <array>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "features/charactermodel/Live2DControl.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DAudioControl : public Live2DControl {
public:
    static constexpr int32_t kSampleCount = 256;

    Live2DAudioControl();
    void Init(platform::Model2D* model);
    // Follows `src` from now on, instead of any source followed before.
    void SetAudioSource(engine::AudioSource* src);
    void Stop();
    // The level of the followed source now; 0 (and the source forgotten) when it does not play.
    float GetCurrentVolume();
    void Update();

    float ScaleVolume() const;
    void SetScaleVolume(float value);
    // The followed source, or none.
    engine::AudioSource* audioSource() const;
    // The last smoothed level.
    float LastVolume() const;

private:
    platform::Model2D* mLive2DModel = nullptr;
    float mLastVolume = 0;
    float mScaleVolume = 3;
    engine::Ref<engine::AudioSource> mAudioSource;
    bool mSmoothing = true;
    std::array<float, kSampleCount> mSamples{};
};

}  // namespace client
