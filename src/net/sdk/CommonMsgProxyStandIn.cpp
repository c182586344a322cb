/*
 * Journals two requests by name instead of sending them, and holds the session text in a static
 * field for StandInLastSession.
 */
#include "net/sdk/CommonMsgProxyStandIn.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void CommonMsgProxyStandIn::SendLogout(bool result) {
    HOTFIX_STATIC_VOID(CommonMsgProxyStandIn, SendLogout, 0, result);
    StandIn::Record(std::string("CommonMsgProxy.SendLogout(") + (result ? "true" : "false") + ")");
}

void CommonMsgProxyStandIn::SendSessionPost(const std::string& session) {
    HOTFIX_STATIC_VOID(CommonMsgProxyStandIn, SendSessionPost, 0, session);
    StandIn::Record("CommonMsgProxy.SendSessionPost");
    // Each post overwrites the one before, so only the latest session can be read.
    sLastSession = session;
}

std::string CommonMsgProxyStandIn::StandInLastSession() {
    HOTFIX_STATIC_FN(CommonMsgProxyStandIn, StandInLastSession, 0);
    return sLastSession;
}

}  // namespace client
