/*
 * Brings the writable folder up to the packaged client version before the launch moves on to the
 * download state. Start runs the BeginCopy routine, which reads the packaged version file,
 * compares it with the writable one and either finishes at once or starts the copy through
 * _CopyAll. CopyManager reports back through OnCopyProcess and OnCopyFinish. Success ends in
 * DoFinish, which stores mTempVersion and changes the state; a failure ends in CopyError.
 */
#include "config/launch/LaunchCopyState.h"

#include <filesystem>
#include <optional>

#include "config/assets/SafeWWW.h"
#include "config/launch/CopyManager.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/LaunchViewManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/scene/Routine.h"

namespace client {

namespace {

std::string LaunchText(const char* key) { return LaunchStateManager::GetLaunchDesc(key); }

}  // namespace

struct LaunchCopyState::Runner {
    static engine::Routine BeginCopy(LaunchCopyState* self) {
        co_await engine::NextFrame();
        LaunchViewManager* views = LaunchViewManager::GetInstance();
        views->SetProgressRootVisible(true);
        views->SetProgressDesc(LaunchText(INSTALL_TIPS_KEY));
        views->SetProgressNull();
        co_await engine::NextFrame();

        // Cleared first, so that DoFinish on the editor path below has no version to save and
        // leaves the writable version file alone.
        self->mTempVersion.reset();
        if (engine::Application::isEditor()) {
            self->DoFinish();
            co_return;
        }
        const std::string fileName = Global::GetClientVersionFile();
        SafeWWW www(FileUtility::GetStreamingAssetsPath(fileName));
        co_await www;
        // Taken into an optional of its own before Dispose, because the bytes are parsed after the
        // request has been given up.
        std::optional<std::string> bytes = www.error().empty() ? www.bytes() : std::nullopt;
        www.Dispose();
        if (!bytes) {
            Log::LogError("=== LaunchCopyState:BeginCopy error, cannot find file in StreamingAssets: [" + fileName + "]!");
            self->CopyError(LaunchText("ClientVersion_LoadFail"));
            co_return;
        }
        auto packaged = std::make_shared<ClientVersion>();
        if (!packaged->Load(*bytes)) {
            Log::LogError("=== LaunchCopyState:BeginCopy error, cannot parse ClientVersion File in StreamingAssets: [" +
                          fileName + "]!");
            self->CopyError(LaunchText("ClientVersion_ParseFail"));
            co_return;
        }
        // Set before the comparison, so that a copy that succeeds saves the packaged version; the
        // branch that skips the copy replaces it.
        self->mTempVersion = packaged;

        const std::string persistentFile = FileUtility::GetPersistentAssetsPath(fileName);
        std::error_code ec;
        // The error_code form does not throw: a path that cannot be examined counts as no file and
        // leads to the full copy.
        if (std::filesystem::is_regular_file(persistentFile, ec)) {
            auto persistent = std::make_shared<ClientVersion>();
            if (persistent->Load(std::filesystem::path(persistentFile))) {
                // A result of 0 (same version) or below (writable one newer) skips the copy; 1
                // goes on to it. When skipping, the writable version must take the place of the
                // packaged one, or DoFinish would write the older version over the newer.
                if (packaged->CompareTo(*persistent) <= 0) {
                    Log::log("=== LaunchCopyState:BeginCopy log, no need copy resource!");
                    self->mTempVersion = persistent;
                    self->DoFinish();
                    co_return;
                }
                Log::log("=== LaunchCopyState:BeginCopy log, internal version > external, copy resource!");
            } else {
                // This does not end the state: control falls through to _CopyAll as on a first
                // run, and DoFinish then saves the packaged version at this path.
                Log::LogError("=== LaunchCopyState:BeginCopy error, cannot parse ClientVersion File in PersistentAssets: [" +
                              fileName + "]!");
            }
        } else {
            Log::log("=== LaunchCopyState:BeginCopy log, first run after install, copy resource!");
        }
        self->_CopyAll();
    }
};

LaunchCopyState::LaunchCopyState() { HOTFIX_CTOR(LaunchCopyState, 0); }

void LaunchCopyState::Enter() { HOTFIX_VOID(LaunchCopyState, Enter, 0); }

void LaunchCopyState::Start() {
    HOTFIX_VOID(LaunchCopyState, Start, 0);
    StartCoroutine(Runner::BeginCopy(this));
}

void LaunchCopyState::_CopyAll() {
    HOTFIX_VOID(LaunchCopyState, _CopyAll, 0);
    LaunchStateManager::sAnalysisPointHook("02_install_begin");
    CopyManager* copy = CopyManager::GetInstance();
    copy->SetParams(CopyProcessCallBack::Bind(this, [this](int32_t done, int32_t total) { OnCopyProcess(done, total); }),
                    CopyFileCallBack::Bind(this, [this](bool ok, std::string tips) { OnCopyFinish(ok, std::move(tips)); }));
    copy->AddIndexFile("Configs", "config_index.txt");
    copy->AddIndexFile("qvn_scripts", "luascript_index.txt");
    copy->AddIndexFile("templates", "templates_index.txt");
    copy->AddAssetBundleIndexFile("AssetBundles", "bundle_index.txt");
    copy->Run();
}

void LaunchCopyState::OnCopyProcess(int32_t curFinishFileCount, int32_t totalFileCount) {
    HOTFIX_VOID(LaunchCopyState, OnCopyProcess, 0, curFinishFileCount, totalFileCount);
    // No files at all counts as complete, which avoids dividing by zero. The casts come before the
    // division: 25 of 100 files gives 0.25, where integer division would stay at 0 until the last
    // file.
    float ratio = totalFileCount == 0 ? 1.0f : static_cast<float>(curFinishFileCount) / static_cast<float>(totalFileCount);
    LaunchViewManager::GetInstance()->SetProgressRatio(ratio);
}

void LaunchCopyState::OnCopyFinish(bool isSuccess, std::string errorTips) {
    HOTFIX_VOID(LaunchCopyState, OnCopyFinish, 0, isSuccess, errorTips);
    if (isSuccess) {
        LaunchStateManager::sAnalysisPointHook("03_install_finish");
        DoFinish();
        return;
    }
    // mTempVersion already holds the packaged version here but stays unsaved, since DoFinish is
    // not reached.
    Log::LogError("=== LaunchCopyState:OnCopyFinish failed!");
    CopyError(LaunchText(INSTALL_ERROR_KEY));
}

void LaunchCopyState::CopyError(const std::string& errTips) {
    HOTFIX_VOID(LaunchCopyState, CopyError, 0, errTips);
    LaunchViewManager::GetInstance()->ShowOkOption(
        errTips, LaunchText(CONFIRM_KEY), DelegateUtils::GameObjectDelegate::Bind(this, [](engine::GameObject*) {
            // The manager is looked up when the button is pressed, not when the box is shown, and
            // without one the press does nothing.
            if (LaunchStateManager* manager = LaunchStateManager::GetInstance()) manager->ChangeState(ELaunchState::Copy);
        }));
}

void LaunchCopyState::DoFinish() {
    HOTFIX_VOID(LaunchCopyState, DoFinish, 0);
    // Saved after the copy, not before it: a run broken off halfway still finds the older version,
    // or none, at the next launch and copies again.
    if (mTempVersion) mTempVersion->Save(FileUtility::GetPersistentAssetsPath(Global::GetClientVersionFile()));
    LaunchViewManager::GetInstance()->SetProgressRatio(1.0f);
    if (LaunchStateManager* manager = LaunchStateManager::GetInstance()) manager->ChangeState(ELaunchState::Download);
}

void LaunchCopyState::Leave() {
    HOTFIX_VOID(LaunchCopyState, Leave, 0);
    // BeginCopy holds a bare pointer to this state, so it must not resume once the state is left.
    StopAllCoroutines();
    LaunchViewManager::GetInstance()->SetUiLaunchMsgBoxState(false);
}

}  // namespace client
