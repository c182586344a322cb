/*
 * Gathers input in a queue and turns it, once per BeginFrame, into a snapshot that the getters
 * return until the next call. The Queue methods only append, so touches, mouse, text and buttons
 * change at frame starts alone, while the sensor and multi-touch setters act at once. Fingers and
 * held mouse buttons persist between frames; presses, releases, scroll and text last one frame.
 * Events that would hide an earlier change in the same frame stay queued, so quick taps and clicks
 * are spread over several frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"

namespace engine {

namespace {

enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Scroll, Text, Button };

// Which fields count depends on the kind: position also carries the scroll amount, and text also
// carries a button's name.
struct Event {
    Event(Kind k, int i, Vector2 p) : kind(k), id(i), position(p) {}
    Kind kind;
    int id = 0;  // finger or mouse button
    Vector2 position;
    bool down = false;
    std::string text;
};

struct Finger {
    bool down = false;
    bool ending = false;  // Ended or Canceled in the current frame: removed at the next
    TouchPhase phase = TouchPhase::Began;
    // Set by going down, lifting and canceling, not by moves. BeginFrame uses it to choose between
    // the stored phase and Moved or Stationary.
    bool changedThisFrame = false;
    Vector2 position;
    Vector2 lastFramePosition;
    Vector2 start;
    float lastFrameTime = 0;
    int tapCount = 1;
};

struct LastTap {
    // Far enough back that a finger's first press never continues a multi-tap.
    float time = -1000;
    Vector2 position;
    int count = 0;
};

constexpr float kTapInterval = 0.3f;   // seconds between two presses of one multi-tap
constexpr float kTapDistance = 20.0f;  // pixels between them

struct InputState {
    std::deque<Event> pending;
    std::map<int, Finger> fingers;
    // Needed beside the map, which sorts by finger id.
    std::vector<int> order;  // fingers by the time they went down
    std::set<int> ignored;   // fingers beyond the first while multi-touch is off
    std::map<int, LastTap> lastTaps;
    std::vector<Touch> touches;
    bool multiTouch = true;

    Vector2 mouse;
    bool mouseUsed = false;
    bool buttons[3] = {false, false, false};
    bool downs[3] = {false, false, false};
    bool ups[3] = {false, false, false};
    Vector2 scroll;
    std::string text;
    // The transparent comparison lets GetButtonDown search with a string_view without building a
    // string.
    std::set<std::string, std::less<>> pressed;
    Vector3 acceleration{0, 0, -1};
    bool gyroPresent = false;
    bool gyroEnabled = false;
    Vector3 gyroAttitude;
};

InputState& Pointer() {
    static InputState s;
    return s;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

int Input::touchCount() { return static_cast<int>(Pointer().touches.size()); }

// An index outside the list is logged and gives a default Touch.
Touch Input::GetTouch(int index) {
    const auto& t = Pointer().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is outside the " +
                        std::to_string(t.size()) + " touches of this frame.");
        return {};
    }
    return t[static_cast<size_t>(index)];
}

// The vector is rebuilt by every BeginFrame, so copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return Pointer().touches; }
bool Input::multiTouchEnabled() { return Pointer().multiTouch; }
// Looked at only when a finger goes down; fingers already down carry on.
void Input::SetMultiTouchEnabled(bool value) { Pointer().multiTouch = value; }

// The range test comes first because the number is used as an array index.
bool Input::GetMouseButton(int button) { return ValidButton(button) && Pointer().buttons[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Pointer().downs[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Pointer().ups[button]; }
Vector3 Input::acceleration() { return Pointer().acceleration; }
void Input::SetAcceleration(Vector3 value) { Pointer().acceleration = value; }

bool Input::gyroscopePresent() { return Pointer().gyroPresent; }
void Input::SetGyroscopePresent(bool value) { Pointer().gyroPresent = value; }
bool Input::gyroscopeEnabled() { return Pointer().gyroEnabled; }
void Input::SetGyroscopeEnabled(bool value) { Pointer().gyroEnabled = value; }
Vector3 Input::gyroscopeAttitudeEuler() { return Pointer().gyroAttitude; }
// Brings each angle into one turn: -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the added 360.
void Input::SetGyroscopeAttitudeEuler(Vector3 degrees) {
    auto wrap = [](float a) {
        float r = std::fmod(a, 360.0f);
        return r < 0 ? r + 360.0f : r;
    };
    Pointer().gyroAttitude = {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}
Vector3 Input::mousePosition() { return {Pointer().mouse.x, Pointer().mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return Pointer().scroll; }
bool Input::mousePresent() { return Pointer().mouseUsed; }
const std::string& Input::inputString() { return Pointer().text; }
bool Input::GetButtonDown(std::string_view name) { return Pointer().pressed.find(name) != Pointer().pressed.end(); }

void Input::QueueTouchDown(int fingerId, Vector2 position) { Pointer().pending.emplace_back(Kind::TouchDown, fingerId, position); }
void Input::QueueTouchMove(int fingerId, Vector2 position) { Pointer().pending.emplace_back(Kind::TouchMove, fingerId, position); }
// Carries no position; the finger ends where its last move left it.
void Input::QueueTouchUp(int fingerId) { Pointer().pending.emplace_back(Kind::TouchUp, fingerId, Vector2()); }
void Input::QueueTouchCancel(int fingerId) { Pointer().pending.emplace_back(Kind::TouchCancel, fingerId, Vector2()); }
void Input::QueueMouseMove(Vector2 position) { Pointer().pending.emplace_back(Kind::MouseMove, 0, position); }
void Input::QueueMouseButton(int button, bool down) {
    // BeginFrame uses the number as an array index without another test, so bad ones must be
    // turned away here.
    if (!ValidButton(button)) {
        Debug::LogError("Input: there is no mouse button " + std::to_string(button) + ".");
        return;
    }
    Event e(Kind::MouseButton, button, Vector2());
    e.down = down;
    Pointer().pending.push_back(e);
}
void Input::QueueScroll(Vector2 delta) { Pointer().pending.emplace_back(Kind::Scroll, 0, delta); }
void Input::QueueText(std::string_view text) {
    Event e(Kind::Text, 0, Vector2());
    e.text = std::string(text);
    Pointer().pending.push_back(std::move(e));
}
void Input::QueueButton(std::string_view name) {
    Event e(Kind::Button, 0, Vector2());
    e.text = std::string(name);
    Pointer().pending.push_back(std::move(e));
}
int Input::pendingCount() { return static_cast<int>(Pointer().pending.size()); }

// Clears what lasted one frame, takes in the queue, then builds the touch list. Call it before
// anything reads the frame's input.
void Input::BeginFrame() {
    InputState& s = Pointer();
    float now = Time::realtimeSinceStartup();
    // Touches that ended in the last frame go; the others start the frame unchanged.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        // An ended finger stayed through one whole frame so that its last phase could be seen.
        if (it->second.ending) {
            std::erase(s.order, it->first);
            it = s.fingers.erase(it);
        } else {
            it->second.changedThisFrame = false;
            // The starting point from which this frame's deltaPosition is measured.
            it->second.lastFramePosition = it->second.position;
            ++it;
        }
    }
    for (int b = 0; b < 3; ++b) s.downs[b] = s.ups[b] = false;
    s.scroll = {};
    s.text.clear();
    s.pressed.clear();

    // Take in the queue in order; an event that would change a finger's (or a mouse button's)
    // phase a second time waits for the next frame, and so does everything after it on the
    // same finger, the mouse or the keyboard.
    std::set<int> blockedFingers;
    bool mouseBlocked = false;
    // Set by any held event, of a finger or the mouse, to hold back text and buttons that came
    // after it.
    bool anyBlocked = false;
    std::deque<Event> later;
    for (Event& e : s.pending) {
        auto wait = [&](bool& flag) {
            flag = true;
            anyBlocked = true;
            later.push_back(std::move(e));
        };
        switch (e.kind) {
            case Kind::TouchDown:
            case Kind::TouchMove:
            case Kind::TouchUp:
            case Kind::TouchCancel: {
                // An earlier event of this finger is waiting, and this one must not overtake it.
                if (blockedFingers.count(e.id)) {
                    anyBlocked = true;
                    later.push_back(std::move(e));
                    break;
                }
                auto it = s.fingers.find(e.id);
                if (e.kind == Kind::TouchDown) {
                    if (it != s.fingers.end() && it->second.ending) {
                        blockedFingers.insert(e.id);  // lifted in this frame: down again in the next
                        anyBlocked = true;
                        later.push_back(std::move(e));
                        break;
                    }
                    if (it != s.fingers.end()) {
                        Debug::LogWarning("Input: finger " + std::to_string(e.id) + " is already down.");
                        break;
                    }
                    // A finger that ends in this frame no longer counts, so with multi-touch off
                    // the next one can already take over.
                    bool another = false;
                    for (auto& [id, f] : s.fingers)
                        if (!f.ending) another = true;
                    if (!s.multiTouch && another) {
                        s.ignored.insert(e.id);
                        break;
                    }
                    s.ignored.erase(e.id);
                    Finger f;
                    f.down = true;
                    f.phase = TouchPhase::Began;
                    f.changedThisFrame = true;
                    f.position = f.lastFramePosition = f.start = e.position;
                    f.lastFrameTime = now;
                    LastTap& tap = s.lastTaps[e.id];
                    // Both limits are inclusive and measured from the previous press, not the
                    // first. Presses at 5.0, 5.2 and 5.6 s on one spot give tap counts 1, 2 and 1.
                    bool again = now - tap.time <= kTapInterval && Vector2::Distance(tap.position, e.position) <= kTapDistance;
                    f.tapCount = again ? tap.count + 1 : 1;
                    // tap refers to the stored record, so it may be overwritten only after its old
                    // values have been used.
                    tap = {now, e.position, f.tapCount};
                    s.fingers[e.id] = f;
                    s.order.push_back(e.id);
                    break;
                }
                // Moves of unknown fingers are dropped silently, and so is the lift of an ignored
                // finger, which also ends its being ignored.
                if (it == s.fingers.end() || it->second.ending) {
                    if (!s.ignored.count(e.id) && e.kind != Kind::TouchMove)
                        Debug::LogWarning("Input: finger " + std::to_string(e.id) + " is not down.");
                    if (e.kind != Kind::TouchMove) s.ignored.erase(e.id);
                    break;
                }
                Finger& f = it->second;
                // Even a move waits, so that Began is reported at the place of the press. Down,
                // move and up queued together give Began in one frame, then Ended with the
                // movement as its delta in the next.
                if (f.changedThisFrame && f.phase == TouchPhase::Began) {
                    blockedFingers.insert(e.id);
                    anyBlocked = true;
                    later.push_back(std::move(e));
                    break;
                }
                if (e.kind == Kind::TouchMove) {
                    // Several moves in one frame merge, and the last position wins.
                    f.position = e.position;
                } else {
                    f.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                    f.changedThisFrame = true;
                    f.ending = true;
                    f.down = false;
                }
                break;
            }
            case Kind::MouseMove:
            case Kind::MouseButton:
            case Kind::Scroll:
                if (mouseBlocked) {
                    later.push_back(std::move(e));
                    break;
                }
                // Stays set until Reset, so mousePresent means that some mouse event has arrived.
                s.mouseUsed = true;
                if (e.kind == Kind::MouseMove) {
                    s.mouse = e.position;
                } else if (e.kind == Kind::Scroll) {
                    // Scroll events within a frame add up.
                    s.scroll += e.position;
                } else if (s.buttons[e.id] != e.down) {
                    // One button changes at most once per frame, so GetMouseButtonDown and
                    // GetMouseButtonUp are never both true for it. When a press and its release
                    // come together, the release waits, along with all later mouse events, so the
                    // pointer does not move on before it.
                    if (s.downs[e.id] || s.ups[e.id]) {
                        wait(mouseBlocked);
                        break;
                    }
                    s.buttons[e.id] = e.down;
                    (e.down ? s.downs : s.ups)[e.id] = true;
                }
                break;
            case Kind::Text:
            case Kind::Button:
                // Keeps typed text behind a waiting click or touch, which may change the object
                // that receives it.
                if (anyBlocked) {
                    later.push_back(std::move(e));
                    break;
                }
                if (e.kind == Kind::Text) s.text += e.text;
                else s.pressed.insert(e.text);
                break;
        }
    }
    // Held events keep their order and come before whatever is queued next.
    s.pending = std::move(later);

    s.touches.clear();
    for (int id : s.order) {
        Finger& f = s.fingers[id];
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.rawPosition = f.start;
        t.deltaPosition = f.position - f.lastFramePosition;
        t.tapCount = f.tapCount;
        // A finger that moved and lifted in one frame reports Ended, not Moved, but keeps its
        // deltaPosition.
        if (f.changedThisFrame) t.phase = f.phase;
        else t.phase = t.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
        if (t.phase == TouchPhase::Began) t.deltaPosition = {};
        // Zero in the frame of the press, because lastFrameTime was set to the same now.
        t.deltaTime = now - f.lastFrameTime;
        f.lastFrameTime = now;
        s.touches.push_back(t);
    }
}

// Also drops queued events and the sensor values, and mousePresent is false again until the next
// mouse event.
void Input::Reset() {
    InputState& s = Pointer();
    bool multiTouch = s.multiTouch;  // a setting of the application, not of a run
    s = InputState();
    s.multiTouch = multiTouch;
}

}  // namespace engine
