#pragma once
// Put by the tutorial overlay on a copy of a control: every frame the copy shows what its source
// shows, its text and its slider's value, so a copied volume slider moves with the real one.
#include "core/MonoBase.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace client {

class TutorialUpdateTextOrSlider : public MonoBase {
public:
    TutorialUpdateTextOrSlider();
    // The copy's own text and slider, and the source's; a missing source changes nothing.
    void SetItemData(engine::GameObject* source);
    void RefreshItem();

    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::Slider> mSlider;
    engine::Ref<engine::Text> mOriText;
    engine::Ref<engine::Slider> mOriSlider;

protected:
    void Update() override;
};

}  // namespace client
