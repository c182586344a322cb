#pragma once
// The dish filter panel's answer: whether the player confirmed, the ticked tags and dish types,
// and the sort type.
#include <cstdint>
#include <vector>

namespace client {

class CoffeeFilterCallBackData {
public:
    bool isSelect = false;  // true for confirm; false for cancel or dismiss
    std::vector<int32_t> selectFoodTag;
    std::vector<int32_t> selectFoodType;
    int32_t sortType = 1;  // Rarity when nothing was chosen
};

}  // namespace client
