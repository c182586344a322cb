#pragma once
// The owner of the platform's notifier. Without a notifier both operations do nothing.
#include <memory>

#include "net/sdk/INotification.h"

namespace client::LocalNotification {

class NotificationManager {
public:
    // The platform's notifier.
    NotificationManager();
    // Another notifier, or none.
    explicit NotificationManager(std::unique_ptr<INotification> notifier);

    // A record with an empty title or body is refused (logged): the phone would show a blank.
    void RegisterNotification(const NotificationData& data);
    void ClearAllNotifications();

    std::unique_ptr<INotification> notification;
};

}  // namespace client::LocalNotification
