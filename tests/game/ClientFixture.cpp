#include "game/ClientFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchViewManager.h"
#include "core/DialogCountDownManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/activity/UniWebManager.h"
#include "features/audio/AudioManager.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "platform/sdk/KestrelSDK.h"
#include "script/LuaManager.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/ViewPackage.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/AnimationManager.h"
#include "ui/tween/AnimatorManager.h"

namespace testsupport {

using namespace client;

void ClientTest::SetUp() {
    EngineTest::SetUp();
    ResetClient();
    auto configs = std::filesystem::path(mPackaged) / "Resources" / "Configs";
    std::filesystem::create_directories(configs);
    WriteFile(configs / "core_version.txt", "core_version=1.2.3\nbuild_code=45\n");
    WriteFile(configs / "pack_cfg.txt", "language_type=English\r\nis_enable_gm=false\r\nis_skip_download=true\r\n");
    // The start-up configuration files of the sample package.
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    auto startup = std::filesystem::path(mPackaged) / "Configs";
    std::filesystem::create_directories(startup);
    for (const char* file : {"global_value.xml", "server_list.xml", "package_cfg.xml", "launch_cfg.xml", "badword.bytes",
                             "ShareAppChannelInformation.xml"})
        std::filesystem::copy_file(std::filesystem::path(source) / "data" / "Configs" / file, startup / file);
    // The remote server list is asked for on a port where nothing listens, so no test waits on
    // the machine's own services; its failure never stops the launch.
    {
        std::string launch = ReadFile(startup / "launch_cfg.xml");
        const std::string from = "http://127.0.0.1:8000/serverlist/";
        size_t at = launch.find(from);
        ASSERT_NE(at, std::string::npos);
        launch.replace(at, from.size(), "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/serverlist/");
        std::filesystem::remove(startup / "launch_cfg.xml");
        WriteFile(startup / "launch_cfg.xml", launch);
    }
    // The package's client version: the first launch copies the package (nothing listed) and
    // stores it in the writable folder.
    WriteFile(std::filesystem::path(mPackaged) / "client_version.txt", "ClientVersion = 1\r\n");
    // The packaged tables: every table file (empty where a test gives no rows) and the texts.
    mTables = std::make_unique<TableFixture>(mPackaged);
    mTables->Table("sound.bytes").AddRow({{2, 1u}, {3, 1001u}});
    mTables->Text(19211, "Guest");
    // The force tutorial's trigger 1 (order 1), for a login that saves it done.
    mTables->Table("trigger.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "force"}, {9, 1u}, {10, 1u}, {11, 1u}});
    // Weak trigger 2 (order 20, no steps) fires when the force tutorial is done (condition 20,
    // ForceTutorialDone 1).
    mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 20u}, {3, "done"}, {4, 1u}, {5, testsupport::Strings{"1"}}});
    mTables->Table("trigger.bytes").AddRow({{1, 1u}, {2, 2u}, {3, "after"}, {4, 20u}, {9, 20u}, {10, 20u}});
    // Its one step waits for a draw's reply (WaitACK 26 of 3), so that a new player stays in it.
    mTables->Table("tutorial.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "wait"}, {12, 1u}, {13, 1u}, {14, 26u}, {16, "3"}});
    // The views of the launch and login road, with their templates and the lobby's scene.
    TableEncoder& views = mTables->Table("uiconfig.bytes");
    AddViewRow(views, {.id = 1, .name = "ui_default", .sortBase = 100, .type = 2, .orientation = 1});
    AddViewRow(views, {.id = 2, .name = "ui_login", .sortBase = 200, .type = 1, .orientation = 1, .asset = 10002});
    AddViewRow(views, {.id = 3, .name = "ui_lobby", .sortBase = 100, .type = 1, .orientation = 1, .asset = 10003});
    AddViewRow(views, {.id = 4, .name = "uitutorial", .sortBase = 800, .type = 3, .asset = 10008});
    // The main UI's layers, built at the end of the launch, and the shared gray material.
    AddMainUILayerRows(views, 10047, 10048, 10049);
    ViewPackage package(mPackaged);
    package.MainUILayers(10047, 10048, 10049)
        .Template(147, "gray_material")
        .Template(10002, "ui_login")
        .Template(10003, "ui_lobby")
        .Template(10008, "uitutorial")
        .Scene(UILogicView::LOBBY_SCENE_ID, "lobby_scene");
    // The item icons' widget templates, which the login state loads.
    for (auto [id, name] : {std::pair<int, const char*>{4500, "IconCard300"}, {4501, "IconCard"}, {4547, "IconItem300"},
                            {4499, "IconItem"}})
        package.Template(id, name, ReadFile(std::filesystem::path(source) / "data/Assets/ui/icons" / (std::string(name) + ".json")));
    // The launch screen and message box of the sample package, as built-in templates.
    for (const char* name : {"UILaunch", "Pad_UILaunch", "UILaunchMsgBox"})
        package.Resource(std::string("UI/") + name, name,
                         ReadFile(std::filesystem::path(source) / "data/Assets/ui/launch" / (std::string(name) + ".json")));
    AddViews(package, views);
    package.Write();
}

std::filesystem::path ClientTest::CopySamplePackage() {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    if (!source) {
        ADD_FAILURE() << "QVN_SOURCE_DIR is not set";
        return {};
    }
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    std::filesystem::copy(data, mPackaged, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return data;
}

void ClientTest::WriteHotfixScript() {
    WriteFile(std::filesystem::path(mPersistent) / "qvn_scripts" / "hotfix.lua", "hotfix_runs = (hotfix_runs or 0) + 1\n");
}

int ClientTest::HotfixRuns() {
    if (!LuaManager::HasInstance()) return 0;
    return static_cast<int>(LuaManager::GetInstance()->LuaEnv()->Global().Get("hotfix_runs").AsInt());
}

void ClientTest::TearDown() {
    Log::Final();
    ResetClient();
    EngineTest::TearDown();
}

void ClientTest::ResetClient() {
    testsupport::Journal::Clear();
    // A login state left on the stack keeps its proxies registered: the next client starts with none.
    MsgProxyManager::UnRegister();
    GameStateManager::DeleteSelf();
    GameStateManager::SetStateFactory({});
    TimerManager::DeleteSelf();
    SimpleStateManager::DeleteSelf();
    UIManager::DeleteSelf();
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
    LaunchViewManager::DeleteSelf();
    UniWebManager::DeleteSelf();
    LuaManager::DeleteSelf();
    DialogCountDownManager::DeleteSelf();
    AnimationManager::DeleteSelf();
    AnimatorManager::DeleteSelf();
    ModelManager::ClearAll();
    GameCore::ClearUser();
    platform::KestrelSDK::Reset();
    KestrelSDKCallback::UnRegister();
    KestrelSDKAgent::OnRefreshStatus = nullptr;
    KestrelSDKAgent::OnCopyExceptionCallback = nullptr;
    KestrelSDKAgent::OnCapPictureCallback = nullptr;
}

Game* ClientTest::StartGame(bool withHotfixScript) {
    if (mTables) mTables->Write();  // none: the package brings its own tables
    // The start scene's UI roots.
    if (!engine::GameObject::Find("UI")) engine::GameObject::Create("UI")->AddComponent<engine::RectTransform>();
    if (!engine::GameObject::Find("UITutorial"))
        engine::GameObject::Create("UITutorial")->AddComponent<engine::RectTransform>();
    // The audio manager with its six audio-source templates.
    if (!AudioManager::GetInstance()) {
        engine::GameObject* root = engine::GameObject::Create("AudioManager");
        AudioManager* audio = root->AddComponent<AudioManager>();
        for (auto* field : {&audio->BgmTemplate, &audio->StoryBgmTemplate, &audio->StoryBgm2Template,
                            &audio->DialogTemplate, &audio->EffectTemplate, &audio->ClickTemplate}) {
            engine::GameObject* go = engine::GameObject::Create("AudioSourceTemplate");
            go->transform()->SetParent(root->transform());
            auto* source = go->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
            *field = source;
        }
    }
    Game* game = engine::GameObject::Create("Game")->AddComponent<Game>();
    // The start scene's second object; it outlives a test's restarts of the entry component.
    if (!KestrelSDKAgent::GetInstance())
        engine::GameObject::Create(KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<KestrelSDKAgent>();
    if (!FileUtility::HasRegisteredInstance() && !engine::GameObject::Find("FileUtility"))
        engine::GameObject::Create("FileUtility")->AddComponent<FileUtility>();
    // After the package check, which clears the script folder of a new package.
    if (withHotfixScript) WriteHotfixScript();
    return game;
}

bool ClientTest::RunUntil(EGAMESTATE state) {
    // The launch asks for the remote server list on a worker thread: an event, waited for under a
    // wall cap rather than a count of frames.
    return testsupport::StepUntilEvent([this](float dt) { Frames(1, dt); }, [&] { return Current() == state; },
                                       testsupport::kEventWallCap, 1.0f / 30.0f);
}

EGAMESTATE ClientTest::Current() { return GameStateManager::GetInstance()->GetCurrentStateType(); }

std::vector<std::string> ClientTest::Calls() { return testsupport::Journal::Calls(); }

void ClientTest::LogEverything() {
    std::string path = LogFilePath();
    Log::Init(GameCore::MainThreadID(), path, std::filesystem::path(path).parent_path().string() + "/", " \t\r\n",
              Log::EClientLogType::Log, Log::EClientLogType::Log);
}

std::vector<std::string> ClientTest::StateLines() {
    std::vector<std::string> out;
    for (const auto& l : Console())
        if (l.type == engine::LogType::Log &&
            (l.text.find("[Enter] !") != std::string::npos || l.text.find("[Leave] !") != std::string::npos))
            out.push_back(l.text);
    return out;
}

std::string ClientTest::LogFilePath() const { return (std::filesystem::path(mPersistent) / "zt_log.txt").string(); }

}  // namespace testsupport
