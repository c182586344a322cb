/*
 * Writes the curve's point at the eased progress to the object's local position.
 */
#include "ui/widgets/tweener/TweenerBezier.h"

namespace tweener {

TweenerBezier* TweenerBezier::Move(engine::GameObject* go, float durationSeconds, const Bezier& curve) {
    TweenerBezier* comp = Begin<TweenerBezier>(go, durationSeconds);
    if (!comp) return nullptr;
    comp->bezier = curve;
    // Step disables a tween of zero duration without calling onProgress, so the end point is
    // applied here.
    if (durationSeconds <= 0.0f) {
        comp->onProgress(1.0f);
        comp->SetEnabled(false);
    }
    return comp;
}

void TweenerBezier::onProgress(float eased) { trans()->SetLocalPosition(bezier.getPointAt(eased)); }

}  // namespace tweener
