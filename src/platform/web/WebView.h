#pragma once
// Stand-in for the device's native web view, which this machine does not have. It is a component
// on the object that holds the page, keeps what the game sets on it (edge insets, background,
// view-port and zoom switches, the back-button switch), the addresses it was asked to load with
// a back and forward history, and whether it is shown. Nothing is fetched or drawn: a load stays
// under way until a test reports its end (`CompleteLoad`), which calls the load-complete handler
// on the main thread as the device's web view would. The screen scale (device pixels per point)
// is 1 unless a test sets another.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace platform {

struct WebViewInsets {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const WebViewInsets&) const = default;
};

// The edge a show or hide slides from; `None` neither slides.
enum class WebViewTransitionEdge { None, Top, Left, Bottom, Right };

class WebView : public engine::Behaviour {
public:
    using LoadCompleteHandler = std::function<void(WebView* view, bool success, const std::string& errorMessage)>;

    // Device pixels per point of the screen the page is laid out on.
    static int ScreenScale();
    static void SetScreenScale(int scale);

    // One handler, none to remove it.
    void SetOnLoadComplete(LoadCompleteHandler handler) { mOnLoadComplete = std::move(handler); }
    bool HasLoadCompleteHandler() const { return static_cast<bool>(mOnLoadComplete); }

    void SetInsets(WebViewInsets insets) { mInsets = insets; }
    const WebViewInsets& insets() const { return mInsets; }
    void SetBackgroundColor(engine::Color colour) { mBackground = colour; }
    engine::Color backgroundColor() const { return mBackground; }
    void SetUseWideViewPort(bool on) { mWideViewPort = on; }
    bool useWideViewPort() const { return mWideViewPort; }
    void SetZoomEnabled(bool on) { mZoom = on; }
    bool zoomEnabled() const { return mZoom; }
    // Whether the device's back button steps back in the page instead of reaching the game.
    void SetBackButtonEnabled(bool on) { mBackButton = on; }
    bool backButtonEnabled() const { return mBackButton; }

    // The address of the next `Load`.
    void SetUrl(std::string url) { mUrl = std::move(url); }
    const std::string& url() const { return mUrl; }
    // Starts loading the set address as a new page: the pages after the current one are dropped.
    void Load();
    void Reload();
    bool CanGoBack() const { return mCurrent > 0; }
    bool CanGoForward() const { return mCurrent + 1 < static_cast<int>(mHistory.size()); }
    void GoBack();
    void GoForward();
    void CleanCache();

    void Show(bool fade, WebViewTransitionEdge edge, float duration);
    void Hide(bool fade, WebViewTransitionEdge edge, float duration);
    bool isShown() const { return mShown; }

    // ---- test controls
    // Ends the load under way, if any, with the handler's call.
    void CompleteLoad(bool success, const std::string& errorMessage = {});
    bool isLoading() const { return mLoading; }
    // Every address a load (new, reload, back or forward) started with, in order.
    const std::vector<std::string>& Loads() const { return mLoads; }
    // The page history and the current page in it (-1 before the first load).
    const std::vector<std::string>& History() const { return mHistory; }
    int cacheCleanings() const { return mCacheCleanings; }

private:
    void StartLoad(const std::string& url);

    LoadCompleteHandler mOnLoadComplete;
    WebViewInsets mInsets;
    engine::Color mBackground = engine::Color::white();
    bool mWideViewPort = false;
    bool mZoom = false;
    bool mBackButton = true;
    std::string mUrl;
    std::vector<std::string> mHistory;
    int mCurrent = -1;
    std::vector<std::string> mLoads;
    bool mLoading = false;
    bool mShown = false;
    int mCacheCleanings = 0;
};

}  // namespace platform
