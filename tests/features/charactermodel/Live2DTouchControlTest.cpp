// Gaze and drag on stepped clocks: the face point's smoothing, the pointer's target, the six
// parameters it drives, ratios and defaults, and the appointed movements.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DTouchControl.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"

namespace {

using client::Live2DModelDrag;
using client::Live2DTargetPoint;
using client::Live2DTouchControl;
using platform::ModelClock;

// Ranges and defaults apart, so that a minimum, a maximum and a default can be told from one another.
const char* kGazeModel = R"(model2d
{"canvas": {"width": 10, "height": 10},
 "parameters": [
   {"id": "PARAM_ANGLE_X", "min": -30, "max": 30, "default": 5},
   {"id": "PARAM_ANGLE_Y", "min": -20, "max": 40, "default": 3},
   {"id": "PARAM_ANGLE_Z", "min": -25, "max": 35, "default": 1},
   {"id": "PARAM_BODY_ANGLE_X", "min": -10, "max": 10, "default": 2},
   {"id": "PARAM_EYE_BALL_X", "min": -1, "max": 1, "default": 0.5},
   {"id": "PARAM_EYE_BALL_Y", "min": -2, "max": 2, "default": -1}]})";

// Steps the gaze control by hand and reads back the six parameters it drives. Input is queued
// first, a frame takes it in, the parameter snapshot is restored, and only then does Update add
// its share; without the restore the shares would pile up from frame to frame. Targets and face
// point run from 0 to 1 with 0.5 as the centre. An appointed movement takes over from the face
// point for as long as its mode is on, with its ratios turned into parameter values.
const char* kIds[] = {"PARAM_ANGLE_X", "PARAM_ANGLE_Y",    "PARAM_ANGLE_Z",
                      "PARAM_BODY_ANGLE_X", "PARAM_EYE_BALL_X", "PARAM_EYE_BALL_Y"};

class TouchControl : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        // The clock now stands at 10000 and moves only through advance, so each step has an exact
        // length.
        ModelClock::setManual(10000);
        // Pointer positions are divided by this size: (200, 150) becomes 0.25, 0.25.
        engine::Screen::SetResolution(800, 600);
        mModel = platform::Model2D::loadModel(kGazeModel);
        ASSERT_NE(mModel, nullptr);
        // The frame's snapshot holds every parameter at 0, so what the control adds shows as it is.
        for (const char* id : kIds) mModel->setParamFloat(id, 0);
        mModel->saveParam();
        mCtrl.Init(mModel.get());
    }
    void TearDown() override {
        // The manual clock is shared by all users of ModelClock; left in place, it would stand
        // still for later tests.
        ModelClock::useSystem();
        CharacterModelTest::TearDown();
    }
    // One frame of `ms`: the engine takes in input, the snapshot is restored, the control runs.
    void Step(int ms = 33) {
        ModelClock::advance(ms);
        // The clock counts milliseconds while the frame length is given in seconds.
        Frames(1, static_cast<float>(ms) / 1000.0f);
        mModel->loadParam();
        mCtrl.Update();
    }
    float P(const char* id) const { return mModel->getParamFloat(id); }

    std::unique_ptr<platform::Model2D> mModel;
    Live2DTouchControl mCtrl;
};

TEST_F(TouchControl, TheFacePointGlidesBackToTheCentreAndSettlesWithoutOvershooting) {
    for (bool input : {true, false}) {
        Live2DTouchControl ctrl;
        ctrl.Init(mModel.get());
        ctrl.EnableTouchCtrlInput = input;
        // Queued at the corner that would pull both targets to 1, so any leak of input shows as a
        // drift away from the centre.
        if (!input) engine::Input::QueueTouchDown(0, {800, 600});  // held, but input is off
        // One coordinate starts below the centre and the other above it, so the glide is checked
        // rising and falling.
        ctrl.mLive2DTargetPoint.faceX = 0.05f;
        ctrl.mLive2DTargetPoint.faceY = 0.9f;
        float lastX = 0.05f, lastY = 0.9f;
        // 120 steps of 33 ms are almost four seconds, enough to come to rest.
        for (int i = 0; i < 120; ++i) {
            ModelClock::advance(33);
            Frames(1);
            // The snapshot is not restored in this loop; the parameters add up, but only the face
            // point is read.
            ctrl.Update();
            const Live2DTargetPoint& p = ctrl.mLive2DTargetPoint;
            // The allowance covers float rounding only; passing the centre by more counts as
            // overshooting.
            ASSERT_LE(p.faceX, 0.5f + 1e-6f) << "step " << i;
            ASSERT_GE(p.faceY, 0.5f - 1e-6f) << "step " << i;
            ASSERT_GE(p.faceX, lastX - 1e-6f) << "it never turns back";
            ASSERT_LE(p.faceY, lastY + 1e-6f);
            lastX = p.faceX;
            lastY = p.faceY;
        }
        const Live2DTargetPoint& p = ctrl.mLive2DTargetPoint;
        EXPECT_NEAR(p.faceX, 0.5f, 1e-4f) << input;
        EXPECT_NEAR(p.faceY, 0.5f, 1e-4f) << input;
        engine::Input::QueueTouchUp(0);
        Frames(1);
    }
}

TEST_F(TouchControl, TheFirstStepOnlyRecordsTheTimeAndSpeedGrowsWithTheElapsedTime) {
    Live2DTargetPoint p;
    p.Set(1, 0.5f);
    // With no earlier time there is no elapsed time to move by, so this call only stores the
    // clock.
    p.update();
    EXPECT_EQ(p.lastTimeSec, 10000);
    EXPECT_FLOAT_EQ(p.getX(), 0.5f) << "no movement on the first step";
    EXPECT_FLOAT_EQ(p.faceVX, 0);

    // From rest the speed may grow by t × V ÷ 4.5 in a step of t frame steps (of 1/30 s).
    Live2DTargetPoint twice = p;
    // 50 ms × 30 ÷ 1000 = 1.5. The copy is not updated here, so it later sees the full 100 ms,
    // which is 3.
    ModelClock::advance(50);  // 1.5 frame steps
    p.update();
    ModelClock::advance(50);  // 3 frame steps for the other one
    twice.update();
    const float v = Live2DTargetPoint::MAX_V;
    EXPECT_NEAR(Live2DTargetPoint::MAX_V, 0.17777778f, 1e-7f);
    EXPECT_NEAR(p.faceVX, 1.5f * v / 4.5f, 1e-6f);
    EXPECT_NEAR(twice.faceVX, 3 * v / 4.5f, 1e-6f) << "a step twice as long allows twice the change";
    // The new speed is added once, not multiplied by the step length: about 0.5 + 0.0593 = 0.5593.
    EXPECT_NEAR(p.getX(), 0.5f + 1.5f * v / 4.5f, 1e-6f);
    EXPECT_FLOAT_EQ(p.faceVY, 0);
    // The y target equals the starting value, so nothing moves on that axis.
    EXPECT_FLOAT_EQ(p.getY(), 0.5f);
}

TEST_F(TouchControl, APointerHeldAtTheTopRightTurnsHeadAndBodyFullyAndTheEyesByThreeTenths) {
    struct Case {
        const char* name;
        std::function<void()> down, up;
    } cases[] = {
        {"a finger", [] { engine::Input::QueueTouchDown(0, {800, 600}); }, [] { engine::Input::QueueTouchUp(0); }},
        {"the mouse",
         [] {
             // The move is queued before the press, so the button goes down with the pointer
             // already in the corner.
             engine::Input::QueueMouseMove({800, 600});
             engine::Input::QueueMouseButton(0, true);
         },
         [] { engine::Input::QueueMouseButton(0, false); }},
    };
    for (const Case& c : cases) {
        Live2DTouchControl ctrl;
        ctrl.Init(mModel.get());
        ModelClock::advance(33);
        // Queued before the frame, because it is the frame that takes input in.
        c.down();
        Frames(1);
        mModel->loadParam();
        ctrl.Update();
        EXPECT_TRUE(ctrl.mMouseDown) << c.name;
        // 800 ÷ 800 and 600 ÷ 600. The target jumps at once; the face point needs the loop below
        // to get there.
        EXPECT_FLOAT_EQ(ctrl.mLive2DTargetPoint.faceTargetX, 1) << c.name;
        EXPECT_FLOAT_EQ(ctrl.mLive2DTargetPoint.faceTargetY, 1) << c.name;
        for (int i = 0; i < 90; ++i) {
            ModelClock::advance(33);
            Frames(1);
            mModel->loadParam();
            ctrl.Update();
        }
        ASSERT_NEAR(ctrl.mLive2DTargetPoint.getX(), 1, 1e-4f) << c.name;
        // A face point of 1 gives the maximum, and as the snapshot holds 0 the value read is the
        // control's share alone.
        EXPECT_NEAR(P("PARAM_ANGLE_X"), 30, 0.01f) << c.name;
        EXPECT_NEAR(P("PARAM_ANGLE_Y"), 40, 0.01f) << c.name;
        EXPECT_NEAR(P("PARAM_BODY_ANGLE_X"), 10, 0.01f) << c.name;
        EXPECT_NEAR(P("PARAM_EYE_BALL_X"), 0.3f * 1, 0.001f) << c.name;
        EXPECT_NEAR(P("PARAM_EYE_BALL_Y"), 0.3f * 2, 0.001f) << c.name;
        EXPECT_NEAR(P("PARAM_ANGLE_Z"), -25, 0.01f) << "its minimum times 1 × 1: " << c.name;

        // Released: the target is the centre again.
        c.up();
        Frames(1);
        ctrl.Update();
        EXPECT_FALSE(ctrl.mMouseDown) << c.name;
        EXPECT_FLOAT_EQ(ctrl.mLive2DTargetPoint.faceTargetX, 0.5f) << c.name;
        // One more frame, so that the release is over before the next case begins.
        Frames(1);
    }
}

TEST_F(TouchControl, InputSwitchedOffAimsAtTheCentreAndLeavesTheHeldStateAlone) {
    engine::Input::QueueTouchDown(0, {200, 150});
    Step();
    ASSERT_TRUE(mCtrl.mMouseDown);
    EXPECT_FLOAT_EQ(mCtrl.mLive2DTargetPoint.faceTargetX, 0.25f);
    EXPECT_FLOAT_EQ(mCtrl.mLive2DTargetPoint.faceTargetY, 0.25f);
    mCtrl.EnableTouchCtrlInput = false;
    engine::Input::QueueTouchUp(0);
    // The finger goes up while input is off, so the control misses the release and the held flag
    // keeps its old value.
    Step();
    EXPECT_FLOAT_EQ(mCtrl.mLive2DTargetPoint.faceTargetX, 0.5f);
    EXPECT_TRUE(mCtrl.mMouseDown) << "the release was not taken in";
    mCtrl.EnableTouchCtrlInput = true;
    Step();
    EXPECT_TRUE(mCtrl.mMouseDown);
    // No finger is left, and the mouse has not been moved from (0, 0) in this test.
    EXPECT_FLOAT_EQ(mCtrl.mLive2DTargetPoint.faceTargetX, 0) << "still held: the pointer is the mouse, at (0, 0)";
}

TEST_F(TouchControl, AFacePointExactlyOnTheLeftOrBottomEdgeGivesTheDefaultsNotTheMinimum) {
    struct Case {
        float x, y;
        float angleX, angleY, angleZ, body, eyeX, eyeY;
    } cases[] = {
        {0, 0, 5, 3, 0, 2, 0.3f * 0.5f, 0.3f * -1},
        {0, 1, 5, 40, 0, 2, 0.3f * 0.5f, 0.3f * 2},
        {1, 0, 30, 3, 0, 10, 0.3f * 1, 0.3f * -1},
        {0.5f, 0.5f, 0, 10, -25 * 0.25f, 0, 0, 0},
        {0.001f, 0.001f, -29.94f, -19.94f, -25e-6f, -9.98f, 0.3f * -0.998f, 0.3f * -1.996f},
    };
    // Inside the range the value is minimum + range × point: PARAM_ANGLE_Y at 0.5 is −20 + 60 ×
    // 0.5 = 10, and PARAM_ANGLE_X at 0.001 is −30 + 0.06 = −29.94. PARAM_ANGLE_Z is −25 × x × y,
    // so it is 0 as soon as one of them is 0.
    for (const Case& c : cases) {
        mModel->loadParam();
        // Written directly, with only the parameter step called afterwards, so no smoothing moves
        // the point off the edge.
        mCtrl.mLive2DTargetPoint.faceX = c.x;
        mCtrl.mLive2DTargetPoint.faceY = c.y;
        mCtrl.InteractiveDragLive2DModelUpdate();
        EXPECT_NEAR(P("PARAM_ANGLE_X"), c.angleX, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(P("PARAM_ANGLE_Y"), c.angleY, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(P("PARAM_ANGLE_Z"), c.angleZ, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(P("PARAM_BODY_ANGLE_X"), c.body, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(P("PARAM_EYE_BALL_X"), c.eyeX, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(P("PARAM_EYE_BALL_Y"), c.eyeY, 1e-5f) << c.x << ", " << c.y;
    }
}

TEST_F(TouchControl, RatiosMapOntoTheRangeAndMinusOneWithinATinyMarginIsTheDefault) {
    struct Case {
        const char* id;
        float ratio, value;
    } cases[] = {
        {"PARAM_ANGLE_X", -1, 5},       {"PARAM_ANGLE_X", -1.000005f, 5}, {"PARAM_ANGLE_X", -0.999995f, 5},
        {"PARAM_ANGLE_X", -1.0001f, -30}, {"PARAM_ANGLE_X", -0.5f, -30},  {"PARAM_ANGLE_X", 0, -30},
        {"PARAM_ANGLE_X", 0.25f, -15},  {"PARAM_ANGLE_X", 1, 30},         {"PARAM_ANGLE_X", 7, 30},
        {"PARAM_ANGLE_Y", 0.5f, 10},    {"PARAM_NONE", 0.5f, 0},          {"PARAM_NONE", -1, 0},
    };
    // −1.000005 is 5e-6 away and still means the default; −1.0001 is outside the margin and clamps
    // to the minimum, as 7 clamps to the maximum. In between, 0.25 gives −30 + 60 × 0.25 = −15. An
    // unknown id gives 0.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(mCtrl.RatioToParamValue(c.id, c.ratio), c.value) << c.id << " " << c.ratio;

    // Without a model every ratio maps to 0 and nothing moves.
    Live2DTouchControl bare;
    bare.Init(nullptr);
    EXPECT_TRUE(bare.mDicIDToParamValue.empty());
    EXPECT_FLOAT_EQ(bare.RatioToParamValue("PARAM_ANGLE_X", -1), 0);
    // Must return without touching a model, as there is none.
    bare.Update();
    ASSERT_EQ(mCtrl.mDicIndexToParamValue.size(), 6u);
    // Indexes count from 0 in the order of kIds, where PARAM_BODY_ANGLE_X is number 3.
    EXPECT_EQ(mCtrl.mDicIndexToParamValue.at(3), mCtrl.mDicIDToParamValue.at("PARAM_BODY_ANGLE_X"));
}

TEST_F(TouchControl, AnAppointmentArrivesAfterOneSecondAndHoldsWhileTheModeIsOn) {
    auto drag = std::make_shared<Live2DModelDrag>();
    drag->mHeadDrags = {1, 0};
    drag->mEyeDrags = {0, 1};
    drag->mBodyDrag = 0.75f;
    // The caller's record is rewritten in place: the body ratio 0.75 becomes −10 + 20 × 0.75 = 5.
    // A record therefore serves one call; passed again, its 30 would be read as a ratio and
    // clamped.
    mCtrl.SetLive2DModelDragParam(drag, true);
    EXPECT_TRUE(mCtrl.mUserDragModelFaceForward);
    // The record now holds parameter values.
    EXPECT_FLOAT_EQ(drag->mHeadDrags.x, 30);
    EXPECT_FLOAT_EQ(drag->mHeadDrags.y, -20);
    EXPECT_FLOAT_EQ(drag->mEyeDrags.x, -1);
    EXPECT_FLOAT_EQ(drag->mEyeDrags.y, 2);
    EXPECT_FLOAT_EQ(drag->mBodyDrag, 5);

    // Remembered to show at the end that the face point is not updated in this mode.
    const int64_t faceClock = mCtrl.mLive2DTargetPoint.lastTimeSec;
    Step(250);
    Step(250);
    // Half way from −1 (a parameter value, not a ratio) to each target.
    EXPECT_NEAR(P("PARAM_ANGLE_X"), -1 + 31 * 0.5f, 1e-4f);
    EXPECT_NEAR(P("PARAM_ANGLE_Y"), -1 - 19 * 0.5f, 1e-4f);
    EXPECT_NEAR(P("PARAM_BODY_ANGLE_X"), -1 + 6 * 0.5f, 1e-4f);
    // Start and target are both −1, so this one stands still.
    EXPECT_NEAR(P("PARAM_EYE_BALL_X"), -1, 1e-4f);
    EXPECT_NEAR(P("PARAM_EYE_BALL_Y"), -1 + 3 * 0.5f, 1e-4f);
    Step(250);
    Step(250);
    // Every Step restores the snapshot's zeros, so the targets stay visible only if the control
    // writes them again each frame, even after the movement has stopped.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(P("PARAM_ANGLE_X"), 30, 1e-4f) << "frame " << i;
        EXPECT_NEAR(P("PARAM_ANGLE_Y"), -20, 1e-4f);
        EXPECT_NEAR(P("PARAM_BODY_ANGLE_X"), 5, 1e-4f);
        EXPECT_NEAR(P("PARAM_EYE_BALL_X"), -1, 1e-4f);
        EXPECT_NEAR(P("PARAM_EYE_BALL_Y"), 2, 1e-4f);
        Step(250);
    }
    EXPECT_FALSE(mCtrl.mHeadDragLerp.mIsPlaying) << "stopped once finished";
    EXPECT_EQ(mCtrl.mLive2DTargetPoint.lastTimeSec, faceClock) << "the face point rests in this mode";
}

TEST_F(TouchControl, ASecondAppointmentStartsFromThePreviousTargetAndFalseLeavesTheMode) {
    auto first = std::make_shared<Live2DModelDrag>();
    first->mHeadDrags = {1, 1};
    first->mEyeDrags = {1, 1};
    first->mBodyDrag = 1;
    mCtrl.SetLive2DModelDragParam(first, true);
    Step(250);
    Step(250);
    ASSERT_NEAR(P("PARAM_ANGLE_X"), 14.5f, 1e-4f) << "half way";

    auto second = std::make_shared<Live2DModelDrag>();
    second->mHeadDrags = {0, 0};
    second->mEyeDrags = {0, 0};
    second->mBodyDrag = 0;
    // Sent while the first movement is only half done.
    mCtrl.SetLive2DModelDragParam(second, true);
    Step(250);
    // A quarter of the way from 30 to −30 is 15; starting from the 14.5 on show would give 3.375.
    EXPECT_NEAR(P("PARAM_ANGLE_X"), 30 - 60 * 0.25f, 1e-4f) << "from the first target, not from 14.5";
    EXPECT_NEAR(P("PARAM_ANGLE_Y"), 40 - 60 * 0.25f, 1e-4f);
    EXPECT_NEAR(P("PARAM_BODY_ANGLE_X"), 10 - 20 * 0.25f, 1e-4f);
    EXPECT_NEAR(P("PARAM_EYE_BALL_X"), 1 - 2 * 0.25f, 1e-4f);

    // A call with false starts its movement and leaves the mode: the face point drives again.
    auto third = std::make_shared<Live2DModelDrag>();
    // The record is untouched, so its ratios are still −1 and become the defaults.
    mCtrl.SetLive2DModelDragParam(third, false);
    EXPECT_FALSE(mCtrl.mUserDragModelFaceForward);
    EXPECT_FLOAT_EQ(third->mHeadDrags.x, 5) << "−1 became the default";
    Step(33);
    Step(33);
    // A face point at 0.5 gives −30 + 60 × 0.5 = 0, far from the 5 that the third movement aims
    // at.
    EXPECT_NEAR(P("PARAM_ANGLE_X"), 0, 0.5f) << "the face point near the centre";
}

}  // namespace
