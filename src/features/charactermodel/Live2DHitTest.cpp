/*
 * Maps a screen pixel through the world into a model's canvas space, and back, to test or locate a
 * drawable's bounding rectangle. Init keeps the component, and Compute caches the camera, the
 * inverse drawing matrix, the canvas size, the camera offset and the zoom ratio. HitTest goes from
 * screen to canvas through the cached inverse, while HitTestCenterPos goes the other way with a
 * matrix built afresh. When the model, its camera or the screen changes, RefreshHittest must run,
 * or HitTest answers for the old placement.
 */
#include "features/charactermodel/Live2DHitTest.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Log.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/charactermodel/Live2DComponent.h"
#include "platform/model2d/Model2D.h"

namespace client {

namespace {

// The inverse by Gauss-Jordan elimination with partial pivoting, in double; false for a singular
// matrix.
bool Invert(const engine::Matrix4x4& in, engine::Matrix4x4& out) {
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = in(r, c);
            // The right half starts as the identity; the row steps that reduce the left half to
            // the identity turn it into the inverse.
            a[r][c + 4] = r == c ? 1 : 0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // Even the largest entry left in this column is close to zero, so the matrix counts as
        // singular; `out` has not been written yet.
        if (std::fabs(a[pivot][col]) < 1e-12) return false;
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        const double p = a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] /= p;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0) continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out(r, c) = static_cast<float>(a[r][c + 4]);
    return true;
}

// The matrix's top three rows applied to a point; the bottom row is not applied.
engine::Vector3 AffinePoint(const engine::Matrix4x4& m, engine::Vector3 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// The view the screen is seen through: the camera tagged main or, with none (the client's UI
// canvases draw straight to the screen), the screen itself, a world unit a pixel from its
// bottom-left corner, as an orthographic camera at its centre would show it. The mapping only
// needs the two views' ratio and offset, so both give the same hits.
struct Live2DHitTestView {
    const engine::Camera* camera = nullptr;
    float width = 0, height = 0;

    engine::Vector3 Position() const { return camera ? camera->transform()->position() : engine::Vector3{width / 2, height / 2, 0}; }
    // Without a camera, half the height in pixels makes one world unit one pixel: a screen 1080
    // high gives 540.
    float OrthographicSize() const { return camera ? camera->orthographicSize() : height / 2; }
    engine::Vector3 ScreenToWorld(engine::Vector3 screen) const { return camera ? camera->ScreenToWorldPoint(screen) : screen; }
    engine::Vector3 WorldToScreen(engine::Vector3 world) const { return camera ? camera->WorldToScreenPoint(world) : world; }
};

Live2DHitTestView Live2DHitTestMainView() {
    return {engine::Camera::main(), static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

Live2DHitTest::Live2DHitTest() { HOTFIX_CTOR(Live2DHitTest, 0); }

void Live2DHitTest::Init(Live2DComponent* component, engine::Camera* camera) {
    HOTFIX_VOID(Live2DHitTest, Init, 0, component, camera);
    Live2DComponent* target = component ? component : mLive2DComponent.get();
    if (!target || !target->GetLive2DModel()) {
        Log::LogError("Live2DHitTest.Init: no model component with a model; the mapping is kept");
        return;
    }
    if (!camera) {
        Log::LogError("Live2DHitTest.Init: no camera; the mapping is kept");
        return;
    }
    // Kept only after both checks, so a refused Init leaves the earlier component in place.
    mLive2DComponent = engine::Ref<Live2DComponent>(target);
    Compute(false, camera);
}

void Live2DHitTest::RefreshHittest() {
    HOTFIX_VOID(Live2DHitTest, RefreshHittest, 0);
    if (!mLive2DComponent || !mLive2DComponent->GetLive2DModel() || !mCamera) {
        Log::LogError("Live2DHitTest.RefreshHittest: not initialised; the mapping is kept");
        return;
    }
    Compute(true, mCamera.get());
}

bool Live2DHitTest::DrawMatrix(engine::Matrix4x4& out) const {
    HOTFIX_FN(Live2DHitTest, DrawMatrix, 0, HOTFIX_OUT(out));
    if (!mLive2DComponent || !mLive2DComponent->GetLive2DModel()) return false;
    // Canvas to world: a point meets the ortho matrix first, then the component's placement, so
    // the factors must stay in this order.
    out = Live2DComponent::LocalToWorld(mLive2DComponent->transform()) * mLive2DComponent->GetOrthoMatrix();
    return true;
}

void Live2DHitTest::Compute(bool keepCamera, engine::Camera* camera) {
    HOTFIX_VOID(Live2DHitTest, Compute, 0, keepCamera, camera);
    const Live2DHitTestView main = Live2DHitTestMainView();
    engine::Matrix4x4 draw;
    engine::Matrix4x4 inverse;
    // Both matrices are worked out before a member changes, so a failure leaves the whole earlier
    // mapping in force.
    if (!DrawMatrix(draw) || !Invert(draw, inverse)) {
        Log::LogError("Live2DHitTest: the model's drawing matrix cannot be inverted; the mapping is kept");
        return;
    }
    mMatWorldToLive2D = inverse;
    const platform::Model2D* model = mLive2DComponent->GetLive2DModel();
    CanvasWidth = model->getCanvasWidth();
    CanvasHeight = model->getCanvasHeight();
    if (!keepCamera) mCamera = engine::Ref<engine::Camera>(camera);
    // The step from the holder's camera to the main view. It reads mCamera, so a new camera must
    // be stored first.
    worldPosOffset = main.Position() - mCamera->transform()->position();
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    // Ratio of the two views' half-heights: a holder size of 5 against a main size of 10 gives
    // 0.5. A main size of 0 would divide by zero, so the old ratio stays.
    if (main.OrthographicSize() != 0) CameraTransParam = mCamera->orthographicSize() / main.OrthographicSize();
}

bool Live2DHitTest::Bounds(const std::string& drawableId, float& minX, float& maxX, float& minY, float& maxY) const {
    HOTFIX_FN(Live2DHitTest, Bounds, 0, drawableId, HOTFIX_OUT(minX), HOTFIX_OUT(maxX), HOTFIX_OUT(minY),
              HOTFIX_OUT(maxY));
    if (!mLive2DComponent || !mLive2DComponent->GetLive2DModel()) return false;
    const platform::Model2D* model = mLive2DComponent->GetLive2DModel();
    const int index = model->getDrawableIndex(drawableId);
    if (index < 0) return false;
    // The box starts inside out, so vertices within the canvas set both ends: on a canvas 1000
    // wide, points at x 200 and 600 give 200 and 600. With no vertices it stays inverted and
    // contains no point.
    minX = CanvasWidth;
    maxX = 0;
    minY = CanvasHeight;
    maxY = 0;
    const std::span<const float> points = model->getTransformedPoints(index);
    // The floats are x, y pairs; testing i + 1 leaves out an unpaired last value.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        minX = std::min(minX, points[i]);
        maxX = std::max(maxX, points[i]);
        minY = std::min(minY, points[i + 1]);
        maxY = std::max(maxY, points[i + 1]);
    }
    return true;
}

bool Live2DHitTest::HitTest(const std::string& drawableId, engine::Vector3 screenPos) {
    HOTFIX_FN(Live2DHitTest, HitTest, 0, drawableId, screenPos);
    const float w = screenWidth, h = screenHeight, k = CameraTransParam;
    // Scales the distance from the screen centre by the size ratio, as the two cameras show
    // different extents. On a screen 1920 wide with k 0.5, x 1160 lies 200 right of the centre and
    // becomes 960 + 100 = 1060.
    const engine::Vector3 scaled{w / 2 + k * (screenPos.x - w / 2), h / 2 + k * (screenPos.y - h / 2), screenPos.z};
    // Taking the offset away moves the point from the main view's surroundings to those of the
    // holder's camera, where the model stands.
    const engine::Vector3 world = Live2DHitTestMainView().ScreenToWorld(scaled) - worldPosOffset;
    const engine::Vector3 canvas = AffinePoint(mMatWorldToLive2D, world);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!Bounds(drawableId, minX, maxX, minY, maxY)) return false;
    return minX <= canvas.x && canvas.x <= maxX && minY <= canvas.y && canvas.y <= maxY;
}

engine::Vector2 Live2DHitTest::HitTestCenterPos(const std::string& drawableId) {
    HOTFIX_FN(Live2DHitTest, HitTestCenterPos, 0, drawableId);
    const float w = screenWidth, h = screenHeight, k = CameraTransParam;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    engine::Matrix4x4 draw;
    // The ratio is 0 until a mapping has been computed, and the last step divides by it.
    if (!Bounds(drawableId, minX, maxX, minY, maxY) || !DrawMatrix(draw) || k == 0) {
        Log::LogError("Live2DHitTest.HitTestCenterPos: no drawable " + drawableId + " to place; the screen centre");
        return {w / 2, h / 2};
    }
    const engine::Vector3 centre{(minX + maxX) / 2, (minY + maxY) / 2, 0};
    // Adds the offset that HitTest subtracts, moving the point from the holder's camera to the
    // main view.
    const engine::Vector3 world = AffinePoint(draw, centre) + worldPosOffset;
    const engine::Vector3 screen = Live2DHitTestMainView().WorldToScreen(world);
    // Undoes HitTest's scaling about the centre: with width 1920 and k 0.5, x 1060 goes back to
    // 960 + 100 / 0.5 = 1160.
    return {w / 2 + (screen.x - w / 2) / k, (screen.y - h / 2) / k + h / 2};
}

}  // namespace client
