#pragma once
// A queue of playing motions with cross-fades. Starting a motion fades out every motion already
// in the queue (over each one's own fade-out) while the new one fades in; updateParam applies the
// playing motions in the order they were started, each at its weight, so a later motion blends
// over the earlier ones. Times come from ModelClock. A motion's own update must not start or stop
// motions of the queue that is updating it.
#include <memory>
#include <vector>

#include "platform/model2d/MotionBase.h"

namespace platform {

class Model2D;

class MotionQueue {
public:
    // Starts `motion` at the next update and gives its entry number (from 1), or 0 when the
    // motion is none or its priority is below that of the motion playing now (currentPriority).
    int startMotion(std::shared_ptr<MotionBase> motion, int priority = 0);
    // No motion is playing: every entry is past its end (or the queue is empty).
    bool isFinished() const;
    // The entry of that number is past its end or gone.
    bool isFinished(int number) const;
    // Empties the queue at once, without fading.
    void stopAllMotions();
    // Applies the playing motions to the model and drops those past their end; true when at least
    // one motion was applied.
    bool updateParam(Model2D* model);

    // The priority of the latest motion that is not fading out; 0 when there is none.
    int currentPriority() const;
    const std::vector<MotionQueueEntry>& entries() const { return mEntries; }

private:
    std::vector<MotionQueueEntry> mEntries;
    int mNextNumber = 1;
};

}  // namespace platform
