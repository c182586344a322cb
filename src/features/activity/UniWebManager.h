#pragma once
// The one in-game web page: a device web view over the rectangle between two corner objects of the
// calling screen, shown once its page has loaded, with back, forward and reload. The web page
// screen and the login notice board use it; the launch state makes and removes its holder.
#include <cstdint>
#include <string>

#include "core/global/DelegateUtils.h"
#include "core/Singleton.h"
#include "engine/scene/GameObject.h"
#include "platform/web/WebView.h"

namespace client {

class UniWebManager : public Singleton<UniWebManager> {
public:
    // Waiting for the page and showing or hiding it take this long.
    static constexpr float kTransitionSeconds = 0.4f;

    UniWebManager();
    ~UniWebManager() override;
    // Makes, once, the object that holds the web view; it outlives scene changes.
    void Init() override;
    void Final() override;
    // The insets of the page from the corners' screen points (through the "MainCamera" camera),
    // the notch and `offsetX`, in points of the web view's screen; then the page loads.
    void ShowWeb(const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight, int32_t offsetX = 0,
                 DelegateUtils::VoidDelegate finishAction = {});
    void _ShowUniWeb(const std::string& url, int32_t aTop, int32_t aLeft, int32_t aBottom, int32_t aRight);
    void HideUniWeb();
    void OnLoadComplete(platform::WebView* webView, bool success, const std::string& errorMessage);
    void GoBack();
    void GoForward();
    void Refresh();
    bool CanGoBack();
    bool CanGoForward();
    // The holder and its web view, none when there is none.
    engine::GameObject* GetRoot();
    platform::WebView* GetWebView();

private:
    engine::Ref<engine::GameObject> mRoot;
    DelegateUtils::VoidDelegate mFinishAction;
};

}  // namespace client
