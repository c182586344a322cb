#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "config/launch/FileUtility.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "game/ClientFixture.h"
#include "core/Log.h"
#include "engine/assets/AssetStore.h"
#include "support/BundlePackage.h"
#include "net/NetManager.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;
using List = std::vector<std::string>;

// Counts its updates; records them in the test journal when asked, with whether the view
// manager has the view "ui_other" by then.
class CountingState : public SimpleState {
public:
    CountingState() : SimpleState(1, -1) {}
    int updates = 0, lates = 0;
    bool record = false;

protected:
    void DoOnUpdate() override {
        ++updates;
        if (record) testsupport::Journal::Record(Line("machine"));
    }
    void DoOnLateUpdate() override {
        ++lates;
        if (record) testsupport::Journal::Record(Line("late"));
    }

private:
    static std::string Line(const std::string& step) {
        return UIManager::GetInstance()->FindView("ui_other") ? step + " ui_other" : step;
    }
};

class FrameLoopTest : public testsupport::ClientTest {
protected:
    std::shared_ptr<CountingState> AddMachine() {
        auto state = std::make_shared<CountingState>();
        auto machine = SimpleStateManager::GetInstance()->CreateStateMachine();
        machine->AddState(state);
        machine->GotoState(1);
        return state;
    }
};

TEST_F(FrameLoopTest, TimersAndMachinesWaitForTheLoginStateButLogAndLateHooksRunAlways) {
    // The launch holds at the asset manager's start: a preloaded bundle whose assets never arrive.
    testsupport::BundlePackage(mPackaged).FromManifest().Strategy("allresources/ui/ui_lobby.ab;true;false").Write();
    const std::string bundle = FileUtility::GetAssetBundlePath("allresources/ui/ui_lobby.ab");
    engine::AssetStore::Hold(bundle, true);
    StartGame();
    Frames(1);
    int fired = 0;
    TimerManager::GetInstance()->AddTimer(0.0f, DelegateUtils::VoidDelegate([&] { ++fired; }), nullptr);
    auto state = AddMachine();
    Frames(10);
    EXPECT_EQ(Current(), EGAMESTATE::LAUNCH);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(state->updates, 0);
    EXPECT_EQ(state->lates, 10);
    // A worker's log line reaches the file at the next frame, in the launch state too.
    std::thread worker([] { Log::LogWarning("from the worker"); });
    worker.join();
    EXPECT_EQ(testsupport::ReadFile(LogFilePath()).find("from the worker"), std::string::npos);
    Frames(1);
    EXPECT_NE(testsupport::ReadFile(LogFilePath()).find("from the worker"), std::string::npos);

    EXPECT_EQ(Current(), EGAMESTATE::LAUNCH);
    engine::AssetStore::Hold(bundle, false);
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(state->updates, 1);
}

TEST_F(FrameLoopTest, OneFrameRunsNetworkTimersMachinesQueuedViewsThenLateHooksInOrder) {
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    // Until the login screen is built, so that nothing else happens in the frame watched below.
    UIManager* ui = UIManager::GetInstance();
    for (int i = 0; i < 10 && !ui->FindView("ui_login")->uiDialog(); ++i) Frames(1);
    ASSERT_NE(ui->FindView("ui_login")->uiDialog(), nullptr);
    auto state = AddMachine();
    state->record = true;
    Frames(1);  // the machine's first update
    ENetState seenByTimer = ENetState::Start;
    TimerManager::GetInstance()->AddTimer(0.0f, DelegateUtils::VoidDelegate([&] {
                                              seenByTimer = NetManager::GetInstance()->GetNetState();
                                              testsupport::Journal::Record("timer");
                                          }),
                                          nullptr);
    std::thread other([] {
        NetManager::GetInstance()->ChangeNetState(ENetState::None);  // a state without entry step
        UIManager::GetInstance()->Show("ui_other", {});
    });
    other.join();
    testsupport::Journal::Clear();
    Frames(1);
    // The worker's Show is replayed by the view manager's tick, after the state machines.
    EXPECT_EQ(Calls(), (List{"timer", "machine", "late ui_other"}));
    // The network manager's step ran first in the frame.
    EXPECT_EQ(seenByTimer, ENetState::None);
}

}  // namespace
