#pragma once
// Animates the texture coordinates of its renderer's material by writing texture matrices: set 1
// drives the main texture ("_FirstTex_MAT"), set 2 the alpha mask ("_SecondTex_MAT"). Each set
// turns about its centre, scales and scrolls with game time; the scrolling grows without bound.
#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "ui/widgets/TransformMaskBase.h"

namespace client {

class TransformMask : public TransformMaskBase {
public:
    TransformMask();

    engine::Matrix4x4 UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree,
                                          engine::Vector2 scale, engine::Vector2 translationSpeed);
    static void RegisterComponent();

    engine::Matrix4x4 alphaMaskMat = engine::Matrix4x4::identity();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply() override;
};

}  // namespace client
