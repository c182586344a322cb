/*
 * Packs a role id, a tutorial order and a tutorial step into a single line of JSON for the click
 * report.
 */
#include "net/sdk/BIClassTutorialClick.h"

#include <nlohmann/json.hpp>

#include "core/Hotfix.h"

namespace client {

BIClassTutorialClick::BIClassTutorialClick(const std::string& roleUID, uint32_t order, uint32_t step)
    : playerID(roleUID), tutorialOrder(order), tutorialStep(step) {
    HOTFIX_CTOR(BIClassTutorialClick, 0, roleUID, order, step);
}

std::string BIClassTutorialClick::GetJson() const {
    HOTFIX_FN(BIClassTutorialClick, GetJson, 0);
    nlohmann::ordered_json j;
    j["playerID"] = playerID;
    j["tutorialOrder"] = tutorialOrder;
    j["tutorialStep"] = tutorialStep;
    // Invalid UTF-8 in the role id becomes U+FFFD; dump's default handler would throw instead.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace client
