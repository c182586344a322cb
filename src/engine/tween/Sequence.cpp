/*
 * Lays tweens and callback steps on one time line and drives them from its own progress. The
 * adding methods fix each item's start and extend mLength, which is the length of one play.
 * Tween::Render then calls Apply, which turns progress into local time and visits the items in the
 * order they were added, not by start time. Nested tweens are marked so that their own Step does
 * nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine {

Sequence::Sequence() { mEase = Ease::Linear; }

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> s(new Sequence());
    Tweens::Register(s);
    return s;
}

// A null, killed or already nested tween, or the sequence itself, is ignored. Delay and loops are
// measured here, so set them before adding. At length 2, a 1-second tween with delay 0.5 and two
// loops starts at 2.5 and moves the end to 4.5.
Sequence* Sequence::Place(const TweenPtr& tween, float position) {
    if (!tween || tween.get() == this || tween->mNested || tween->mKilled) return this;
    tween->mNested = true;
    // Must come before Duration(true), which gives -1 for endless loops.
    if (tween->mLoops < 0) tween->mLoops = 1;
    Item item;
    item.tween = tween;
    item.start = position + tween->mDelay;
    mLastStart = item.start;
    mLength = std::max(mLength, item.start + tween->Duration(true));
    mItems.push_back(std::move(item));
    return this;
}

Sequence* Sequence::Append(const TweenPtr& tween) { return Place(tween, mLength); }

Sequence* Sequence::Join(const TweenPtr& tween) {
    return Place(tween, mLastStart);
}

Sequence* Sequence::Insert(float position, const TweenPtr& tween) { return Place(tween, std::max(0.0f, position)); }

Sequence* Sequence::AppendInterval(float seconds) {
    // A Join after the interval starts together with it, not at its end.
    mLastStart = mLength;
    mLength += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::AppendCallback(Callback callback) { return InsertCallback(mLength, std::move(callback)); }

Sequence* Sequence::InsertCallback(float position, Callback callback) {
    Item item;
    item.callback = std::move(callback);
    item.start = std::max(0.0f, position);
    mLastStart = item.start;
    mLength = std::max(mLength, item.start);
    mItems.push_back(std::move(item));
    return this;
}

void Sequence::ResetCallbacks() {
    for (Item& i : mItems) i.fired = false;
}

void Sequence::Apply(float progress, bool forward) {
    const float local = progress * mLength;
    const bool fire = mFireCallbacks;
    // Index loop: a callback step may append to the sequence.
    for (size_t k = 0; k < mItems.size(); ++k) {
        if (mKilled) return;
        Item& item = mItems[k];
        if (!item.tween) {
            if (forward && !item.fired && local >= item.start) {
                // Marked even when callbacks are off, so a step skipped by Goto does not run later
                // in the same play.
                item.fired = true;
                if (fire && item.callback) {
                    Callback c = item.callback;  // the step may change the list
                    c();
                }
            }
            continue;
        }
        // Refers to the tween itself, not its slot in mItems, so it stays valid if a callback
        // appends and the vector moves its items.
        Tween& t = *item.tween;
        if (t.mKilled || t.TargetGone()) continue;
        const float q = local - item.start;
        // Time is before the item's start. One that has already started is put back to its
        // beginning without callbacks.
        if (q < 0) {
            if (!t.mStarted) continue;
            t.mElapsed = 0;
            t.Render(0, false);
            continue;
        }
        if (!t.mStarted) {
            t.mStarted = true;
            t.Startup();
            Fire(t.mOnStart);
        }
        const float full = t.Duration(true);
        const float position = std::min(q, full);
        if (t.mComplete && position >= full) continue;  // ended on an earlier frame
        t.mElapsed = position;
        t.Render(position, fire);
        Fire(t.mOnUpdate);
        if (position >= full && !t.mComplete) {
            t.mComplete = true;
            if (fire) Fire(t.mOnComplete);
        } else if (position < full) {
            // Back before its end, the tween may complete again.
            t.mComplete = false;
        }
    }
    mLocal = local;
}

}  // namespace engine
