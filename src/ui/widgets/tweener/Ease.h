#pragma once
// The easing curves of the game's own tweens: Linear, then four variants (In, Out, InOut, OutIn)
// of ten families, value = 1 + 4 × family + variant.
#include <cstdint>

namespace tweener {

enum class Ease : int32_t {
    Linear = 0,
    QuadIn, QuadOut, QuadInOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuartIn, QuartOut, QuartInOut, QuartOutIn,
    QuintIn, QuintOut, QuintInOut, QuintOutIn,
    ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
    CircIn, CircOut, CircInOut, CircOutIn,
    SineIn, SineOut, SineInOut, SineOutIn,
    ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
    BounceIn, BounceOut, BounceInOut, BounceOutIn,
    BackIn, BackOut, BackInOut, BackOutIn,
};

// An easing curve: normalized progress in (held to [0, 1]), eased value out (may leave [0, 1] for
// Back and Elastic). The curves are engine::EaseEvaluate's.
using EaseFunc = float (*)(float);

// The curve of a value; anything outside QuadIn..BackOutIn is linear. The functions are plain
// and shared, so every tween of one ease uses the same one.
EaseFunc GetEaseFunc(Ease ease);

}  // namespace tweener
