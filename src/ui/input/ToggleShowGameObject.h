#pragma once
// Shows `target` exactly while the toggle on the same object is on.
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace client {

class ToggleShowGameObject : public engine::Behaviour {
public:
    ToggleShowGameObject();
    // Makes the type known to templates ("ToggleShowGameObject", field target).
    static void RegisterComponent();

    void OnValueChanged(bool value);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> target;

protected:
    // Listens to the toggle and shows the target by its state; without a toggle it does nothing.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
