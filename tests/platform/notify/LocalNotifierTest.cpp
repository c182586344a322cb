// The local-notification service stand-in keeps what it is handed, across engine runs as a phone
// keeps notifications across process restarts, until ClearAll withdraws them.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/notify/LocalNotifier.h"

namespace {

using platform::LocalNotificationRequest;
using platform::LocalNotifier;

LocalNotificationRequest Request(int32_t id, const std::string& title) {
    LocalNotificationRequest r;
    r.id = id;
    r.title = title;
    r.body = "b";
    r.delayMs = 1000;
    return r;
}

TEST(LocalNotifier, PendingNotificationsOutliveARunUntilClearAll) {
    LocalNotifier::Reset();
    LocalNotifier::Register(Request(1, "one"));
    engine::Engine::Reset();  // a new run of the process
    LocalNotifier::Register(Request(2, "two"));
    ASSERT_EQ(LocalNotifier::Pending().size(), 2u);
    EXPECT_EQ(LocalNotifier::Pending()[0].title, "one");

    LocalNotifier::ClearAll();
    EXPECT_TRUE(LocalNotifier::Pending().empty());
    std::vector<std::string> methods;
    for (const auto& c : LocalNotifier::Calls()) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"Register", "Register", "ClearAll"}));
    ASSERT_EQ(LocalNotifier::Registrations().size(), 2u);
    EXPECT_EQ(LocalNotifier::Registrations()[1].id, 2);

    LocalNotifier::ClearCalls();
    EXPECT_TRUE(LocalNotifier::Calls().empty());
    LocalNotifier::Reset();
}

}  // namespace
