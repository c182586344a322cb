/*
 * Decides whether a host text is used over IPv6 or IPv4. _GetIPv6 adds a tag to the host, and
 * GetIPInfo splits it off again.
 */
#include "net/sdk/UtilityAgent.h"

#include <arpa/inet.h>

#include <exception>

#include "engine/base/Debug.h"

namespace client {

void UtilityAgent::GetIPInfo(const std::string& host, std::string& outAddress, AddressFamily& outFamily) {
    // Set first, so every early return below leaves the host with IPv4.
    outAddress = host;
    outFamily = AddressFamily::InterNetwork;
    try {
        std::string tagged = _GetIPv6(host);
        if (tagged.empty()) return;
        // The tag is the last part: a host text holding "&&" itself cannot choose the family.
        size_t at = tagged.rfind("&&");
        if (at == std::string::npos) return;
        // The host "a&&ipv6" is tagged "a&&ipv6&&ipv4"; the last part is "ipv4", so it stays IPv4.
        if (tagged.compare(at + 2, std::string::npos, "ipv6") != 0) return;
        outAddress = tagged.substr(0, at);
        outFamily = AddressFamily::InterNetworkV6;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UtilityAgent:GetIPInfo error, ") + e.what());
        // Set again, since the fault may come after the outputs were changed.
        outAddress = host;
        outFamily = AddressFamily::InterNetwork;
    }
}

std::string UtilityAgent::_GetIPv6(const std::string& host) {
    in6_addr v6{};
    return host + (::inet_pton(AF_INET6, host.c_str(), &v6) == 1 ? "&&ipv6" : "&&ipv4");
}

}  // namespace client
