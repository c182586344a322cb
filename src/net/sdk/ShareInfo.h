#pragma once
// The content of one share and its text form for the platform SDK.
#include <cstdint>
#include <string>

namespace client {

// The client's share targets.
enum class ShareType : int32_t { WeiBo = 0, WechatMoments = 1, WeChatFriend = 2 };

class ShareInfo {
public:
    ShareInfo();
    // The share of the last share picture (CaptureScreenUtil::GetImagePath) to `type`, with the
    // package's link.
    explicit ShareInfo(ShareType type);
    // "{target}#,#{title}#,#{link}#,#{content}#,#{picture path}", fields not escaped.
    std::string GetShareSendStr() const;
    ShareType GetShareType() const;
    std::string GetShareTitle() const;
    std::string GetShareContent() const;
    std::string GetSharePicUrl() const;
    std::string GetShareLink() const;

    ShareType shareType = ShareType::WeiBo;
    std::string shareTitle;
    std::string shareTitleUrl;
    std::string shareContent;
    std::string shareImagePath;
};

}  // namespace client
