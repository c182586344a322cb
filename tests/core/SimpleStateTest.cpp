/*
 * Pins down the order in which a state machine runs the hooks of its states. Recorder states write
 * each hook into one shared journal as "id:hook", and the tests compare that journal with the
 * exact sequence expected. GotoState and FinishState run a whole transition before they return,
 * even from inside a hook, so transitions can nest. The manager's Update and LateUpdate then drive
 * the current state of each machine, and a state's first-update hook waits for the first Update
 * after its entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/SimpleStateManager.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

using Journal = std::vector<std::string>;

// Writes every hook it runs, with its id, into the journal.
class Recorder : public SimpleState {
public:
    Recorder(int stateId, int next, Journal* j) : SimpleState(stateId, next), journal(j) {
        // The event is journalled beside the virtual hooks, so their relative order shows. The
        // "(exiting)" suffix records the state's flag at that moment: it is set for the exit hooks
        // and already cleared for the after-exit ones.
        onStateEnterOrExitEvent = DelegateUtils::DataDelegate<SimpleStateEvent>([this](SimpleStateEvent e) {
            Put(e.GetStateType() + (IsExiting() ? "(exiting)" : ""));
        });
    }
    std::function<void()> onEnter, onUpdate;

protected:
    void DoOnEnter() override {
        Put("enter");
        if (onEnter) onEnter();
    }
    void DoOnExit() override { Put(std::string("exit") + (IsExiting() ? "(exiting)" : "")); }
    void DoAfterExit() override { Put("after"); }
    void DoOnUpdate() override {
        Put("update");
        if (onUpdate) onUpdate();
        // A separate end mark shows what ran nested inside the update, such as a transition begun
        // by onUpdate.
        Put("update-end");
    }
    void DoOnLateUpdate() override { Put("late"); }
    void DoOnEnterOnce() override { Put("once"); }
    void DoUpdateOnEnter() override { Put("first-update"); }
    void DoDispose() override { Put("dispose"); }

private:
    void Put(const std::string& what) { journal->push_back(std::to_string(GetID()) + ":" + what); }
    // Not owned: the journal must outlive every hook that may still run on this state.
    Journal* journal;
};

class SimpleStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Dropping the manager left by an earlier test restarts the machine ids, so the machine
        // made here has id 1.
        SimpleStateManager::DeleteSelf();
        mgr = SimpleStateManager::GetInstance();
        machine = mgr->CreateStateMachine();
    }
    void TearDown() override {
        SimpleStateManager::DeleteSelf();
        EngineTest::TearDown();
    }
    std::shared_ptr<Recorder> Add(int id, int next = -1) {
        auto s = std::make_shared<Recorder>(id, next, &j);
        machine->AddState(s);
        return s;
    }
    SimpleStateManager* mgr = nullptr;
    std::shared_ptr<SimpleStateMachine> machine;
    Journal j;
};

TEST_F(SimpleStateTest, TransitionRunsExitEnterOnceAndAfterExitInOrder) {
    Add(1);
    Add(2);
    machine->GotoState(1);  // from no state: only the entry hooks
    EXPECT_EQ(j, (Journal{"1:enter", "1:SSE_Enter", "1:once"}));
    j.clear();
    machine->GotoState(2);
    // The old state exits first, but its after-exit hooks wait until the new state has finished
    // entering.
    EXPECT_EQ(j, (Journal{"1:SSE_Exit(exiting)", "1:exit(exiting)", "2:enter", "2:SSE_Enter", "2:once", "1:after",
                          "1:SSE_After_Exit"}));
    j.clear();
    machine->GotoState(1);  // the once-only hook ran already
    EXPECT_EQ(j, (Journal{"2:SSE_Exit(exiting)", "2:exit(exiting)", "1:enter", "1:SSE_Enter", "2:after",
                          "2:SSE_After_Exit"}));
}

// A jump to the current state runs the full round of exit, entry and after-exit on the same
// object. The machine then remembers that this state has exited, so the next jump away skips the
// exit hooks and runs only the after-exit ones.
TEST_F(SimpleStateTest, JumpToTheCurrentStateExitsItOnceForItsDeparture) {
    Add(1);
    Add(2);
    machine->GotoState(1);
    j.clear();
    machine->GotoState(1);
    EXPECT_EQ(j, (Journal{"1:SSE_Exit(exiting)", "1:exit(exiting)", "1:enter", "1:SSE_Enter", "1:after",
                          "1:SSE_After_Exit"}));
    j.clear();
    machine->GotoState(2);  // 1 counts as exited already: no exit, but its after-exit
    EXPECT_EQ(j, (Journal{"2:enter", "2:SSE_Enter", "2:once", "1:after", "1:SSE_After_Exit"}));
}

// State 0 behaves as if it had exited already: its first departure skips both exit hooks, yet its
// after-exit hooks run.
TEST_F(SimpleStateTest, FirstJumpAwayFromStateZeroRunsNoExit) {
    Add(0);
    Add(1);
    machine->GotoState(0);
    j.clear();
    machine->GotoState(1);
    EXPECT_EQ(j, (Journal{"1:enter", "1:SSE_Enter", "1:once", "0:after", "0:SSE_After_Exit"}));
}

TEST_F(SimpleStateTest, FinishInsideEntryLeavesAtOnceThenTheOuterTransitionEnds) {
    Add(1);
    auto two = Add(2, 3);
    Add(3);
    machine->GotoState(1);
    j.clear();
    // Finishing inside the entry hook nests the transition from 2 to 3 within the one from 1 to 2.
    // The inner one completes first, with 2's after-exit; then the outer one resumes with 2's
    // enter event and once hook, and ends with 1's after-exit. State 3 stays current, because the
    // outer transition does not set 2 again.
    two->onEnter = [&] { two->FinishState(); };
    machine->GotoState(2);
    EXPECT_EQ(j, (Journal{"1:SSE_Exit(exiting)", "1:exit(exiting)", "2:enter", "2:SSE_Exit(exiting)", "2:exit(exiting)",
                          "3:enter", "3:SSE_Enter", "3:once", "2:after", "2:SSE_After_Exit", "2:SSE_Enter", "2:once",
                          "1:after", "1:SSE_After_Exit"}));
    EXPECT_EQ(machine->GetCurrentStateID(), 3);
}

TEST_F(SimpleStateTest, JumpDuringUpdateTakesEffectAtOnceAndFirstUpdateComesNextFrame) {
    auto one = Add(1, 2);
    Add(2);
    machine->GotoState(1);
    // Uses up state 1's first-update hook, which would otherwise appear in the journal below.
    mgr->Update();
    j.clear();
    one->onUpdate = [&] { one->FinishState(); };
    mgr->Update();
    mgr->LateUpdate();
    // The update of state 1 runs to its end although state 2 is already current, and LateUpdate in
    // the same frame goes to 2, before 2 has had any update.
    EXPECT_EQ(j, (Journal{"1:update", "1:SSE_Exit(exiting)", "1:exit(exiting)", "2:enter", "2:SSE_Enter", "2:once",
                          "1:after", "1:SSE_After_Exit", "1:update-end", "2:late"}));
    j.clear();
    mgr->Update();
    EXPECT_EQ(j, (Journal{"2:first-update", "2:update", "2:update-end"}));
}

TEST_F(SimpleStateTest, UnknownStateIsLoggedAndLeavesTheMachineWithoutState) {
    Add(1, 9);
    machine->GotoState(1);
    // State 1 names 9 as its successor, which was never added. The machine has left state 1 by
    // then, so it is left without a current state and later updates do nothing.
    machine->GetState(1)->FinishState();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StateMachine: Can't find state of 9"), 1);
    EXPECT_EQ(machine->GetCurrentState(), nullptr);
    j.clear();
    mgr->Update();
    EXPECT_TRUE(j.empty());
    machine->GotoState(-1);  // negative: silent
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
}

TEST_F(SimpleStateTest, SecondStateUnderOneIdIsRefused) {
    auto first = Add(1);
    // The id is taken, so AddState throws and the state added first stays in place.
    EXPECT_THROW(machine->AddState(std::make_shared<Recorder>(1, -1, &j)), std::invalid_argument);
    EXPECT_EQ(machine->GetState(1), first);
}

TEST_F(SimpleStateTest, RemovingTheMachineExitsItsStateAndDisposesAll) {
    Add(1);
    Add(2);
    auto idle = mgr->CreateStateMachine();
    idle->AddState(std::make_shared<Recorder>(5, -1, &j));
    mgr->RemoveStateMachine(idle);  // no current state: no exit, no error
    EXPECT_EQ(j, (Journal{"5:dispose"}));
    j.clear();
    machine->GotoState(2);
    j.clear();
    mgr->RemoveStateMachine(machine);
    // Only the current state gets exit and after-exit hooks, and they come before any state is
    // disposed. State 1 was never entered, so it is only disposed.
    EXPECT_EQ(j, (Journal{"2:SSE_Exit(exiting)", "2:exit(exiting)", "2:after", "2:SSE_After_Exit", "1:dispose",
                          "2:dispose"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(SimpleStateTest, ManagerRunsMachinesNewestFirstAndNewOnesFromTheNextPass) {
    EXPECT_EQ(machine->GetUID(), 1);
    auto second = mgr->CreateStateMachine();
    EXPECT_EQ(second->GetUID(), 2);
    Add(1);
    auto s = std::make_shared<Recorder>(7, -1, &j);
    second->AddState(s);
    machine->GotoState(1);
    second->GotoState(7);
    std::shared_ptr<SimpleStateMachine> third;
    s->onUpdate = [&] {
        // The guard creates the third machine once, however often this update runs.
        if (!third) {
            third = mgr->CreateStateMachine();
            third->AddState(std::make_shared<Recorder>(9, -1, &j));
            third->GotoState(9);
        }
    };
    j.clear();
    mgr->Update();
    // Machine 2 runs before machine 1. The machine made during the pass enters its state at once,
    // inside GotoState, but has no update until the next pass.
    EXPECT_EQ(j, (Journal{"7:first-update", "7:update", "9:enter", "9:SSE_Enter", "9:once", "7:update-end",
                          "1:first-update", "1:update", "1:update-end"}));
    j.clear();
    // A machine that removes itself during its update does not disturb the pass.
    s->onUpdate = [&] { mgr->RemoveStateMachine(second); };
    mgr->Update();
    // State 7 is disposed in the middle of its own update and still reaches its end mark; the
    // test's own pointer s keeps it alive. Machine 1 is still updated afterwards.
    EXPECT_EQ(j, (Journal{"9:first-update", "9:update", "9:update-end", "7:update", "7:SSE_Exit(exiting)",
                          "7:exit(exiting)", "7:after", "7:SSE_After_Exit", "7:dispose", "7:update-end", "1:update",
                          "1:update-end"}));
}

}  // namespace
