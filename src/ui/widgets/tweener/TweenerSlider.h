#pragma once
// Tweens the value of the slider control on its object from `from` to `to` (both in [0, 1]).
#include "engine/ui/Slider.h"
#include "ui/widgets/tweener/TweenerBase.h"

namespace tweener {

class TweenerSlider : public TweenerBase {
public:
    float from = 0.0f;
    float to = 1.0f;

    // Starts this tween; a duration of 0 or less puts the slider at `to` at once.
    void To(float durationSeconds, float fromValue, float toValue);
    // The slider's value, or `to` when the object has no slider.
    float CurrentVlaue();
    engine::Slider* slider();

protected:
    void onProgress(float eased) override;

private:
    engine::Slider* mSlider = nullptr;
};

}  // namespace tweener
