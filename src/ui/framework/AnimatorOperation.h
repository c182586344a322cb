#pragma once
// The waitable step of a view's animation: a routine that awaits it goes on once the animation
// has ended. Without an animator it has ended at once. Otherwise it waits while the animator's
// state on layer 0 has not started yet (normalized time below 0.00001, for at most
// MAX_CHECK_SECONDS of game time after the first check), then while that state is the one named
// mName and has not reached its end (normalized time below 1).
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Routine.h"

namespace client {

class AnimatorOperation : public engine::CustomYieldInstruction {
public:
    static constexpr float MAX_CHECK_SECONDS = 1.0f;

    AnimatorOperation();
    bool keepWaiting() override;

    engine::Ref<engine::Animator> mAnimator;
    std::string mName;
    float mCheckStartTime = 0;

private:
    bool mChecked = false;
};

}  // namespace client
