/*
 * Keeps a journal of calls and a queue of delayed completions in one shared state behind a mutex.
 * CompleteLater stamps an entry with the current frame and engine generation; the ticker then
 * calls Tick, which sorts the queue into entries to drop, keep or run. Hold and FailNext steer
 * that choice by name, and Reset empties the whole state.
 */
#include "core/standin/StandIn.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "core/Hotfix.h"
#include "core/SingletonComponent.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"

namespace client {

namespace {

struct Pending {
    std::string name;
    std::function<void(bool)> complete;
    int frame = 0;
    int generation = 0;
};

struct State {
    std::mutex lock;
    std::vector<std::string> calls;
    std::set<std::string> held;
    // A multiset, so two FailNext calls for one name fail two completions. Holds sit in a plain
    // set, where one release undoes repeated holds.
    std::multiset<std::string> failures;
    std::vector<Pending> pending;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
State& S() {
    static State s;
    return s;
}

// Drives the pending completions once per frame.
class StandInTicker : public SingletonComponent<StandInTicker> {
public:
    void Init() override {}
    void Final() override {}

protected:
    void Update() override { StandIn::Tick(); }
};

}  // namespace

void StandIn::Record(const std::string& call) {
    HOTFIX_STATIC_VOID(StandIn, Record, 0, call);
    std::lock_guard<std::mutex> guard(S().lock);
    S().calls.push_back(call);
}

std::vector<std::string> StandIn::Calls() {
    HOTFIX_STATIC_FN(StandIn, Calls, 0);
    std::lock_guard<std::mutex> guard(S().lock);
    return S().calls;
}

void StandIn::ClearCalls() {
    HOTFIX_STATIC_VOID(StandIn, ClearCalls, 0);
    std::lock_guard<std::mutex> guard(S().lock);
    S().calls.clear();
}

void StandIn::CompleteLater(const std::string& name, std::function<void(bool)> complete) {
    HOTFIX_STATIC_VOID(StandIn, CompleteLater, 0, name, complete);
    {
        std::lock_guard<std::mutex> guard(S().lock);
        S().pending.push_back(Pending{name, std::move(complete), engine::Time::frameCount(), engine::Engine::generation()});
    }
    // Called after the lock is released; the ticker is what later drains the queue.
    StandInTicker::GetInstance();
}

void StandIn::Hold(const std::string& name, bool hold) {
    HOTFIX_STATIC_VOID(StandIn, Hold, 0, name, hold);
    std::lock_guard<std::mutex> guard(S().lock);
    if (hold)
        S().held.insert(name);
    else
        S().held.erase(name);
}

bool StandIn::IsHeld(const std::string& name) {
    HOTFIX_STATIC_FN(StandIn, IsHeld, 0, name);
    std::lock_guard<std::mutex> guard(S().lock);
    return S().held.count(name) > 0;
}

void StandIn::FailNext(const std::string& name) {
    HOTFIX_STATIC_VOID(StandIn, FailNext, 0, name);
    std::lock_guard<std::mutex> guard(S().lock);
    S().failures.insert(name);
}

void StandIn::Reset() {
    HOTFIX_STATIC_VOID(StandIn, Reset, 0);
    std::lock_guard<std::mutex> guard(S().lock);
    S().calls.clear();
    S().held.clear();
    S().failures.clear();
    S().pending.clear();
}

void StandIn::Tick() {
    HOTFIX_STATIC_VOID(StandIn, Tick, 0);
    std::vector<std::pair<std::function<void(bool)>, bool>> due;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        const int frame = engine::Time::frameCount();
        const int generation = engine::Engine::generation();
        std::vector<Pending> keep;
        for (Pending& p : S().pending) {
            if (p.generation != generation) continue;  // from an engine run that has ended
            // An entry queued in frame 10 is kept while the frame is still 10 and becomes due in
            // frame 11, or later if its name is held.
            if (p.frame >= frame || S().held.count(p.name)) {
                keep.push_back(std::move(p));
                continue;
            }
            bool success = true;
            auto f = S().failures.find(p.name);
            // Erasing by iterator uses up one failure, not every one of that name. A held entry
            // never gets here, so its failure stays waiting.
            if (f != S().failures.end()) {
                S().failures.erase(f);
                success = false;
            }
            due.emplace_back(std::move(p.complete), success);
        }
        S().pending = std::move(keep);
    }
    // Runs after the lock is released: the mutex is not recursive, and a completion may call
    // Record or CompleteLater again.
    for (auto& [complete, success] : due)
        if (complete) complete(success);
}

std::string StandIn::Number(double value) {
    HOTFIX_STATIC_FN(StandIn, Number, 0, value);
    char buf[32];
    // %g keeps six significant digits, so 1234567 becomes "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

}  // namespace client
