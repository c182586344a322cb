/*
 * Drives the timer manager frame by frame under a clock the tests control. A test adds timers and
 * calls Frame, which steps the engine and then updates the manager; callbacks write to a shared
 * log or to counters, and the expectations read what ran and in what order. One-shot timers count
 * scaled game time and can report ticks, while local timers repeat and count real time. An update
 * runs the local timers, then at most one due one-shot, then the tick pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/TimerManager.h"
#include "engine/base/Thread.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// A listener whose methods are the callbacks, so that removal by a newly made callback of the
// same object and method can be shown.
struct TimerManagerListener {
    std::vector<std::string>* log;
    std::string name;
    void Fired() { log->push_back(name); }
    void FiredWith(std::any param) { log->push_back(name + ":" + std::any_cast<std::string>(param)); }
};

class TimerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Dropping a manager left from before gives the test a new one, with no timers and with
        // its event ids starting over; one test relies on this when it expects the first id to be
        // 2.
        TimerManager::DeleteSelf();
        tm = TimerManager::GetInstance();
    }
    void TearDown() override {
        TimerManager::DeleteSelf();
        EngineTest::TearDown();
    }
    // One frame of dt seconds with the timer manager's update.
    void Frame(float dt = 0.1f) {
        // Step has to come first: it moves the engine's time on by dt, and Update works from that.
        // In the other order a timer would see the time one frame late.
        engine::Engine::Step(dt);
        tm->Update();
    }
    DelegateUtils::VoidDelegate Push(const std::string& text) {
        return DelegateUtils::VoidDelegate([this, text] { log.push_back(text); });
    }
    TimerManager* tm = nullptr;
    std::vector<std::string> log;
};

// An update fires one one-shot, so three due timers need three updates. The one due at 0.05 goes
// first although it was added last; b1 and b2 share a due time and keep the order of adding. The
// fourth frame finds nothing, since a fired timer is removed.
TEST_F(TimerTest, DueTimersFireOnePerFrameEarliestFirstThenInOrderAdded) {
    tm->AddTimer(0.25f, Push("b1"), nullptr);
    tm->AddTimer(0.25f, Push("b2"), nullptr);
    tm->AddTimer(0.05f, Push("a"), nullptr);
    Frame(0.3f);  // all three are due now
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b1", "b2"}));
    Frame();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimerTest, ZeroAndNegativeIntervalsAreDueAtTheNextUpdate) {
    tm->AddTimer(0.0f, Push("zero"), nullptr);
    EXPECT_TRUE(log.empty());
    // A frame of zero length is enough: a one-shot is due once the clock has reached its fire
    // time, and need not have passed it.
    Frame(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero"}));
    tm->AddTimer(-5.0f, Push("negative"), nullptr);
    Frame();
    EXPECT_EQ(log.back(), "negative");
}

TEST_F(TimerTest, LocalTimersRunBeforeTheOneShotOfTheSameFrame) {
    tm->AddTimer(0.05f, Push("one-shot"), nullptr);
    tm->SetLocalTimer(0.05f, _OnTimer([&] { log.push_back("local"); }));
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"local", "one-shot"}));
}

TEST_F(TimerTest, ObjectCallbackGetsItsParam) {
    TimerManagerListener l{&log, "obj"};
    tm->AddTimer(0.1f, std::any(std::string("p")), DelegateUtils::ObjectDelegate::Method(&l, &TimerManagerListener::FiredWith),
                 nullptr);
    Frame(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"obj:p"}));
}

// Callbacks match when object and method are the same, whatever the interval, so one call removes
// a's timers of both 0.1 and 0.2. The same method on b does not match. Five frames are more than
// the two remaining timers need, so one wrongly kept would show.
TEST_F(TimerTest, RemoveByNewlyMadeCallbackOfSameMethodRemovesEveryUseAndOnlyThatForm) {
    TimerManagerListener a{&log, "a"}, b{&log, "b"};
    tm->AddTimer(0.1f, DelegateUtils::VoidDelegate::Method(&a, &TimerManagerListener::Fired), nullptr);
    tm->AddTimer(0.2f, DelegateUtils::VoidDelegate::Method(&a, &TimerManagerListener::Fired), nullptr);
    tm->AddTimer(0.1f, DelegateUtils::VoidDelegate::Method(&b, &TimerManagerListener::Fired), nullptr);
    tm->AddTimer(0.1f, std::any(std::string("x")), DelegateUtils::ObjectDelegate::Method(&a, &TimerManagerListener::FiredWith),
                 nullptr);
    // Also leaves the object-callback timer of the same listener.
    tm->RemoveTimer(DelegateUtils::VoidDelegate::Method(&a, &TimerManagerListener::Fired));
    for (int i = 0; i < 5; ++i) Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a:x"}));
}

TEST_F(TimerTest, TicksReportTheRemainingTimeAsItPassesWholeSeconds) {
    std::vector<float> ticks;
    tm->AddTimer(3.0f, Push("fired"),
                 DelegateUtils::ObjectDelegate([&](std::any v) { ticks.push_back(std::any_cast<float>(v)); }));
    // The remaining time goes from 3.0 to 2.9, about 2.0 to 1.9 and about 1.0 to 0.9, with a tick
    // at each whole number; reaching 0 fires the timer without a fourth. The later checks allow
    // 0.11 because rounding can move a crossing by one frame of 0.1.
    for (int i = 0; i < 40 && log.empty(); ++i) Frame(0.1f);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 2.9f, 1e-4);
    EXPECT_NEAR(ticks[1], 1.9f, 0.11f);
    EXPECT_NEAR(ticks[2], 0.9f, 0.11f);
    EXPECT_EQ(log, (std::vector<std::string>{"fired"}));
}

TEST_F(TimerTest, ACountdownStartedOnAWholeNumberTicksOnTheFirstUpdateAtAnyClock) {
    // The clock's float sums round: at these clock values the fire time minus the clock, plus the
    // frame's delta, falls just short of the whole interval.
    struct Case {
        float dt;
        int framesBefore;
    };
    for (const Case c : {Case{0.1f, 1}, Case{0.1f, 7}, Case{0.05f, 13}, Case{1.0f / 30.0f, 2}, Case{0.02f, 5}}) {
        SCOPED_TRACE(std::to_string(c.dt) + " after " + std::to_string(c.framesBefore));
        TimerManager::DeleteSelf();
        tm = TimerManager::GetInstance();
        for (int i = 0; i < c.framesBefore; ++i) Frame(c.dt);
        std::vector<float> ticks;
        // The loop below stops at the first entry in the log, so the entry left by the previous
        // case has to go.
        log.clear();
        tm->AddTimer(3.0f, Push("fired"),
                     DelegateUtils::ObjectDelegate([&](std::any v) { ticks.push_back(std::any_cast<float>(v)); }));
        Frame(c.dt);
        ASSERT_EQ(ticks.size(), 1u) << "the first tick comes with the first update";
        EXPECT_NEAR(ticks[0], 3.0f - c.dt, 1e-4);
        for (int i = 0; i < 400 && log.empty(); ++i) Frame(c.dt);
        EXPECT_EQ(ticks.size(), 3u) << "near 2 and near 1 after it";
        EXPECT_EQ(log, (std::vector<std::string>{"fired"}));
    }
}

TEST_F(TimerTest, DueTimerWaitingBehindAnotherStillTicks) {
    std::vector<float> ticks;
    tm->AddTimer(0.1f, Push("first"), nullptr);
    tm->AddTimer(0.1f, Push("second"), nullptr);
    tm->AddTimer(0.5f, Push("third"),
                 DelegateUtils::ObjectDelegate([&](std::any v) { ticks.push_back(std::any_cast<float>(v)); }));
    // The clock is at 0.3 and the third timer went from 0.5 to 0.2 left, passing no whole number,
    // so it has not ticked. The next frame takes it to about -0.1, past 0, and brings a tick.
    Frame(0.3f);
    EXPECT_TRUE(ticks.empty());
    Frame(0.3f);  // second fires; third is due too and waits, its remaining time falls below 0
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_LT(ticks[0], 0.0f);
    Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TimerTest, CallbacksMayAddAndRemoveTimers) {
    // A timer re-adds itself to repeat; another removes a pending one before it is due; a timer
    // added during the tick pass is ticked in the same pass.
    int repeats = 0;
    DelegateUtils::VoidDelegate again;
    // The callback captures the variable by reference and reads it when it runs, so the variable
    // must exist before it is given its value and must outlive the timer.
    again = DelegateUtils::VoidDelegate([&] {
        if (++repeats < 3) tm->AddTimer(0.1f, again, nullptr);
    });
    TimerManagerListener victim{&log, "victim"};
    tm->AddTimer(0.1f, again, nullptr);
    tm->AddTimer(0.05f, DelegateUtils::VoidDelegate([&] {
                     tm->RemoveTimer(DelegateUtils::VoidDelegate::Method(&victim, &TimerManagerListener::Fired));
                 }),
                 nullptr);
    tm->AddTimer(1.0f, DelegateUtils::VoidDelegate::Method(&victim, &TimerManagerListener::Fired), nullptr);
    int lateTicks = 0;
    // This timer first ticks when 5.0 falls to 4.9, and lateTicks keeps its later ticks from
    // adding more. The new interval of 9.95 ticks in the pass under way: with the frame's 0.1
    // added back it goes from 10.05 to 9.95 and so passes 10.
    tm->AddTimer(5.0f, Push("long"), DelegateUtils::ObjectDelegate([&](std::any) {
                     if (lateTicks++ == 0)
                         tm->AddTimer(9.95f, Push("added"), DelegateUtils::ObjectDelegate([&](std::any) { log.push_back("tick of added"); }));
                 }));
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim"), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "tick of added");  // ticked in the pass that added it
}

TEST_F(TimerTest, TimeScaleZeroStopsTheGameClockButNotLocalTimers) {
    tm->AddTimer(0.0f, Push("due"), nullptr);
    tm->AddTimer(0.0f, Push("due2"), nullptr);
    tm->AddTimer(0.5f, Push("later"), DelegateUtils::ObjectDelegate([&](std::any) { log.push_back("tick"); }));
    int local = 0;
    tm->SetLocalTimer(0.05f, _OnTimer([&] { ++local; }));
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"due", "due2"}));
    EXPECT_GE(local, 8);
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(log.back(), "later");
}

TEST_F(TimerTest, LocalTimerFiresAfterItsPeriodOfRealTimeWithoutCatchingUp) {
    int fired = 0;
    std::shared_ptr<LogicTimer> t = tm->SetLocalTimer(0.5f, _OnTimer([&] { ++fired; }));
    EXPECT_EQ(t->get_EventID(), 2);
    EXPECT_EQ(tm->SetLocalTimer(1.0f, nullptr)->get_EventID(), 3);
    Frame(0.25f);
    Frame(0.25f);  // exactly 0.5 s: not more than the period
    EXPECT_EQ(fired, 0);
    Frame(0.1f);
    EXPECT_EQ(fired, 1);
    // Twenty periods go by here, yet the timer fires once in the next update and starts a new
    // period from there, so the second frame adds nothing.
    engine::Engine::AdvanceRealTime(10.0f);  // a long pause
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(fired, 2);
}

// Killing marks a record invalid and leaves it in the list until an update sweeps it, hence the
// count of 2. Setting by id and GetLocalTimer look for a valid record, while a kill takes the
// first record with the id, valid or not, so the second kill leaves the new record firing.
TEST_F(TimerTest, NamedLocalTimerIsSetOnceAndKillMarksOnlyTheFirstRecord) {
    int first = 0, second = 0;
    const auto id = static_cast<TimerID>(7);
    tm->SetLocalTimer(id, 0.05f, _OnTimer([&] { ++first; }));
    tm->SetLocalTimer(id, 0.05f, _OnTimer([&] { ++second; }));  // a valid one exists: nothing changes
    EXPECT_EQ(tm->GetLocalTimerCount(), 1);
    tm->KillLocalTimer(id);
    tm->SetLocalTimer(id, 0.05f, _OnTimer([&] { ++second; }));  // same frame: a new record
    tm->KillLocalTimer(id);  // marks the old, killed record again
    EXPECT_EQ(tm->GetLocalTimerCount(), 2);
    EXPECT_EQ(tm->GetLocalTimer(7)->get_Valid(), true);
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_GE(second, 4);
    EXPECT_EQ(tm->GetLocalTimerCount(), 1);  // the killed one was swept
}

TEST_F(TimerTest, NegativeEventIdIsNeverFound) {
    tm->SetLocalTimer(static_cast<TimerID>(-1), 1.0f, nullptr);
    EXPECT_EQ(tm->GetLocalTimerCount(), 1);
    EXPECT_EQ(tm->GetLocalTimer(0xFFFFFFFFu), nullptr);
}

TEST_F(TimerTest, FinalDropsEverythingWithoutCallingAndRestartsTheClock) {
    Frame(0.3f);
    tm->AddTimer(0.5f, Push("one-shot"), nullptr);
    tm->SetLocalTimer(0.01f, _OnTimer([&] { log.push_back("local"); }));
    tm->Final();
    EXPECT_EQ(tm->GetLocalTimerCount(), 0);
    tm->AddTimer(0.4f, Push("after"), nullptr);  // counts from 0 again
    Frame(0.35f);
    EXPECT_TRUE(log.empty());
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(TimerTest, ExceptionInCallbackEndsThatUpdateAndTheTimerIsGone) {
    int ticks = 0, throws = 0;
    tm->AddTimer(0.0f, DelegateUtils::VoidDelegate([&] {
                     ++throws;
                     throw std::runtime_error("boom");
                 }),
                 nullptr);
    // Would tick at the first update (1.05 to 0.95 left).
    tm->AddTimer(1.05f, Push("other"), DelegateUtils::ObjectDelegate([&](std::any) { ++ticks; }));
    engine::Engine::Step(0.1f);
    EXPECT_THROW(tm->Update(), std::runtime_error);
    EXPECT_EQ(ticks, 0);  // the tick pass of that update did not run
    // Twelve frames take the clock past 1.05, so the other timer still fires, and the throwing one
    // would have had time to run again.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

}  // namespace
