/*
 * Exercises three story components on small object trees built in each test. One test asks the
 * component factory for them by name; the others add a component, then read its fields or call its
 * lookup. Time passes for the blinker just through the fixture's simulated frames, so its flips
 * can be counted exactly. The console records are read as well, to show that a missing target or
 * path goes unreported.
 */
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/base/Thread.h"
#include "engine/scene/Transform.h"
#include "features/FeatureHooks.h"
#include "features/story/DialogBoxItem.h"
#include "features/story/EnterStoryWaitTime.h"
#include "features/story/StoryInputBlink.h"
#include "support/EngineFixture.h"

namespace storytest {
namespace {

using namespace client;
using engine::GameObject;

class StoryBehavioursTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The thread running the test acts as the client's main thread, for GameCore and the log
        // alike.
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
        FeatureHooks::Install();
    }
    void TearDown() override {
        // Models are cleared while the log and the engine are still up; the base tear-down runs
        // last, mirroring SetUp.
        ModelManager::ClearAll();
        Log::Final();
        EngineTest::TearDown();
    }
    // Returns the new child, so calls can be nested to build a deeper path such as
    // bkg_words/m_text_words.
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(StoryBehavioursTest, ComponentsAreKnownByName) {
    for (const char* name : {"StoryInputBlink", "EnterStoryWaitTime", "DialogBoxItem"})
        EXPECT_NE(engine::ComponentFactory::Find(name), nullptr) << name;
    GameObject* title = GameObject::Create("StoryTitle");
    EXPECT_FLOAT_EQ(title->AddComponent<EnterStoryWaitTime>()->waitTime, 2.0f);
}

TEST_F(StoryBehavioursTest, BlinkerFlipsTheImageChildOnceMoreThanItsDurationGathered) {
    GameObject* prompt = GameObject::Create("Prompt");
    // Created before the blinker is added, because the target is expected to be set before any
    // frame runs.
    GameObject* image = Child(prompt, "Image");
    auto* blink = prompt->AddComponent<StoryInputBlink>();
    EXPECT_FLOAT_EQ(blink->m_duration, 1.0f);
    ASSERT_EQ(blink->m_target.get(), image) << "no target set: the child \"Image\"";
    // Frames of 0.3 s: more than a second at the fourth; the surplus is dropped, so again at the eighth.
    Frames(3, 0.3f);
    EXPECT_TRUE(image->activeSelf());
    Frames(1, 0.3f);
    EXPECT_FALSE(image->activeSelf());
    EXPECT_FLOAT_EQ(blink->m_delta, 0.0f);
    // These frames gather 0.9 s. Had the 0.2 s left from 1.2 s been kept, the sum would be 1.1 s
    // and the image would flip here.
    Frames(3, 0.3f);
    EXPECT_FALSE(image->activeSelf());
    Frames(1, 0.3f);
    EXPECT_TRUE(image->activeSelf());

    // Shown again: the count restarts, the target keeps its state.
    Frames(3, 0.3f);
    prompt->SetActive(false);
    prompt->SetActive(true);
    EXPECT_FLOAT_EQ(blink->m_delta, 0.0f);
    // Without the restart, 0.9 s from before hiding plus these frames would pass one second and
    // switch the image off.
    Frames(3, 0.3f);
    EXPECT_TRUE(image->activeSelf());
}

TEST_F(StoryBehavioursTest, BlinkerWithoutTargetDoesNothing) {
    GameObject* prompt = GameObject::Create("Prompt");
    GameObject* other = Child(prompt, "Arrow");
    auto* blink = prompt->AddComponent<StoryInputBlink>();
    EXPECT_FALSE(blink->m_target);
    // Gathers 1.2 s, past the default duration, so a flip falls due with no target to receive it.
    Frames(4, 0.3f);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception), 0);
}

TEST_F(StoryBehavioursTest, DialogBoxFindsComponentsByChildPath) {
    GameObject* box = GameObject::Create("DialogBox");
    auto* item = box->AddComponent<DialogBoxItem>();
    auto* words = Child(Child(box, "bkg_words"), "m_text_words")->AddComponent<engine::Text>();
    // Has no Text, so its path leads to an existing object but the lookup still gives null.
    GameObject* name = Child(Child(box, "bkg_name"), "m_text_name");
    EXPECT_EQ(item->GetCompInChild<engine::Text>("bkg_words/m_text_words"), words);
    EXPECT_EQ(item->GetCompInChild<engine::Text>("bkg_name/m_text_name"), nullptr) << name->name() << " has no label";
    // Emptied here so that the final check covers just the two failed lookups below.
    ClearConsole();
    EXPECT_EQ(item->GetCompInChild<engine::Text>("bkg_words/missing"), nullptr);
    EXPECT_EQ(item->GetCompInChild<engine::Text>("m_text_words"), nullptr) << "a path below the box, not a search";
    EXPECT_TRUE(Console().empty());
}

}  // namespace
}  // namespace storytest
