/*
 * Walks a number from a start value to a target, one step per Update. SetPressParam loads the run
 * and starts it, Update moves the value until it meets or passes the target, and Arrive puts it
 * exactly on the end value and stops. Reset stops a run and clears its numbers but keeps the last
 * direction, which the next SetPressParam sets again.
 */
#include "ui/tween/PressParam.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

PressParam::PressParam() { HOTFIX_CTOR(PressParam, 0); }

// An equal target and start counts as Plus, so the first update passes the target and arrives
// there.
void PressParam::SetPressParam(int32_t target, int32_t start, float step) {
    HOTFIX_VOID(PressParam, SetPressParam, 0, target, start, step);
    mTargetValue = target;
    mOriginalValue = start;
    mStepValue = step;
    mCurrentValue = static_cast<float>(start);
    mDirection = target < start ? PressDirection::Minus : PressDirection::Plus;
    mIsPlaying = true;
}

void PressParam::Arrive() {
    HOTFIX_VOID(PressParam, Arrive, 0);
    // A downward run to a negative target ends at 0: from 3 to -2 by 2 the value goes 1, -1, -3
    // and then 0.
    if (mDirection == PressDirection::Minus && mTargetValue < 0) mCurrentValue = 0;
    else mCurrentValue = static_cast<float>(mTargetValue);
    mIsPlaying = false;
}

void PressParam::Update() {
    HOTFIX_VOID(PressParam, Update, 0);
    if (!mIsPlaying) return;
    // Written as a negated comparison so that a NaN step lands here too.
    if (!(mStepValue > 0)) {
        Log::LogError("PressParam:Update, the step " + std::to_string(mStepValue) + " never arrives: at the target at once");
        Arrive();
        return;
    }
    if (mDirection == PressDirection::Plus) {
        mCurrentValue += mStepValue;
        // The last step may overshoot, and Arrive takes the excess away: from 3 to 10 by 2.5 gives
        // 5.5, 8, then 10.5, which becomes 10.
        if (mCurrentValue >= static_cast<float>(mTargetValue)) Arrive();
    } else {
        mCurrentValue -= mStepValue;
        if (mCurrentValue <= static_cast<float>(mTargetValue)) Arrive();
    }
}

bool PressParam::IsPlaying() {
    HOTFIX_FN(PressParam, IsPlaying, 0);
    return mIsPlaying;
}

uint32_t PressParam::GetCurrentValue() {
    HOTFIX_FN(PressParam, GetCurrentValue, 0);
    // Cut towards zero; a running value below 0 (a negative start) reads 0.
    return mCurrentValue <= 0 ? 0u : static_cast<uint32_t>(mCurrentValue);
}

void PressParam::Reset() {
    HOTFIX_VOID(PressParam, Reset, 0);
    mIsPlaying = false;
    mTargetValue = 0;
    mCurrentValue = 0;
    mOriginalValue = 0;
    mStepValue = 0;
}

}  // namespace client
