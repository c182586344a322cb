/*
 * Drives click, hold and stepping components with simulated pointer input and compares the
 * callbacks, sounds, analytics ids and log lines that come out. Callbacks are registered through
 * Global or set on the component, then a press arrives from the fixture's finger on a canvas box
 * or as a hand-built PointerEventData. Two clocks matter: click intervals are stepped with
 * AdvanceRealTime, while holds build up over simulated frames. The analytics hook is static and
 * outlives a test, so teardown has to clear it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "ui/input/BIClick.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/InputFixture.h"
#include "ui/input/LongPress.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector2;
using V = std::vector<std::string>;

class PointerInputTest : public InputTest {
protected:
    void TearDown() override {
        // The hook installed by the click test captures that test's local vector by reference, so
        // leaving it installed would let a later click write through a dangling reference.
        EventTriggerClick::sBIClickHook.Install(nullptr);
        InputTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

// One click component driven through a sequence of clicks: time since the previous row, how far
// the pointer moved between press and release, the switches before the click, and the outcome.
struct ClickRow {
    const char* what;
    // Real seconds added before this click. Rows accumulate: 0.2 and then 0.1 put the third click
    // 0.3 s after the first.
    float after;
    float moved;
    bool ignoreDrag;
    bool interactable;
    bool ignoreInteractable;
    // Zero stands for a control without an id: the click still counts and sounds, but nothing is
    // expected at the analytics hook.
    uint32_t clickId;
    bool accepted;
};

// All rows share one component, so each outcome depends on the rows before it. Rejected clicks
// must not restart the interval: the second click fails at 0.2 s, yet the third passes at 0.3 s
// after the first. Likewise the 20 px drag is refused and the next row passes with no extra time,
// because the refusal left no stamp.
TEST_F(PointerInputTest, ClicksPassTheIntervalDragInteractableFiltersAndOnlyAcceptedOnesSoundStampAndReport) {
    // The resolution has to be set before the click component exists, since the drag threshold
    // checked below is derived from the screen size.
    engine::Screen::SetResolution(1080, 1920);
    GameObject* root = GameObject::Create("Root");
    GameObject* btn = Child(Child(root, "Panel"), "Btn");
    auto* button = btn->AddComponent<engine::Button>();
    auto* marker = btn->AddComponent<BIClick>();
    int clicks = 0, sounds = 0;
    std::vector<uint32_t> points;
    EventTriggerClick::sBIClickHook.Install([&](uint32_t id) { points.push_back(id); });
    Global::RegisterButtonClick(btn, DelegateUtils::GameObjectDelegate([&](GameObject* go) {
                                    EXPECT_EQ(go, btn);
                                    ++clicks;
                                }),
                                true);
    auto* click = btn->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    // The threshold is the length of the vector (5.4, 9.6): the square root of 29.16 + 92.16 is
    // about 11.01, so a 20 px move exceeds it.
    EXPECT_NEAR(click->mDeltaMagnitudeThreshold, 11.01f, 0.01f) << "(1080 x 0.005, 1920 x 0.005)";
    EXPECT_FLOAT_EQ(click->m_requireInterval, 0.3f);
    click->onPlayClickSound = DelegateUtils::VoidDelegate([&] { ++sounds; });

    const ClickRow rows[] = {
        {"the first click", 0, 0, true, true, false, 77, true},
        {"0.2 s later", 0.2f, 0, true, true, false, 77, false},
        {"0.3 s after the first accepted one", 0.1f, 0, true, true, false, 77, true},
        {"a 20 px drag with the drag filter", 0.5f, 20, true, true, false, 77, false},
        {"a 20 px drag without it", 0, 20, false, true, false, 77, true},
        {"a disabled button", 0.5f, 0, true, false, false, 77, false},
        {"a disabled button that ignores it", 0, 0, true, false, true, 77, true},
        {"a control without analytics id", 0.5f, 0, true, true, false, 0, true},
    };
    int accepted = 0;
    std::vector<uint32_t> expectedPoints;
    // A placeholder that the first row, an accepted one, replaces before any comparison.
    float lastAcceptedX = -1;
    for (const ClickRow& row : rows) {
        engine::Engine::AdvanceRealTime(row.after);
        click->isIgnoreDrag = row.ignoreDrag;
        button->SetInteractable(row.interactable);
        click->IgnoreInteractable = row.ignoreInteractable;
        marker->mClickID = row.clickId;
        // Clearing per row makes the warning count below belong to this click alone.
        ClearConsole();
        engine::PointerEventData data;
        // The x coordinate grows with each accepted click, so a refused event always differs from
        // the last accepted one. For the second row the press is at 101 while the stored event
        // must still show 100.
        data.pressPosition = {100.0f + static_cast<float>(accepted), 100};
        data.position = data.pressPosition + Vector2(0, row.moved);
        click->OnPointerClick(data);
        if (row.accepted) {
            ++accepted;
            lastAcceptedX = data.pressPosition.x;
            if (row.clickId != 0) expectedPoints.push_back(row.clickId);
        }
        EXPECT_EQ(clicks, accepted) << row.what;
        EXPECT_EQ(sounds, accepted) << row.what;
        EXPECT_EQ(points, expectedPoints) << row.what;
        ASSERT_NE(click->GetPointerEventData(), nullptr);
        EXPECT_EQ(click->GetPointerEventData()->pressPosition.x, lastAcceptedX) << row.what << ": the last accepted event";
        // Of these rows just the disabled button without the ignore switch warns; refusals by
        // interval or drag stay silent.
        int warnings = row.interactable || row.ignoreInteractable ? 0 : 1;
        // The object path in the message runs from the button up to the root.
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "current button 'Btn/Panel/Root' interactable is false."), warnings)
            << row.what;
    }
}

// Covers registration and lookup. The last argument of RegisterButtonClick selects the form: a
// bool, or a float that sets the interval in seconds. The second registration must both replace
// the callback and change the interval on the component already there.
TEST_F(PointerInputTest, RegisteringReplacesTheOneCallbackAndATapThroughTheEventSystemClicks) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = Box(canvas, "Box", {640, 360}, {200, 100});
    Global::RegisterButtonClick(box, Note<DelegateUtils::GameObjectDelegate>("first"), true);
    Global::RegisterButtonClick(box, Note<DelegateUtils::GameObjectDelegate>("second"), 1.0f);
    auto* click = box->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isIgnoreDrag) << "the interval form filters drags";
    EXPECT_FLOAT_EQ(click->m_requireInterval, 1.0f);
    finger.Tap(box);
    EXPECT_EQ(journal, V{"second Box"});
    finger.Tap(box);
    EXPECT_EQ(journal, V{"second Box"}) << "within a second of the last";
    // A full second of real time satisfies the 1.0 s interval; without it this tap would be
    // dropped like the one before.
    engine::Engine::AdvanceRealTime(1.0f);
    finger.Tap(box);
    EXPECT_EQ(journal, (V{"second Box", "second Box"}));

    EXPECT_EQ(EventTriggerClick::Register(nullptr, nullptr, true), nullptr);
    EXPECT_EQ(EventTriggerClick::GetEventTrigger(nullptr, true), nullptr);
    EXPECT_EQ(EventTriggerListener::GetEventTrigger(nullptr), nullptr);
    // The three null calls above each return null, and together they leave three errors with this
    // same text.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GetEventTrigger paramer is null!!!"), 3);
    GameObject* bare = GameObject::Create("Bare");
    // With false the lookup must not add a component; with true it creates the missing one. The
    // order of these two checks matters, because after the second the component exists.
    EXPECT_EQ(EventTriggerClick::GetEventTrigger(bare, false), nullptr);
    EXPECT_NE(EventTriggerClick::GetEventTrigger(bare, true), nullptr);

    // Without a button the component keeps its own flag, which Global sets.
    Global::SetButtonInteractable(bare, false);
    // Finds the component created above, and reads back the flag that was set on an object with no
    // Button.
    EventTriggerClick* bareClick = EventTriggerClick::GetEventTrigger(bare, false);
    ASSERT_NE(bareClick, nullptr);
    EXPECT_FALSE(bareClick->interactable());
    auto* plain = Box(canvas, "Plain", {100, 100}, {50, 50})->AddComponent<engine::Button>();
    Global::SetButtonInteractable(plain->gameObject(), false);
    EXPECT_FALSE(plain->interactable()) << "no click component: the button itself";
}

// A press on the listener's object, then what ends it: (frames held before it, how it ends).
struct HoldRow {
    const char* what;
    int heldFrames;
    enum End { Release, Drag } end;
    V expected;
};

// The threshold is 0.5 s and a frame is 0.1 s, so 12 held frames reach it and 3 do not. Every
// ended press yields "up" followed by "pressRelease", whether or not "press" was reported.
TEST_F(PointerInputTest, AListenerReportsAHoldOncePerPressUnlessReleasedOrDraggedFirst) {
    finger.SetFrameSeconds(0.1f);
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = Box(canvas, "Box", {640, 360}, {400, 400});
    Global::RegisterLongPress(box, 0.5f, Note<DelegateUtils::GameObjectDelegate>("press"),
                              Note<DelegateUtils::GameObjectDelegate>("pressRelease"));
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(box);
    listener->onUp = Note<EventTriggerListener::PointerDelegate>("up");
    listener->onBeginDrag = Note<EventTriggerListener::PointerDelegate>("beginDrag");

    const HoldRow rows[] = {
        {"held 0.5 s and more", 12, HoldRow::Release, V{"press Box", "up Box", "pressRelease Box"}},
        {"released at 0.4 s", 3, HoldRow::Release, V{"up Box", "pressRelease Box"}},
        {"dragged at 0.2 s", 1, HoldRow::Drag, V{"beginDrag Box", "up Box", "pressRelease Box"}},
    };
    for (const HoldRow& row : rows) {
        journal.clear();
        finger.Press({640, 360});
        finger.Step(row.heldFrames);
        if (row.end == HoldRow::Drag) {
            // The 40 unit move stays on the 400 unit high box, so it is the drag that cancels the
            // hold, not leaving the object. The ten frames after it take the press well beyond 0.5
            // s, which would expose a hold that was still being timed.
            finger.MoveTo({640, 400});
            finger.Step(10);
        }
        finger.Release();
        // Extra frames after the release would bring out a late hold report.
        finger.Step(10);
        EXPECT_EQ(journal, row.expected) << row.what;
    }

    GameObject* ghost = nullptr;
    Global::RegisterLongPress(ghost, 1.0f, nullptr, nullptr);
    // A null object is reported once and otherwise ignored.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@RegisterLongPress err:  obj is Null"), 1);
}

// A plus or minus button held (or tapped): the values stepped, the long-press callbacks and the
// clicks that reached the button's own click callback.
struct LongPressRow {
    const char* what;
    // The starting value, the bound that is included as the last value, and the signed step;
    // counting down needs a negative step.
    int from, to, step;
    // Frames last 1/30 s: 60 are 2 s, enough for seven values, while 9 are 0.3 s and stay under
    // the half-second delay.
    int heldFrames;
    V values;
    V callbacks;
    int clicks;
};

// A hold that triggered must swallow the click produced by its own release, whereas a short press
// must click normally and step nothing. After either one the button's click callback has to work
// again, which the extra tap at the end of each row checks.
TEST_F(PointerInputTest, HoldingAStepperCountsTowardItsBoundAndTheReleasingClickAddsNothing) {
    const float frame = 1.0f / 30.0f;
    finger.SetFrameSeconds(frame);
    GameObject* canvas = MakeCanvas("Canvas");
    const LongPressRow rows[] = {
        {"plus from 3 to 10", 3, 10, 1, 60, V{"4", "5", "6", "7", "8", "9", "10"}, V{"triggered", "canceled"}, 0},
        {"minus from 3 to 1", 3, 1, -1, 45, V{"2", "1"}, V{"triggered", "canceled"}, 0},
        {"a short press", 3, 10, 1, 9, V{}, V{}, 1},
    };
    int index = 0;
    for (const LongPressRow& row : rows) {
        GameObject* button = Box(canvas, "Plus" + std::to_string(index++), {640, 360}, {200, 200});
        int clicks = 0;
        V values, callbacks;
        std::vector<float> times;
        auto* stepper = button->AddComponent<LongPress>();
        Global::RegisterButtonClick(button, DelegateUtils::GameObjectDelegate([&](GameObject*) { ++clicks; }), true);
        // The delegates capture the row and the loop's locals by reference, so the button must not
        // outlive its iteration.
        stepper->SetParams(LongPress::ParamsDelegate([&] { return std::make_tuple(row.from, row.to, row.step); }),
                           LongPress::ValueDelegate([&](GameObject*, int32_t v) {
                               values.push_back(std::to_string(v));
                               times.push_back(engine::Time::timeSinceLevelLoad());
                           }),
                           DelegateUtils::GameObjectDelegate([&](GameObject*) { callbacks.push_back("triggered"); }),
                           DelegateUtils::GameObjectDelegate([&](GameObject*) { callbacks.push_back("canceled"); }));
        finger.Press({640, 360});
        float pressed = engine::Time::timeSinceLevelLoad();
        finger.Step(row.heldFrames);
        finger.Release();
        finger.Step(2);
        EXPECT_EQ(values, row.values) << row.what;
        EXPECT_EQ(callbacks, row.callbacks) << row.what;
        EXPECT_EQ(clicks, row.clicks) << row.what;
        if (!times.empty()) {
            // The first value comes after the 0.5 s delay, with up to three frames of slack
            // because time moves in whole frames.
            EXPECT_GT(times.front() - pressed, 0.5f) << row.what;
            EXPECT_LT(times.front() - pressed, 0.5f + 3 * frame) << row.what;
            for (size_t i = 1; i < times.size(); ++i) {
                // Later values are more than 0.1 s apart. At 1/30 s per frame the upper limit is
                // 0.1 + 2/30, about 0.167 s.
                EXPECT_GT(times[i] - times[i - 1], 0.1f) << row.what;
                EXPECT_LT(times[i] - times[i - 1], 0.1f + 2 * frame) << row.what;
            }
        }
        // The click callback is back: the next tap clicks.
        engine::Engine::AdvanceRealTime(1.0f);
        // The second of real time added just before keeps the click interval from refusing this
        // tap, which matters after the short press, whose own click was accepted moments earlier.
        finger.Tap(button);
        EXPECT_EQ(clicks, row.clicks + 1) << row.what;
        // The next row puts its button on the same spot, so this one is destroyed and a frame is
        // run before the next press.
        engine::Destroy(button);
        finger.Step();
    }
}

// Zero is a legitimate start time, so it cannot double as a mark for "not pressed"; a hold that
// treated it so would never trigger here.
TEST_F(PointerInputTest, APressAtSceneTimeZeroStillHolds) {
    ASSERT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f) << "no frame has run yet";
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* button = Box(canvas, "Plus", {640, 360}, {200, 200});
    auto* stepper = button->AddComponent<LongPress>();
    V callbacks;
    // The parameter and value delegates are null: the hold must still report its trigger without
    // anything to count.
    stepper->SetParams(nullptr, nullptr,
                       DelegateUtils::GameObjectDelegate([&](GameObject*) { callbacks.push_back("triggered"); }), nullptr);
    engine::PointerEventData press;
    // The event goes straight to the listener, so no frame runs first and the scene time is still
    // zero. It also shows that the stepper gets its press through the object's listener.
    EventTriggerListener::GetEventTrigger(button)->OnPointerDown(press);
    EXPECT_EQ(stepper->pressStartTime, 0.0f);
    Frames(20);
    EXPECT_EQ(callbacks, V{"triggered"});
}

}  // namespace
}  // namespace uitest
