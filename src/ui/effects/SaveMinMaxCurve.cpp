/*
 * Keeps the numbers of a particle value and builds the scaled value from them. Each constructor
 * sets the mode that GetToScaleMinMaxCurve later switches on; the curves passed in are not stored,
 * so the live value has to supply them.
 */
#include "ui/effects/SaveMinMaxCurve.h"

namespace client {

SaveMinMaxCurve::SaveMinMaxCurve() { HOTFIX_CTOR(SaveMinMaxCurve, 0); }

SaveMinMaxCurve::SaveMinMaxCurve(float value) : constant(value), mode(0) { HOTFIX_CTOR(SaveMinMaxCurve, 1, value); }

SaveMinMaxCurve::SaveMinMaxCurve(float multiplier, const engine::AnimationCurve& curve)
    : curveMultiplier(multiplier), mode(1) {
    HOTFIX_CTOR(SaveMinMaxCurve, 2, multiplier, curve);
}

SaveMinMaxCurve::SaveMinMaxCurve(float min, float max) : constantMax(max), constantMin(min), mode(3) {
    HOTFIX_CTOR(SaveMinMaxCurve, 3, min, max);
}

SaveMinMaxCurve::SaveMinMaxCurve(float multiplier, const engine::AnimationCurve& minCurve,
                                 const engine::AnimationCurve& maxCurve)
    : curveMultiplier(multiplier), mode(2) {
    HOTFIX_CTOR(SaveMinMaxCurve, 4, multiplier, minCurve, maxCurve);
}

engine::MinMaxCurve SaveMinMaxCurve::GetToScaleMinMaxCurve(float scale, const engine::MinMaxCurve& current) {
    HOTFIX_FN(SaveMinMaxCurve, GetToScaleMinMaxCurve, 0, scale, current);
    switch (mode) {
        case 0:
            return engine::MinMaxCurve(constant * scale);
        case 3:
            return engine::MinMaxCurve(constantMin * scale, constantMax * scale);
        case 1:
            // Multiplies the saved number, so a multiplier of 3 gives 6 at scale 2 and 3 again at
            // scale 1. A saved 1.5 returns the live value whatever the scale.
            if (curveMultiplier >= 2.0f) return engine::MinMaxCurve(curveMultiplier * scale, current.curve());
            return current;
        case 2:
            if (curveMultiplier >= 2.0f)
                return engine::MinMaxCurve(curveMultiplier * scale, current.curveMin, current.curveMax);
            return current;
        default:
            break;
    }
    // A mode outside 0 to 3, which a loaded record can hold, gives a constant 0 with a multiplier
    // of 0.
    engine::MinMaxCurve none(0.0f);
    none.curveMultiplier = 0;
    return none;
}

HOTFIX_EXPOSE(SaveMinMaxCurve, constant, constantMax, constantMin, curveMultiplier, mode, GetToScaleMinMaxCurve);

}  // namespace client
