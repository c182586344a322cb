// The long-press component: one report per hold, a release report for every press that ends.
#include <gtest/gtest.h>

#include "engine/scene/ComponentFactory.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/InputFixture.h"
#include "ui/input/LongPressEventTrigger.h"

namespace uitest {
namespace {

using client::LongPressEventTrigger;
using engine::GameObject;

class LongPressEventTriggerTest : public InputTest {};

TEST_F(LongPressEventTriggerTest, AHoldPastTheThresholdReportsOnceAndEveryEndedPressReportsItsRelease) {
    finger.SetFrameSeconds(0.1f);
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* cell = Box(canvas, "Cell", {640, 360}, {200, 200});
    auto* trigger = cell->AddComponent<LongPressEventTrigger>();
    trigger->durationThreshold = 0.5f;
    trigger->mEventCallback = client::DelegateUtils::IntDelegate([this](int) { journal.push_back("hold"); });
    trigger->mExitCallback = client::DelegateUtils::IntDelegate([this](int) { journal.push_back("release"); });

    struct Row {
        const char* what;
        int heldFrames;
        bool leave;  // the finger moves off the cell instead of lifting
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"held 1.2 s", 12, false, {"hold", "release"}},
        {"released at 0.3 s", 3, false, {"release"}},
        {"moved off the cell at 0.8 s", 8, true, {"hold", "release"}},
    };
    for (const Row& row : rows) {
        journal.clear();
        finger.Press({640, 360});
        finger.Step(row.heldFrames);
        if (row.leave) finger.MoveTo({100, 100});
        finger.Release();
        finger.Step(10);
        EXPECT_EQ(journal, row.expected) << row.what;
        EXPECT_FALSE(trigger->IsPressing()) << row.what;
    }

    // Switching off the cell's pointer listener (a list that scrolls) leaves the long press working.
    client::EventTriggerListener::GetEventTrigger(cell)->SetEnabled(false);
    journal.clear();
    finger.Press({640, 360});
    finger.Step(8);
    finger.Release();
    finger.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hold", "release"}));

    // A press that the object's hiding cuts short still reports its release.
    journal.clear();
    finger.Press({640, 360});
    finger.Step(2);
    cell->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"release"}));
    finger.Release();

    EXPECT_NE(engine::ComponentFactory::Find("LongPressEventTrigger"), nullptr) << "templates can carry it";
}

}  // namespace
}  // namespace uitest
