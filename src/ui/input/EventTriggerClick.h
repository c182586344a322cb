#pragma once
// The click component of every clickable control: one click callback per object, a minimum real
// time between two accepted clicks, the rejection of clicks that were really drags, an
// interactable test, a click-sound hook and the click analytics point. Every button registration
// (the dialog base, Global) ends here; registering replaces the one callback.
//
// A click is dropped, changing nothing (no sound, no time stamp, no analytics), when there is no
// callback, when the control is not interactable (a warning naming its path, unless
// IgnoreInteractable), when it comes sooner than m_requireInterval after the last accepted one, or
// when isIgnoreDrag is set and the pointer moved farther than mDeltaMagnitudeThreshold between
// press and release.
#include <cstdint>
#include <optional>

#include "core/Hook.h"
#include "core/global/DelegateUtils.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/input/BIClick.h"

namespace client {

class EventTriggerClick : public engine::Behaviour,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IMoveHandler {
public:
    EventTriggerClick();
    // Makes the type known to templates ("EventTriggerClick", fields IgnoreInteractable,
    // isIgnoreDrag, m_requireInterval).
    static void RegisterComponent();

    // The object's click component (added when missing) with its callback replaced; none, after
    // the error "GetEventTrigger paramer is null!!!", for an absent object.
    static EventTriggerClick* Register(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag);
    static EventTriggerClick* Register(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback, float clickInterval,
                                       bool isIgnoreDrag);
    // The object's click component; one is added when it has none and isToCreate is set.
    static EventTriggerClick* GetEventTrigger(engine::GameObject* go, bool isToCreate);

    // The button's interactable state when the object has a button, else the component's own.
    bool interactable();
    void SetInteractable(bool value);
    // The pointer event of the last accepted click; none before the first.
    engine::PointerEventData* GetPointerEventData();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnMove(engine::AxisEventData& eventData) override;

    float m_requireInterval = 0.3f;
    float m_lastAccessTime = -10000.0f;
    bool m_interactable = true;
    engine::Ref<engine::Button> m_btn;
    bool IgnoreInteractable = false;
    bool isIgnoreDrag = false;
    float mDeltaMagnitudeThreshold = 5.0f;
    DelegateUtils::GameObjectDelegate onClick;
    DelegateUtils::VoidDelegate onPlayClickSound;
    engine::Ref<BIClick> m_BIComp;
    std::optional<engine::PointerEventData> eventData;

    // The click analytics point of a control (the SDK bridge, above this layer).
    using BIClickHook = Hook<void(uint32_t clickId)>;
    static inline BIClickHook sBIClickHook{"EventTriggerClick:BIClick"};

protected:
    // Looks up the button and the analytics marker, and takes the drag threshold from the screen.
    void Awake() override;
};

}  // namespace client
