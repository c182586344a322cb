#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/DialogCountDownManager.h"
#include "core/GameCore.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/Thread.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Fired(std::any param) { journal->push_back(name + ":" + std::any_cast<std::string>(param)); }
};

class CountDownTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        TimerManager::DeleteSelf();
        TimeUtil::SetDeviceClockSeconds([] { return 1.8e9 + engine::Time::realtimeSinceStartup(); });
        manager = DialogCountDownManager::GetInstance();
        manager->Final();
    }
    void TearDown() override {
        manager->Final();
        TimerManager::DeleteSelf();
        TimeUtil::SetDeviceClockSeconds(nullptr);
        EngineTest::TearDown();
    }
    void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) {  // frame times are capped at a third of a second
            engine::Engine::Step(0.25f);
            TimerManager::GetInstance()->Update();
        }
    }
    DelegateUtils::ObjectDelegate Of(Listener& l) { return DelegateUtils::ObjectDelegate::Method(&l, &Listener::Fired); }

    DialogCountDownManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CountDownTest, RemovingByCallbackWithoutAGuidTakesEveryOwnerAndTheTimerFollowsTheEarliestLeft) {
    Listener a{&journal, "a"}, b{&journal, "b"};
    manager->AddTimer(5.0f, "view-1", Of(a), std::string("1"));
    manager->AddTimer(5.0f, "view-2", Of(a), std::string("2"));
    manager->AddTimer(20.0f, "view-1", Of(b), std::string("3"));
    manager->AddTimer(30.0f, "view-2", Of(b), std::string("4"));
    ASSERT_EQ(manager->StandInMoments().size(), 3u) << "the two of 5 s share a moment";
    manager->Remove(Of(a), "");
    ASSERT_EQ(manager->StandInMoments().size(), 2u) << "a moment left without registrations goes";
    Seconds(16);
    EXPECT_TRUE(journal.empty()) << "not at the 15 s of the removed ones";
    Seconds(15);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3"}) << "10 s after its 20 s";
    manager->Remove("view-2");
    Seconds(30);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3"});
    EXPECT_TRUE(manager->StandInMoments().empty());

    // A callback that registers again from inside its call is armed anew.
    DelegateUtils::ObjectDelegate again([&](std::any) {
        journal.push_back("again");
        if (journal.size() < 4) manager->AddTimer(1.0f, "view-3", again, std::any());
    });
    manager->AddTimer(1.0f, "view-3", again, std::any());
    Seconds(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:3", "again", "again", "again"}));
}

}  // namespace
