#pragma once
// Moves its object's local position along a Bezier curve (overshooting eases leave the curve).
#include "ui/widgets/tweener/Bezier.h"
#include "ui/widgets/tweener/TweenerBase.h"

namespace tweener {

class TweenerBezier : public TweenerBase {
public:
    Bezier bezier;

    // A duration of 0 or less puts the object at the curve's end at once.
    static TweenerBezier* Move(engine::GameObject* go, float durationSeconds, const Bezier& curve);

protected:
    void onProgress(float eased) override;
};

}  // namespace tweener
