#pragma once
// The base of everything a motion queue plays: fade-in and fade-out times, a weight, and the
// per-update application. The queue calls updateParam on every update; it works out the fade
// weight (linear: rising from 0 to 1 over the fade-in after the motion's start, falling from 1 to
// 0 over the fade-out before its end) and hands weight × fade to updateParamExe, which
// subclasses (key-frame motions, the game's expressions) implement.
#include <cstdint>
#include <memory>

namespace platform {

class Model2D;
class MotionBase;

// One motion playing in a queue. Times are the runtime clock's milliseconds; -1 means not yet.
struct MotionQueueEntry {
    int number = 0;  // as startMotion gave it
    std::shared_ptr<MotionBase> motion;
    int priority = 0;
    int64_t startTimeMs = -1;     // the first update after startMotion
    int64_t fadeOutStartMs = -1;  // when it was told to fade out
    int64_t endTimeMs = -1;       // when it stops applying; -1: no end yet
    bool fadeOutRequested = false;

    bool isStarted() const { return startTimeMs >= 0; }
    bool isFadingOut() const { return fadeOutRequested || fadeOutStartMs >= 0; }
    // Past its end at `nowMs`.
    bool isFinished(int64_t nowMs) const { return endTimeMs >= 0 && nowMs >= endTimeMs; }
};

class MotionBase {
public:
    static constexpr int kDefaultFadeMs = 1000;

    virtual ~MotionBase() = default;

    int getFadeIn() const { return mFadeInMs; }
    void setFadeIn(int ms) { mFadeInMs = ms < 0 ? 0 : ms; }
    int getFadeOut() const { return mFadeOutMs; }
    void setFadeOut(int ms) { mFadeOutMs = ms < 0 ? 0 : ms; }
    float getWeight() const { return mWeight; }
    void setWeight(float weight) { mWeight = weight; }

    // How long one play lasts in milliseconds; -1: no end (it plays until it is replaced or
    // stopped).
    virtual int64_t getDurationMSec() const { return -1; }

    // The fade factor at `nowMs` for an entry of this motion, from 0 to 1.
    float fadeWeight(const MotionQueueEntry& entry, int64_t nowMs) const;

    // Starts the entry on its first call, then applies the motion at weight × fade.
    void updateParam(Model2D* model, MotionQueueEntry& entry, int64_t nowMs);

    // Applies the motion to the model. `timeMSec` is the runtime clock's time (the entry holds
    // the start), `weight` the motion's weight times its fade.
    virtual void updateParamExe(Model2D* model, int64_t timeMSec, float weight, MotionQueueEntry& entry) = 0;

private:
    int mFadeInMs = kDefaultFadeMs;
    int mFadeOutMs = kDefaultFadeMs;
    float mWeight = 1.0f;
};

}  // namespace platform
