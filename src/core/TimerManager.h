#pragma once
// Delayed callbacks. One-shot timers run on the manager's own game clock (scaled frame time,
// advanced only by Update, which the frame loop calls from the login state on); at most one
// fires per frame, earliest fire time first, equal times in the order added. Local timers run on
// real time and fire at a fixed period, at most once per frame, without catching up.
#include <any>
#include <memory>
#include <vector>

#include "core/LogicTimer.h"
#include "core/Singleton.h"
#include "core/Timer.h"

namespace client {

class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager();

    void AddTimer(float interval, std::any param, DelegateUtils::ObjectDelegate callback,
                  DelegateUtils::ObjectDelegate onTick);
    void AddTimer(float interval, DelegateUtils::VoidDelegate callback, DelegateUtils::ObjectDelegate onTick);
    // Inserts a timer whose fire time is already set.
    void AddTimer(std::shared_ptr<Timer> timer);
    // Removes every pending timer whose callback of that form equals `callback`.
    void RemoveTimer(const DelegateUtils::ObjectDelegate& callback);
    void RemoveTimer(const DelegateUtils::VoidDelegate& callback);

    void Update();
    void Init() override;
    // Clock back to 0, both lists emptied; nothing is called.
    void Final() override;
    // Both lists emptied; the clock stays.
    void Destory();

    std::shared_ptr<LogicTimer> SetLocalTimer(float nElapse, _OnTimer handler);
    // Nothing changes while a valid local timer of that id exists.
    void SetLocalTimer(TimerID nEvent, float nElapse, _OnTimer handler);
    std::shared_ptr<LogicTimer> GetLocalTimer(uint32_t nEvent);
    // Marks the first record of that id, valid or not, and no other.
    void KillLocalTimer(TimerID nEvent);
    // Killed records not yet swept included.
    int32_t GetLocalTimerCount();

private:
    void UpdateLocalTimers();
    void AppendLocalTimer(int32_t id, float nElapse, _OnTimer handler);

    float time = 0;
    std::vector<std::shared_ptr<Timer>> timerList;
    std::vector<std::shared_ptr<LogicTimer>> mListLocalTimer;
    int32_t mLocalTimerID = 1;
};

}  // namespace client
