#pragma once
// Routines: C++20 coroutines that the engine resumes once per frame, started on a behaviour and
// ended when its object is deactivated or destroyed. A routine is a function that returns
// engine::Routine and waits with co_await:
//
//     engine::Routine UIFade::FadeOut(float seconds) {
//         co_await engine::WaitForSeconds(seconds);   // game time (stands still at time scale 0)
//         co_await engine::NextFrame();               // the next frame
//         co_await engine::WaitForEndOfFrame();       // the end of this frame
//         co_await engine::WaitUntil([this] { return mDone; });
//         co_await mAnimatorOperation;                // a CustomYieldInstruction
//         co_await Blink(3);                          // another routine, run to its end
//         Hide();
//     }                                               // (a routine without a wait ends with co_return;)
//     StartCoroutine(FadeOut(0.5f));
//
// The first step runs inside StartCoroutine, up to the first wait. docs/engine.md gives when each
// wait resumes within a frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A wait of game code's own: asked when the routine starts waiting on it and then once per frame;
// the routine goes on as soon as it answers false.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// The waits, used as `co_await engine::WaitForSeconds(0.5f)`.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

namespace routine_detail {
struct Record;
enum class WaitKind { Immediate, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Custom };
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0;
    std::function<bool()> until;  // Until: go on when it answers true
    CustomYieldInstruction* custom = nullptr;
    std::shared_ptr<CustomYieldInstruction> ownedCustom;
    bool Done();  // for Until and Custom
};
}  // namespace routine_detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        routine_detail::Wait wait;
        bool await_ready() {
            return (wait.kind == routine_detail::WaitKind::Until || wait.kind == routine_detail::WaitKind::Custom) &&
                   wait.Done();
        }
        void await_suspend(Handle h);
        void await_resume() {}
    };
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() {}
    };

    struct promise_type {
        routine_detail::Record* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static WaitAwaiter Make(routine_detail::WaitKind kind, float seconds = 0) {
            WaitAwaiter a;
            a.wait.kind = kind;
            a.wait.seconds = seconds;
            return a;
        }
        WaitAwaiter await_transform(NextFrame) { return Make(routine_detail::WaitKind::NextFrame); }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return Make(routine_detail::WaitKind::EndOfFrame); }
        WaitAwaiter await_transform(WaitForSeconds w) { return Make(routine_detail::WaitKind::Seconds, w.seconds); }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return Make(routine_detail::WaitKind::RealSeconds, w.seconds);
        }
        WaitAwaiter await_transform(WaitUntil w) {
            WaitAwaiter a = Make(routine_detail::WaitKind::Until);
            a.wait.until = std::move(w.predicate);
            return a;
        }
        WaitAwaiter await_transform(WaitWhile w) {
            WaitAwaiter a = Make(routine_detail::WaitKind::Until);
            a.wait.until = [p = std::move(w.predicate)] { return !p || !p(); };
            return a;
        }
        // The instruction must outlive the wait: a local of the routine, or a temporary of the
        // co_await expression itself.
        template <class C>
            requires std::is_base_of_v<CustomYieldInstruction, std::remove_cvref_t<C>>
        WaitAwaiter await_transform(C&& c) {
            WaitAwaiter a = Make(routine_detail::WaitKind::Custom);
            a.wait.custom = &c;
            return a;
        }
        template <class C>
            requires std::is_base_of_v<CustomYieldInstruction, C>
        WaitAwaiter await_transform(std::shared_ptr<C> c) {
            WaitAwaiter a = Make(routine_detail::WaitKind::Custom);
            a.wait.custom = c.get();
            a.wait.ownedCustom = std::move(c);
            return a;
        }
        NestedAwaiter await_transform(Routine&& r) { return {r.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is dropped without running.
    ~Routine();

    // Holds a routine that has not been started.
    explicit operator bool() const { return static_cast<bool>(mHandle); }
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    explicit Routine(Handle h) : mHandle(h) {}
    Handle mHandle;
};

// What StartCoroutine gives back: the key to stop that routine. Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return mId != 0; }
    int id() const { return mId; }
    bool operator==(const Coroutine&) const = default;

private:
    friend class Scheduler;
    explicit Coroutine(int id) : mId(id) {}
    int mId = 0;
};

}  // namespace engine
