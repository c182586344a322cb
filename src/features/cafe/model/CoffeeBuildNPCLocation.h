#pragma once
// Seat location names. Each is also a bool parameter of the customers' animation controllers,
// on while the customer sits there.
#include <string_view>

namespace client {

class CoffeeBuildNPCLocation {
public:
    static constexpr std::string_view Barstool = "barstool";
    static constexpr std::string_view Chair = "chair";
    static constexpr std::string_view Sofa = "sofa";
    static constexpr std::string_view Mpj = "mpj";
    static constexpr std::string_view serve = "serve";
};

}  // namespace client
