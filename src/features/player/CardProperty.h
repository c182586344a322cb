#pragma once
// The five taste properties of a card; ALL stands for every one of them, Num for their count.
#include <cstdint>

namespace client {

enum class CardProperty : int32_t { ALL = 0, Color = 1, Smell = 2, Taste = 3, Sense = 4, Shape = 5, Num = 6 };

}  // namespace client
