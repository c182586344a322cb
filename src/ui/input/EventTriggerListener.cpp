/*
 * Passes pointer, drag and selection events of one object to optional callbacks, and adds a long
 * press of its own. Each event handler first updates the hold state where it matters, then invokes
 * its callback if one is set, and last hands the event to Execute with its type. The long press
 * runs through mIsDown and mLastAccessTime: a press starts the wait, Update ends it with onPress,
 * and release, exit or any drag event cancels it.
 */
#include "ui/input/EventTriggerListener.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

EventTriggerListener::EventTriggerListener() { HOTFIX_CTOR(EventTriggerListener, 0); }

void EventTriggerListener::RegisterComponent() {
    HOTFIX_STATIC_VOID(EventTriggerListener, RegisterComponent, 0);
    engine::ComponentFactory::Register<EventTriggerListener>("EventTriggerListener")
        .Field("mInternal", &EventTriggerListener::mInternal);
}

// Adds the listener when it is missing and has no look-up-only mode, so merely asking can change
// the object.
EventTriggerListener* EventTriggerListener::GetEventTrigger(engine::GameObject* go) {
    HOTFIX_STATIC_FN(EventTriggerListener, GetEventTrigger, 0, go);
    if (!engine::IsAlive(go)) {
        Log::LogError("GetEventTrigger paramer is null!!!");
        return nullptr;
    }
    EventTriggerListener* listener = go->GetComponent<EventTriggerListener>();
    return listener ? listener : go->AddComponent<EventTriggerListener>();
}

// Invokes onPress directly, without looking at the hold state or changing it.
void EventTriggerListener::OnPress(engine::PointerEventData* data) {
    HOTFIX_VOID(EventTriggerListener, OnPress, 0, data);
    if (onPress) Global::SafelyInvoke(onPress, gameObject());
}

void EventTriggerListener::Update() {
    HOTFIX_VOID(EventTriggerListener, Update, 0);
    // With mInternal at 0.5, a press at 10.0 still waits at 10.4 and fires on the first frame from
    // 10.5 on.
    if (!mIsDown || engine::Time::time() - mLastAccessTime < mInternal) return;
    // Cleared before the callback, so one press gives at most one onPress however long it is held.
    mIsDown = false;
    mLastAccessTime = engine::Time::time();
    if (onPress) Global::SafelyInvoke(onPress, gameObject());
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnPointerDown, 0, data);
    mIsDown = true;
    // Restarts the wait, so time from an earlier press is never counted.
    mLastAccessTime = engine::Time::time();
    if (onDown) Global::SafelyInvoke(onDown, gameObject());
    Execute(engine::EventTriggerType::PointerDown, data);
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnPointerUp, 0, data);
    mIsDown = false;
    // The handler gets a pointer to the caller's event; copy what is needed after the callback
    // returns.
    if (onUp) Global::SafelyInvoke(onUp, gameObject(), &data);
    Execute(engine::EventTriggerType::PointerUp, data);
}

// Does not resume a hold: after sliding off and back on, a new press is needed for onPress.
void EventTriggerListener::OnPointerEnter(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnPointerEnter, 0, data);
    if (onEnter) Global::SafelyInvoke(onEnter, gameObject());
    Execute(engine::EventTriggerType::PointerEnter, data);
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnPointerExit, 0, data);
    mIsDown = false;
    // Goes out before onExit and on every exit, whether or not a press was under way.
    if (onPressRelease) Global::SafelyInvoke(onPressRelease, gameObject());
    if (onExit) Global::SafelyInvoke(onExit, gameObject());
    Execute(engine::EventTriggerType::PointerExit, data);
}

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnBeginDrag, 0, data);
    // A drag is not a long press, so the wait ends here even if the pointer stays on the object.
    mIsDown = false;
    if (onBeginDrag) Global::SafelyInvoke(onBeginDrag, gameObject(), &data);
    Execute(engine::EventTriggerType::BeginDrag, data);
}

void EventTriggerListener::OnDrag(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnDrag, 0, data);
    mIsDown = false;
    if (onDrag) Global::SafelyInvoke(onDrag, gameObject(), &data);
    Execute(engine::EventTriggerType::Drag, data);
}

void EventTriggerListener::OnEndDrag(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnEndDrag, 0, data);
    mIsDown = false;
    if (onEndDrag) Global::SafelyInvoke(onEndDrag, gameObject(), &data);
    Execute(engine::EventTriggerType::EndDrag, data);
}

// Selection events leave the hold state alone, so a wait in progress goes on.
void EventTriggerListener::OnSelect(engine::BaseEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnSelect, 0, data);
    if (onSelect) Global::SafelyInvoke(onSelect, gameObject());
    Execute(engine::EventTriggerType::Select, data);
}

void EventTriggerListener::OnUpdateSelected(engine::BaseEventData& data) {
    HOTFIX_VOID(EventTriggerListener, OnUpdateSelected, 0, data);
    if (onUpdateSelect) Global::SafelyInvoke(onUpdateSelect, gameObject());
    Execute(engine::EventTriggerType::UpdateSelected, data);
}

}  // namespace client
