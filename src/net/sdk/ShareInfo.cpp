/*
 * Holds what one share sends: target, title, link, text and picture path. The constructor with a
 * target fills all the fields, and the getters and the joined string only read them.
 */
#include "net/sdk/ShareInfo.h"

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "net/sdk/CaptureScreenUtil.h"

namespace client {

// Leaves the target at WeiBo and the texts empty.
ShareInfo::ShareInfo() { HOTFIX_CTOR(ShareInfo, 0); }

// The link and the picture path are read once, here. Build the object after the share picture is
// made, since a later change of path does not reach it.
ShareInfo::ShareInfo(ShareType type)
    : shareType(type),
      shareTitle("Title 标题"),
      shareTitleUrl(GameCore::GetShareTitleUrl()),
      shareContent("分享图片"),
      shareImagePath(CaptureScreenUtil::GetInstance()->GetImagePath()) {
    HOTFIX_CTOR(ShareInfo, 1, type);
}

std::string ShareInfo::GetShareSendStr() const {
    HOTFIX_FN(ShareInfo, GetShareSendStr, 0);
    // The target goes as its number: WeChatFriend makes the string start with "2#,#". The receiver
    // has to split the fields in this same order.
    return std::to_string(static_cast<int32_t>(shareType)) + "#,#" + shareTitle + "#,#" + shareTitleUrl + "#,#" +
           shareContent + "#,#" + shareImagePath;
}

ShareType ShareInfo::GetShareType() const {
    HOTFIX_FN(ShareInfo, GetShareType, 0);
    return shareType;
}

std::string ShareInfo::GetShareTitle() const {
    HOTFIX_FN(ShareInfo, GetShareTitle, 0);
    return shareTitle;
}

std::string ShareInfo::GetShareContent() const {
    HOTFIX_FN(ShareInfo, GetShareContent, 0);
    return shareContent;
}

std::string ShareInfo::GetSharePicUrl() const {
    HOTFIX_FN(ShareInfo, GetSharePicUrl, 0);
    return shareImagePath;
}

std::string ShareInfo::GetShareLink() const {
    HOTFIX_FN(ShareInfo, GetShareLink, 0);
    return shareTitleUrl;
}

}  // namespace client
