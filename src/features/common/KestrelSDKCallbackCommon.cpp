// KestrelSDKCallback: an SDK logout tells the server and restarts the client.
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/common/CommonMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKCallback.h"

namespace client {

void KestrelSDKCallback::OnLogoutKestrelSDKCallback(bool result, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnLogoutKestrelSDKCallback, 0, result, message);
    if (!result) {
        Log::LogError("@ KestrelSDKCallback:OnLogoutKestrelSDKCallback failed: " + message);
        return;
    }
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendLogout(true);
    // Restarts the client from the empty state.
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
}

}  // namespace client
