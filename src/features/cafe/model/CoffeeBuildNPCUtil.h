#pragma once
// The location name of each SEAT seat_type; 0 has none.
#include <array>
#include <string_view>

#include "features/cafe/model/CoffeeBuildNPCLocation.h"

namespace client {

class CoffeeBuildNPCUtil {
public:
    static constexpr std::array<std::string_view, 6> LocationNames = {
        "", CoffeeBuildNPCLocation::Barstool, CoffeeBuildNPCLocation::Chair, CoffeeBuildNPCLocation::Sofa,
        CoffeeBuildNPCLocation::Mpj, CoffeeBuildNPCLocation::serve};
};

}  // namespace client
