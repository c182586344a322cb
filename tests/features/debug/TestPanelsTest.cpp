// The developers' test scenes: the audio panel's rows on a given screen, the scheduled playback on
// the audio clock, the notification panel's log, and the seating test's models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/base/Application.h"
#include "engine/base/GUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/debug/TestPanels.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// Drives the developers' test scenes through the plain engine fixture, without any setup of its
// own. Each test adds one panel component to an object, runs frames, and reads the result from the
// drawn buttons and labels, the console or the panel's public fields. Presses are queued as screen
// positions and take effect in the next frame.
class TestPanelsTest : public testsupport::EngineTest {};

TEST_F(TestPanelsTest, TheAudioPanelsRowsAreWholePixelShares) {
    engine::Screen::SetResolution(1920, 1080);
    EXPECT_EQ(TestAudioManager::RowHeight(), 21) << "1080 x 20 / 1000 = 21.6, cut";
    // A fifth of the screen's width: 1920 / 5 = 384.
    EXPECT_EQ(TestAudioManager::ButtonWidth(), 384);
    engine::GameObject::Create("panel")->AddComponent<TestAudioManager>();
    Frames(1);
    const auto& buttons = engine::GUI::buttons();
    // Fourteen buttons and two labels share sixteen rows. From "dlg1" on a button sits one row
    // below its index, and after "eff:" two rows, so button 13 is in row 15.
    ASSERT_EQ(buttons.size(), 14u);
    EXPECT_EQ(buttons[0].text, "bgm1");
    EXPECT_EQ(buttons[0].position.x, 10.0f);
    EXPECT_EQ(buttons[0].position.y, 10.0f);
    EXPECT_EQ(buttons[0].position.width, 384.0f);
    EXPECT_EQ(buttons[0].position.height, 21.0f);
    EXPECT_EQ(buttons[4].text, "dlg1");
    EXPECT_EQ(buttons[4].position.y, 10.0f + 5 * 21.0f) << "row 4 is the label \"dlg:\"";
    EXPECT_EQ(buttons[13].text, "init");
    EXPECT_EQ(buttons[13].position.y, 10.0f + 15 * 21.0f);
    ASSERT_EQ(engine::GUI::Labels().size(), 2u);
    EXPECT_EQ(engine::GUI::Labels()[1].text, "eff:");
    // Without an audio manager a press does nothing.
    engine::GUI::QueueClick({20, 12});
    Frames(1);
}

TEST_F(TestPanelsTest, ScheduledClipsAlternateOneSegmentApartEachSetUpASecondAhead) {
    auto* schedule = engine::GameObject::Create("schedule")->AddComponent<TestPlaySchedule>();
    Frames(1, 0.1f);
    ASSERT_TRUE(schedule->running);
    // Read before anything is scheduled, as the start time that the later step is measured from.
    const double first = schedule->nextEventTime;
    EXPECT_EQ(schedule->gameObject()->transform()->childCount(), 2) << "two \"Player\" sources";
    // With the first frame this makes 0.9 seconds, and the start is still more than a second away.
    // Three more frames bring it within range.
    Frames(8, 0.1f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Scheduled source"), 0) << "not yet a second ahead";
    Frames(3, 0.1f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Scheduled source 0 to start at time "), 1);
    EXPECT_EQ(schedule->flip, 1);
    // One segment lasts about 6.857 seconds. It is worked out in float and widened afterwards; the
    // same sum in double would differ by more than the comparison allows.
    const float segment = 60.0f / 140.0f * 16.0f;
    EXPECT_DOUBLE_EQ(schedule->nextEventTime, first + static_cast<double>(segment));
    // Eight seconds are longer than one segment but shorter than two, so exactly one more clip is
    // scheduled and flip returns to 0.
    Frames(80, 0.1f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Scheduled source 1 to start at time "), 1);
    EXPECT_EQ(schedule->flip, 0);
}

TEST_F(TestPanelsTest, EachPushAppendsTheRecordsTextWithoutALineBreak) {
    // The log text is static, so it is emptied before the test and again at its end.
    NotificationTest::ClearLogText();
    engine::GameObject::Create("notes")->AddComponent<NotificationTest>();
    Frames(1);
    ASSERT_EQ(engine::GUI::buttons().size(), 7u);
    EXPECT_EQ(engine::GUI::buttons()[6].text, "ClearAll");
    EXPECT_EQ(engine::GUI::buttons()[6].position.y, 370.0f);
    engine::GUI::QueueClick({20, 20});
    Frames(1);
    const std::string once = NotificationTest::LogText();
    ASSERT_FALSE(once.empty());
    engine::GUI::QueueClick({20, 20});
    Frames(1);
    EXPECT_EQ(NotificationTest::LogText(), once + once) << "two records on one line";
    EXPECT_EQ(once.find('\n'), std::string::npos);
    NotificationTest::Log("note");
    // Log ends its text with a line break, unlike the records added by a push.
    EXPECT_EQ(NotificationTest::LogText(), once + once + "note\n");
    NotificationTest::ClearLogText();
}

TEST_F(TestPanelsTest, TheSeatingTestPutsAModelOnEverySeatAndForwardsOnlyChanges) {
    engine::GameObject* scene = engine::GameObject::Create("seats");
    std::vector<std::string> seats;
    for (const auto& list : {NPCAnimationTestSetup::barstools(), NPCAnimationTestSetup::chairs(), NPCAnimationTestSetup::sofas()})
        seats.insert(seats.end(), list.begin(), list.end());
    ASSERT_EQ(seats.size(), 22u);
    for (const std::string& seat : seats) {
        // Leaves 21 anchors for 22 seats, to show what becomes of a model that has nowhere to go.
        if (seat == "yz11") continue;  // one seat without its anchor
        engine::GameObject::Create("npc_" + seat)->transform()->SetParent(scene->transform());
    }
    engine::GameObject* prefab = engine::GameObject::Create("customer");
    auto* setup = scene->AddComponent<NPCAnimationTestSetup>();
    // Set before the first frame, since that is when the models are made from it.
    setup->npcPrefab = engine::Ref<engine::GameObject>(prefab);
    Frames(1);
    EXPECT_EQ(setup->ModelCount(), 22);
    engine::Transform* anchor = scene->transform()->Find("npc_btyz02");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->childCount(), 1);
    EXPECT_NE(anchor->GetChild(0)->gameObject()->GetComponent<CoffeeBuildNPCItem>(), nullptr);
    // The prefab is a root object too but has no CoffeeBuildNPCItem, so only a stray copy is
    // counted.
    int atRoot = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->GetComponent<CoffeeBuildNPCItem>()) ++atRoot;
    EXPECT_EQ(atRoot, 1) << "the seat without an anchor leaves its copy at the root";

    Frames(1);
    EXPECT_EQ(setup->runningAnimation, NPCAnimationEnum::PlayStart);
    // Changing the target is enough; the next frame notices the difference and makes it the
    // running animation.
    setup->targetAnimation = NPCAnimationEnum::Doze;
    Frames(1);
    EXPECT_EQ(setup->runningAnimation, NPCAnimationEnum::Doze);
    EXPECT_EQ(NPCAnimationTestSetup::AnimationName(NPCAnimationEnum::DrinkIdle), "drink_idle");
    EXPECT_EQ(NPCAnimationTestSetup::AnimationName(NPCAnimationEnum::Book), "book");
}

}  // namespace
