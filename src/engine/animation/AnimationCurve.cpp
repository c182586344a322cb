/*
 * Keeps the keys sorted by time, which the binary searches in AddKey and Evaluate rely on, and
 * blends between two neighbouring keys by their values and facing tangents.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    std::stable_sort(mKeys.begin(), mKeys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so their slope is 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

int AnimationCurve::AddKey(float time, float value) {
    auto at = std::lower_bound(mKeys.begin(), mKeys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != mKeys.end() && at->time == time) return -1;
    const int index = static_cast<int>(at - mKeys.begin());
    Keyframe key{time, value, 0, 0};
    const Keyframe* before = index > 0 ? &mKeys[index - 1] : nullptr;
    const Keyframe* after = at != mKeys.end() ? &*at : nullptr;
    // Between (0, 0) and (4, 8) both tangents become 2; a key added at either end keeps 0. The
    // neighbours must be read before the insert, which can move them.
    if (before && after) key.inTangent = key.outTangent = (after->value - before->value) / (after->time - before->time);
    mKeys.insert(at, key);
    return index;
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The two end checks above ensure that a key exists on both sides of the time.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. For Linear(0,
    // 0, 2, 4) at time 1, s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
