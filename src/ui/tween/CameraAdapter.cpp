/*
 * Recomputes a camera's viewport rectangle from the screen size at Start and on every Update, so a
 * resized screen or a switched sideFillMode takes effect by the next frame.
 */
#include "ui/tween/CameraAdapter.h"

#include "engine/base/Application.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

CameraAdapter::CameraAdapter() { HOTFIX_CTOR(CameraAdapter, 0); }

void CameraAdapter::Awake() {
    HOTFIX_VOID(CameraAdapter, Awake, 0);
    m_Camera = gameObject()->GetComponent<engine::Camera>();
}

void CameraAdapter::Start() {
    HOTFIX_VOID(CameraAdapter, Start, 0);
    ViewportModify();
}

void CameraAdapter::Update() {
    HOTFIX_VOID(CameraAdapter, Update, 0);
    ViewportModify();
}

void CameraAdapter::ViewportModify() {
    HOTFIX_VOID(CameraAdapter, ViewportModify, 0);
    engine::Camera* camera = m_Camera.get();
    if (!camera) return;
    // Single precision on purpose: 1080 × 1920 must read as exactly 16:9, not just below it.
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    if (sideFillMode && W > 0 && H / W < 1.7777778f) {
        // The share of the width left unused, split evenly between both sides. At 1920 × 1080 the
        // strip is 607.5 wide, so a is about 0.684 and the rect starts at 0.342 with width 0.316.
        const float a = (W - H * 9.0f / 16.0f) / W;
        camera->SetRect({a / 2, 0, 1 - a, 1});
    } else {
        camera->SetRect({0, 0, 1, 1});
    }
}

void CameraAdapter::RegisterComponent() {
    HOTFIX_STATIC_VOID(CameraAdapter, RegisterComponent, 0);
    engine::ComponentFactory::Register<CameraAdapter>("CameraAdapter");
}

}  // namespace client
