/*
 * Estimates the server's clock as the device clock plus one stored offset in whole seconds, which
 * is 0 until SetServerTimestamp is called. Calendar times are built and read with the integer day
 * arithmetic at the top; the system's time zone is asked only for local times. Configuration times
 * are read as UTC+8 and shifted to UTC before they are compared with the current time. The timer
 * checks and the remaining-time spans build on those conversions, and TimeSpanToString turns a
 * span into text.
 */
#include "core/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kE8 = 8 * 3600;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2;
    // The Gregorian calendar repeats every 400 years, or 146097 days. Subtracting 399 from a
    // negative year makes the truncating division round down: year -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With months numbered from March as 0, (153 * month + 2) / 5 is the number of days before
    // that month: 0 for March, 31 for April, 306 for January.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date era is 4, yoe
    // 369 and doe 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// Reverses DaysFromCivil step by step: shift the origin, split off the 400-year era, then find the
// year, the March-based month and the day.
void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days so far, so that dividing by 365 gives the year of the era. The last
    // term matters only on day 146096, the era's final day, which would otherwise come out as year
    // 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get the year back here.
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

// Rounds down where C++ division truncates towards zero, so that moments before 1970 fall in the
// right day: FloorDiv(-1, 86400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Seconds since 1970 of the calendar time's own wall clock (its kind not applied).
int64_t WallSeconds(const DateTime& dt) {
    return FloorDiv(dt.ticks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
}

DateTime FromWallSeconds(int64_t seconds, DateTime::Kind kind) {
    return DateTime{DateTime::UNIX_EPOCH_TICKS + seconds * DateTime::TICKS_PER_SECOND, kind};
}

int64_t LocalOffsetAt(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC in the device's zone at that instant, daylight saving included.
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                             Kind kind) {
    HOTFIX_STATIC_FN(DateTime, FromParts, 0, year, month, day, hour, minute, second, kind);
    // The parts are not range-checked. Hour 24 or January 32 simply runs on into the following day
    // or month.
    int64_t s = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return FromWallSeconds(s, kind);
}

int32_t DateTime::Year() const {
    HOTFIX_FN(DateTime, Year, 0);
    int32_t y, m, d;
    CivilFromDays(FloorDiv(WallSeconds(*this), kSecondsPerDay), y, m, d);
    return y;
}
int32_t DateTime::Month() const {
    HOTFIX_FN(DateTime, Month, 0);
    int32_t y, m, d;
    CivilFromDays(FloorDiv(WallSeconds(*this), kSecondsPerDay), y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    HOTFIX_FN(DateTime, Day, 0);
    int32_t y, m, d;
    CivilFromDays(FloorDiv(WallSeconds(*this), kSecondsPerDay), y, m, d);
    return d;
}
int32_t DateTime::Hour() const {
    HOTFIX_FN(DateTime, Hour, 0);
    int64_t s = WallSeconds(*this);
    // Subtracting the floored day leaves 0 to 86399 even before 1970: for s = -1 the remainder is
    // 86399, which gives hour 23. Minute and Second work the same way.
    return static_cast<int32_t>((s - FloorDiv(s, kSecondsPerDay) * kSecondsPerDay) / 3600);
}
int32_t DateTime::Minute() const {
    HOTFIX_FN(DateTime, Minute, 0);
    int64_t s = WallSeconds(*this);
    return static_cast<int32_t>((s - FloorDiv(s, 3600) * 3600) / 60);
}
int32_t DateTime::Second() const {
    HOTFIX_FN(DateTime, Second, 0);
    int64_t s = WallSeconds(*this);
    return static_cast<int32_t>(s - FloorDiv(s, 60) * 60);
}
int32_t DateTime::DayOfWeek() const {
    HOTFIX_FN(DateTime, DayOfWeek, 0);
    int64_t days = FloorDiv(WallSeconds(*this), kSecondsPerDay);  // 1970-01-01 was a Thursday
    // Adding 4 places Thursday at 4 with Sunday at 0. The remainder can be negative before 1970:
    // day -5 gives -1, corrected to 6, a Saturday.
    int64_t dow = (days + 4) % 7;
    return static_cast<int32_t>(dow < 0 ? dow + 7 : dow);
}

// The four getters split one total, each truncating towards zero: 90061 seconds are 1 day, 1 hour,
// 1 minute and 1 second, and -90 seconds are -1 minute and -30 seconds.
int64_t TimeSpan::Days() const {
    HOTFIX_FN(TimeSpan, Days, 0);
    return totalSeconds / 86400;
}
int64_t TimeSpan::Hours() const {
    HOTFIX_FN(TimeSpan, Hours, 0);
    return totalSeconds / 3600 % 24;
}
int64_t TimeSpan::Minutes() const {
    HOTFIX_FN(TimeSpan, Minutes, 0);
    return totalSeconds / 60 % 60;
}
int64_t TimeSpan::Seconds() const {
    HOTFIX_FN(TimeSpan, Seconds, 0);
    return totalSeconds % 60;
}

// Changing the clock does not recompute the server offset, which stays relative to the earlier
// clock until the next SetServerTimestamp.
void TimeUtil::SetDeviceClock(std::function<int64_t()> clock) {
    HOTFIX_STATIC_VOID(TimeUtil, SetDeviceClock, 0, clock);
    sDeviceClock = std::move(clock);
}

void TimeUtil::SetDeviceClockSeconds(std::function<double()> clock) {
    HOTFIX_STATIC_VOID(TimeUtil, SetDeviceClockSeconds, 0, clock);
    sDeviceClockSeconds = std::move(clock);
}

int64_t TimeUtil::DeviceNow() {
    HOTFIX_STATIC_FN(TimeUtil, DeviceNow, 0);
    // The fractional clock takes precedence over the whole-second one; the system clock is read
    // only when neither is set. DeviceNowTicks must keep the same order, or the two readings would
    // come from different clocks.
    if (sDeviceClockSeconds) return static_cast<int64_t>(std::floor(sDeviceClockSeconds()));
    if (sDeviceClock) return sDeviceClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Ticks since the Unix epoch.
int64_t TimeUtil::DeviceNowTicks() {
    HOTFIX_STATIC_FN(TimeUtil, DeviceNowTicks, 0);
    // Rounds to the nearest tick, whereas DeviceNow floors to the second: a clock at 10.5 gives
    // 105000000 ticks here and 10 seconds there.
    if (sDeviceClockSeconds)
        return static_cast<int64_t>(std::llround(sDeviceClockSeconds() * static_cast<double>(DateTime::TICKS_PER_SECOND)));
    if (sDeviceClock) return sDeviceClock() * DateTime::TICKS_PER_SECOND;
    // A tick is 100 nanoseconds.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count() /
           100;
}

void TimeUtil::SetServerTimestamp(uint32_t serverTimestamp) {
    HOTFIX_STATIC_VOID(TimeUtil, SetServerTimestamp, 0, serverTimestamp);
    // With a server stamp of 1000 and a device clock of 990 the offset is 10, and it is added to
    // every later reading. A device clock changed afterwards shifts the estimate by the same
    // amount.
    s_ClientToServerTimestampOffset = static_cast<int64_t>(serverTimestamp) - DeviceNow();
}

int64_t TimeUtil::GetUtcNowTimestamp() {
    HOTFIX_STATIC_FN(TimeUtil, GetUtcNowTimestamp, 0);
    return DeviceNow() + s_ClientToServerTimestampOffset;
}

int64_t TimeUtil::GetUtcNowTicks() {
    HOTFIX_STATIC_FN(TimeUtil, GetUtcNowTicks, 0);
    // The offset holds whole seconds, so any fraction in the result comes from the device clock
    // alone.
    return DateTime::UNIX_EPOCH_TICKS + DeviceNowTicks() + s_ClientToServerTimestampOffset * DateTime::TICKS_PER_SECOND;
}

DateTime TimeUtil::GetUtcNow() {
    HOTFIX_STATIC_FN(TimeUtil, GetUtcNow, 0);
    return UnixTimestampToDateTime(GetUtcNowTimestamp());
}

int64_t TimeUtil::GetClientToServerTimestampOffset() {
    HOTFIX_STATIC_FN(TimeUtil, GetClientToServerTimestampOffset, 0);
    return s_ClientToServerTimestampOffset;
}

int64_t TimeUtil::DateTimeToUnixTimestamp(DateTime dateTime) {
    HOTFIX_STATIC_FN(TimeUtil, DateTimeToUnixTimestamp, 0, dateTime);
    int64_t ticks = dateTime.ticks - DateTime::UNIX_EPOCH_TICKS;
    int64_t seconds = ticks / DateTime::TICKS_PER_SECOND;  // towards zero
    // An Unspecified kind counts as local time, just like Local; only Utc is taken as it stands.
    if (dateTime.kind != DateTime::Kind::Utc) seconds -= LocalOffsetAt(seconds);
    return seconds;
}

DateTime TimeUtil::UnixTimestampToDateTime(int64_t timestamp) {
    HOTFIX_STATIC_FN(TimeUtil, UnixTimestampToDateTime, 0, timestamp);
    return FromWallSeconds(timestamp, DateTime::Kind::Utc);
}

DateTime TimeUtil::UnixTimestampToDateTimeLocal(int64_t timestamp) {
    HOTFIX_STATIC_FN(TimeUtil, UnixTimestampToDateTimeLocal, 0, timestamp);
    return FromWallSeconds(timestamp + LocalOffsetAt(timestamp), DateTime::Kind::Local);
}

DateTime TimeUtil::UnixTimestampToDateTimeUtcE8(int64_t timestamp) {
    HOTFIX_STATIC_FN(TimeUtil, UnixTimestampToDateTimeUtcE8, 0, timestamp);
    // The fields read as UTC+8 although the kind says Utc: timestamp 0 reads 08:00:00. Use the
    // result for its fields only, since DateTimeToUnixTimestamp would return 28800 for it, not 0.
    return FromWallSeconds(timestamp + kE8, DateTime::Kind::Utc);
}

DateTime TimeUtil::ConfigToDateTime(const std::vector<uint32_t>* config) {
    HOTFIX_STATIC_FN(TimeUtil, ConfigToDateTime, 0, config);
    if (!config || config->size() != 6) {
        Log::LogError("ConfigToDateTime param error.");
        return UnixTimestampToDateTimeLocal(0);
    }
    const auto& c = *config;
    DateTime e8 = DateTime::FromParts(static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1]), static_cast<int32_t>(c[2]),
                                      static_cast<int32_t>(c[3]), static_cast<int32_t>(c[4]), static_cast<int32_t>(c[5]),
                                      DateTime::Kind::Utc);
    // From UTC+8 wall time to UTC: 2020, 1, 1, 8, 0, 0 becomes 2020-01-01 00:00:00. The Utc kind
    // keeps DateTimeToUnixTimestamp from applying the device's zone as well.
    e8.ticks -= kE8 * DateTime::TICKS_PER_SECOND;
    return e8;
}

int64_t TimeUtil::ConfigToUnixTimestamp(const std::vector<uint32_t>* config) {
    HOTFIX_STATIC_FN(TimeUtil, ConfigToUnixTimestamp, 0, config);
    // Tested before ConfigToDateTime is called, so a bad value is logged once and gives a plain 0
    // without passing through local time.
    if (!config || config->size() != 6) {
        Log::LogError("ConfigToDateTime param error.");
        return 0;
    }
    return DateTimeToUnixTimestamp(ConfigToDateTime(config));
}

int64_t TimeUtil::ConfigToUnixTimestamp(const std::string& str) {
    HOTFIX_STATIC_FN(TimeUtil, ConfigToUnixTimestamp, 1, str);
    std::vector<uint32_t> numbers;
    size_t at = 0;
    while (true) {
        size_t next = str.find(';', at);
        // Empty pieces are counted as well, so a semicolon after the sixth number makes seven
        // pieces and the result is 0.
        numbers.push_back(Global::ToUInt(str.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    if (numbers.size() != 6) return 0;
    return ConfigToUnixTimestamp(&numbers);
}

std::string TimeUtil::FormatDateTime(DateTime dt) {
    HOTFIX_STATIC_FN(TimeUtil, FormatDateTime, 0, dt);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(),
                  dt.Second());
    return buf;
}

uint32_t TimeUtil::DayOfWeekToUint(int32_t dow) {
    HOTFIX_STATIC_FN(TimeUtil, DayOfWeekToUint, 0, dow);
    // Numbers the week from Monday 1 to Sunday 7, the form IsTimerValid compares with a row's
    // open_date.
    return dow == 0 ? 7u : static_cast<uint32_t>(dow);
}

bool TimeUtil::InTimeScope(int64_t min, int64_t max, int64_t value) {
    HOTFIX_STATIC_FN(TimeUtil, InTimeScope, 0, min, max, value);
    return min < value && value < max;
}

bool TimeUtil::IsNowInConfigDateTimeScope(const std::vector<uint32_t>* startTime, const std::vector<uint32_t>* endTime) {
    HOTFIX_STATIC_FN(TimeUtil, IsNowInConfigDateTimeScope, 0, startTime, endTime);
    int64_t now = GetUtcNowTimestamp();
    // A null or malformed list converts to 0. As an end it closes the window for any current time
    // from 1970 on; as a start it sets no limit after 1970.
    return ConfigToUnixTimestamp(startTime) < now && now < ConfigToUnixTimestamp(endTime);
}

TimeSpan TimeUtil::GetTimeSpanFromTo(int64_t now, int64_t target) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimeSpanFromTo, 0, now, target);
    // Keeps the low 32 bits of the difference and reads them as signed, so spans beyond about 68
    // years wrap: a difference of 4294967301 seconds becomes 5. A target in the past gives a
    // negative span.
    return TimeSpan{static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(target - now) & 0xFFFFFFFFu))};
}

TimeSpan TimeUtil::GetTimeSpanNowToTarget(int64_t targetTimestamp) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimeSpanNowToTarget, 0, targetTimestamp);
    return GetTimeSpanFromTo(GetUtcNowTimestamp(), targetTimestamp);
}

TimeSpan TimeUtil::GetTimeSpan(const std::vector<uint32_t>* targeTime) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimeSpan, 0, targeTime);
    return GetTimeSpanNowToTarget(ConfigToUnixTimestamp(targeTime));
}

// ---------------------------------------------------------------- TIMER rows and duration texts

namespace {

// At least two digits after the sign.
std::string TwoDigits(int64_t v) {
    char buf[24];
    // The sign is written separately because printf counts it in the width: -5 gives "-05" here,
    // while a plain %02lld would give "-5".
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

}  // namespace

bool TimeUtil::IsTimerValid(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, IsTimerValid, 0, timerID);
    // Id 0 and an id without a row both count as open at all times; only an existing row can
    // restrict.
    if (timerID == 0) return true;
    std::optional<TimerRow> row = sTimerRowHook(timerID);
    if (!row) return true;
    const int64_t now = GetUtcNowTimestamp();
    if (!(ConfigToUnixTimestamp(&row->start_time) < now)) return false;
    if (!(now < ConfigToUnixTimestamp(&row->end_time))) return false;
    // The weekday is taken at UTC+8, so it changes at 16:00 UTC. A row with an empty open_date is
    // never open.
    const uint32_t weekday = DayOfWeekToUint(UnixTimestampToDateTimeUtcE8(now).DayOfWeek());
    return std::find(row->open_date.begin(), row->open_date.end(), weekday) != row->open_date.end();
}

std::optional<std::vector<uint32_t>> TimeUtil::GetTimerStarts(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerStarts, 0, timerID);
    if (timerID == 0) return std::nullopt;
    std::optional<TimerRow> row = sTimerRowHook(timerID);
    if (!row) return std::nullopt;
    return std::move(row->start_time);
}

std::optional<std::vector<uint32_t>> TimeUtil::GetTimerEnds(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerEnds, 0, timerID);
    if (timerID == 0) return std::nullopt;
    std::optional<TimerRow> row = sTimerRowHook(timerID);
    if (!row) return std::nullopt;
    return std::move(row->end_time);
}

int64_t TimeUtil::GetTimerStartTimestamp(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerStartTimestamp, 0, timerID);
    std::optional<std::vector<uint32_t>> starts = GetTimerStarts(timerID);
    // 0 means that there is no such timer, but a malformed start time gives 0 too.
    return starts ? ConfigToUnixTimestamp(&*starts) : 0;
}

int64_t TimeUtil::GetTimerEndTimestamp(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerEndTimestamp, 0, timerID);
    std::optional<std::vector<uint32_t>> ends = GetTimerEnds(timerID);
    return ends ? ConfigToUnixTimestamp(&*ends) : 0;
}

std::string TimeUtil::DurationText(uint32_t seconds, const std::string& separator) {
    HOTFIX_STATIC_FN(TimeUtil, DurationText, 0, seconds, separator);
    return TimeSpanToString(TimeSpan{static_cast<int32_t>(seconds)}, separator);
}

// With a separator, hours, minutes and seconds are shown even when zero, so 3661 with ":" gives
// "01:01:01". Without one, each positive part is followed by its unit text and the others are left
// out, so a span of zero gives an empty string. Days appear only when positive and take their unit
// text in both forms.
std::string TimeUtil::TimeSpanToString(TimeSpan ts, const std::string& separator) {
    HOTFIX_STATIC_FN(TimeUtil, TimeSpanToString, 0, ts, separator);
    const bool sep = !separator.empty();
    std::string text;
    if (ts.Days() > 0) text += std::to_string(ts.Days()) + sTextHook(138);
    if (ts.Hours() > 0 || sep) text += (sep ? TwoDigits(ts.Hours()) + separator : std::to_string(ts.Hours()) + sTextHook(139));
    if (ts.Minutes() > 0 || sep)
        text += (sep ? TwoDigits(ts.Minutes()) + separator : std::to_string(ts.Minutes()) + sTextHook(140));
    if (ts.Seconds() > 0 || sep) text += (sep ? TwoDigits(ts.Seconds()) : std::to_string(ts.Seconds()) + sTextHook(141));
    return text;
}

}  // namespace client
