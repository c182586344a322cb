#pragma once
// One read of a file or an address that a routine waits on across frames. A request that could
// not even be started is done at once and failed, never a missing object. Local files (plain
// paths and "file://" addresses) are read straight from disk; "http://" and "https://" go
// through the engine's web request.
#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebRequest;
}

namespace client {

class SafeWWW {
public:
    explicit SafeWWW(const std::string& url);
    ~SafeWWW();
    SafeWWW(const SafeWWW&) = delete;
    SafeWWW& operator=(const SafeWWW&) = delete;

    const std::string& url() const;
    bool isDone() const;
    // The body once done; none while running, after a failure to read, or without a request.
    const std::optional<std::string>& bytes() const;
    // Empty when there is none.
    const std::string& error() const;
    float progress() const;
    // No error and a body (an empty body counts); otherwise false after a warning.
    bool IsSuccessful() const;
    void Dispose();

    const std::string& RelativePath() const;
    void SetRelativePath(const std::string& relativePath);

private:
    std::string mUrl;
    std::optional<std::string> mBytes;
    std::string mError;
    std::shared_ptr<engine::WebRequest> mWww;
    std::string mRelativePath;
    mutable bool mFetched = false;
};

}  // namespace client
