#include "core/Timer.h"

#include <cmath>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Timer::Timer(float interval_, std::any param_, DelegateUtils::ObjectDelegate callback, DelegateUtils::ObjectDelegate onTick_)
    : interval(interval_), param(std::move(param_)), callback1(std::move(callback)), onTick(std::move(onTick_)) {
    HOTFIX_CTOR(Timer, 0, interval_, param, callback1, onTick);
}

Timer::Timer(float interval_, std::any param_, DelegateUtils::VoidDelegate callback, DelegateUtils::ObjectDelegate onTick_)
    : interval(interval_), param(std::move(param_)), callback0(std::move(callback)), onTick(std::move(onTick_)) {
    HOTFIX_CTOR(Timer, 1, interval_, param, callback0, onTick);
}

float Timer::get_Interval() {
    HOTFIX_FN(Timer, get_Interval, 0);
    return interval;
}

float Timer::get_FireTime() {
    HOTFIX_FN(Timer, get_FireTime, 0);
    return fireTime;
}

void Timer::set_FireTime(float value) {
    HOTFIX_VOID(Timer, set_FireTime, 0, value);
    fireTime = value;
}

float Timer::get_StartTime() {
    HOTFIX_FN(Timer, get_StartTime, 0);
    return startTime;
}

void Timer::set_StartTime(float value) {
    HOTFIX_VOID(Timer, set_StartTime, 0, value);
    startTime = value;
}

DelegateUtils::ObjectDelegate Timer::GetCallback1() {
    HOTFIX_FN(Timer, GetCallback1, 0);
    return callback1;
}

DelegateUtils::VoidDelegate Timer::GetCallback0() {
    HOTFIX_FN(Timer, GetCallback0, 0);
    return callback0;
}

void Timer::Fire() {
    HOTFIX_VOID(Timer, Fire, 0);
    // Callables bound to a destroyed object are skipped; exceptions reach the caller.
    if (callback0) Global::SafelyInvokeDoNotCheckMainThread(callback0);
    if (callback1) Global::SafelyInvokeDoNotCheckMainThread(callback1, param);
}

void Timer::OnTick(float now) {
    HOTFIX_VOID(Timer, OnTick, 0, now);
    // The clock before this frame: the previous tick pass's value, else the start.
    const double before = ticked ? static_cast<double>(lastClock) : static_cast<double>(startTime);
    ticked = true;
    lastClock = now;
    if (!onTick) return;
    double remaining = static_cast<double>(fireTime) - static_cast<double>(now);
    // Whole seconds are counted on the interval from the clock values themselves: the fire time
    // and the frame's delta are float sums that round, and a countdown started on a whole number
    // would miss its first tick (it came a second late).
    const double left = static_cast<double>(interval) - (static_cast<double>(now) - static_cast<double>(startTime));
    const double leftBefore = static_cast<double>(interval) - (before - static_cast<double>(startTime));
    if (std::floor(leftBefore) > std::floor(left))
        Global::SafelyInvokeDoNotCheckMainThread(onTick, std::any(static_cast<float>(remaining)));
}

}  // namespace client
