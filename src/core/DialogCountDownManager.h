#pragma once
// Callbacks of the open views at wall-clock deadlines (the end of a sale, the next daily reset),
// each owned by the GUID of the view that asked, so that a view's entries go together. Deadlines
// are keys in ticks of the UTC+8 calendar clock; every countdown runs delayTimeSeconds longer
// than asked. One one-shot timer of TimerManager, armed for the earliest key, serves them all;
// its game clock follows the time scale, so a firing first checks the wall clock and arms again
// when the key is not due yet.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimeUtil.h"
#include "core/global/DelegateUtils.h"

namespace client {

struct DialogCountDownNode {
    std::string mGUID;
    int64_t time = 0;
    std::any param;
    DelegateUtils::ObjectDelegate callback;
};

class DialogCountDownManager : public Singleton<DialogCountDownManager> {
public:
    DialogCountDownManager();
    // Disarms the timer, which would call a manager that is gone.
    ~DialogCountDownManager() override;
    void Init() override;
    // Forgets every entry and disarms the timer; calls nothing.
    void Final() override;

    // Runs the callback `interval` seconds (plus the delay) from now.
    void AddTimer(float interval, const std::string& mGUID, DelegateUtils::ObjectDelegate callback, std::any param);
    // At a configuration time (six numbers, UTC+8 wall clock); any other list adds nothing.
    void AddTimer(const std::vector<uint32_t>& timeList, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                  std::any param);
    // At a calendar time of the UTC+8 clock, of UTC, or of the device's local clock.
    void AddTimerByE8DateTime(DateTime date, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                              std::any param);
    void AddTimerbyUtcDateTime(DateTime date, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                               std::any param);
    void AddTimerbyLocalDateTime(DateTime date, const std::string& mGUID, DelegateUtils::ObjectDelegate callback,
                                 std::any param);

    // The entries of that callback and owner (of every owner for an empty GUID).
    void Remove(const DelegateUtils::ObjectDelegate& callback, const std::string& mGUID);
    // Every entry of the owner.
    void Remove(const std::string& mGUID);
    // The key and all its entries.
    void Remove(int64_t key);
    void RemoveKeyList(const std::vector<int64_t>* removeList);

    // ---- inner steps
    // Files the entry under its key (now + interval + delay, in UTC+8 ticks).
    void Push(float interval, const std::string& mGUID, DelegateUtils::ObjectDelegate callback, std::any param);
    // Arms the shared timer for the earliest key (nothing while there is none).
    void Fire();
    void DialogCountDownCallback();
    // Runs the earliest key's entries when it is due (under a second left), else arms again.
    void Pop();
    void ToNext();
    std::optional<int64_t> Peek();
    // Whole seconds from now to the key, rounded toward zero.
    float GetSeconds(int64_t key);
    void SortKeyList();

    static constexpr float delayTimeSeconds = 10.0f;
    // The distinct keys, ascending; each has a non-empty list in the map.
    std::vector<int64_t> mKeyList;
    std::map<int64_t, std::vector<DialogCountDownNode>> mDialogCountDownNodeDic;

private:
    // Now on the UTC+8 calendar clock, to whole seconds, in ticks.
    static int64_t NowE8Ticks();
    // After a removal: keys left without entries go, and the timer follows the earliest left.
    void DropEmptyKeys();
    DelegateUtils::VoidDelegate TimerCallback();
};

}  // namespace client
