#pragma once
// The download launch state: the remote server list, the first content server that answers, the
// client versions compared and the updates downloaded. Every failure shows the launch message
// box with its code; its button starts the state again. The server checks are guarded by a time
// limit.
#include <cstdint>
#include <memory>
#include <string>

#include "config/launch/ClientVersion.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/ILaunchState.h"

namespace client {

class LaunchDownloadState : public ILaunchState {
public:
    static constexpr const char* DOWNLOAD_KEY = "DownloadTips";
    static constexpr const char* DOWNLOAD_ERROR_KEY = "DownloadError";
    static constexpr const char* NETWORK_NOTREACH_KEY = "NetworkNotReach";
    static constexpr const char* USE_MOBILE_NET_KEY = "UseMobileNet";
    static constexpr const char* CONFIRM_KEY = "Confirm";
    static constexpr const char* INIT_DATA_TIPS_KEY = "InitDataTips";
    static constexpr const char* CHECK_CDN_TIPS_KEY = "CheckCdnTips";
    static constexpr const char* CHECK_TIME_LIMIT_TIPS_KEY = "CheckTimeLimitTips";
    static constexpr float DOWNLOAD_BEGIN_TIME = -1000.0f;

    LaunchDownloadState();
    void Enter() override;
    void Leave() override;
    void DoFinish() override;

    void StartTimer();
    void StopTimer();
    bool IsWeakNet();
    void DoRetry();
    void ShowRetry(const std::string& errorExtern);
    void _ShowError(const std::string& content);
    bool CheckNetwork();
    void ShowNoteSize();
    void OnProgressStart();
    void OnProgressCallback(int64_t finishSize, int64_t totalSize);
    void OnFinishCallback(EDownloadResultCode ret, std::string externMsg);
    // Hands the writable folder's client version to the game core.
    void SetClientVersion();
    // "<server>/client/<file><time stamp>".
    static std::string GetClientFileUrl(const std::string& cdn, const std::string& fileName);
    // A float as its shortest text ("3", "2.5").
    static std::string FormatFloat(float value);

    std::shared_ptr<ClientVersion> mTempVersion;
    std::string mGoCDN;
    float DownLoadCheckTimeLimit = 2.0f;
    float mBeginTime = DOWNLOAD_BEGIN_TIME;
    bool mIsWeakNet = false;

protected:
    void Start() override;
    void Update() override;

private:
    struct Runner;  // the routine BeginDownload (LaunchDownloadState.cpp)
};

}  // namespace client
