#pragma once
// A background frame of the story's dialogue box: grows downwards for long lines and shows the
// arrow that invites a tap. Hiding the frame gives it back its size of creation.
#include "engine/scene/GameObject.h"
#include "engine/base/Math.h"

namespace engine {
class RectTransform;
}

namespace client::Story {

class DialogBoxBg : public engine::Behaviour {
public:
    static void RegisterComponent();

    // The arrow stays hidden either way.
    void SetVisible(bool visible);
    void SetArrowVisible(bool visible);
    // deltaHeight taller than at creation, the top edge kept (with the pivot in the middle).
    void ModifyHeight(float deltaHeight);
    void ResetHeight() { ModifyHeight(0); }

    engine::Ref<engine::GameObject> clickArrow;
    engine::RectTransform* bgRect = nullptr;
    engine::Rect originalRect;
    engine::Vector2 originalPosition;

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace client::Story
