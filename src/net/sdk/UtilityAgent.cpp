#include "net/sdk/UtilityAgent.h"

#include <exception>

#include "engine/Debug.h"

namespace client {

void UtilityAgent::GetIPInfo(const std::string& host, std::string& outAddress, AddressFamily& outFamily) {
    outAddress = host;
    outFamily = AddressFamily::InterNetwork;
    try {
        std::string tagged = _GetIPv6(host);
        if (tagged.empty()) return;
        size_t at = tagged.find("&&");
        if (at == std::string::npos) return;
        size_t end = tagged.find("&&", at + 2);
        std::string family = tagged.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
        if (family != "ipv6") return;
        outAddress = tagged.substr(0, at);
        outFamily = AddressFamily::InterNetworkV6;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UtilityAgent:GetIPInfo error, ") + e.what());
        outAddress = host;
        outFamily = AddressFamily::InterNetwork;
    }
}

std::string UtilityAgent::_GetIPv6(const std::string& host) {
    // No IPv6 lookup on this platform: the host stays as it is.
    return host + "&&ipv4";
}

}  // namespace client
