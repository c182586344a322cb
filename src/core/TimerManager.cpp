/*
 * Keeps two separate lists of delayed callbacks and drives both from Update. The AddTimer
 * overloads that take callbacks stamp a Timer from the clock and pass it to the overload that
 * inserts in fire time order, so Update looks only at the front for a due one. Local timers sit
 * unsorted and are compared with real time in UpdateLocalTimers. Killing one only clears its valid
 * flag, and the next sweep erases it.
 */
#include "core/TimerManager.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"

namespace client {

TimerManager::TimerManager() { HOTFIX_CTOR(TimerManager, 0); }

void TimerManager::AddTimer(float interval, std::any param, DelegateUtils::ObjectDelegate callback,
                            DelegateUtils::ObjectDelegate onTick) {
    HOTFIX_VOID(TimerManager, AddTimer, 0, interval, param, callback, onTick);
    auto timer = std::make_shared<Timer>(interval, std::move(param), std::move(callback), std::move(onTick));
    // Both times must be set before the insert, which sorts by fire time. With the clock at 12 and
    // an interval of 3, the timer fires at 15.
    timer->set_StartTime(time);
    timer->set_FireTime(time + timer->get_Interval());
    AddTimer(std::move(timer));
}

void TimerManager::AddTimer(float interval, DelegateUtils::VoidDelegate callback, DelegateUtils::ObjectDelegate onTick) {
    HOTFIX_VOID(TimerManager, AddTimer, 1, interval, callback, onTick);
    auto timer = std::make_shared<Timer>(interval, std::any(), std::move(callback), std::move(onTick));
    timer->set_StartTime(time);
    timer->set_FireTime(time + timer->get_Interval());
    AddTimer(std::move(timer));
}

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
    HOTFIX_VOID(TimerManager, AddTimer, 2, timer);
    if (!timer) return;
    // Behind every timer with an equal or earlier fire time.
    size_t index = 0;
    while (index < timerList.size() && !(timerList[index]->get_FireTime() > timer->get_FireTime())) ++index;
    // The index may equal the size, which appends. With fire times 2, 5, 5 waiting, a new 5 goes
    // to index 3 and a new 3 to index 1.
    timerList.insert(timerList.begin() + static_cast<std::ptrdiff_t>(index), std::move(timer));
}

void TimerManager::RemoveTimer(const DelegateUtils::ObjectDelegate& callback) {
    HOTFIX_VOID(TimerManager, RemoveTimer, 0, callback);
    std::erase_if(timerList, [&](const std::shared_ptr<Timer>& t) {
        auto c = t->GetCallback1();
        // Empty callbacks compare equal, so without the first test an empty argument would remove
        // the timers that hold the other callback form.
        return c && c == callback;
    });
}

void TimerManager::RemoveTimer(const DelegateUtils::VoidDelegate& callback) {
    HOTFIX_VOID(TimerManager, RemoveTimer, 1, callback);
    std::erase_if(timerList, [&](const std::shared_ptr<Timer>& t) {
        auto c = t->GetCallback0();
        return c && c == callback;
    });
}

void TimerManager::Update() {
    HOTFIX_VOID(TimerManager, Update, 0);
    UpdateLocalTimers();
    time += engine::Time::deltaTime();
    if (timerList.empty()) return;
    if (time >= timerList.front()->get_FireTime()) {
        // Held here and erased before Fire, so the timer outlives its callback and the callback
        // may change the list. With fire times 5.0 and 5.1 and the clock at 5.2, the second waits
        // for the next frame.
        std::shared_ptr<Timer> due = timerList.front();
        timerList.erase(timerList.begin());
        due->Fire();
    }
    // A timer added by a callback is visited in the same pass.
    for (size_t i = 0; i < timerList.size(); ++i) {
        std::shared_ptr<Timer> t = timerList[i];
        t->OnTick(time);
    }
}

void TimerManager::Init() { HOTFIX_VOID(TimerManager, Init, 0); }

void TimerManager::Final() {
    HOTFIX_VOID(TimerManager, Final, 0);
    time = 0;
    timerList.clear();
    mListLocalTimer.clear();
}

void TimerManager::Destory() {
    HOTFIX_VOID(TimerManager, Destory, 0);
    timerList.clear();
    mListLocalTimer.clear();
}

std::shared_ptr<LogicTimer> TimerManager::SetLocalTimer(float nElapse, _OnTimer handler) {
    HOTFIX_FN(TimerManager, SetLocalTimer, 0, nElapse, handler);
    // Counts up before use, so the first id given out is 2. Neither Final nor Destory resets the
    // counter.
    ++mLocalTimerID;
    AppendLocalTimer(mLocalTimerID, nElapse, std::move(handler));
    return mListLocalTimer.back();
}

void TimerManager::SetLocalTimer(TimerID nEvent, float nElapse, _OnTimer handler) {
    HOTFIX_VOID(TimerManager, SetLocalTimer, 1, nEvent, nElapse, handler);
    int32_t id = static_cast<int32_t>(nEvent);
    if (GetLocalTimer(static_cast<uint32_t>(id))) return;
    AppendLocalTimer(id, nElapse, std::move(handler));
}

std::shared_ptr<LogicTimer> TimerManager::GetLocalTimer(uint32_t nEvent) {
    HOTFIX_FN(TimerManager, GetLocalTimer, 0, nEvent);
    for (const auto& t : mListLocalTimer) {
        int32_t id = t->get_EventID();
        // Negative ids are passed over, since the cast would make -1 match 4294967295.
        if (t->get_Valid() && id >= 0 && static_cast<uint32_t>(id) == nEvent) return t;
    }
    return nullptr;
}

void TimerManager::KillLocalTimer(TimerID nEvent) {
    HOTFIX_VOID(TimerManager, KillLocalTimer, 0, nEvent);
    for (const auto& t : mListLocalTimer) {
        if (t->get_EventID() == static_cast<int32_t>(nEvent)) {
            // Only marked here, so a handler may kill a timer without shifting the list
            // UpdateLocalTimers is walking.
            t->set_Valid(false);
            return;
        }
    }
}

int32_t TimerManager::GetLocalTimerCount() {
    HOTFIX_FN(TimerManager, GetLocalTimerCount, 0);
    return static_cast<int32_t>(mListLocalTimer.size());
}

void TimerManager::UpdateLocalTimers() {
    HOTFIX_VOID(TimerManager, UpdateLocalTimers, 0);
    if (mListLocalTimer.empty()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // Runs backwards so that an erase does not move the records still to be checked.
    for (size_t i = mListLocalTimer.size(); i-- > 0;)
        if (!mListLocalTimer[i]->get_Valid()) mListLocalTimer.erase(mListLocalTimer.begin() + static_cast<std::ptrdiff_t>(i));
    // Records added by a handler wait for the next frame.
    const size_t count = mListLocalTimer.size();
    // The size is tested again on each round because a handler may empty the list through Final or
    // Destory.
    for (size_t i = 0; i < count && i < mListLocalTimer.size(); ++i) {
        std::shared_ptr<LogicTimer> t = mListLocalTimer[i];
        if (t->get_Valid() && now - t->get_BeginTime() > t->get_Elapse()) {
            // Restarts from now, not from the due moment: a period of 1 begun at 10 and seen at
            // 11.3 is next due after 12.3.
            t->set_BeginTime(now);
            if (_OnTimer h = t->get_Handler()) Global::SafelyInvokeDoNotCheckMainThread(h);
        }
    }
}

void TimerManager::AppendLocalTimer(int32_t id, float nElapse, _OnTimer handler) {
    HOTFIX_VOID(TimerManager, AppendLocalTimer, 0, id, nElapse, handler);
    auto t = std::make_shared<LogicTimer>();
    t->set_Elapse(nElapse);
    t->set_EventID(id);
    t->set_Handler(std::move(handler));
    t->set_BeginTime(engine::Time::realtimeSinceStartup());
    // Set before the record joins the list, as the sweep erases records that are not valid.
    t->set_Valid(true);
    mListLocalTimer.push_back(std::move(t));
}

}  // namespace client
