/*
 * Runs a tween from Update: Step uses up the delay, moves mProgress towards the end chosen by
 * mForward, passes the eased value to onProgress and, at that end, acts on the loop style.
 * Clearing mStarted makes the next Step set up a new pass.
 */
#include "ui/widgets/tweener/TweenerBase.h"

#include "engine/base/Mathf.h"
#include "engine/base/Time.h"

namespace tweener {

void TweenerBase::SetEase(Ease value) {
    mEase = value;
    mEaseFunc = getEase(value);
}

float TweenerBase::progress() const { return engine::Mathf::Clamp01(mProgress); }

engine::Transform* TweenerBase::trans() {
    if (!mTrans) mTrans = transform();
    return mTrans;
}

void TweenerBase::AddDeletage(CallbackDelegate callback) { mOnFinish.push_back(std::move(callback)); }

void TweenerBase::Finish() {
    mProgress = mForward ? 1.0f : 0.0f;
    delay = 0.0f;
    // Keeps Step from setting up the delay again and overwriting the progress just placed at the
    // end.
    mStarted = true;
    Step(engine::Time::deltaTime());
}

EaseFunc TweenerBase::getEase(Ease ease) { return GetEaseFunc(ease); }

void TweenerBase::Update() { Step(engine::Time::deltaTime()); }

void TweenerBase::Step(float dt) {
    bool running = false;
    if (!mStarted) {
        mStarted = true;
        // The delay is held as negative seconds: a delay of 0.5 starts at -0.5 and rises by dt
        // until it reaches 0.
        mProgress = -delay;
        if (delay <= 0.0f) {
            mProgress = mForward ? 0.0f : 1.0f;
            running = true;
        }
    }
    if (!running && mProgress < 0.0f) {
        mProgress += dt;
        if (mProgress < 0.0f) return;
        // What is left of the frame after the delay is dropped.
        mProgress = mForward ? 0.0f : 1.0f;
    }
    if (duration <= 0.0f) {
        SetEnabled(false);
        return;
    }
    float stepValue = dt / duration;
    mProgress = engine::Mathf::Clamp01(mForward ? mProgress + stepValue : mProgress - stepValue);
    onProgress(mEaseFunc(mProgress));

    bool passEnded = mForward ? mProgress >= 1.0f : mProgress <= 0.0f;
    if (!passEnded) return;
    switch (loop) {
    case LoopStyle::PingPong:
        mProgress = mForward ? 1.0f : 0.0f;
        // Progress stays at the end just reached and only the direction turns, so the next step
        // runs back from there.
        mForward = !mForward;
        break;
    case LoopStyle::Loop:
        mProgress = mForward ? 0.0f : 1.0f;
        break;
    case LoopStyle::Once: {
        // Disabled before the callbacks run, so one that calls Begin on this tween leaves it
        // enabled.
        SetEnabled(false);
        // A callback may add or remove callbacks: run the list as it stood.
        std::vector<CallbackDelegate> snapshot = mOnFinish;
        for (auto& callback : snapshot)
            if (callback) callback(this);
        if (mIsInstance && engine::IsAlive(this)) engine::DestroyImmediate(this);
        break;
    }
    }
}

}  // namespace tweener
