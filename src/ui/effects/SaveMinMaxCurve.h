#pragma once
// The saved numbers of one particle value (never its curves), so that a rescale always starts from
// what the effect was made with. mode: 0 constant, 1 curve, 2 two curves, 3 two constants.
#include "core/Hotfix.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/rendering/ParticleSystem.h"

namespace client {

class SaveMinMaxCurve {
public:
    SaveMinMaxCurve();
    explicit SaveMinMaxCurve(float value);
    SaveMinMaxCurve(float multiplier, const engine::AnimationCurve& curve);
    SaveMinMaxCurve(float min, float max);
    SaveMinMaxCurve(float multiplier, const engine::AnimationCurve& minCurve, const engine::AnimationCurve& maxCurve);

    // The value to write back at this scale; `current` is the live value, which lends its curves.
    // A curve multiplier below 2 is left alone (the live value comes back as it is).
    engine::MinMaxCurve GetToScaleMinMaxCurve(float scale, const engine::MinMaxCurve& current);

    float constant = 0;
    float constantMax = 0;
    float constantMin = 0;
    float curveMultiplier = 0;
    int mode = 0;

    HOTFIX_EXPOSED(SaveMinMaxCurve);
};

}  // namespace client
