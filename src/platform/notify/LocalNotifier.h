#pragma once
// Stand-in for the phone's local-notification service, which is not on this machine. It keeps
// what it is handed: every registration with its values and every withdrawal, and the
// notifications still pending. State is per process, not per engine run: notifications that one
// run registered are still there for the next run's ClearAll, as on a phone. Nothing is ever
// shown. Main thread; the state is locked all the same.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One notification as the service receives it.
struct LocalNotificationRequest {
    int32_t id = 0;  // chosen by the caller, non-negative
    std::string title;
    std::string body;
    std::string ticker;  // the short text in the status bar
    int64_t delayMs = 0;
    int64_t repeatIntervalMs = 0;  // 0: shown once
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string smallIcon;  // an application resource name
    std::string channel;
};

// "Register" with its request, or "ClearAll".
struct LocalNotifierCall {
    std::string method;
    LocalNotificationRequest request;
};

class LocalNotifier {
public:
    static void Register(const LocalNotificationRequest& request);
    // Withdraws every pending notification of the application, those of earlier runs included,
    // and removes those showing.
    static void ClearAll();

    // ---- test controls
    static std::vector<LocalNotifierCall> Calls();
    // The requests of the "Register" calls, in order.
    static std::vector<LocalNotificationRequest> Registrations();
    // Registered and not withdrawn since.
    static std::vector<LocalNotificationRequest> Pending();
    static void ClearCalls();
    // Forgets the calls and the pending notifications.
    static void Reset();
};

}  // namespace platform
