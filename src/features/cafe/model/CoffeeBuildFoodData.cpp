/*
 * Joins table rows with the server's record of a dish and answers the cafe views' questions from
 * them. The constructor used fixes dataUse, and that choice steers the later branches: which costs
 * apply, which tests count and whether the state can be other than Unlocked. The raw row pointers
 * are looked up at construction and again in SetServerData, and are never deleted here. Unlock and
 * upgrade checks also read the cafe's manage, food and equipment components and the player's
 * resources, so their answers can change while the rows stay the same.
 */
#include "features/cafe/model/CoffeeBuildFoodData.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// The key under which Coins() asks UserDataModel for a count; that count is then compared with
// GetFoodUpCost, so both must mean the same resource.
constexpr uint32_t kFoodCoinResourceId = 4;

// Gives null when there is no TemplateManager, so one null test on the row also covers missing
// tables.
tvrtemplate::FOOD* FoodRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetFoodById(id) : nullptr;
}

tvrtemplate::FGROUP* GroupRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetFoodGroupById(id) : nullptr;
}

// The result is used without a null test, so the cafe module must be registered before any method
// that reaches for a component runs.
std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }

// The cafe level; a negative one (never sent) counts as 0.
uint32_t CafeLevel() {
    // Without the manage component the level is 0, and IsRecipeCanDevelop then passes only lines
    // whose unlock_cafelv is 0.
    auto manage = Cafe()->GetModuleComponent<CoffeeBuildModuleManage>();
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    return level > 0 ? static_cast<uint32_t>(level) : 0u;
}

uint32_t Coins() { return ModelManager::GetRequired<UserDataModel>()->GetResourceCount(kFoodCoinResourceId); }

// Keeps reads inside the list: with three entries, indexes 0 to 2 read it, while -1 and 3 give 0.
// A caller can't tell such a 0 from a stored 0.
uint32_t At(const std::vector<uint32_t>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0u;
}

}  // namespace

CoffeeBuildFoodData::FoodUnlockLvData::FoodUnlockLvData(uint32_t groupId, uint32_t level, bool satisfied)
    : needfGroupId(groupId), needLv(level), isSatisfy(satisfied) {}

// The name comes from the first dish of the line whatever needLv says. The empty test comes before
// front(), which is undefined on an empty list. A missing line, dish row or TextManager gives an
// empty string.
std::string CoffeeBuildFoodData::FoodUnlockLvData::GetNeedFoodName() {
    tvrtemplate::FGROUP* group = GroupRow(needfGroupId);
    tvrtemplate::FOOD* first = group && !group->food_id.empty() ? FoodRow(group->food_id.front()) : nullptr;
    TextManager* texts = TextManager::GetInstance();
    return first && texts ? texts->GetLocalizationString(first->txt_name, true) : std::string();
}

CoffeeBuildFoodData::CoffeeBuildFoodData(std::shared_ptr<tvrprotocol::PBCafeFood> food) : dataUse(DataUse::HaveServerFood) {
    // Passed as a copy and not moved, because the HOTFIX_CTOR line below still uses food.
    SetServerData(food);
    HOTFIX_CTOR(CoffeeBuildFoodData, 0, food);
}

// The two rows are looked up independently, and nothing here tests that the dish belongs to the
// line. After a failed lookup the object still exists with a null row, which the getters allow
// for.
CoffeeBuildFoodData::CoffeeBuildFoodData(uint32_t id, uint32_t fGroupId) : dataUse(DataUse::OnlyShow) {
    templeteData = FoodRow(id);
    if (!templeteData) Log::LogError("--------templeteData == null---------------- " + std::to_string(id));
    groupTempleteData = GroupRow(fGroupId);
    if (!groupTempleteData) Log::LogError("--------groupTempleteData == null---------------- " + std::to_string(fGroupId));
    HOTFIX_CTOR(CoffeeBuildFoodData, 1, id, fGroupId);
}

// Starts from the line alone and takes the first entry of food_id as its dish. Without a line no
// dish is looked up, and templeteData keeps its null default.
CoffeeBuildFoodData::CoffeeBuildFoodData(uint32_t fGroupId) : dataUse(DataUse::Recipes) {
    groupTempleteData = GroupRow(fGroupId);
    if (!groupTempleteData) {
        Log::LogError("--------groupTempleteData == null---------------- " + std::to_string(fGroupId));
    } else {
        // An empty food_id is looked up as id 0, since front() may not be called on an empty list.
        const uint32_t firstFood = groupTempleteData->food_id.empty() ? 0u : groupTempleteData->food_id.front();
        templeteData = FoodRow(firstFood);
        if (!templeteData) Log::LogError("--------templeteData == null---------------- " + std::to_string(firstFood));
    }
    HOTFIX_CTOR(CoffeeBuildFoodData, 2, fGroupId);
}

// Replaces the record and both rows together so that they describe the same dish; a null record
// clears all three. dataUse stays as the constructor set it, so costs and state still follow the
// original kind of record.
void CoffeeBuildFoodData::SetServerData(std::shared_ptr<tvrprotocol::PBCafeFood> food) {
    HOTFIX_VOID(CoffeeBuildFoodData, SetServerData, 0, food);
    // food is empty after this move, which is why the lookups below read serverData and why the
    // HOTFIX_VOID line has to come first.
    serverData = std::move(food);
    groupTempleteData = serverData ? GroupRow(static_cast<uint32_t>(serverData->fGroupId)) : nullptr;
    templeteData = serverData ? FoodRow(static_cast<uint32_t>(serverData->foodId)) : nullptr;
}

// The caller shares the record with this object, so a change made through the returned pointer
// shows up in GetStatus and GetServerFoodProficiency.
std::shared_ptr<tvrprotocol::PBCafeFood> CoffeeBuildFoodData::GetPBCafeFood() {
    HOTFIX_FN(CoffeeBuildFoodData, GetPBCafeFood, 0);
    return serverData;
}

tvrtemplate::FOOD* CoffeeBuildFoodData::GetTemplate() {
    HOTFIX_FN(CoffeeBuildFoodData, GetTemplate, 0);
    return templeteData;
}

CoffeeBuildFoodData::DataUse CoffeeBuildFoodData::GetDataUse() {
    HOTFIX_FN(CoffeeBuildFoodData, GetDataUse, 0);
    return dataUse;
}

uint32_t CoffeeBuildFoodData::GetTId() {
    HOTFIX_FN(CoffeeBuildFoodData, GetTId, 0);
    return templeteData ? templeteData->id : 0u;
}

uint32_t CoffeeBuildFoodData::GetFGroupId() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFGroupId, 0);
    return groupTempleteData ? groupTempleteData->id : 0u;
}

uint32_t CoffeeBuildFoodData::GetName() {
    HOTFIX_FN(CoffeeBuildFoodData, GetName, 0);
    return templeteData ? templeteData->txt_name : 0u;
}

uint32_t CoffeeBuildFoodData::GetIcon() {
    HOTFIX_FN(CoffeeBuildFoodData, GetIcon, 0);
    return templeteData ? templeteData->icon : 0u;
}

// Without a dish row the level is 0, which fails any unlock requirement that asks for level 1 or
// more.
uint32_t CoffeeBuildFoodData::GetLevel() {
    HOTFIX_FN(CoffeeBuildFoodData, GetLevel, 0);
    return templeteData ? templeteData->level : 0u;
}

float CoffeeBuildFoodData::GetFoodTime() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodTime, 0);
    return templeteData ? templeteData->cook_time : 0.0f;
}

float CoffeeBuildFoodData::GetFoodCookTime() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodCookTime, 0);
    return templeteData ? templeteData->cook_time : 0.0f;
}

// The whole-number form of GetFoodCookTime: the fraction is cut off, not rounded, so 12.9 gives
// 12.
uint32_t CoffeeBuildFoodData::GetCookTime() {
    HOTFIX_FN(CoffeeBuildFoodData, GetCookTime, 0);
    // A negative time (bad row) reads as 0 rather than wrapping.
    return templeteData && templeteData->cook_time > 0.0f ? static_cast<uint32_t>(templeteData->cook_time) : 0u;
}

uint32_t CoffeeBuildFoodData::GetFGroupCookTime() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFGroupCookTime, 0);
    // Reads the line's own cook_time, not that of the dish level. The test for more than 0 is
    // needed because converting a negative float to an unsigned type is undefined.
    return groupTempleteData && groupTempleteData->cook_time > 0.0f ? static_cast<uint32_t>(groupTempleteData->cook_time)
                                                                    : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodPrice() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodPrice, 0);
    return templeteData ? templeteData->price : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodAddCafeExp() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodAddCafeExp, 0);
    return templeteData ? templeteData->cafe_exp : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodAddProficiencyExp() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodAddProficiencyExp, 0);
    return templeteData ? templeteData->level_up : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodLevelExp() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodLevelExp, 0);
    return templeteData ? templeteData->level_exp : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodValue() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodValue, 0);
    return templeteData ? templeteData->food_value : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodTip() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodTip, 0);
    return templeteData ? templeteData->tip : 0u;
}

std::vector<uint32_t> CoffeeBuildFoodData::GetFoodTag() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodTag, 0);
    return templeteData ? templeteData->food_tag : std::vector<uint32_t>{};
}

bool CoffeeBuildFoodData::IsHaveFoodTag(uint32_t tag) {
    HOTFIX_FN(CoffeeBuildFoodData, IsHaveFoodTag, 0, tag);
    return templeteData && std::find(templeteData->food_tag.begin(), templeteData->food_tag.end(), tag) !=
                               templeteData->food_tag.end();
}

// Counts repeats, unlike IsHaveFoodTag: with tags 3, 5, 3 a query for 3 gives 2.
uint32_t CoffeeBuildFoodData::GetFoodTagNum(uint32_t tag) {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodTagNum, 0, tag);
    if (!templeteData) return 0;
    return static_cast<uint32_t>(std::count(templeteData->food_tag.begin(), templeteData->food_tag.end(), tag));
}

uint32_t CoffeeBuildFoodData::GetServerFoodProficiency() {
    HOTFIX_FN(CoffeeBuildFoodData, GetServerFoodProficiency, 0);
    return serverData ? static_cast<uint32_t>(serverData->proficiency) : 0u;
}

float CoffeeBuildFoodData::GetServerFoodTime() {
    HOTFIX_FN(CoffeeBuildFoodData, GetServerFoodTime, 0);
    // A float holds every whole number exactly only up to 16777216; larger counts may be rounded.
    return serverData ? static_cast<float>(serverData->madeTimes) : 0.0f;
}

// Without a server record the answer is the enum's value 0, so a caller that must tell the two
// apart has to test GetPBCafeFood first.
tvrprotocol::PBEFoodStatus CoffeeBuildFoodData::GetStatus() {
    HOTFIX_FN(CoffeeBuildFoodData, GetStatus, 0);
    return serverData ? serverData->status : static_cast<tvrprotocol::PBEFoodStatus>(0);
}

// Writes into the shared server record itself, so other holders of that record see the new status
// too. Without a record the call is logged and changes nothing.
void CoffeeBuildFoodData::SetStatus(tvrprotocol::PBEFoodStatus status) {
    HOTFIX_VOID(CoffeeBuildFoodData, SetStatus, 0, status);
    if (!serverData) {
        Log::LogError("------------serverData == null--------------");
        return;
    }
    serverData->status = status;
}

// The line row decides when there is one; otherwise the tables are searched by dish id, which is 0
// when the dish row is missing too. Num is also the answer when there is no TemplateManager.
CoffeeBuildConfig::FoodType CoffeeBuildFoodData::GetFoodType() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodType, 0);
    if (groupTempleteData) return static_cast<CoffeeBuildConfig::FoodType>(groupTempleteData->food_type);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return CoffeeBuildConfig::FoodType::Num;
    return static_cast<CoffeeBuildConfig::FoodType>(tables->GetFoodTypeByFoodId(GetTId()));
}

// Takes the same path as GetFoodType: the line row first, then a search by dish id, and 0 without
// tables.
uint32_t CoffeeBuildFoodData::GetRarity() {
    HOTFIX_FN(CoffeeBuildFoodData, GetRarity, 0);
    if (groupTempleteData) return groupTempleteData->food_rare;
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetFoodRarityByFoodId(GetTId()) : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodGenre() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodGenre, 0);
    return groupTempleteData ? groupTempleteData->food_genre : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodCost() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodCost, 0);
    return groupTempleteData ? groupTempleteData->food_cost : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodOrder() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodOrder, 0);
    return groupTempleteData ? groupTempleteData->order : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodUnlockTimeSecond() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodUnlockTimeSecond, 0);
    return groupTempleteData ? groupTempleteData->unlock_time : 0u;
}

uint32_t CoffeeBuildFoodData::GetUnlockCafeLv() {
    HOTFIX_FN(CoffeeBuildFoodData, GetUnlockCafeLv, 0);
    return groupTempleteData ? groupTempleteData->unlock_cafelv : 0u;
}

uint32_t CoffeeBuildFoodData::GetNeedEquipGroupId() {
    HOTFIX_FN(CoffeeBuildFoodData, GetNeedEquipGroupId, 0);
    return groupTempleteData ? groupTempleteData->equipment_id : 0u;
}

uint32_t CoffeeBuildFoodData::GetNeedEquipLevel() {
    HOTFIX_FN(CoffeeBuildFoodData, GetNeedEquipLevel, 0);
    return groupTempleteData ? groupTempleteData->equipment_lv : 0u;
}

std::vector<uint32_t> CoffeeBuildFoodData::GetContainFoodList() {
    HOTFIX_FN(CoffeeBuildFoodData, GetContainFoodList, 0);
    return groupTempleteData ? groupTempleteData->food_id : std::vector<uint32_t>{};
}

// Counts the type list only. The id and number lists may be shorter, since their getters give 0
// past the end.
uint32_t CoffeeBuildFoodData::Getcook_cost_ItemCount() {
    HOTFIX_FN(CoffeeBuildFoodData, Getcook_cost_ItemCount, 0);
    return groupTempleteData ? static_cast<uint32_t>(groupTempleteData->cook_cost_type.size()) : 0u;
}

uint32_t CoffeeBuildFoodData::Getcook_cost_ItemType(int32_t i) {
    HOTFIX_FN(CoffeeBuildFoodData, Getcook_cost_ItemType, 0, i);
    return groupTempleteData ? At(groupTempleteData->cook_cost_type, i) : 0u;
}

uint32_t CoffeeBuildFoodData::Getcook_cost_ItemId(int32_t i) {
    HOTFIX_FN(CoffeeBuildFoodData, Getcook_cost_ItemId, 0, i);
    return groupTempleteData ? At(groupTempleteData->cook_cost_id, i) : 0u;
}

uint32_t CoffeeBuildFoodData::Getcook_cost_ItemNum(int32_t i) {
    HOTFIX_FN(CoffeeBuildFoodData, Getcook_cost_ItemNum, 0, i);
    return groupTempleteData ? At(groupTempleteData->cook_cost_num, i) : 0u;
}

// Only an owned dish can answer true; display records and recipes give false even when their row
// has is_auto set to 1.
bool CoffeeBuildFoodData::GetIsAutoUnlock() {
    HOTFIX_FN(CoffeeBuildFoodData, GetIsAutoUnlock, 0);
    return dataUse == DataUse::HaveServerFood && templeteData && templeteData->is_auto == 1;
}

bool CoffeeBuildFoodData::IsFoodCanCook() {
    HOTFIX_FN(CoffeeBuildFoodData, IsFoodCanCook, 0);
    Log::LogError("-----------Logic------------");
    return true;
}

bool CoffeeBuildFoodData::IsSelected() {
    HOTFIX_FN(CoffeeBuildFoodData, get_IsSelected, 0);
    return isSelected;
}

void CoffeeBuildFoodData::SetIsSelected(bool value) {
    HOTFIX_VOID(CoffeeBuildFoodData, set_IsSelected, 0, value);
    // Written before the handlers run, so a handler that calls IsSelected gets the new value.
    // Handlers are told on every call, also when the value stays the same.
    isSelected = value;
    // A copy: a handler may unsubscribe while it runs.
    const std::vector<BattleCardDataChanged> handlers = onBattleCardDataChanged;
    // Walking the copy means a handler added during the round is first told on the next call, and
    // one removed during it may still be told in this one.
    for (const BattleCardDataChanged& handler : handlers)
        for (const auto& c : handler.callables())
            if (c.IsCallable()) c.fn(BattleCardDataUpdateType::UpdateSelected, std::any(value));
}

void CoffeeBuildFoodData::AddOnBattleCardDataChanged(BattleCardDataChanged handler) {
    HOTFIX_VOID(CoffeeBuildFoodData, AddOnBattleCardDataChanged, 0, handler);
    // Empty handlers are dropped, but duplicates are kept: a handler added twice is told twice and
    // needs two removals.
    if (handler) onBattleCardDataChanged.push_back(std::move(handler));
}

void CoffeeBuildFoodData::RemoveOnBattleCardDataChanged(BattleCardDataChanged handler) {
    HOTFIX_VOID(CoffeeBuildFoodData, RemoveOnBattleCardDataChanged, 0, handler);
    for (auto it = onBattleCardDataChanged.rbegin(); it != onBattleCardDataChanged.rend(); ++it) {
        if (*it == handler) {
            // A reverse iterator's base() points one element past the one it refers to, hence the
            // step forward first. With handlers A, B, A, removing A erases the last one and leaves
            // A, B. The return must follow at once, because the erase invalidates the iterators.
            onBattleCardDataChanged.erase(std::next(it).base());
            return;
        }
    }
}

void CoffeeBuildFoodData::SetInMenu(bool value) {
    HOTFIX_VOID(CoffeeBuildFoodData, SetInMenu, 0, value);
    // Set before the notification, so listeners that call GetIsInMenu read the new flag. They
    // receive change type 1 and an std::any holding a bool, which must be read back as a bool.
    isInMenu = value;
    for (const auto& c : OnDataChange.callables())
        if (c.IsCallable()) c.fn(static_cast<int>(CoffeeBuildFoodDataChangeType::updateInMenu), std::any(value));
}

bool CoffeeBuildFoodData::GetIsInMenu() {
    HOTFIX_FN(CoffeeBuildFoodData, GetIsInMenu, 0);
    return isInMenu;
}

// Works as SetInMenu does but reports change type 2, and leaves isInMenu untouched.
void CoffeeBuildFoodData::SetInMenuTemp(bool value) {
    HOTFIX_VOID(CoffeeBuildFoodData, SetInMenuTemp, 0, value);
    isInMenuTemp = value;
    for (const auto& c : OnDataChange.callables())
        if (c.IsCallable()) c.fn(static_cast<int>(CoffeeBuildFoodDataChangeType::updateInMenuTemp), std::any(value));
}

bool CoffeeBuildFoodData::GetIsInMenuTemp() {
    HOTFIX_FN(CoffeeBuildFoodData, GetIsInMenuTemp, 0);
    return isInMenuTemp;
}

// Looks only at the unlock requirements: one unmet requirement gives Locked, and a line with no
// requirements gives CanUnlock. Cafe level, machine, coins and items are left to
// IsCanUnLockOrUpgrade, so CanUnlock doesn't mean the player can afford it.
CoffeeBuildFoodData::State CoffeeBuildFoodData::GetState() {
    HOTFIX_FN(CoffeeBuildFoodData, GetState, 0);
    // Owned dishes and display records alike count as Unlocked; the other two states exist for
    // recipes only.
    if (dataUse != DataUse::Recipes) return State::Unlocked;
    for (const auto& need : GetFoodUnlockFoodGroupAndSatisfyList())
        if (!need->isSatisfy) return State::Locked;
    return State::CanUnlock;
}

// Turns each dish id in unlock_food into a requirement on that dish's line at that dish's level.
// If the id names a level 3 row, an owned dish of the line at level 2 gives needLv 3 and not
// satisfied, and at level 3 satisfied. Without the food component, each requirement counts as
// unmet.
std::vector<std::shared_ptr<CoffeeBuildFoodData::FoodUnlockLvData>> CoffeeBuildFoodData::GetFoodUnlockFoodGroupAndSatisfyList() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodUnlockFoodGroupAndSatisfyList, 0);
    std::vector<std::shared_ptr<FoodUnlockLvData>> needs;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!groupTempleteData || !tables) return needs;
    auto food = Cafe()->GetModuleComponent<CoffeeBuildModuleFood>();
    for (uint32_t foodId : groupTempleteData->unlock_food) {
        // A 0 entry is an empty slot and is passed over silently, while an id whose rows are
        // missing is logged.
        if (foodId == 0) continue;
        tvrtemplate::FGROUP* group = tables->GetFoodGroupByFoodId(foodId);
        tvrtemplate::FOOD* row = tables->GetFoodById(foodId);
        if (!group || !row) {
            Log::LogError("----------fGroupTemp == null || foodTemp == null------------- " + std::to_string(foodId));
            continue;
        }
        bool owned = false;
        if (food) {
            for (const auto& dish : food->GetFoodDataList()) {
                // Compares lines and not dish ids, because the same dish has a different FOOD row
                // at each level.
                if (!dish || dish->GetFGroupId() != group->id) continue;
                owned = true;
                needs.push_back(std::make_shared<FoodUnlockLvData>(group->id, row->level, dish->GetLevel() >= row->level));
            }
        }
        // A line the player doesn't own is still listed, so that views can show it and GetState
        // finds it unmet.
        if (!owned) needs.push_back(std::make_shared<FoodUnlockLvData>(group->id, row->level, false));
    }
    return needs;
}

// Every test must pass: the cafe level for a recipe, or level and proficiency for an owned dish,
// then the machine, the required dishes, the coins and the items. A display record skips the first
// two tests.
bool CoffeeBuildFoodData::IsCanUnLockOrUpgrade() {
    HOTFIX_FN(CoffeeBuildFoodData, IsCanUnLockOrUpgrade, 0);
    if (dataUse == DataUse::Recipes && !IsRecipeCanDevelop()) return false;
    // A dish at its line's top level can't go further. Below it the proficiency must reach
    // level_exp: with 120 needed, 120 passes and 119 fails.
    if (dataUse == DataUse::HaveServerFood &&
        (GetLevel() == GetMaxLevel() || GetServerFoodProficiency() < GetFoodLevelExp()))
        return false;
    if (!GetFoodCanCookByEquip()) return false;
    for (const auto& need : GetFoodUnlockFoodGroupAndSatisfyList())
        if (!need->isSatisfy) return false;
    if (Coins() < GetFoodUpCost()) return false;
    // Needed only as an argument of the call below; its content isn't read here.
    UserDataModel::PBItemList_t lacking;
    return ModelManager::GetRequired<UserDataModel>()->IsHaveAllPbItems(GetUpgradeCostItem(), lacking);
}

// A recipe costs the line's unlock_cash, other records the dish row's levelup_cash. A missing row
// gives kMissingCost instead of 0, so the coin test in IsCanUnLockOrUpgrade doesn't take it for a
// free upgrade.
uint32_t CoffeeBuildFoodData::GetFoodUpCost() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodUpCost, 0);
    if (dataUse == DataUse::Recipes) return groupTempleteData ? groupTempleteData->unlock_cash : kMissingCost;
    return templeteData ? templeteData->levelup_cash : kMissingCost;
}

// Builds new items from three parallel lists: the level-up lists of the dish row for an owned
// dish, the unlock lists of the line otherwise. With types 1, 0, 2 and numbers 5, 9, the result is
// two items: type 1 with number 5 and type 2 with number 0.
std::vector<std::shared_ptr<tvrprotocol::PBItem>> CoffeeBuildFoodData::GetUpgradeCostItem() {
    HOTFIX_FN(CoffeeBuildFoodData, GetUpgradeCostItem, 0);
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> items;
    const std::vector<uint32_t>* types = nullptr;
    const std::vector<uint32_t>* ids = nullptr;
    const std::vector<uint32_t>* nums = nullptr;
    if (dataUse == DataUse::HaveServerFood) {
        if (templeteData) {
            types = &templeteData->levelup_type;
            ids = &templeteData->levelup_id;
            nums = &templeteData->levelup_num;
        }
    } else if (groupTempleteData) {
        types = &groupTempleteData->unlock_type;
        ids = &groupTempleteData->unlock_id;
        nums = &groupTempleteData->unlock_num;
    }
    // The three pointers are set together, so this one test covers them all. They point into the
    // row, which saves copying the lists.
    if (!types) return items;
    for (size_t i = 0; i < types->size(); ++i) {
        // Type 0 marks an unused slot. Skipping it by index keeps the later ids and numbers lined
        // up with their types.
        if ((*types)[i] == 0) continue;
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->itemType = (*types)[i];
        // A shorter id or number list (bad row) reads as 0 there instead of past its end.
        item->id = At(*ids, static_cast<int32_t>(i));
        item->num = At(*nums, static_cast<int32_t>(i));
        items.push_back(std::move(item));
    }
    return items;
}

// Tests the machine named by the line. A line with equipment_id 0 needs no machine, so it passes
// when none is found.
bool CoffeeBuildFoodData::GetFoodCanCookByEquip() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodCanCookByEquip, 0);
    if (!groupTempleteData) return false;
    auto equipment = Cafe()->GetModuleComponent<CoffeeBuildModuleEquipment>();
    std::shared_ptr<CoffeeBuildEquipmentData> machine =
        equipment ? equipment->GetEquipmentData(groupTempleteData->equipment_id) : nullptr;
    if (!machine) return groupTempleteData->equipment_id == 0;
    const CoffeeBuildEquipmentData::State state = machine->state();
    // In these two states the machine's level isn't consulted, and only a line that needs no
    // machine passes. In the other states the level decides: a line asking for level 3 passes at 3
    // and fails at 2.
    if (state == CoffeeBuildEquipmentData::State::Locked || state == CoffeeBuildEquipmentData::State::CanUnlock)
        return groupTempleteData->equipment_id == 0;
    return machine->GetEquipLevel() >= groupTempleteData->equipment_lv;
}

bool CoffeeBuildFoodData::IsRecipeCanDevelop() {
    HOTFIX_FN(CoffeeBuildFoodData, IsRecipeCanDevelop, 0);
    // Reaching the level exactly is enough: with unlock_cafelv 5, cafe level 5 passes and 4 fails.
    return groupTempleteData && CafeLevel() >= groupTempleteData->unlock_cafelv;
}

// Takes the highest level among the line's dish rows, so the order of food_id doesn't matter:
// levels 1, 3, 2 give 3. Ids without a row are skipped, and without a line the result is 0.
uint32_t CoffeeBuildFoodData::GetMaxLevel() {
    HOTFIX_FN(CoffeeBuildFoodData, GetMaxLevel, 0);
    uint32_t max = 0;
    if (!groupTempleteData) return max;
    for (uint32_t id : groupTempleteData->food_id)
        if (tvrtemplate::FOOD* row = FoodRow(id)) max = std::max(max, row->level);
    return max;
}

// Goes by position in food_id, not by level as GetMaxLevel does, so the two agree only when the
// line lists its highest level last.
bool CoffeeBuildFoodData::IsLastFood() {
    HOTFIX_FN(CoffeeBuildFoodData, IsLastFood, 0);
    return groupTempleteData && !groupTempleteData->food_id.empty() && GetTId() == groupTempleteData->food_id.back();
}

// Drops the empty 0 slots and keeps the order: 7, 0, 9 gives 7, 9.
std::vector<uint32_t> CoffeeBuildFoodData::GetNextUnLockFGroupId() {
    HOTFIX_FN(CoffeeBuildFoodData, GetNextUnLockFGroupId, 0);
    std::vector<uint32_t> groups;
    if (!templeteData) return groups;
    for (uint32_t id : templeteData->show_next_unlock)
        if (id != 0) groups.push_back(id);
    return groups;
}

uint32_t CoffeeBuildFoodData::GetFoodPriceWithPopular() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodPriceWithPopular, 0);
    return GetFoodPrice() + Cafe()->GetPopularAddPrice(this);
}

std::shared_ptr<DBItemDataBase> CoffeeBuildFoodData::GetDBItemDataBase() {
    HOTFIX_FN(CoffeeBuildFoodData, GetDBItemDataBase, 0);
    auto item = std::make_shared<DBItemDataBase>();
    if (groupTempleteData) {
        item->itemType = groupTempleteData->type;
        item->ID = groupTempleteData->id;
    } else if (templeteData) {
        item->itemType = templeteData->type;
        item->ID = templeteData->id;
    }
    item->icon = GetIcon();
    item->quality = GetRarity();
    item->NameKey = GetName();
    return item;
}

}  // namespace client
