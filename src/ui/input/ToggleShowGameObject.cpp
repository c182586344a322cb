/*
 * Ties an object's active state to a toggle by listening rather than polling. Awake subscribes and
 * applies the current value once, OnValueChanged applies the later ones, and OnDestroy takes the
 * subscription back.
 */
#include "ui/input/ToggleShowGameObject.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ToggleShowGameObject::ToggleShowGameObject() { HOTFIX_CTOR(ToggleShowGameObject, 0); }

void ToggleShowGameObject::RegisterComponent() {
    HOTFIX_STATIC_VOID(ToggleShowGameObject, RegisterComponent, 0);
    engine::ComponentFactory::Register<ToggleShowGameObject>("ToggleShowGameObject")
        .Field("target", &ToggleShowGameObject::target);
}

void ToggleShowGameObject::OnValueChanged(bool value) {
    HOTFIX_VOID(ToggleShowGameObject, OnValueChanged, 0, value);
    if (target) target->SetActive(value);
}

void ToggleShowGameObject::Awake() {
    HOTFIX_VOID(ToggleShowGameObject, Awake, 0);
    toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    if (!toggle) return;
    toggle->onValueChanged.AddListener(this, &ToggleShowGameObject::OnValueChanged);
    // The listener hears only of changes still to come, so the present state is applied by hand.
    if (target) target->SetActive(toggle->isOn());
}

void ToggleShowGameObject::OnDestroy() {
    HOTFIX_VOID(ToggleShowGameObject, OnDestroy, 0);
    // The listener is bound to this component and must not outlast it.
    if (toggle) toggle->onValueChanged.RemoveListener(this, &ToggleShowGameObject::OnValueChanged);
}

}  // namespace client
