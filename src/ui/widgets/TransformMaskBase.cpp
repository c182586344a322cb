/*
 * Holds the steps that animated texture masks share: the material is fetched and the matrices are
 * applied at the start, applied again on updates, and the material is destroyed at the end. A
 * derived mask supplies Apply, which turns its parameter sets into matrices through MaskMatrix and
 * writes them to the material. MaskStart has to run first, because it alone fills the material
 * here.
 */
#include "ui/widgets/TransformMaskBase.h"

#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/TextureMatrixMath.h"

namespace client {

TransformMaskBase::TransformMaskBase() { HOTFIX_CTOR(TransformMaskBase, 0); }

engine::Matrix4x4 TransformMaskBase::MaskMatrix(engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree,
                                                engine::Vector2 scale, engine::Vector2 translationSpeed, bool wrap) {
    HOTFIX_FN(TransformMaskBase, MaskMatrix, 0, rotationCenter, rotationSpeed, rotationInitDegree, scale, translationSpeed, wrap);
    // The time goes in as a whole, not as a step since the last frame, so a pause in updates loses
    // no movement.
    return texture_matrix::Compute(engine::Time::time(), rotationCenter, rotationSpeed, rotationInitDegree, scale, translationSpeed, wrap,
                                   {translation, translationRotationCenter, intermMat});
}

void TransformMaskBase::MaskStart() {
    HOTFIX_VOID(TransformMaskBase, MaskStart, 0);
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    // Applied here even for a static mask, which gets no further call from MaskUpdate.
    Apply();
}

void TransformMaskBase::MaskUpdate() {
    HOTFIX_VOID(TransformMaskBase, MaskUpdate, 0);
    if (!IsStatic) Apply();
}

void TransformMaskBase::MaskOnDestroy() {
    HOTFIX_VOID(TransformMaskBase, MaskOnDestroy, 0);
    // The material stays empty when the object has no renderer.
    if (material) engine::DestroyImmediate(material.get());
}

void TransformMaskBase::RegisterComponent() {
    HOTFIX_STATIC_VOID(TransformMaskBase, RegisterComponent, 0);
    // Registered as a base, so that a concrete mask can take these fields over.
    engine::ComponentFactory::RegisterBase<TransformMaskBase>("TransformMaskBase")
        .Field("IsStatic", &TransformMaskBase::IsStatic)
        .Field("rotationCenter_1", &TransformMaskBase::rotationCenter_1)
        .Field("rotationSpeed_1", &TransformMaskBase::rotationSpeed_1)
        .Field("rotationInitDegree_1", &TransformMaskBase::rotationInitDegree_1)
        .Field("scale_1", &TransformMaskBase::scale_1)
        .Field("translationSpeed_1", &TransformMaskBase::translationSpeed_1)
        .Field("rotationCenter_2", &TransformMaskBase::rotationCenter_2)
        .Field("rotationSpeed_2", &TransformMaskBase::rotationSpeed_2)
        .Field("rotationInitDegree_2", &TransformMaskBase::rotationInitDegree_2)
        .Field("scale_2", &TransformMaskBase::scale_2)
        .Field("translationSpeed_2", &TransformMaskBase::translationSpeed_2);
}

}  // namespace client
