#pragma once
// The smoothed face point of a model, in screen ratios ((0.5, 0.5) the centre, the rest
// position): each update moves it towards its target with a limited speed and a limited change of
// speed, braking so that it stops on the target. Bound to the model clock, not to frames: a frame
// twice as long allows twice the change of speed.
#include <cstdint>

#include "core/Hotfix.h"

namespace client {

class Live2DTargetPoint {
public:
    static constexpr int32_t FRAME_RATE = 30;
    // Largest speed, in ratios per frame step of 1/30 s.
    static constexpr float MAX_V = 40.0f / 7.5f / FRAME_RATE;
    // Frame steps from rest to the largest speed (0.15 s).
    static constexpr float FRAME_TO_MAX_SPEED = 0.15f * FRAME_RATE;

    Live2DTargetPoint();

    void Set(float x, float y);
    float getX() const;
    float getY() const;
    // One smoothing step; the first one only records the time.
    void update();

    float faceTargetX = 0;
    float faceTargetY = 0;
    float faceX = 0.5f;
    float faceY = 0.5f;
    float faceVX = 0;
    float faceVY = 0;
    int64_t lastTimeSec = 0;  // model clock, milliseconds; 0 before the first step
};

}  // namespace client
