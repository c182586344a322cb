/*
 * Animates a main texture and two masks by giving the material three texture matrices. The base
 * decides when Apply runs; Apply computes one matrix for each of the three parameter sets and then
 * writes them all. The computation goes through working matrices in the base, so each result is
 * stored in a matrix field of its own.
 */
#include "ui/widgets/TransformMask_v3.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

TransformMask_v3::TransformMask_v3() { HOTFIX_CTOR(TransformMask_v3, 0); }

engine::Matrix4x4 TransformMask_v3::UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed,
                                                        float rotationInitDegree, engine::Vector2 scale,
                                                        engine::Vector2 translationSpeed) {
    HOTFIX_FN(TransformMask_v3, UpdateTextureMatrix, 0, rotationCenter, rotationSpeed, rotationInitDegree, scale,
              translationSpeed);
    // The last argument is what sets this mask's behaviour apart here: it asks the shared
    // computation for wrapped values.
    return MaskMatrix(rotationCenter, rotationSpeed, rotationInitDegree, scale, translationSpeed, true);
}

void TransformMask_v3::Apply() {
    HOTFIX_VOID(TransformMask_v3, Apply, 0);
    mainTexMat = UpdateTextureMatrix(rotationCenter_1, rotationSpeed_1, rotationInitDegree_1, scale_1, translationSpeed_1);
    // The calls share the base's working matrices, so those hold the values of set 3 once Apply is
    // done.
    firstMaskMat = UpdateTextureMatrix(rotationCenter_2, rotationSpeed_2, rotationInitDegree_2, scale_2, translationSpeed_2);
    secondMaskMat = UpdateTextureMatrix(rotationCenter_3, rotationSpeed_3, rotationInitDegree_3, scale_3, translationSpeed_3);
    // Checked after the computation, so the matrix fields are current even on an object without a
    // renderer.
    if (!material) return;
    material->SetMatrix("_FirstTex_MAT", mainTexMat);
    material->SetMatrix("_SecondTex_MAT", firstMaskMat);
    material->SetMatrix("_ThirdTex_MAT", secondMaskMat);
}

// Start, Update and OnDestroy are the shared steps under this mask's own slots.
void TransformMask_v3::Start() {
    HOTFIX_VOID(TransformMask_v3, Start, 0);
    MaskStart();
}
void TransformMask_v3::Update() {
    HOTFIX_VOID(TransformMask_v3, Update, 0);
    MaskUpdate();
}
void TransformMask_v3::OnDestroy() {
    HOTFIX_VOID(TransformMask_v3, OnDestroy, 0);
    MaskOnDestroy();
}

void TransformMask_v3::RegisterComponent() {
    HOTFIX_STATIC_VOID(TransformMask_v3, RegisterComponent, 0);
    // The base comes first, so that its shared fields are registered when this type names it as
    // its base.
    TransformMaskBase::RegisterComponent();
    engine::ComponentFactory::Register<TransformMask_v3>("TransformMask_v3")
        .Base<TransformMaskBase>()
        .Field("rotationCenter_3", &TransformMask_v3::rotationCenter_3)
        .Field("rotationSpeed_3", &TransformMask_v3::rotationSpeed_3)
        .Field("rotationInitDegree_3", &TransformMask_v3::rotationInitDegree_3)
        .Field("scale_3", &TransformMask_v3::scale_3)
        .Field("translationSpeed_3", &TransformMask_v3::translationSpeed_3);
}

}  // namespace client
