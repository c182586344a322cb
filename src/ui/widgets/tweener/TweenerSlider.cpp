/*
 * Feeds the eased progress to a slider looked up on the same object and kept between frames.
 */
#include "ui/widgets/tweener/TweenerSlider.h"

#include "engine/base/Mathf.h"

namespace tweener {

engine::Slider* TweenerSlider::slider() {
    // Looks the slider up again once the kept one is gone.
    if (!engine::IsAlive(mSlider)) mSlider = GetComponent<engine::Slider>();
    return mSlider;
}

void TweenerSlider::To(float durationSeconds, float fromValue, float toValue) {
    from = engine::Mathf::Clamp01(fromValue);
    to = engine::Mathf::Clamp01(toValue);
    if (durationSeconds <= 0.0f) {
        // Uses the limits set just above; Begin is skipped, so the fields it resets keep their
        // values.
        onProgress(1.0f);
        SetEnabled(false);
        return;
    }
    Begin<TweenerSlider>(gameObject(), durationSeconds);
}

float TweenerSlider::CurrentVlaue() {
    engine::Slider* s = slider();
    return s ? s->value() : to;
}

void TweenerSlider::onProgress(float eased) {
    if (engine::Slider* s = slider()) s->SetValue(engine::Mathf::Lerp(from, to, eased));
}

}  // namespace tweener
