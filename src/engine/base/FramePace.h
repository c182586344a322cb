#pragma once
// The pace of a frame loop held to a frame rate.
#include <algorithm>
#include <chrono>

namespace engine {

// When the next frame may start, given when the last one was due and when it ended. A frame run
// late is not made up by a burst of quick ones: frames never come faster than the rate, so that
// what counts frames (a click interval, a screen held still for some frames) counts time too.
inline std::chrono::steady_clock::time_point NextFrameStart(std::chrono::steady_clock::time_point due,
                                                            std::chrono::steady_clock::duration frameTime,
                                                            std::chrono::steady_clock::time_point ended) {
    return std::max(due + frameTime, ended);
}

}  // namespace engine
