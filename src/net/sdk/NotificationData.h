#pragma once
// One local notification: title, body, when it fires (the device's local time) and whether it
// repeats daily; and the text form in which the scheduler keeps lists of them in stored
// preferences:
//
//     {Notification}T{,}B{,}2024-03-05 14:37:09{,}{Noti_repeat}{,}ChineseCalendar{,}Day
//
// A list is its records' texts one after the other. Title and body are escaped in that form
// (each "{" is written "{{}"), so texts holding "{,}" or "{Notification}" come back whole; a
// record with an empty title or body is refused (logged), as it could not be read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeUtil.h"

namespace client::LocalNotification {

enum class GameCalendarUnit : int32_t {
    Era = 2,
    Year = 4,
    Month = 8,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256,
    Weekday = 512,
    WeekdayOrdinal = 1024,
    Quarter = 2048,
};

enum class GameCalendarIdentifier : int32_t {
    GregorianCalendar = 0,
    BuddhistCalendar = 1,
    ChineseCalendar = 2,
    HebrewCalendar = 3,
    IslamicCalendar = 4,
    IslamicCivilCalendar = 5,
    JapaneseCalendar = 6,
    RepublicOfChinaCalendar = 7,
    PersianCalendar = 8,
    IndianCalendar = 9,
    ISO8601Calendar = 10,
};

class NotificationData {
public:
    static constexpr std::string_view Notification_Spacer_Block_Item = "{Notification}";
    static constexpr std::string_view Notification_Spacer_Block_Data = "{,}";
    static constexpr std::string_view Notification_Wildcard_Repeat = "{Noti_repeat}";
    static constexpr std::string_view Notification_Wildcard_Once = "{Noti_once}";
    static constexpr int32_t Notification_String_Count = 6;

    // Empty texts, the zero date, no delay, once.
    NotificationData() = default;
    // Fires delaySeconds from now.
    NotificationData(std::string title, std::string body, uint32_t delaySeconds, bool repeat);
    // Fires at fireDate; the delay is the whole seconds from now until then (0 when it is not in
    // the future, at most the largest 32-bit value). A date of kind Utc is measured against the
    // UTC clock, any other against the local one.
    NotificationData(std::string title, std::string body, DateTime fireDate, bool repeat);

    // Setters only store: a new fire date does not change the delay.
    const std::string& Title() const { return mTitle; }
    void SetTitle(std::string value) { mTitle = std::move(value); }
    const std::string& Body() const { return mBody; }
    void SetBody(std::string value) { mBody = std::move(value); }
    DateTime FireDate() const { return mFireDate; }
    void SetFireDate(DateTime value) { mFireDate = value; }
    uint32_t FireDelaySeconds() const { return mFireDelaySeconds; }
    void SetFireDelaySeconds(uint32_t value) { mFireDelaySeconds = value; }
    bool Repeat() const { return mRepeat; }
    void SetRepeat(bool value) { mRepeat = value; }
    GameCalendarUnit RepeatInterval() const { return mRepeatInterval; }
    void SetRepeatInterval(GameCalendarUnit value) { mRepeatInterval = value; }
    GameCalendarIdentifier RepeatCalendar() const { return mRepeatCalendar; }
    void SetRepeatCalendar(GameCalendarIdentifier value) { mRepeatCalendar = value; }

    // The text form; empty (and logged) when the title or the body is empty.
    std::string ToString() const;
    // The records of a list's text, in order; pieces that do not make a record are dropped (an
    // unreadable fire date is logged).
    static std::vector<NotificationData> ListFromString(const std::string& text);
    // One record's text without its leading "{Notification}"; none unless it has six parts with
    // a readable fire date. The delay is measured from now.
    static std::optional<NotificationData> FromString(const std::string& piece);

    // The fire date's text, "2024-03-05 14:37:09", and back: false for any other form and for a
    // date that is not in the calendar. The date read has kind Local.
    static std::string FormatFireDate(DateTime date);
    static bool TryParseFireDate(const std::string& text, DateTime& date);
    // The device's clock (not the server-corrected one) as a local calendar time.
    static DateTime LocalNow();

private:
    static std::string Escape(const std::string& text);
    static std::string Unescape(const std::string& text);

    std::string mTitle;
    std::string mBody;
    DateTime mFireDate;
    uint32_t mFireDelaySeconds = 0;
    bool mRepeat = false;
    GameCalendarUnit mRepeatInterval = GameCalendarUnit::Day;
    GameCalendarIdentifier mRepeatCalendar = GameCalendarIdentifier::ChineseCalendar;
};

}  // namespace client::LocalNotification
