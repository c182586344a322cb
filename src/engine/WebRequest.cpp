/*
 * Get starts a thread that runs one blocking libcurl transfer and writes body, status and error
 * into plain fields. mDone hands them over: the worker stores it with release after its last
 * write, and the getters touch the fields only once an acquire load has seen it. In the other
 * direction mAbort lets the destructor cut the transfer short before it joins the worker.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

// libcurl treats a returned count that differs from the bytes it passed as a write error and ends
// the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// A nonzero return makes libcurl abort, and curl_easy_perform then returns an error.
int Progress(void* abortFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abortFlag)->load() ? 1 : 0;
}

}  // namespace

WebRequest::WebRequest(std::string url) : mUrl(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    // The worker holds a raw pointer because a shared one would keep the request alive and delay
    // its destructor. The join there keeps the pointer valid.
    WebRequest* raw = request.get();
    request->mWorker = std::thread([raw, timeoutSeconds] { raw->Run(timeoutSeconds); });
    return request;
}

WebRequest::~WebRequest() {
    // The flag must be set before the join, which would otherwise wait for the transfer to end or
    // time out.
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
    // Timeouts must not rely on signals, since this runs outside the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &mBytes);
    // libcurl calls the progress function, and so sees mAbort, only with this option at 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &mAbort);
    CURLcode rc = curl_easy_perform(curl);
    // A 404 is still CURLE_OK and leaves the error empty, which is why IsSuccessful also tests the
    // status.
    if (rc != CURLE_OK) mError = curl_easy_strerror(rc);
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

const std::string& WebRequest::error() const {
    static const std::string empty;
    return IsDone() ? mError : empty;
}

}  // namespace engine
