/*
 * Turns simulated gestures into queued input followed by engine frames. Every gesture ends in
 * Step, so its events have been through a frame when the call returns. Longer gestures are built
 * from shorter ones: Drag is Press, MoveTo and Release. The ScreenPointOf overloads find where to
 * aim, for a UI rectangle or for an object in the scene.
 */
#include "engine/PointerDriver.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void PointerDriver::Step(int frames) const {
    for (int i = 0; i < frames; ++i) Engine::Step(mFrameSeconds);
}

void PointerDriver::Press(Vector2 screenPoint, int finger) {
    // MoveTo starts from here. One position is kept, whichever finger number is used.
    mFinger = screenPoint;
    Input::QueueTouchDown(finger, screenPoint);
    Step();
}

void PointerDriver::MoveTo(Vector2 screenPoint, int finger, int frames) {
    // At least one frame is needed to reach the target, and it keeps the division below from being
    // by 0.
    if (frames < 1) frames = 1;
    Vector2 from = mFinger;
    for (int i = 1; i <= frames; ++i) {
        // Measured from the fixed start, so the steps are equal: from x = 0 to 100 in 4 frames
        // gives 25, 50, 75 and 100.
        Input::QueueTouchMove(finger, Vector2::Lerp(from, screenPoint, static_cast<float>(i) / frames));
        Step();
    }
    mFinger = screenPoint;
}

void PointerDriver::Release(int finger) const {
    Input::QueueTouchUp(finger);
    Step();
}

void PointerDriver::Tap(Vector2 screenPoint, int finger) {
    Press(screenPoint, finger);
    Release(finger);
}

void PointerDriver::Tap(const GameObject* target, int finger) {
    Vector2 point;
    if (ScreenPointOf(target, point)) Tap(point, finger);
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int moveFrames, int finger) {
    Press(from, finger);
    // MoveTo takes the finger before the frame count, the reverse of Drag. With 5 moves the whole
    // drag takes 7 frames.
    MoveTo(to, finger, moveFrames);
    Release(finger);
}

void PointerDriver::MouseMove(Vector2 screenPoint) const {
    Input::QueueMouseMove(screenPoint);
    Step();
}

void PointerDriver::MouseDown(int button) const {
    Input::QueueMouseButton(button, true);
    Step();
}

void PointerDriver::MouseUp(int button) const {
    Input::QueueMouseButton(button, false);
    Step();
}

void PointerDriver::MouseClick(Vector2 screenPoint, int button) const {
    // Queued without a step of its own, so the move and the button press share a frame and the
    // click takes two.
    Input::QueueMouseMove(screenPoint);
    MouseDown(button);
    MouseUp(button);
}

void PointerDriver::Scroll(Vector2 screenPoint, Vector2 delta) const {
    Input::QueueMouseMove(screenPoint);
    Input::QueueScroll(delta);
    Step();
}

void PointerDriver::Type(std::string_view text) const {
    Input::QueueText(text);
    Step();
}

void PointerDriver::Submit() const {
    Input::QueueButton("Submit");
    Step();
}

void PointerDriver::Cancel() const {
    Input::QueueButton("Cancel");
    Step();
}

Vector2 PointerDriver::ScreenPointOf(const RectTransform* rect, Vector2 fraction) {
    if (!rect) return {};
    Rect r = rect->rect();
    // rect() is in local space: with x = -50 and width = 100, a fraction of 0.5 gives 0.
    Vector3 world = rect->TransformPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y, 0});
    const Canvas* canvas = nullptr;
    // Climbs from the rectangle itself towards the root and keeps the first enabled canvas, so the
    // nearest one wins.
    for (const Transform* t = rect; t && !canvas; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (!canvas && c->isActiveAndEnabled()) canvas = c;
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
}

bool PointerDriver::ScreenPointOf(const GameObject* target, Vector2& point) {
    // When the result is false, point is left unchanged.
    if (!IsAlive(target)) return false;
    if (const RectTransform* rect = target->rectTransform()) {
        point = ScreenPointOf(rect);
        return true;
    }
    const Transform* t = target->transform();
    Vector3 centre = t->position();
    // The box's centre is relative to the object, so it goes through the transform; other collider
    // types fall back to the object's position.
    if (const auto* box = target->GetComponent<BoxCollider>()) centre = t->TransformPoint(box->center());
    std::vector<Camera*> cameras = Camera::allCameras();
    // Goes from the end of the list, so the last camera that passes the checks is used.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        // A camera that draws into a texture does not show the object on the screen.
        if (camera->targetTexture() || !camera->SeesLayer(target->layer())) continue;
        const auto* raycaster = camera->GetComponent<PhysicsRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        const Vector3 p = camera->WorldToScreenPoint(centre);
        // z is the distance in front of the camera; a point nearer than the clip plane, or behind
        // the camera, cannot be tapped.
        if (p.z < camera->nearClipPlane() || !camera->pixelRect().Contains({p.x, p.y})) continue;
        point = {p.x, p.y};
        return true;
    }
    return false;
}

}  // namespace engine
