/*
 * Joins two template rows, and for an owned dish a server message, into one record that the
 * getters read. The three constructors differ in how they find the rows: from the ids in the
 * server message, from two given ids, or from a group's first food. The row pointers are borrowed
 * from TemplateManager and not freed here. Either row may be absent; the numeric getters then
 * return 0, which a caller cannot tell from a real 0.
 */
#include "features/cafe/CoffeeBuildFoodData.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

tvrtemplate::FOOD* FoodRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetFoodById(id) : nullptr;
}

tvrtemplate::FGROUP* GroupRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetFoodGroupById(id) : nullptr;
}

}  // namespace

// SetServerData does the lookups, so a later server update takes the same path. Unlike the two
// constructors below, this one logs nothing when a row is absent.
CoffeeBuildFoodData::CoffeeBuildFoodData(std::shared_ptr<tvrprotocol::PBCafeFood> food) : dataUse(DataUse::HaveServerFood) {
    SetServerData(food);
    HOTFIX_CTOR(CoffeeBuildFoodData, 0, food);
}

CoffeeBuildFoodData::CoffeeBuildFoodData(uint32_t id, uint32_t fGroupId) : dataUse(DataUse::OnlyShow) {
    templeteData = FoodRow(id);
    if (!templeteData) Log::LogError("--------templeteData == null---------------- " + std::to_string(id));
    groupTempleteData = GroupRow(fGroupId);
    if (!groupTempleteData) Log::LogError("--------groupTempleteData == null---------------- " + std::to_string(fGroupId));
    HOTFIX_CTOR(CoffeeBuildFoodData, 1, id, fGroupId);
}

CoffeeBuildFoodData::CoffeeBuildFoodData(uint32_t fGroupId) : dataUse(DataUse::Recipes) {
    groupTempleteData = GroupRow(fGroupId);
    if (!groupTempleteData) {
        Log::LogError("--------groupTempleteData == null---------------- " + std::to_string(fGroupId));
    } else {
        // front() on an empty vector is undefined, so an empty group falls back to id 0. With
        // food_id {301, 302} the recipe takes 301.
        const uint32_t firstFood = groupTempleteData->food_id.empty() ? 0u : groupTempleteData->food_id.front();
        templeteData = FoodRow(firstFood);
        if (!templeteData) Log::LogError("--------templeteData == null---------------- " + std::to_string(firstFood));
    }
    HOTFIX_CTOR(CoffeeBuildFoodData, 2, fGroupId);
}

void CoffeeBuildFoodData::SetServerData(std::shared_ptr<tvrprotocol::PBCafeFood> food) {
    HOTFIX_VOID(CoffeeBuildFoodData, SetServerData, 0, food);
    // The move empties food, so the lines after it must read serverData. An empty pointer clears
    // both rows as well, so that no row of the previous dish stays behind; dataUse keeps its
    // value.
    serverData = std::move(food);
    groupTempleteData = serverData ? GroupRow(static_cast<uint32_t>(serverData->fGroupId)) : nullptr;
    templeteData = serverData ? FoodRow(static_cast<uint32_t>(serverData->foodId)) : nullptr;
}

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

uint32_t CoffeeBuildFoodData::GetFoodPrice() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodPrice, 0);
    return templeteData ? templeteData->price : 0u;
}

std::vector<uint32_t> CoffeeBuildFoodData::GetFoodTag() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodTag, 0);
    return templeteData ? templeteData->food_tag : std::vector<uint32_t>{};
}

CoffeeBuildConfig::FoodType CoffeeBuildFoodData::GetFoodType() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodType, 0);
    // The group row is asked first because it holds the type directly. Its number is cast as is,
    // so the food_type column and the enum values have to agree.
    if (groupTempleteData) return static_cast<CoffeeBuildConfig::FoodType>(groupTempleteData->food_type);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return CoffeeBuildConfig::FoodType::Num;
    // Without a FOOD row GetTId gives 0, and the search runs with that id.
    return static_cast<CoffeeBuildConfig::FoodType>(tables->GetFoodTypeByFoodId(GetTId()));
}

uint32_t CoffeeBuildFoodData::GetFoodCost() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodCost, 0);
    return groupTempleteData ? groupTempleteData->food_cost : 0u;
}

uint32_t CoffeeBuildFoodData::GetFoodPriceWithPopular() {
    HOTFIX_FN(CoffeeBuildFoodData, GetFoodPriceWithPopular, 0);
    // A base price of 120 with a surcharge of 30 gives 150; without a FOOD row the base is 0 and
    // only the surcharge is left.
    return GetFoodPrice() + ModelManager::GetRequired<CoffeeBuildModule>()->GetPopularAddPrice(this);
}

}  // namespace client
