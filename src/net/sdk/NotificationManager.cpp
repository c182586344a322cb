/*
 * Passes notifications on to the notifier it owns, after turning away records that have no title
 * or no body.
 */
#include "net/sdk/NotificationManager.h"

#include "core/Log.h"
#include "net/sdk/PlatformNotification.h"

namespace client::LocalNotification {

NotificationManager::NotificationManager() : notification(std::make_unique<PlatformNotification>()) {}

NotificationManager::NotificationManager(std::unique_ptr<INotification> notifier) : notification(std::move(notifier)) {}

void NotificationManager::RegisterNotification(const NotificationData& data) {
    // Tested before the texts, so without a notifier even a blank record is ignored without a log
    // line.
    if (!notification) return;
    if (data.Title().empty() || data.Body().empty()) {
        Log::LogError("=== NotificationManager:RegisterNotification error, the title or the body is empty!");
        return;
    }
    notification->Register(data);
}

void NotificationManager::ClearAllNotifications() {
    if (notification) notification->ClearAll();
}

}  // namespace client::LocalNotification
