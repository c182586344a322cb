#pragma once
// Pictures the card displays share, by property and by quality. Only what the icons and the
// large card read is here so far.
#include <cstdint>

#include "features/card/CardProperty.h"

namespace client {

class CardUtility {
public:
    // The property's big or small badge; 0 outside Color to Shape.
    static uint32_t GetCardAttributeImage(CardProperty pro, bool isBig);
    // Qualities 2 to 5; any other is logged and gives 3170.
    static uint32_t GetCardSmallQualityIcon(uint32_t qua);
    // Qualities 2 to 5; any other is logged and gives 0.
    static uint32_t GetCardQualityIcon(uint32_t qua);
};

}  // namespace client
