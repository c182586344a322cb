/*
 * Keeps the list of enabled canvases, resolves settings through the canvas hierarchy and places
 * root canvases. Render mode, camera, scale factor, pixels per unit and pixel perfection come from
 * the root canvas, while sorting comes from the nearest canvas that overrides it.
 * UpdateRootPlacement sizes a root to the screen or to its camera's view. Enabling, disabling and
 * sorting changes invalidate CanvasUpdate.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Application.h"
#include "engine/base/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

namespace {
// In the order of enabling. The vector is never freed, so canvases that go away during program
// exit still find it.
std::vector<Canvas*>& Enabled() {
    static auto* all = new std::vector<Canvas*>;
    return *all;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Enabled(); }

void Canvas::ForceUpdateCanvases() { CanvasUpdate::Perform(); }

// Skips canvases that are disabled or inactive, so turning one off hands its children to the next
// enabled canvas above.
Canvas* Canvas::parentCanvas() const {
    if (!transform()) return nullptr;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// The nearest canvas, starting with this one, that overrides sorting; without one the walk ends at
// the root, whose order then counts.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->mOverrideSorting) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->mSortingOrder; }
int Canvas::effectiveSortingLayer() const { return sortingCanvas()->mSortingLayerID; }

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    // The root is its own root, so this calls on at most once. The other getters that ask the root
    // work the same way.
    return root == this ? mRenderMode : root->renderMode();
}

Camera* Canvas::worldCamera() const {
    const Canvas* root = rootCanvas();
    return root == this ? mWorldCamera.get() : root->worldCamera();
}

void Canvas::SetWorldCamera(Camera* camera) { mWorldCamera = Ref<Camera>(camera); }

void Canvas::SetOverrideSorting(bool value) {
    if (mOverrideSorting == value) return;
    mOverrideSorting = value;
    CanvasUpdate::Invalidate();
}

void Canvas::SetSortingOrder(int order) {
    // Keeps the order within a signed 16-bit range: 40000 becomes 32767.
    mSortingOrder = std::clamp(order, -32768, 32767);
    CanvasUpdate::Invalidate();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? mScaleFactor : root->scaleFactor();
}

// Zero and negative factors are ignored and the old one stays, as the placement divides by it.
void Canvas::SetScaleFactor(float value) { mScaleFactor = value > 0 ? value : mScaleFactor; }

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root == this ? mReferencePixelsPerUnit : root->referencePixelsPerUnit();
}

bool Canvas::pixelPerfect() const {
    const Canvas* root = rootCanvas();
    return root == this ? mPixelPerfect : root->pixelPerfect();
}

// Null means plain screen coordinates. A camera canvas without a living camera gives null too, so
// UpdateRootPlacement lays it out like an overlay; a world canvas falls back to the main camera.
Camera* Canvas::eventCamera() const {
    switch (renderMode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* cam = worldCamera();
            return cam && cam->IsAlive() ? cam : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* cam = worldCamera();
            return cam && cam->IsAlive() ? cam : Camera::main();
        }
    }
    return nullptr;
}

void Canvas::UpdateRootPlacement() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    // A world canvas keeps the placement it was given, but by now it has its RectTransform.
    if (mRenderMode == RenderMode::WorldSpace) return;
    float s = mScaleFactor > 0 ? mScaleFactor : 1;
    Camera* cam = mRenderMode == RenderMode::ScreenSpaceCamera ? eventCamera() : nullptr;
    // With both anchors on one point, the size delta is the size itself.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    if (!cam) {
        Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        // Size times scale covers the screen: at 1920 x 1080 and factor 2 the canvas is 960 x 540
        // units, scaled by 2 and centred on (960, 540).
        rt->SetSizeDelta(screen / s);
        rt->SetRotation(Quaternion::identity());
        rt->SetLocalScale({s, s, s});
        rt->SetPosition({screen.x / 2, screen.y / 2, 0});
        return;
    }
    Rect px = cam->pixelRect();
    rt->SetSizeDelta(Vector2{px.width, px.height} / s);
    // World units per screen pixel at the canvas's distance.
    float viewHeight = cam->orthographic()
                           ? 2 * cam->orthographicSize()
                           : 2 * mPlaneDistance * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // Makes the canvas as high as the view. With orthographic size 5, 1000 pixels and factor 2,
    // the view is 10 high and the unit 0.02, and the canvas's 500 units span 10. A view without
    // height gets 1, which avoids dividing by zero.
    float unit = px.height > 0 ? viewHeight / px.height * s : 1;
    rt->SetLocalScale({unit, unit, unit});
    // A camera below its own canvas moves with it: the canvas stays where it is (placing it in
    // front of the camera would move the camera again, frame after frame).
    if (cam->transform()->IsChildOf(rt)) return;
    rt->SetRotation(cam->transform()->rotation());
    // The pivot is in the middle, so the canvas is centred in the view at the plane distance.
    Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, mPlaneDistance});
    rt->SetPosition(centre);
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    CanvasUpdate::Invalidate();
    // Comes before the placement, which reads mScaleFactor, so that a factor set by the scaler
    // counts at once.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    UpdateRootPlacement();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
    CanvasUpdate::Invalidate();
}

}  // namespace engine
