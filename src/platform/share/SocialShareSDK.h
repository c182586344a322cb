#pragma once
// Stand-in for the social-share SDK (WeChat and Weibo), which is not on this machine. It lives as
// a component on the scene object "share_kestrelsdk_agent", keeps the application settings it is
// given, tells which target applications are installed (none, unless a test says otherwise) and
// records every share it is asked for. Each share is answered on a later frame, on the main
// thread, through shareHandler: success unless a test asks for another answer. The settings hold
// secrets: they are kept in memory only, never written to a log.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace platform {

// The SDK's target numbers the client uses; 0 is unknown.
enum class SharePlatformType : int32_t { Unknown = 0, SinaWeibo = 1, WeChat = 22, WeChatMoments = 23 };

enum class ShareContentType : int32_t { Auto = 0, Text = 1, Image = 2, WebPage = 4 };

enum class ShareResponseState : int32_t { Begin = 0, Success = 1, Fail = 2, Cancel = 3 };

// The application ids and secrets of the share targets, for one distribution channel.
struct ShareAppSettings {
    std::string weChatAppId;
    std::string weChatAppSecret;
    std::string sinaWeiboAppId;
    std::string sinaWeiboAppSecret;
};

struct ShareContent {
    std::string title;
    std::string url;
    std::string text;
    std::string imagePath;
    ShareContentType type = ShareContentType::Auto;
};

// One share as the SDK received it.
struct ShareRequest {
    int32_t reqID = 0;
    SharePlatformType platform = SharePlatformType::Unknown;
    ShareContent content;
};

class SocialShareSDK : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "share_kestrelsdk_agent";

    // (request id, outcome, target) of a share, on a later frame.
    using ShareResultHandler = std::function<void(int32_t reqID, ShareResponseState state, SharePlatformType platform)>;
    ShareResultHandler shareHandler;

    // The settings of the current channel; none when the channel has none.
    void SetPlatformConfig(std::optional<ShareAppSettings> settings);
    const std::optional<ShareAppSettings>& platformConfig() const { return mSettings; }
    // Whether the target's own application is on the device.
    bool IsClientValid(SharePlatformType platform) const;
    // Asks for a share; the answer comes on a later frame. Returns the request id.
    int32_t ShareContentTo(SharePlatformType platform, const ShareContent& content);

    // ---- test controls
    void SetClientInstalled(SharePlatformType platform, bool installed);
    // The answer of the next share (success by default).
    void SetNextResult(ShareResponseState state);
    const std::vector<ShareRequest>& Requests() const { return mRequests; }
    void ClearRequests();

protected:
    void Awake() override;
    void Update() override;

private:
    struct Answer {
        int32_t reqID;
        ShareResponseState state;
        SharePlatformType platform;
        int frame;
    };

    std::optional<ShareAppSettings> mSettings;
    std::set<SharePlatformType> mInstalled;
    std::vector<ShareRequest> mRequests;
    std::vector<Answer> mAnswers;
    ShareResponseState mNextResult = ShareResponseState::Success;
    int32_t mNextReqID = 1;
};

}  // namespace platform
