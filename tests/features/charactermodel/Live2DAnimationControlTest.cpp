// The animation control on stepped clocks: motions by name, sequences, repetition and idle
// choice, eye blinking and breathing, and the loading of its motion and expression assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"

namespace {

using client::EYE_STATE;
using client::Live2DAnimationControl;
using platform::ModelClock;
using Assets = std::vector<std::shared_ptr<engine::TextAsset>>;

// Test motions drive PARAM_A alone, so the eye, angle and breath parameters show only what the
// control itself writes. The eyes default to 1 (open), the value a blink leaves and returns to.
const char* kFaceModel = R"(model2d
{
  "canvas": {"width": 100, "height": 100},
  "parameters": [
    {"id": "PARAM_A", "min": -10, "max": 10},
    {"id": "PARAM_EYE_L_OPEN", "min": -1, "max": 1, "default": 1},
    {"id": "PARAM_EYE_R_OPEN", "min": -1, "max": 1, "default": 1},
    {"id": "PARAM_ANGLE_X", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Y", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Z", "min": -30, "max": 30},
    {"id": "PARAM_BODY_ANGLE_X", "min": -30, "max": 30},
    {"id": "PARAM_BREATH", "min": 0, "max": 1}
  ],
  "parts": [{"id": "PART_1"}],
  "drawables": []
})";

// A motion that holds PARAM_A at `value` for `ms` milliseconds, without fades.
std::string Motion(float value, int ms = 300) {
    // The single key at time 0 makes the curve constant for the whole duration. With both fades at
    // 0 the value applies in full on the first update, so a test can compare exactly without
    // advancing the clock.
    return "{\"duration\": " + std::to_string(ms) + ", \"fade_in\": 0, \"fade_out\": 0, \"curves\": " +
           "[{\"param\": \"PARAM_A\", \"keys\": [[0, " + std::to_string(value) + "]]}]}";
}

// Motions and blinking run on the manual ModelClock that Step moves, while breathing follows the
// engine time that Frames moves. A test has to advance the clock that belongs to the behaviour it
// checks.
class AnimationControl : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        // The manual clock and the seed are static state, so both are set before a control is
        // made.
        ModelClock::setManual(100000);
        Live2DAnimationControl::SeedRandom(7);
        mModel = platform::Model2D::loadModel(std::string_view(kFaceModel));
        ASSERT_NE(mModel, nullptr);
    }
    void TearDown() override {
        // The manual clock would otherwise outlive this test and stand still for whatever runs
        // next in the process.
        ModelClock::useSystem();
        CharacterModelTest::TearDown();
    }
    // tap sets PARAM_A to 2, wave to 3, hold to 9 (for 1 s); idle_01 (shared idle) to 1 when asked.
    std::unique_ptr<Live2DAnimationControl> Make(bool withSharedIdle) {
        // The names mix capitals, a folder and a double ending to exercise the name clean-up.
        // Idle_01 has to stay first, because the erase below removes the first element.
        Assets motions = {Bytes("Idle_01.mtn", Motion(withSharedIdle ? 1.0f : 5.0f)), Bytes("tap.mtn", Motion(2)),
                          Bytes("motions/Wave.mtn.bytes", Motion(3)), Bytes("hold.mtn", Motion(9, 1000)),
                          Bytes("idle_motion_01.mtn", Motion(7))};
        if (!withSharedIdle) motions.erase(motions.begin());
        auto c = std::make_unique<Live2DAnimationControl>();
        // The control gets a raw pointer to the model. The fixture owns the model and outlives the
        // control, which is a local of each test.
        c->Init(mModel.get(), {Bytes("smile.exp.json", "{\"params\": []}")}, motions, nullptr);
        // Breathing is switched off so that it moves no parameter in the tests about motions and
        // blinking.
        c->EnableBreathe = false;
        return c;
    }
    float A() const { return mModel->getParamFloat("PARAM_A"); }
    float Eye() const { return mModel->getParamFloat("PARAM_EYE_L_OPEN"); }
    // The clock moves before the update, so the update already sees the new time. Engine time does
    // not move here.
    void Step(Live2DAnimationControl& c, int64_t ms) {
        ModelClock::advance(ms);
        c.Update();
    }
    std::unique_ptr<platform::Model2D> mModel;
};

TEST_F(AnimationControl, MotionsAreFoundByLowerCasedNameAndZeroOrAnUnknownNameChangesNothing) {
    auto c = Make(true);
    EXPECT_EQ(c->mListRandomLoopMotion, (std::vector<std::string>{"idle_01", "idle_motion_01"}));
    EXPECT_EQ(c->mListRandomLoopMotionSharedMotions, (std::vector<std::string>{"idle_01"}))
        << "a character's own idle is not shared";
    EXPECT_EQ(c->mDicMotion.count("wave"), 1u) << "folders and endings dropped";
    EXPECT_EQ(c->mDicExpression.count("smile"), 1u);

    c->PlayMotion("Idle_01", false);
    c->Update();
    EXPECT_FLOAT_EQ(A(), 1) << "the motion of idle_01.mtn";

    c->PlayMotion("Tap", true);
    c->Update();
    EXPECT_FLOAT_EQ(A(), 2);
    EXPECT_EQ(c->mLoopMotionName, std::optional<std::string>("tap"));

    // "0", an empty name and nullopt pass silently, whereas an unknown name is logged in its
    // lower-cased form. None of them touches the playing motion or the stored repetition.
    ClearConsole();
    c->PlayMotion("0", false);
    c->PlayMotion("", false);
    c->PlayMotion(std::nullopt, false);
    EXPECT_TRUE(Console().empty());
    c->PlayMotion("NoSuch", false);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Could not find motion: nosuch"}));
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 2) << "the current motion plays on";
    EXPECT_EQ(c->mLoopMotionName, std::optional<std::string>("tap")) << "the repetition stands";

    c->PlayMotion("wave", false);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 3);
    // A motion that is found and played without looping clears the repetition, unlike the failed
    // lookups above.
    EXPECT_EQ(c->mLoopMotionName, std::nullopt);

    ClearConsole();
    c->PlayExpression("0");
    c->PlayExpression("frown");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Could not find expression: frown"}));
}

TEST_F(AnimationControl, ASequenceLeavesTheCurrentMotionAndPlaysItsStepsInTurn) {
    auto c = Make(false);
    c->PlayMotion("hold", false);
    c->Update();
    ASSERT_FLOAT_EQ(A(), 9);

    c->PlayMotionSequence(std::vector<std::string>{"tap", "wave"}, false);
    // PlayMotionSequence only stores the list and raises this flag. The next Update drops the held
    // motion, starts step one and lowers the flag again.
    EXPECT_TRUE(c->stopMotionImmediate);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 2) << "the held motion is left at once";
    // The index names the step still to be started: 1 once tap is running, and -1 as soon as the
    // last step has started, not when it ends.
    EXPECT_EQ(c->mMotionSequenceCurrentIndex, 1);
    EXPECT_FALSE(c->stopMotionImmediate);
    Step(*c, 100);
    EXPECT_FLOAT_EQ(A(), 2) << "step two waits for step one";
    // Tap started 350 ms earlier, past its 300 ms. The extra 10 ms update leaves a frame for
    // starting wave after the end has been noticed.
    Step(*c, 250);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 3);
    EXPECT_EQ(c->mMotionSequenceCurrentIndex, -1);
    EXPECT_TRUE(c->mListMotionSequence.empty());
    EXPECT_EQ(c->mLoopMotionName, std::nullopt) << "the last step does not repeat";

    // Not asked to loop, nothing plays once it ends: the model keeps its pose.
    Step(*c, 400);
    Step(*c, 10);
    EXPECT_TRUE(c->mMainMotionManager->isFinished());
}

TEST_F(AnimationControl, ALoopedLastStepRepeatsUntilAnotherMotionIsPlayed) {
    auto c = Make(false);
    c->PlayMotionSequence(std::vector<std::string>{"tap"}, true);
    c->Update();
    EXPECT_EQ(c->mLoopMotionName, std::optional<std::string>("tap"));
    for (int round = 0; round < 3; ++round) {
        // 310 ms outlasts the 300 ms motion, and the short second step gives the control a frame
        // to start it again.
        Step(*c, 310);
        Step(*c, 10);
        EXPECT_FLOAT_EQ(A(), 2) << round;
        EXPECT_FALSE(c->mMainMotionManager->isFinished()) << "started again";
    }
    c->PlayMotion("wave", false);
    Step(*c, 10);
    Step(*c, 400);
    Step(*c, 10);
    EXPECT_TRUE(c->mMainMotionManager->isFinished()) << "no more repetition";

    c->PlayMotion("tap", true);
    c->Update();
    c->ResetActions();
    // ResetActions leaves an optional that holds an empty string, not nullopt, so has_value() is
    // still true after it.
    EXPECT_EQ(c->mLoopMotionName, std::optional<std::string>(""));
    EXPECT_TRUE(c->mMainMotionManager->entries().empty());
}

TEST_F(AnimationControl, ARepeatedMotionComesFirstThenAPendingSequenceThenASharedIdle) {
    auto c = Make(true);
    ASSERT_EQ(c->mListRandomLoopMotionSharedMotions, (std::vector<std::string>{"idle_01"}));

    // Nothing asked: the shared idle.
    c->Update();
    EXPECT_FLOAT_EQ(A(), 1);

    // A sequence is played on a model with shared idles, and then the idle returns.
    c->PlayMotionSequence(std::vector<std::string>{"wave"}, false);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 3);
    Step(*c, 310);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 1);

    // A repeated motion wins over both; the interrupt is served once, not every frame.
    c->PlayMotion("tap", true);
    // Both requests are now pending, and the sequence has raised the interrupt flag. The update
    // picks the repeated tap and must still lower the flag, or the motion would be cut off on
    // every frame.
    c->PlayMotionSequence(std::vector<std::string>{"wave"}, false);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 2);
    EXPECT_FALSE(c->stopMotionImmediate);
    // The entry number identifies one start of a motion, so an equal number a frame later proves
    // that tap was not restarted, which its constant value could not show.
    const int entry = c->mMainMotionManager->entries().back().number;
    Step(*c, 10);
    EXPECT_EQ(c->mMainMotionManager->entries().back().number, entry) << "not restarted on the next frame";
    Step(*c, 300);
    Step(*c, 10);
    EXPECT_FLOAT_EQ(A(), 2);
    EXPECT_EQ(c->mMotionSequenceCurrentIndex, 0) << "the sequence still waits";

    // A second sequence before the first is done is reported and replaces it.
    ClearConsole();
    // Playing hold ends the repetition but leaves the waiting sequence at step 0, hence
    // "unfinished at 0". After one update the new sequence has started tap, so the next
    // replacement reports 1.
    c->PlayMotion("hold", false);
    c->PlayMotionSequence(std::vector<std::string>{"tap", "wave", "tap"}, false);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Last Motion Sequence unfinished at 0"), 1);
    Step(*c, 10);
    c->PlayMotionSequence(std::vector<std::string>{"wave"}, false);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Last Motion Sequence unfinished at 1"), 1);
    EXPECT_EQ(c->mListMotionSequence, (std::vector<std::string>{"wave"}));

    ClearConsole();
    // An empty or null list is logged as plain information and leaves the pending sequence as it
    // was.
    c->PlayMotionSequence(std::vector<std::string>{}, false);
    c->PlayMotionSequence(std::nullopt, false);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Empty MotionNameList"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "null MotionNameList"), 1);
    EXPECT_EQ(c->mListMotionSequence, (std::vector<std::string>{"wave"}));
}

TEST_F(AnimationControl, ABlinkClosesForOneHundredStaysShutFiftyAndOpensOverOneHundredFiftyMs) {
    auto c = Make(false);
    c->Update();
    EXPECT_EQ(c->mEyeBlink->mEyeState, EYE_STATE::STATE_EYE_INTERVAL);
    const int64_t start = Live2DAnimationControl::TickCount();
    const int64_t wait = c->mEyeBlink->mNextBlinkTime - start;
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, 7999);
    EXPECT_FLOAT_EQ(Eye(), 1);

    // One millisecond past the planned time starts the blink whether the control compares with >
    // or >=. The closing phase is timed from this update.
    ModelClock::setManual(c->mEyeBlink->mNextBlinkTime + 1);
    c->Update();
    EXPECT_EQ(c->mEyeBlink->mEyeState, EYE_STATE::STATE_EYE_CLOSING);
    // Each row advances the clock by ms and gives the result after that update. Running totals are
    // 50, 100, 125, 150, 225 and 300 ms: closing reads 1 - 50/100 = 0.5 at 50, the eye is shut
    // from 100 to 150, and opening reads 75/150 = 0.5 at 225. At an exact boundary the next state
    // already applies.
    struct Frame {
        int64_t ms;
        float eye;
        EYE_STATE state;
    } frames[] = {
        {50, 0.5f, EYE_STATE::STATE_EYE_CLOSING},  {50, 0, EYE_STATE::STATE_EYE_CLOSED},
        {25, 0, EYE_STATE::STATE_EYE_CLOSED},      {25, 0, EYE_STATE::STATE_EYE_OPENING},
        {75, 0.5f, EYE_STATE::STATE_EYE_OPENING},  {75, 1, EYE_STATE::STATE_EYE_INTERVAL},
    };
    for (const Frame& f : frames) {
        Step(*c, f.ms);
        EXPECT_NEAR(Eye(), f.eye, 1e-5) << f.ms;
        EXPECT_EQ(c->mEyeBlink->mEyeState, f.state);
    }
    const int64_t next = c->mEyeBlink->mNextBlinkTime - Live2DAnimationControl::TickCount();
    EXPECT_GE(next, 0);
    EXPECT_LE(next, 7999);

    // While a motion plays the eyes do not blink.
    c->PlayMotion("hold", true);
    ModelClock::setManual(c->mEyeBlink->mNextBlinkTime + 1);
    c->Update();
    Step(*c, 60);
    EXPECT_EQ(c->mEyeBlink->mEyeState, EYE_STATE::STATE_EYE_INTERVAL);

    client::EyeBlinkData d;
    // One draw says little about a range, so many are checked. ASSERT stops at the first value
    // outside it.
    for (int i = 0; i < 2000; ++i) {
        const int64_t later = d.CalcNextEyeBlink() - Live2DAnimationControl::TickCount();
        ASSERT_GE(later, 0);
        ASSERT_LE(later, 7999);
    }
}

TEST_F(AnimationControl, BreathingSwaysHeadAndBodyAtTheirPeriodsAndDoesNotPileUp) {
    auto c = Make(false);
    // Eight frames of 0.125 s bring engine time to 1 s. With the offset of 2 set by hand,
    // breathing is evaluated at 3 s.
    Frames(8, 0.125f);
    const float now = engine::Time::time();
    ASSERT_NEAR(now, 1.0f, 1e-4);
    c->mBreatheTimeOffSet = 2;
    c->EnableBreathe = true;
    const double theta = 2 * std::numbers::pi * 3.0;
    // Each value is amplitude × sin(2π × 3 / period). For PARAM_ANGLE_X that is 7.5 × sin(18.85 /
    // 6.5345), about 1.9. PARAM_BREATH is centred on 0.5 to stay within 0 to 1.
    struct Expect {
        const char* param;
        double value;
    } expected[] = {
        {"PARAM_ANGLE_X", 7.5 * std::sin(theta / 6.5345)},   {"PARAM_ANGLE_Y", 4 * std::sin(theta / 3.5345)},
        {"PARAM_ANGLE_Z", 5 * std::sin(theta / 5.5345)},     {"PARAM_BODY_ANGLE_X", 2 * std::sin(theta / 15.5345)},
        {"PARAM_BREATH", 0.5 + 0.5 * std::sin(theta / 3.2345)},
    };
    // Engine time stands still over these updates, so the values must repeat. If the sway were
    // added to its own last result, PARAM_ANGLE_X would read about 3.8 on the second frame.
    for (int frame = 0; frame < 3; ++frame) {
        c->Update();
        for (const Expect& e : expected) EXPECT_NEAR(mModel->getParamFloat(e.param), e.value, 1e-3) << e.param;
        if (frame == 1) c->enableMotion = false;  // the snapshot is still restored
    }
    mModel->setParamFloat("PARAM_BODY_ANGLE_X", 0);
    c->enableMotion = true;
    c->Update();
    // The update before this one still swayed the body, so reading 0 after the next shows that the
    // sway was taken back, not merely stopped.
    c->enableBreatheBodyX = false;
    c->Update();
    EXPECT_FLOAT_EQ(mModel->getParamFloat("PARAM_BODY_ANGLE_X"), 0) << "the body stays";
}

TEST_F(AnimationControl, BadAssetsAreLoggedAndSkippedAndTheFirstOfTwoNamesIsKept) {
    auto c = std::make_unique<Live2DAnimationControl>();
    c->Init(mModel.get(), {nullptr, Bytes("smile.json", "{}"), Bytes("Smile.json", "{}")},
            {Bytes("tap.mtn", Motion(2)), nullptr, Bytes("broken.mtn", "not json"), Bytes("TAP.mtn", Motion(5))},
            nullptr);
    const std::vector<std::string> errors = Errors();
    // Only the presence of a line is tested, so the order of the messages does not matter. The
    // number ending a null or load message is the asset's index in its list; duplicates are
    // reported by asset name as given.
    auto has = [&](const std::string& line) {
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    };
    EXPECT_TRUE(has("live2d name: platform.Model2D error, expression is null: 0"));
    EXPECT_TRUE(has("live2d name: platform.Model2D error, duplicate Live2D expression name: Smile.json"));
    EXPECT_TRUE(has("live2d name: platform.Model2D error, motion is null: 1"));
    EXPECT_TRUE(has("live2d name: platform.Model2D error, failed to load motion: 2"));
    EXPECT_TRUE(has("live2d name: platform.Model2D error, duplicate live2D motion name: TAP.mtn"));
    // Names collide after lower-casing, so TAP.mtn is the duplicate. Had it replaced the first,
    // PARAM_A would read 5.
    c->PlayMotion("tap", false);
    c->Update();
    EXPECT_FLOAT_EQ(A(), 2) << "the first tap";
    EXPECT_GE(c->mBreatheTimeOffSet, 0);
    EXPECT_LE(c->mBreatheTimeOffSet, 4);
}

}  // namespace
