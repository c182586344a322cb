#pragma once
// One read of a file or an address that a routine waits on across frames:
//
//     SafeWWW www(FileUtility::GetAssetsPath("Configs/global_value.xml"));
//     co_await www;                      // goes on once www.isDone()
//     if (www.IsSuccessful()) Use(*www.bytes());
//     www.Dispose();
//
// A request that could not even be started is done at once and failed, never a missing object.
// Local files (plain paths and "file://" addresses) are read whole when the wrapper is made (at
// most FileUtility::kMaxReadBytes); "http://" and "https://" go through the engine's web request,
// with a ceiling on the answer (SetMaxRemoteBytes, 16 MiB by default): a longer one fails, logged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class AssetBundle;
class WebRequest;
}

namespace client {

class SafeWWW : public engine::CustomYieldInstruction {
public:
    static constexpr int64_t kDefaultMaxRemoteBytes = int64_t(16) << 20;
    static constexpr float kTimeoutSeconds = 10.0f;

    explicit SafeWWW(const std::string& url);
    // Wraps a request already started; none gives a failed wrapper.
    explicit SafeWWW(std::shared_ptr<engine::WebRequest> www);
    ~SafeWWW() override;
    SafeWWW(const SafeWWW&) = delete;
    SafeWWW& operator=(const SafeWWW&) = delete;

    const std::string& url() const;
    // True without a request, and once the request is done (failed or not).
    bool isDone() const;
    // The body once done; none while running, after a failure, or without a request. An empty
    // body is a body.
    const std::optional<std::string>& bytes() const;
    // Empty when there is none.
    const std::string& error() const;
    // 1 once done (and without a request), 0 before.
    float progress() const;
    // No error and a body (an empty body counts); otherwise false after a warning.
    bool IsSuccessful() const;
    // Releases the request (a transfer under way is aborted).
    void Dispose();
    // The body opened as an asset bundle, once (later calls give the same bundle, which stays
    // loaded until its owner unloads it); none without a body, or (after an error) when the body
    // is not a bundle.
    engine::AssetBundle* assetBundle() const;

    const std::string& RelativePath() const;
    void SetRelativePath(const std::string& relativePath);

    // A routine waiting on the wrapper goes on once it is done.
    bool keepWaiting() override;

    // The longest answer a remote read takes, in bytes (a setting; 0 restores the default). The
    // login's version check keeps to it too.
    static void SetMaxRemoteBytes(int64_t bytes);
    static int64_t MaxRemoteBytes();

private:
    std::string mUrl;
    std::optional<std::string> mBytes;
    std::string mError;
    std::shared_ptr<engine::WebRequest> mWww;
    std::string mRelativePath;
    mutable bool mFetched = false;
    mutable bool mOpened = false;
    mutable engine::Ref<engine::AssetBundle> mAssetBundle;
};

}  // namespace client
