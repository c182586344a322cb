/*
 * Checks the server clock, the conversions between UTC and UTC+8, the timer windows and the
 * duration texts. All tests share a device clock that reads a fixture member, so a test moves time
 * by changing that number. Server time is this clock plus an offset stored when a server timestamp
 * is set, and the clock must therefore be installed first. The unit letters and timer 9 come from
 * small tables loaded in SetUp, and TearDown removes the clock and both managers again.
 */
#include <gtest/gtest.h>

#include "config/ConfigHooks.h"
#include "config/TextManager.h"
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/TimeUtil.h"
#include "support/Journal.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace {

using namespace client;

class TimeUtilTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::ConfigHooks::Install();
        TimeUtil::SetDeviceClock([this] { return mDeviceNow; });
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mDeviceNow));  // offset 0
        testsupport::TableFixture tables(mPackaged);
        // These four texts are the unit letters for days, hours, minutes and seconds that
        // DurationTexts expects in its results.
        tables.Text(138, "d").Text(139, "h").Text(140, "m").Text(141, "s");
        // The row has the start in field 4 and the end in field 5, each as year to second in
        // UTC+8. The weekdays are left out because the timer test sets them for each case.
        tables.Table("timer.bytes").AddRow({{2, 9u}, {4, testsupport::UInt32s{2019, 12, 31, 0, 0, 0}},
                                            {5, testsupport::UInt32s{2020, 1, 2, 0, 0, 0}}});
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
    }
    void TearDown() override {
        // The clock function captures the fixture, so it has to be removed before the fixture is
        // destroyed.
        TimeUtil::SetDeviceClock({});
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        testsupport::Journal::Clear();
        EngineTest::TearDown();
    }
    int64_t mDeviceNow = 1577836800;  // 2020-01-01 00:00:00 UTC
};

TEST_F(TimeUtilTest, ServerTimeAndConversions) {
    EXPECT_EQ(TimeUtil::GetUtcNowTimestamp(), 1577836800);
    // The server is now 60 seconds ahead of the device. The 5 seconds added to the device clock
    // below come on top, giving 1577836865.
    TimeUtil::SetServerTimestamp(1577836860);
    EXPECT_EQ(TimeUtil::GetUtcNowTimestamp(), 1577836860);
    mDeviceNow += 5;
    EXPECT_EQ(TimeUtil::GetUtcNowTimestamp(), 1577836865) << "the offset stays";
    EXPECT_EQ(TimeUtil::FormatDateTime(TimeUtil::GetUtcNow()), "2020-01-01 00:01:05");

    const std::vector<uint32_t> eight{2020, 1, 1, 8, 0, 0};
    EXPECT_EQ(TimeUtil::ConfigToUnixTimestamp(&eight), 1577836800) << "08:00 at UTC+8 is midnight UTC";
    EXPECT_EQ(TimeUtil::ConfigToUnixTimestamp(std::string("2020;1;1;8;0;0")), 1577836800);
    // Six parts are required. With five, both the text and the list form give 0 instead of filling
    // in the seconds.
    EXPECT_EQ(TimeUtil::ConfigToUnixTimestamp(std::string("2020;1;1;8;0")), 0);
    const std::vector<uint32_t> five{2020, 1, 1, 8, 0};
    EXPECT_EQ(TimeUtil::ConfigToUnixTimestamp(&five), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ConfigToDateTime param error."), 1);

    DateTime e8 = TimeUtil::UnixTimestampToDateTimeUtcE8(1577836800);
    EXPECT_EQ(TimeUtil::FormatDateTime(e8), "2020-01-01 08:00:00");
    EXPECT_EQ(e8.DayOfWeek(), 3) << "a Wednesday";
    // The UTC+8 day turns at 16:00 UTC.
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTimeUtcE8(1577836800 + 16 * 3600 - 1).Day(), 1);
    // 16:00 UTC is midnight at UTC+8, so one second moves the date from the 1st to the 2nd and the
    // weekday from 3 to 4.
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTimeUtcE8(1577836800 + 16 * 3600).Day(), 2);
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTimeUtcE8(1577836800 + 16 * 3600).DayOfWeek(), 4);
    // Sunday is 0 in a DateTime but 7 in the weekday lists of the timers; Monday keeps its 1.
    EXPECT_EQ(TimeUtil::DayOfWeekToUint(0), 7u);
    EXPECT_EQ(TimeUtil::DayOfWeekToUint(1), 1u);
    // Times before 1970 are negative and must survive the way there and back.
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(TimeUtil::UnixTimestampToDateTime(-1)), -1);
    EXPECT_EQ(TimeUtil::FormatDateTime(TimeUtil::UnixTimestampToDateTime(-1)), "1969-12-31 23:59:59");
}

TEST_F(TimeUtilTest, TimerWindowsOnTheUtcPlusEightWeekday) {
    struct Case {
        std::vector<uint32_t> openDate;
        int64_t at;
        bool valid;
    };
    // Open from 2019-12-31 to 2020-01-02 (UTC+8); the device stands at Wednesday 08:00 UTC+8.
    const int64_t start = TimeUtil::ConfigToUnixTimestamp(std::string("2019;12;31;0;0;0"));
    // In UTC the window runs from 1577721600 to 1577894400, 32 hours before and 16 hours after the
    // fixture's start time.
    const int64_t end = TimeUtil::ConfigToUnixTimestamp(std::string("2020;1;2;0;0;0"));
    // A timer is open only strictly between its two ends and only on a listed weekday. Start and
    // end themselves are closed, one second inside is open, and an empty weekday list never opens.
    const Case cases[] = {
        {{3}, 1577836800, true},          {{1, 2, 4, 5, 6, 7}, 1577836800, false},
        {{}, 1577836800, false},          {{1, 2, 3, 4, 5, 6, 7}, start, false},
        {{1, 2, 3, 4, 5, 6, 7}, start + 1, true}, {{1, 2, 3, 4, 5, 6, 7}, end, false},
        {{1, 2, 3, 4, 5, 6, 7}, end - 1, true},
    };
    for (const Case& c : cases) {
        // Loaded rows stay writable: each case gives the timer its weekdays.
        TemplateManager::GetInstance()->GetTimer(9)->open_date = c.openDate;
        // The offset is 0 here, so the device time set for a case is also the server time the
        // timer is checked against.
        mDeviceNow = c.at;
        EXPECT_EQ(TimeUtil::IsTimerValid(9), c.valid) << c.at << " " << c.openDate.size();
    }
    EXPECT_TRUE(TimeUtil::IsTimerValid(0));
    EXPECT_TRUE(TimeUtil::IsTimerValid(12345)) << "an unknown timer is open";
    EXPECT_EQ(TimeUtil::GetTimerStartTimestamp(9), start);
    EXPECT_EQ(TimeUtil::GetTimerEndTimestamp(9), end);
    EXPECT_EQ(TimeUtil::GetTimerEndTimestamp(12345), 0);
    // Timer 0 counts as open although it has no start, so callers must handle the empty result.
    EXPECT_FALSE(TimeUtil::GetTimerStarts(0).has_value());
}

TEST_F(TimeUtilTest, DurationTexts) {
    struct Case {
        int64_t seconds;
        std::string separator;
        std::string text;
    };
    // With a separator, hours, minutes and seconds are padded to two digits and a day is put in
    // front only when positive. Without one, parts that are not positive are dropped, so 0 and -60
    // give an empty text. A negative span carries the sign in each nonzero part: -90061 is minus
    // one day, hour, minute and second, and its day is not shown.
    const Case cases[] = {
        {3725, ":", "01:02:05"}, {90061, ":", "1d01:01:01"}, {3725, "", "1h2m5s"},
        {0, "", ""},             {59, ":", "00:00:59"},      {59, "", "59s"},
        {-60, ":", "00:-01:00"}, {-60, "", ""},              {-90061, ":", "-01:-01:-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::TimeSpanToString(TimeSpan{c.seconds}, c.separator), c.text) << c.seconds << c.separator;
    EXPECT_EQ(TimeUtil::DurationText(59, ":"), "00:00:59");
    EXPECT_EQ(TimeUtil::GetTimeSpanFromTo(100, 40).totalSeconds, -60);
    // The difference is 2^32 + 5, and its lower 32 bits leave 5.
    EXPECT_EQ(TimeUtil::GetTimeSpanFromTo(0, 0x100000005LL).totalSeconds, 5) << "cut to 32 bits";
}

}  // namespace
