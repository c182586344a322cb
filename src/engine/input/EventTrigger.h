#pragma once
// Takes every kind of UI event that reaches its object and calls the callbacks of its entries
// for that event type, in entry order. As it takes them all, an object with an event trigger
// stops every bubbling event (a drag, a scroll) from going further up the hierarchy. Its handlers
// are virtual, so a component deriving from it can react to the events itself.
#include <functional>
#include <vector>

#include "engine/base/UnityEvent.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    // The data is the event's own (a PointerEventData for pointer events).
    using TriggerEvent = UnityEvent<BaseEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;

    std::vector<Entry> triggers;
    // Adds an entry for the type with one callback; returns the listener's id.
    int AddListener(EventTriggerType type, std::function<void(BaseEventData&)> callback);

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Execute(EventTriggerType::Drop, eventData); }
    void OnScroll(PointerEventData& eventData) override { Execute(EventTriggerType::Scroll, eventData); }
    void OnUpdateSelected(BaseEventData& eventData) override { Execute(EventTriggerType::UpdateSelected, eventData); }
    void OnSelect(BaseEventData& eventData) override { Execute(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Execute(EventTriggerType::Deselect, eventData); }
    void OnMove(AxisEventData& eventData) override { Execute(EventTriggerType::Move, eventData); }
    void OnSubmit(BaseEventData& eventData) override { Execute(EventTriggerType::Submit, eventData); }
    void OnCancel(BaseEventData& eventData) override { Execute(EventTriggerType::Cancel, eventData); }

protected:
    void Execute(EventTriggerType id, BaseEventData& eventData);
};

}  // namespace engine
