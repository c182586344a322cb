/*
 * Each update starts the entry if needed, settles its end time, then applies the motion at its
 * faded weight; all timing state lives in the entry.
 */
#include "platform/model2d/MotionBase.h"

#include <algorithm>

namespace platform {

float MotionBase::fadeWeight(const MotionQueueEntry& entry, int64_t nowMs) const {
    if (!entry.isStarted()) return 0;
    float in = 1;
    if (mFadeInMs > 0)
        in = std::clamp(static_cast<float>(nowMs - entry.startTimeMs) / static_cast<float>(mFadeInMs), 0.0f, 1.0f);
    float out = 1;
    if (entry.endTimeMs >= 0 && mFadeOutMs > 0)
        out = std::clamp(static_cast<float>(entry.endTimeMs - nowMs) / static_cast<float>(mFadeOutMs), 0.0f, 1.0f);
    // Overlapping fades multiply: 300 ms into a 600 ms play with both fades at 1000 ms, 0.3 × 0.3
    // gives 0.09.
    return in * out;
}

void MotionBase::updateParam(Model2D* model, MotionQueueEntry& entry, int64_t nowMs) {
    if (!entry.isStarted()) {
        entry.startTimeMs = nowMs;
        int64_t duration = getDurationMSec();
        if (duration >= 0) {
            int64_t end = nowMs + duration;
            entry.endTimeMs = entry.endTimeMs >= 0 ? std::min(entry.endTimeMs, end) : end;
        }
    }
    if (entry.fadeOutRequested && entry.fadeOutStartMs < 0) {
        entry.fadeOutStartMs = nowMs;
        int64_t end = nowMs + mFadeOutMs;
        // A fade-out can only bring the end forward: with 200 ms left and a 1000 ms fade-out, the
        // end stays and the factor continues from 0.2.
        entry.endTimeMs = entry.endTimeMs >= 0 ? std::min(entry.endTimeMs, end) : end;
    }
    // With a zero fade-out, a request ends the entry in this same update, so nothing more is
    // applied.
    if (entry.isFinished(nowMs)) return;
    updateParamExe(model, nowMs, mWeight * fadeWeight(entry, nowMs), entry);
}

}  // namespace platform
