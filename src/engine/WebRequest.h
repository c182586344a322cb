#pragma once
// A web request that never blocks its caller: an HTTP GET runs on a worker thread (libcurl) and
// the caller looks at IsDone() once per frame, as a routine waiting across frames would. The
// result is read on the caller's thread once done. Dropping the request aborts the transfer and
// waits for its worker.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds = 10.0f);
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

private:
    explicit WebRequest(std::string url);
    void Run(float timeoutSeconds);

    std::string mUrl;
    std::atomic<bool> mDone{false};
    std::atomic<bool> mAbort{false};
    long mResponseCode = 0;
    std::string mBytes;
    std::string mError;
    std::thread mWorker;
};

}  // namespace engine
