/*
 * Turns an elapsed fraction into eased progress. Most families are written once as an "in" curve
 * over 0..1; the "out" form mirrors that curve and InOut joins two half-size copies, so a change
 * to one helper alters its whole family. Bounce goes the other way, with its "in" curve derived
 * from OutBounce.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75;
// the second starts there at 0.25 + 0.75 = 1 and dips to 0.75 in its middle.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// With Pow2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Pow2(float t) { return t * t; }
float Pow3(float t) { return t * t * t; }
float Pow4(float t) { return t * t * t * t; }
float Pow5(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would give about 0.001 at 0, so the start is set to exactly 0.
float Expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Dips to about -0.1 near t = 0.42 before rising to 1, so callers must accept progress outside
// 0..1.
float Back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float Bounce(float t) { return 1 - OutBounce(1 - t); }
float Elastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float p = 0.3f, s = p / 4;
    return -(std::pow(2.0f, 10 * (t - 1)) * std::sin(((t - 1) - s) * (2 * kPi) / p));
}

}  // namespace

float EaseEvaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Mirrors the curve in both directions: with Pow2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    auto out = [t](float (*in)(float)) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return out(Sine);
        case Ease::InOutSine: return InOut(t, Sine);
        case Ease::InQuad: return Pow2(t);
        case Ease::Unset:
        case Ease::OutQuad: return out(Pow2);
        case Ease::InOutQuad: return InOut(t, Pow2);
        case Ease::InCubic: return Pow3(t);
        case Ease::OutCubic: return out(Pow3);
        case Ease::InOutCubic: return InOut(t, Pow3);
        case Ease::InQuart: return Pow4(t);
        case Ease::OutQuart: return out(Pow4);
        case Ease::InOutQuart: return InOut(t, Pow4);
        case Ease::InQuint: return Pow5(t);
        case Ease::OutQuint: return out(Pow5);
        case Ease::InOutQuint: return InOut(t, Pow5);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return t >= 1 ? 1 : out(Expo);
        case Ease::InOutExpo: return InOut(t, Expo);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return out(Circ);
        case Ease::InOutCirc: return InOut(t, Circ);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return out(Elastic);
        case Ease::InOutElastic: return InOut(t, Elastic);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return out(Back);
        case Ease::InOutBack: return InOut(t, Back);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, Bounce);
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

}  // namespace engine
