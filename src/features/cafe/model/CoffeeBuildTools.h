#pragma once
// The order in which dish lists show the player's dishes: the tag and type filters, new dishes
// first and dishes the equipment cannot cook last, each group sorted by one of the sort types;
// also the seconds left in the present popularity window and the rarity bundles.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/cafe/model/CoffeeBuildConfig.h"

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildTools {
public:
    using FoodList = std::vector<std::shared_ptr<CoffeeBuildFoodData>>;

    // An empty filter lets no dish pass; callers put in their defaults.
    static FoodList SortCoffeeBuildFoodDataList(const FoodList& list, const std::vector<int32_t>& foodTags,
                                                const std::vector<int32_t>& foodTypes, CoffeeBuildConfig::SortType sortType);
    static FoodList GetCoffeeBuildFoodDataListByFoodTag(const FoodList& list, const std::vector<int32_t>& foodTags);
    static FoodList GetCoffeeBuildFoodDataListByFoodType(const FoodList& list, const std::vector<int32_t>& foodTypes);
    static void GetSortedFoodListByStatus(const FoodList& list, FoodList& newList, FoodList& canCookList,
                                          FoodList& cannotCookList);
    // In place; a sort type without a comparison logs a warning and keeps the order.
    static void SortFoodDataListByType(FoodList& list, CoffeeBuildConfig::SortType sortType);
    // -1: a first, 1: b first, 0: every key ties.
    static int32_t SortFoodDataListByRarity(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortFoodDataListBySellPrice(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortFoodDataListByCookTime(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortFoodDataListByLevel(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortFoodDataListByCateGory(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    // 2131 to 2134 for rarity 1 to 4, else 0.
    static int32_t GetFoodRarityBundleId(uint32_t rarity);
    // Seconds until the present window of GLOBAL row 30 closes; 0 outside every window.
    static int64_t GetPopularRemindTime();

    static constexpr uint32_t kPopularTimeGlobalId = 30;
};

}  // namespace client
