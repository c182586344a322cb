// Local notification records: their stored text form, reading lists back (bad pieces dropped,
// separators inside texts surviving), the delays measured on the device's clock, and what the
// manager hands to the phone's notification service.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/TimeUtil.h"
#include "core/global/Constant.h"
#include "engine/base/Thread.h"
#include "net/sdk/NotificationData.h"
#include "net/sdk/NotificationManager.h"
#include "platform/notify/LocalNotifier.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using LocalNotification::NotificationData;
using LocalNotification::NotificationManager;

// 2024-03-05 06:37:09 UTC.
constexpr int64_t kNow = 1709620629;

// Runs on a device clock that stands still unless a test moves it, so delays and fire dates can be
// compared exactly, even to the tick.
class NotificationDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
                  Log::EClientLogType::Log);
        SetClock(kNow);
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kNow));  // no server correction
        platform::LocalNotifier::Reset();
    }
    void TearDown() override {
        platform::LocalNotifier::Reset();
        // The clock function captures this, so it has to be replaced before the test object is
        // gone.
        TimeUtil::SetDeviceClock({});
        Log::Final();
        EngineTest::TearDown();
    }
    void SetClock(int64_t seconds) {
        mNow = seconds;
        // The function reads mNow at each call; time moves only when SetClock is called again.
        TimeUtil::SetDeviceClock([this] { return mNow; });
    }
    static DateTime Local(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
        return DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Local);
    }
    // The device's local time now plus some seconds, to the tick.
    static DateTime LocalIn(double seconds) {
        DateTime dt = NotificationData::LocalNow();
        // Only the fraction of a tick is cut off, so 90.7 s or 0.4 s ahead keep their part of a
        // second.
        dt.ticks += static_cast<int64_t>(seconds * DateTime::TICKS_PER_SECOND);
        return dt;
    }
    int64_t mNow = kNow;
};

TEST_F(NotificationDataTest, TextFormOfARecord) {
    NotificationData daily("T", "B", Local(2024, 3, 5, 14, 37, 9), true);
    // The marker opens the record, then six fields follow, parted by "{,}": title, body, fire
    // date, repeat mark, calendar and repeat unit. The reader depends on this order.
    EXPECT_EQ(daily.ToString(), "{Notification}T{,}B{,}2024-03-05 14:37:09{,}{Noti_repeat}{,}ChineseCalendar{,}Day");
    NotificationData once("Tea", "Is ready", Local(2030, 12, 31, 0, 0, 0), false);
    EXPECT_EQ(once.ToString(), "{Notification}Tea{,}Is ready{,}2030-12-31 00:00:00{,}{Noti_once}{,}ChineseCalendar{,}Day");
    // A record that fires once carries the same calendar and unit as a repeating one; the repeat
    // mark alone tells them apart.
    EXPECT_EQ(once.RepeatInterval(), LocalNotification::GameCalendarUnit::Day);
    EXPECT_EQ(once.RepeatCalendar(), LocalNotification::GameCalendarIdentifier::ChineseCalendar);
}

TEST_F(NotificationDataTest, DelayIsTheWholeSecondsUntilTheFireDate) {
    struct Case {
        double ahead;
        uint32_t delay;
    } cases[] = {{90.7, 90}, {0.4, 0}, {0, 0}, {-30, 0}, {5e9, std::numeric_limits<uint32_t>::max()}};
    // The delay is cut, not rounded: 90.7 s gives 90 and 0.4 s gives 0. A date 30 s in the past
    // gives 0 instead of wrapping round in the unsigned type, and 5e9 s, more than 32 bits hold,
    // stops at 4294967295.
    for (const Case& c : cases) EXPECT_EQ(NotificationData("T", "B", LocalIn(c.ahead), false).FireDelaySeconds(), c.delay) << c.ahead;

    // A UTC fire date is measured against the UTC clock.
    DateTime utc = TimeUtil::UnixTimestampToDateTime(kNow + 100);
    // The kind of the date chooses the clock it is compared with, so the result is 100 whatever
    // the machine's time zone.
    EXPECT_EQ(NotificationData("T", "B", utc, false).FireDelaySeconds(), 100u);

    // Built from a delay, the record works out its fire date from the local clock. The ticks can
    // be compared for equality because the test clock does not move between the two readings.
    NotificationData inAnHour("T", "B", 3600u, true);
    EXPECT_EQ(inAnHour.FireDelaySeconds(), 3600u);
    EXPECT_EQ(inAnHour.FireDate().ticks, LocalIn(3600).ticks);
    EXPECT_TRUE(inAnHour.Repeat());

    // Setters only store.
    inAnHour.SetFireDate(LocalIn(10));
    // The delay was settled at construction and is not derived from the date when read: the date
    // is now 10 s ahead, yet 3600 remains.
    EXPECT_EQ(inAnHour.FireDelaySeconds(), 3600u);
}

TEST_F(NotificationDataTest, ListsComeBackInOrderWithBadPiecesDropped) {
    EXPECT_TRUE(NotificationData::ListFromString("").empty());

    NotificationData a("A", "first", LocalIn(60), true);
    NotificationData b("B", "second", LocalIn(120), false);
    // Only five fields, the repeat unit being absent. Placed between two good records, it shows
    // that a dropped piece costs neither neighbour.
    const std::string fivePart = "{Notification}C{,}third{,}2024-03-05 14:37:09{,}{Noti_once}{,}ChineseCalendar";
    SetClock(kNow + 20);  // read back 20 s later: the delays are measured from the reading
    auto list = NotificationData::ListFromString(a.ToString() + fivePart + b.ToString());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Title(), "A");
    EXPECT_EQ(list[0].Body(), "first");
    EXPECT_TRUE(list[0].Repeat());
    // Written 60 s ahead and read 20 s later: 60 - 20 = 40. For the second record, 120 - 20 = 100.
    EXPECT_EQ(list[0].FireDelaySeconds(), 40u);
    EXPECT_EQ(list[1].Title(), "B");
    EXPECT_FALSE(list[1].Repeat());
    EXPECT_EQ(list[1].FireDelaySeconds(), 100u);
    // Compared in the stored form, which holds whole seconds.
    EXPECT_EQ(NotificationData::FormatFireDate(list[1].FireDate()), NotificationData::FormatFireDate(b.FireDate()));

    // Without any "{Notification}" the text is one piece; anything but "{Noti_repeat}" is once.
    auto bare = NotificationData::ListFromString("T{,}B{,}2024-03-05 14:37:09{,}{Noti_daily}{,}x{,}y");
    // The "x" and "y" in the calendar and unit places do not make the piece bad; it has its six
    // fields and a readable date.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_FALSE(bare[0].Repeat());
    EXPECT_EQ(NotificationData::FormatFireDate(bare[0].FireDate()), "2024-03-05 14:37:09");
    // An empty piece gives no value rather than a blank record.
    EXPECT_FALSE(NotificationData::FromString("").has_value());
}

TEST_F(NotificationDataTest, SeparatorsInsideTextsRoundTrip) {
    // Cut naively, "a{,}b" would become two fields and a "{Notification}" title would open a new
    // record. The lone braces are the subtler cases: "x{" stands directly before a separator that
    // itself starts with a brace.
    const std::string texts[] = {"a{,}b", "{Notification}", "{Noti_repeat}", "{", "}", "{{}", "x{", "{,}{,}", "50% {player}"};
    std::string stored;
    // All records go into one string, so a text that broke out of its field would also upset the
    // records after it.
    for (const std::string& t : texts) stored += NotificationData(t, "body " + t, LocalIn(60), true).ToString();
    auto list = NotificationData::ListFromString(stored);
    ASSERT_EQ(list.size(), std::size(texts));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Title(), texts[i]);
        EXPECT_EQ(list[i].Body(), "body " + texts[i]);
        EXPECT_TRUE(list[i].Repeat());
    }
}

TEST_F(NotificationDataTest, EmptyTextsAndUnreadableDatesAreRefusedAndLogged) {
    // A refused record becomes an empty string, which adds nothing when joined to a stored list.
    // Each of the two calls logs once, hence the count of 2.
    EXPECT_EQ(NotificationData("", "B", LocalIn(5), false).ToString(), "");
    EXPECT_EQ(NotificationData("T", "", LocalIn(5), false).ToString(), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== NotificationData:ToString error, the title or the body is empty!"), 2);

    const std::string good = NotificationData("T", "B", LocalIn(5), false).ToString();
    // All six fields are there and the date has the right shape, but February has no 30th day, so
    // the date alone causes the refusal.
    const std::string badDate = "{Notification}X{,}Y{,}2024-02-30 10:00:00{,}{Noti_once}{,}ChineseCalendar{,}Day";
    // The bad record comes first, to show that reading goes on after it.
    auto list = NotificationData::ListFromString(badDate + good);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Title(), "T");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unreadable fire date [2024-02-30 10:00:00]"), 1);
}

TEST_F(NotificationDataTest, OneFixedDateForm) {
    DateTime dt;
    // 2024 is a leap year, so 29 February is valid here; the same day in 2023 is among the refused
    // texts below.
    ASSERT_TRUE(NotificationData::TryParseFireDate("2024-02-29 23:59:59", dt));
    EXPECT_EQ(dt.kind, DateTime::Kind::Local);
    EXPECT_EQ(NotificationData::FormatFireDate(dt), "2024-02-29 23:59:59");
    // Beyond impossible days and times, the form itself is strict: missing zero padding, a "T"
    // between date and time, a trailing space, the year 0000 and a regional form with AM/PM are
    // all refused.
    for (const char* bad : {"", "2023-02-29 10:00:00", "2024-13-01 10:00:00", "2024-04-31 10:00:00",
                            "2024-03-05 24:00:00", "2024-03-05 10:60:00", "2024-03-05 10:00:60", "2024-3-5 14:37:09",
                            "2024-03-05T14:37:09", "2024-03-05 14:37:09 ", "0000-01-01 00:00:00", "3/5/2024 2:37:09 PM"})
        EXPECT_FALSE(NotificationData::TryParseFireDate(bad, dt)) << bad;
}

TEST_F(NotificationDataTest, TheManagerHandsThePlatformItsValues) {
    NotificationManager manager;
    manager.RegisterNotification(NotificationData("Stamina", "Full again", LocalIn(90), true));
    manager.RegisterNotification(NotificationData("Cafe", "Gold", std::numeric_limits<uint32_t>::max(), false));
    auto sent = platform::LocalNotifier::Registrations();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].title, "Stamina");
    EXPECT_EQ(sent[0].body, "Full again");
    // The body serves as the ticker text too.
    EXPECT_EQ(sent[0].ticker, "Full again");
    // Seconds become milliseconds: 90 * 1000.
    EXPECT_EQ(sent[0].delayMs, 90000);
    // A repeating record comes back daily, 24 * 3600 * 1000 ms; one that fires once gets an
    // interval of 0, as checked below.
    EXPECT_EQ(sent[0].repeatIntervalMs, 86400000);
    EXPECT_TRUE(sent[0].sound && sent[0].vibrate && sent[0].lights);
    EXPECT_EQ(sent[0].smallIcon, "notify_icon_small");
    EXPECT_EQ(sent[0].channel, "default");
    EXPECT_GE(sent[0].id, 0);
    // The largest delay, 4294967295 s, times 1000 no longer fits 32 bits, so the value has to be
    // widened before it is multiplied.
    EXPECT_EQ(sent[1].delayMs, 4294967295000LL);
    EXPECT_EQ(sent[1].repeatIntervalMs, 0);

    manager.ClearAllNotifications();
    EXPECT_TRUE(platform::LocalNotifier::Pending().empty());
    EXPECT_EQ(platform::LocalNotifier::Calls().back().method, "ClearAll");

    manager.RegisterNotification(NotificationData("", "B", 5u, false));
    // Still the two from before: Registrations is a record of what was sent and is not emptied by
    // ClearAll, while the record without a title never gets that far.
    EXPECT_EQ(platform::LocalNotifier::Registrations().size(), 2u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== NotificationManager:RegisterNotification error"), 1);

    // A manager built on nullptr accepts both calls and passes nothing on.
    NotificationManager none(nullptr);
    none.RegisterNotification(NotificationData("T", "B", 5u, false));
    none.ClearAllNotifications();
    // Two registrations and one ClearAll, all from the first manager.
    EXPECT_EQ(platform::LocalNotifier::Calls().size(), 3u);
}

}  // namespace
