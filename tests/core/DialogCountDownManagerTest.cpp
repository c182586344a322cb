/*
 * Runs countdown callbacks on simulated time and checks when they fire, in which order and what
 * cancels them. Every registration falls due 10 s after its interval, so 5 s means 15 s. Deadlines
 * are keys in mKeyList, registrations with the same deadline share an entry in
 * mDialogCountDownNodeDic, and a shared timer is armed for the earliest key. The fixture steps the
 * engine in quarter seconds and updates TimerManager after each step, and most callbacks write to
 * a journal the tests compare. Manager, timers and clocks are global, so they are reset around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DialogCountDownManager.h"
#include "core/GameCore.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/base/Debug.h"
#include "engine/base/Thread.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// Target of a bound callback. It does not own the journal, and it has to outlive its
// registrations, since the delegate is built on its address. The parameter must hold a
// std::string, which is why the tests wrap their literals; any other type would make any_cast
// throw.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Fired(std::any param) { journal->push_back(name + ":" + std::any_cast<std::string>(param)); }
};

class CountDownTest : public testsupport::EngineTest {
protected:
    // The old timers go first and the clock is set before the manager is used, so nothing is armed
    // against an earlier time. Final drops registrations a previous test left in the singleton.
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        TimerManager::DeleteSelf();
        SetClock(1.8e9);
        manager = DialogCountDownManager::GetInstance();
        manager->Final();
    }
    // Time scale and device clock are global and would carry over into the next test if they were
    // not put back.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        manager->Final();
        TimerManager::DeleteSelf();
        TimeUtil::SetDeviceClockSeconds(nullptr);
        EngineTest::TearDown();
    }
    // Four steps of 0.25 s make a second. The timers are updated after every step, so a deadline
    // is noticed within a quarter second.
    void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) {  // frame times are capped at a third of a second
            engine::Engine::Step(0.25f);
            TimerManager::GetInstance()->Update();
        }
    }
    // The device clock reads `unix` now and runs on with the engine's real time.
    static void SetClock(double unix) {
        // Taken once and captured by value, so the clock reads unix plus the real time since this
        // call. It follows real time, so a changed time scale does not speed it up.
        const double start = engine::Time::realtimeSinceStartup();
        TimeUtil::SetDeviceClockSeconds([unix, start] { return unix + engine::Time::realtimeSinceStartup() - start; });
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(unix));  // no server offset
    }
    // Steps quarter seconds until the journal grows; the seconds that took (-1: not within max).
    double SecondsUntilCall(double max) {
        // Counts only calls made from here on. The result is in steps of 0.25 s: growth at step 40
        // gives 10.0.
        const size_t before = journal.size();
        for (int i = 1; i <= 4 * max; ++i) {
            engine::Engine::Step(0.25f);
            TimerManager::GetInstance()->Update();
            if (journal.size() > before) return i / 4.0;
        }
        return -1;
    }
    // Makes a new delegate each time. Removing with a fresh Of(a) works because delegates compare
    // by target and method, not by identity.
    DelegateUtils::ObjectDelegate Of(Listener& l) { return DelegateUtils::ObjectDelegate::Method(&l, &Listener::Fired); }

    DialogCountDownManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CountDownTest, RemovingByCallbackWithoutAGuidTakesEveryOwnerAndTheTimerFollowsTheEarliestLeft) {
    Listener a{&journal, "a"}, b{&journal, "b"};
    // Due times with the 10 s added: both of listener a at 15 s, those of b at 30 s and 40 s, so
    // four registrations make three keys.
    manager->AddTimer(5.0f, "view-1", Of(a), std::string("1"));
    ASSERT_EQ(manager->mKeyList.size(), 1u);
    manager->AddTimer(5.0f, "view-2", Of(a), std::string("2"));
    manager->AddTimer(20.0f, "view-1", Of(b), std::string("3"));
    manager->AddTimer(30.0f, "view-2", Of(b), std::string("4"));
    ASSERT_EQ(manager->mKeyList.size(), 3u) << "the two of 5 s share a moment";
    // An empty guid matches every owner, so the entries of view-1 and view-2 both go, and their
    // shared key with them.
    manager->Remove(Of(a), "");
    ASSERT_EQ(manager->mKeyList.size(), 2u) << "a moment left without registrations goes";
    Seconds(16);
    EXPECT_TRUE(journal.empty()) << "not at the 15 s of the removed ones";
    // Now at 31 s, just past the 30 s of view-1 and before the 40 s of view-2.
    Seconds(15);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3"}) << "10 s after its 20 s";
    // Removes by owner, whatever the callback; the last registration goes before its 40 s come.
    manager->Remove("view-2");
    Seconds(30);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3"});
    EXPECT_TRUE(manager->mKeyList.empty());

    // A callback that registers again from inside its call is armed anew.
    DelegateUtils::ObjectDelegate again([&](std::any) {
        journal.push_back("again");
        // The journal already holds "b:3", so it has 2, 3 and then 4 entries after each call, and
        // the third call registers no more. The calls come 11 s apart, at about 11, 22 and 33 s,
        // inside the 40 s below. The lambda refers to its own delegate by reference, so that
        // variable has to outlive the countdown.
        if (journal.size() < 4) manager->AddTimer(1.0f, "view-3", again, std::any());
    });
    manager->AddTimer(1.0f, "view-3", again, std::any());
    Seconds(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:3", "again", "again", "again"}));
}

TEST_F(CountDownTest, KeysAreUtcPlus8TicksOfNowPlusTheIntervalAndTheDelay) {
    SetClock(1577836800);
    Listener a{&journal, "a"};
    manager->AddTimer(5.0f, "view-1", Of(a), std::string("1"));
    // Ticks are 100 ns counted from year 1. The start is 2020-01-01 00:00 UTC; adding 8 h and 15 s
    // gives 1577865615 unix seconds, times 10^7 plus 621355968000000000 for 1970 makes this key.
    EXPECT_EQ(manager->mKeyList, std::vector<int64_t>{637134624150000000});
    ASSERT_EQ(manager->mDialogCountDownNodeDic.count(637134624150000000), 1u);
    const DialogCountDownNode& node = manager->mDialogCountDownNodeDic.at(637134624150000000).front();
    EXPECT_EQ(node.mGUID, "view-1");
    EXPECT_EQ(node.time, 637134624150000000);

    // Sub-second intervals keep their fraction in the key, so two deadlines 0.5 s apart are two
    // keys and two firings.
    manager->Final();
    manager->AddTimer(0.9f, "v", Of(a), std::string("0.9"));
    manager->AddTimer(1.4f, "v", Of(a), std::string("1.4"));
    EXPECT_EQ(manager->mKeyList.size(), 2u);
    EXPECT_EQ(SecondsUntilCall(20), 10.0) << "10.9 s, armed for its whole seconds";
    EXPECT_EQ(journal, std::vector<std::string>{"a:0.9"});
    // The second key is 11.4 s. After the first firing at 10 s there are 1.4 s left, which are
    // armed as 1 whole second, so it runs at 11 s. A callback can thus come a fraction of a second
    // before its key.
    EXPECT_EQ(SecondsUntilCall(20), 1.0) << "the next key, armed again when the first ran";
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0.9", "a:1.4"}));
}

TEST_F(CountDownTest, EntriesOfOneKeyRunInOrderEachFollowedByItsLogLine) {
    // Writes to the console and not to the journal, so that the callbacks and the manager's own
    // lines stand in one sequence.
    auto noting = [](const std::string& name) {
        return DelegateUtils::ObjectDelegate([name](std::any) { engine::Debug::Log("ran " + name); });
    };
    manager->AddTimer(0.0f, "v1", noting("a"), std::any());
    manager->AddTimer(0.0f, "v2", DelegateUtils::ObjectDelegate(), std::any());  // skipped, no line
    manager->AddTimer(0.0f, "v1", noting("b"), std::any());
    // The clock moves only with engine steps, so the three calls see the same now and share one
    // key, though their owners differ.
    ASSERT_EQ(manager->mKeyList.size(), 1u);
    Seconds(9);
    std::vector<std::string> lines;
    for (const auto& line : Console()) lines.push_back(line.text.substr(0, 20));
    EXPECT_TRUE(lines.empty()) << "interval 0 still waits for the delay";
    Seconds(2);
    // Cut to 20 characters, so only the fixed start of the manager's line is compared; shorter
    // lines stay whole.
    for (const auto& line : Console()) lines.push_back(line.text.substr(0, std::min<size_t>(line.text.size(), 20)));
    EXPECT_EQ(lines, (std::vector<std::string>{"ran a", "CountDown    Time   ", "ran b", "CountDown    Time   "}));
    EXPECT_TRUE(manager->mKeyList.empty());
    EXPECT_TRUE(manager->mDialogCountDownNodeDic.empty());
}

TEST_F(CountDownTest, AFasterGameClockRunsNothingEarly) {
    Listener a{&journal, "a"};
    manager->AddTimer(5.0f, "v", Of(a), std::string("1"));
    // Game time runs at double speed while the device clock does not. The timer alone would end 15
    // game seconds after 7.5 real ones, so the manager has to check the clock and arm again for
    // what is left.
    engine::Time::SetTimeScale(2);
    const double took = SecondsUntilCall(30);
    EXPECT_GE(took, 14.0) << "the shared timer came at 7.5 s and was armed again";
    EXPECT_LE(took, 15.0);
}

TEST_F(CountDownTest, AThrowingCallbackIsLoggedAndItsNeighboursStillRun) {
    Listener b{&journal, "b"};
    manager->AddTimer(1.0f, "v", DelegateUtils::ObjectDelegate([](std::any) { throw std::runtime_error("broken view"); }),
                      std::any());
    manager->AddTimer(1.0f, "v", Of(b), std::string("2"));
    manager->AddTimer(3.0f, "v", Of(b), std::string("3"));
    // 12 s is past the shared key at 11 s and before the next at 13 s. The listener registered
    // after the throwing callback must have run by now.
    Seconds(12);
    EXPECT_EQ(journal, std::vector<std::string>{"b:2"});
    // The two levels are added up: the exception may be logged as either, but exactly once.
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "broken view") + ConsoleCount(engine::LogType::Error, "broken view"), 1);
    Seconds(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2", "b:3"})) << "the next key is armed too";
}

TEST_F(CountDownTest, RemovalsByKeyAndListAndTheSilentConfigurationTime) {
    Listener a{&journal, "a"};
    manager->AddTimer(1.0f, "v", Of(a), std::string("1"));
    manager->AddTimer(2.0f, "v", Of(a), std::string("2"));
    manager->AddTimer(3.0f, "v", Of(a), std::string("3"));
    // A copy, because the removals below change the manager's own list.
    std::vector<int64_t> keys = manager->mKeyList;
    ASSERT_EQ(keys.size(), 3u);
    manager->Remove(keys[0]);
    // 42 is no registered key. It is passed over, as is a null list, and the valid key beside it
    // is still removed.
    std::vector<int64_t> rest{keys[2], 42};
    manager->RemoveKeyList(&rest);
    manager->RemoveKeyList(nullptr);
    EXPECT_EQ(manager->mKeyList, std::vector<int64_t>{keys[1]});
    manager->AddTimer(std::vector<uint32_t>{2020, 1, 1}, "v", Of(a), std::string("x"));
    EXPECT_EQ(manager->mKeyList.size(), 1u) << "not six numbers: nothing";
    // The one left is the 2 s entry, due at 12 s.
    Seconds(13);
    EXPECT_EQ(journal, std::vector<std::string>{"a:2"});
}

}  // namespace
