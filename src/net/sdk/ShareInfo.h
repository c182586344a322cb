#pragma once
// The content of a share and its text form. Stand-in (docs/stand-ins.md): the fields are what the
// caller sets; the share target is its number.
#include <cstdint>
#include <string>

namespace client {

class ShareInfo {
public:
    ShareInfo();
    // "{target}#,#{title}#,#{link}#,#{content}#,#{picture path}", fields not escaped.
    std::string GetShareSendStr() const;

    int32_t shareType = 0;
    std::string shareTitle;
    std::string shareTitleUrl;
    std::string shareContent;
    std::string shareImagePath;
};

}  // namespace client
