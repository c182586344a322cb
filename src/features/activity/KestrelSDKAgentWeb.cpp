// KestrelSDKAgent: the answers of the SDK's web page.
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/Debug.h"
#include "features/activity/WebURLModel.h"
#include "features/player/InnerLinkModel.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

// A null message is logged and leaves the web view open. Other text, empty included, goes to the
// inner link model before the view is closed.
void KestrelSDKAgent::DidWebviewLink(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidWebviewLink error, msg is null!");
        return;
    }
    engine::Debug::Log(*msg);
    ModelManager::GetRequired<InnerLinkModel>()->WebViewLinkJumpTo(*msg);
    ModelManager::GetRequired<WebURLModel>()->CloseView();
}

// The message is not read, so a null one closes the view too.
void KestrelSDKAgent::DidWebviewClose(const std::optional<std::string>&) {
    ModelManager::GetRequired<WebURLModel>()->CloseView();
}

}  // namespace client
