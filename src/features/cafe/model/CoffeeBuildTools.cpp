/*
 * Builds the dish list for display in three steps: filter by tag and type, split into new,
 * cookable and uncookable dishes, then sort each group and join them in that order. Each
 * comparison puts its own key first and settles ties with further keys, ending with the dish id.
 * The filters and the split drop null entries, and the comparisons rely on that because they read
 * both dishes unchecked. The popularity countdown and the rarity bundle lookup stand apart from
 * this path.
 */
#include "features/cafe/model/CoffeeBuildTools.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimeUtil.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/PopularTimeData.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

using Food = std::shared_ptr<CoffeeBuildFoodData>;

// Three-way comparison without subtraction, so it cannot overflow and also works for unsigned
// keys. Passing the arguments swapped gives descending order, which the price, time and category
// comparisons use.
template <class T>
int32_t Ascending(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The shared tail of every comparison: level, rarity, then dish id, all ascending.
int32_t LevelRarityId(const Food& a, const Food& b) {
    // A nonzero result decides at once; 0 means a tie and falls through to the next key.
    if (int32_t c = Ascending(a->GetLevel(), b->GetLevel())) return c;
    if (int32_t c = Ascending(a->GetRarity(), b->GetRarity())) return c;
    return Ascending(a->GetTId(), b->GetTId());
}

// Used for the warning text only. NONE and NUM have names although no comparison exists for them,
// and a value outside the enum is printed as its number.
std::string SortTypeName(CoffeeBuildConfig::SortType type) {
    using S = CoffeeBuildConfig::SortType;
    switch (type) {
    case S::NONE: return "NONE";
    case S::Rarity: return "Rarity";
    case S::SellPrice: return "SellPrice";
    case S::MadeTime: return "MadeTime";
    case S::Level: return "Level";
    case S::CateGory: return "CateGory";
    case S::NUM: return "NUM";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

CoffeeBuildTools::FoodList CoffeeBuildTools::SortCoffeeBuildFoodDataList(const FoodList& list, const std::vector<int32_t>& foodTags,
                                                                         const std::vector<int32_t>& foodTypes,
                                                                         CoffeeBuildConfig::SortType sortType) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortCoffeeBuildFoodDataList, 0, list, foodTags, foodTypes, sortType);
    // A dish must pass both filters. They test each dish on its own and keep the input order, so
    // running them the other way round would give the same list.
    FoodList filtered = GetCoffeeBuildFoodDataListByFoodType(GetCoffeeBuildFoodDataListByFoodTag(list, foodTags), foodTypes);
    FoodList fresh, canCook, cannotCook;
    GetSortedFoodListByStatus(filtered, fresh, canCook, cannotCook);
    // The groups are sorted apart, so the sort type never moves a dish across groups: a cheap new
    // dish still stands before a dear cookable one under SellPrice. With a sort type that has no
    // comparison, the grouping still applies.
    SortFoodDataListByType(fresh, sortType);
    SortFoodDataListByType(canCook, sortType);
    SortFoodDataListByType(cannotCook, sortType);
    FoodList out;
    out.reserve(fresh.size() + canCook.size() + cannotCook.size());
    out.insert(out.end(), fresh.begin(), fresh.end());
    out.insert(out.end(), canCook.begin(), canCook.end());
    out.insert(out.end(), cannotCook.begin(), cannotCook.end());
    return out;
}

CoffeeBuildTools::FoodList CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodTag(const FoodList& list,
                                                                                 const std::vector<int32_t>& foodTags) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, GetCoffeeBuildFoodDataListByFoodTag, 0, list, foodTags);
    FoodList out;
    for (const Food& food : list) {
        if (!food) continue;
        // One matching tag is enough, and a dish that matches several is still added once.
        // Negative tags are skipped before the cast, which would turn them into huge unsigned
        // values.
        const bool pass = std::any_of(foodTags.begin(), foodTags.end(),
                                      [&](int32_t tag) { return tag >= 0 && food->IsHaveFoodTag(static_cast<uint32_t>(tag)); });
        if (pass) out.push_back(food);
    }
    return out;
}

CoffeeBuildTools::FoodList CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodType(const FoodList& list,
                                                                                  const std::vector<int32_t>& foodTypes) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, GetCoffeeBuildFoodDataListByFoodType, 0, list, foodTypes);
    FoodList out;
    for (const Food& food : list) {
        if (!food) continue;
        // Cast to the signed type of the filter list, so that std::find compares like with like.
        const int32_t type = static_cast<int32_t>(food->GetFoodType());
        if (std::find(foodTypes.begin(), foodTypes.end(), type) != foodTypes.end()) out.push_back(food);
    }
    return out;
}

void CoffeeBuildTools::GetSortedFoodListByStatus(const FoodList& list, FoodList& newList, FoodList& canCookList,
                                                 FoodList& cannotCookList) {
    HOTFIX_STATIC_VOID(CoffeeBuildTools, GetSortedFoodListByStatus, 0, list, HOTFIX_OUT(newList), HOTFIX_OUT(canCookList),
                       HOTFIX_OUT(cannotCookList));
    // The outputs are emptied before the input is read, so `list` must not be the same vector as
    // one of them.
    newList.clear();
    canCookList.clear();
    cannotCookList.clear();
    for (const Food& food : list) {
        if (!food) continue;
        // Tested first, so a new dish goes to newList even when the equipment cannot cook it; each
        // dish lands in exactly one list.
        if (food->GetStatus() == tvrprotocol::PBEFoodStatus::NEW) newList.push_back(food);
        else if (food->GetFoodCanCookByEquip()) canCookList.push_back(food);
        else cannotCookList.push_back(food);
    }
}

void CoffeeBuildTools::SortFoodDataListByType(FoodList& list, CoffeeBuildConfig::SortType sortType) {
    HOTFIX_STATIC_VOID(CoffeeBuildTools, SortFoodDataListByType, 0, HOTFIX_OUT(list), sortType);
    using S = CoffeeBuildConfig::SortType;
    int32_t (*compare)(const Food&, const Food&) = nullptr;
    switch (sortType) {
    case S::Rarity: compare = &SortFoodDataListByRarity; break;
    case S::SellPrice: compare = &SortFoodDataListBySellPrice; break;
    case S::MadeTime: compare = &SortFoodDataListByCookTime; break;
    case S::Level: compare = &SortFoodDataListByLevel; break;
    case S::CateGory: compare = &SortFoodDataListByCateGory; break;
    default: break;
    }
    if (!compare) {
        Log::LogWarning("---------------Unknow sort type------------- " + SortTypeName(sortType));
        return;
    }
    // std::sort needs a strict order, so a tie (0) must count as "not before". It is not stable,
    // but the closing dish id key fixes the order of dishes with different ids. Direct callers
    // must pass a list without null entries.
    std::sort(list.begin(), list.end(), [compare](const Food& a, const Food& b) { return compare(a, b) < 0; });
}

int32_t CoffeeBuildTools::SortFoodDataListByRarity(const Food& a, const Food& b) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortFoodDataListByRarity, 0, a, b);
    // Rarity comes before level here, the reverse of LevelRarityId: rarity 1 at level 9 stands
    // before rarity 2 at level 1.
    if (int32_t c = Ascending(a->GetRarity(), b->GetRarity())) return c;
    if (int32_t c = Ascending(a->GetLevel(), b->GetLevel())) return c;
    return Ascending(a->GetTId(), b->GetTId());
}

int32_t CoffeeBuildTools::SortFoodDataListBySellPrice(const Food& a, const Food& b) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortFoodDataListBySellPrice, 0, a, b);
    // The swapped arguments put the dearest dish first: for prices 50 (a) and 30 (b),
    // Ascending(30, 50) returns -1, so a leads. Ties then go to the lowest level.
    if (int32_t c = Ascending(static_cast<int32_t>(b->GetFoodPrice()), static_cast<int32_t>(a->GetFoodPrice()))) return c;
    return LevelRarityId(a, b);
}

int32_t CoffeeBuildTools::SortFoodDataListByCookTime(const Food& a, const Food& b) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortFoodDataListByCookTime, 0, a, b);
    // Whole seconds only: 3.2 s and 3.9 s tie here.
    if (int32_t c = Ascending(static_cast<int32_t>(b->GetFoodTime()), static_cast<int32_t>(a->GetFoodTime()))) return c;
    return LevelRarityId(a, b);
}

int32_t CoffeeBuildTools::SortFoodDataListByLevel(const Food& a, const Food& b) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortFoodDataListByLevel, 0, a, b);
    return LevelRarityId(a, b);
}

int32_t CoffeeBuildTools::SortFoodDataListByCateGory(const Food& a, const Food& b) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, SortFoodDataListByCateGory, 0, a, b);
    // The highest food type number comes first, while dishes within one type run upwards by level,
    // rarity and id.
    if (int32_t c = Ascending(static_cast<int32_t>(b->GetFoodType()), static_cast<int32_t>(a->GetFoodType()))) return c;
    return LevelRarityId(a, b);
}

int32_t CoffeeBuildTools::GetFoodRarityBundleId(uint32_t rarity) {
    HOTFIX_STATIC_FN(CoffeeBuildTools, GetFoodRarityBundleId, 0, rarity);
    // The range check comes before the cast and the sum, so a huge rarity gives 0 and cannot
    // overflow.
    return rarity >= 1 && rarity <= 4 ? 2130 + static_cast<int32_t>(rarity) : 0;
}

int64_t CoffeeBuildTools::GetPopularRemindTime() {
    HOTFIX_STATIC_FN(CoffeeBuildTools, GetPopularRemindTime, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::GLOBAL* row = tables ? tables->GetGlobal(kPopularTimeGlobalId) : nullptr;
    if (!row) return 0;
    const std::vector<uint32_t>& hours = row->repeatedvalue;
    // The values are read in pairs of start and end: {11, 13, 18, 20} gives the windows 11 to 13
    // and 18 to 20. An unpaired last value is ignored, and writing the test as i + 1 < size also
    // keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < hours.size(); i += 2) {
        PopularTimeData window(hours[i], hours[i + 1]);
        // The first window that contains the present wins, even if a later one overlaps it and
        // ends later. An end stamp of 5000 at time 4400 gives 600.
        if (window.IsInThisTimeSection()) return window.GetEndTimeUnixTimestamp() - TimeUtil::GetUtcNowTimestamp();
    }
    return 0;
}

}  // namespace client
