#pragma once
// TransformMask with three textures: the main texture ("_FirstTex_MAT") and two masks
// ("_SecondTex_MAT", "_ThirdTex_MAT"). Its scrolling wraps to [0, 1) and its angles stay within
// one turn, so the values stay small however long the effect runs.
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class TransformMask_v3 : public engine::Behaviour {
public:
    TransformMask_v3();

    engine::Matrix4x4 UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree,
                                          engine::Vector2 scale, engine::Vector2 translationSpeed);
    static void RegisterComponent();

    bool IsStatic = false;
    engine::Vector2 rotationCenter_1{0, 0};
    float rotationSpeed_1 = 0;
    float rotationInitDegree_1 = 0;
    engine::Vector2 scale_1{1, 1};
    engine::Vector2 translationSpeed_1{0, 0};
    engine::Vector2 rotationCenter_2{0, 0};
    float rotationSpeed_2 = 0;
    float rotationInitDegree_2 = 0;
    engine::Vector2 scale_2{1, 1};
    engine::Vector2 translationSpeed_2{0, 0};
    engine::Vector2 rotationCenter_3{0, 0};
    float rotationSpeed_3 = 0;
    float rotationInitDegree_3 = 0;
    engine::Vector2 scale_3{1, 1};
    engine::Vector2 translationSpeed_3{0, 0};
    engine::Matrix4x4 mainTexMat = engine::Matrix4x4::identity();
    engine::Matrix4x4 firstMaskMat = engine::Matrix4x4::identity();
    engine::Matrix4x4 secondMaskMat = engine::Matrix4x4::identity();
    engine::Matrix4x4 translation = engine::Matrix4x4::identity();
    engine::Matrix4x4 translationRotationCenter = engine::Matrix4x4::identity();
    engine::Matrix4x4 intermMat = engine::Matrix4x4::identity();
    std::shared_ptr<engine::Material> material;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace client
