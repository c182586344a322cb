/*
 * Rotates its object each frame along the line from the target to itself, after dropping the
 * components whose flags are set.
 */
#include "ui/tween/FaceToObject.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

FaceToObject::FaceToObject() { HOTFIX_CTOR(FaceToObject, 0); }

void FaceToObject::RegisterComponent() {
    HOTFIX_STATIC_VOID(FaceToObject, RegisterComponent, 0);
    engine::ComponentFactory::Register<FaceToObject>("FaceToObject")
        .Field("m_TargetTransform", &FaceToObject::m_TargetTransform)
        .Field("m_JustRotOnY", &FaceToObject::m_JustRotOnY)
        .Field("m_JustRotOnZ", &FaceToObject::m_JustRotOnZ)
        .Field("m_JustRotOnX", &FaceToObject::m_JustRotOnX);
}

void FaceToObject::Update() {
    HOTFIX_VOID(FaceToObject, Update, 0);
    engine::Transform* target = m_TargetTransform.get();
    if (!target) return;
    // With the object at (3, 2, 5) and the target at (1, 1, 1), d is (2, 1, 4); m_JustRotOnY makes
    // it (2, 0, 4), which keeps the object upright.
    engine::Vector3 d = transform()->position() - target->position();
    if (m_JustRotOnX) d.x = 0;
    if (m_JustRotOnY) d.y = 0;
    if (m_JustRotOnZ) d.z = 0;
    transform()->SetRotation(engine::Quaternion::LookRotation(d, {0, 1, 0}));
}

}  // namespace client
