#pragma once
#include <cstdint>

namespace client {

// The address family of a server connection, with the platform socket API's numbers.
enum class AddressFamily : int32_t { InterNetwork = 2, InterNetworkV6 = 23 };

}  // namespace client
