#pragma once
// Drives the UI as a finger, a mouse or a keyboard would: each call queues the input (Input.h)
// and runs the frames it takes (Engine::Step with frameSeconds), so the event system delivers
// the events in those frames. Tests and the debug console press, drag, release and type through
// it:
//
//     engine::PointerDriver finger;
//     finger.Tap(button->gameObject());           // press in one frame, release (and click) in the next
//     finger.Drag({500, 300}, {500, 600}, 6);     // press, six frames of moves, release
//     finger.Type("Alice\n");                     // to the selected input field, in one frame
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class RectTransform;

class PointerDriver {
public:
    explicit PointerDriver(float frameSeconds = 1.0f / 30.0f) : mFrameSeconds(frameSeconds) {}

    float frameSeconds() const { return mFrameSeconds; }
    void SetFrameSeconds(float seconds) { mFrameSeconds = seconds; }
    void Step(int frames = 1) const;

    // A finger: each call takes one frame (MoveTo: `frames` frames, in equal steps from where the
    // finger was pressed or last moved to).
    void Press(Vector2 screenPoint, int finger = 0);
    void MoveTo(Vector2 screenPoint, int finger = 0, int frames = 1);
    void Release(int finger = 0) const;
    void Tap(Vector2 screenPoint, int finger = 0);
    // Where ScreenPointOf(target, ...) says (nothing when no camera shows it).
    void Tap(const GameObject* target, int finger = 0);
    void Drag(Vector2 from, Vector2 to, int moveFrames = 5, int finger = 0);
    Vector2 fingerPosition() const { return mFinger; }

    // The mouse: one frame each.
    void MouseMove(Vector2 screenPoint) const;
    void MouseDown(int button = 0) const;
    void MouseUp(int button = 0) const;
    void MouseClick(Vector2 screenPoint, int button = 0) const;
    void Scroll(Vector2 screenPoint, Vector2 delta) const;

    // The keyboard: text ('\b' backspace, '\n' return, '\x1b' escape) in one frame.
    void Type(std::string_view text) const;
    void Submit() const;
    void Cancel() const;

    // Where a point of the rectangle (fractions of it, from its lower left) lies on the screen,
    // seen through its canvas's camera (straight for a screen-space overlay).
    static Vector2 ScreenPointOf(const RectTransform* rect, Vector2 fraction = {0.5f, 0.5f});
    // Where a tap reaches the object: the centre of its rectangle for a UI object; for a scene
    // object, the centre of its collider (its position without one) through the camera of highest
    // depth that casts physics rays onto the screen, sees the object's layer and has that point in
    // front of it, inside its viewport. False when it has none of these.
    static bool ScreenPointOf(const GameObject* target, Vector2& point);

private:
    float mFrameSeconds;
    Vector2 mFinger;
};

}  // namespace engine
