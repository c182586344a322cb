/*
 * Runs behaviours' routines and their delayed calls by method name. Each routine has a Record with
 * a stack of coroutine handles: Step resumes the top one, the awaiters answer through SetWait or
 * PushChild, and a frame pass steps the record again once its wait is over. Cancelled or finished
 * records are marked dead and stay listed until Cleanup, so a pass can meet them and must check.
 * Records also hold their owner's Lifetime, which the passes test before they run anything for
 * that owner.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using routine_detail::Record;
using routine_detail::Wait;
using routine_detail::WaitKind;

// A pending call. The owner pointer does not keep the behaviour alive, so ownerLife is tested
// before the call is made.
struct InvokeRecord {
    int id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<Lifetime> ownerLife;
    std::string method;
    double due = 0;
    float rate = 0;  // 0: once
    int frame = 0;   // frame of the last scheduling or call; a call comes on a later frame
    bool dead = false;
};

struct SchedulerState {
    std::vector<std::shared_ptr<Record>> routines;
    std::vector<std::shared_ptr<InvokeRecord>> invokes;
    // Starts at 1 because id 0 marks an empty Coroutine. Routines and delayed calls draw from the
    // same counter.
    int nextId = 1;
};

SchedulerState& Sched() {
    static SchedulerState s;
    return s;
}

// Rethrowing is how the type behind an exception_ptr is found; anything not derived from
// std::exception is logged without details.
void ReportException(const std::exception_ptr& error, const Object* context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(&e, context);
    } catch (...) {
        Debug::LogException(nullptr, context);
    }
}

Wait WaitOf(WaitKind kind) {
    Wait w;
    w.kind = kind;
    return w;
}

bool OwnerAlive(const std::shared_ptr<Lifetime>& life) { return life && life->alive.load(std::memory_order_acquire); }

}  // namespace

// A missing predicate or instruction counts as done, so such a wait cannot hang the routine.
bool routine_detail::Wait::Done() {
    if (kind == WaitKind::Until) return !until || until();
    if (kind == WaitKind::Custom) return !custom || !custom->keepWaiting();
    return true;
}

// ---------------------------------------------------------------- routines

Coroutine Scheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    if (!routine) return {};
    if (!IsAlive(owner) || !owner->gameObject()) return {};
    GameObject* go = owner->gameObject();
    if (!go->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + go->name() + "' is inactive!", owner);
        return {};
    }
    auto record = std::make_shared<Record>();
    record->id = Sched().nextId++;
    record->owner = owner;
    record->ownerLife = owner->lifetime();
    record->name = std::move(name);
    // Ownership of the frame passes to the record's stack. On the early returns above, the Routine
    // parameter still owns it and drops it without running.
    Routine::Handle h = routine.Release();
    // Set before the first resume, because the awaiters find the record through the promise.
    h.promise().record = record.get();
    record->stack.push_back(h);
    // Listed before the first step, so a stop call made inside that step can find it.
    Sched().routines.push_back(record);
    int id = record->id;
    // The routine may already end here. The caller still gets a non-empty key, and stopping with
    // it does nothing.
    Step(record.get());
    return Coroutine(id);
}

void Scheduler::SetWait(Record* record, Wait wait) {
    if (!record) return;
    record->wait = std::move(wait);
    // Timed and predicate waits need a later frame than this one: WaitForSeconds(0) begun in frame
    // 10 resumes in frame 11 at the earliest.
    record->waitFrame = Time::frameCount();
    if (record->wait.kind == WaitKind::Seconds) record->until = static_cast<double>(Time::time()) + record->wait.seconds;
    if (record->wait.kind == WaitKind::RealSeconds)
        record->until = static_cast<double>(Time::realtimeSinceStartup()) + record->wait.seconds;
}

void Scheduler::PushChild(Record* record, Routine::Handle child) {
    if (!record) {
        // Release() has left the child without another owner, so it is destroyed here.
        child.destroy();
        return;
    }
    child.promise().record = record;
    record->stack.push_back(child);
    // Tells Step to loop and run the child at once instead of waiting for a frame.
    record->wait = WaitOf(WaitKind::Immediate);
}

// Resumes the innermost routine until one waits, the stack empties or the record is killed. A
// parent awaiting a child that never waits runs parent, child, parent within one call.
void Scheduler::Step(Record* r) {
    // While this is set, Kill just marks the record: the frame being executed must not be
    // destroyed under itself.
    r->running = true;
    while (!r->dead && !r->stack.empty()) {
        Routine::Handle top = r->stack.back();
        r->wait = WaitOf(WaitKind::NextFrame);
        top.resume();
        if (top.done()) {
            // Copied out first, since the promise holding it is destroyed with the frame.
            std::exception_ptr error = top.promise().error;
            r->stack.pop_back();
            top.destroy();
            if (error) {
                ReportException(error, OwnerAlive(r->ownerLife) ? r->owner : nullptr);
                // An exception in a nested routine ends the whole stack; the waiting parents are
                // freed without being resumed.
                r->dead = true;
            }
            continue;  // the routine that waited on it goes on at once
        }
        if (r->wait.kind != WaitKind::Immediate) break;  // else a nested routine was pushed: run it
    }
    r->running = false;
    if (r->stack.empty()) r->dead = true;
    if (r->dead) Free(r);
}

void Scheduler::Free(Record* r) {
    r->dead = true;
    // Innermost first; a frame's locals go with it.
    while (!r->stack.empty()) {
        Routine::Handle h = r->stack.back();
        // Popped before destruction, because destructors of the frame's locals may call back into
        // the scheduler. The dead flag set above makes a Kill from there return at once.
        r->stack.pop_back();
        h.destroy();
    }
    // Also releases the predicate and any shared instruction the wait held.
    r->wait = Wait{};
}

void Scheduler::Kill(Record* r) {
    if (r->dead) return;
    r->dead = true;
    if (!r->running) Free(r);  // a running routine is freed when its step returns
}

void Scheduler::Stop(Behaviour* owner, int id) {
    for (auto& r : Sched().routines)
        if (r->owner == owner && r->id == id) Kill(r.get());
}

void Scheduler::StopNamed(Behaviour* owner, std::string_view name) {
    // A copy, because freeing a routine runs destructors that may start others and grow the live
    // list.
    std::vector<std::shared_ptr<Record>> list = Sched().routines;
    for (auto& r : list)
        if (r->owner == owner && !r->dead && r->name == name) Kill(r.get());
}

void Scheduler::StopAll(Behaviour* owner) {
    std::vector<std::shared_ptr<Record>> list = Sched().routines;
    for (auto& r : list)
        if (r->owner == owner) Kill(r.get());
}

void Scheduler::ResumePass() {
    int frame = Time::frameCount();
    double now = Time::time();
    double real = Time::realtimeSinceStartup();
    // A copy, because a step may start routines. Those take their first step inside Start and are
    // not visited again in this pass.
    std::vector<std::shared_ptr<Record>> list = Sched().routines;
    for (auto& r : list) {
        if (r->dead || r->running) continue;
        if (!OwnerAlive(r->ownerLife)) {
            Kill(r.get());
            continue;
        }
        bool later = frame > r->waitFrame;
        bool go = false;
        switch (r->wait.kind) {
            case WaitKind::Immediate: go = true; break;
            case WaitKind::NextFrame: go = later; break;
            // Left for EndOfFramePass.
            case WaitKind::EndOfFrame: go = false; break;
            case WaitKind::Seconds: go = later && now >= r->until; break;
            case WaitKind::RealSeconds: go = later && real >= r->until; break;
            case WaitKind::Until:
            // The predicate is not asked again in the frame the wait began; await_ready has
            // already asked it then.
            case WaitKind::Custom: go = later && r->wait.Done(); break;
        }
        if (go) Step(r.get());
    }
    Cleanup();
}

// Gathers the waiting routines before stepping them, so one that waits for the end of frame again
// is not stepped twice in this pass.
void Scheduler::EndOfFramePass() {
    std::vector<std::shared_ptr<Record>> list;
    for (auto& r : Sched().routines)
        if (!r->dead && r->wait.kind == WaitKind::EndOfFrame) list.push_back(r);
    for (auto& r : list) {
        // An earlier routine of this pass may have stopped this one since the list was made.
        if (r->dead || r->running || r->wait.kind != WaitKind::EndOfFrame) continue;
        if (!OwnerAlive(r->ownerLife)) {
            Kill(r.get());
            continue;
        }
        Step(r.get());
    }
    Cleanup();
}

void Scheduler::Cleanup() {
    // A dead record that is still running is kept, as its Step has yet to free it; a later Cleanup
    // removes it.
    std::erase_if(Sched().routines, [](const std::shared_ptr<Record>& r) { return r->dead && !r->running; });
    std::erase_if(Sched().invokes, [](const std::shared_ptr<InvokeRecord>& r) { return r->dead; });
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::Invoke(Behaviour* owner, std::string method, float delay, float rate) {
    if (!IsAlive(owner)) return;
    // Checked when scheduling, so an unknown name is reported at the caller and not when the call
    // falls due.
    if (!ComponentFactory::HasMethod(*owner, method)) {
        Debug::LogError("Trying to Invoke method: " + ComponentFactory::TypeName(*owner) + "." + method +
                            " couldn't be called.",
                        owner);
        return;
    }
    auto rec = std::make_shared<InvokeRecord>();
    rec->id = Sched().nextId++;
    rec->owner = owner;
    rec->ownerLife = owner->lifetime();
    rec->method = std::move(method);
    // A negative delay counts as 0. Even then the frame number below holds the call back to a
    // later frame.
    rec->due = static_cast<double>(Time::time()) + std::max(0.0f, delay);
    rec->rate = rate;
    rec->frame = Time::frameCount();
    Sched().invokes.push_back(std::move(rec));
}

// An empty method name cancels all of the owner's calls. Marking the shared records also reaches
// calls that a running InvokePass has already gathered.
void Scheduler::CancelInvoke(Behaviour* owner, std::string_view method) {
    for (auto& r : Sched().invokes)
        if (r->owner == owner && (method.empty() || r->method == method)) r->dead = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view method, bool anyMethod) {
    for (auto& r : Sched().invokes)
        if (!r->dead && r->owner == owner && (anyMethod || r->method == method)) return true;
    return false;
}

void Scheduler::InvokePass() {
    int frame = Time::frameCount();
    double now = Time::time();
    std::vector<std::shared_ptr<InvokeRecord>> due;
    for (auto& r : Sched().invokes)
        if (!r->dead && frame > r->frame && now >= r->due) due.push_back(r);
    // Calls run by due time, not by when they were scheduled: 1.0 comes before 1.2. Equal times
    // keep their list order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& r : due) {
        if (r->dead) continue;  // cancelled by an earlier call of this pass
        if (!OwnerAlive(r->ownerLife)) {
            r->dead = true;
            continue;
        }
        // Updated before the call, so the method can cancel its own repetition, and a single call
        // no longer counts as pending while it runs.
        if (r->rate > 0) {
            // Counted from the due time, not from now: due 1.0, rate 0.5 and a frame at 1.2 give
            // 1.5. After a long frame the missed calls are made up one per frame.
            r->due += r->rate;
            r->frame = frame;
        } else {
            r->dead = true;
        }
        try {
            ComponentFactory::CallMethod(*r->owner, r->method);
        } catch (const std::exception& e) {
            Debug::LogException(&e, r->owner);
        }
    }
    Cleanup();
}

// ---------------------------------------------------------------- ends

void Scheduler::ForgetOwner(Behaviour* owner) {
    StopAll(owner);
    CancelInvoke(owner, {});
}

void Scheduler::Clear() {
    std::vector<std::shared_ptr<Record>> list = Sched().routines;
    // A routine that gets here from its own step is just marked. Whoever called Step holds a
    // shared pointer, so the record outlives the clearing below.
    for (auto& r : list) Kill(r.get());
    Sched().routines.clear();
    Sched().invokes.clear();
}

// ---------------------------------------------------------------- Behaviour

Coroutine Behaviour::StartCoroutine(Routine routine) { return Scheduler::Start(this, {}, std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
    return Scheduler::Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (routine) Scheduler::Stop(this, routine.id());
}

void Behaviour::StopCoroutine(std::string_view name) { Scheduler::StopNamed(this, name); }

void Behaviour::StopAllCoroutines() { Scheduler::StopAll(this); }

void Behaviour::Invoke(std::string methodName, float time) { Scheduler::Invoke(this, std::move(methodName), time, 0); }

void Behaviour::InvokeRepeating(std::string methodName, float time, float repeatRate) {
    // Written as a negated comparison so that NaN is refused too. A rate of 0 would mean a single
    // call to the scheduler.
    if (!(repeatRate > 0.00001f)) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001F", this);
        return;
    }
    Scheduler::Invoke(this, std::move(methodName), time, repeatRate);
}

void Behaviour::CancelInvoke() { Scheduler::CancelInvoke(this, {}); }

void Behaviour::CancelInvoke(std::string_view methodName) {
    // An empty name is ignored here, because the scheduler would take it as cancelling everything.
    if (!methodName.empty()) Scheduler::CancelInvoke(this, methodName);
}

bool Behaviour::IsInvoking() const { return Scheduler::IsInvoking(this, {}, true); }

bool Behaviour::IsInvoking(std::string_view methodName) const { return Scheduler::IsInvoking(this, methodName, false); }

}  // namespace engine
