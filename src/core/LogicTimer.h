#pragma once
// One local timer: fires again and again on the real-time clock, identified by an event id.
#include <cstdint>

#include "core/global/Delegate.h"

namespace client {

// The handler of a local timer.
using _OnTimer = Delegate<void()>;

// Named local-timer ids; automatic ids start above them, at 2.
enum class TimerID : int32_t { TIMER_NONE = 0, TIMER_MAX = 1 };

class LogicTimer {
public:
    LogicTimer();

    float get_Elapse();
    void set_Elapse(float value);
    int32_t get_EventID();
    void set_EventID(int32_t value);
    float get_BeginTime();
    void set_BeginTime(float value);
    bool get_Valid();
    void set_Valid(bool value);
    _OnTimer get_Handler();
    void set_Handler(_OnTimer value);

private:
    float nElapse = 1000;
    int32_t nEventID = 0;
    float nBeginTime = 0;
    bool bValid = true;
    _OnTimer handler;
};

}  // namespace client
