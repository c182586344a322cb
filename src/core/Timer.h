#pragma once
// One one-shot timer of the timer manager's game clock: fires once after its interval and,
// with a tick callback, reports the remaining seconds each time they pass a whole second.
#include <any>

#include "core/global/DelegateUtils.h"

namespace client {

class Timer {
public:
    Timer(float interval, std::any param, DelegateUtils::ObjectDelegate callback, DelegateUtils::ObjectDelegate onTick);
    Timer(float interval, std::any param, DelegateUtils::VoidDelegate callback, DelegateUtils::ObjectDelegate onTick);

    float get_Interval();
    float get_FireTime();
    void set_FireTime(float value);
    float get_StartTime();
    void set_StartTime(float value);
    DelegateUtils::ObjectDelegate GetCallback1();
    DelegateUtils::VoidDelegate GetCallback0();

    // Fires: the callback without argument, then the one with the param.
    void Fire();
    // Given the clock after this frame's advance: ticks with the remaining seconds when they
    // fell below a whole second during this frame.
    void OnTick(float now);

private:
    float startTime = 0;
    float fireTime = 0;
    float interval = 0;
    // The clock at the latest tick pass, once there was one.
    float lastClock = 0;
    bool ticked = false;
    std::any param;
    DelegateUtils::ObjectDelegate callback1;
    DelegateUtils::VoidDelegate callback0;
    DelegateUtils::ObjectDelegate onTick;
};

}  // namespace client
