/*
 * Keeps a registry of the existing cameras, runs the callbacks that follow a scene pass, and
 * converts points between world, viewport and screen. The constructor and destructor maintain the
 * registry, and main() and allCameras() filter it for usable cameras. Screen conversions are based
 * on pixelRect(), so a changed viewport rect or target texture shows in them at once. Screen to
 * world goes through viewport space, as does world to screen. The registry and the callback list
 * are plain shared lists without a lock.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Generation.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Never destroyed: cameras still in the scene at exit end after every static of this file.
std::vector<Camera*>& Cameras() {
    static auto* all = new std::vector<Camera*>;
    return *all;
}

constexpr float kCameraDeg2Rad = 3.14159265358979323846f / 180.0f;

bool Usable(const Camera* c) { return c->IsAlive() && c->isActiveAndEnabled(); }

struct PassEntry {
    int handle;
    int generation;  // the engine run that added it
    std::shared_ptr<Camera::PassCallback> callback;
};

struct Passes {
    std::vector<PassEntry> entries;
    int nextHandle = 1;
};

// Allocated once and not freed, so the list is still there if a static object removes its callback
// while the program exits.
Passes& CameraPasses() {
    static auto* passes = new Passes;
    return *passes;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

// With several usable cameras tagged this way the earliest created wins; depth plays no part.
Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (Usable(c) && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (Usable(c)) out.push_back(c);
    // The stable sort keeps creation order among equal depths: A, B, C created with depths 0, -1,
    // 0 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->mDepth < b->mDepth; });
    return out;
}

int Camera::AddAfterScenePass(PassCallback callback) {
    Passes& p = CameraPasses();
    const int handle = p.nextHandle;
    // Restarting at 1 avoids signed overflow and keeps 0 free as a value that is never a handle.
    p.nextHandle = handle == std::numeric_limits<int>::max() ? 1 : handle + 1;
    // The function is held by shared_ptr so that the copied list in Render keeps a callback alive
    // even when it removes itself while running.
    p.entries.push_back({handle, Generation::current(), std::make_shared<PassCallback>(std::move(callback))});
    return handle;
}

void Camera::RemoveAfterScenePass(int handle) {
    std::erase_if(CameraPasses().entries, [handle](const PassEntry& e) { return e.handle == handle; });
}

void Camera::Render() {
    Passes& p = CameraPasses();
    const int generation = Generation::current();
    // Entries of earlier engine runs are dropped here, at the next render, and not at the moment
    // the run changes.
    std::erase_if(p.entries, [generation](const PassEntry& e) { return e.generation != generation; });
    // The scene pass draws nothing headless; then the callbacks, on a copy of the list, since a
    // callback may add or remove callbacks (its own included).
    const std::vector<PassEntry> entries = p.entries;
    for (const PassEntry& e : entries) {
        // An earlier callback may have destroyed this camera; the remaining ones are then not
        // called.
        if (!IsAlive()) return;
        // Checked against the live list, so a callback removed by an earlier one is skipped within
        // this same pass, while one added now is not in the copy and waits for the next render.
        const bool stillThere = std::any_of(p.entries.begin(), p.entries.end(),
                                            [&](const PassEntry& x) { return x.handle == e.handle; });
        if (!stillThere || !*e.callback) continue;
        try {
            (*e.callback)(this);
        } catch (const std::exception& ex) {
            Debug::LogException(&ex);
        }
    }
}

Rect Camera::pixelRect() const {
    // A texture that is no longer alive counts as none, and the screen's size is used. For
    // example, a rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
    bool toTexture = mTargetTexture && mTargetTexture->IsAlive();
    float w = static_cast<float>(toTexture ? mTargetTexture->width() : Screen::width());
    float h = static_cast<float>(toTexture ? mTargetTexture->height() : Screen::height());
    return {mRect.x * w, mRect.y * h, mRect.width * w, mRect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

// The result is a snapshot: moving the camera or changing its view afterwards does not affect it,
// so take a new one after such a change.
Camera::WorldToScreen Camera::WorldToScreenMap() const {
    const Transform* t = transform();
    WorldToScreen m;
    m.inverseRotation = t->rotation().Inverse();
    m.position = t->position();
    m.orthographic = mOrthographic;
    m.orthographicSize = mOrthographicSize;
    m.tanHalfFov = std::tan(mFieldOfView * 0.5f * kCameraDeg2Rad);
    m.aspect = aspect();
    m.pixels = pixelRect();
    return m;
}

Vector3 Camera::WorldToScreen::Viewport(Vector3 world) const {
    Vector3 v = inverseRotation * (world - position);
    // In perspective the visible half height grows with depth: at 60 degrees and z = 10 it is
    // about 5.77, so v.y = 5.77 maps to 1, the top edge. Behind the camera z and the half height
    // are negative, which mirrors x and y; callers tell by the negative z.
    float halfH = orthographic ? orthographicSize : v.z * tanHalfFov;
    float halfW = halfH * aspect;
    // A perspective point in the camera's own plane (z = 0) has no projection; the centre is
    // returned in place of a division by zero.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, v.z};
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

Vector3 Camera::WorldToScreen::operator()(Vector3 world) const {
    const Vector3 p = Viewport(world);
    return {pixels.x + p.x * pixels.width, pixels.y + p.y * pixels.height, p.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return WorldToScreenMap().Viewport(world); }

// The inverse of WorldToScreen::Viewport, so p.z must be the depth in front of the camera. In
// perspective, z = 0 gives the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    const Transform* t = transform();
    float halfH = mOrthographic ? mOrthographicSize : p.z * std::tan(mFieldOfView * 0.5f * kCameraDeg2Rad);
    float halfW = halfH * aspect();
    Vector3 v{(p.x - 0.5f) * 2 * halfW, (p.y - 0.5f) * 2 * halfH, p.z};
    return t->position() + t->rotation() * v;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect r = pixelRect();
    float x = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float y = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {x, y, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenMap()(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Orthographic rays are parallel and differ only in origin. Perspective rays spread from the
// camera's position, and their direction is taken from there to the point on the near plane, so
// the near distance must be above 0.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Transform* t = transform();
    if (mOrthographic) return {ScreenToWorldPoint({screen.x, screen.y, mNear}), t->forward()};
    Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, mNear});
    return {onNear, (onNear - t->position()).normalized()};
}

}  // namespace engine
