#pragma once
// Easing curves of the tweening library: progress over normalized time, 0 at 0 and 1 at 1.
#include <functional>

namespace engine {

enum class Ease {
    Unset = 0,  // the library's default, OutQuad
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: takes the elapsed fraction (0..1), gives the progress.
using EaseFunction = std::function<float(float)>;

// The eased progress at elapsed fraction t (clamped to 0..1).
float EaseEvaluate(Ease ease, float t);

}  // namespace engine
