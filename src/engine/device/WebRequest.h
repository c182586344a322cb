#pragma once
// A web request that never blocks its caller: an HTTP GET runs on a worker thread (libcurl) and
// the caller looks at IsDone() once per frame, as a routine waiting across frames would. The
// result is read on the caller's thread once done. Dropping the request aborts the transfer and
// waits for its worker.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds = 10.0f);
    // The same, with a ceiling on the body: a longer body (announced or received) ends the
    // transfer as failed, with tooLarge() true, before more than maxBytes are kept.
    static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds, int64_t maxBytes);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return mUrl; }
    bool IsDone() const { return mDone.load(std::memory_order_acquire); }
    // Done, no transport error and a 2xx status. False while not done.
    bool IsSuccessful() const;
    // Valid once done: the HTTP status (0 without an answer), the body, the transport error.
    long responseCode() const;
    const std::string& bytes() const;
    const std::string& error() const;
    // Valid once done: the transfer ended because the body was longer than its ceiling.
    bool tooLarge() const;

private:
    explicit WebRequest(std::string url);
    void Run(float timeoutSeconds);
    static size_t Append(char* data, size_t size, size_t count, void* self);

    std::string mUrl;
    std::atomic<bool> mDone{false};
    std::atomic<bool> mAbort{false};
    long mResponseCode = 0;
    std::string mBytes;
    std::string mError;
    int64_t mMaxBytes = -1;  // -1: no ceiling
    bool mTooLarge = false;
    std::thread mWorker;
};

}  // namespace engine
