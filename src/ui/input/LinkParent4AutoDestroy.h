#pragma once
// Destroys its object once the parent it had when it was created (or was given) has gone.
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class LinkParent4AutoDestroy : public engine::Behaviour {
public:
    LinkParent4AutoDestroy();
    static void RegisterComponent();

    void SetOriginalParent(engine::GameObject* parent);

    engine::Ref<engine::Transform> originalParent;

protected:
    void Awake() override;
};

}  // namespace client
