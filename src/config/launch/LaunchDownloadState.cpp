/*
 * Runs the launch step that brings the client's files up to date. Start launches
 * Runner::BeginDownload as a routine, which reads the versions, picks a content server and hands
 * over to DownloadManager, whose callbacks return to the On... methods here. A failed step ends in
 * a message box whose button asks for the Download state again. mTempVersion holds the version
 * that DoFinish will save, and mBeginTime is the timer that Update polls while a content server is
 * being asked. Leave stops the routine and passes the saved version to GameCore.
 */
#include "config/launch/LaunchDownloadState.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "config/assets/SafeWWW.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/DownloadConst.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/LaunchViewManager.h"
#include "config/launch/PackageSetting.h"
#include "config/launch/ServerListConfig.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/base/Application.h"
#include "engine/scene/Routine.h"
#include "engine/base/Time.h"
#include "engine/device/WebRequest.h"

namespace client {

namespace {

std::string LaunchDesc(const char* key) { return LaunchStateManager::GetLaunchDesc(key); }

// The body of a finished read, or none.
std::optional<std::string> ListBody(SafeWWW& www) {
    // Stays without a value on a failed read. A successful read of an empty file gives a value
    // that is an empty string, so callers must test the optional and not the text.
    std::optional<std::string> bytes;
    if (www.IsSuccessful()) bytes = www.bytes();
    www.Dispose();
    return bytes;
}

}  // namespace

// Nested in the state, so the routines can call its static helpers directly and reach its members
// through self. They hold a plain pointer to the state, so they must not outlive it; Leave stops
// them.
struct LaunchDownloadState::Runner {
    // Best effort: each failure is only logged and nothing is returned, so BeginDownload goes on
    // with whatever server data is already there. The state's own timer is off during this
    // request, which is bounded by its own timeout instead.
    static engine::Routine FetchServerList() {
        std::string url = ConfigManager::GetInstance()->GetRemoteServerListBasePath();
        // Without a setting, or with an empty file name in it, the base path alone is the address.
        if (std::shared_ptr<PackageSetting> setting = PackageSetting::Load(); setting && !setting->cdnServerListFileName.empty())
            url += setting->cdnServerListFileName;
        url += Global::GetNowTimeStampSuffix();
        Log::LogWarning("Remote ServerList: '" + url + "'");
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(
            url, static_cast<float>(ConfigManager::GetInstance()->GetDownloadServerListTimeout()), FileUtility::kMaxReadBytes);
        // The wait condition captures a plain pointer. It stays valid because request, which owns
        // the object, lives in the routine's frame across the wait.
        engine::WebRequest* raw = request.get();
        co_await engine::WaitUntil([raw] { return raw->IsDone(); });
        // A transport error is told apart from an answer with another status. Only a 200 reaches
        // the list, so the body of an error page is never parsed as server data.
        if (!request->error().empty()) {
            Log::LogWarning("Download serverlist error: " + request->error() + ", code: " +
                          std::to_string(request->responseCode()) + ", url: " + url);
        } else if (request->responseCode() != 200) {
            Log::LogWarning("DownloadServerList response code: " + std::to_string(request->responseCode()));
        } else if (std::shared_ptr<ServerListConfig> list = ConfigManager::GetInstance()->GetServerListConfig()) {
            list->InitRemoteServerData(request->bytes());
        }
        request.reset();
    }

    // The whole check in order: server list, skip switch, network, local version, first answering
    // server, core versions, remote version, download. Each way out has either called DoFinish,
    // shown a message box or started the download, so the player is not left without a next step.
    static engine::Routine BeginDownload(LaunchDownloadState* self) {
        ConfigManager* config = ConfigManager::GetInstance();
        LaunchViewManager* views = LaunchViewManager::GetInstance();
        self->DownLoadCheckTimeLimit = config->GetCheckTimeLimit();
        // Update raises a time-out only while this flag is clear, so a new run must clear it, and
        // the timer starts switched off.
        self->mIsWeakNet = false;
        self->StopTimer();

        co_await FetchServerList();
        co_await engine::NextFrame();

        std::string desc = LaunchDesc(CHECK_CDN_TIPS_KEY);
        // 0 leaves the tip as it is, 1 adds "..." and skips the download below, and another value
        // such as 2 adds a single "." and goes on.
        const int32_t switchRet = LaunchStateManager::sCheckSwitchRetHook();
        if (switchRet == 1)
            desc += "...";
        else if (switchRet != 0)
            desc += ".";
        views->SetProgressDesc(desc);
        views->SetProgressNull();
        co_await engine::NextFrame();

        // Cleared before the skip below, so that DoFinish then saves nothing and the version file
        // in the writable folder stays as it was.
        self->mTempVersion.reset();
        if (GameCore::IsSkipDownload() || switchRet == 1) {
            Log::log(std::string("=== LaunchDownloadState:SkipDownload, isSkipDownload: ") +
                     (GameCore::IsSkipDownload() ? "True" : "False") + ", SwitchRet: " + std::to_string(switchRet));
            self->DoFinish();
            co_return;
        }
        // CheckNetwork has already shown its message box when it returns false, so the routine
        // just ends.
        if (!self->CheckNetwork()) co_return;

        const std::string fileName = Global::GetClientVersionFile();
        std::optional<std::string> localBytes;
        {
            SafeWWW www(FileUtility::GetAssetsPath(fileName));
            co_await www;
            localBytes = ListBody(www);
        }
        // A missing file and an unreadable one get different codes, which ShowRetry puts in the
        // message the player sees.
        if (!localBytes) {
            Log::LogError("=== LaunchDownloadState:BeginDownload error, cannot find file: [" + fileName + "]!");
            self->ShowRetry(DownloadConst::ERR_LOCAL_CLIENT_VER_LOAD);
            co_return;
        }
        auto local = std::make_shared<ClientVersion>();
        if (!local->Load(*localBytes)) {
            Log::LogError("=== LaunchDownloadState:BeginDownload error, cannot parse local file: [" + fileName + "]!");
            self->ShowRetry(DownloadConst::ERR_LOCAL_CLIENT_VER_PARSE);
            co_return;
        }
        // The local version is the one to save unless a remote one replaces it below. In the
        // editor, and when the remote version compares lower, it is what DoFinish writes.
        self->mTempVersion = local;

        const std::vector<std::string> cdns = config->GetUpdateCdnAddressList();
        if (cdns.empty()) {
            Log::LogError("=== LaunchDownloadState:BeginDownload error, cdn address is empty!");
            self->ShowRetry(DownloadConst::ERR_CND_LIST_EMPTY);
            co_return;
        }

        // An empty mGoCDN after the loop means that no server answered, so the choice of an
        // earlier run must not remain.
        self->mGoCDN.clear();
        // One timer covers the whole loop, not each server. With a limit of 2 seconds, a first
        // server that fails after 1.5 seconds leaves 0.5 for the others.
        self->StartTimer();
        std::optional<std::string> coreBytes;
        for (const std::string& cdn : cdns) {
            // This small file doubles as the test of a server: the first one that delivers it is
            // used for the rest of the run, and later entries are not asked.
            SafeWWW www(GetClientFileUrl(cdn, "core_version.txt"));
            co_await www;
            coreBytes = ListBody(www);
            if (coreBytes) {
                self->mGoCDN = cdn;
                break;
            }
            Log::LogWarning("=== LaunchDownloadState:BeginDownload warning, cdn address: [" + cdn + "] download faild!");
        }
        // Stopped before any message box is shown, or Update could raise the time-out box on top
        // of another error.
        self->StopTimer();
        if (self->mGoCDN.empty()) {
            Log::LogError(
                "=== LaunchDownloadState:LaunchDownloadState error, all update server address download version failed!");
            self->ShowRetry(DownloadConst::ERR_CDN_LINK_FAILURE);
            co_return;
        }
        // mGoCDN is set only together with a body in coreBytes, so the dereference is valid once
        // the check above has passed.
        if (!GameCore::GetCoreVersionInfoByBytes(*coreBytes)) {
            Log::LogWarning("=== LaunchDownloadState:LaunchDownloadState warning, remote core version file format wrong!");
            self->ShowRetry(DownloadConst::ERR_REMOTE_CORE_VER_PARSE);
            co_return;
        }
        if (!GameCore::GetLocalCoreVersionInfo()) {
            Log::LogWarning("=== LaunchDownloadState:LaunchDownloadState warning, local core version file format wrong!");
            self->ShowRetry(DownloadConst::ERR_LOCAL_CORE_VER_NULL);
            co_return;
        }

        std::optional<std::string> remoteBytes;
        {
            const std::string url = GetClientFileUrl(self->mGoCDN, fileName);
            // Started afresh, so this request has the full time limit and not what the server loop
            // left over.
            self->StartTimer();
            SafeWWW www(url);
            co_await www;
            // Stopped as soon as the answer is in, so the extra frame below does not count as
            // waiting.
            self->StopTimer();
            remoteBytes = ListBody(www);
            co_await engine::NextFrame();
            if (!remoteBytes) {
                Log::LogWarning("=== LaunchDownloadState:BeginDownload warning, cdn address: [" + url + "] download faild!");
                self->ShowRetry(DownloadConst::ERR_REMOVE_CLIENT_VER_LOAD);
                co_return;
            }
        }
        auto remote = std::make_shared<ClientVersion>();
        if (!remote->Load(*remoteBytes)) {
            Log::LogError("=== LaunchDownloadState:BeginDownload error, cannot parse remote file: [" + fileName + "]!");
            self->ShowRetry(DownloadConst::ERR_REMOTE_CLIENT_VER_PARSE);
            co_return;
        }

        // Voices of the other language are left out of the download.
        const bool japanese = LaunchStateManager::sGetVoiceLanguageTypeHook() == static_cast<int32_t>(LANGUAGE_TYPE::JAPANESE);
        // The filter names the folder to leave out, so the language is the opposite of the
        // player's: JAPANESE excludes the Chinese voices. Every other stored value, NONE included,
        // excludes the Japanese ones.
        const std::string filter = strings::Lower(
            "allresources/sounds/charactersound/" +
            Global::GetLanguagePrefixWordByType(japanese ? LANGUAGE_TYPE::CHINESE : LANGUAGE_TYPE::JAPANESE));

        DownloadManager* download = DownloadManager::GetInstance();
        download->SetParams(
            self->mGoCDN, filter, DownloadStartCallback::Bind(self, [self] { self->OnProgressStart(); }),
            DownloadProcessCallback::Bind(self, [self](int64_t done, int64_t total) { self->OnProgressCallback(done, total); }),
            DownloadResultCallback::Bind(self, [self](EDownloadResultCode ret, std::string msg) {
                self->OnFinishCallback(ret, std::move(msg));
            }));
        Log::log("=== Begin [Download] ===");

        // The editor skips the version comparison and fetches the templates only. mTempVersion
        // stays the local version there.
        if (!engine::Application::isEditor()) {
            Log::LogWarning("*** ClientVersion, local: [" + std::to_string(local->Revision()) + "], remote: [" +
                            std::to_string(remote->Revision()) + "]");
            // Only a remote version that compares lower skips the download. An equal one still
            // runs it, so files are checked against the indexes even when the versions match.
            if (remote->CompareTo(*local) < 0) {
                Log::log("=== Skip [Download] ===");
                self->DoFinish();
                co_return;
            }
            LaunchStateManager::sAnalysisPointHook("04_download_begin");
            // Replaced only after the comparison, and written to disk by DoFinish only when the
            // download reports success. A failed download therefore leaves the saved version file
            // untouched.
            self->mTempVersion = remote;
            download->AddIndexFile("client/Configs", "Configs", "config_index.txt");
            download->AddIndexFile("common/templates", "templates", "templates_index.txt");
            download->AddIndexFile("client/qvn_scripts", "qvn_scripts", "luascript_index.txt");
            download->AddIndexFile("client/AssetBundles", "AssetBundles", "bundle_index.txt");
        } else {
            download->AddIndexFile("common/templates", "templates", "templates_index.txt");
        }
        // The routine ends here; the outcome arrives later in OnFinishCallback.
        download->Run();
    }
};

LaunchDownloadState::LaunchDownloadState() { HOTFIX_CTOR(LaunchDownloadState, 0); }

void LaunchDownloadState::Enter() {
    HOTFIX_VOID(LaunchDownloadState, Enter, 0);
    // Without a ConfigManager the limit keeps its present value, 2 seconds by default.
    // BeginDownload reads it again at the start of each run.
    if (ConfigManager* config = ConfigManager::GetInstance()) DownLoadCheckTimeLimit = config->GetCheckTimeLimit();
}

void LaunchDownloadState::Start() {
    HOTFIX_VOID(LaunchDownloadState, Start, 0);
    LaunchViewManager::GetInstance()->SetUiLaunchState(true);
    StartCoroutine(Runner::BeginDownload(this));
}

void LaunchDownloadState::Update() {
    HOTFIX_VOID(LaunchDownloadState, Update, 0);
    // The timer counts as running only while mBeginTime is above zero. Started at 10.0 with a
    // limit of 2, it does not fire at 12.0 but does at 12.1.
    if (mBeginTime > 0 && !mIsWeakNet && engine::Time::realtimeSinceStartup() - mBeginTime > DownLoadCheckTimeLimit) {
        mIsWeakNet = true;
        // The check in flight goes with the routine: its late answer changes nothing.
        StopAllCoroutines();
        // The stopped routine can no longer switch the timer off itself, so it is done here.
        StopTimer();
        ShowRetry(DownloadConst::ERR_NET_WEAK);
    }
}

void LaunchDownloadState::StartTimer() {
    HOTFIX_VOID(LaunchDownloadState, StartTimer, 0);
    mBeginTime = engine::Time::realtimeSinceStartup();
}

void LaunchDownloadState::StopTimer() {
    HOTFIX_VOID(LaunchDownloadState, StopTimer, 0);
    // The negative constant marks the timer as off, since Update asks for a value above zero.
    mBeginTime = DOWNLOAD_BEGIN_TIME;
}

bool LaunchDownloadState::IsWeakNet() {
    HOTFIX_FN(LaunchDownloadState, IsWeakNet, 0);
    return mIsWeakNet;
}

// Asks for the state from its beginning: a retry repeats every check and does not resume at the
// step that failed.
void LaunchDownloadState::DoRetry() {
    HOTFIX_VOID(LaunchDownloadState, DoRetry, 0);
    if (LaunchStateManager* manager = LaunchStateManager::GetInstance()) manager->ChangeState(ELaunchState::Download);
}

void LaunchDownloadState::ShowRetry(const std::string& errorExtern) {
    HOTFIX_VOID(LaunchDownloadState, ShowRetry, 0, errorExtern);
    // A slow network has a text of its own, without a code. Other errors share one text with the
    // code behind it, as in "text(code)".
    if (errorExtern == DownloadConst::ERR_NET_WEAK)
        _ShowError(LaunchDesc(CHECK_TIME_LIMIT_TIPS_KEY));
    else
        _ShowError(LaunchDesc(DOWNLOAD_ERROR_KEY) + "(" + errorExtern + ")");
}

void LaunchDownloadState::_ShowError(const std::string& content) {
    HOTFIX_VOID(LaunchDownloadState, _ShowError, 0, content);
    // The box has one button, and that button is bound to the retry.
    LaunchViewManager::GetInstance()->ShowOkOption(
        content, LaunchDesc(CONFIRM_KEY),
        DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) { DoRetry(); }));
}

bool LaunchDownloadState::CheckNetwork() {
    HOTFIX_FN(LaunchDownloadState, CheckNetwork, 0);
    // Any kind of connection passes, mobile data included. The question about mobile data comes
    // later, when the download ends with NoteSize.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    _ShowError(LaunchDesc(NETWORK_NOTREACH_KEY));
    return false;
}

std::string LaunchDownloadState::FormatFloat(float value) {
    HOTFIX_STATIC_FN(LaunchDownloadState, FormatFloat, 0, value);
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    // Without a precision it gives the shortest text that reads back as the same float.
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void LaunchDownloadState::ShowNoteSize() {
    HOTFIX_VOID(LaunchDownloadState, ShowNoteSize, 0);
    std::string text = LaunchDesc(USE_MOBILE_NET_KEY);
    const std::string size = FormatFloat(DownloadManager::GetInstance()->GetCalcSizeMB());
    // Replaces every "{0}" and resumes behind the inserted text, so the loop always moves forward.
    // In "Use {0} MB" with size "2.5", the match is at 4 and the next search starts at 7.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + size.size()))
        text.replace(at, 3, size);
    LaunchViewManager::GetInstance()->ShowOkOption(
        text, LaunchDesc(CONFIRM_KEY), DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) {
            // Set before the retry, so the permission is in place when the new run starts.
            GameCore::SetIsAllowMobileNetworkDownload(true);
            DoRetry();
        }));
}

void LaunchDownloadState::OnProgressStart() {
    HOTFIX_VOID(LaunchDownloadState, OnProgressStart, 0);
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    views->SetProgressRootVisible(true);
    views->SetProgressDesc(LaunchDesc(DOWNLOAD_KEY));
    views->SetProgressNull();
}

void LaunchDownloadState::OnProgressCallback(int64_t finishSize, int64_t totalSize) {
    HOTFIX_VOID(LaunchDownloadState, OnProgressCallback, 0, finishSize, totalSize);
    LaunchViewManager::GetInstance()->SetProgressValue(finishSize, totalSize);
}

void LaunchDownloadState::OnFinishCallback(EDownloadResultCode ret, std::string externMsg) {
    HOTFIX_VOID(LaunchDownloadState, OnFinishCallback, 0, ret, externMsg);
    // Success is the only result that saves the version and moves on. Failed and NoteSize both
    // wait for a click that starts the state again.
    switch (ret) {
        case EDownloadResultCode::Success:
            LaunchStateManager::sAnalysisPointHook("05_download_finish");
            DoFinish();
            return;
        case EDownloadResultCode::Failed:
            ShowRetry(externMsg);
            return;
        case EDownloadResultCode::NoteSize:
            ShowNoteSize();
            return;
    }
    Log::LogError("Unknown download result code: " + std::to_string(static_cast<uint32_t>(ret)));
}

void LaunchDownloadState::DoFinish() {
    HOTFIX_VOID(LaunchDownloadState, DoFinish, 0);
    // Saved before the state changes, because Leave reads this same file back through
    // SetClientVersion. A null version, left by a skipped download, writes nothing.
    if (mTempVersion) mTempVersion->Save(FileUtility::GetPersistentAssetsPath(Global::GetClientVersionFile()));
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    views->SetProgressDesc(LaunchDesc(INIT_DATA_TIPS_KEY));
    views->SetProgressNull();
    LaunchStateManager* manager = LaunchStateManager::GetInstance();
    if (!manager) return;
    // This state is given up first, then the manager is told that the launch is finished.
    manager->ChangeState(ELaunchState::None);
    manager->DoFinish();
}

void LaunchDownloadState::Leave() {
    HOTFIX_VOID(LaunchDownloadState, Leave, 0);
    // Ends a check still waiting for an answer, so it cannot act on a state that has been left.
    StopAllCoroutines();
    StopTimer();  // the component lives to the end of the frame: no time-out of a left state
    LaunchViewManager::GetInstance()->SetUiLaunchMsgBoxState(false);
    SetClientVersion();
}

void LaunchDownloadState::SetClientVersion() {
    HOTFIX_VOID(LaunchDownloadState, SetClientVersion, 0);
    const std::string file = FileUtility::GetPersistentAssetsPath(Global::GetClientVersionFile());
    std::error_code ec;
    // With the error code argument a failed lookup counts as "no file" and does not throw. The
    // game core then keeps the client version it has.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::log("=== LaunchDownloadState:UpdateClientVersion error, external version file not exist!");
        return;
    }
    auto version = std::make_shared<ClientVersion>();
    if (!version->Load(std::filesystem::path(file)))
        Log::LogError("=== LaunchDownloadState:UpdateClientVersion error, cannot parse ClientVersion File in PersistentAssets!");
    GameCore::SetClientVersion(version);
}

std::string LaunchDownloadState::GetClientFileUrl(const std::string& cdn, const std::string& fileName) {
    HOTFIX_STATIC_FN(LaunchDownloadState, GetClientFileUrl, 0, cdn, fileName);
    // The slash is added here, so cdn is expected without one at its end. "X" and
    // "core_version.txt" give "X/client/core_version.txt" followed by the time stamp suffix.
    return cdn + "/client/" + fileName + Global::GetNowTimeStampSuffix();
}

}  // namespace client
