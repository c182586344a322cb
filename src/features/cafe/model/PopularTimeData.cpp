/*
 * Turns a daily window given as two whole hours into Unix seconds for the current day and tells
 * whether the present moment lies inside it. Both bounds go through one private conversion that
 * reads the clock at each call, so the results move on by a day once midnight passes in UTC+8. The
 * hours are tested before the comparison, because the conversion answers a bad hour with 0, which
 * would still compare as a time.
 */
#include "features/cafe/model/PopularTimeData.h"

#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimeUtil.h"

namespace client {

namespace {
constexpr int64_t kUtcE8Seconds = 8 * 3600;
}

PopularTimeData::PopularTimeData(uint32_t start, uint32_t end) : startTime(start), endTime(end) {
    HOTFIX_CTOR(PopularTimeData, 0, start, end);
}

int64_t PopularTimeData::HourTimestamp(uint32_t hour) {
    HOTFIX_FN(PopularTimeData, HourTimestamp, 0, hour);
    // 24 is the day's end: a window may close at midnight.
    if (hour > 24) {
        Log::LogError("PopularTimeData: hour " + std::to_string(hour) + " is outside 0 to 24, no window");
        return 0;
    }
    // The calendar day is the UTC+8 one, as the hour is: from 16:00 UTC on, that is the next UTC day.
    const DateTime day = TimeUtil::UnixTimestampToDateTime(TimeUtil::GetUtcNowTimestamp() + kUtcE8Seconds);
    // At 17:00 UTC on the 5th the shifted clock reads 01:00 on the 6th, so hour 9 means 09:00 on
    // the 6th.
    const std::vector<uint32_t> config = {static_cast<uint32_t>(day.Year()), static_cast<uint32_t>(day.Month()),
                                          static_cast<uint32_t>(day.Day()), hour, 0, 0};
    return TimeUtil::ConfigToUnixTimestamp(&config);
}

int64_t PopularTimeData::GetStartTimeUnixTimestamp() {
    HOTFIX_FN(PopularTimeData, GetStartTimeUnixTimestamp, 0);
    return HourTimestamp(startTime);
}

int64_t PopularTimeData::GetEndTimeUnixTimestamp() {
    HOTFIX_FN(PopularTimeData, GetEndTimeUnixTimestamp, 0);
    return HourTimestamp(endTime);
}

bool PopularTimeData::IsInThisTimeSection() {
    HOTFIX_FN(PopularTimeData, IsInThisTimeSection, 0);
    // Without this test a start of 25 with an end of 20 would give 0 < now and count as open until
    // 20:00. A start of 24 is refused here although HourTimestamp accepts it.
    if (startTime > 23 || endTime > 24) {
        Log::LogError("PopularTimeData: window " + std::to_string(startTime) + " to " + std::to_string(endTime) +
                      " has an hour outside the day, no window");
        return false;
    }
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    return GetStartTimeUnixTimestamp() < now && now < GetEndTimeUnixTimestamp();
}

}  // namespace client
