#pragma once
// The opening parameter of the dish filter panel: where it was opened from, and who receives the
// choice.
#include <cstdint>

#include "core/global/DelegateUtils.h"

namespace client {

class CoffeeFilterViewInitParam {
public:
    // 0: from the recipe view; 1: from the sell-menu inventory (no food-type block there).
    int32_t source = 0;
    // Receives a std::shared_ptr<CoffeeFilterCallBackData>.
    DelegateUtils::ObjectDelegate selectCallBack;
};

}  // namespace client
