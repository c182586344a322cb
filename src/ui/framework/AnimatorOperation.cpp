#include "ui/framework/AnimatorOperation.h"

#include "core/Hotfix.h"
#include "engine/base/Time.h"

namespace client {

AnimatorOperation::AnimatorOperation() { HOTFIX_CTOR(AnimatorOperation, 0); }

bool AnimatorOperation::keepWaiting() {
    HOTFIX_FN(AnimatorOperation, get_keepWaiting, 0);
    if (!mAnimator) return false;
    if (!mChecked) {
        mChecked = true;
        mCheckStartTime = engine::Time::time();
    }
    engine::AnimatorStateInfo state = mAnimator->GetCurrentAnimatorStateInfo(0);
    // A state that has not started is waited for a second at most.
    if (state.normalizedTime < 0.00001f) return engine::Time::time() - mCheckStartTime <= MAX_CHECK_SECONDS;
    return state.IsName(mName) && state.normalizedTime < 1.0f;
}

}  // namespace client
