#include "ui/widgets/TransformMask.h"

#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/TextureMatrixMath.h"

namespace client {

TransformMask::TransformMask() { HOTFIX_CTOR(TransformMask, 0); }

engine::Matrix4x4 TransformMask::UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed,
                                                     float rotationInitDegree, engine::Vector2 scale,
                                                     engine::Vector2 translationSpeed) {
    HOTFIX_FN(TransformMask, UpdateTextureMatrix, 0, rotationCenter, rotationSpeed, rotationInitDegree, scale,
              translationSpeed);
    return texture_matrix::Compute(engine::Time::time(), rotationCenter, rotationSpeed, rotationInitDegree, scale,
                                   translationSpeed, false, {translation, translationRotationCenter, intermMat});
}

void TransformMask::Apply() {
    HOTFIX_VOID(TransformMask, Apply, 0);
    mainTexMat = UpdateTextureMatrix(rotationCenter_1, rotationSpeed_1, rotationInitDegree_1, scale_1, translationSpeed_1);
    alphaMaskMat = UpdateTextureMatrix(rotationCenter_2, rotationSpeed_2, rotationInitDegree_2, scale_2, translationSpeed_2);
    if (!material) return;
    material->SetMatrix("_FirstTex_MAT", mainTexMat);
    material->SetMatrix("_SecondTex_MAT", alphaMaskMat);
}

void TransformMask::Start() {
    HOTFIX_VOID(TransformMask, Start, 0);
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    Apply();
}

void TransformMask::Update() {
    HOTFIX_VOID(TransformMask, Update, 0);
    if (!IsStatic) Apply();
}

void TransformMask::OnDestroy() {
    HOTFIX_VOID(TransformMask, OnDestroy, 0);
    if (material) engine::DestroyImmediate(material.get());
}

void TransformMask::RegisterComponent() {
    HOTFIX_STATIC_VOID(TransformMask, RegisterComponent, 0);
    engine::ComponentFactory::Register<TransformMask>("TransformMask")
        .Field("IsStatic", &TransformMask::IsStatic)
        .Field("rotationCenter_1", &TransformMask::rotationCenter_1)
        .Field("rotationSpeed_1", &TransformMask::rotationSpeed_1)
        .Field("rotationInitDegree_1", &TransformMask::rotationInitDegree_1)
        .Field("scale_1", &TransformMask::scale_1)
        .Field("translationSpeed_1", &TransformMask::translationSpeed_1)
        .Field("rotationCenter_2", &TransformMask::rotationCenter_2)
        .Field("rotationSpeed_2", &TransformMask::rotationSpeed_2)
        .Field("rotationInitDegree_2", &TransformMask::rotationInitDegree_2)
        .Field("scale_2", &TransformMask::scale_2)
        .Field("translationSpeed_2", &TransformMask::translationSpeed_2);
}

}  // namespace client
