/*
 * Plays scripted finger input into a `UICameraEvent` and checks which clicks and touch updates it
 * reports. Each case is a list of frames; the parameterized test runs one, steps the engine once,
 * and goes on to the next. Both callbacks append text to one shared log, so their relative order
 * is checked along with their values. A separate test covers the drag threshold and a finger
 * already down when the component is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"
#include "ui/widgets/UICameraEvent.h"

namespace uitest {
namespace {

using namespace client;
using Lines = std::vector<std::string>;

// One frame of input: what is queued before it is stepped.
using Frame = std::function<void()>;

// These helpers only queue input; the callbacks see it once `Frames` steps the engine.
void Down(int finger, float x, float y) { engine::Input::QueueTouchDown(finger, {x, y}); }
void Move(int finger, float x, float y) { engine::Input::QueueTouchMove(finger, {x, y}); }
void Up(int finger) { engine::Input::QueueTouchUp(finger); }

struct TouchCase {
    // Becomes the gtest name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // The drag flag follows a single frame's delta, not the total: three moves of 10 reach 30 and
    // still click, while one move of 20 exceeds 11.01 and drags.
    std::vector<Frame> frames;
    // "click x y" and "touch began pressed drag dx dy tdx tdy", in the order the callbacks ran.
    Lines expected;
    bool multiTouch = false;
};

// Stream formatting drops trailing zeros, giving "9.6" where `std::to_string` would give
// "9.600000" and match no expected line.
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Queues nothing, but the frame is still stepped, which uses up the uncounted frame after a press.
void Stay() {}

// 1920 x 1080: the drag threshold is |(9.6, 5.4)|, about 11.01. The frame after the press still
// reads as pressed (the record's began flag is that of the press frame), so its movement is not
// counted; the cases below hold the finger still for that frame.
const TouchCase kTouchCases[] = {
    {"APressFrameReadsBeganPressedAndNoDelta",
     {[] { Down(0, 100, 100); }},
     {"touch 1 1 0 0 0 0 0"}},
    {"TheFrameAfterThePressIsPressedAgainAndItsMoveIsNotCounted",
     {[] { Down(0, 0, 0); }, [] { Move(0, 50, 0); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "click 50 0", "touch 0 0 0 0 0 0 0"}},
    {"SmallStepsNeverDragHoweverFarAndTheReleaseClicks",
     {[] { Down(0, 0, 0); }, Stay, [] { Move(0, 10, 0); }, [] { Move(0, 20, 0); }, [] { Move(0, 30, 0); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 0 1 0 10 0 10 0", "touch 0 1 0 10 0 20 0",
      "touch 0 1 0 10 0 30 0", "click 30 0", "touch 0 0 0 0 0 30 0"}},
    {"AMoveOfExactlyTheThresholdIsNoDrag",
     {[] { Down(0, 0, 0); }, Stay, [] { Move(0, 9.6f, 5.4f); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 0 1 0 9.6 5.4 9.6 5.4", "click 9.6 5.4",
      "touch 0 0 0 0 0 9.6 5.4"}},
    {"ABiggerMoveDragsAndTheReleaseIsNoClick",
     {[] { Down(0, 0, 0); }, Stay, [] { Move(0, 20, 0); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 0 1 1 20 0 20 0", "touch 0 0 0 0 0 20 0"}},
    {"ADragThatComesBackIsStillNoClick",
     {[] { Down(0, 0, 0); }, Stay, [] { Move(0, 20, 0); }, [] { Move(0, 0, 0); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 0 1 1 20 0 20 0", "touch 0 1 1 -20 0 0 0",
      "touch 0 0 0 0 0 0 0"}},
    {"WithoutMultiTouchASecondFingerIsIgnored",
     {[] { Down(0, 0, 0); }, [] { Down(1, 500, 500); }, [] { Move(1, 600, 600); }, [] { Up(0); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "click 0 0", "touch 0 0 0 0 0 0 0"}},
    {"WithMultiTouchEachFingerHasItsRecord",
     {[] { Down(0, 0, 0); }, [] { Down(1, 500, 500); }},
     {"touch 1 1 0 0 0 0 0", "touch 0 1 0 0 0 0 0", "touch 1 1 0 0 0 0 0"},
     true},
};

class UICameraEventTest : public testsupport::EngineTest, public testing::WithParamInterface<TouchCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected drags hold only at this size: 9.6 and 5.4 are 1/200 of its width and
        // height.
        engine::Screen::SetResolution(1920, 1080);
    }
    UICameraEvent* Make(bool multiTouch) {
        auto* events = engine::GameObject::Create("UICamera")->AddComponent<UICameraEvent>();
        events->allowMultiTouch = multiTouch;
        events->clickCallback += UICameraEvent::OnClickCallback(
            [this](engine::Vector2 p) { log.push_back("click " + Num(p.x) + " " + Num(p.y)); });
        // On a release the click is logged before this line, which still carries the total
        // movement but a zero delta.
        events->callbackProcessMouseTouch += UICameraEvent::OnProcessMouseTouch([this](MouseOrTouch* t) {
            log.push_back("touch " + std::to_string(t->touchBegan) + " " + std::to_string(t->pressStarted) + " " +
                          std::to_string(t->isDraging) + " " + Num(t->delta.x) + " " + Num(t->delta.y) + " " +
                          Num(t->totalDelta.x) + " " + Num(t->totalDelta.y));
        });
        return events;
    }
    // gtest builds a new fixture for each test, so this starts empty.
    Lines log;
};

TEST_P(UICameraEventTest, TouchesReachTheCallbacks) {
    const TouchCase& c = GetParam();
    Make(c.multiTouch);
    for (const Frame& frame : c.frames) {
        frame();
        Frames(1);
    }
    // Compares the whole log, so an extra, missing or reordered callback fails too.
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UICameraEventTest, testing::ValuesIn(kTouchCases),
                         [](const testing::TestParamInfo<TouchCase>& p) { return std::string(p.param.name); });

// Runs without a parameter, so it must not call `GetParam`.
TEST_F(UICameraEventTest, TheThresholdFollowsTheScreenAndAFingerDownBeforeStartCountsAsPressed) {
    Down(0, 50, 50);
    // Consumes the press before the component exists, which is why the log later shows began as 0.
    Frames(1);
    UICameraEvent* events = Make(false);
    EXPECT_NEAR(events->deltaMagnitudeThreshold(), 11.0145f, 0.001f);
    // A move of 30 is well past the threshold, so only the new record's pressed state keeps it
    // from dragging.
    Move(0, 80, 50);
    Frames(1);
    EXPECT_EQ(log, (Lines{"touch 0 1 0 0 0 0 0"})) << "a new record counts as pressed: no delta, no drag";
    Up(0);
    Frames(1);
    // The released finger's record must be gone after one frame.
    EXPECT_EQ(events->touchCount(), 0u);
}

}  // namespace
}  // namespace uitest
