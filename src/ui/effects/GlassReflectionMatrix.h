#pragma once
// Feeds a glass material with the projections of three fixed virtual cameras (top, left, right)
// and the centre camera's position, so that its shader can project the surroundings onto the
// glass. The matrices are built once per component; the material of the object's mesh renderer
// receives them on creation and again every frame.
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/rendering/Material.h"
#include "engine/scene/Component.h"

namespace client {

class GlassReflectionMatrix : public engine::Behaviour {
public:
    GlassReflectionMatrix();
    // Makes the type known to templates ("GlassReflectionMatrix", its positions and fields of view).
    static void RegisterComponent();

    // projection × view of a camera at `position` looking along `direction` (world up +y), with
    // an OpenGL perspective of vertical field of view `fov` degrees and aspect 1.
    static engine::Matrix4x4 GetCameraMatrix(engine::Vector3 position, engine::Vector3 direction, float zNear,
                                             float zFar, float fov);
    // Builds the three matrices the first time; later calls do nothing.
    void BuildMatrix();

    engine::Vector3 _topCameraPosition{1000.52f, 1.41f, 8.066f};
    float _topCameraFov = 140;
    engine::Vector3 _leftCameraPosition{984.33f, 1.342f, -0.2037f};
    float _leftCameraFov = 84.4f;
    engine::Vector3 _rightCameraPosition{1016.2f, 1.342f, -0.334f};
    float _rightCameraFov = 80;
    engine::Vector3 _centerCameraPosition{1000.1f, 1.41f, -0.3117f};
    engine::Matrix4x4 _topCameraMatrix;
    engine::Matrix4x4 _leftCameraMatrix;
    engine::Matrix4x4 _rightCameraMatrix;
    bool _matrixBuildFinish = false;
    std::shared_ptr<engine::Material> _glassMaterial;

protected:
    void Awake() override;
    void Update() override;

private:
    // The mesh renderer's shared material, or none.
    std::shared_ptr<engine::Material> RendererMaterial();
    void WriteMaterial();
};

}  // namespace client
