#pragma once
// Appointed head, eye and body positions of a model, as screen ratios (0 left or bottom, 1 right
// or top); −1 stands for the parameter's default. After an appointment starts they hold the
// parameter values the ratios became.
#include "core/Hotfix.h"
#include "engine/base/Math.h"

namespace client {

class Live2DModelDrag {
public:
    Live2DModelDrag();

    engine::Vector2 mHeadDrags{-1, -1};
    engine::Vector2 mEyeDrags{-1, -1};
    float mBodyDrag = -1;
};

}  // namespace client
