/*
 * Shows a web page inside a screen rectangle by putting one web view component on a persistent
 * holder object. Init must run first to make the holder. ShowWeb turns two corner objects into
 * edge insets, and _ShowUniWeb checks the address, creates the view if needed and starts loading
 * behind the waiting screen. OnLoadComplete then reveals the view and calls the caller's finish
 * action. HideUniWeb destroys the view but keeps the holder, so the next ShowWeb starts with a new
 * one.
 */
#include "features/activity/UniWebManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/layers/WaitingView.h"
#include "ui/tween/DeviceUtil.h"

namespace client {

namespace {

constexpr const char* kWebRootName = "UniWebManager";

bool WebAddressHasHttpHead(const std::string& url) {
    // Only an address that starts as a web address is loaded: "http://" merely inside the query of
    // some other scheme ("javascript:…?x=http://") must not reach the web view.
    auto startsWith = [&url](std::string_view head) {
        // Must come before the loop, which reads url[i] for the whole length of the head.
        if (url.size() < head.size()) return false;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char may hold for bytes above 127.
        for (size_t i = 0; i < head.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != head[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

UniWebManager::UniWebManager() { HOTFIX_CTOR(UniWebManager, 0); }

UniWebManager::~UniWebManager() = default;

void UniWebManager::Init() {
    HOTFIX_VOID(UniWebManager, Init, 0);
    // A repeated call keeps the existing holder, and with it a view that may be on it.
    if (mRoot) return;
    engine::GameObject* root = engine::GameObject::Create(kWebRootName);
    engine::DontDestroyOnLoad(root);
    mRoot = root;
}

void UniWebManager::Final() {
    HOTFIX_VOID(UniWebManager, Final, 0);
    if (mRoot) engine::Destroy(mRoot.get());
    // Cleared so that GetWebView answers null and a later Init makes a new holder.
    mRoot = nullptr;
    mFinishAction = {};
}

void UniWebManager::ShowWeb(const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight, int32_t offsetX,
                            DelegateUtils::VoidDelegate finishAction) {
    HOTFIX_VOID(UniWebManager, ShowWeb, 0, url, bottomLeft, topRight, offsetX, finishAction);
    // Both corners are needed for the rectangle. This check comes before the finish action is
    // stored, so a call without them leaves the previous action in place.
    if (!engine::IsAlive(bottomLeft) || !engine::IsAlive(topRight)) {
        Log::LogError("can not find the anchors.");
        return;
    }
    mFinishAction = std::move(finishAction);
    engine::GameObject* cameraObject = engine::GameObject::Find("MainCamera");
    if (!cameraObject) {
        Log::LogError("UniWebManager 'MainCamera' is null!");
        return;
    }
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    if (!camera) {
        Log::LogError("UniWebManager can not find the 'Camera'");
        return;
    }
    const engine::Vector2 bl = engine::RectTransformUtility::WorldToScreenPoint(camera, bottomLeft->transform()->position());
    const engine::Vector2 tr = engine::RectTransformUtility::WorldToScreenPoint(camera, topRight->transform()->position());
    const auto blX = static_cast<int32_t>(bl.x), blY = static_cast<int32_t>(bl.y);
    const auto trX = static_cast<int32_t>(tr.x), trY = static_cast<int32_t>(tr.y);
    const int32_t notch = DeviceUtil::GetNotchHeight();
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    // Screen points count from the bottom left, while insets are distances inward from each edge,
    // so top and right are subtracted from the screen size. On a 1080 by 1920 screen with corners
    // (40, 200) and (1040, 1700), notch 60 and offsetX 10, this gives top 280, left 50, bottom 260
    // and right 50. A positive offsetX narrows the page from both sides, and std::max keeps a
    // corner beyond the edge from giving a negative inset.
    int32_t top = std::max(0, height - trY + notch);
    int32_t left = std::max(0, blX + offsetX);
    int32_t bottom = std::max(0, blY + notch);
    int32_t right = std::max(0, width - trX + offsetX);
    const int scale = platform::WebView::ScreenScale();
    // Converts pixels to the web view's points. At scale 2 the insets 280, 50, 260, 50 become 140,
    // 25, 130, 25; fractions are cut off. A scale outside 1 to 3 leaves the pixel values
    // unchanged.
    if (scale >= 1 && scale <= 3) {
        const float factor = 1.0f / static_cast<float>(scale);
        top = static_cast<int32_t>(static_cast<float>(top) * factor);
        left = static_cast<int32_t>(static_cast<float>(left) * factor);
        bottom = static_cast<int32_t>(static_cast<float>(bottom) * factor);
        right = static_cast<int32_t>(static_cast<float>(right) * factor);
    }
    _ShowUniWeb(url, top, left, bottom, right);
}

void UniWebManager::_ShowUniWeb(const std::string& url, int32_t aTop, int32_t aLeft, int32_t aBottom, int32_t aRight) {
    HOTFIX_VOID(UniWebManager, _ShowUniWeb, 0, url, aTop, aLeft, aBottom, aRight);
    // The three checks run before the waiting screen is shown, so a refused address does not leave
    // the player behind it.
    if (!mRoot) {
        Log::LogError("=== UniWebManager:_ShowUniWeb error, mRoot is null!");
        return;
    }
    if (url.empty()) {
        Log::LogError("=== UniWebManager:_ShowUniWeb error, url is null!");
        return;
    }
    if (!WebAddressHasHttpHead(url)) {
        Log::LogError("=== UniWebManager:_ShowUniWeb error, url head format!");
        return;
    }
    auto* view = mRoot->GetComponent<platform::WebView>();
    // Listener, insets and view options are set only when the view is made. A view that still
    // exists is reused with the insets it has and just loads the new address.
    if (!view) {
        view = mRoot->AddComponent<platform::WebView>();
        view->SetOnLoadComplete(
            [](platform::WebView* webView, bool success, const std::string& error) { UniWebManager::GetInstance()->OnLoadComplete(webView, success, error); });
        view->SetInsets({aTop, aLeft, aBottom, aRight});
        view->SetBackgroundColor({1, 1, 1, 0});
        view->SetUseWideViewPort(true);
        view->SetZoomEnabled(true);
    }
    // Taken down again by OnLoadComplete, on success or failure, or by HideUniWeb if the page is
    // left earlier.
    WaitingView::Show(true);
    view->SetUrl(url);
    view->Load();
}

void UniWebManager::HideUniWeb() {
    HOTFIX_VOID(UniWebManager, HideUniWeb, 0);
    // Done before the view is looked up, so the waiting screen goes away even when there is no
    // view.
    WaitingView::Hide();
    platform::WebView* view = GetWebView();
    if (!view) return;
    // Detached first, so that a load still running cannot report back for a view that is being
    // removed.
    view->SetOnLoadComplete(nullptr);
    view->Hide(false, platform::WebViewTransitionEdge::None, kTransitionSeconds);
    view->CleanCache();
    // Removed at once rather than later, so that a ShowWeb right after this does not find the old
    // view and reuse its insets.
    engine::DestroyImmediate(view);
}

void UniWebManager::OnLoadComplete(platform::WebView* webView, bool success, const std::string& errorMessage) {
    HOTFIX_VOID(UniWebManager, OnLoadComplete, 0, webView, success, errorMessage);
    WaitingView::Hide();
    // A failed load neither shows the view nor calls the finish action; the caller learns of it
    // only through the log.
    if (!success) {
        Log::LogError("=== UniWebManager:OnLoadComplete error, Something wrong in webview loading: " + errorMessage);
        return;
    }
    if (webView) {
        webView->SetBackButtonEnabled(false);
        webView->Show(false, platform::WebViewTransitionEdge::None, kTransitionSeconds);
    }
    // Kept: every later page of the same view calls it again.
    Global::SafelyInvoke(mFinishAction);
}

void UniWebManager::GoBack() {
    HOTFIX_VOID(UniWebManager, GoBack, 0);
    platform::WebView* view = GetWebView();
    if (!view) {
        Log::LogError("---------webView == null-------------");
        return;
    }
    // With no earlier page in the history the call quietly does nothing.
    if (view->CanGoBack()) view->GoBack();
}

void UniWebManager::GoForward() {
    HOTFIX_VOID(UniWebManager, GoForward, 0);
    platform::WebView* view = GetWebView();
    if (!view) {
        Log::LogError("---------webView == null-------------");
        return;
    }
    if (view->CanGoForward()) view->GoForward();
}

void UniWebManager::Refresh() {
    HOTFIX_VOID(UniWebManager, Refresh, 0);
    platform::WebView* view = GetWebView();
    if (!view) {
        Log::LogError("---------webView == null-------------");
        return;
    }
    view->Reload();
}

// Asking without a view logs an error and answers false, so callers should ask only once ShowWeb
// has made one.
bool UniWebManager::CanGoBack() {
    HOTFIX_FN(UniWebManager, CanGoBack, 0);
    platform::WebView* view = GetWebView();
    if (!view) {
        Log::LogError("---------webView == null-------------");
        return false;
    }
    return view->CanGoBack();
}

bool UniWebManager::CanGoForward() {
    HOTFIX_FN(UniWebManager, CanGoForward, 0);
    platform::WebView* view = GetWebView();
    if (!view) {
        Log::LogError("---------webView == null-------------");
        return false;
    }
    return view->CanGoForward();
}

engine::GameObject* UniWebManager::GetRoot() {
    HOTFIX_FN(UniWebManager, GetRoot, 0);
    return mRoot.get();
}

platform::WebView* UniWebManager::GetWebView() {
    HOTFIX_FN(UniWebManager, GetWebView, 0);
    // Looked up on the holder at each call instead of being stored, so no pointer is left over
    // after HideUniWeb destroys the view.
    return mRoot ? mRoot->GetComponent<platform::WebView>() : nullptr;
}

}  // namespace client
