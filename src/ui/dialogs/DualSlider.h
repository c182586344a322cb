#pragma once
// A ratio shown on two stacked bars so that a change stays visible for a moment: rising, the back
// bar jumps and the front bar grows to the value; falling, the front bar jumps and the back bar
// shrinks to it. The bars are the sliders of the descendants "TopSlider" and "BottomSlider".
#include "core/MonoBase.h"
#include "core/global/Delegate.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/tweener/TweenerSlider.h"

namespace client {

class DualSlider : public MonoBase {
public:
    DualSlider();

    float duration = 1.0f;

    float value();
    void SetValue(float ratio);
    // Both bars at the ratio at once.
    void InitValueInstance(float ratio);
    void SetEase(tweener::Ease ease);
    // Called every frame while the bars move, the frame of their end included.
    void SetValueChangedCallback(Delegate<void()> callback);
    bool Finished();
    void Reset();

    engine::Slider* TopSlider();
    engine::Slider* BottomSlider();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateEnabled();

    engine::Ref<tweener::TweenerSlider> m_TopTweener;
    engine::Ref<tweener::TweenerSlider> m_BottomTweener;
    float targetValue = 0.0f;
    Delegate<void()> onValueChangedCallback;
};

}  // namespace client
