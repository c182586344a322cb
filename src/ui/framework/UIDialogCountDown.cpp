// UIDialog: count-down timers of the view, registered with DialogCountDownManager under the
// dialog's GUID (and dropped by the deactivation step). The daily resets are computed on the game
// calendar, UTC+8 whatever the device's time zone, from the server-corrected clock.
#include "core/DialogCountDownManager.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

namespace {

constexpr int64_t kHourTicks = 3600 * DateTime::TICKS_PER_SECOND;
constexpr int64_t kDayTicks = 24 * kHourTicks;

// The result is a reading of the game calendar's clock, not an instant: the eight hours are added
// so that plain tick arithmetic finds that calendar's days. Compare it only with values shifted
// the same way; a difference of two such values is a true duration.
int64_t NowE8Ticks() { return TimeUtil::GetUtcNowTicks() + 8 * kHourTicks; }

// Midnight of the day of a calendar time (ticks count from 0001-01-01 00:00).
int64_t DateOf(int64_t ticks) { return ticks - ticks % kDayTicks; }

// The division is done in double and narrowed last, because raw tick counts exceed what a float
// holds exactly. Spans here reach one day, and near 86400 a float still resolves about 0.008 s.
float SecondsOf(int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(DateTime::TICKS_PER_SECOND));
}

}  // namespace

void UIDialog::AddCountDownTimer(float interval, DelegateUtils::ObjectDelegate callback, std::any param) {
    // The macro is handed callback and param, so it has to stay ahead of the line that moves them
    // away.
    HOTFIX_VOID(UIDialog, AddCountDownTimer, 0, interval, callback, param);
    DialogCountDownManager::GetInstance()->AddTimer(interval, mGUID, std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimer(const std::vector<uint32_t>& date, DelegateUtils::ObjectDelegate callback, std::any param) {
    // The number tells overloads of one name apart: 0 is the interval form, 1 this one.
    HOTFIX_VOID(UIDialog, AddCountDownTimer, 1, date, callback, param);
    DialogCountDownManager::GetInstance()->AddTimer(date, mGUID, std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimerE8DateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(UIDialog, AddCountDownTimerE8DateTime, 0, date, callback, param);
    DialogCountDownManager::GetInstance()->AddTimerByE8DateTime(date, mGUID, std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimerbyUtcDateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(UIDialog, AddCountDownTimerbyUtcDateTime, 0, date, callback, param);
    DialogCountDownManager::GetInstance()->AddTimerbyUtcDateTime(date, mGUID, std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimerbyLocalDateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(UIDialog, AddCountDownTimerbyLocalDateTime, 0, date, callback, param);
    DialogCountDownManager::GetInstance()->AddTimerbyLocalDateTime(date, mGUID, std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimerByMornimgFiveHour(DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(UIDialog, AddCountDownTimerByMornimgFiveHour, 0, callback, param);
    int64_t now = NowE8Ticks();
    bool beforeFive = DateTime{now, DateTime::Kind::Utc}.Hour() < 5;
    // At 03:00 the target is today's 05:00, 7200 s away; at 22:00 it is tomorrow's, 25200 s away.
    // At 05:00 sharp the hour is no longer below 5, so a full 86400 s is set and the interval is
    // never zero.
    int64_t target = DateOf(beforeFive ? now : now + kDayTicks) + 5 * kHourTicks;
    AddCountDownTimer(SecondsOf(target - now), std::move(callback), std::move(param));
}

void UIDialog::AddCountDownTimerByMornimgZeroHour(DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(UIDialog, AddCountDownTimerByMornimgZeroHour, 0, callback, param);
    int64_t now = NowE8Ticks();
    // At 23:30 this gives 1800 s; at midnight exactly it gives the whole next day, 86400 s, not 0.
    AddCountDownTimer(SecondsOf(DateOf(now + kDayTicks) - now), std::move(callback), std::move(param));
}

// Callback and GUID together name the timer, so a caller has to keep the delegate it registered.
void UIDialog::RemoveCountDownTimer(const DelegateUtils::ObjectDelegate& callback) {
    HOTFIX_VOID(UIDialog, RemoveCountDownTimer, 0, callback);
    DialogCountDownManager::GetInstance()->Remove(callback, mGUID);
}

}  // namespace client
