#pragma once
// One way to pay for a draw: the item paid (type and id), how many of it, and how many cards
// the draw gives.
#include <cstdint>

namespace client {

struct DrawCardCostClass {
    DrawCardCostClass();
    DrawCardCostClass(uint32_t costType, uint32_t costId, uint32_t costCount, uint32_t drawTimes);

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t count = 1;
    uint32_t times = 1;
};

}  // namespace client
