#pragma once
// The cafe's dish types and dish sort types. The stored preferences keep them (a sell-menu read
// mark per dish type, the inventory's sort choice), so they sit here with the player data, below
// the cafe; the cafe names them CoffeeBuildConfig::FoodType and CoffeeBuildConfig::SortType.
#include <cstdint>

namespace client {

// The sell menu has one page per type from Antipasto to Drink.
enum class CafeFoodType : int32_t { All = 0, Antipasto = 1, MainCourse = 2, RefreshMents = 3, Dessert = 4, Drink = 5, Num = 6 };
enum class CafeSortType : int32_t { NONE = 0, Rarity = 1, SellPrice = 2, MadeTime = 3, Level = 4, CateGory = 5, NUM = 6 };

}  // namespace client
