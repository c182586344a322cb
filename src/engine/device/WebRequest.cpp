#include "engine/device/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

int Progress(void* abortFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abortFlag)->load() ? 1 : 0;
}

}  // namespace

WebRequest::WebRequest(std::string url) : mUrl(std::move(url)) {}

size_t WebRequest::Append(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t n = size * count;
    if (request->mMaxBytes >= 0 && static_cast<int64_t>(request->mBytes.size() + n) > request->mMaxBytes) {
        request->mTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    request->mBytes.append(data, n);
    return n;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds) {
    return Get(url, timeoutSeconds, -1);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds, int64_t maxBytes) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    request->mMaxBytes = maxBytes < 0 ? -1 : maxBytes;
    WebRequest* raw = request.get();
    request->mWorker = std::thread([raw, timeoutSeconds] { raw->Run(timeoutSeconds); });
    return request;
}

WebRequest::~WebRequest() {
    mAbort.store(true);
    if (mWorker.joinable()) mWorker.join();
}

void WebRequest::Run(float timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        mError = "curl_easy_init failed";
        mDone.store(true, std::memory_order_release);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, mUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // An announced length above the ceiling fails before the body comes (0 would mean none).
    if (mMaxBytes > 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mMaxBytes));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &mAbort);
    CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_FILESIZE_EXCEEDED) mTooLarge = true;
    if (rc != CURLE_OK)
        mError = mTooLarge ? "the body is longer than " + std::to_string(mMaxBytes) + " bytes" : curl_easy_strerror(rc);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &mResponseCode);
    curl_easy_cleanup(curl);
    mDone.store(true, std::memory_order_release);
}

bool WebRequest::IsSuccessful() const {
    return IsDone() && mError.empty() && mResponseCode >= 200 && mResponseCode < 300;
}

long WebRequest::responseCode() const { return IsDone() ? mResponseCode : 0; }

const std::string& WebRequest::bytes() const {
    static const std::string empty;
    return IsDone() ? mBytes : empty;
}

bool WebRequest::tooLarge() const { return IsDone() && mTooLarge; }

const std::string& WebRequest::error() const {
    static const std::string empty;
    return IsDone() ? mError : empty;
}

}  // namespace engine
