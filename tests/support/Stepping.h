#pragma once
// The one way tests step frames while another thread (a loopback server, a connect, a download
// worker) does its part in real time. Frames advance the simulated clock; what another thread
// brings is waited for as an event under a wall cap of seconds. A simulated bound on such an
// event is no bound at all on a loaded machine: twenty frames are a few milliseconds of real time.
#include <chrono>
#include <functional>

namespace testsupport {

// One frame of the game as the test steps it (the engine, and the timers where a fixture has them).
using FrameFn = std::function<void(float dt)>;

constexpr std::chrono::milliseconds kEventWallCap{20000};

// Frames of dt until pred holds, with no bound on the frames, for at most wallCap of real time.
// For what another thread brings, where the frames that pass on the way do not matter.
bool StepUntilEvent(const FrameFn& frame, const std::function<bool()>& pred,
                    std::chrono::milliseconds wallCap = kEventWallCap, float dt = 0.05f);

// Frames of dt until pred holds or simSeconds of frame time have passed, for what the client's own
// clock brings (a timer, a timeout); the same wall cap.
bool StepWithin(const FrameFn& frame, const std::function<bool()>& pred, float simSeconds, float dt = 0.05f,
                std::chrono::milliseconds wallCap = kEventWallCap);

// Exactly simSeconds of frames of dt.
void StepFor(const FrameFn& frame, float simSeconds, float dt = 0.05f);

// No frames: until pred holds (another thread's work on what the client already did), at most wallCap.
bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds wallCap = kEventWallCap);

}  // namespace testsupport
