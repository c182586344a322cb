#include "ui/widgets/tweener/Ease.h"

#include <array>
#include <cmath>

namespace tweener {

namespace {

constexpr float kPi = 3.1415927f;

float Linear(float t) { return t; }

float QuadIn(float t) { return t * t; }
float QuadOut(float t) { return (2.0f - t) * t; }
float CubicIn(float t) { return t * t * t; }
float CubicOut(float t) {
    float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float QuartIn(float t) { return t * t * t * t; }
float QuartOut(float t) {
    float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}
float QuintIn(float t) { return t * t * t * t * t; }
float QuintOut(float t) {
    float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float ExpoIn(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float ExpoOut(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
float CircIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float CircOut(float t) {
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float SineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float SineOut(float t) { return std::sin(t * kPi / 2.0f); }

constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;
float ElasticIn(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((kElasticShift - (t - 1.0f)) * 2.0f * kPi / kElasticPeriod);
}
float ElasticOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticShift) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}

float BounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}
float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

constexpr float kBack = 1.70158f;
float BackIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float BackOut(float t) {
    float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}

// The two halves: the first half (midpoint included) runs the first curve on 2t, the second the
// other on 2t − 1, each scaled into its half.
template <EaseFunc First, EaseFunc Second>
float Halves(float t) {
    if (t <= 0.5f) return First(2.0f * t) * 0.5f;
    return Second(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

template <EaseFunc In, EaseFunc Out>
constexpr std::array<EaseFunc, 4> Family() {
    return {In, Out, Halves<In, Out>, Halves<Out, In>};
}

constexpr auto kTable = [] {
    std::array<EaseFunc, 41> table{};
    table[0] = Linear;
    const std::array<std::array<EaseFunc, 4>, 10> families = {
        Family<QuadIn, QuadOut>(),       Family<CubicIn, CubicOut>(), Family<QuartIn, QuartOut>(),
        Family<QuintIn, QuintOut>(),     Family<ExpoIn, ExpoOut>(),   Family<CircIn, CircOut>(),
        Family<SineIn, SineOut>(),       Family<ElasticIn, ElasticOut>(),
        Family<BounceIn, BounceOut>(),   Family<BackIn, BackOut>(),
    };
    for (size_t f = 0; f < families.size(); ++f)
        for (size_t v = 0; v < 4; ++v) table[1 + 4 * f + v] = families[f][v];
    return table;
}();

}  // namespace

EaseFunc GetEaseFunc(Ease ease) {
    auto value = static_cast<int32_t>(ease);
    if (value < 1 || value >= static_cast<int32_t>(kTable.size())) return Linear;
    return kTable[static_cast<size_t>(value)];
}

}  // namespace tweener
