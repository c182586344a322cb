/*
 * Runs a tween's life: delay, start, repeated plays, completion and kill. Step adds frame time to
 * mElapsed and Render turns that total into a play number and a fraction, which reaches the
 * subclass through Apply after easing. Goto, Complete and Restart set mElapsed themselves and use
 * the same Render. Callbacks can kill or pause the tween, so its state is tested again after
 * several of them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace engine {

Tween::Tween() : mCreatedFrame(Time::frameCount()) {}

Tween* Tween::SetDelay(float seconds) {
    mDelay = std::max(0.0f, seconds);
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    mLoops = loops < 0 ? -1 : std::max(1, loops);
    mLoopType = type;
    return this;
}

Tween* Tween::SetEase(Ease ease) {
    mEase = ease == Ease::Unset ? Ease::OutQuad : ease;
    // A custom function takes precedence in Eased, so it must be cleared for the enum to count.
    mEaseFunction = nullptr;
    return this;
}

Tween* Tween::SetEase(EaseFunction ease) {
    mEaseFunction = std::move(ease);
    return this;
}

Tween* Tween::SetUpdate(bool unscaledTime) {
    mUnscaled = unscaledTime;
    return this;
}

Tween* Tween::SetAutoKill(bool autoKill) {
    mAutoKill = autoKill;
    return this;
}

Tween* Tween::SetTarget(const Object* target) {
    mTarget = target;
    // The shared lifetime record tells TargetGone whether the target has died without touching the
    // target. With a null target the tween is never stopped this way.
    mTargetLife = target ? target->lifetime() : nullptr;
    return this;
}

Tween* Tween::OnStart(Callback callback) {
    mOnStart = std::move(callback);
    return this;
}
Tween* Tween::OnUpdate(Callback callback) {
    mOnUpdate = std::move(callback);
    return this;
}
Tween* Tween::OnStepComplete(Callback callback) {
    mOnStepComplete = std::move(callback);
    return this;
}
Tween* Tween::OnComplete(Callback callback) {
    mOnComplete = std::move(callback);
    return this;
}
Tween* Tween::OnKill(Callback callback) {
    mOnKill = std::move(callback);
    return this;
}

float Tween::Duration(bool includeLoops) const {
    const float cycle = CycleDuration();
    if (!includeLoops) return cycle;
    if (mLoops < 0) return -1;
    return cycle * static_cast<float>(mLoops);
}

float Tween::Eased(float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    return mEaseFunction ? mEaseFunction(fraction) : EaseEvaluate(mEase, fraction);
}

bool Tween::TargetGone() const { return mTargetLife && !mTargetLife->alive.load(std::memory_order_acquire); }

void Tween::Fire(const Callback& c) {
    if (c) c();
}

// With a cycle of 2 and three loops, position 5 is play 2 (counted from 0) at fraction 0.5.
// Position 6 would be play 3, so it is held at play 2 with fraction 1. A cycle of 0 goes straight
// to the end value.
void Tween::Render(float position, bool fireCallbacks) {
    const float cycle = CycleDuration();
    int c = 0;
    float fraction = 1;
    if (cycle > 0) {
        c = static_cast<int>(std::floor(position / cycle));
        if (mLoops > 0 && c >= mLoops) c = mLoops - 1;
        c = std::max(c, 0);
        fraction = std::clamp((position - static_cast<float>(c) * cycle) / cycle, 0.0f, 1.0f);
    }
    const bool yoyo = mLoopType == LoopType::Yoyo;
    // A long frame can pass several plays. The last play never counts as passed, so its
    // OnStepComplete comes from Finish: three loops give two calls here and one there.
    while (c > mLastCycle) {  // plays passed over: end each, then start the next one
        const bool forward = !(yoyo && mLastCycle % 2 == 1);
        mFireCallbacks = fireCallbacks;
        Apply(Eased(forward ? 1.0f : 0.0f), forward);
        if (fireCallbacks) Fire(mOnStepComplete);
        ++mLastCycle;
        ResetCallbacks();
    }
    if (c < mLastCycle) {
        mLastCycle = c;
        ResetCallbacks();
    }
    // Odd plays of a yoyo run backwards: fraction 0.25 is eased as 0.75.
    const bool forward = !(yoyo && c % 2 == 1);
    mFireCallbacks = fireCallbacks;
    Apply(Eased(forward ? fraction : 1 - fraction), forward);
}

void Tween::Finish(bool fireCallbacks) {
    // Set before the callbacks, so a Complete() called from one of them returns at once.
    mComplete = true;
    if (fireCallbacks) Fire(mOnStepComplete);
    Fire(mOnComplete);
    if (mAutoKill && !mKilled) Kill();
}

void Tween::Step(float scaledSeconds, float unscaledSeconds) {
    if (mKilled || mNested) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (!mPlaying || mComplete || Time::frameCount() == mCreatedFrame) return;
    float dt = std::max(0.0f, mUnscaled ? unscaledSeconds : scaledSeconds);
    if (mDelayElapsed < mDelay) {
        mDelayElapsed += dt;
        if (mDelayElapsed < mDelay) return;
        // Time beyond the delay goes into the play: with delay 0.5 and steps of 0.2, the third
        // step leaves 0.1.
        dt = mDelayElapsed - mDelay;
        mDelayElapsed = mDelay;
    }
    if (!mStarted) {
        mStarted = true;
        Startup();
        Fire(mOnStart);
        if (mKilled || !mPlaying) return;
    }
    mElapsed += dt;
    const float full = Duration(true);
    if (full >= 0 && mElapsed >= full) {
        mElapsed = full;
        Render(full, true);
        Fire(mOnUpdate);
        if (!mKilled && !mComplete) Finish(true);
        return;
    }
    Render(mElapsed, true);
    Fire(mOnUpdate);
}

void Tween::Pause() { mPlaying = false; }

void Tween::Play() {
    if (!mKilled && !mComplete) mPlaying = true;
}

// The delay runs again, but mStarted stays set, so Startup and OnStart are not repeated.
void Tween::Restart() {
    if (mKilled) return;
    mComplete = false;
    mDelayElapsed = 0;
    mElapsed = 0;
    mPlaying = true;
    if (mStarted) Render(0, false);
    mLastCycle = 0;
    ResetCallbacks();
}

void Tween::Complete(bool withCallbacks) {
    // Endless loops have no end to jump to.
    if (mKilled || mComplete || mLoops < 0) return;
    if (!mStarted) {
        mStarted = true;
        Startup();
        Fire(mOnStart);
        if (mKilled) return;
    }
    mDelayElapsed = mDelay;
    mElapsed = Duration(true);
    Render(mElapsed, withCallbacks);
    if (!mKilled && !mComplete) Finish(withCallbacks);
}

void Tween::Kill(bool complete) {
    if (mKilled) return;
    if (complete) Complete();
    // Complete may already have killed the tween through mAutoKill; going on would fire OnKill
    // twice.
    if (mKilled) return;
    mKilled = true;
    mPlaying = false;
    Fire(mOnKill);
}

void Tween::Goto(float position, bool andPlay) {
    if (mKilled) return;
    const float full = Duration(true);
    position = std::max(0.0f, full >= 0 ? std::min(position, full) : position);
    if (!mStarted) {
        mStarted = true;
        Startup();
    }
    mDelayElapsed = mDelay;
    mElapsed = position;
    // Cleared even at the very end, so with andPlay the next Step that advances the tween finishes
    // it and fires OnComplete.
    mComplete = false;
    Render(position, false);
    mPlaying = andPlay;
}

}  // namespace engine
