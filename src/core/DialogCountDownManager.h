#pragma once
// One-shot wall-clock timers of the open views, keyed by the moment they fire on the game's
// calendar clock (UTC+8, in ticks) and owned by a GUID (a view's identity), so that a view's
// timers go together. A timer fires delayTimeSeconds after its moment: every registration filed
// under one moment fires together, in filing order, from one timer of TimerManager armed for the
// earliest moment. Stand-in (docs/stand-ins.md): the registrations and removals the views use.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimeUtil.h"
#include "core/global/DelegateUtils.h"

namespace client {

class DialogCountDownManager : public Singleton<DialogCountDownManager> {
public:
    // Added to every delay: a registration fires this long after its moment.
    static constexpr int32_t delayTimeSeconds = 10;

    struct Node {
        std::string guid;
        DelegateUtils::ObjectDelegate callback;
        std::any param;
    };

    DialogCountDownManager();
    // Disarms the timer, which would call a manager that is gone.
    ~DialogCountDownManager() override;
    void Init() override;
    // Forgets every registration and disarms the timer.
    void Final() override;

    // Fires `interval` seconds (plus the delay) from now.
    void AddTimer(float interval, const std::string& guid, DelegateUtils::ObjectDelegate callback, std::any param);
    // A UTC+8 wall-clock time of six numbers (year, month, day, hour, minute, second); any other
    // list registers nothing.
    void AddTimer(const std::vector<uint32_t>& date, const std::string& guid, DelegateUtils::ObjectDelegate callback,
                  std::any param);
    // A date on the UTC+8 clock, on the UTC clock, or on the device's local clock.
    void AddTimerByE8DateTime(DateTime date, const std::string& guid, DelegateUtils::ObjectDelegate callback, std::any param);
    void AddTimerbyUtcDateTime(DateTime date, const std::string& guid, DelegateUtils::ObjectDelegate callback, std::any param);
    void AddTimerbyLocalDateTime(DateTime date, const std::string& guid, DelegateUtils::ObjectDelegate callback,
                                 std::any param);
    // Every registration of the GUID.
    void Remove(const std::string& guid);
    // Every registration with that callback and GUID (an empty GUID: of every owner).
    void Remove(const DelegateUtils::ObjectDelegate& callback, const std::string& guid);

    // Test hook: the moments registrations are filed under (UTC+8 ticks), earliest first.
    std::vector<int64_t> StandInMoments();

private:
    static int64_t NowE8Ticks();
    void File(int64_t delayTicks, const std::string& guid, DelegateUtils::ObjectDelegate callback, std::any param);
    // One timer of TimerManager, for the earliest moment (none when nothing is filed).
    void Arm();
    void OnTimer();

    std::map<int64_t, std::vector<Node>> mTimers;
};

}  // namespace client
