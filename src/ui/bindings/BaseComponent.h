#pragma once
// The base of the generated node bindings: the object a binding was built on, and setters that
// do nothing for an absent node, so a view can fill a binding whose template lacks some nodes.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace client {

class BaseComponent {
public:
    // An absent object logs "Create_Script_Name gameObject is null" and leaves both fields empty.
    explicit BaseComponent(engine::GameObject* root);
    virtual ~BaseComponent() = default;

    // The localized text of the id (escapes on).
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetSlider(engine::GameObject* obj, float value);
    // Loads the image asset into the node's image (native size off, no callback).
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);
    void SetActive(engine::GameObject* obj, bool status);

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Transform> transform;

protected:
    // The line every binding writes for an absent object.
    static void LogNullObject();
};

}  // namespace client
