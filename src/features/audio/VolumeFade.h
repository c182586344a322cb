#pragma once
// A linear volume ramp in scaled game time, stepped once a frame by its owner, writing each value
// to the volume it drives. One fade object serves every ramp of its owner.
#include <cstdint>

#include "core/Lerp.h"
#include "core/global/DelegateUtils.h"
#include "features/audio/IVolume.h"

namespace client {

enum class SoundFadeType : int32_t { None = 0, In = 1, Out = 2 };

class VolumeFade {
public:
    explicit VolumeFade(IVolume* volumeHolder);

    // Ramps from `from` to `to` over `duration` seconds, writing `from` at once, and runs the
    // completion when the ramp ends. A duration of 0 writes `to` and runs the completion within
    // the call. A negative (or not-a-number) value starts nothing: a ramp under way goes on.
    void StartFade(float from, float to, float duration, DelegateUtils::VoidDelegate completeCallback);
    // One frame: the next value of a running ramp; on the last, the completion.
    void Update();
    // Stops the ramp where it is and drops its completion.
    void Reset();

private:
    IVolume* mVolumeHolder;
    Lerp<float> mLerp;
    DelegateUtils::VoidDelegate mOnFadeComplete;
    // Counts the ramps started, so that a completion that starts a new ramp keeps it.
    uint32_t mFadeSerial = 0;
};

}  // namespace client
