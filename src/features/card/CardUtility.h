#pragma once
// Pictures the card displays share, by property and by quality. Only what the icons and the
// large card read is here so far.
#include <cstdint>
#include <vector>

#include "features/card/CardProperty.h"

namespace client {

class ICardFilterable;

class CardUtility {
public:
    // The property's big or small badge; 0 outside Color to Shape.
    static uint32_t GetCardAttributeImage(CardProperty pro, bool isBig);
    // Qualities 2 to 5; any other is logged and gives 3170.
    static uint32_t GetCardSmallQualityIcon(uint32_t qua);
    // Qualities 2 to 5; any other is logged and gives 0.
    static uint32_t GetCardQualityIcon(uint32_t qua);
    // The sum of the card's values of the listed properties (ALL counts all five); numbers
    // outside 0 to 5 add nothing. Stand-in (docs/stand-ins.md): no weighting of the card features.
    static uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList, ICardFilterable* card);
};

}  // namespace client
