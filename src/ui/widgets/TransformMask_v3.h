#pragma once
// TransformMask with three textures: the main texture ("_FirstTex_MAT") and two masks
// ("_SecondTex_MAT", "_ThirdTex_MAT"). Its scrolling wraps to [0, 1) and its angles stay within
// one turn, so the values stay small however long the effect runs.
#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "ui/widgets/TransformMaskBase.h"

namespace client {

class TransformMask_v3 : public TransformMaskBase {
public:
    // Set 3, after the shared sets 1 and 2, and the matrices of the two masks.
    engine::Vector2 rotationCenter_3{0, 0};
    float rotationSpeed_3 = 0;
    float rotationInitDegree_3 = 0;
    engine::Vector2 scale_3{1, 1};
    engine::Vector2 translationSpeed_3{0, 0};
    engine::Matrix4x4 firstMaskMat = engine::Matrix4x4::identity();
    engine::Matrix4x4 secondMaskMat = engine::Matrix4x4::identity();

    TransformMask_v3();
    engine::Matrix4x4 UpdateTextureMatrix(engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree,
                                          engine::Vector2 scale, engine::Vector2 translationSpeed);
    static void RegisterComponent();

protected:
    // The shared steps, under this mask's own slots.
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // The three matrices, into the material.
    void Apply() override;
};

}  // namespace client
