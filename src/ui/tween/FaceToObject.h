#pragma once
// Turns its object every frame so that its forward axis points away from a target, optionally
// leaving out the axes it must not lean on.
#include "engine/scene/GameObject.h"

namespace client {

class FaceToObject : public engine::Behaviour {
public:
    FaceToObject();
    static void RegisterComponent();

    engine::Ref<engine::Transform> m_TargetTransform;
    bool m_JustRotOnY = false;
    bool m_JustRotOnZ = false;
    bool m_JustRotOnX = false;

protected:
    void Update() override;
};

}  // namespace client
