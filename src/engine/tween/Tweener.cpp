/*
 * Plays one value through a binding: startup captures the start value and each step writes the
 * value at its progress, both skipped when there is no binding or the target is gone.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Tweener> Tweener::Make(std::unique_ptr<Binding> binding, float duration) {
    std::shared_ptr<Tweener> t(new Tweener());
    t->mBinding = std::move(binding);
    // A negative duration counts as 0.
    t->mDuration = std::max(0.0f, duration);
    Tweens::Register(t);
    return t;
}

Tweener* Tweener::From() {
    // Reverse writes to the value at once, so From has to come before the first play.
    if (!mStarted && mBinding) mBinding->Reverse();
    return this;
}

void Tweener::Startup() {
    if (mBinding && !TargetGone()) mBinding->Capture();
}

void Tweener::Apply(float progress, bool /*forward*/) {
    if (mBinding && !TargetGone()) mBinding->Set(progress);
}

}  // namespace engine
