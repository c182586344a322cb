#include "ui/widgets/tweener/Ease.h"

#include <array>

#include "engine/tween/Ease.h"

namespace tweener {

namespace {

// The curves are the engine's; the game's tweens only add the OutIn variant of each family.
template <engine::Ease E>
float Curve(float t) {
    return engine::EaseEvaluate(E, t);
}

// The two halves: the first half (midpoint included) runs the first curve on 2t, the second the
// other on 2t − 1, each scaled into its half.
template <EaseFunc First, EaseFunc Second>
float Halves(float t) {
    if (t <= 0.5f) return First(2.0f * t) * 0.5f;
    return Second(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

template <engine::Ease In, engine::Ease Out, engine::Ease InOut>
constexpr std::array<EaseFunc, 4> Family() {
    return {Curve<In>, Curve<Out>, Curve<InOut>, Halves<Curve<Out>, Curve<In>>};
}

constexpr EaseFunc Linear = Curve<engine::Ease::Linear>;

constexpr auto kTable = [] {
    using E = engine::Ease;
    std::array<EaseFunc, 41> table{};
    table[0] = Linear;
    const std::array<std::array<EaseFunc, 4>, 10> families = {
        Family<E::InQuad, E::OutQuad, E::InOutQuad>(),
        Family<E::InCubic, E::OutCubic, E::InOutCubic>(),
        Family<E::InQuart, E::OutQuart, E::InOutQuart>(),
        Family<E::InQuint, E::OutQuint, E::InOutQuint>(),
        Family<E::InExpo, E::OutExpo, E::InOutExpo>(),
        Family<E::InCirc, E::OutCirc, E::InOutCirc>(),
        Family<E::InSine, E::OutSine, E::InOutSine>(),
        Family<E::InElastic, E::OutElastic, E::InOutElastic>(),
        Family<E::InBounce, E::OutBounce, E::InOutBounce>(),
        Family<E::InBack, E::OutBack, E::InOutBack>(),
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
