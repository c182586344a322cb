#pragma once
// The parameter of the cafe level-up pop-up (CafeUpgradeSuccessUI): the level before and after,
// and what to do once it has closed.
#include <cstdint>

#include "core/global/DelegateUtils.h"

namespace client {

class CafeUpgradeSuccessUIParamData {
public:
    uint32_t oldLevel = 0;
    uint32_t newLevel = 0;
    // Set by the window's opener; run when the window closes.
    DelegateUtils::VoidDelegate callback;
};

}  // namespace client
