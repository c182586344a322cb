#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchViewManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/DialogCountDownManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Application.h"
#include "features/audio/AudioManager.h"
#include "features/player/IconFactory.h"
#include "features/tutorial/TutorialModel.h"
#include "game/ClientFixture.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoginView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "protocol/messages/RoleMessages.h"
#include "support/BundlePackage.h"
#include "support/Stepping.h"
#include "support/TempDir.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsView.h"
#include "features/activity/UniWebManager.h"
#include "ui/layers/LoadingMainViewV2.h"
#include "ui/layers/MainUI.h"
#include "ui/layers/WaitingView.h"

namespace {

using namespace client;
using List = std::vector<std::string>;

// What the launch and login states have set up, as far as it shows from outside: the steps of
// entering the launch, of its chain of completions, and of entering the login state.
List Prepared() {
    List out;
    if (NetManager::GetInstance()->GetNetState() == ENetState::Start) out.push_back("network started");
    if (UniWebManager::GetInstance()->GetRoot()) out.push_back("web page holder");
    if (KestrelSDKAgent::OnLoginCallback) out.push_back("SDK handlers");
    if (AudioManager::GetInstance()->GetSoundGroup(SoundGroupType::Click)) out.push_back("sound groups");
    if (ResourceManager::GetInstance()->IsInited()) out.push_back("asset manager");
    if (TemplateManager::HasInstance() && TemplateManager::GetInstance()->GetFileCount() == 148) out.push_back("tables");
    if (TextManager::HasInstance() && TextManager::GetInstance()->GetLocalizationString(19211, true) == "Guest")
        out.push_back("texts");
    if (UIManager::GetInstance()->GetMainUI()->GetLoadingDialog()) out.push_back("main UI layers");
    if (MsgProxyManager::GetProxyCount() > 0) out.push_back("message proxies");
    if (UIManager::GetInstance()->IsInQueue("ui_login")) out.push_back("login screen");
    return out;
}
// Entering the launch: the view and network managers, the SDK bridge, the web page holder, audio.
const List kLaunchEnter = {"network started", "web page holder", "SDK handlers", "sound groups"};
// The chain of completions from the first configuration load to the login state.
const List kLaunchChain = {"asset manager", "tables", "texts", "main UI layers"};
// The launch screen's bar once the update is done: configuration, asset manager, tables, texts.
const std::vector<float> kReadyRatios = {0.3f, 0.4f, 0.8f, 1.0f};
// The login state's entry: the proxies registered, the login screen asked for.
const List kLoginEnter = {"message proxies", "login screen"};
// What the platform SDK sees of a launch: the notch, the agent's start, then the points.
const List kSDKLaunch = {"isNotch()",
                         "SetAgentObjectName(s_kestrelsdk_agent)",
                         "GetChannelName()",
                         "GetChannelID()",
                         "GetVelmoSubChannelID()",
                         "UploadAnalysisEvent(channelgift_start_)",
                         "UploadAnalysisEvent(01_app_start)",
                         "UploadAnalysisEvent(02_install_begin)",
                         "UploadAnalysisEvent(03_install_finish)",
                         "UploadAnalysisEvent(06_game_init)"};

List SDKCalls() {
    List out;
    for (const auto& c : platform::KestrelSDK::Calls()) out.push_back(c.Text());
    return out;
}

List Join(std::initializer_list<List> parts) {
    List out;
    for (const List& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class LaunchTest : public testsupport::ClientTest {
protected:
    // Steps frames up to `state`, keeping every value the launch screen's bar takes from the frame
    // its view appears.
    bool RunUntilWatchingTheBar(EGAMESTATE state) {
        // The requests' worker threads bring the states: waited for under a wall cap.
        return testsupport::StepUntilEvent(
            [this](float dt) {
                Watch();
                Frames(1, dt);
            },
            [&] { return Current() == state; }, testsupport::kEventWallCap, 1.0f / 30.0f);
    }
    void Watch() {
        LaunchMainView* view = LaunchViewManager::GetInstance()->GetMainView();
        if (!view || !view->mProgressSlider || view == mWatched) return;
        mWatched = view;
        view->mProgressSlider->onValueChanged.AddListener([this](float v) { mBar.push_back(v); });
    }
    // The last n values of the bar.
    std::vector<float> BarTail(size_t n) const {
        return std::vector<float>(mBar.end() - static_cast<std::ptrdiff_t>(std::min(n, mBar.size())), mBar.end());
    }
    std::vector<float> mBar;
    LaunchMainView* mWatched = nullptr;
};

TEST_F(LaunchTest, EmptyThenLaunchThenLoginEachStepAfterThePrevious) {
    StartGame();
    EXPECT_EQ(Current(), EGAMESTATE::NONE);
    Frames(1);  // the state switch comes before the first frame's update
    EXPECT_EQ(Current(), EGAMESTATE::LAUNCH);
    EXPECT_EQ(GameStateManager::GetInstance()->GetStateStack().size(), 2u);
    EXPECT_EQ(Prepared(), kLaunchEnter) << "the chain's completions come on later frames";
    // A launch on a device takes longer than the unload tool's 1.5 s between sweeps, counted from
    // start-up: its sweep at the end of the launch runs.
    engine::Engine::AdvanceRealTime(2.0f);
    ASSERT_TRUE(RunUntilWatchingTheBar(EGAMESTATE::LOGIN));
    Frames(1);
    EXPECT_EQ(Prepared(), Join({kLaunchEnter, kLaunchChain, kLoginEnter}));
    // The main UI's layers were built before the login state, under the tutorial root.
    MainUI* layers = UIManager::GetInstance()->GetMainUI();
    ASSERT_NE(layers->GetLoadingDialog(), nullptr);
    EXPECT_EQ(layers->GetLoadingDialog()->transform()->parent()->gameObject()->name(), "UITutorial");
    EXPECT_NE(layers->GetBubbleView(), nullptr);
    EXPECT_NE(layers->GetDockDialog(), nullptr);
    EXPECT_EQ(SDKCalls(), kSDKLaunch);
    EXPECT_EQ(NetManager::GetInstance()->GetNetState(), ENetState::Start);  // initialised by the launch
    EXPECT_EQ(BarTail(4), kReadyRatios);
    // The launch views are gone once the login state is entered.
    EXPECT_EQ(LaunchViewManager::GetInstance()->GetMainView(), nullptr);
    EXPECT_EQ(LaunchViewManager::GetInstance()->GetMsgBox(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("client.LaunchMainView"), nullptr);
    EXPECT_TRUE(ResourceManager::GetInstance()->IsInited());
    EXPECT_EQ(ResourceManager::GetInstance()->GetIDByAssetName("assets/allresources/ui/ui_login.prefab"), 10002);
    EXPECT_EQ(engine::Resources::unloadUnusedAssetsCount(), 2);  // after the texts, and the unload tool's
    EXPECT_EQ(GameStateManager::GetInstance()->GetStateStack().size(), 3u);
    EXPECT_EQ(HotfixRuns(), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // The package's tables and texts were loaded on the way.
    EXPECT_EQ(TemplateManager::GetInstance()->GetFileCount(), 148);
    ASSERT_NE(TemplateManager::GetInstance()->GetSoundById(1), nullptr);
    EXPECT_EQ(TemplateManager::GetInstance()->GetSoundById(1)->assetid, 1001u);
    EXPECT_EQ(TextManager::GetInstance()->GetLocalizationString(19211, true), "Guest");
}

TEST_F(LaunchTest, TheLoginStateOpensTheLoginScreenWhichIsBuiltUnderTheUIRoot) {
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    UIManager* ui = UIManager::GetInstance();
    ASSERT_TRUE(ui->IsInQueue("ui_login"));
    for (int i = 0; i < 10 && !ui->FindView("ui_login")->uiDialog(); ++i) Frames(1);
    UIDialog* dialog = ui->FindView("ui_login")->uiDialog();
    ASSERT_NE(dynamic_cast<LoginView*>(dialog), nullptr);
    EXPECT_EQ(dialog->gameObject()->transform()->parent()->gameObject()->name(), "UI");
    EXPECT_EQ(dialog->GetWindowName(), "ui_login");
    std::vector<std::string> open;
    for (UILogicView* view : ui->GetViewList()) open.push_back(view->dlgName());
    EXPECT_EQ(open, List{"ui_login"}) << "the login screen is the only view";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(LaunchTest, TheSoundGroupsTakeTheGlobalValuesTheLaunchReads) {
    // The start-up clears the writable configuration of a new install: the packaged file is read.
    testsupport::WriteFile(std::filesystem::path(mPackaged) / "Configs" / "global_value.xml",
              R"(<INITIAL><VOLUME_BGM val="0.6"/><VOLUME_STORY_BGM val="0.5"/></INITIAL>)");
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    AudioManager* audio = AudioManager::GetInstance();
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundGroupType::BGM), 0.6f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundGroupType::StoryBGM), 0.3f) << "music volume times the story share";
}

TEST_F(LaunchTest, AStepThatNeverCompletesHoldsTheLaunchThere) {
    // The asset manager's start waits for a preloaded bundle whose assets never arrive.
    testsupport::BundlePackage(mPackaged).FromManifest().Strategy("allresources/ui/ui_lobby.ab;true;false").Write();
    const std::string bundle = FileUtility::GetAssetBundlePath("allresources/ui/ui_lobby.ab");
    engine::AssetStore::Hold(bundle, true);
    StartGame();
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Current(), EGAMESTATE::LAUNCH);
    LaunchMainView* view = LaunchViewManager::GetInstance()->GetMainView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->mProgressSlider->value(), 0.3f);
    EXPECT_EQ(view->mProgressText->text(), "30.0%");
    EXPECT_FALSE(ResourceManager::GetInstance()->IsInited());
    EXPECT_FALSE(TemplateManager::HasInstance()) << "no table load has started";
    engine::AssetStore::Hold(bundle, false);
    EXPECT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    EXPECT_TRUE(ResourceManager::GetInstance()->IsInited());
}

TEST_F(LaunchTest, FailedStepsAreLoggedAndTheLaunchGoesOn) {
    // A definitions file cut short.
    testsupport::WriteFile(std::filesystem::path(mPackaged) / "Configs" / "BundleDef.bytes", std::string("\x0a\x05\x08", 3));
    // A table file missing and one broken, a text file missing.
    mTables->Omit("bar.bytes").Omit("language.bytes");
    mTables->Table("timer.bytes").Raw(testsupport::FromHex("0A 05 10"));
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    EXPECT_FALSE(ResourceManager::GetInstance()->IsInited());
    for (const std::string& line : std::vector<std::string>{
             "=== ResourceManager:Init error",
             "failed to load: [" + mPackaged + "/templates/bar.bytes]", "failed to load: [" + mPackaged + "/templates/timer.bytes]",
          "failed to load: [" + mPackaged + "/templates/language.bytes]",
          // the layers cannot load without bundle definitions: the launch goes on all the same
          "assetID: [10047] is not record!", "assetID: [10048] is not record!", "assetID: [10049] is not record!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, line), 1) << line;
}

TEST_F(LaunchTest, RestartFromTheLobbyLeavesEveryStateAndRunsTheLaunchAgainWithTheSameObjects) {
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    GameCore::SetUserName("bob");
    // The sample force trigger 1 saved done.
    auto forceDone = std::make_shared<tvrprotocol::TutorialTriggerState>();
    forceDone->trigger_id = 1;
    forceDone->trigger_state = 3;
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {forceDone});
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::TUTORIAL);
    EXPECT_EQ(Current(), EGAMESTATE::LOBBY);
    // The lobby closed the login screen; the states above the login undo nothing else.
    EXPECT_EQ(Prepared(), Join({kLaunchEnter, kLaunchChain, {"message proxies"}}));
    EXPECT_EQ(ModelManager::GetRequired<TutorialModel>()->GetStartedTriggerIDs(), (std::vector<uint32_t>{2}))
        << "the finished force tutorial was offered to the triggers";
    EXPECT_TRUE(WaitingView::mWillHide) << "the tutorial state hides the waiting overlay";
    // The login screen is closed and the lobby opened.
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("ui_login"));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("ui_lobby"));
    auto before = GameStateManager::GetInstance()->GetStateStack();
    ASSERT_EQ(before.size(), 5u);
    ASSERT_TRUE(ResourceManager::GetInstance()->IsInited());
    const int32_t firstAgent = AudioManager::GetInstance()->GetSoundGroup(SoundGroupType::BGM)->Agents()[0]->Id;

    LogEverything();
    ClearConsole();
    KestrelSDKAgent::OnCapPictureCallback = [](std::string) {};
    DialogCountDownManager::GetInstance()->AddTimer(60.0f, "view", DelegateUtils::ObjectDelegate([](std::any) {}), {});
    const engine::Ref<engine::GameObject> webHolder = UniWebManager::GetInstance()->GetRoot();
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
    EXPECT_TRUE(DialogCountDownManager::GetInstance()->mKeyList.empty()) << "leaving the launch dropped the countdowns";
    EXPECT_FALSE(KestrelSDKAgent::OnCapPictureCallback) << "leaving the tutorial state unregistered the share manager";
    EXPECT_EQ(StateLines(), (List{"client.GameLobbyState [Leave] !", "client.GameTutorialState [Leave] !",
                                   "client.GameLoginState [Leave] !", "client.GameLaunchSate [Leave] !",
                                   "client.GameEmptyState [Enter] !", "client.GameLaunchSate [Enter] !"}));
    EXPECT_EQ(Prepared(), kLaunchEnter) << "leaving undid the launch and the login, entering started the launch again";
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(webHolder) << "leaving the launch removed the web page holder";
    EXPECT_NE(UniWebManager::GetInstance()->GetRoot(), nullptr) << "entering again made a new one";
    EXPECT_TRUE(Icon::IconFactory::s_Dict().empty()) << "leaving the login forgot the icon templates";
    EXPECT_EQ(UIManager::GetInstance()->GetMainUI()->GetLoadingDialog(), nullptr) << "the layers went with the launch";
    EXPECT_FALSE(ResourceManager::GetInstance()->IsInited()) << "leaving the launch shut the asset manager down";
    // Leaving the launch state emptied the handlers and entering it filled them again; the
    // audio manager's groups were dropped and built again.
    EXPECT_TRUE(KestrelSDKAgent::OnLoginCallback);
    EXPECT_EQ(AudioManager::GetInstance()->GetSoundGroup(SoundGroupType::BGM)->Agents()[0]->Id, firstAgent + 18);
    EXPECT_EQ(GameCore::GetUserName(), "");
    auto after = GameStateManager::GetInstance()->GetStateStack();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);

    mBar.clear();
    mWatched = nullptr;
    ASSERT_TRUE(RunUntilWatchingTheBar(EGAMESTATE::LOGIN));
    Frames(1);
    EXPECT_EQ(GameStateManager::GetInstance()->GetStateStack()[2], before[2]);
    EXPECT_NE(mWatched, nullptr) << "the second launch made its screen again";
    EXPECT_EQ(BarTail(4), kReadyRatios);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "already inited"), 0);
    EXPECT_TRUE(ResourceManager::GetInstance()->IsInited());
}

TEST_F(LaunchTest, RequestingTheLoginStateOnTopEntersItAgainOnly) {
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    Frames(1);
    LogEverything();
    ClearConsole();
    const int32_t proxies = MsgProxyManager::GetProxyCount();
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOGIN);
    EXPECT_EQ(StateLines(), (List{"client.GameLoginState [Enter] !"}));
    EXPECT_EQ(Prepared(), Join({kLaunchEnter, kLaunchChain, kLoginEnter}));
    EXPECT_EQ(MsgProxyManager::GetProxyCount(), proxies) << "registered again, not twice";
}

}  // namespace
