// The frame-driven interpolator on the engine's frame times: proportions per frame, one finish
// call, nothing while not playing, and a concrete interpolator's clamped value.
#include <gtest/gtest.h>

#include "core/Lerp.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

namespace {

// What a concrete interpolator does: the base's progress, then the value.
class ProbeLerp : public client::Lerp<engine::Vector3> {
public:
    int finishes = 0;
    int resets = 0;
    bool Update() override {
        if (!Lerp::Update()) return false;
        mCurrentValue = LerpValue();
        return true;
    }

protected:
    void OnFinish() override { ++finishes; }
    void OnReset() override { ++resets; }
};

class LerpTest : public testsupport::EngineTest {
protected:
    // Frames of 0.5 s of game time (the engine caps a frame's real time at 1/3 s).
    void HalfSecondFrame() {
        engine::Time::SetTimeScale(2.0f);
        engine::Engine::Step(0.25f);
        ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f);
    }
};

TEST_F(LerpTest, TwoSecondsInHalfSecondFrames) {
    ProbeLerp lerp;
    EXPECT_FLOAT_EQ(lerp.mStep, 1.0f);
    EXPECT_FLOAT_EQ(lerp.mStepRate, 1.0f);
    lerp.Reset();
    lerp.mOriginalValue = {0, 0, 0};
    lerp.mTargetValue = {4, -8, 2};
    lerp.mStep = 0.5f;
    lerp.mIsPlaying = true;

    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        HalfSecondFrame();
        EXPECT_TRUE(lerp.Update());
        EXPECT_FLOAT_EQ(lerp.mProportion, expected[i]);
        EXPECT_EQ(lerp.finishes, i == 3 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(lerp.mCurrentValue.x, 4.0f);
    EXPECT_FLOAT_EQ(lerp.mCurrentValue.y, -8.0f);
    EXPECT_TRUE(lerp.IsFinish());
    EXPECT_TRUE(lerp.mIsPlaying);  // the owner clears it

    HalfSecondFrame();
    EXPECT_FALSE(lerp.Update());
    EXPECT_FLOAT_EQ(lerp.mProportion, 1.0f);
    EXPECT_EQ(lerp.finishes, 1);
}

TEST_F(LerpTest, NothingMovesWhileNotPlayingAndTheValueIsClamped) {
    ProbeLerp lerp;
    lerp.mTargetValue = {10, 0, 0};
    HalfSecondFrame();
    EXPECT_FALSE(lerp.Update());
    EXPECT_FLOAT_EQ(lerp.mProportion, 0.0f);

    lerp.mIsPlaying = true;
    lerp.mStep = 1.5f;
    lerp.mStepRate = 2.0f;  // 1.5 of progress per half second: overshoots
    HalfSecondFrame();
    EXPECT_TRUE(lerp.Update());
    EXPECT_FLOAT_EQ(lerp.mProportion, 1.5f);
    EXPECT_FLOAT_EQ(lerp.mCurrentValue.x, 10.0f);

    lerp.Reset();
    EXPECT_FLOAT_EQ(lerp.mProportion, 0.0f);
    EXPECT_FALSE(lerp.mIsPlaying);
    EXPECT_EQ(lerp.resets, 1);  // the constructor's Reset reaches only the base's hook

    lerp.SetFinish();
    EXPECT_TRUE(lerp.IsFinish());
    EXPECT_FLOAT_EQ(lerp.mCurrentValue.x, 10.0f);
}

}  // namespace
