// Volume fades on a stepped clock: the values written, when the completion runs, and what a
// negative time or a completion that starts the next ramp does.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/base/Time.h"
#include "features/audio/VolumeFade.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

struct Holder : IVolume {
    float value = 0.4f;
    std::vector<float> writes;
    float Volume() override { return value; }
    void SetVolume(float v) override {
        value = v;
        writes.push_back(v);
    }
};

class VolumeFadeTest : public testsupport::EngineTest {
protected:
    // One frame of `game` seconds of game time, then the fade's step, as its owner runs it. The
    // engine caps a frame at 1/3 s, so longer game frames are quarter seconds at a higher scale.
    void Step(VolumeFade& fade, float game) {
        engine::Time::SetTimeScale(game / 0.25f);
        Frames(1, 0.25f);
        engine::Time::SetTimeScale(1);
        fade.Update();
    }
    Holder mHolder;
    int mDone = 0;
    DelegateUtils::VoidDelegate Done() {
        return DelegateUtils::VoidDelegate([this] { ++mDone; });
    }
};

TEST_F(VolumeFadeTest, ALinearRampWritesEachFrameAndLandsOnTheTargetThenCompletesOnce) {
    VolumeFade fade(&mHolder);
    fade.StartFade(1, 0, 2, Done());
    EXPECT_EQ(mHolder.writes, (std::vector<float>{1}));
    for (int i = 0; i < 3; ++i) Step(fade, 0.5f);
    EXPECT_EQ(mDone, 0);
    Step(fade, 0.5f);
    EXPECT_EQ(mHolder.writes, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(mDone, 1);
    Step(fade, 0.5f);
    EXPECT_EQ(mHolder.writes.size(), 5u) << "a finished ramp writes nothing";
    EXPECT_EQ(mDone, 1);

    // The last step lands on the target itself, also where the sum of steps would round near it.
    mHolder.writes.clear();
    fade.StartFade(1, 0.3f, 0.3f, nullptr);
    for (int i = 0; i < 3; ++i) Step(fade, 0.1f);
    EXPECT_EQ(mHolder.writes.back(), 0.3f);
}

TEST_F(VolumeFadeTest, ADurationOfZeroLandsWithinTheCallAndANegativeValueChangesNothing) {
    VolumeFade fade(&mHolder);
    fade.StartFade(0.4f, 0, 0, Done());
    EXPECT_EQ(mHolder.writes, (std::vector<float>{0}));
    EXPECT_EQ(mDone, 1);

    mHolder.writes.clear();
    for (const auto& [from, to, duration] : std::vector<std::tuple<float, float, float>>{
             {0.4f, 0, -1}, {-0.1f, 0, 1}, {0.4f, -1, 1}, {0.4f, 0, std::nanf("")}}) {
        fade.StartFade(from, to, duration, Done());
        Step(fade, 0.5f);
    }
    EXPECT_TRUE(mHolder.writes.empty());
    EXPECT_EQ(mDone, 1);

    // A refused start leaves a ramp under way running, with its completion.
    fade.StartFade(1, 0, 1, Done());
    Step(fade, 0.5f);
    fade.StartFade(0.5f, 1, -1, nullptr);
    Step(fade, 0.5f);
    EXPECT_EQ(mHolder.writes, (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(mDone, 2);
}

TEST_F(VolumeFadeTest, TheRampRunsInScaledGameTimeAndResetDropsItsCompletion) {
    VolumeFade fade(&mHolder);
    fade.StartFade(0, 1, 1, Done());
    engine::Time::SetTimeScale(0.5f);
    Frames(1, 0.25f);
    fade.Update();
    EXPECT_FLOAT_EQ(mHolder.value, 0.125f);
    engine::Time::SetTimeScale(0);
    Frames(1, 0.25f);
    fade.Update();
    EXPECT_FLOAT_EQ(mHolder.value, 0.125f) << "standing still with the game clock";
    engine::Time::SetTimeScale(1);
    fade.Reset();
    Step(fade, 1);
    EXPECT_FLOAT_EQ(mHolder.value, 0.125f) << "stopped where it was";
    EXPECT_EQ(mDone, 0);
}

TEST_F(VolumeFadeTest, ACompletionThatStartsTheNextRampKeepsIt) {
    VolumeFade fade(&mHolder);
    fade.StartFade(1, 0, 0.5f, DelegateUtils::VoidDelegate([&] { fade.StartFade(0, 1, 0.5f, Done()); }));
    Step(fade, 0.5f);
    EXPECT_EQ(mHolder.value, 0);
    Step(fade, 0.5f);
    EXPECT_EQ(mHolder.value, 1);
    EXPECT_EQ(mDone, 1);
}

}  // namespace
