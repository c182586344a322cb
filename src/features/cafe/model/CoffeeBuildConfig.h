#pragma once
// The cafe's configuration: its enumerations, the ids and templates of its sub-views, a few fixed
// values, and the costs read from global values. The sell menu's read marks are kept per food type
// and the inventory's sort choice as a sort type in the stored preferences.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/player/CafeFoodTypes.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CoffeeBuildConfig {
public:
    // The dish types of the cafe and their sort types (features/player/CafeFoodTypes.h, where the
    // stored preferences can name them).
    using FoodType = CafeFoodType;
    using SortType = CafeSortType;
    enum class BuildMode : int32_t { Normal = 0, Build = 1 };
    enum class BuildModePreview : int32_t { Normal = 0, Preview = 1 };

    // The keys of the cafe views' shared blackboard.
    struct BlackBoardKeys {
        static constexpr const char* BuildMode = "BuildMode";
        static constexpr const char* BuildModePreview = "BuildModePreview";
    };

    // {view id, portrait template, landscape template} of a sub-view; an orientation number
    // (portrait 1, landscape 2) indexes the template. A name without a UICONFIG row gives zeros.
    using ViewId = std::array<int32_t, 3>;
    static ViewId MainViewId();
    static ViewId FloorPlanViewId();
    static ViewId ReplacementViewId();
    static ViewId OrnamentViewId();
    static ViewId ManageViewId();
    static ViewId InventoryViewId();
    static ViewId RecipeViewId();
    static ViewId ArrangeViewId();
    static ViewId EquipmentViewId();
    static ViewId OrnamentInfoViewId();
    static ViewId OrderViewId();
    static ViewId VisitMainViewId();
    static ViewId EquipReceipViewId();

    // Lets the floor plan pick lenses of locked areas. Off for players; the developer console
    // turns it on.
    static inline bool IsDebug = false;
    static constexpr std::array<uint32_t, 3> defaultTopBarShow = {4, 3, 22};
    static constexpr std::array<uint32_t, 3> orderTopBarShow = {4, 3, 19};
    static constexpr std::array<int32_t, 3> rankImageAssetIds = {10997, 10999, 10998};
    static constexpr const char* VisitFromCoffee = "CF";
    static constexpr const char* VisitFromFriend = "SF";

    // Text ids of the names of a dish type, of a dish type on the sell menu and of a sort type;
    // 0 for a value that is not a dish type (or not one of the first four sort types).
    static uint32_t GetFoodTypeNameByFoodType(FoodType type);
    static uint32_t GetFoodTypeNameByFoodTypeMenu(FoodType type);
    static uint32_t GetSortTypeNameByFoodType(SortType type);

    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    // Items from three parallel global-value lists: kinds, ids, amounts. Lists of unequal length
    // stop at the shortest (logged).
    static PBItemList_t GetGlobalCost(uint32_t globalType, uint32_t globalId, uint32_t globalNum);
    // One item per amount of the list globalNum, all of the single kind and id of the other two rows.
    static PBItemList_t GetGlobalSingleCost(uint32_t globalType, uint32_t globalId, uint32_t globalNum);

    // The lens the cafe shows first, and the one the arrangement starts from, for the current
    // screen orientation.
    static uint32_t GetDefaultCameraId();
    static uint32_t GetArrangeDefaultCameraId();

private:
    static ViewId ViewIdOf(const std::string& dlgName);
};

}  // namespace client
