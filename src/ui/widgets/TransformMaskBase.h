#pragma once
// What the texture-matrix masks (TransformMask, TransformMask_v3) share: the switch that sets
// their matrices only once, the parameter sets of the main texture and of the first mask, the
// main texture's matrix, the working matrices of the last computation and the renderer's own
// material. Each mask keeps its own steps and slots and calls these; its further sets, its mask
// matrices and whether its values wrap are its own.
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class TransformMaskBase : public engine::Behaviour {
public:
    // The shared fields, by the names the scene templates give them.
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
    engine::Matrix4x4 translation = engine::Matrix4x4::identity();
    engine::Matrix4x4 translationRotationCenter = engine::Matrix4x4::identity();
    engine::Matrix4x4 intermMat = engine::Matrix4x4::identity();
    std::shared_ptr<engine::Material> material;

protected:
    TransformMaskBase();
    // The matrix of one parameter set at the game time now, through the working matrices.
    engine::Matrix4x4 MaskMatrix(engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree, engine::Vector2 scale,
                                 engine::Vector2 translationSpeed, bool wrap);
    // The renderer's material, then the mask's matrices.
    void MaskStart();
    // The mask's matrices again, unless it is static.
    void MaskUpdate();
    // The material instance goes with the mask.
    void MaskOnDestroy();
    // Computes the mask's matrices and writes them into the material.
    virtual void Apply() = 0;
};

}  // namespace client
