#include "features/charactermodel/Live2DTargetPoint.h"

#include <algorithm>
#include <cmath>

#include "platform/model2d/ModelClock.h"

namespace client {

Live2DTargetPoint::Live2DTargetPoint() { HOTFIX_CTOR(Live2DTargetPoint, 0); }

void Live2DTargetPoint::Set(float x, float y) {
    HOTFIX_VOID(Live2DTargetPoint, Set, 0, x, y);
    faceTargetX = x;
    faceTargetY = y;
}

float Live2DTargetPoint::getX() const {
    HOTFIX_FN(Live2DTargetPoint, getX, 0);
    return faceX;
}

float Live2DTargetPoint::getY() const {
    HOTFIX_FN(Live2DTargetPoint, getY, 0);
    return faceY;
}

void Live2DTargetPoint::update() {
    HOTFIX_VOID(Live2DTargetPoint, update, 0);
    const int64_t now = platform::ModelClock::nowMs();
    if (lastTimeSec == 0) {
        lastTimeSec = now;
        return;
    }
    const float t = static_cast<float>(now - lastTimeSec) * FRAME_RATE / 1000.0f;
    lastTimeSec = now;
    const float maxA = t * MAX_V / FRAME_TO_MAX_SPEED;
    const float dx = faceTargetX - faceX;
    const float dy = faceTargetY - faceY;
    if (dx == 0 && dy == 0) return;
    const float d = std::sqrt(dx * dx + dy * dy);
    float ax = MAX_V * dx / d - faceVX;
    float ay = MAX_V * dy / d - faceVY;
    const float a = std::sqrt(ax * ax + ay * ay);
    if (a > maxA) {
        ax *= maxA / a;
        ay *= maxA / a;
    }
    faceVX += ax;
    faceVY += ay;
    // The highest speed from which the point can still stop on the target; closer to it than
    // one change of speed that would carry the point past it, so it is held to the distance left.
    const float maxV = std::min(d, 0.5f * (std::sqrt(maxA * maxA + 16 * maxA * d - 8 * maxA * d) - maxA));
    const float v = std::sqrt(faceVX * faceVX + faceVY * faceVY);
    if (v > maxV) {
        faceVX *= maxV / v;
        faceVY *= maxV / v;
    }
    faceX += faceVX;
    faceY += faceVY;
}

}  // namespace client
