#include "support/Stepping.h"

#include <thread>

namespace testsupport {

namespace {
// Between frames the other threads get the processor; a frame's worth of CPU is not burned waiting.
void Yield() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
}  // namespace

bool StepUntilEvent(const FrameFn& frame, const std::function<bool()>& pred, std::chrono::milliseconds wallCap,
                    float dt) {
    const auto deadline = std::chrono::steady_clock::now() + wallCap;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline) return pred();
        frame(dt);
        Yield();
    }
    return true;
}

bool StepWithin(const FrameFn& frame, const std::function<bool()>& pred, float simSeconds, float dt,
                std::chrono::milliseconds wallCap) {
    const auto deadline = std::chrono::steady_clock::now() + wallCap;
    // Counted in frames, so that float sums do not add or drop one.
    const int frames = static_cast<int>(simSeconds / dt + 0.5f);
    for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
        if (pred()) return true;
        frame(dt);
        Yield();
    }
    return pred();
}

void StepFor(const FrameFn& frame, float simSeconds, float dt) {
    StepWithin(frame, [] { return false; }, simSeconds, dt);
}

bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds wallCap) {
    const auto deadline = std::chrono::steady_clock::now() + wallCap;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline) return pred();
        Yield();
    }
    return true;
}

}  // namespace testsupport
