/*
 * Reads one file or one web address and presents both the same way, as a request that is polled
 * until done. The constructor picks the path: a local file is read on the spot into mBytes or
 * mError, while a remote address starts an engine request in mWww. bytes() moves the outcome of a
 * finished request into those same two fields, and error(), IsSuccessful() and assetBundle() go
 * through it first. A null mWww therefore means there is nothing left to wait for.
 */
#include "config/assets/SafeWWW.h"

#include <atomic>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/Debug.h"
#include "engine/device/WebRequest.h"

namespace client {

namespace {

bool IsRemote(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Read once when a request is created, so a new ceiling affects later requests and not those
// already running.
std::atomic<int64_t> gMaxRemoteBytes{SafeWWW::kDefaultMaxRemoteBytes};

}  // namespace

SafeWWW::SafeWWW(const std::string& url) {
    if (url.empty()) {
        Log::LogError("@ SafeWWW error, param url is null!");
    } else {
        mUrl = FileUtility::GetWWWPath(url);
        if (mUrl.empty()) {
            Log::LogError("@ SafeWWW error, mUrl is null!");
        } else if (IsRemote(mUrl)) {
            mWww = engine::WebRequest::Get(mUrl, kTimeoutSeconds, MaxRemoteBytes());
        } else {
            // A local read finishes at once; its result is what a finished request reports.
            std::string file = mUrl.rfind("file://", 0) == 0 ? mUrl.substr(7) : mUrl;
            mBytes = FileUtility::ReadWholeFile(file, mError);
        }
    }
    HOTFIX_CTOR(SafeWWW, 0, url);
}

SafeWWW::SafeWWW(std::shared_ptr<engine::WebRequest> www) : mWww(www) {
    if (mWww)
        mUrl = mWww->url();
    else
        Log::LogError("@ SafeWWW error, param www is null!");
    HOTFIX_CTOR(SafeWWW, 1, www);
}

SafeWWW::~SafeWWW() = default;

const std::string& SafeWWW::url() const {
    HOTFIX_FN(SafeWWW, get_url, 0);
    return mUrl;
}

bool SafeWWW::isDone() const {
    HOTFIX_FN(SafeWWW, get_isDone, 0);
    if (!mWww) return true;
    return mWww->IsDone();
}

const std::optional<std::string>& SafeWWW::bytes() const {
    HOTFIX_FN(SafeWWW, get_bytes, 0);
    if (mWww && !mFetched && mWww->IsDone()) {
        // The body of a finished transfer, read once; a failed transfer has none.
        auto* self = const_cast<SafeWWW*>(this);
        self->mFetched = true;
        // A failure without a text of its own gets one from the response code, for example "HTTP
        // 404", so error() is not empty after a failed transfer.
        if (mWww->IsSuccessful()) self->mBytes = mWww->bytes();
        else self->mError = mWww->error().empty() ? "HTTP " + std::to_string(mWww->responseCode()) : mWww->error();
        if (mWww->tooLarge()) Log::LogError("@ SafeWWW error, the answer of " + mUrl + " is cut at its ceiling: " + mError);
    }
    return mBytes;
}

const std::string& SafeWWW::error() const {
    HOTFIX_FN(SafeWWW, get_error, 0);
    // Called for its side effect: mError of a remote read is filled only when the finished request
    // is fetched.
    bytes();
    return mError;
}

float SafeWWW::progress() const {
    HOTFIX_FN(SafeWWW, get_progress, 0);
    if (!mWww) return 1.0f;
    return mWww->IsDone() ? 1.0f : 0.0f;
}

bool SafeWWW::IsSuccessful() const {
    HOTFIX_FN(SafeWWW, IsSuccessful, 0);
    const std::optional<std::string>& body = bytes();
    if (error().empty() && body) return true;
    if (!body)
        engine::Debug::LogWarning("bytes is null, url: " + mUrl);
    else if (body->empty())
        Log::LogWarning("bytes=0, url: " + mUrl);
    return false;
}

void SafeWWW::Dispose() {
    HOTFIX_VOID(SafeWWW, Dispose, 0);
    // A body fetched before this stays readable. One not yet fetched is lost: bytes() then gives
    // none although isDone() is true.
    mWww.reset();
}

engine::AssetBundle* SafeWWW::assetBundle() const {
    HOTFIX_FN(SafeWWW, get_assetBundle, 0);
    if (!mOpened) {
        const std::optional<std::string>& body = bytes();
        if (!body || !mError.empty()) return nullptr;
        // Set only once a body exists, so asking too early does not use up the single attempt; set
        // before opening, so a body that is no bundle is not tried again.
        mOpened = true;
        mAssetBundle = engine::Ref<engine::AssetBundle>(engine::AssetBundle::LoadFromMemory(*body, mUrl));
    }
    return mAssetBundle.get();
}

const std::string& SafeWWW::RelativePath() const {
    HOTFIX_FN(SafeWWW, get_RelativePath, 0);
    return mRelativePath;
}

void SafeWWW::SetRelativePath(const std::string& relativePath) {
    HOTFIX_VOID(SafeWWW, set_RelativePath, 0, relativePath);
    mRelativePath = relativePath;
}

bool SafeWWW::keepWaiting() {
    HOTFIX_FN(SafeWWW, keepWaiting, 0);
    return !isDone();
}

void SafeWWW::SetMaxRemoteBytes(int64_t bytes) {
    HOTFIX_STATIC_VOID(SafeWWW, SetMaxRemoteBytes, 0, bytes);
    gMaxRemoteBytes.store(bytes > 0 ? bytes : kDefaultMaxRemoteBytes);
}

int64_t SafeWWW::MaxRemoteBytes() {
    HOTFIX_STATIC_FN(SafeWWW, MaxRemoteBytes, 0);
    return gMaxRemoteBytes.load();
}

}  // namespace client
