/*
 * Destroys the coroutine frame a Routine still owns, and passes each suspension to the Scheduler,
 * which notes the wait or nested routine in the record held by the promise.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

void Routine::WaitAwaiter::await_suspend(Handle h) { Scheduler::SetWait(h.promise().record, std::move(wait)); }

void Routine::NestedAwaiter::await_suspend(Handle parent) { Scheduler::PushChild(parent.promise().record, child); }

}  // namespace engine
