#pragma once
// Turns a server's host text into the address and address family the sockets use, with a hook
// for IPv6-only networks. Not hot-patchable: its methods carry no slot check.
#include <cstdint>
#include <string>

#include "net/AddressFamily.h"

namespace client {

class UtilityAgent {
public:
    // Never fails: any problem leaves the host itself and IPv4.
    static void GetIPInfo(const std::string& host, std::string& outAddress, AddressFamily& outFamily);

private:
    // "<address>&&ipv6" for an IPv6 address, "<host>&&ipv4" otherwise. No lookup on this
    // platform: only a host written as an IPv6 literal is reached over IPv6.
    static std::string _GetIPv6(const std::string& host);
};

}  // namespace client
