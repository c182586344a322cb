/*
 * Filters raw pointer clicks and reports the accepted ones to a single callback. Register finds or
 * adds the component and sets the callback, Awake caches the neighbouring button and analytics
 * marker, and OnPointerClick runs the tests in turn. An accepted click plays the sound, is
 * recorded with its time, reports its analytics id and reaches the callback last.
 */
#include "ui/input/EventTriggerClick.h"

#include <cmath>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

EventTriggerClick::EventTriggerClick() { HOTFIX_CTOR(EventTriggerClick, 0); }

void EventTriggerClick::RegisterComponent() {
    HOTFIX_STATIC_VOID(EventTriggerClick, RegisterComponent, 0);
    engine::ComponentFactory::Register<EventTriggerClick>("EventTriggerClick")
        .Field("m_requireInterval", &EventTriggerClick::m_requireInterval)
        .Field("m_interactable", &EventTriggerClick::m_interactable)
        .Field("IgnoreInteractable", &EventTriggerClick::IgnoreInteractable)
        .Field("isIgnoreDrag", &EventTriggerClick::isIgnoreDrag);
}

EventTriggerClick* EventTriggerClick::Register(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback,
                                               bool isIgnoreDrag) {
    HOTFIX_STATIC_FN(EventTriggerClick, Register, 0, go, callback, isIgnoreDrag);
    if (!engine::IsAlive(go)) {
        Log::LogError("GetEventTrigger paramer is null!!!");
        return nullptr;
    }
    EventTriggerClick* click = Global::AddComponentIfNotExist<EventTriggerClick>(go);
    if (!click) return nullptr;
    // Also overwrites the settings of a component that was already there, so the last registration
    // decides both callback and drag rule.
    click->onClick = std::move(callback);
    click->isIgnoreDrag = isIgnoreDrag;
    return click;
}

EventTriggerClick* EventTriggerClick::Register(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback,
                                               float clickInterval, bool isIgnoreDrag) {
    HOTFIX_STATIC_FN(EventTriggerClick, Register, 1, go, callback, clickInterval, isIgnoreDrag);
    // The overload above leaves m_requireInterval alone, so registering again without an interval
    // keeps the earlier one.
    EventTriggerClick* click = Register(go, std::move(callback), isIgnoreDrag);
    if (click) click->m_requireInterval = clickInterval;
    return click;
}

EventTriggerClick* EventTriggerClick::GetEventTrigger(engine::GameObject* go, bool isToCreate) {
    HOTFIX_STATIC_FN(EventTriggerClick, GetEventTrigger, 0, go, isToCreate);
    if (!engine::IsAlive(go)) {
        Log::LogError("GetEventTrigger paramer is null!!!");
        return nullptr;
    }
    EventTriggerClick* click = go->GetComponent<EventTriggerClick>();
    if (!click && isToCreate) click = go->AddComponent<EventTriggerClick>();
    return click;
}

bool EventTriggerClick::interactable() {
    HOTFIX_FN(EventTriggerClick, get_interactable, 0);
    // Awake fills m_btn; until then the component's own flag answers.
    return m_btn ? m_btn->interactable() : m_interactable;
}

void EventTriggerClick::SetInteractable(bool value) {
    HOTFIX_VOID(EventTriggerClick, set_Interactable, 0, value);
    // Just one of the two flags is written: with a button, m_interactable keeps its old value.
    if (m_btn)
        m_btn->SetInteractable(value);
    else
        m_interactable = value;
}

engine::PointerEventData* EventTriggerClick::GetPointerEventData() {
    HOTFIX_FN(EventTriggerClick, GetPointerEventData, 0);
    return eventData ? &*eventData : nullptr;
}

void EventTriggerClick::Awake() {
    HOTFIX_VOID(EventTriggerClick, Awake, 0);
    m_btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    m_BIComp = engine::Ref<BIClick>(GetComponent<BIClick>());
    float x = static_cast<float>(engine::Screen::width()) * 0.005f;
    float y = static_cast<float>(engine::Screen::height()) * 0.005f;
    // Half a percent of the screen diagonal: 1920 x 1080 gives x = 9.6, y = 5.4 and a threshold of
    // about 11. It is worked out once, so a later change of screen size does not move it.
    mDeltaMagnitudeThreshold = std::sqrt(x * x + y * y);
}

void EventTriggerClick::OnPointerClick(engine::PointerEventData& data) {
    HOTFIX_VOID(EventTriggerClick, OnPointerClick, 0, data);
    if (!onClick) return;
    if (!interactable() && !IgnoreInteractable) {
        Log::LogWarning("current button '" + Global::GetFullPathName(transform()) + "' interactable is false.");
        return;
    }
    float now = engine::Time::realtimeSinceStartup();
    // With the default 0.3, a click accepted at 10.0 blocks one at 10.2 but not one at 10.4.
    // Blocked clicks do not renew the stamp, so steady tapping cannot lock the control. The
    // initial stamp of -10000 lets the first click through.
    if (now - m_lastAccessTime < m_requireInterval) return;
    float dx = data.position.x - data.pressPosition.x;
    float dy = data.position.y - data.pressPosition.y;
    // A distance exactly at the threshold still counts as a click.
    if (isIgnoreDrag && std::sqrt(dx * dx + dy * dy) > mDeltaMagnitudeThreshold) return;
    if (onPlayClickSound) Global::SafelyInvoke(onPlayClickSound);
    // Stored before onClick runs, so that the callback can read this very click through
    // GetPointerEventData().
    eventData = data;
    m_lastAccessTime = now;
    if (m_BIComp && m_BIComp->mClickID != 0) sBIClickHook(m_BIComp->mClickID);
    Global::SafelyInvoke(onClick, gameObject());
}

void EventTriggerClick::OnPointerDown(engine::PointerEventData& data) { HOTFIX_VOID(EventTriggerClick, OnPointerDown, 0, data); }

void EventTriggerClick::OnMove(engine::AxisEventData& data) { HOTFIX_VOID(EventTriggerClick, OnMove, 0, data); }

}  // namespace client
