#pragma once
// A counter that walks from a start value to a target by a fixed step per update (the owner
// updates it once a frame while a press is held).
#include <cstdint>

namespace client {

enum class PressDirection : int32_t { Plus = 0, Minus = 1 };

class PressParam {
public:
    PressParam();
    void SetPressParam(int32_t target, int32_t start, float step);
    // One step; a step of 0 or less would never arrive, so it reaches the target at once (logged).
    void Update();
    bool IsPlaying();
    uint32_t GetCurrentValue();
    void Reset();

    int32_t mTargetValue = 0;
    float mCurrentValue = 0;
    int32_t mOriginalValue = 0;
    float mStepValue = 0;
    bool mIsPlaying = false;
    PressDirection mDirection = PressDirection::Plus;

private:
    void Arrive();
};

}  // namespace client
