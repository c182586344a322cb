/*
 * Checks the order in which GameStateManager enters and leaves states, seen through its stack, the
 * log and a call journal. The fixture installs a factory that builds probe states, and each probe
 * writes its calls into StateJournal. Requesting EMPTY enters a probe that itself requests LAUNCH,
 * so one request leaves two states on the stack; later requests push on top until EMPTY is
 * requested again and the stack is unwound. Manager, factory, journal and Log are shared by the
 * whole process, so SetUp resets them before the manager is created and TearDown takes them down
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace client {

// States that write their calls into one journal; the empty one requests the launch state, as
// the real one does.
struct StateJournal {
    // Entries such as "LOGIN.Enter" in call order. The list is static because the factory builds
    // the probes and the tests hold no handle to pass a journal through.
    static inline std::vector<std::string> calls;
    // While true, Enter of a probe throws, but only after its journal entry is written.
    static inline bool throwOnEnter = false;
};

// The probes live in namespace client because the log lines under test contain the qualified class
// name, as in "client.ProbeEmptyState [Enter] !".
class ProbeState : public IGameState {
public:
    explicit ProbeState(std::string name) : mName(std::move(name)) {}
    void Enter() override {
        StateJournal::calls.push_back(mName + ".Enter");
        if (StateJournal::throwOnEnter) throw std::runtime_error("enter failed");
    }
    void Leave() override { StateJournal::calls.push_back(mName + ".Leave"); }

protected:
    std::string mName;
};
class ProbeEmptyState : public ProbeState {
public:
    ProbeEmptyState() : ProbeState("EMPTY") {}
    // The base call comes first so that EMPTY.Enter is journalled before LAUNCH.Enter. ChangeState
    // is called here from inside another ChangeState, so the manager has to allow re-entry on the
    // same thread. If the base call throws, the launch state is not requested.
    void Enter() override {
        ProbeState::Enter();
        GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LAUNCH);
    }
};
// Adds no behaviour; a type of its own gives the launch state its own class name in the log.
class ProbeLaunchState : public ProbeState {
public:
    ProbeLaunchState() : ProbeState("LAUNCH") {}
};
// Shared by LOGIN, TUTORIAL and LOBBY, so their log lines look alike and only the journal name
// tells them apart.
class ProbeOtherState : public ProbeState {
public:
    using ProbeState::ProbeState;
};

}  // namespace client

namespace {

using namespace client;

class GameStateManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Plain log lines reach the console here.
        std::string dir = (std::filesystem::path(mPersistent) / "logs").string();
        Log::Init(engine::CurrentThreadId(), dir + "/zt_log.txt", dir, " \t\r\n", Log::EClientLogType::Log,
                  Log::EClientLogType::Log);
        StateJournal::calls.clear();
        StateJournal::throwOnEnter = false;
        // Drops a manager left from earlier, so that GetInstance below starts with an empty stack
        // and the state NONE.
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory([](EGAMESTATE type) -> std::shared_ptr<IGameState> {
            switch (type) {
                case EGAMESTATE::EMPTY: return std::make_shared<ProbeEmptyState>();
                case EGAMESTATE::LAUNCH: return std::make_shared<ProbeLaunchState>();
                case EGAMESTATE::LOGIN: return std::make_shared<ProbeOtherState>("LOGIN");
                case EGAMESTATE::TUTORIAL: return std::make_shared<ProbeOtherState>("TUTORIAL");
                case EGAMESTATE::LOBBY: return std::make_shared<ProbeOtherState>("LOBBY");
                // NONE and BATTLE end up here; StateWithoutObjectIsRefusedAndChangesNothing
                // depends on both having no object.
                default: return nullptr;
            }
        });
        gsm = GameStateManager::GetInstance();
    }
    // Undoes SetUp in reverse: the manager goes before the factory and the log, and the engine
    // fixture goes last.
    void TearDown() override {
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory({});
        Log::Final();
        EngineTest::TearDown();
    }
    // Keeps only plain log entries containing "] !", the tail of the state lines, so that other
    // output does not disturb the exact comparisons.
    std::vector<std::string> StateLines() {
        std::vector<std::string> out;
        for (const auto& l : Console())
            if (l.type == engine::LogType::Log && l.text.find("] !") != std::string::npos) out.push_back(l.text);
        return out;
    }
    // Borrowed from the singleton: it is valid from the end of SetUp until DeleteSelf in TearDown.
    GameStateManager* gsm = nullptr;
};

TEST_F(GameStateManagerTest, FirstRequestEndsWithEmptyAndLaunchOnTheStack) {
    EXPECT_EQ(gsm->GetCurrentStateType(), EGAMESTATE::NONE);
    gsm->ChangeState(EGAMESTATE::EMPTY);
    EXPECT_EQ(gsm->GetCurrentStateType(), EGAMESTATE::LAUNCH);
    auto stack = gsm->GetStateStack();
    ASSERT_EQ(stack.size(), 2u);
    // CreateGameStateObject hands back the object already on the stack, so there is one object per
    // state type and not a new one per call.
    EXPECT_EQ(stack[0], gsm->CreateGameStateObject(EGAMESTATE::EMPTY));
    EXPECT_EQ(stack[1], gsm->CreateGameStateObject(EGAMESTATE::LAUNCH));
    EXPECT_EQ(StateLines(), (std::vector<std::string>{"client.ProbeEmptyState [Enter] !",
                                                      "client.ProbeLaunchState [Enter] !"}));
}

TEST_F(GameStateManagerTest, RequestingTheTopStateEntersItAgainOnly) {
    gsm->ChangeState(EGAMESTATE::EMPTY);
    gsm->ChangeState(EGAMESTATE::LOGIN);
    // Forgets the entries made while building the stack, so the comparison below sees the repeated
    // request alone.
    StateJournal::calls.clear();
    ClearConsole();
    gsm->ChangeState(EGAMESTATE::LOGIN);
    EXPECT_EQ(StateJournal::calls, (std::vector<std::string>{"LOGIN.Enter"}));
    EXPECT_EQ(StateLines(), (std::vector<std::string>{"client.ProbeOtherState [Enter] !"}));
    // EMPTY, LAUNCH and LOGIN: the repeated request neither pushes LOGIN a second time nor calls
    // its Leave.
    EXPECT_EQ(gsm->GetStateStack().size(), 3u);
}

TEST_F(GameStateManagerTest, RestartLeavesEveryStateNewestFirstAndReusesTheObjects) {
    gsm->ChangeState(EGAMESTATE::EMPTY);
    gsm->ChangeState(EGAMESTATE::LOGIN);
    gsm->ChangeState(EGAMESTATE::TUTORIAL);
    gsm->ChangeState(EGAMESTATE::LOBBY);
    auto before = gsm->GetStateStack();
    ASSERT_EQ(before.size(), 5u);
    StateJournal::calls.clear();
    // Unwinds from the top down to EMPTY, which is entered again without a Leave of its own. Its
    // Enter then requests LAUNCH, hence the sixth call.
    gsm->ChangeState(EGAMESTATE::EMPTY);
    EXPECT_EQ(StateJournal::calls, (std::vector<std::string>{"LOBBY.Leave", "TUTORIAL.Leave", "LOGIN.Leave",
                                                             "LAUNCH.Leave", "EMPTY.Enter", "LAUNCH.Enter"}));
    auto after = gsm->GetStateStack();
    ASSERT_EQ(after.size(), 2u);
    // Pointer equality shows that the restart entered the same two objects again instead of
    // building new ones.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(gsm->GetCurrentStateType(), EGAMESTATE::LAUNCH);
}

TEST_F(GameStateManagerTest, StateWithoutObjectIsRefusedAndChangesNothing) {
    gsm->ChangeState(EGAMESTATE::EMPTY);
    for (EGAMESTATE none : {EGAMESTATE::NONE, EGAMESTATE::BATTLE}) {
        gsm->ChangeState(none);
        EXPECT_EQ(gsm->GetCurrentStateType(), EGAMESTATE::LAUNCH);
        EXPECT_EQ(gsm->GetStateStack().size(), 2u);
    }
    // One error for each of the two refused requests.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== GameStateManager:ChangeState error"), 2);
}

TEST_F(GameStateManagerTest, ErrorInEnterReachesTheCallerAndReleasesTheLock) {
    gsm->ChangeState(EGAMESTATE::EMPTY);
    StateJournal::throwOnEnter = true;
    EXPECT_THROW(gsm->ChangeState(EGAMESTATE::LOGIN), std::runtime_error);
    EXPECT_EQ(gsm->GetStateStack().size(), 3u);  // pushed before the error
    StateJournal::throwOnEnter = false;
    // A second thread is needed here: a lock that its owner may take again would let this thread
    // through even if it had not been released. With the lock still held, the other thread would
    // block and join would not return.
    std::thread other([&] { gsm->ChangeState(EGAMESTATE::TUTORIAL); });
    other.join();
    EXPECT_EQ(gsm->GetCurrentStateType(), EGAMESTATE::TUTORIAL);
}

}  // namespace
