/*
 * Turns a role id and a click id into one line of JSON, in insertion order, with invalid UTF-8 in
 * the role id replaced rather than raising an exception.
 */
#include "net/sdk/BIClassClick.h"

#include <nlohmann/json.hpp>

#include "core/Hotfix.h"

namespace client {

BIClassClick::BIClassClick(const std::string& roleUID, uint32_t clickID) : playerID(roleUID), click(clickID) {
    HOTFIX_CTOR(BIClassClick, 0, roleUID, clickID);
}

std::string BIClassClick::GetJson() const {
    HOTFIX_FN(BIClassClick, GetJson, 0);
    nlohmann::ordered_json j;
    j["playerID"] = playerID;
    j["click"] = click;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace client
