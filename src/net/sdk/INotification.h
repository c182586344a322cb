#pragma once
// A notifier: hands records to a local-notification service and withdraws them.
#include "net/sdk/NotificationData.h"

namespace client::LocalNotification {

class INotification {
public:
    virtual ~INotification() = default;
    virtual void Register(const NotificationData& data) = 0;
    virtual void ClearAll() = 0;

protected:
    INotification() = default;
    INotification(const INotification&) = default;
    INotification& operator=(const INotification&) = default;
};

}  // namespace client::LocalNotification
