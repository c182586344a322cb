/*
 * Interpolates width and height separately between the size measured when the tween starts and the
 * target.
 */
#include "ui/widgets/tweener/TweenerSize.h"

#include "engine/base/Mathf.h"
#include "engine/scene/RectTransform.h"

namespace tweener {

namespace {

engine::Vector2 SizeOf(engine::GameObject* go) {
    engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
    return rect ? rect->rect().size() : engine::Vector2{};
}

}  // namespace

TweenerSize* TweenerSize::To(engine::GameObject* go, float durationSeconds, engine::Vector2 size) {
    TweenerSize* comp = Begin<TweenerSize>(go, durationSeconds);
    if (!comp) return nullptr;
    // Measured at the call, so a tween restarted halfway carries on from the size it had reached.
    comp->from = SizeOf(go);
    comp->to = size;
    // Step would switch such a tween off without calling onProgress, so the target size has to be
    // applied here.
    if (durationSeconds <= 0.0f) {
        comp->onProgress(1.0f);
        comp->SetEnabled(false);
    }
    return comp;
}

void TweenerSize::onProgress(float eased) {
    engine::RectTransform* rect = gameObject()->rectTransform();
    // Without a rectangle nothing is resized, yet the tween still runs to its end and its
    // callbacks.
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    engine::Mathf::Lerp(from.x, to.x, eased));
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    engine::Mathf::Lerp(from.y, to.y, eased));
}

}  // namespace tweener
