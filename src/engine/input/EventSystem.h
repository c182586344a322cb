#pragma once
// The one event system: once per frame, after Start and before Update (docs/engine.md), it turns
// the frame's input (Input.h) into UI events and hands them to the objects' handlers
// (EventInterfaces.h):
// - the selected object gets "update selected" first (an input field takes the typed text then);
// - each touch (pointer id: its finger id), or the mouse when no finger touches (pointer ids -1,
//   -2, -3 for the left, right and middle buttons), is raycast through the canvases, topmost
//   first; then: enter and exit as the pointer moves between objects; on a press, down (to the
//   nearest object up the hierarchy that takes it), the potential-drag notice to the nearest drag
//   handler, and the selection moves to the pressed object's select handler (or to none); on a
//   release, up to the object that took the press (wherever the pointer is now), then click when
//   the pointer is still over that object and the press has not become a drag, or else drop on
//   the object under the pointer when dragging, then end drag; a touch's release also sends exit
//   to every object the finger was over (a mouse stays over them). A drag begins once the pointer
//   has moved pixelDragThreshold pixels (10, not scaled) from the press; the object that took the
//   press then gets up, and loses its click. The mouse wheel scrolls the nearest scroll handler
//   under the pointer;
// - the "Submit" and "Cancel" buttons go to the selected object.
// Clicks therefore come in the frame of the release, before LateUpdate and the end of the frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/EventData.h"
#include "engine/input/Input.h"

namespace engine {

class EventSystem {
public:
    // Never null.
    static EventSystem* current();

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value) { mEnabled = value; }

    GameObject* currentSelectedGameObject() const { return mSelected.get(); }
    GameObject* firstSelectedGameObject() const { return mFirstSelected.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { mFirstSelected = Ref<GameObject>(go); }
    // Deselect goes to the old object, then select to the new one; selecting again while a
    // selection is under way is a logged error and changes nothing.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return mSelecting; }

    int pixelDragThreshold() const { return mDragThreshold; }
    void SetPixelDragThreshold(int pixels) { mDragThreshold = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return mSendNavigation; }
    void SetSendNavigationEvents(bool value) { mSendNavigation = value; }

    // What every enabled raycaster finds under the pointer, topmost first: by the camera depth of
    // raycasters with cameras, overlay canvases before those seen through a camera, then sorting
    // layer, sorting order, the drawing place of the sorting canvas, the drawing depth within it,
    // the distance, and the order found.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (-1: the mouse) is over an object of the UI.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The data of a pointer that is down or over the UI, or nullptr.
    PointerEventData* GetPointerData(int pointerId);

    // Engine: one frame's events; back to the start state.
    static void FramePass();
    static void Reset();

private:
    EventSystem() = default;
    void Process();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    PointerEventData& Data(int pointerId, bool& created);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);

    bool mEnabled = true;
    Ref<GameObject> mSelected;
    Ref<GameObject> mFirstSelected;
    bool mSelecting = false;
    int mDragThreshold = 10;
    bool mSendNavigation = true;
    std::map<int, std::unique_ptr<PointerEventData>> mPointers;
    // What a lifted finger leaves for its next press: the object it pressed, when, how often.
    struct LastPress {
        Ref<GameObject> object;
        float time = 0;
        int count = 0;
    };
    std::map<int, LastPress> mLastPresses;
};

}  // namespace engine
