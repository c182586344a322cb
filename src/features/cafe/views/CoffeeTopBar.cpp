#include "features/cafe/views/CoffeeTopBar.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CoffeeTopBar::CoffeeTopBar() { HOTFIX_CTOR(CoffeeTopBar, 0); }

void CoffeeTopBar::Set(uint32_t first, uint32_t second, uint32_t third) {
    HOTFIX_VOID(CoffeeTopBar, Set, 0, first, second, third);
    StandIn::Record("CoffeeTopBar.Set(" + std::to_string(first) + ", " + std::to_string(second) + ", " +
                    std::to_string(third) + ")");
}

}  // namespace client
