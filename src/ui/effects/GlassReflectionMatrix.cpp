/*
 * Computes projection × view matrices for three cameras and hands them, with the centre position,
 * to the material on the object's mesh renderer. BuildMatrix fills the matrix members behind a
 * flag, RendererMaterial finds the target, and WriteMaterial copies the members into it. Awake
 * runs that chain once and Update repeats it, so a material that was absent at Awake is still
 * picked up later. BuildMatrix has to come before WriteMaterial, which sends whatever the members
 * hold.
 */
#include "ui/effects/GlassReflectionMatrix.h"

#include <cmath>

#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"

namespace client {

namespace {

// The shader's names for what the glass receives.
constexpr const char* kTopMatrix = "_TopCameraMatrix";
constexpr const char* kLeftMatrix = "_LeftCameraMatrix";
constexpr const char* kRightMatrix = "_RightCameraMatrix";
constexpr const char* kCenterPos = "_CenterCameraPos";
// Built with a negative near plane, as the glass shader was tuned for.
constexpr float kNear = -0.1f;
constexpr float kFar = 40.0f;

}  // namespace

GlassReflectionMatrix::GlassReflectionMatrix() { HOTFIX_CTOR(GlassReflectionMatrix, 0); }

void GlassReflectionMatrix::RegisterComponent() {
    HOTFIX_STATIC_VOID(GlassReflectionMatrix, RegisterComponent, 0);
    engine::ComponentFactory::Register<GlassReflectionMatrix>("GlassReflectionMatrix")
        .Field("_topCameraPosition", &GlassReflectionMatrix::_topCameraPosition)
        .Field("_topCameraFov", &GlassReflectionMatrix::_topCameraFov)
        .Field("_leftCameraPosition", &GlassReflectionMatrix::_leftCameraPosition)
        .Field("_leftCameraFov", &GlassReflectionMatrix::_leftCameraFov)
        .Field("_rightCameraPosition", &GlassReflectionMatrix::_rightCameraPosition)
        .Field("_rightCameraFov", &GlassReflectionMatrix::_rightCameraFov)
        .Field("_centerCameraPosition", &GlassReflectionMatrix::_centerCameraPosition);
}

engine::Matrix4x4 GlassReflectionMatrix::GetCameraMatrix(engine::Vector3 position, engine::Vector3 direction,
                                                         float zNear, float zFar, float fov) {
    HOTFIX_STATIC_FN(GlassReflectionMatrix, GetCameraMatrix, 0, position, direction, zNear, zFar, fov);
    using engine::Vector3;
    const Vector3 target = position + direction;
    const Vector3 forward = (target - position).normalized();
    // The cross product with world up is zero when the direction is parallel to the y axis, so a
    // caller must pass a direction with a horizontal part. BuildMatrix uses directions along x and
    // z.
    const Vector3 right = Vector3::Cross({0, 1, 0}, forward).normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    // The placement's rotation is orthonormal: its inverse is its transpose, and the translation
    // goes back by the rotated position. The view then turns to look along -z.
    engine::Matrix4x4 view = engine::Matrix4x4::identity();
    const Vector3 axes[3] = {right, up, forward};
    for (int r = 0; r < 3; ++r) {
        // Negating just the forward row gives a point 5 units ahead of the camera a view z of -5.
        // The projection's last row negates it again, so w becomes the distance, 5.
        const float sign = r == 2 ? -1.0f : 1.0f;
        view.m[r][0] = sign * axes[r].x;
        view.m[r][1] = sign * axes[r].y;
        view.m[r][2] = sign * axes[r].z;
        view.m[r][3] = -sign * Vector3::Dot(axes[r], position);
    }
    // Cotangent of half the field of view: 80 degrees gives about 1.19, while 140 degrees gives
    // about 0.36 and so a wider picture.
    const float f = 1.0f / std::tan(fov * 0.5f * 3.14159265358979f / 180.0f);
    const float aspect = 1.0f;
    engine::Matrix4x4 projection;
    projection.m[0][0] = f / aspect;
    projection.m[1][1] = f;
    // With near -0.1 and far 40 this is 39.9 / -40.1, about -0.995. The next entry is -8 / -40.1,
    // about +0.2; a positive near plane would make it negative.
    projection.m[2][2] = (zFar + zNear) / (zNear - zFar);
    projection.m[2][3] = 2 * zFar * zNear / (zNear - zFar);
    projection.m[3][2] = -1;
    return projection * view;
}

void GlassReflectionMatrix::BuildMatrix() {
    HOTFIX_VOID(GlassReflectionMatrix, BuildMatrix, 0);
    // While the flag is set, changed side or top camera settings do not reach the matrices. The
    // centre position is not held back, as WriteMaterial reads it afresh.
    if (_matrixBuildFinish) return;
    _matrixBuildFinish = true;
    _topCameraMatrix = GetCameraMatrix(_topCameraPosition, {0, 0, -1}, kNear, kFar, _topCameraFov);
    _leftCameraMatrix = GetCameraMatrix(_leftCameraPosition, {1, 0, 0}, kNear, kFar, _leftCameraFov);
    _rightCameraMatrix = GetCameraMatrix(_rightCameraPosition, {-1, 0, 0}, kNear, kFar, _rightCameraFov);
}

std::shared_ptr<engine::Material> GlassReflectionMatrix::RendererMaterial() {
    HOTFIX_FN(GlassReflectionMatrix, RendererMaterial, 0);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void GlassReflectionMatrix::WriteMaterial() {
    HOTFIX_VOID(GlassReflectionMatrix, WriteMaterial, 0);
    if (!_glassMaterial) return;
    _glassMaterial->SetMatrix(kTopMatrix, _topCameraMatrix);
    _glassMaterial->SetMatrix(kLeftMatrix, _leftCameraMatrix);
    _glassMaterial->SetMatrix(kRightMatrix, _rightCameraMatrix);
    _glassMaterial->SetVector(kCenterPos,
                              {_centerCameraPosition.x, _centerCameraPosition.y, _centerCameraPosition.z, 0});
}

void GlassReflectionMatrix::Awake() {
    HOTFIX_VOID(GlassReflectionMatrix, Awake, 0);
    BuildMatrix();
    if (std::shared_ptr<engine::Material> material = RendererMaterial()) {
        _glassMaterial = material;
        WriteMaterial();
    }
}

void GlassReflectionMatrix::Update() {
    HOTFIX_VOID(GlassReflectionMatrix, Update, 0);
    BuildMatrix();
    // The search ends once a material is held, so one swapped on the renderer afterwards is not
    // noticed.
    if (!_glassMaterial) _glassMaterial = RendererMaterial();
    WriteMaterial();
}

}  // namespace client
