/*
 * Turns one frame of input into calls on the handlers of scene objects. Process sends the selected
 * object its update, runs the touches or else the mouse, and ends with the submit and cancel
 * buttons. Every pointer has a PointerEventData in mPointers that lives across frames: Data
 * fetches it, Raycast refreshes what lies under it, then ProcessPress, ProcessMove and ProcessDrag
 * work on it in that order. Handlers run in the middle of these steps and can change the
 * selection, the hierarchy or the data itself, so objects are held as Refs and tested again before
 * use.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Seconds from press to press. The comparison is strict, so a gap of exactly this length starts a
// new count.
constexpr float kDoubleClickTime = 0.3f;

EventSystem*& Instance() {
    static EventSystem* instance = nullptr;
    return instance;
}

// The press slot keeps the object that had it before, for click counts.
void SetPress(PointerEventData& data, GameObject* go) {
    // Leaving early keeps lastPress. When a drag has already emptied the slot, the release empties
    // it again, and without this test that would overwrite the remembered object with null.
    if (data.pointerPress.get() == go) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = Ref<GameObject>(go);
}

// Both walks start at the object itself, so the result is the deepest shared object and may be a
// or b. For a button and the label inside it, the result is the button. Objects under different
// roots give nullptr.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        for (Transform* u = b->transform(); u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}

}  // namespace

// The selection belongs to the event system, not to the event, so every event data reports the
// same object, even in the middle of a handler.
GameObject* BaseEventData::selectedObject() const { return EventSystem::current()->currentSelectedGameObject(); }
void BaseEventData::SetSelectedObject(GameObject* go) { EventSystem::current()->SetSelectedGameObject(go); }

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    EventSystem*& e = Instance();
    if (!e) e = new EventSystem();  // never destroyed: objects may deselect at exit
    return e;
}

// The handlers get plain base data here. Code that reacts to a pointer passes its own data to the
// other overload.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data;
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // Set while OnDeselect and OnSelect run, so a handler that selects from within them ends up
    // here. The test comes before the comparison below, so even selecting the current object again
    // is refused then.
    if (mSelecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (mSelected.get() == selected) return;
    mSelecting = true;
    // OnDeselect still sees the old object as the current selection, while OnSelect already sees
    // the new one. Keep the assignment between the two calls.
    if (GameObject* old = mSelected.get()) ExecuteEvents::Execute(old, eventData, &IDeselectHandler::OnDeselect);
    mSelected = Ref<GameObject>(selected);
    if (selected) ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    mSelecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Works on a copy held by Refs, so a raycaster that is added or removed during a Raycast does
    // not upset the loop.
    std::vector<Ref<BaseRaycaster>> raycasters;
    for (BaseRaycaster* r : BaseRaycaster::allRaycasters()) raycasters.emplace_back(r);
    for (const Ref<BaseRaycaster>& r : raycasters)
        if (r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    // The comparison returns true when a belongs in front of b. Bigger values win down to depth;
    // distance and index prefer the smaller one.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.module.get() != b.module.get()) {
            Camera* ca = a.module ? a.module->eventCamera() : nullptr;
            Camera* cb = b.module ? b.module->eventCamera() : nullptr;
            // Camera depth decides only when both raycasters have a camera. If one has none, the
            // priorities below decide instead.
            if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
            int pa = a.module ? a.module->sortOrderPriority() : 0, pb = b.module ? b.module->sortOrderPriority() : 0;
            if (pa != pb) return pa > pb;
            int ra = a.module ? a.module->renderOrderPriority() : 0, rb = b.module ? b.module->renderOrderPriority() : 0;
            if (ra != rb) return ra > rb;
        }
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.sortingCanvasRank != b.sortingCanvasRank) return a.sortingCanvasRank > b.sortingCanvasRank;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

// A finger's entry is erased when it lifts, so its id then gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = mPointers.find(pointerId);
    return it != mPointers.end() && it->second->pointerEnter;
}

// A finger's data is destroyed in the same pass that handles its release, so don't keep the
// pointer across frames.
PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = mPointers.find(pointerId);
    return it == mPointers.end() ? nullptr : it->second.get();
}

// Sets created when there is no earlier position to measure a delta from. The map holds
// unique_ptrs, so the returned reference stays valid when other pointers are added.
PointerEventData& EventSystem::Data(int pointerId, bool& created) {
    auto& slot = mPointers[pointerId];
    created = !slot;
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
        // Gives a returning finger its click history back, because its former data was erased at
        // the release. Only ProcessTouch writes these records.
        auto last = mLastPresses.find(pointerId);
        if (last != mLastPresses.end()) {
            slot->lastPress = last->second.object;
            slot->clickTime = last->second.time;
            slot->clickCount = last->second.count;
        }
    }
    return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // No hit leaves an empty result whose null gameObject the later steps read as "over nothing".
    data.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
}

void EventSystem::FramePass() { current()->Process(); }

// Overwrites the object in place, so pointers from current() stay valid. The selection, pointer
// data and settings are dropped without any deselect, exit or end-drag event.
void EventSystem::Reset() {
    EventSystem* e = current();
    *e = EventSystem();
}

void EventSystem::Process() {
    if (!mEnabled) return;
    if (GameObject* selected = mSelected.get()) {
        BaseEventData data;
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    // A copy, so the loop stays valid should a handler cause the input's own list to change.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) ProcessTouch(t);
    // A single touch, even one that ends in this frame, keeps the mouse out for the whole frame.
    if (touches.empty() && Input::mousePresent()) ProcessMouse();
    // The selection is read anew, as the pointer events above may have moved it. Cancel reads it
    // once more because the submit handler may change it too.
    if (mSendNavigation)
        if (GameObject* selected = mSelected.get()) {
            BaseEventData data;
            if (Input::GetButtonDown("Submit")) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
            if (Input::GetButtonDown("Cancel") && mSelected)
                ExecuteEvents::Execute(mSelected.get(), data, &ICancelHandler::OnCancel);
        }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    PointerEventData& data = Data(touch.fingerId, created);
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // New data starts at (0, 0). Without this, a touch first seen in the middle of its movement
    // would report a jump from the corner as its delta.
    if (created) data.position = touch.position;
    data.delta = pressed ? Vector2() : touch.position - data.position;
    data.position = touch.position;
    data.button = InputButton::Left;
    data.scrollDelta = {};
    data.Reset();
    // With no object under the finger, a canceled touch finds neither a click handler nor a drop
    // target. Up, end drag and exit still go out.
    if (touch.phase == TouchPhase::Canceled) data.pointerCurrentRaycast.Clear();
    else Raycast(data);
    ProcessPress(data, pressed, released, true);
    if (!released) {
        ProcessMove(data);
        ProcessDrag(data);
    } else {
        // ProcessPress has by now moved the pressed object into lastPress, so save it after that
        // call and before the erase, which ends the life of data.
        mLastPresses[touch.fingerId] = {data.lastPress, data.clickTime, data.clickCount};
        mPointers.erase(touch.fingerId);
    }
}

// The three buttons are separate pointers that share one raycast. ProcessMove and scrolling run
// for the left one alone.
void EventSystem::ProcessMouse() {
    Vector2 pos = Input::mousePosition().xy();
    bool created = false;
    PointerEventData& left = Data(-1, created);
    left.delta = created ? Vector2() : pos - left.position;
    left.position = pos;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = InputButton::Left;
    left.Reset();
    Raycast(left);
    // Copied before any handler runs, so the other buttons and the wheel use what the raycast
    // found even if a handler alters the left pointer's data.
    RaycastResult hit = left.pointerCurrentRaycast;

    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessMove(left);
    ProcessDrag(left);
    for (int b = 1; b < 3; ++b) {
        // Button 1 gets pointer id -2 and button 2 gets -3.
        PointerEventData& d = Data(-1 - b, created);
        d.delta = created ? Vector2() : pos - d.position;
        d.position = pos;
        d.scrollDelta = {};
        d.button = static_cast<InputButton>(b);
        d.Reset();
        d.pointerCurrentRaycast = hit;
        ProcessPress(d, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
        ProcessDrag(d);
    }
    if (left.IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(hit.gameObject.get());
        ExecuteEvents::ExecuteHierarchy(handler, left, &IScrollHandler::OnScroll);
    }
}

// Compares the selection with the nearest select handler above the pressed object. Pressing the
// label of a selected button finds the button and keeps it selected; pressing empty space finds
// null and clears the selection. This method only clears: it never selects the handler it found.
void EventSystem::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (handler != mSelected.get()) SetSelectedGameObject(nullptr, data);
}

// The caller refreshes position and pointerCurrentRaycast first. Press state set up in the first
// half lives in data until the second half clears it, normally in a later frame.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before the down event, so the old selection is gone when a down handler selects
        // something of its own.
        DeselectIfSelectionChanged(current, data);
        // A finger has not hovered before it lands, so its enter is sent here to arrive before the
        // down.
        if (touch && data.pointerEnter.get() != current) HandleExitAndEnter(data, current);
        GameObject* pressedGo = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
        // An object that takes only clicks still has to be remembered as pressed, or the release
        // could not match it.
        if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        float now = Time::unscaledTime();
        // Must run before SetPress, which replaces lastPress. Complete presses on one object at
        // 1.0, 1.2 and 1.6 s count 1, 2 and 1: the gap of 0.2 s continues the count and the gap of
        // 0.4 s restarts it.
        if (pressedGo && pressedGo == data.lastPress.get())
            data.clickCount = now - data.clickTime < kDoubleClickTime ? data.clickCount + 1 : 1;
        else
            data.clickCount = 1;
        data.clickTime = now;
        SetPress(data, pressedGo);
        data.rawPointerPress = Ref<GameObject>(current);
        // Looked up apart from the press, so a button can take the press while a list above it
        // takes the drag.
        data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        // Sent after useDragThreshold was set to true, so the handler can clear it to let the drag
        // begin with the first movement.
        if (data.pointerDrag)
            ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        if (data.pointerPress) ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        // Searched from the object under the pointer now. A press on a button released over its
        // label climbs to the same button and counts as a click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
        else if (data.pointerDrag && data.dragging)
            ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
        data.eligibleForClick = false;
        SetPress(data, nullptr);
        data.rawPointerPress.reset();
        // The drop handler runs before this and still finds pointerDrag and dragging set; both are
        // cleared only after the end drag.
        if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag.reset();
        if (touch) HandleExitAndEnter(data, nullptr);
        else if (current != data.pointerEnter.get()) HandleExitAndEnter(data, current);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A resting pointer sends no drag events, even while a drag is under way.
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        Vector2 d = data.pressPosition - data.position;
        float threshold = static_cast<float>(mDragThreshold);
        // Compares squared lengths. With a threshold of 10, an offset of (6, 8) gives 100 and
        // starts the drag, while (7, 7) gives 98 and does not.
        if (!data.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
            ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    // The begin handler may have dropped pointerDrag, so it is tested again. Otherwise the first
    // OnDrag follows in the same frame.
    if (!data.dragging || !data.pointerDrag) return;
    // Takes the press away from an object other than the dragged one. An object that takes both
    // keeps its press and its click, so a release over it sends the click instead of a drop.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        if (data.pointerPress) ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        SetPress(data, nullptr);
        data.rawPointerPress.reset();
    }
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandleExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Deepest first: up from the object entered last, then any others still listed.
        std::vector<Ref<GameObject>> hovered;
        hovered.swap(data.hovered);
        // New entries are appended to hovered, so after moving from one child of a panel to
        // another the list reads panel, child. The exit order therefore has to be rebuilt from the
        // hierarchy.
        std::vector<Ref<GameObject>> order;
        if (GameObject* enter = data.pointerEnter.get())
            for (Transform* t = enter->transform(); t; t = t->parent())
                for (const Ref<GameObject>& h : hovered)
                    if (h.get() == t->gameObject()) order.push_back(h);
        for (const Ref<GameObject>& h : hovered)
            if (std::find_if(order.begin(), order.end(), [&](const Ref<GameObject>& o) { return o.get() == h.get(); }) ==
                order.end())
                order.push_back(h);
        for (const Ref<GameObject>& h : order)
            if (h) ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter.reset();
            return;
        }
    }
    // The usual case of a pointer that stays on its object ends here.
    if (data.pointerEnter.get() == newEnter) return;
    // Objects from the common one upwards contain both places, so they get neither exit nor enter.
    // With no previous object this is null and the whole chain up to the root is entered.
    GameObject* common = CommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        // The chain is collected before any handler runs, since a handler may move or destroy
        // objects on the way up.
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) chain.emplace_back(t->gameObject());
        for (const Ref<GameObject>& go : chain) {
            if (!go) continue;
            ExecuteEvents::Execute(go.get(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.get() == go.get() || !h; });
        }
    }
    // Set before the enter events, so their handlers already see the new object. Moving from a
    // label to its parent button changes only this, as the button was hovered all along.
    data.pointerEnter = Ref<GameObject>(newEnter);
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) chain.emplace_back(t->gameObject());
    for (const Ref<GameObject>& go : chain) {
        if (!go) continue;
        ExecuteEvents::Execute(go.get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(go);
    }
}

}  // namespace engine
