#pragma once
// Wall-clock time on the game's calendar, which runs at UTC+8 without daylight saving: the
// client's estimate of the server's time (the device clock plus the offset of the last server
// time stamp), conversions between Unix time stamps, calendar times and the six-number times of
// the configuration tables, the open windows of TIMER rows, and duration texts. TIMER rows and
// the unit texts come from the tables and texts (config), through sTimerRowHook and sTextHook.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"

namespace client {

// A calendar time: 100-nanosecond ticks since 0001-01-01 00:00:00 and a kind.
struct DateTime {
    enum class Kind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };
    static constexpr int64_t TICKS_PER_SECOND = 10000000;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                              Kind kind);
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    // Sunday 0 to Saturday 6.
    int32_t DayOfWeek() const;
};

// A signed span of whole seconds; the components of a negative span are negative.
struct TimeSpan {
    int64_t totalSeconds = 0;
    int64_t Days() const;
    int64_t Hours() const;
    int64_t Minutes() const;
    int64_t Seconds() const;
};

class TimeUtil {
public:
    // ---- server time
    static void SetServerTimestamp(uint32_t serverTimestamp);
    static int64_t GetUtcNowTimestamp();
    // The same moment as a calendar time's ticks (UTC), to the precision of the device clock.
    static int64_t GetUtcNowTicks();
    static DateTime GetUtcNow();
    static int64_t GetClientToServerTimestampOffset();

    // ---- conversions
    static int64_t DateTimeToUnixTimestamp(DateTime dateTime);
    static DateTime UnixTimestampToDateTime(int64_t timestamp);
    static DateTime UnixTimestampToDateTimeLocal(int64_t timestamp);
    static DateTime UnixTimestampToDateTimeUtcE8(int64_t timestamp);
    // Six numbers, a UTC+8 wall-clock time, to its UTC instant; anything else logs
    // "ConfigToDateTime param error." and gives the Unix epoch in local time.
    static DateTime ConfigToDateTime(const std::vector<uint32_t>* config);
    static int64_t ConfigToUnixTimestamp(const std::vector<uint32_t>* config);
    // "2020;1;1;8;0;0"; not six pieces gives 0 without a log.
    static int64_t ConfigToUnixTimestamp(const std::string& str);
    static std::string FormatDateTime(DateTime dt);
    static uint32_t DayOfWeekToUint(int32_t dow);

    // ---- windows (both bounds excluded)
    static bool InTimeScope(int64_t min, int64_t max, int64_t value);
    static bool IsNowInConfigDateTimeScope(const std::vector<uint32_t>* startTime, const std::vector<uint32_t>* endTime);
    static bool IsTimerValid(uint32_t timerID);
    static std::optional<std::vector<uint32_t>> GetTimerStarts(uint32_t timerID);
    static std::optional<std::vector<uint32_t>> GetTimerEnds(uint32_t timerID);
    static int64_t GetTimerStartTimestamp(uint32_t timerID);
    static int64_t GetTimerEndTimestamp(uint32_t timerID);

    // ---- durations
    static TimeSpan GetTimeSpanFromTo(int64_t now, int64_t target);
    static TimeSpan GetTimeSpanNowToTarget(int64_t targetTimestamp);
    static TimeSpan GetTimeSpan(const std::vector<uint32_t>* targeTime);
    static std::string DurationText(uint32_t seconds, const std::string& separator);
    static std::string TimeSpanToString(TimeSpan ts, const std::string& separator);

    // The device's clock in Unix seconds; tests replace it (an empty function restores it).
    static void SetDeviceClock(std::function<int64_t()> clock);
    // A device clock with fractions of a second, in Unix seconds; while set it serves every
    // reading of the device clock (the whole seconds are its floor).
    static void SetDeviceClockSeconds(std::function<double()> clock);

    // What the timer operations read of the TIMER row of an id; none without a row.
    struct TimerRow {
        std::vector<uint32_t> start_time;
        std::vector<uint32_t> end_time;
        std::vector<uint32_t> open_date;
    };
    using TimerRowHook = Hook<std::optional<TimerRow>(uint32_t timerID)>;
    static inline TimerRowHook sTimerRowHook{"TimeUtil:TimerRow"};
    // The localized text of a key, the unit names of durations.
    using TextHook = Hook<std::string(uint32_t key)>;
    static inline TextHook sTextHook{"TimeUtil:Text"};

private:
    static int64_t DeviceNow();
    static int64_t DeviceNowTicks();
    static inline int64_t s_ClientToServerTimestampOffset = 0;
    static inline std::function<int64_t()> sDeviceClock;
    static inline std::function<double()> sDeviceClockSeconds;
};

}  // namespace client
