/*
 * Holds the parts of event delivery that don't depend on the handler type: which components may
 * take events, the step up the hierarchy, and exception reports.
 */
#include "engine/input/ExecuteEvents.h"

#include "engine/base/Debug.h"

namespace engine {

bool ExecuteEvents::Usable(const Component* c) {
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    // A component that is no Behaviour has no enabled state to check here.
    return true;
}

GameObject* ExecuteEvents::Parent(const GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

void ExecuteEvents::ReportException(const std::exception& e, const Component* context) {
    Debug::LogException(&e, context);
}

}  // namespace engine
