#pragma once
// The notifier of the phone's local-notification service (platform/notify): one notification per
// record after its delay in milliseconds, daily (every 86400000 ms) when the record repeats, the
// body also as the ticker text, sound, vibration and lights on, the small icon
// "notify_icon_small", the channel "default", and a fresh random non-negative id each time.
#include <cstdint>

#include "net/sdk/INotification.h"

namespace client::LocalNotification {

class PlatformNotification : public INotification {
public:
    static constexpr int64_t REPEAT_INTERVAL_MS = 86400000;

    void Register(const NotificationData& data) override;
    void ClearAll() override;
};

}  // namespace client::LocalNotification
