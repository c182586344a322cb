#include "core/DialogCountDownManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"

namespace client {

DialogCountDownManager::DialogCountDownManager() { HOTFIX_CTOR(DialogCountDownManager, 0); }

DialogCountDownManager::~DialogCountDownManager() {
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(TimerCallback());
}

void DialogCountDownManager::Init() { HOTFIX_VOID(DialogCountDownManager, Init, 0); }

void DialogCountDownManager::Final() {
    HOTFIX_VOID(DialogCountDownManager, Final, 0);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(TimerCallback());
    mKeyList.clear();
    mDialogCountDownNodeDic.clear();
}

int64_t DialogCountDownManager::NowE8Ticks() {
    HOTFIX_STATIC_FN(DialogCountDownManager, NowE8Ticks, 0);
    return TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp()).ticks;
}

DelegateUtils::VoidDelegate DialogCountDownManager::TimerCallback() {
    HOTFIX_FN(DialogCountDownManager, TimerCallback, 0);
    return DelegateUtils::VoidDelegate::Method(this, &DialogCountDownManager::DialogCountDownCallback);
}

void DialogCountDownManager::AddTimer(float interval, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                                      std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimer, 0, interval, mGUID, callback, param);
    Push(interval, mGUID, std::move(callback), std::move(param));
    Fire();
}

void DialogCountDownManager::AddTimer(const std::vector<uint32_t>& timeList, const std::string& mGUID,
                                      DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimer, 1, timeList, mGUID, callback, param);
    if (timeList.size() != 6) return;
    const DateTime target = TimeUtil::ConfigToDateTime(&timeList);
    const double seconds = static_cast<double>(target.ticks - TimeUtil::GetUtcNow().ticks) /
                           static_cast<double>(DateTime::TICKS_PER_SECOND);
    AddTimer(static_cast<float>(seconds), mGUID, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerByE8DateTime(DateTime date, const std::string& mGUID,
                                                  DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerByE8DateTime, 0, date, mGUID, callback, param);
    const double seconds = static_cast<double>(date.ticks - NowE8Ticks()) / static_cast<double>(DateTime::TICKS_PER_SECOND);
    AddTimer(static_cast<float>(seconds), mGUID, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerbyUtcDateTime(DateTime date, const std::string& mGUID,
                                                   DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerbyUtcDateTime, 0, date, mGUID, callback, param);
    const DateTime now = TimeUtil::UnixTimestampToDateTime(TimeUtil::GetUtcNowTimestamp());
    const double seconds = static_cast<double>(date.ticks - now.ticks) / static_cast<double>(DateTime::TICKS_PER_SECOND);
    AddTimer(static_cast<float>(seconds), mGUID, std::move(callback), std::move(param));
}

void DialogCountDownManager::AddTimerbyLocalDateTime(DateTime date, const std::string& mGUID,
                                                     DelegateUtils::ObjectDelegate callback, std::any param) {
    HOTFIX_VOID(DialogCountDownManager, AddTimerbyLocalDateTime, 0, date, mGUID, callback, param);
    // The whole seconds go through the device's time zone; the fraction stays as it is.
    const DateTime local{date.ticks, DateTime::Kind::Local};
    const int64_t utcSeconds = TimeUtil::DateTimeToUnixTimestamp(local);
    const int64_t fraction = (date.ticks - DateTime::UNIX_EPOCH_TICKS) % DateTime::TICKS_PER_SECOND;
    const int64_t utcTicks = DateTime::UNIX_EPOCH_TICKS + utcSeconds * DateTime::TICKS_PER_SECOND + fraction;
    const DateTime now = TimeUtil::UnixTimestampToDateTime(TimeUtil::GetUtcNowTimestamp());
    const double seconds = static_cast<double>(utcTicks - now.ticks) / static_cast<double>(DateTime::TICKS_PER_SECOND);
    AddTimer(static_cast<float>(seconds), mGUID, std::move(callback), std::move(param));
}

void DialogCountDownManager::Remove(const DelegateUtils::ObjectDelegate& callback, const std::string& mGUID) {
    HOTFIX_VOID(DialogCountDownManager, Remove, 0, callback, mGUID);
    for (auto& [key, nodes] : mDialogCountDownNodeDic)
        std::erase_if(nodes, [&](const DialogCountDownNode& node) {
            return node.callback == callback && (mGUID.empty() || node.mGUID == mGUID);
        });
    DropEmptyKeys();
}

void DialogCountDownManager::Remove(const std::string& mGUID) {
    HOTFIX_VOID(DialogCountDownManager, Remove, 1, mGUID);
    for (auto& [key, nodes] : mDialogCountDownNodeDic)
        std::erase_if(nodes, [&](const DialogCountDownNode& node) { return node.mGUID == mGUID; });
    DropEmptyKeys();
}

void DialogCountDownManager::Remove(int64_t key) {
    HOTFIX_VOID(DialogCountDownManager, Remove, 2, key);
    std::erase(mKeyList, key);
    mDialogCountDownNodeDic.erase(key);
    Fire();
}

void DialogCountDownManager::RemoveKeyList(const std::vector<int64_t>* removeList) {
    HOTFIX_VOID(DialogCountDownManager, RemoveKeyList, 0, removeList);
    if (!removeList) return;
    for (int64_t key : *removeList) Remove(key);
}

void DialogCountDownManager::DropEmptyKeys() {
    HOTFIX_VOID(DialogCountDownManager, DropEmptyKeys, 0);
    std::erase_if(mDialogCountDownNodeDic, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(mKeyList, [this](int64_t key) { return !mDialogCountDownNodeDic.count(key); });
    // The armed timer follows the earliest key left, so that it never runs a later one early.
    Fire();
}

void DialogCountDownManager::Push(float interval, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                                  std::any param) {
    HOTFIX_VOID(DialogCountDownManager, Push, 0, interval, mGUID, callback, param);
    const int64_t key = NowE8Ticks() + std::llround(static_cast<double>(interval) * DateTime::TICKS_PER_SECOND) +
                        std::llround(static_cast<double>(delayTimeSeconds) * DateTime::TICKS_PER_SECOND);
    if (std::find(mKeyList.begin(), mKeyList.end(), key) == mKeyList.end()) mKeyList.push_back(key);
    mDialogCountDownNodeDic[key].push_back(DialogCountDownNode{mGUID, key, std::move(param), std::move(callback)});
    SortKeyList();
}

void DialogCountDownManager::Fire() {
    HOTFIX_VOID(DialogCountDownManager, Fire, 0);
    TimerManager* timers = TimerManager::GetInstance();
    timers->RemoveTimer(TimerCallback());
    std::optional<int64_t> first = Peek();
    if (!first || *first <= 0) return;
    timers->AddTimer(GetSeconds(*first), TimerCallback(), {});
}

void DialogCountDownManager::DialogCountDownCallback() {
    HOTFIX_VOID(DialogCountDownManager, DialogCountDownCallback, 0);
    Pop();
    ToNext();
}

void DialogCountDownManager::Pop() {
    HOTFIX_VOID(DialogCountDownManager, Pop, 0);
    std::optional<int64_t> first = Peek();
    if (!first) return;
    auto it = mDialogCountDownNodeDic.find(*first);
    if (it == mDialogCountDownNodeDic.end()) return;
    // The game clock may have run ahead of the wall clock (time scale): not due yet, the caller
    // arms again for what is left.
    if (*first - NowE8Ticks() >= DateTime::TICKS_PER_SECOND) return;
    std::vector<DialogCountDownNode> nodes = std::move(it->second);
    mDialogCountDownNodeDic.erase(it);
    std::erase(mKeyList, *first);
    for (const DialogCountDownNode& node : nodes) {
        if (!node.callback) continue;
        try {
            Global::SafelyInvoke(node.callback, node.param);
        } catch (const std::exception& e) {
            // One failing view does not take its neighbours' deadlines with it.
            Log::LogException(e);
            continue;
        }
        engine::Debug::Log("CountDown    Time   " +
                           TimeUtil::FormatDateTime(TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp())));
    }
}

void DialogCountDownManager::ToNext() {
    HOTFIX_VOID(DialogCountDownManager, ToNext, 0);
    Fire();
}

std::optional<int64_t> DialogCountDownManager::Peek() {
    HOTFIX_FN(DialogCountDownManager, Peek, 0);
    if (mKeyList.empty()) return std::nullopt;
    return mKeyList.front();
}

float DialogCountDownManager::GetSeconds(int64_t key) {
    HOTFIX_FN(DialogCountDownManager, GetSeconds, 0, key);
    return static_cast<float>((key - NowE8Ticks()) / DateTime::TICKS_PER_SECOND);
}

void DialogCountDownManager::SortKeyList() {
    HOTFIX_VOID(DialogCountDownManager, SortKeyList, 0);
    std::sort(mKeyList.begin(), mKeyList.end());
}

}  // namespace client
