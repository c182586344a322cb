#include "platform/model2d/MotionQueue.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "platform/model2d/ModelClock.h"

namespace platform {

int MotionQueue::startMotion(std::shared_ptr<MotionBase> motion, int priority) {
    if (!motion) {
        engine::Debug::LogError("MotionQueue.startMotion: motion is null");
        return 0;
    }
    if (priority < currentPriority()) return 0;
    // A motion that never played is dropped; the others fade out from the next update.
    std::erase_if(mEntries, [](const MotionQueueEntry& e) { return !e.isStarted(); });
    for (MotionQueueEntry& e : mEntries) e.fadeOutRequested = true;
    MotionQueueEntry entry;
    entry.number = mNextNumber++;
    entry.motion = std::move(motion);
    entry.priority = priority;
    mEntries.push_back(std::move(entry));
    return mEntries.back().number;
}

bool MotionQueue::isFinished() const {
    int64_t now = ModelClock::nowMs();
    return std::all_of(mEntries.begin(), mEntries.end(), [&](const MotionQueueEntry& e) { return e.isFinished(now); });
}

bool MotionQueue::isFinished(int number) const {
    int64_t now = ModelClock::nowMs();
    for (const MotionQueueEntry& e : mEntries)
        if (e.number == number) return e.isFinished(now);
    return true;
}

void MotionQueue::stopAllMotions() { mEntries.clear(); }

bool MotionQueue::updateParam(Model2D* model) {
    int64_t now = ModelClock::nowMs();
    bool updated = false;
    for (MotionQueueEntry& e : mEntries) {
        e.motion->updateParam(model, e, now);
        if (!e.isFinished(now)) updated = true;
    }
    std::erase_if(mEntries, [&](const MotionQueueEntry& e) { return e.isFinished(now); });
    return updated;
}

int MotionQueue::currentPriority() const {
    int64_t now = ModelClock::nowMs();
    for (auto it = mEntries.rbegin(); it != mEntries.rend(); ++it)
        if (!it->isFadingOut() && !it->isFinished(now)) return it->priority;
    return 0;
}

}  // namespace platform
