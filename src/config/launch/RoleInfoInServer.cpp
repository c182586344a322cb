/*
 * Converts a role record to and from its stored text and compares or checks records.
 */
#include "config/launch/RoleInfoInServer.h"

#include <charconv>

#include "core/Hotfix.h"
#include "core/global/Strings.h"

namespace client {

RoleInfoInServer::RoleInfoInServer() { HOTFIX_CTOR(RoleInfoInServer, 0); }

// serverId is not written, so whoever reads the text back has to set it. The login name must hold
// no comma, or TryParse would cut it there.
std::string RoleInfoInServer::ExToString() {
    HOTFIX_FN(RoleInfoInServer, ExToString, 0);
    return loginname + "," + roleName + "," + std::to_string(roleLevel);
}

void RoleInfoInServer::TryParse(const std::string& input) {
    HOTFIX_VOID(RoleInfoInServer, TryParse, 0, input);
    if (input.empty()) return;
    size_t first = input.find(',');
    size_t last = input.rfind(',');
    if (first == std::string::npos || first == last) return;
    loginname = strings::Trim(input.substr(0, first));
    // For "ann,Bo,b,12" first is 3 and last is 8, so four characters from 4 give "Bo,b".
    roleName = strings::Trim(input.substr(first + 1, last - first - 1));
    std::string level = strings::Trim(input.substr(last + 1));
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(level.data(), level.data() + level.size(), value);
    // The whole text must be the number: "12x", "-1" and an overflowing value all give 0, which
    // IsValid rejects.
    roleLevel = ec == std::errc() && ptr == level.data() + level.size() ? value : 0;
}

bool RoleInfoInServer::IsValid() {
    HOTFIX_FN(RoleInfoInServer, IsValid, 0);
    return !loginname.empty() && serverId >= 1 && !roleName.empty() && roleLevel != 0;
}

bool RoleInfoInServer::Equal(const std::shared_ptr<RoleInfoInServer>& cmp) {
    HOTFIX_FN(RoleInfoInServer, Equal, 0, cmp);
    return cmp && loginname == cmp->loginname && serverId == cmp->serverId && roleName == cmp->roleName &&
           roleLevel == cmp->roleLevel;
}

}  // namespace client
