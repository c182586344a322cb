// Holding shows targets, the stepping counter, and drags forwarded to a receiver found by name.
#include <gtest/gtest.h>

#include "ui/input/InputFixture.h"
#include "ui/tween/DragSignalReceiver.h"
#include "ui/tween/DragSignalSender.h"
#include "ui/tween/PressParam.h"
#include "ui/tween/PressTrigger.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

// Drives the press and drag components as a player would: the fixture's finger presses, moves and
// releases over boxes on a canvas, and the tests read back what the components did. The counter is
// the exception, stepped by calling Update by hand. For drags, the sender on the touched box finds
// a receiver by comparing names, holds on to it, and passes begin, drag and end along; a probe
// receiver records them in order.
class PressAndDragTest : public InputTest {};

TEST_F(PressAndDragTest, TheCounterStepsToItsTargetAndStops) {
    struct Row {
        int target, start;
        float step;
        std::vector<unsigned> values;
    };
    // The value builds up as a fraction and is cut to a whole number when read: steps of 1.5 from
    // 0 give 1.5, 3, 4.5 and 6, seen as 1, 3, 4 and then 5, because a step past the target is held
    // at the target.
    const Row rows[] = {
        {5, 0, 2, {2, 4, 5}},
        {0, 5, 2, {3, 1, 0}},
        {-3, 5, 4, {1, 0}},   // a negative target ends at 0
        {5, 0, 1.5f, {1, 3, 4, 5}},
        {5, 0, 0, {5}},       // a step that would never arrive: the target at once
        {2, 7, -1, {2}},
        {3, 3, 1, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.target) + " from " + std::to_string(row.start) + " by " + std::to_string(row.step));
        PressParam counter;
        counter.SetPressParam(row.target, row.start, row.step);
        // Equal start and target count as Plus, and the 3 to 3 row still takes one update to
        // finish.
        EXPECT_EQ(counter.mDirection, row.target < row.start ? PressDirection::Minus : PressDirection::Plus);
        std::vector<unsigned> seen;
        // The limit of 10 keeps a counter that fails to stop from hanging the test; the longest
        // row needs 4 updates.
        for (int i = 0; i < 10 && counter.IsPlaying(); ++i) {
            counter.Update();
            seen.push_back(counter.GetCurrentValue());
        }
        EXPECT_EQ(seen, row.values);
        EXPECT_FALSE(counter.IsPlaying());
    }
    // One error for each of the two rows whose step is 0 or negative; the other rows log none.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PressParam:Update"), 2);
    PressParam counter;
    counter.SetPressParam(9, 1, 1);
    // Reset before the first Update stops the count and clears both the start value 1 and the
    // target 9.
    counter.Reset();
    EXPECT_FALSE(counter.IsPlaying());
    EXPECT_EQ(counter.GetCurrentValue(), 0u);
    EXPECT_EQ(counter.mTargetValue, 0);
}

TEST_F(PressAndDragTest, HoldingShowsTheTargetsAndLeavingOrReleasingHidesThem) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* button = Box(canvas, "Hold", {300, 300}, {100, 100});
    GameObject* tip = GameObject::Create("Tip");
    // Inactive during setup, so the targets and callbacks are in place before the trigger wakes
    // and hides the tip.
    button->SetActive(false);
    auto* trigger = button->AddComponent<PressTrigger>();
    trigger->targets = {engine::Ref<GameObject>(tip), engine::Ref<GameObject>()};  // a missing entry is skipped
    int enters = 0, exits = 0;
    trigger->OnTriggerEnter = [&] { ++enters; };
    trigger->OnTriggerExit = [&] { ++exits; };
    button->SetActive(true);
    EXPECT_FALSE(tip->activeSelf()) << "hidden when created";

    finger.Press({300, 300});
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(enters, 1);
    finger.Release();
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_GE(exits, 1);

    finger.Press({300, 300});
    EXPECT_TRUE(tip->activeSelf());
    finger.MoveTo({700, 500});  // off the element while pressed
    EXPECT_FALSE(tip->activeSelf());
    // Letting go after the finger has already left must not bring the tip back.
    finger.Release();
    EXPECT_FALSE(tip->activeSelf());
}

class ProbeReceiver : public DragSignalReceiver {
public:
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

TEST_F(PressAndDragTest, DragsReachTheNamedReceiverWhichIsLookedUpAgainOnceGone) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* pad = Box(canvas, "Pad", {400, 300}, {300, 300});
    auto* sender = pad->AddComponent<DragSignalSender>();
    sender->UniqueRecevierName = "tv";
    auto* unnamed = GameObject::Create("Unnamed")->AddComponent<ProbeReceiver>();
    auto* other = GameObject::Create("Other")->AddComponent<ProbeReceiver>();
    other->UniqueReceiverName = "radio";
    auto* tv = GameObject::Create("TV")->AddComponent<ProbeReceiver>();
    tv->UniqueReceiverName = "tv";

    finger.Drag({350, 300}, {450, 300});
    ASSERT_FALSE(tv->events.empty());
    EXPECT_EQ(tv->events.front(), "begin");
    EXPECT_EQ(tv->events.back(), "end");
    EXPECT_GT(std::count(tv->events.begin(), tv->events.end(), "drag"), 0);
    EXPECT_TRUE(unnamed->events.empty());
    EXPECT_TRUE(other->events.empty());
    EXPECT_EQ(sender->GetReceiver(), tv);

    engine::Destroy(tv->gameObject());
    // The frame lets the destruction take effect, so the sender's held receiver is gone before the
    // name is looked up again.
    Frames(1);
    auto* second = GameObject::Create("TV2")->AddComponent<ProbeReceiver>();
    second->UniqueReceiverName = "tv";
    EXPECT_EQ(sender->GetReceiver(), second) << "looked up again";

    // None by that name: each event logs and nothing is forwarded; an empty name is never found.
    sender->UniqueRecevierName = "x";
    // Without this the sender would go on using the receiver it found as "tv", and the new name
    // would not be looked up.
    sender->receiver.reset();
    finger.Drag({350, 300}, {450, 300}, 2);
    // Begin and end alone make two errors; the drags between them may add more.
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "DragSignalSender: cannot find DragSignalReceiver with name x"), 2);
    sender->UniqueRecevierName = "";
    sender->receiver.reset();
    EXPECT_EQ(sender->GetReceiver(), nullptr);
}

}  // namespace
}  // namespace uitest
