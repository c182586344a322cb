#pragma once
// One dish of the cafe: its dish line (FGROUP) and level (FOOD) rows joined with the server's
// record of an owned dish, and what the cafe views derive from them: names, prices, times, unlock
// requirements and costs, the equipment test and the menu flags. Nothing is cached; every value
// is computed again from the rows, the server record and the other components.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "core/DBItemDataBase.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBCafeFood;
struct PBItem;
enum class PBEFoodStatus : int32_t;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct FOOD;
struct FGROUP;
}  // namespace tvrtemplate

namespace client {

// What changed in a record that a serving-contest list shows.
enum class BattleCardDataUpdateType : int32_t { UpdateSelected = 0 };

class CoffeeBuildFoodData {
public:
    enum class DataUse : int32_t { HaveServerFood = 0, OnlyShow = 1, Recipes = 2 };
    enum class State : int32_t { Locked = 0, CanUnlock = 1, Unlocked = 2 };
    enum class CoffeeBuildFoodDataChangeType : int32_t { updateInMenu = 1, updateInMenuTemp = 2 };
    using BattleCardDataChanged = Delegate<void(BattleCardDataUpdateType, std::any)>;

    // One unlock requirement: a dish line that must be owned at a level.
    class FoodUnlockLvData {
    public:
        FoodUnlockLvData(uint32_t groupId, uint32_t level, bool satisfied);
        // The name of the line's first dish.
        std::string GetNeedFoodName();

        uint32_t needfGroupId = 0;
        uint32_t needLv = 0;
        bool isSatisfy = false;
    };

    // The cost of a missing cost row.
    static constexpr uint32_t kMissingCost = 999999999u;

    // An owned dish.
    explicit CoffeeBuildFoodData(std::shared_ptr<tvrprotocol::PBCafeFood> food);
    // A display record of one dish at one level; a missing row is logged.
    CoffeeBuildFoodData(uint32_t id, uint32_t fGroupId);
    // A recipe: the dish line at its first level.
    explicit CoffeeBuildFoodData(uint32_t fGroupId);

    void SetServerData(std::shared_ptr<tvrprotocol::PBCafeFood> food);
    std::shared_ptr<tvrprotocol::PBCafeFood> GetPBCafeFood();
    tvrtemplate::FOOD* GetTemplate();
    DataUse GetDataUse();
    uint32_t GetTId();
    uint32_t GetFGroupId();
    uint32_t GetName();
    uint32_t GetIcon();
    uint32_t GetLevel();
    float GetFoodTime();
    float GetFoodCookTime();
    uint32_t GetCookTime();
    uint32_t GetFGroupCookTime();
    uint32_t GetFoodPrice();
    uint32_t GetFoodAddCafeExp();
    uint32_t GetFoodAddProficiencyExp();
    uint32_t GetFoodLevelExp();
    uint32_t GetFoodValue();
    uint32_t GetFoodTip();
    // The dish's tags, an empty list without a FOOD row.
    std::vector<uint32_t> GetFoodTag();
    bool IsHaveFoodTag(uint32_t tag);
    uint32_t GetFoodTagNum(uint32_t tag);
    uint32_t GetServerFoodProficiency();
    float GetServerFoodTime();
    tvrprotocol::PBEFoodStatus GetStatus();
    void SetStatus(tvrprotocol::PBEFoodStatus status);
    // The dish line's type; without a line, the type of the first line holding the dish (Num when none).
    CoffeeBuildConfig::FoodType GetFoodType();
    uint32_t GetRarity();
    uint32_t GetFoodGenre();
    uint32_t GetFoodCost();
    uint32_t GetFoodOrder();
    uint32_t GetFoodUnlockTimeSecond();
    // The next four read the dish line; without one they give 0 or an empty list.
    uint32_t GetUnlockCafeLv();
    uint32_t GetNeedEquipGroupId();
    uint32_t GetNeedEquipLevel();
    std::vector<uint32_t> GetContainFoodList();
    uint32_t Getcook_cost_ItemCount();
    // Entry i of the cooking cost lists; 0 past their end.
    uint32_t Getcook_cost_ItemType(int32_t i);
    uint32_t Getcook_cost_ItemId(int32_t i);
    uint32_t Getcook_cost_ItemNum(int32_t i);
    bool GetIsAutoUnlock();
    bool IsFoodCanCook();

    bool IsSelected();
    void SetIsSelected(bool value);
    void AddOnBattleCardDataChanged(BattleCardDataChanged handler);
    // Takes away the most recently added handler equal to this one.
    void RemoveOnBattleCardDataChanged(BattleCardDataChanged handler);
    // Every call tells OnDataChange, also when the flag stays.
    void SetInMenu(bool value);
    bool GetIsInMenu();
    void SetInMenuTemp(bool value);
    bool GetIsInMenuTemp();

    State GetState();
    // A new list on every call, in the order of the line's unlock_food.
    std::vector<std::shared_ptr<FoodUnlockLvData>> GetFoodUnlockFoodGroupAndSatisfyList();
    bool IsCanUnLockOrUpgrade();
    uint32_t GetFoodUpCost();
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> GetUpgradeCostItem();
    bool GetFoodCanCookByEquip();
    bool IsRecipeCanDevelop();
    uint32_t GetMaxLevel();
    bool IsLastFood();
    std::vector<uint32_t> GetNextUnLockFGroupId();
    // The base price plus the surcharge of the running popular event.
    uint32_t GetFoodPriceWithPopular();
    // The dish as a display item: the line's type and id, else the dish's own; count 0.
    std::shared_ptr<DBItemDataBase> GetDBItemDataBase();

    // Told (change type, new flag) after a menu flag is written.
    DelegateUtils::IntObjDelegate OnDataChange;

private:
    bool isSelected = false;
    std::vector<BattleCardDataChanged> onBattleCardDataChanged;
    tvrtemplate::FOOD* templeteData = nullptr;
    std::shared_ptr<tvrprotocol::PBCafeFood> serverData;
    tvrtemplate::FGROUP* groupTempleteData = nullptr;
    bool isInMenu = false;
    bool isInMenuTemp = false;
    DataUse dataUse = DataUse::OnlyShow;
};

}  // namespace client
