#pragma once
// The parameter of the cafe level-up pop-up: the level before and after. Stand-in
// (docs/stand-ins.md): the record only; the pop-up comes with the cafe hall.
#include <cstdint>

namespace client {

class CafeUpgradeSuccessUIParamData {
public:
    uint32_t oldLevel = 0;
    uint32_t newLevel = 0;
};

}  // namespace client
