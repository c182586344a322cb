/*
 * Moves a volume from one value to another over several frames. StartFade sets up the
 * interpolation and writes the first value, Update writes the following ones, and Reset clears the
 * ramp after its completion has run. A serial number shared by StartFade and Update protects a
 * ramp begun inside a completion.
 */
#include "features/audio/VolumeFade.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

VolumeFade::VolumeFade(IVolume* volumeHolder) : mVolumeHolder(volumeHolder) {
    HOTFIX_CTOR(VolumeFade, 0, volumeHolder);
}

void VolumeFade::StartFade(float from, float to, float duration, DelegateUtils::VoidDelegate completeCallback) {
    HOTFIX_VOID(VolumeFade, StartFade, 0, from, to, duration, completeCallback);
    // Written as negated comparisons because any comparison with a not-a-number value is false, so
    // such values are turned away too.
    if (!(from >= 0) || !(to >= 0) || !(duration >= 0)) return;
    mLerp.Reset();
    mLerp.mOriginalValue = from;
    mLerp.mTargetValue = to;
    mLerp.mCurrentValue = from;
    mOnFadeComplete = std::move(completeCallback);
    const uint32_t serial = ++mFadeSerial;
    if (duration > 0) {
        // The share of the ramp covered per second: a duration of 2 gives 0.5.
        mLerp.mStep = 1.0f / duration;
        mLerp.mIsPlaying = true;
        mVolumeHolder->SetVolume(from);
        return;
    }
    mVolumeHolder->SetVolume(to);
    DelegateUtils::VoidDelegate done = mOnFadeComplete;
    Global::SafelyInvokeDoNotCheckMainThread(done);
    if (serial == mFadeSerial) Reset();
}

void VolumeFade::Update() {
    HOTFIX_VOID(VolumeFade, Update, 0);
    if (!mLerp.mIsPlaying) return;
    mLerp.Update();
    // The last step lands on the target itself, not on a sum that rounds near it.
    mLerp.mCurrentValue = mLerp.IsFinish() ? mLerp.mTargetValue : mLerp.LerpValue();
    mVolumeHolder->SetVolume(mLerp.mCurrentValue);
    if (!mLerp.IsFinish()) return;
    mLerp.mIsPlaying = false;
    const uint32_t serial = mFadeSerial;
    // Runs from a copy, since the completion may call StartFade and replace mOnFadeComplete. That
    // call also raises the serial, say from 5 to 6, so the Reset below is skipped and the new ramp
    // survives.
    DelegateUtils::VoidDelegate done = mOnFadeComplete;
    Global::SafelyInvokeDoNotCheckMainThread(done);
    if (serial == mFadeSerial) Reset();
}

void VolumeFade::Reset() {
    HOTFIX_VOID(VolumeFade, Reset, 0);
    mLerp.Reset();
    mOnFadeComplete = nullptr;
}

}  // namespace client
