#pragma once
// The role the player last used on one server, kept as a preference string
// "<login name>,<role name>,<level>" (the server id is the preference key's).
#include <cstdint>
#include <memory>
#include <string>

namespace client {

class RoleInfoInServer {
public:
    RoleInfoInServer();
    std::string ExToString();
    // Fills the record from a stored string: the login name up to the first ",", the level after
    // the last, the role name between them (it may hold commas); an empty input or one with
    // fewer than two commas changes nothing. A level that is not a number reads as 0.
    void TryParse(const std::string& input);
    bool IsValid();
    bool Equal(const std::shared_ptr<RoleInfoInServer>& cmp);

    int32_t serverId = 0;
    std::string loginname;
    std::string roleName;
    uint32_t roleLevel = 0;
};

}  // namespace client
