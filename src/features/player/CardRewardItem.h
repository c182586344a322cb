#pragma once
// One reward a card's row offers at a level step (the row's reward lists at one index), for the
// card info's reward preview.
#include <cstdint>

namespace client {

struct CardRewardItem {
    uint32_t index = 0;
    uint32_t cardId = 0;
    uint32_t param = 0;  // the level step that grants it
    uint32_t num = 0;
    uint32_t type = 0;
    uint32_t id = 0;
};

}  // namespace client
