#pragma once
// A curve of keys (time, value, in and out tangents) evaluated as cubic Hermite segments and held
// at its end values outside its keys. A curve without keys reads 0. The wrap modes and the keys'
// tangent modes are kept for the code that compares curves; evaluation always holds the ends.
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    int tangentMode = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Adds a key, its tangents the slope between its neighbours; -1 (and nothing added) when a key
    // of that time is there already. Otherwise the key's index.
    int AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return mKeys; }
    int length() const { return static_cast<int>(mKeys.size()); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> mKeys;  // by time
};

}  // namespace engine
