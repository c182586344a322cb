#pragma once
// Animates the texture coordinates of its renderer's material by writing texture matrices: set 1
// drives the main texture ("_FirstTex_MAT"), set 2 the alpha mask ("_SecondTex_MAT"). Each set
// turns about its centre, scales and scrolls with game time; the scrolling grows without bound.
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class TransformMask : public engine::Behaviour {
public:
    TransformMask();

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
    engine::Matrix4x4 mainTexMat = engine::Matrix4x4::identity();
    engine::Matrix4x4 alphaMaskMat = engine::Matrix4x4::identity();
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
