#include "core/DialogCountDownManager.h"

#include <cmath>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

namespace {

constexpr int64_t kE8Ticks = 8 * 3600 * DateTime::TICKS_PER_SECOND;

int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(DateTime::TICKS_PER_SECOND)));
}

}  // namespace

DialogCountDownManager::DialogCountDownManager() { HOTFIX_CTOR(DialogCountDownManager, 0); }

DialogCountDownManager::~DialogCountDownManager() {
    if (TimerManager::HasInstance())
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &DialogCountDownManager::OnTimer));
}

void DialogCountDownManager::Init() { HOTFIX_VOID(DialogCountDownManager, Init, 0); }

void DialogCountDownManager::Final() {
    HOTFIX_VOID(DialogCountDownManager, Final, 0);
    StandIn::Record("DialogCountDownManager.Final");
    mTimers.clear();
    Arm();
}

int64_t DialogCountDownManager::NowE8Ticks() {
    HOTFIX_STATIC_FN(DialogCountDownManager, NowE8Ticks, 0);
    return TimeUtil::GetUtcNowTicks() + kE8Ticks;
}

void DialogCountDownManager::AddTimer(float interval, const std::string& guid, DelegateUtils::ObjectDelegate callback,
                                      std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimer, 0, interval, guid, callback, param);
    File(SecondsToTicks(interval), guid, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimer(const std::vector<uint32_t>& date, const std::string& guid,
                                      DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimer, 1, date, guid, callback, param);
    if (date.size() != 6) return;
    DateTime target = DateTime::FromParts(static_cast<int32_t>(date[0]), static_cast<int32_t>(date[1]),
                                          static_cast<int32_t>(date[2]), static_cast<int32_t>(date[3]),
                                          static_cast<int32_t>(date[4]), static_cast<int32_t>(date[5]), DateTime::Kind::Utc);
    File(target.ticks - NowE8Ticks(), guid, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerByE8DateTime(DateTime date, const std::string& guid,
                                                  DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerByE8DateTime, 0, date, guid, callback, param);
    File(date.ticks - NowE8Ticks(), guid, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerbyUtcDateTime(DateTime date, const std::string& guid,
                                                   DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerbyUtcDateTime, 0, date, guid, callback, param);
    File(date.ticks - TimeUtil::GetUtcNowTicks(), guid, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerbyLocalDateTime(DateTime date, const std::string& guid,
                                                     DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerbyLocalDateTime, 0, date, guid, callback, param);
    // The whole seconds go through the device's time zone; the fraction stays as it is.
    DateTime local{date.ticks, DateTime::Kind::Local};
    int64_t utcSeconds = TimeUtil::DateTimeToUnixTimestamp(local);
    int64_t fraction = (date.ticks - DateTime::UNIX_EPOCH_TICKS) % DateTime::TICKS_PER_SECOND;
    int64_t utcTicks = DateTime::UNIX_EPOCH_TICKS + utcSeconds * DateTime::TICKS_PER_SECOND + fraction;
    File(utcTicks - TimeUtil::GetUtcNowTicks(), guid, std::move(callback), std::move(param));
}

void DialogCountDownManager::File(int64_t delayTicks, const std::string& guid, DelegateUtils::ObjectDelegate callback,
                                  std::any param) {
    HOTFIX_VOID(DialogCountDownManager, File, 0, delayTicks, guid, callback, param);
    int64_t moment = NowE8Ticks() + delayTicks + delayTimeSeconds * DateTime::TICKS_PER_SECOND;
    mTimers[moment].push_back(Node{guid, std::move(callback), std::move(param)});
    Arm();
}

void DialogCountDownManager::Remove(const std::string& guid) {
    HOTFIX_VOID(DialogCountDownManager, Remove, 0, guid);
    bool removed = false;
    for (auto it = mTimers.begin(); it != mTimers.end();) {
        removed |= std::erase_if(it->second, [&](const Node& node) { return node.guid == guid; }) > 0;
        it = it->second.empty() ? mTimers.erase(it) : std::next(it);
    }
    // The armed timer follows the earliest moment left, so that it never fires a later one early.
    if (removed) Arm();
}

void DialogCountDownManager::Remove(const DelegateUtils::ObjectDelegate& callback, const std::string& guid) {
    HOTFIX_VOID(DialogCountDownManager, Remove, 1, callback, guid);
    bool removed = false;
    for (auto it = mTimers.begin(); it != mTimers.end();) {
        removed |= std::erase_if(it->second, [&](const Node& node) {
                       return node.callback == callback && (guid.empty() || node.guid == guid);
                   }) > 0;
        it = it->second.empty() ? mTimers.erase(it) : std::next(it);
    }
    if (removed) Arm();
}

std::vector<int64_t> DialogCountDownManager::StandInMoments() {
    HOTFIX_FN(DialogCountDownManager, StandInMoments, 0);
    std::vector<int64_t> moments;
    for (const auto& [moment, nodes] : mTimers) moments.push_back(moment);
    return moments;
}

void DialogCountDownManager::Arm() {
    HOTFIX_VOID(DialogCountDownManager, Arm, 0);
    const DelegateUtils::VoidDelegate fire = DelegateUtils::VoidDelegate::Method(this, &DialogCountDownManager::OnTimer);
    TimerManager* timers = TimerManager::GetInstance();
    timers->RemoveTimer(fire);
    if (mTimers.empty()) return;
    double seconds = static_cast<double>(mTimers.begin()->first - NowE8Ticks()) / static_cast<double>(DateTime::TICKS_PER_SECOND);
    timers->AddTimer(static_cast<float>(seconds), fire, {});
}

void DialogCountDownManager::OnTimer() {
    HOTFIX_VOID(DialogCountDownManager, OnTimer, 0);
    if (mTimers.empty()) return;
    std::vector<Node> due = std::move(mTimers.begin()->second);
    mTimers.erase(mTimers.begin());
    for (const Node& node : due) {
        Global::SafelyInvoke(node.callback, node.param);
        Log::log("CountDown    Time   " + TimeUtil::FormatDateTime(DateTime{NowE8Ticks(), DateTime::Kind::Utc}));
    }
    Arm();
}

}  // namespace client
