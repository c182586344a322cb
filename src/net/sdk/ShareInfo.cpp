#include "net/sdk/ShareInfo.h"

#include "core/Hotfix.h"

namespace client {

ShareInfo::ShareInfo() { HOTFIX_CTOR(ShareInfo, 0); }

std::string ShareInfo::GetShareSendStr() const {
    HOTFIX_FN(ShareInfo, GetShareSendStr, 0);
    return std::to_string(shareType) + "#,#" + shareTitle + "#,#" + shareTitleUrl + "#,#" + shareContent + "#,#" +
           shareImagePath;
}

}  // namespace client
