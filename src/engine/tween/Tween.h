#pragma once
// A tween of the engine's tweening library: a timeline of `duration` seconds played after a
// delay, a number of times (loops), eased. Tweens are held by std::shared_ptr; the library keeps
// every playing root tween and steps it once per frame from the engine's frame step (scaled game
// time, or real time with SetUpdate(true)), from the frame after the one in which it was made.
// Callbacks run on the main thread inside that step. A tween whose target has been destroyed is
// killed. A killed tween's handle stays valid and reads as inactive. See docs/engine.md,
// "Tweens".
#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;

enum class LoopType { Restart = 0, Yoyo = 1 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween for chaining.
    Tween* SetDelay(float seconds);
    // loops: the number of plays, -1 for ever.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween* SetEase(Ease ease);
    Tween* SetEase(EaseFunction ease);
    // Real (unscaled) time instead of game time.
    Tween* SetUpdate(bool unscaledTime);
    // Not killed when it completes (it can be restarted).
    Tween* SetAutoKill(bool autoKill);
    // Killed when `target` is destroyed; also the key of Tweens::Kill(target).
    Tween* SetTarget(const Object* target);

    Tween* OnStart(Callback callback);
    Tween* OnUpdate(Callback callback);
    Tween* OnStepComplete(Callback callback);
    Tween* OnComplete(Callback callback);
    Tween* OnKill(Callback callback);

    // Control.
    void Pause();
    void Play();
    // Back to the start (before the delay) and playing.
    void Restart();
    // To its end at once (nothing for endless loops): a sequence runs its callback steps when
    // withCallbacks is set; OnComplete runs either way; then it is killed unless SetAutoKill(false).
    void Complete(bool withCallbacks = true);
    // Ends it: with complete, Complete first. OnKill runs once.
    void Kill(bool complete = false);
    // To `position` seconds of its timeline (loops included, delay excluded).
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return !mKilled; }
    bool IsPlaying() const { return !mKilled && mPlaying && !mComplete; }
    bool IsComplete() const { return mComplete; }
    float Delay() const { return mDelay; }
    // One play, or all of them (-1 with endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played of the timeline (delay excluded).
    float Elapsed() const { return mElapsed; }
    int Loops() const { return mLoops; }
    bool isUnscaled() const { return mUnscaled; }
    const void* target() const { return mTarget; }
    // Taken into a sequence, which drives it.
    bool nested() const { return mNested; }

    // The library's per-frame step of a root tween.
    void Step(float scaledSeconds, float unscaledSeconds);

protected:
    Tween();
    friend class Sequence;

    // Reads start values (first time the tween plays past its delay).
    virtual void Startup() {}
    // Shows the tween at eased progress `progress` of one play.
    virtual void Apply(float progress, bool forward) = 0;
    // One play's length.
    virtual float CycleDuration() const { return mDuration; }
    // Passes over timeline moments [from, to) for the callback steps of a sequence.
    virtual void CrossCallbacks(float /*from*/, float /*to*/, bool /*fire*/) {}
    virtual void ResetCallbacks() {}
    // Shows the tween at `position` of its timeline (loops included).
    void Render(float position, bool fireCallbacks);
    float Eased(float fraction) const;
    bool TargetGone() const;
    void Finish(bool fireCallbacks);
    void Fire(const Callback& c);

    float mDuration = 0;
    float mDelay = 0;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    Ease mEase = Ease::OutQuad;
    EaseFunction mEaseFunction;
    bool mUnscaled = false;
    bool mAutoKill = true;
    bool mPlaying = true;
    bool mStarted = false;
    bool mComplete = false;
    bool mKilled = false;
    bool mNested = false;
    bool mFireCallbacks = true;  // whether the Apply under way may run a sequence's callback steps
    float mDelayElapsed = 0;
    float mElapsed = 0;
    int mLastCycle = 0;
    int mCreatedFrame = -1;
    const void* mTarget = nullptr;
    std::shared_ptr<Lifetime> mTargetLife;
    Callback mOnStart, mOnUpdate, mOnStepComplete, mOnComplete, mOnKill;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
