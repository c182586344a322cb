/*
 * Queues one answer for each share, stamped with the frame it was asked on, and lets Update hand
 * it to shareHandler once the frame counter has moved past that stamp. The recorded requests and
 * the pending answers are separate lists, so clearing the requests cancels no answer.
 */
#include "platform/share/SocialShareSDK.h"

#include <utility>

#include "engine/base/Time.h"

namespace platform {

void SocialShareSDK::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void SocialShareSDK::SetPlatformConfig(std::optional<ShareAppSettings> settings) { mSettings = std::move(settings); }

bool SocialShareSDK::IsClientValid(SharePlatformType platform) const { return mInstalled.count(platform) != 0; }

int32_t SocialShareSDK::ShareContentTo(SharePlatformType platform, const ShareContent& content) {
    const int32_t id = mNextReqID++;
    mRequests.push_back({id, platform, content});
    // A target the SDK does not know fails.
    const bool known = platform == SharePlatformType::SinaWeibo || platform == SharePlatformType::WeChat ||
                       platform == SharePlatformType::WeChatMoments;
    // A result set for the next share is used up here even when the target is unknown and the
    // answer is Fail.
    mAnswers.push_back({id, known ? mNextResult : ShareResponseState::Fail, platform, engine::Time::frameCount()});
    mNextResult = ShareResponseState::Success;
    return id;
}

void SocialShareSDK::Update() {
    const int now = engine::Time::frameCount();
    std::vector<Answer> due;
    for (auto it = mAnswers.begin(); it != mAnswers.end();) {
        // Strictly less: a share asked on frame 10 stays queued through an Update on frame 10 and
        // goes out on frame 11, so the caller holds the returned id before its answer comes.
        if (it->frame < now) {
            due.push_back(*it);
            it = mAnswers.erase(it);
        } else {
            ++it;
        }
    }
    // The handler may share again: it works on the answers taken out above.
    for (const Answer& a : due)
        if (shareHandler) shareHandler(a.reqID, a.state, a.platform);
}

void SocialShareSDK::SetClientInstalled(SharePlatformType platform, bool installed) {
    if (installed)
        mInstalled.insert(platform);
    else
        mInstalled.erase(platform);
}

void SocialShareSDK::SetNextResult(ShareResponseState state) { mNextResult = state; }

void SocialShareSDK::ClearRequests() { mRequests.clear(); }

}  // namespace platform
