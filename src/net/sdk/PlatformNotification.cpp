/*
 * Turns a notification record into a request for the platform's local notifier, which does the
 * scheduling.
 */
#include "net/sdk/PlatformNotification.h"

#include <limits>
#include <random>

#include "platform/notify/LocalNotifier.h"

namespace client::LocalNotification {

namespace {

// Draws from zero up to the largest 32-bit value, with a generator seeded once; it does not check
// for an id used before.
int32_t FreshId() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(0, std::numeric_limits<int32_t>::max())(generator);
}

}  // namespace

void PlatformNotification::Register(const NotificationData& data) {
    platform::LocalNotificationRequest request;
    request.id = FreshId();
    request.title = data.Title();
    request.body = data.Body();
    request.ticker = data.Body();
    // Widened first, as a long delay in milliseconds exceeds 32 bits.
    request.delayMs = static_cast<int64_t>(data.FireDelaySeconds()) * 1000;
    request.repeatIntervalMs = data.Repeat() ? REPEAT_INTERVAL_MS : 0;
    request.sound = true;
    request.vibrate = true;
    request.lights = true;
    request.smallIcon = "notify_icon_small";
    request.channel = "default";
    platform::LocalNotifier::Register(request);
}

void PlatformNotification::ClearAll() { platform::LocalNotifier::ClearAll(); }

}  // namespace client::LocalNotification
