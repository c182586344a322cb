/*
 * Tracks one equipment line of the cafe: the level the player owns, the recipe being researched on
 * it and when that ends. SetEquipment takes over a server record, picks the matching table row and
 * arms a timer for the seconds left. Listeners of onEquipCallBack hear of the finish when the
 * timer fires, or when a new record shows that the same recipe's time has run out. The state is
 * worked out anew on each request from the record, the rows, the cafe level and the coins, and the
 * sort keys and the red dot follow from it.
 */
#include "features/cafe/model/CoffeeBuildEquipmentData.h"

#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

constexpr uint32_t kCoinResourceId = 4;

tvrtemplate::EQUIPMENT* EquipmentRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetEquipmentById(id) : nullptr;
}

// Removal builds a new delegate instead of keeping the armed one, so it relies on two delegates of
// the same record and method matching.
DelegateUtils::VoidDelegate TimerOf(CoffeeBuildEquipmentData* record) {
    return DelegateUtils::VoidDelegate::Method(record, &CoffeeBuildEquipmentData::OnTimerCallBack);
}

}  // namespace

CoffeeBuildEquipmentData::CoffeeBuildEquipmentData(tvrtemplate::EGROUP* egroup, CoffeeBuildModule* cafe)
    : groupRow(egroup), model(cafe), pBCafeEquipment(std::make_shared<tvrprotocol::PBCafeEquipment>()) {
    // An equipment id of 0 means the line is not owned. Having an empty record from the start, and
    // SetEquipment ignoring a null one, is why the methods read pBCafeEquipment without a check.
    pBCafeEquipment->equipmentId = 0;
    if (groupRow && !groupRow->equipment_id.empty()) {
        equipRow = FirstLevel();
    } else {
        Log::LogError("CoffeeBuildEquipmentData: egroup error");
    }
    HOTFIX_CTOR(CoffeeBuildEquipmentData, 0, egroup, cafe);
}

CoffeeBuildEquipmentData::~CoffeeBuildEquipmentData() {
    // A pending research timer must not outlive the record it calls.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(TimerOf(this));
}

tvrtemplate::EGROUP* CoffeeBuildEquipmentData::group() {
    HOTFIX_FN(CoffeeBuildEquipmentData, get_group, 0);
    return groupRow;
}

tvrtemplate::EQUIPMENT* CoffeeBuildEquipmentData::equip() {
    HOTFIX_FN(CoffeeBuildEquipmentData, get_equip, 0);
    return equipRow;
}

CoffeeBuildEquipmentData::State CoffeeBuildEquipmentData::state() {
    HOTFIX_FN(CoffeeBuildEquipmentData, get_state, 0);
    return CalculateState();
}

CoffeeBuildEquipmentData::State CoffeeBuildEquipmentData::CalculateState() {
    HOTFIX_FN(CoffeeBuildEquipmentData, CalculateState, 0);
    auto manage = model ? model->GetModuleComponent<CoffeeBuildModuleManage>() : nullptr;
    const int32_t rawLevel = manage ? manage->GetCafeLevel() : 0;
    // A negative level (never sent) counts as 0 rather than as a huge unsigned one.
    const uint32_t level = rawLevel > 0 ? static_cast<uint32_t>(rawLevel) : 0u;
    const uint32_t coins = ModelManager::GetRequired<UserDataModel>()->GetResourceCount(kCoinResourceId);
    // For a line not owned, the cafe level is tested before the coins, so one that lacks both
    // reads Locked, not NoCoinCanUnlock.
    if (pBCafeEquipment->equipmentId <= 0) {
        if (!equipRow || !groupRow || level < groupRow->unlock_level) return State::Locked;
        if (coins < groupRow->unlock_cash) return State::NoCoinCanUnlock;
        return State::CanUnlock;
    }
    State candidate = State::MaxLevel;
    // IsMaxLevel answers true when either row is missing, so equipRow can be read inside this
    // branch without a check of its own.
    if (!IsMaxLevel()) {
        // Cost and required cafe level come from the row of the level now owned, not from the next
        // one. With 80 coins against a cost of 100 and cafe level 5 against 5, coin is false and
        // lv is true, which gives NoCoinUnlocked.
        const bool coin = coins >= equipRow->levelup_cash;
        const bool lv = level >= equipRow->unlock_cafe_lv;
        if (coin && lv) candidate = State::Unlocked;
        else if (lv) candidate = State::NoCoinUnlocked;
        else if (coin) candidate = State::NoCafeLvUnlocked;
        else candidate = State::NoCoinAndCafeLvUnlocked;
    }
    // A recipe on the machine overrides every upgrade state, MaxLevel included. It stays InUse
    // after the time has run out, until a record without the recipe arrives.
    return pBCafeEquipment->recipeId != 0 ? State::InUse : candidate;
}

std::shared_ptr<tvrprotocol::PBCafeEquipment> CoffeeBuildEquipmentData::GetPBCafeEquipment() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetPBCafeEquipment, 0);
    return pBCafeEquipment;
}

void CoffeeBuildEquipmentData::SetEquipment(std::shared_ptr<tvrprotocol::PBCafeEquipment> equipment) {
    HOTFIX_VOID(CoffeeBuildEquipmentData, SetEquipment, 0, equipment);
    if (!equipment) return;
    // The old timer goes first, since it was armed for the previous end time and would otherwise
    // report a finish that no longer fits the new record.
    if (TimerManager* timers = TimerManager::GetInstance()) timers->RemoveTimer(TimerOf(this));
    // The old time and recipe must be read before the move below, because GetInUseRemindTime works
    // on the current record.
    const int64_t oldLeft = GetInUseRemindTime();
    const int32_t oldRecipe = pBCafeEquipment->recipeId;
    pBCafeEquipment = std::move(equipment);
    const int64_t left = GetInUseRemindTime();
    const int32_t recipe = pBCafeEquipment->recipeId;
    // A machine not owned keeps its line's first level, as a new record has it: without that
    // row every machine the server lists as not owned would read Locked at any cafe level.
    equipRow = pBCafeEquipment->equipmentId > 0 ? EquipmentRow(static_cast<uint32_t>(pBCafeEquipment->equipmentId))
                                                : FirstLevel();
    // Time was left before and none is now, for the same recipe, so the finish is reported here
    // instead of by the timer removed above. If the old time had already run out, oldLeft is 0 and
    // nothing is raised again; a changed or cleared recipe is not a finish either.
    if (left == 0 && oldLeft != 0 && recipe == oldRecipe) {
        RaiseDevelopFinish();
        return;
    }
    // A time above kMaxTimerSeconds gets no timer, so its finish depends on a later record.
    if (left > 0 && left <= kMaxTimerSeconds && recipe != 0) {
        if (TimerManager* timers = TimerManager::GetInstance())
            timers->AddTimer(static_cast<float>(left), TimerOf(this), DelegateUtils::ObjectDelegate());
    }
}

uint32_t CoffeeBuildEquipmentData::GetGroupId() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetGroupId, 0);
    return groupRow ? groupRow->id : 0u;
}

uint32_t CoffeeBuildEquipmentData::GetEquipLevel() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetEquipLevel, 0);
    return equipRow ? equipRow->level : 0u;
}

uint32_t CoffeeBuildEquipmentData::GetEquipName() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetEquipName, 0);
    return groupRow ? groupRow->txt_name : 0u;
}

uint32_t CoffeeBuildEquipmentData::GetSortOrder() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetSortOrder, 0);
    return groupRow ? groupRow->order : 0u;
}

uint32_t CoffeeBuildEquipmentData::GetCurrentRecipeId() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetCurrentRecipeId, 0);
    return static_cast<uint32_t>(pBCafeEquipment->recipeId);
}

int64_t CoffeeBuildEquipmentData::GetInUseRemindTime() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetInUseRemindTime, 0);
    const int64_t end = pBCafeEquipment->endTimestamp;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // Clamped so that a past or unset end reads as 0: an end of 130 at time 100 gives 30, and at
    // time 200 gives 0.
    return end >= now ? end - now : 0;
}

float CoffeeBuildEquipmentData::GetCostToFireTime() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetCostToFireTime, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::GLOBAL* row = tables ? tables->GetGlobal(kFireTimeCostGlobalId) : nullptr;
    if (!row) return 0.0f;
    // Both steps round up, and the division is done in double so that a started minute counts in
    // full. With 150 seconds left and a floatvalue of 1.5, 2.5 minutes become 3, and 4.5 becomes a
    // cost of 5.
    const double minutes = std::ceil(static_cast<double>(GetInUseRemindTime()) / 60.0);
    return static_cast<float>(std::ceil(minutes * static_cast<double>(row->floatvalue)));
}

bool CoffeeBuildEquipmentData::IsMaxLevel() {
    HOTFIX_FN(CoffeeBuildEquipmentData, IsMaxLevel, 0);
    if (!groupRow || !equipRow) return true;
    if (groupRow->equipment_id.empty()) return false;
    // The list is read as ordered by level: FirstLevel takes its front, and its back is the
    // highest level.
    return groupRow->equipment_id.back() == equipRow->id;
}

int32_t CoffeeBuildEquipmentData::GetSortIndex() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetSortIndex, 0);
    // Gives 1 to the states in which the cafe level is sufficient and at most coins are lacking.
    // InUse and MaxLevel fall under 0 together with the states held back by level.
    switch (state()) {
        case State::NoCoinCanUnlock:
        case State::NoCoinUnlocked:
        case State::CanUnlock:
        case State::Unlocked: return 1;
        default: return 0;
    }
}

int32_t CoffeeBuildEquipmentData::GetEquipSortIndex() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetEquipSortIndex, 0);
    switch (state()) {
        case State::CanUnlock: return 0;
        case State::NoCoinCanUnlock: return 1;
        // Owned lines share one rank whatever their upgrade state, between those that can be
        // unlocked and those still locked.
        case State::InUse:
        case State::MaxLevel:
        case State::NoCafeLvUnlocked:
        case State::NoCoinAndCafeLvUnlocked:
        case State::NoCoinUnlocked:
        case State::Unlocked: return 2;
        case State::Locked: return 3;
    }
    return 4;
}

bool CoffeeBuildEquipmentData::GetIsHaveRedDot() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetIsHaveRedDot, 0);
    switch (state()) {
        case State::Locked:
        case State::NoCoinCanUnlock: return false;
        case State::CanUnlock: return true;
        // Research that has run its time but still has its recipe on the machine earns the mark;
        // while time is left there is none.
        case State::InUse: return GetInUseRemindTime() == 0;
        // MaxLevel comes this way too, so a machine with no upgrade left can still be marked for a
        // recipe.
        default: break;
    }
    // Owned and idle: marked when a recipe can be researched on it.
    auto food = model ? model->GetModuleComponent<CoffeeBuildModuleFood>() : nullptr;
    if (!food) return false;
    // One entry that passes all three tests is enough, and the search stops there. Entries whose
    // DataUse is not Recipes never count.
    for (const auto& dish : food->GetRecipeAndFoodListByEGroupId(GetGroupId())) {
        if (dish && dish->GetDataUse() == CoffeeBuildFoodData::DataUse::Recipes && dish->GetFoodCanCookByEquip() &&
            dish->IsRecipeCanDevelop())
            return true;
    }
    return false;
}

void CoffeeBuildEquipmentData::OnTimerCallBack() {
    HOTFIX_VOID(CoffeeBuildEquipmentData, OnTimerCallBack, 0);
    // The record is not checked again here; that works because SetEquipment removes the pending
    // timer before it swaps the record.
    RaiseDevelopFinish();
}

tvrtemplate::EQUIPMENT* CoffeeBuildEquipmentData::FirstLevel() {
    HOTFIX_FN(CoffeeBuildEquipmentData, FirstLevel, 0);
    return groupRow && !groupRow->equipment_id.empty() ? EquipmentRow(groupRow->equipment_id.front()) : nullptr;
}

void CoffeeBuildEquipmentData::RaiseDevelopFinish() {
    HOTFIX_VOID(CoffeeBuildEquipmentData, RaiseDevelopFinish, 0);
    const int32_t groupId = static_cast<int32_t>(GetGroupId());
    // A copy: the handler may unhook itself.
    const DelegateUtils::Int2Delegate handlers = onEquipCallBack;
    for (const auto& c : handlers.callables())
        if (c.IsCallable()) c.fn(static_cast<int>(EquipmentCallFlag::DevelopFinish), groupId);
}

std::shared_ptr<DBItemDataBase> CoffeeBuildEquipmentData::GetItemDataBase() {
    HOTFIX_FN(CoffeeBuildEquipmentData, GetItemDataBase, 0);
    return ItemDataManager::GetInstance()->GetItem(groupRow ? groupRow->type : 0u, groupRow ? groupRow->id : 0u, 0);
}

}  // namespace client
