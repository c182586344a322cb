/*
 * Carries an event's type string and a state id unchanged from construction to the two getters; a
 * default-constructed event has an empty type and id 0.
 */
#include "core/SimpleStateEvent.h"

#include "core/Hotfix.h"

namespace client {

SimpleStateEvent::SimpleStateEvent() { HOTFIX_CTOR(SimpleStateEvent, 0); }

SimpleStateEvent::SimpleStateEvent(std::string type_, int32_t stateId_) : type(std::move(type_)), stateId(stateId_) {
    HOTFIX_CTOR(SimpleStateEvent, 1, type, stateId_);
}

std::string SimpleStateEvent::GetStateType() {
    HOTFIX_FN(SimpleStateEvent, GetStateType, 0);
    return type;
}

int32_t SimpleStateEvent::GetStateId() {
    HOTFIX_FN(SimpleStateEvent, GetStateId, 0);
    return stateId;
}

}  // namespace client
