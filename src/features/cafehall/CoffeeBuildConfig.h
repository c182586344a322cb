#pragma once
// The cafe's configuration: its enumerations. The sell menu's read marks are kept per food type and
// the inventory's sort choice as a sort type in the stored preferences.
#include <cstdint>

namespace client {

class CoffeeBuildConfig {
public:
    // The dish types of the cafe; the sell menu has one page per type from Antipasto to Drink.
    enum class FoodType : int32_t { All = 0, Antipasto = 1, MainCourse = 2, RefreshMents = 3, Dessert = 4, Drink = 5, Num = 6 };
    enum class SortType : int32_t { NONE = 0, Rarity = 1, SellPrice = 2, MadeTime = 3, Level = 4, CateGory = 5, NUM = 6 };
};

}  // namespace client
