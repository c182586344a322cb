#pragma once
// A frame-driven linear interpolator: the base of the concrete float and vector interpolators.
// The owner calls Reset, sets the original and target values and the step (1 / duration), sets
// mIsPlaying, then calls Update once a frame and reads mCurrentValue; once IsFinish holds it
// clears mIsPlaying (the interpolator leaves it set). The base only advances the proportion: a
// concrete interpolator overrides Update, calls the base and, when it returned true, sets
// mCurrentValue from the proportion clamped to 0..1 (LerpValue does that arithmetic).
// The constructor's Reset reaches only this class's OnReset (C++ dispatch during construction):
// a subclass whose OnReset matters at birth calls Reset in its own constructor. Not thread-safe.
#include <algorithm>

#include "engine/base/Time.h"

namespace client {

template <class T>
class Lerp {
public:
    Lerp() { Reset(); }
    virtual ~Lerp() = default;
    Lerp(const Lerp&) = default;
    Lerp& operator=(const Lerp&) = default;

    T mOriginalValue{};
    T mTargetValue{};
    T mCurrentValue{};
    float mProportion = 0;  // 0 at the start, 1 finished; may overshoot 1
    float mStep = 1;        // progress per second
    float mStepRate = 1;    // speed multiplier
    bool mIsPlaying = false;

    // Advances by the engine's last frame time; false (and nothing changes) when not playing or
    // already finished. OnFinish is called on the update that reaches 1.
    virtual bool Update() {
        if (!mIsPlaying || IsFinish()) return false;
        mProportion += engine::Time::deltaTime() * mStep * mStepRate;
        if (IsFinish()) OnFinish();
        return true;
    }

    void SetFinish() {
        mProportion = 1;
        mCurrentValue = mTargetValue;
    }

    void Reset() {
        mProportion = 0;
        mIsPlaying = false;
        OnReset();
    }

    bool IsFinish() const { return mProportion >= 1; }

    // The value at the current proportion, clamped to 0..1; per component for vectors (T's own
    // + - and scaling by a float).
    T LerpValue() const {
        const float t = std::clamp(mProportion, 0.0f, 1.0f);
        return mOriginalValue + (mTargetValue - mOriginalValue) * t;
    }

protected:
    virtual void OnReset() {}
    virtual void OnFinish() {}
};

}  // namespace client
