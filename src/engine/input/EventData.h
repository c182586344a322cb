#pragma once
// What the event system hands to the handlers of UI events: the base data (selection events,
// submit, cancel), the data of one pointer (a finger or a mouse button), and the result of a
// raycast through the canvases.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace engine {

class GameObject;
class BaseRaycaster;
class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;   // from the camera (0 on a canvas drawn onto the screen)
    float index = 0;      // place in the list it was found in
    int depth = 0;        // drawing order within its sorting canvas (later is on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int sortingCanvasRank = 0;  // drawing place of its sorting canvas among those of the scene
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool isValid() const { return module && gameObject; }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler marks the event used; the event system does not look at it.
    bool used() const { return mUsed; }
    void Use() { mUsed = true; }
    void Reset() { mUsed = false; }
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* go);

private:
    bool mUsed = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    // Fingers: their finger id. Mouse buttons: -1 (left), -2 (right), -3 (middle).
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;
    // Real time of the last press, and how many presses on the same object followed each other
    // within 0.3 s.
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;  // the press has not turned into a drag away
    bool useDragThreshold = true;   // a drag starts only past the event system's threshold
    bool dragging = false;

    // The object the pointer is over (the first one that took the enter), the object that took
    // the press (a down or click handler), the raw object under the press, the object that takes
    // the drag, and the last object that took a press (for click counts).
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    // The objects with the pointer inside them, from the deepest up.
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
