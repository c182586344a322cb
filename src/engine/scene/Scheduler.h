#pragma once
// Internal: the runner of routines and delayed calls behind Behaviour. Not for game code.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

namespace routine_detail {
// One started routine: the stack of its nested routines (innermost last) and what the innermost
// waits for.
struct Record {
    int id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<Lifetime> ownerLife;
    std::string name;
    std::vector<Routine::Handle> stack;
    Wait wait;
    int waitFrame = 0;  // frame in which the wait began
    double until = 0;   // Seconds, RealSeconds: the clock value to reach
    bool running = false;
    bool dead = false;
};
}  // namespace routine_detail

class Scheduler {
public:
    static Coroutine Start(Behaviour* owner, std::string name, Routine routine);
    static void Stop(Behaviour* owner, int id);
    static void StopNamed(Behaviour* owner, std::string_view name);
    static void StopAll(Behaviour* owner);

    static void Invoke(Behaviour* owner, std::string method, float delay, float rate);
    // An empty method name cancels every delayed call of the owner.
    static void CancelInvoke(Behaviour* owner, std::string_view method);
    static bool IsInvoking(const Behaviour* owner, std::string_view method, bool anyMethod);

    // Frame passes: delayed calls and routines after Update, routines waiting for the end of the
    // frame at its end.
    static void InvokePass();
    static void ResumePass();
    static void EndOfFramePass();

    // The behaviour is destroyed: its routines end and its delayed calls are dropped.
    static void ForgetOwner(Behaviour* owner);
    static void Clear();

    // Called by the awaiters of Routine.h.
    static void SetWait(routine_detail::Record* record, routine_detail::Wait wait);
    static void PushChild(routine_detail::Record* record, Routine::Handle child);

private:
    static void Step(routine_detail::Record* record);
    static void Kill(routine_detail::Record* record);
    static void Free(routine_detail::Record* record);
    static void Cleanup();
};

}  // namespace engine
