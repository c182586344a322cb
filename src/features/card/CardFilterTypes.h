#pragma once
// The sort orders of the card pages, the kinds of list a card cell sits in, and the states of
// the filter view's sort-direction mark.
#include <cstdint>

namespace client {

enum class CardBagSortType : int32_t {
    Sort_Quality_Down = 0,
    Sort_Quality_Up = 1,
    Sort_Level_Down = 2,
    Sort_Level_Up = 3,
    Sort_Attribute_Down = 4,
    Sort_Attribute_Up = 5,
};

enum class CardItemGORefreshType : int32_t {
    type_bagCard = 0,
    type_bagDetroy = 1,
    type_upLevel = 2,
    type_upStar_Bag = 3,
    type_upStar_Chosen = 4,
    type_upgrade_Bag = 5,
    type_upgrade_Chosen = 6,
    Num = 7,
};

enum class CardSortCompType : int32_t { Off = 0, OnUp = 1, OnDown = 2 };

}  // namespace client
