#pragma once
// Whether a screen point falls on one drawable of a model that a render holder draws into a
// full-screen texture, and where on the screen the drawable's centre is. It maps between the main
// camera's screen, the world around the holder's camera and the model's canvas, assuming the
// texture covers the screen centred and the two cameras differ only in position and orthographic
// size. Both questions use the bounding rectangle of the drawable's deformed vertices this frame.
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Object.h"
#include "engine/rendering/Camera.h"

namespace client {

class Live2DComponent;

class Live2DHitTest {
public:
    Live2DHitTest();

    // Keeps the component (none: the one kept before) and the camera that draws it, and computes
    // the mapping. Without a component with a model, or without a camera, it logs and keeps the
    // old mapping.
    void Init(Live2DComponent* component, engine::Camera* camera);
    // The mapping again, after the model, its camera or the screen changed.
    void RefreshHittest();
    // A screen point in pixels from the bottom-left (z passed on) on the drawable's rectangle,
    // edges included; false for a drawable the model lacks. Uses the last computed mapping.
    bool HitTest(const std::string& drawableId, engine::Vector3 screenPos);
    // The screen position in pixels of the drawable's centre, from the model's current placement;
    // the screen centre, logged, for a drawable the model lacks.
    engine::Vector2 HitTestCenterPos(const std::string& drawableId);

    // Weak: a destroyed component or camera reads as none.
    engine::Ref<Live2DComponent> mLive2DComponent;
    engine::Matrix4x4 mMatWorldToLive2D = engine::Matrix4x4::identity();
    engine::Ref<engine::Camera> mCamera;
    engine::Vector3 worldPosOffset;
    float CameraTransParam = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    float CanvasWidth = 0;
    float CanvasHeight = 0;

private:
    // The matrix the model is drawn with now; false without a model.
    bool DrawMatrix(engine::Matrix4x4& out) const;
    void Compute(bool keepCamera, engine::Camera* camera);
    // minX, maxX, minY, maxY of the drawable's vertices in canvas space; false when unknown.
    bool Bounds(const std::string& drawableId, float& minX, float& maxX, float& minY, float& maxY) const;
};

}  // namespace client
