#pragma once
// STAND-IN for the two requests of the common message proxy that the SDK bridge sends, until the
// proxy is merged (docs/stand-ins.md); its callers then call the proxy itself. The requests are
// recorded; the session text is kept apart and never journalled.
#include <string>

namespace client {

class CommonMsgProxyStandIn {
public:
    // The "logout" record with its result.
    static void SendLogout(bool result);
    // The channel session for the server.
    static void SendSessionPost(const std::string& session);

    static std::string StandInLastSession();

private:
    static inline std::string sLastSession;
};

}  // namespace client
