#include "config/launch/LaunchStateManager.h"

#include "config/launch/CopyManager.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/LaunchViewManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

LaunchStateManager::LaunchStateManager() { HOTFIX_CTOR(LaunchStateManager, 0); }

void LaunchStateManager::SetFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(LaunchStateManager, SetFinishCallback, 0, callback);
    mFinish = std::move(callback);
}

void LaunchStateManager::Init() {
    HOTFIX_VOID(LaunchStateManager, Init, 0);
    StandIn::Record("LaunchStateManager.Init");
    SendAppStartPoint();
    CopyManager::GetInstance()->Init();
    DownloadManager::GetInstance()->Init();
    LaunchViewManager::GetInstance()->Init();
    engine::Ref<LaunchStateManager> self(this);
    StandIn::CompleteLater("LaunchStateManager", [self](bool success) {
        if (!self) return;
        if (!success) Log::LogError("=== LaunchStateManager:Init error, the packaged files could not be copied!");
        self->OnCopyAndDownloadFinished();
    });
}

void LaunchStateManager::Final() {
    HOTFIX_VOID(LaunchStateManager, Final, 0);
    StandIn::Record("LaunchStateManager.Final");
}

void LaunchStateManager::OnCopyAndDownloadFinished() {
    HOTFIX_VOID(LaunchStateManager, OnCopyAndDownloadFinished, 0);
    CopyManager::GetInstance()->Final();
    DownloadManager::GetInstance()->Final();
    ResultDelegate callback = std::move(mFinish);
    mFinish = nullptr;
    // Reports true, as the real copy and download do once they are finished.
    Global::SafelyInvoke(callback, true);
}

void LaunchStateManager::SendAppStartPoint() {
    HOTFIX_VOID(LaunchStateManager, SendAppStartPoint, 0);
    sAnalysisPointHook("01_app_start");
}

}  // namespace client
