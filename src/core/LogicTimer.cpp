/*
 * Holds the state of one timer behind plain accessors; no method here reads a clock or calls the
 * handler, so the timer's owner has to do both.
 */
#include "core/LogicTimer.h"

#include "core/Hotfix.h"

namespace client {

// A new timer is already valid, with event id 0 (TIMER_NONE), so its owner has to supply an id and
// a handler.
LogicTimer::LogicTimer() { HOTFIX_CTOR(LogicTimer, 0); }

float LogicTimer::get_Elapse() {
    HOTFIX_FN(LogicTimer, get_Elapse, 0);
    return nElapse;
}

void LogicTimer::set_Elapse(float value) {
    HOTFIX_VOID(LogicTimer, set_Elapse, 0, value);
    nElapse = value;
}

int32_t LogicTimer::get_EventID() {
    HOTFIX_FN(LogicTimer, get_EventID, 0);
    return nEventID;
}

void LogicTimer::set_EventID(int32_t value) {
    HOTFIX_VOID(LogicTimer, set_EventID, 0, value);
    nEventID = value;
}

float LogicTimer::get_BeginTime() {
    HOTFIX_FN(LogicTimer, get_BeginTime, 0);
    return nBeginTime;
}

void LogicTimer::set_BeginTime(float value) {
    HOTFIX_VOID(LogicTimer, set_BeginTime, 0, value);
    nBeginTime = value;
}

bool LogicTimer::get_Valid() {
    HOTFIX_FN(LogicTimer, get_Valid, 0);
    return bValid;
}

void LogicTimer::set_Valid(bool value) {
    HOTFIX_VOID(LogicTimer, set_Valid, 0, value);
    bValid = value;
}

_OnTimer LogicTimer::get_Handler() {
    HOTFIX_FN(LogicTimer, get_Handler, 0);
    return handler;
}

// The parameter is already the method's own object, so it is moved into the field to spare a
// second copy.
void LogicTimer::set_Handler(_OnTimer value) {
    HOTFIX_VOID(LogicTimer, set_Handler, 0, value);
    handler = std::move(value);
}

}  // namespace client
