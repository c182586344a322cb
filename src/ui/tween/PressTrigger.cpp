/*
 * Connects pointer events on its own object to the visibility of a list of targets. Awake hides
 * the targets and hooks the listener's down, exit and up events; down leads to HandleEnterTrigger,
 * the other two to HandleExitTrigger. Both handlers switch the targets first and then call the
 * matching optional callback, so a callback finds them already in their new state.
 */
#include "ui/tween/PressTrigger.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/input/EventTriggerListener.h"

namespace client {

PressTrigger::PressTrigger() { HOTFIX_CTOR(PressTrigger, 0); }

void PressTrigger::RegisterComponent() {
    HOTFIX_STATIC_VOID(PressTrigger, RegisterComponent, 0);
    engine::ComponentFactory::Register<PressTrigger>("PressTrigger").Field("targets", &PressTrigger::targets);
}

void PressTrigger::Awake() {
    HOTFIX_VOID(PressTrigger, Awake, 0);
    // Hidden before the listener check, so the targets start hidden even when no listener is
    // available.
    SetTargetsVisible(false);
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(gameObject());
    if (!listener) return;
    listener->onDown = DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) { HandleEnterTrigger(); });
    listener->onExit = DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) { HandleExitTrigger(); });
    listener->onUp = EventTriggerListener::PointerDelegate::Bind(
        this, [this](engine::GameObject*, engine::PointerEventData*) { HandleExitTrigger(); });
}

void PressTrigger::SetTargetsVisible(bool visible) {
    HOTFIX_VOID(PressTrigger, SetTargetsVisible, 0, visible);
    for (const auto& target : targets)
        if (target) target->SetActive(visible);
}

void PressTrigger::HandleEnterTrigger() {
    HOTFIX_VOID(PressTrigger, HandleEnterTrigger, 0);
    SetTargetsVisible(true);
    if (OnTriggerEnter) OnTriggerEnter();
}

// Both exit and up lead here, so an OnTriggerExit handler must cope with being called more than
// once for a single press.
void PressTrigger::HandleExitTrigger() {
    HOTFIX_VOID(PressTrigger, HandleExitTrigger, 0);
    SetTargetsVisible(false);
    if (OnTriggerExit) OnTriggerExit();
}

}  // namespace client
