// KestrelSDKAgent: the channel session, handed to the server through the common proxy.
#include "core/Log.h"
#include "features/common/CommonMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

void KestrelSDKAgent::DidGetChannelSession(const std::optional<std::string>& msg) {
    // The session is a secret of the channel: it is handed on, never logged.
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelSession error, msg is null!");
        return;
    }
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSessionPost(*msg);
}

}  // namespace client
