/*
 * Models page navigation as a list of addresses with a current index. Load, Reload, GoBack and
 * GoForward all end in StartLoad, which logs the address and marks a load as under way until
 * CompleteLoad ends it.
 */
#include "platform/web/WebView.h"

namespace platform {

namespace {
int gWebViewScreenScale = 1;
}  // namespace

int WebView::ScreenScale() { return gWebViewScreenScale; }

void WebView::SetScreenScale(int scale) { gWebViewScreenScale = scale; }

void WebView::Load() {
    // With pages A, B, C and B current, loading D cuts the list to A, B and then gives A, B, D
    // with D current.
    if (mCurrent + 1 < static_cast<int>(mHistory.size())) mHistory.resize(static_cast<size_t>(mCurrent + 1));
    mHistory.push_back(mUrl);
    mCurrent = static_cast<int>(mHistory.size()) - 1;
    StartLoad(mUrl);
}

void WebView::Reload() {
    // Reloads the current history page, not an address set since by SetUrl.
    if (mCurrent >= 0) StartLoad(mHistory[static_cast<size_t>(mCurrent)]);
}

void WebView::GoBack() {
    if (!CanGoBack()) return;
    --mCurrent;
    StartLoad(mHistory[static_cast<size_t>(mCurrent)]);
}

void WebView::GoForward() {
    if (!CanGoForward()) return;
    ++mCurrent;
    StartLoad(mHistory[static_cast<size_t>(mCurrent)]);
}

void WebView::CleanCache() { ++mCacheCleanings; }

void WebView::Show(bool fade, WebViewTransitionEdge edge, float duration) {
    (void)fade;
    (void)edge;
    (void)duration;
    mShown = true;
}

void WebView::Hide(bool fade, WebViewTransitionEdge edge, float duration) {
    (void)fade;
    (void)edge;
    (void)duration;
    mShown = false;
}

void WebView::CompleteLoad(bool success, const std::string& errorMessage) {
    if (!mLoading) return;
    // Cleared before the handler runs, so that a load the handler starts stays marked as under
    // way.
    mLoading = false;
    // The handler may load again or remove this view: it works on a copy.
    LoadCompleteHandler handler = mOnLoadComplete;
    if (handler) handler(this, success, errorMessage);
}

void WebView::StartLoad(const std::string& url) {
    mLoads.push_back(url);
    mLoading = true;
}

}  // namespace platform
