#pragma once
// The pointer listener of a control: forwards pointer down, up, enter, exit, select, begin-drag,
// drag and end-drag to one callback per event kind (registering replaces it), and reports a hold
// once per press through onPress when the pointer stays down for mInternal seconds of game time
// without being released, leaving the object or starting a drag. The object passed is always the
// one that carries the listener. Entries of the event-trigger base still run.
#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/GameObject.h"

namespace client {

class EventTriggerListener : public engine::EventTrigger {
public:
    // (the listener's object, the pointer event)
    using PointerDelegate = Delegate<void(engine::GameObject*, engine::PointerEventData*)>;

    EventTriggerListener();
    // Makes the type known to templates ("EventTriggerListener", field mInternal).
    static void RegisterComponent();

    // The object's listener, added when it has none; none, after the error "GetEventTrigger
    // paramer is null!!!", for an absent object.
    static EventTriggerListener* GetEventTrigger(engine::GameObject* go);

    // Reports a hold now.
    void OnPress(engine::PointerEventData* data);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    // Also ends a hold: onPressRelease, then onExit.
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnUpdateSelected(engine::BaseEventData& data) override;

    DelegateUtils::GameObjectDelegate onDown;
    DelegateUtils::GameObjectDelegate onEnter;
    DelegateUtils::GameObjectDelegate onExit;
    PointerDelegate onUp;
    DelegateUtils::GameObjectDelegate onSelect;
    DelegateUtils::GameObjectDelegate onUpdateSelect;
    PointerDelegate onBeginDrag;
    PointerDelegate onDrag;
    PointerDelegate onEndDrag;
    DelegateUtils::GameObjectDelegate onPress;
    DelegateUtils::GameObjectDelegate onPressRelease;
    // The pointer is down and no hold was reported for this press yet.
    bool mIsDown = false;
    // Game time of the press, or of the hold report.
    float mLastAccessTime = 0;
    // Hold time before onPress.
    float mInternal = 0.5f;

protected:
    // The hold check.
    void Update() override;
};

}  // namespace client
