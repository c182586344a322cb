#include "config/assets/SafeWWW.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "config/assets/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/Debug.h"
#include "engine/WebRequest.h"

namespace client {

namespace {

bool IsRemote(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// A local file, whole; none and the reason when it cannot be read.
std::optional<std::string> ReadLocal(const std::string& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "Could not find file \"" + file + "\"";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "Could not open file \"" + file + "\"";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0 || length > INT32_MAX) {
        error = "File \"" + file + "\" is too large";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    in.read(bytes.data(), length);
    if (in.gcount() != length) {
        // The file shrank while it was read.
        error = "Unexpected end of file \"" + file + "\"";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

SafeWWW::SafeWWW(const std::string& url) {
    if (url.empty()) {
        Log::LogError("@ SafeWWW error, param url is null!");
    } else {
        mUrl = FileUtility::GetWWWPath(url);
        if (mUrl.empty()) {
            Log::LogError("@ SafeWWW error, mUrl is null!");
        } else if (IsRemote(mUrl)) {
            mWww = engine::WebRequest::Get(mUrl);
        } else {
            // A local read finishes at once; its result is what a finished request reports.
            std::string file = mUrl.rfind("file://", 0) == 0 ? mUrl.substr(7) : mUrl;
            mBytes = ReadLocal(file, mError);
        }
    }
    HOTFIX_CTOR(SafeWWW, 0, url);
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
        if (mWww->IsSuccessful()) self->mBytes = mWww->bytes();
        else self->mError = mWww->error().empty() ? "HTTP " + std::to_string(mWww->responseCode()) : mWww->error();
    }
    return mBytes;
}

const std::string& SafeWWW::error() const {
    HOTFIX_FN(SafeWWW, get_error, 0);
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
    mWww.reset();
}

const std::string& SafeWWW::RelativePath() const {
    HOTFIX_FN(SafeWWW, get_RelativePath, 0);
    return mRelativePath;
}

void SafeWWW::SetRelativePath(const std::string& relativePath) {
    HOTFIX_VOID(SafeWWW, set_RelativePath, 0, relativePath);
    mRelativePath = relativePath;
}

}  // namespace client
