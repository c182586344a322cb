/*
 * Builds local notification records and turns them into stored text and back. One constructor
 * derives the fire date from a delay, the other the delay from a fire date, and both read the
 * device's clock through DeviceSeconds. ToString escapes the title and body and joins six parts.
 * ListFromString cuts a list into pieces, and FromString checks and unescapes each one and
 * rebuilds it from its date, so a stored record gets a fresh delay each time it is read.
 */
#include "net/sdk/NotificationData.h"

#include <limits>

#include "core/Log.h"

namespace client::LocalNotification {

namespace {

// The pieces of text between the separators, empty pieces dropped.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    // Dropping empty pieces also shortens a record: "a{,}{,}b" gives just "a" and "b". The
    // separator must not be empty, or the position would stop moving forward.
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= text.size()) {
        size_t next = text.find(separator, at);
        // The rest of the text is the last piece; the step past the separator then moves the
        // position beyond the end and stops the loop.
        if (next == std::string::npos) next = text.size();
        if (next > at) parts.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
    return parts;
}

bool IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; TryParseFireDate checks that before it calls
// this.
int32_t DaysInMonth(int32_t y, int32_t m) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// `count` decimal digits at `at`; false for anything else.
bool Digits(const std::string& text, size_t at, size_t count, int32_t& value) {
    // Does not check the text's length: the caller must make sure that all the digits' places
    // exist. "37" is read as 3, then 3 * 10 + 7.
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The device's own clock: the server-corrected time less its correction.
int64_t DeviceSeconds() { return TimeUtil::GetUtcNowTimestamp() - TimeUtil::GetClientToServerTimestampOffset(); }

}  // namespace

NotificationData::NotificationData(std::string title, std::string body, uint32_t delaySeconds, bool repeat)
    : mTitle(std::move(title)), mBody(std::move(body)), mFireDelaySeconds(delaySeconds), mRepeat(repeat) {
    mFireDate = LocalNow();
    // Widened before the multiplication, so that a long delay does not wrap at 32 bits.
    mFireDate.ticks += static_cast<int64_t>(delaySeconds) * DateTime::TICKS_PER_SECOND;
}

NotificationData::NotificationData(std::string title, std::string body, DateTime fireDate, bool repeat)
    : mTitle(std::move(title)), mBody(std::move(body)), mFireDate(fireDate), mRepeat(repeat) {
    // Both dates must be of the same kind, or the difference would contain the time zone's offset.
    const DateTime now = fireDate.kind == DateTime::Kind::Utc ? TimeUtil::UnixTimestampToDateTime(DeviceSeconds()) : LocalNow();
    const int64_t ahead = fireDate.ticks - now.ticks;
    if (ahead > 0) {
        // Rounds down: 1.9 seconds ahead gives a delay of 1, and less than one second gives 0.
        const int64_t seconds = ahead / DateTime::TICKS_PER_SECOND;
        const int64_t most = std::numeric_limits<uint32_t>::max();
        mFireDelaySeconds = static_cast<uint32_t>(seconds < most ? seconds : most);
    }
}

DateTime NotificationData::LocalNow() { return TimeUtil::UnixTimestampToDateTimeLocal(DeviceSeconds()); }

std::string NotificationData::ToString() const {
    if (mTitle.empty() || mBody.empty()) {
        Log::LogError("=== NotificationData:ToString error, the title or the body is empty!");
        return "";
    }
    std::string text;
    // Each record starts with its separator, so texts can simply be appended to form a list; Split
    // drops the empty piece before the first one.
    text += Notification_Spacer_Block_Item;
    text += Escape(mTitle);
    text += Notification_Spacer_Block_Data;
    text += Escape(mBody);
    text += Notification_Spacer_Block_Data;
    text += FormatFireDate(mFireDate);
    text += Notification_Spacer_Block_Data;
    text += mRepeat ? Notification_Wildcard_Repeat : Notification_Wildcard_Once;
    text += Notification_Spacer_Block_Data;
    // The last two parts are fixed texts. FromString counts them but does not read them.
    text += "ChineseCalendar";
    text += Notification_Spacer_Block_Data;
    text += "Day";
    return text;
}

std::vector<NotificationData> NotificationData::ListFromString(const std::string& text) {
    std::vector<NotificationData> list;
    for (const std::string& piece : Split(text, Notification_Spacer_Block_Item))
        if (std::optional<NotificationData> record = FromString(piece)) list.push_back(std::move(*record));
    return list;
}

std::optional<NotificationData> NotificationData::FromString(const std::string& piece) {
    if (piece.empty()) return std::nullopt;
    std::vector<std::string> parts = Split(piece, Notification_Spacer_Block_Data);
    if (parts.size() != static_cast<size_t>(Notification_String_Count)) return std::nullopt;
    DateTime fireDate;
    if (!TryParseFireDate(parts[2], fireDate)) {
        Log::LogError("=== NotificationData:FromString error, unreadable fire date [" + parts[2] + "], record dropped!");
        return std::nullopt;
    }
    // Unescaping waits until the text has been split, so a "{,}" inside a title is not taken for a
    // separator. Any fourth part other than the repeat mark means once.
    return NotificationData(Unescape(parts[0]), Unescape(parts[1]), fireDate, parts[3] == Notification_Wildcard_Repeat);
}

std::string NotificationData::FormatFireDate(DateTime date) { return TimeUtil::FormatDateTime(date); }

bool NotificationData::TryParseFireDate(const std::string& text, DateTime& date) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    int32_t y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return false;
    // The month is tested before DaysInMonth uses it. 2024-02-29 passes and 2023-02-29 does not.
    // Negative values need no test, since Digits accepts no sign.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
    date = DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Local);
    return true;
}

// Every "{" becomes "{{}": an escaped text then holds no "{" followed by anything but "{" or
// "}", so none of the separators, which all begin with "{" and a letter or a comma.
std::string NotificationData::Escape(const std::string& text) {
    // For example, "a{,}b" becomes "a{{},}b", which no longer contains "{,}".
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '{')
            out += "{{}";
        else
            out += c;
    }
    return out;
}

// "{{}" back to "{"; any other "{" stays as it is (a text written before escaping).
std::string NotificationData::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{{}") == 0) {
            out += '{';
            // Together with the loop's own step this passes all three characters of the escape.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace client::LocalNotification
