#include "ui/widgets/TransformMask_v3.h"

#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/TextureMatrixMath.h"

namespace client {

TransformMask_v3::TransformMask_v3() { HOTFIX_CTOR(TransformMask_v3, 0); }

engine::Matrix4x4 TransformMask_v3::UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed,
                                                        float rotationInitDegree, engine::Vector2 scale,
                                                        engine::Vector2 translationSpeed) {
    HOTFIX_FN(TransformMask_v3, UpdateTextureMatrix, 0, rotationCenter, rotationSpeed, rotationInitDegree, scale,
              translationSpeed);
    return texture_matrix::Compute(engine::Time::time(), rotationCenter, rotationSpeed, rotationInitDegree, scale,
                                   translationSpeed, true, {translation, translationRotationCenter, intermMat});
}

void TransformMask_v3::Apply() {
    HOTFIX_VOID(TransformMask_v3, Apply, 0);
    mainTexMat = UpdateTextureMatrix(rotationCenter_1, rotationSpeed_1, rotationInitDegree_1, scale_1, translationSpeed_1);
    firstMaskMat = UpdateTextureMatrix(rotationCenter_2, rotationSpeed_2, rotationInitDegree_2, scale_2, translationSpeed_2);
    secondMaskMat = UpdateTextureMatrix(rotationCenter_3, rotationSpeed_3, rotationInitDegree_3, scale_3, translationSpeed_3);
    if (!material) return;
    material->SetMatrix("_FirstTex_MAT", mainTexMat);
    material->SetMatrix("_SecondTex_MAT", firstMaskMat);
    material->SetMatrix("_ThirdTex_MAT", secondMaskMat);
}

void TransformMask_v3::Start() {
    HOTFIX_VOID(TransformMask_v3, Start, 0);
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    Apply();
}

void TransformMask_v3::Update() {
    HOTFIX_VOID(TransformMask_v3, Update, 0);
    if (!IsStatic) Apply();
}

void TransformMask_v3::OnDestroy() {
    HOTFIX_VOID(TransformMask_v3, OnDestroy, 0);
    if (material) engine::DestroyImmediate(material.get());
}

void TransformMask_v3::RegisterComponent() {
    HOTFIX_STATIC_VOID(TransformMask_v3, RegisterComponent, 0);
    engine::ComponentFactory::Register<TransformMask_v3>("TransformMask_v3")
        .Field("IsStatic", &TransformMask_v3::IsStatic)
        .Field("rotationCenter_1", &TransformMask_v3::rotationCenter_1)
        .Field("rotationSpeed_1", &TransformMask_v3::rotationSpeed_1)
        .Field("rotationInitDegree_1", &TransformMask_v3::rotationInitDegree_1)
        .Field("scale_1", &TransformMask_v3::scale_1)
        .Field("translationSpeed_1", &TransformMask_v3::translationSpeed_1)
        .Field("rotationCenter_2", &TransformMask_v3::rotationCenter_2)
        .Field("rotationSpeed_2", &TransformMask_v3::rotationSpeed_2)
        .Field("rotationInitDegree_2", &TransformMask_v3::rotationInitDegree_2)
        .Field("scale_2", &TransformMask_v3::scale_2)
        .Field("translationSpeed_2", &TransformMask_v3::translationSpeed_2)
        .Field("rotationCenter_3", &TransformMask_v3::rotationCenter_3)
        .Field("rotationSpeed_3", &TransformMask_v3::rotationSpeed_3)
        .Field("rotationInitDegree_3", &TransformMask_v3::rotationInitDegree_3)
        .Field("scale_3", &TransformMask_v3::scale_3)
        .Field("translationSpeed_3", &TransformMask_v3::translationSpeed_3);
}

}  // namespace client
