/*
 * Start, Update and OnDestroy hand over to the helpers of TransformMaskBase, and this class
 * supplies Apply, which builds one matrix from each parameter set and writes both to the material.
 */
#include "ui/widgets/TransformMask.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

TransformMask::TransformMask() { HOTFIX_CTOR(TransformMask, 0); }

engine::Matrix4x4 TransformMask::UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed,
                                                     float rotationInitDegree, engine::Vector2 scale,
                                                     engine::Vector2 translationSpeed) {
    HOTFIX_FN(TransformMask, UpdateTextureMatrix, 0, rotationCenter, rotationSpeed, rotationInitDegree, scale,
              translationSpeed);
    // The final false leaves the scrolling unwrapped: a speed of 2 at 250 seconds gives an offset
    // of 2 × 2.5 = 5, where wrapping would give 0.
    return MaskMatrix(rotationCenter, rotationSpeed, rotationInitDegree, scale, translationSpeed, false);
}

void TransformMask::Apply() {
    HOTFIX_VOID(TransformMask, Apply, 0);
    // Both matrices are stored before the material is tested, so the fields are up to date even
    // without one.
    mainTexMat = UpdateTextureMatrix(rotationCenter_1, rotationSpeed_1, rotationInitDegree_1, scale_1, translationSpeed_1);
    alphaMaskMat = UpdateTextureMatrix(rotationCenter_2, rotationSpeed_2, rotationInitDegree_2, scale_2, translationSpeed_2);
    if (!material) return;
    // The names must match the matrix properties of the shader in use.
    material->SetMatrix("_FirstTex_MAT", mainTexMat);
    material->SetMatrix("_SecondTex_MAT", alphaMaskMat);
}

void TransformMask::Start() {
    HOTFIX_VOID(TransformMask, Start, 0);
    MaskStart();
}

void TransformMask::Update() {
    HOTFIX_VOID(TransformMask, Update, 0);
    MaskUpdate();
}

void TransformMask::OnDestroy() {
    HOTFIX_VOID(TransformMask, OnDestroy, 0);
    MaskOnDestroy();
}

void TransformMask::RegisterComponent() {
    HOTFIX_STATIC_VOID(TransformMask, RegisterComponent, 0);
    // The base is registered first, since the registration below refers to it.
    TransformMaskBase::RegisterComponent();
    engine::ComponentFactory::Register<TransformMask>("TransformMask").Base<TransformMaskBase>();
}

}  // namespace client
