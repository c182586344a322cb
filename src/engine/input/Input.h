#pragma once
// The device's touches, mouse, typed text and the two UI buttons ("Submit", "Cancel"), as game
// code reads them during a frame. Headless, nothing comes from a device: a driver (PointerDriver,
// the tests, the debug console) queues what a finger, a mouse or a keyboard does, and each frame
// takes it in at its start (Engine::Step, before the event system runs):
// - a finger changes phase at most once per frame: a press queued with its release shows Began
//   in one frame and Ended in the next; moves queued before the release are taken in the frames
//   they belong to;
// - a touch that has Ended (or been Canceled) is listed in that one frame and gone in the next;
// - a mouse button goes down or up at most once per frame (GetMouseButtonDown / Up for that frame);
// - typed text and button presses count for one frame.
// With multi-touch off only the first finger down is reported (its later fingers are ignored until
// it lifts).
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where the touch began
    Vector2 deltaPosition;  // since the previous frame
    float deltaTime = 0;    // real seconds since the previous change of this touch
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Touches of the current frame, in the order their fingers went down.
    static int touchCount();
    // The touch at that index of the list (a logged error and a neutral touch outside the list).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the lower left; z is 0.
    static Vector3 mousePosition();
    // Wheel movement of this frame (y: positive away from the user).
    static Vector2 mouseScrollDelta();
    // True once a mouse event has been taken in (a headless device has no mouse until a driver
    // uses one).
    static bool mousePresent();

    // The accelerometer, in units of gravity (x to the right of the portrait screen, y up it, z out
    // of it); a headless device lies flat and still until a test tilts it.
    static Vector3 acceleration();
    static void SetAcceleration(Vector3 value);

    // The gyroscope: a headless device has none until a test gives it one. Its attitude is read
    // as Euler angles in degrees, each wrapped into 0 to 360.
    static bool gyroscopePresent();
    static void SetGyroscopePresent(bool value);
    static bool gyroscopeEnabled();
    static void SetGyroscopeEnabled(bool value);
    static Vector3 gyroscopeAttitudeEuler();
    static void SetGyroscopeAttitudeEuler(Vector3 degrees);

    // Text typed in this frame: characters as UTF-8, '\b' for a backspace, '\n' for the return
    // key, '\x1b' for escape.
    static const std::string& inputString();
    // "Submit" (the return key on a control) and "Cancel" (escape): pressed in this frame.
    static bool GetButtonDown(std::string_view name);

    // What a driver queues for the coming frames.
    static void QueueTouchDown(int fingerId, Vector2 position);
    static void QueueTouchMove(int fingerId, Vector2 position);
    static void QueueTouchUp(int fingerId);
    static void QueueTouchCancel(int fingerId);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueScroll(Vector2 delta);
    static void QueueText(std::string_view text);
    static void QueueButton(std::string_view name);
    // Events queued and not yet taken in.
    static int pendingCount();

    // Engine: takes in this frame's input; forgets everything.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
