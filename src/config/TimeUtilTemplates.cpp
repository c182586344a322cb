// TimeUtil: the operations that read TIMER rows and the localized unit texts.
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"

#include <algorithm>
#include <cstdio>

namespace client {

namespace {

// At least two digits after the sign.
std::string TwoDigits(int64_t v) {
    char buf[24];
    // The sign is written apart from the padding because a width of 2 would count it: -5 would
    // print as "-5" instead of "-05". The longest result, a sign and 19 digits, fits the buffer
    // with its terminator.
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

std::string Unit(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

}  // namespace

// A timer that does not exist sets no limit: id 0 and an id without a row both count as valid. An
// existing row must pass the time range and the weekday list.
bool TimeUtil::IsTimerValid(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, IsTimerValid, 0, timerID);
    if (timerID == 0) return true;
    const tvrtemplate::TIMER* row = TemplateManager::GetInstance()->GetTimer(timerID);
    if (!row) return true;
    const int64_t now = GetUtcNowTimestamp();
    // Both ends are exclusive: with start 100 and end 200, the timer holds from 101 to 199.
    if (!(ConfigToUnixTimestamp(&row->start_time) < now)) return false;
    if (!(now < ConfigToUnixTimestamp(&row->end_time))) return false;
    const uint32_t weekday = DayOfWeekToUint(UnixTimestampToDateTimeUtcE8(now).DayOfWeek());
    // A row with an empty open_date matches no weekday and is therefore never valid.
    return std::find(row->open_date.begin(), row->open_date.end(), weekday) != row->open_date.end();
}

// Returns a copy of the row's list. An empty optional means there is no such timer, which keeps
// that case apart from a row whose list is empty.
std::optional<std::vector<uint32_t>> TimeUtil::GetTimerStarts(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerStarts, 0, timerID);
    if (timerID == 0) return std::nullopt;
    const tvrtemplate::TIMER* row = TemplateManager::GetInstance()->GetTimer(timerID);
    if (!row) return std::nullopt;
    return row->start_time;
}

std::optional<std::vector<uint32_t>> TimeUtil::GetTimerEnds(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerEnds, 0, timerID);
    if (timerID == 0) return std::nullopt;
    const tvrtemplate::TIMER* row = TemplateManager::GetInstance()->GetTimer(timerID);
    if (!row) return std::nullopt;
    return row->end_time;
}

int64_t TimeUtil::GetTimerStartTimestamp(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerStartTimestamp, 0, timerID);
    std::optional<std::vector<uint32_t>> starts = GetTimerStarts(timerID);
    // Zero stands for a missing timer. The pointer refers to the local copy, which outlives the
    // call.
    return starts ? ConfigToUnixTimestamp(&*starts) : 0;
}

int64_t TimeUtil::GetTimerEndTimestamp(uint32_t timerID) {
    HOTFIX_STATIC_FN(TimeUtil, GetTimerEndTimestamp, 0, timerID);
    std::optional<std::vector<uint32_t>> ends = GetTimerEnds(timerID);
    return ends ? ConfigToUnixTimestamp(&*ends) : 0;
}

std::string TimeUtil::DurationText(uint32_t seconds, const std::string& separator) {
    HOTFIX_STATIC_FN(TimeUtil, DurationText, 0, seconds, separator);
    // Values above 2147483647 do not fit the signed span, so callers must stay at or below that.
    return TimeSpanToString(TimeSpan{static_cast<int32_t>(seconds)}, separator);
}

// A separator selects the clock style, where hours, minutes and seconds appear even when zero:
// 3661 seconds with ":" give "01:01:01". Without one, zero parts are dropped and each number is
// followed by its unit text, so a span of 0 gives an empty string. Days always use their unit text
// and appear only above zero.
std::string TimeUtil::TimeSpanToString(TimeSpan ts, const std::string& separator) {
    HOTFIX_STATIC_FN(TimeUtil, TimeSpanToString, 0, ts, separator);
    const bool sep = !separator.empty();
    std::string text;
    if (ts.Days() > 0) text += std::to_string(ts.Days()) + Unit(138);
    if (ts.Hours() > 0 || sep) text += (sep ? TwoDigits(ts.Hours()) + separator : std::to_string(ts.Hours()) + Unit(139));
    if (ts.Minutes() > 0 || sep)
        text += (sep ? TwoDigits(ts.Minutes()) + separator : std::to_string(ts.Minutes()) + Unit(140));
    if (ts.Seconds() > 0 || sep) text += (sep ? TwoDigits(ts.Seconds()) : std::to_string(ts.Seconds()) + Unit(141));
    return text;
}

}  // namespace client
