#pragma once
// Turns a server's host text into the address and address family the sockets use, with a hook
// for IPv6-only networks. Not hot-patchable: its methods carry no slot check.
#include <cstdint>
#include <string>

namespace client {

enum class AddressFamily : int32_t { InterNetwork = 2, InterNetworkV6 = 23 };

class UtilityAgent {
public:
    // Never fails: any problem leaves the host itself and IPv4.
    static void GetIPInfo(const std::string& host, std::string& outAddress, AddressFamily& outFamily);

private:
    // "<address>&&ipv6" where an IPv6 lookup exists; "<host>&&ipv4" here.
    static std::string _GetIPv6(const std::string& host);
};

}  // namespace client
