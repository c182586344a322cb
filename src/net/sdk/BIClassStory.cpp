/*
 * Turns a story click into compact JSON whose keys keep the order they are added in.
 */
#include "net/sdk/BIClassStory.h"

#include <nlohmann/json.hpp>

#include "core/Hotfix.h"

namespace client {

BIClassStory::BIClassStory(const std::string& roleUID, uint32_t storyID, uint32_t type, uint32_t value)
    : playerID(roleUID), tollgateID(storyID), clickType(type), param(value) {
    HOTFIX_CTOR(BIClassStory, 0, roleUID, storyID, type, value);
}

std::string BIClassStory::GetJson() const {
    HOTFIX_FN(BIClassStory, GetJson, 0);
    // ordered_json keeps playerID first; plain nlohmann::json would sort the keys and start with
    // clickType.
    nlohmann::ordered_json j;
    j["playerID"] = playerID;
    j["tollgateID"] = tollgateID;
    j["clickType"] = clickType;
    j["param"] = param;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace client
