#include "platform/notify/LocalNotifier.h"

#include <mutex>

namespace platform {

namespace {

struct State {
    std::mutex lock;
    std::vector<LocalNotifierCall> calls;
    std::vector<LocalNotificationRequest> pending;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void LocalNotifier::Register(const LocalNotificationRequest& request) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.push_back({"Register", request});
    s.pending.push_back(request);
}

void LocalNotifier::ClearAll() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.push_back({"ClearAll", {}});
    s.pending.clear();
}

std::vector<LocalNotifierCall> LocalNotifier::Calls() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.calls;
}

std::vector<LocalNotificationRequest> LocalNotifier::Registrations() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<LocalNotificationRequest> out;
    for (const auto& c : s.calls)
        if (c.method == "Register") out.push_back(c.request);
    return out;
}

std::vector<LocalNotificationRequest> LocalNotifier::Pending() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.pending;
}

void LocalNotifier::ClearCalls() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
}

void LocalNotifier::Reset() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
    s.pending.clear();
}

}  // namespace platform
