#include "platform/model2d/ModelClock.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

// Model code runs on the main thread; atomics only keep a stray reader from another thread safe.
std::atomic<bool> sManual{false};
std::atomic<int64_t> sManualMs{0};

int64_t SteadyMs() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int64_t ModelClock::nowMs() { return sManual ? sManualMs.load() : SteadyMs(); }

void ModelClock::setManual(int64_t ms) {
    sManualMs = ms;
    sManual = true;
}

void ModelClock::advance(int64_t ms) {
    if (!sManual) setManual(SteadyMs());
    sManualMs += ms;
}

void ModelClock::useSystem() { sManual = false; }

bool ModelClock::isManual() { return sManual; }

}  // namespace platform
