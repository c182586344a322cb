#include <gtest/gtest.h>

#include <vector>

#include "engine/base/FramePace.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A loop at 50 frames a second (20 ms) whose frames take the given times; the start of each.
std::vector<Clock::time_point> Starts(const std::vector<int>& frameMs) {
    const Clock::time_point zero{};
    Clock::time_point now = zero, due = zero;
    std::vector<Clock::time_point> starts;
    for (int ms : frameMs) {
        now = std::max(now, due);  // sleeping until the frame is due
        starts.push_back(now);
        now += milliseconds(ms);
        due = engine::NextFrameStart(due, milliseconds(20), now);
    }
    return starts;
}

TEST(FramePace, FramesNeverComeFasterThanTheRateAfterALateOne) {
    // A frame of one second among quick ones: the ones after it keep 20 ms apart, not run at once
    // to catch up with the fifty frames it took the time of.
    const std::vector<Clock::time_point> starts = Starts({1, 1000, 1, 1, 1, 1, 1});
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], milliseconds(20)) << "frame " << i;
    EXPECT_EQ(starts[2] - starts[1], milliseconds(1000));
}

TEST(FramePace, FramesOnTimeKeepTheirRhythm) {
    // Frames of 5 and 19 ms start on the rate's own beats, with no drift.
    const std::vector<Clock::time_point> starts = Starts({5, 19, 5, 19, 5});
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i] - Clock::time_point{}, milliseconds(20 * i));
}

}  // namespace
