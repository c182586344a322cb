/*
 * Keeps two lists of dish records, owned dishes and recipes, and tells the rest of the cafe model
 * when they change. A full load empties both lists, refills them from UserDataModel and then has
 * the menu component rebuild its slots, which point at the dish records. The add, modify and
 * remove handlers change single records and send the affected record through the module's
 * delegates. The lookups scan the lists in order, and the two combined lists share SortFoodData as
 * their ordering.
 */
#include "features/cafe/model/CoffeeBuildModuleFood.h"

#include <algorithm>
#include <any>

#include "config/TemplateManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace {

void ClearFoodMenuReadMarks() { ModelManager::GetRequired<UserPrefsModel>()->ClearMenuReadState(); }

// A negative line id (never a table id) matches nothing.
bool SameGroup(const std::shared_ptr<CoffeeBuildFoodData>& record, int32_t fGroupId) {
    return record && fGroupId >= 0 && record->GetFGroupId() == static_cast<uint32_t>(fGroupId);
}

}  // namespace

CoffeeBuildModuleFood::CoffeeBuildModuleFood(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleFood, 0, module);
}

// Record identity does not survive this call: the lists are refilled with new objects, so a
// pointer taken earlier no longer matches an entry. The menu is updated last because its slots
// would otherwise keep pointing at the old dishes.
void CoffeeBuildModuleFood::OnPBFoodInitNotify() {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodInitNotify, 0);
    auto user = ModelManager::GetRequired<UserDataModel>();
    coffeeBuildFoodDataList.clear();
    // Null entries are dropped here, which lets the lookups below use records without a null
    // check.
    for (const auto& food : user->GetPBCafeFoodDataList())
        if (food) coffeeBuildFoodDataList.push_back(std::make_shared<CoffeeBuildFoodData>(food));
    coffeeBuildRecipeDataList.clear();
    for (uint32_t group : user->GetPBFoodRecipesDataList())
        coffeeBuildRecipeDataList.push_back(std::make_shared<CoffeeBuildFoodData>(group));
    if (auto menu = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleMenu>()) menu->UpdateMenuData();
}

// The record joins the list before anything is announced, so a listener looking up the line
// already finds it. The popup depends on tipFlag; clearing the read marks and the notification do
// not.
void CoffeeBuildModuleFood::OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodAddNOTIFY, 0, notify);
    if (!notify || !notify->food) return;
    auto record = std::make_shared<CoffeeBuildFoodData>(notify->food);
    coffeeBuildFoodDataList.push_back(record);
    if (notify->tipFlag) {
        FoodUnlockUIParamData popup;
        popup.foodGroupId = static_cast<int32_t>(record->GetFGroupId());
        TemplateManager* tables = TemplateManager::GetInstance();
        tvrtemplate::FGROUP* group = tables ? tables->GetFoodGroupById(record->GetFGroupId()) : nullptr;
        // Takes the first dish id of the line, so food_id {501, 502} gives 501. Without tables, a
        // group row or ids, newFoodId keeps its default.
        if (group && !group->food_id.empty()) popup.newFoodId = static_cast<int32_t>(group->food_id.front());
        coffeeBuildModule->EnqueueCafeGlobalPopQueue(std::any(popup));
    }
    ClearFoodMenuReadMarks();
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnFoodUnlock), std::any(record));
}

// A notice for a line not in the dish list is dropped, not added. With a record at dish id 301, a
// notice with 302 raises OnFoodUpLevel and then OnFoodModify, while a notice with 301 raises only
// OnFoodModify.
void CoffeeBuildModuleFood::OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodModifyNOTIFY, 0, notify);
    if (!notify || !notify->food) return;
    auto at = std::find_if(coffeeBuildFoodDataList.begin(), coffeeBuildFoodDataList.end(),
                           [&](const auto& record) { return SameGroup(record, notify->food->fGroupId); });
    if (at == coffeeBuildFoodDataList.end()) return;
    // The copied pointer keeps the record alive while listeners run, and the iterator is not used
    // after this, so a listener may change the list.
    std::shared_ptr<CoffeeBuildFoodData> record = *at;
    if (static_cast<int64_t>(record->GetTId()) != static_cast<int64_t>(notify->food->foodId)) {
        ClearFoodMenuReadMarks();
        // Still at the old level here.
        coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnFoodUpLevel), std::any(record));
    }
    record->SetServerData(notify->food);
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnFoodModify), std::any(record));
}

void CoffeeBuildModuleFood::OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBRecipeAddNOTIFY, 0, notify);
    if (!notify) return;
    auto record = std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(notify->id));
    coffeeBuildRecipeDataList.push_back(record);
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnRecipeAdd), std::any(record));
}

void CoffeeBuildModuleFood::OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBRecipeRemoveNOTIFY, 0, notify);
    if (!notify) return;
    auto at = std::find_if(coffeeBuildRecipeDataList.begin(), coffeeBuildRecipeDataList.end(),
                           [&](const auto& record) { return SameGroup(record, notify->id); });
    if (at == coffeeBuildRecipeDataList.end()) return;
    // Taken before the erase, which invalidates the iterator; listeners still receive the removed
    // record although the list no longer holds it.
    std::shared_ptr<CoffeeBuildFoodData> removed = *at;
    coffeeBuildRecipeDataList.erase(at);
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnRecipeRemove), std::any(removed));
}

// The data argument goes only to the base step. The dishes come from UserDataModel, so that model
// must be up to date before this call.
void CoffeeBuildModuleFood::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleFood, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    OnPBFoodInitNotify();
}

const CoffeeBuildModuleFood::FoodList& CoffeeBuildModuleFood::GetFoodDataList() {
    HOTFIX_FN(CoffeeBuildModuleFood, GetFoodDataList, 0);
    return coffeeBuildFoodDataList;
}

const CoffeeBuildModuleFood::FoodList& CoffeeBuildModuleFood::GetFoodRecipeDataList() {
    HOTFIX_FN(CoffeeBuildModuleFood, GetFoodRecipeDataList, 0);
    return coffeeBuildRecipeDataList;
}

const CoffeeBuildModuleFood::FoodList& CoffeeBuildModuleFood::GetFoodRecipesList() {
    HOTFIX_FN(CoffeeBuildModuleFood, GetFoodRecipesList, 0);
    return coffeeBuildRecipeDataList;
}

// A line can sit in both lists, because adding a dish does not remove its recipe here; that takes
// a separate remove notice. Scanning the dishes first settles which record wins.
std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildModuleFood::GetCoffeeBuildFoodDataByFGroupId(uint32_t fGroupId) {
    HOTFIX_FN(CoffeeBuildModuleFood, GetCoffeeBuildFoodDataByFGroupId, 0, fGroupId);
    for (const auto& record : coffeeBuildFoodDataList)
        if (record->GetFGroupId() == fGroupId) return record;
    for (const auto& record : coffeeBuildRecipeDataList)
        if (record->GetFGroupId() == fGroupId) return record;
    return nullptr;
}

CoffeeBuildModuleFood::FoodList CoffeeBuildModuleFood::GetFoodDataListByType(CoffeeBuildConfig::FoodType foodType) {
    HOTFIX_FN(CoffeeBuildModuleFood, GetFoodDataListByType, 0, foodType);
    FoodList out;
    for (const auto& record : coffeeBuildFoodDataList)
        if (record->GetFoodType() == foodType) out.push_back(record);
    return out;
}

CoffeeBuildModuleFood::FoodList CoffeeBuildModuleFood::GetRecipeDataListByType(CoffeeBuildConfig::FoodType foodType) {
    HOTFIX_FN(CoffeeBuildModuleFood, GetRecipeDataListByType, 0, foodType);
    FoodList out;
    for (const auto& record : coffeeBuildRecipeDataList)
        if (record->GetFoodType() == foodType) out.push_back(record);
    return out;
}

CoffeeBuildModuleFood::FoodList CoffeeBuildModuleFood::GetRecipeAndFoodListByEGroupId(uint32_t eGroupId) {
    HOTFIX_FN(CoffeeBuildModuleFood, GetRecipeAndFoodListByEGroupId, 0, eGroupId);
    FoodList out;
    for (const auto& record : coffeeBuildRecipeDataList)
        if (record->GetNeedEquipGroupId() == eGroupId) out.push_back(record);
    for (const auto& record : coffeeBuildFoodDataList)
        if (record->GetNeedEquipGroupId() == eGroupId) out.push_back(record);
    // The sort overrides the order of collection: a dish of order 2 comes before a recipe of order
    // 5. std::sort is not stable, so two records that tie on both keys may come out either way
    // round.
    std::sort(out.begin(), out.end(), [this](const auto& a, const auto& b) { return SortFoodData(a, b); });
    return out;
}

// The records are built anew on each call and are not entries of the two member lists, so
// comparing pointers with those never matches. Without tables the result is empty.
CoffeeBuildModuleFood::FoodList CoffeeBuildModuleFood::GetRecipeAndFoodListByCafeLevel(uint32_t cafeLevel) {
    HOTFIX_FN(CoffeeBuildModuleFood, GetRecipeAndFoodListByCafeLevel, 0, cafeLevel);
    FoodList out;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return out;
    for (const auto& group : tables->GetUnLockFoodGroupByCafeLv(cafeLevel))
        if (group) out.push_back(std::make_shared<CoffeeBuildFoodData>(group->id));
    std::sort(out.begin(), out.end(), [this](const auto& a, const auto& b) { return SortFoodData(a, b); });
    return out;
}

bool CoffeeBuildModuleFood::SortFoodData(std::shared_ptr<CoffeeBuildFoodData> a, std::shared_ptr<CoffeeBuildFoodData> b) {
    HOTFIX_FN(CoffeeBuildModuleFood, SortFoodData, 0, a, b);
    if (!a || !b) return static_cast<bool>(a) && !b;
    const uint32_t orderA = a->GetFoodOrder();
    const uint32_t orderB = b->GetFoodOrder();
    if (orderA != orderB) return orderA < orderB;
    return a->GetFGroupId() > b->GetFGroupId();
}

HOTFIX_EXPOSE(CoffeeBuildModuleFood, BaseProxy_SetPBCafeData);

}  // namespace client
