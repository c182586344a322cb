/*
 * Boots the client, then ticks its managers. Awake installs the hooks, applies the process
 * settings and brings up logging and analytics. It ends by comparing the packaged core version
 * with the one kept in PlayerPrefs. Start installs the factories and requests the first state, and
 * from there the states carry the launch on by themselves. Update and LateUpdate run in every
 * state, but part of the work in UpdateState waits until the login state is reached.
 */
#include "game/Game.h"

#include <filesystem>

#include "config/assets/ResourceManager.h"
#include "config/assets/UnloadTool.h"
#include "config/launch/FileUtility.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "features/FeatureHooks.h"
#include "features/notification/GameNotificationCenter.h"
#include "game/GameStateFactory.h"
#include "game/UIDialogFactory.h"
#include "net/sdk/AnalysisUtility.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/AnimationManager.h"
#include "ui/tween/AnimatorManager.h"
#include "ui/widgets/PlayStartMovie.h"

namespace client {

namespace {

constexpr int kQualityLevel = 3;

// The error_code overloads do not throw: a path that is missing or cannot be read gives false, and
// the caller skips its deletion. The kind has to match too, so a plain file where a folder is
// expected also gives false.
bool Exists(const std::string& path, bool directory) {
    std::error_code ec;
    return directory ? std::filesystem::is_directory(path, ec) : std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Game::Game() {
    SetExecutionOrder(EXECUTION_ORDER);
    HOTFIX_CTOR(Game, 0);
}

void Game::Awake() {
    HOTFIX_VOID(Game, Awake, 0);
    // The lower layers hand work up through hooks; each layer's installer installs those of the
    // layers below it too (docs/layers.md).
    FeatureHooks::Install();
    // Has to run before InitGlobalModule, which passes the main thread id stored here to
    // Log::Init.
    SetSystemInfo();
    InitGlobalModule();
}

void Game::Start() {
    HOTFIX_VOID(Game, Start, 0);
    // Both factories must be in place before the first ChangeState, since the state manager gets
    // its state objects through GameStateFactory. The EMPTY state requests LAUNCH on entry, so
    // this one request sets the whole launch going.
    UIDialogFactory::Install();
    GameStateFactory::Install();
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
}

void Game::Update() {
    HOTFIX_VOID(Game, Update, 0);
    UpdateState();
    // Runs in every state, unlike the managers held back in UpdateState, because the resource
    // manager is already initialised during the launch, before LOGIN.
    if (ResourceManager* res = ResourceManager::GetInstance()) res->UpdateProcess();
    UIManager::GetInstance()->_UpdateTick();
}

void Game::LateUpdate() {
    HOTFIX_VOID(Game, LateUpdate, 0);
    SimpleStateManager::GetInstance()->LateUpdate();
}

void Game::SetSystemInfo() {
    HOTFIX_VOID(Game, SetSystemInfo, 0);
    // Keeps this object across scene loads; otherwise the components added here and in
    // InitGlobalModule would be destroyed with the start scene.
    engine::DontDestroyOnLoad(gameObject());
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Application::SetRunInBackground(true);
    engine::QualitySettings::SetQualityLevel(kQualityLevel);
    // Awake runs on the engine's main thread, so the current id is the one to store.
    GameCore::SetMainThreadID(engine::CurrentThreadId());
    Global::AddComponentIfNotExist<UnloadTool>(gameObject());
    engine::Input::SetMultiTouchEnabled(false);
}

void Game::InitGlobalModule() {
    HOTFIX_VOID(Game, InitGlobalModule, 0);
    std::string logPath = FileUtility::GetPersistentAssetsPath(std::string(Constant::LOG_FILE_NAME));
    std::string logDir = FileUtility::GetDir(logPath);
    Log::Init(GameCore::MainThreadID(), logPath, logDir, std::string(Constant::TrimChars), Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    AnalysisUtility::Init();
    // Before any model refreshes a reminder; it withdraws what an earlier run left pending.
    gameObject()->AddComponent<GameNotificationCenter>();
    gameObject()->AddComponent<PlayStartMovie>();
    GameCore::LoadConfigs();
    CheckNewPackageAndClearCache();
}

// Deletes the downloaded folders and the client version file once per package change. With "1.2.0"
// stored and "1.3.0" packaged, the folders go and "1.3.0" is stored; the next start finds both
// equal and returns early. A first start has nothing stored, so it takes the deleting path too and
// skips the folders that do not exist.
void Game::CheckNewPackageAndClearCache() {
    HOTFIX_VOID(Game, CheckNewPackageAndClearCache, 0);
    engine::RuntimePlatform platform = engine::Application::platform();
    // In the editor the persistent folder stays as it is, and no version is stored either.
    if (platform == engine::RuntimePlatform::WindowsEditor || platform == engine::RuntimePlatform::OSXEditor) return;

    std::string clientVersionFile = FileUtility::GetPersistentAssetsPath(Global::GetClientVersionFile());
    std::shared_ptr<CoreVersionInfo> info = GameCore::GetLocalCoreVersionInfo();
    if (!info) {
        // Without the packaged version nothing can be compared or stored; keep what is there.
        Log::LogError("=== Game:CheckNewPackageAndClearCache error, the package has no core version!");
        return;
    }
    if (!IsNewPackage(info)) return;

    Log::LogWarning("+++++++++++ Delete BEGIN: " + Log::NowText());
    // Each row pairs a folder below the persistent path with the log text of its removal, so
    // another download folder only needs a row here.
    const std::pair<std::string_view, const char*> folders[] = {
        {Constant::ConfigsDirName, "+++++++++++ Delete FINISH Configs: "},
        {Constant::AssetBundlesOutputPath, "+++++++++++ Delete FINISH AssetBundles: "},
        {Constant::LuaScriptsDirName, "+++++++++++ Delete FINISH Scripts: "},
        {Constant::TemplatesDirName, "+++++++++++ Delete FINISH Templates: "},
    };
    for (const auto& [folder, text] : folders) {
        std::string path = FileUtility::GetPersistentAssetsPath(std::string(folder));
        if (!Exists(path, true)) continue;
        FileUtility::DeleteDirectory(path);
        Log::LogWarning(text + Log::NowText());
    }
    if (Exists(clientVersionFile, false)) {
        FileUtility::DeleteFile(clientVersionFile);
        Log::LogWarning("+++++++++++ Delete FINISH Client Version : " + Log::NowText());
    }
    // Stored after the deletions on purpose: if the process dies halfway, the old value remains
    // and the next start repeats the work. Save writes it to disk at once instead of leaving it to
    // a normal quit.
    engine::PlayerPrefs::SetString(std::string(Constant::PREFS_KEY_QVN_CORE_VERSION), info->mCoreVersion);
    engine::PlayerPrefs::Save();
    Log::LogWarning("+++++++++++ Delete END: " + Log::NowText());
}

// Tests for inequality, not for order, so going back from "1.3.0" to "1.2.0" counts as a new
// package as well. A null info gives false, which means nothing is deleted.
bool Game::IsNewPackage(std::shared_ptr<CoreVersionInfo> info) {
    HOTFIX_FN(Game, IsNewPackage, 0, info);
    if (!info) return false;
    std::string stored = engine::PlayerPrefs::GetString(std::string(Constant::PREFS_KEY_QVN_CORE_VERSION));
    return stored.empty() || stored != info->mCoreVersion;
}

void Game::UpdateState() {
    HOTFIX_VOID(Game, UpdateState, 0);
    Log::Update();
    AnalysisUtility::Update();
    // Depends on the order of EGAMESTATE: a state placed below LOGIN gets no timers, simple states
    // or animations. The log and analytics above are ticked in every state.
    if (GameStateManager::GetInstance()->GetCurrentStateType() >= EGAMESTATE::LOGIN) {
        TimerManager::GetInstance()->Update();
        SimpleStateManager::GetInstance()->Update();
        AnimationManager::GetInstance()->Update();
        AnimatorManager::GetInstance()->Update();
    }
}

}  // namespace client
