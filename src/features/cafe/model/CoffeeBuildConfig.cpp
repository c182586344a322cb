/*
 * Turns dialog names, enum values and global-value row ids into the view ids, text ids, cost lists
 * and camera ids the cafe uses. The view getters go through ViewIdOf, while the cost functions and
 * the arrangement camera read global values. No result is kept between calls: each table lookup
 * asks TemplateManager again, and without that manager the answer is zeros or an empty list. The
 * two camera functions share IsPortrait, which also answers true while there is no ScreenManager.
 */
#include "features/cafe/model/CoffeeBuildConfig.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/tween/ScreenManager.h"

namespace client {

namespace {

// These two are global-value rows that hold a camera id, not camera ids themselves;
// GetArrangeDefaultCameraId does the lookup.
constexpr uint32_t kArrangeCameraPortrait = 108;
constexpr uint32_t kArrangeCameraLandscape = 163;

bool IsPortrait() {
    ScreenManager* screen = ScreenManager::GetInstance();
    return !screen || screen->GetCurrentClientOrientation() == ClientOrientation::Portrait;
}

}  // namespace

CoffeeBuildConfig::ViewId CoffeeBuildConfig::ViewIdOf(const std::string& dlgName) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, ViewIdOf, 0, dlgName);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::UICONFIG* row = tables ? tables->GetUIConfig(dlgName) : nullptr;
    // A missing manager and a missing row both end here and log the same message.
    if (!row) {
        Log::LogError("CoffeeBuildConfig: no UICONFIG row for " + dlgName);
        return {0, 0, 0};
    }
    // The order is part of the ViewId contract, because callers pick the template by using the
    // orientation number as the index.
    return {static_cast<int32_t>(row->id), static_cast<int32_t>(row->asset_id), static_cast<int32_t>(row->landscape_asset_id)};
}

// The getters from here to EquipReceipViewId differ only in the UICONFIG name they pass. That name
// does not always follow the method's: OrderViewId asks for UICafe_OrderStats_New and
// EquipReceipViewId for UICafe_Unlock. A renamed row has to be changed here too, or the getter
// returns zeros.
CoffeeBuildConfig::ViewId CoffeeBuildConfig::MainViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, MainViewId, 0);
    return ViewIdOf("UICafe_Main");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::FloorPlanViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, FloorPlanViewId, 0);
    return ViewIdOf("UICafe_FloorPlan");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::ReplacementViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, ReplacementViewId, 0);
    return ViewIdOf("UICafe_Replacement");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::OrnamentViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, OrnamentViewId, 0);
    return ViewIdOf("UICafe_Ornament");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::ManageViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, ManageViewId, 0);
    return ViewIdOf("UICafe_Management");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::InventoryViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, InventoryViewId, 0);
    return ViewIdOf("UICafe_Inventory");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::RecipeViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, RecipeViewId, 0);
    return ViewIdOf("UICafe_Recipe");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::ArrangeViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, ArrangeViewId, 0);
    return ViewIdOf("UICafe_Arrange");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::EquipmentViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, EquipmentViewId, 0);
    return ViewIdOf("UICafe_Equipment");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::OrnamentInfoViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, OrnamentInfoViewId, 0);
    return ViewIdOf("UICafe_OrnamentInfo");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::OrderViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, OrderViewId, 0);
    return ViewIdOf("UICafe_OrderStats_New");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::VisitMainViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, VisitMainViewId, 0);
    return ViewIdOf("UICafe_Visit");
}
CoffeeBuildConfig::ViewId CoffeeBuildConfig::EquipReceipViewId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, EquipReceipViewId, 0);
    return ViewIdOf("UICafe_Unlock");
}

uint32_t CoffeeBuildConfig::GetFoodTypeNameByFoodType(FoodType type) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetFoodTypeNameByFoodType, 0, type);
    const auto v = static_cast<int32_t>(type);
    // The text ids run in step with the enum, 261 to 265 for types 1 to 5, so type 3 gives 263.
    // Reordering the enum would change the labels.
    return v >= 1 && v <= 5 ? 260u + static_cast<uint32_t>(v) : 0u;
}

uint32_t CoffeeBuildConfig::GetFoodTypeNameByFoodTypeMenu(FoodType type) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetFoodTypeNameByFoodTypeMenu, 0, type);
    const auto v = static_cast<int32_t>(type);
    // The same rule on a separate block of texts, 387 to 391: type 3 gives 389 here.
    return v >= 1 && v <= 5 ? 386u + static_cast<uint32_t>(v) : 0u;
}

uint32_t CoffeeBuildConfig::GetSortTypeNameByFoodType(SortType type) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetSortTypeNameByFoodType, 0, type);
    const auto v = static_cast<int32_t>(type);
    // Only four sort types have a text, 366 to 369, so the upper bound is 4 and not 5 as for the
    // dish types.
    return v >= 1 && v <= 4 ? 365u + static_cast<uint32_t>(v) : 0u;
}

CoffeeBuildConfig::PBItemList_t CoffeeBuildConfig::GetGlobalCost(uint32_t globalType, uint32_t globalId, uint32_t globalNum) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetGlobalCost, 0, globalType, globalId, globalNum);
    PBItemList_t result;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return result;
    const std::vector<uint32_t> kinds = tables->GetGlobalValueUintList(globalType);
    const std::vector<uint32_t> ids = tables->GetGlobalValueUintList(globalId);
    const std::vector<uint32_t> nums = tables->GetGlobalValueUintList(globalNum);
    // The shortest length keeps the indexing in the loop below within all three lists. With 3
    // kinds, 3 ids and 2 amounts, two items come out, the third kind and id are dropped, and the
    // log names each row with its length.
    const size_t count = std::min({kinds.size(), ids.size(), nums.size()});
    if (count != kinds.size() || count != ids.size() || count != nums.size()) {
        Log::LogError("CoffeeBuildConfig:GetGlobalCost lists of unequal length (" + std::to_string(globalType) + ": " +
                      std::to_string(kinds.size()) + ", " + std::to_string(globalId) + ": " + std::to_string(ids.size()) +
                      ", " + std::to_string(globalNum) + ": " + std::to_string(nums.size()) + "), " +
                      std::to_string(count) + " items");
    }
    for (size_t i = 0; i < count; ++i) {
        // A new item is made for each entry, so a caller may change the result without affecting
        // that of another call.
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->id = ids[i];
        item->itemType = kinds[i];
        item->num = nums[i];
        result.push_back(std::move(item));
    }
    return result;
}

CoffeeBuildConfig::PBItemList_t CoffeeBuildConfig::GetGlobalSingleCost(uint32_t globalType, uint32_t globalId,
                                                                       uint32_t globalNum) {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetGlobalSingleCost, 0, globalType, globalId, globalNum);
    PBItemList_t result;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return result;
    const uint32_t kind = tables->GetGlobalValueUint(globalType);
    const uint32_t id = tables->GetGlobalValueUint(globalId);
    // Kind and id are read once, outside the loop, and only the amount varies: amounts 10 and 20
    // give two items that differ in num alone. An empty amount list gives an empty result.
    for (uint32_t num : tables->GetGlobalValueUintList(globalNum)) {
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->id = id;
        item->itemType = kind;
        item->num = num;
        result.push_back(std::move(item));
    }
    return result;
}

uint32_t CoffeeBuildConfig::GetDefaultCameraId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetDefaultCameraId, 0);
    // Unlike the arrangement camera, these are the camera ids themselves, 1 for portrait and 18
    // for landscape, so no table is needed.
    return IsPortrait() ? 1u : 18u;
}

uint32_t CoffeeBuildConfig::GetArrangeDefaultCameraId() {
    HOTFIX_STATIC_FN(CoffeeBuildConfig, GetArrangeDefaultCameraId, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return 0;
    // The orientation picks the row, and the value stored in that row is the camera id returned.
    return tables->GetGlobalValueUint(IsPortrait() ? kArrangeCameraPortrait : kArrangeCameraLandscape);
}

}  // namespace client
