// TemplateManager, kitchen family: dishes, recipes, dish lines, tags, genres.
#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/KitchenTables.h"

void TemplateManager::OnLoadFoodArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOOD_ARRAY>(mDicFood, obj, Repeat::Unique, "OnLoadFoodArray", pathName);
}

void TemplateManager::OnLoadFoodTagArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOODTAG_ARRAY>(mDicFoodTag, obj, Repeat::Unique, "OnLoadFoodTagArray", pathName);
}

// Indexes each dish line by id and also groups the lines by unlock level. If lines A and B both
// unlock at level 3, A creates the list for 3 and B is appended to it, so a list follows load
// order.
void TemplateManager::OnLoadFoodGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::FGROUP_ARRAY>(obj);
    if (!table) return;
    mDicFoodGroup.reserve(mDicFoodGroup.size() + table->items.size());
    for (const auto& row : table->items) {
        // A refused repeat joins no level list either.
        if (!Store(mDicFoodGroup, row ? row->id : 0, row, Repeat::Unique, "OnLoadFoodGroupArray", pathName)) continue;
        // Find gives a pointer to the stored list, so push_back changes the index in place. Only
        // the first line of a level takes the other branch.
        if (auto* lines = mDicCafeLvFoodGroup.Find(row->unlock_cafelv))
            lines->push_back(row);
        else
            mDicCafeLvFoodGroup.TryAdd(row->unlock_cafelv, {row});
    }
}

void TemplateManager::OnLoadRecipeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RECIPE_ARRAY>(mDicRecipe, obj, Repeat::Unique, "OnLoadRecipeArray", pathName);
}

void TemplateManager::OnLoadFoodGenre(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOODGENRE_ARRAY>(mDicFOODGENRE, obj, Repeat::Unique, "OnLoadFoodGenre", pathName);
}

tvrtemplate::FOOD* TemplateManager::GetFoodById(uint32_t id) const { return Find(mDicFood, id); }

tvrtemplate::RECIPE* TemplateManager::GetRecipeById(uint32_t id) const { return Find(mDicRecipe, id); }

tvrtemplate::FGROUP* TemplateManager::GetFoodGroupById(uint32_t id) const { return Find(mDicFoodGroup, id); }

// Matches the level exactly: for 3 it gives the lines that unlock at 3, not those of 1 and 2. The
// reference leads into the index, and a later load may append to that list, so do not hold
// iterators across a load.
const std::vector<std::shared_ptr<tvrtemplate::FGROUP>>& TemplateManager::GetUnLockFoodGroupByCafeLv(
    uint32_t cafeLv) const {
    static const std::vector<std::shared_ptr<tvrtemplate::FGROUP>> NONE;
    const auto* lines = mDicCafeLvFoodGroup.Find(cafeLv);
    return lines ? *lines : NONE;
}

// Scans the lines and their dish lists on each call, so keep the result when asking for several
// facts about one dish. A dish on two lines gets the first in index order.
tvrtemplate::FGROUP* TemplateManager::GetFoodGroupByFoodId(uint32_t foodId) const {
    for (const auto& entry : mDicFoodGroup) {
        const std::vector<uint32_t>& foods = entry.second->food_id;
        if (std::find(foods.begin(), foods.end(), foodId) != foods.end()) return entry.second.get();
    }
    return nullptr;
}

// A dish on no line gives FoodType::Num, which callers must handle before using the result as a
// real type. The line's number is cast without a range check.
TemplateManager::FoodType TemplateManager::GetFoodTypeByFoodId(uint32_t id) const {
    const tvrtemplate::FGROUP* line = GetFoodGroupByFoodId(id);
    return line ? static_cast<FoodType>(line->food_type) : FoodType::Num;
}

// The 0 for a dish on no line reads the same as a line whose food_rare is 0.
uint32_t TemplateManager::GetFoodRarityByFoodId(uint32_t id) const {
    const tvrtemplate::FGROUP* line = GetFoodGroupByFoodId(id);
    return line ? line->food_rare : 0;
}

tvrtemplate::FOODTAG* TemplateManager::GetFoodTagById(uint32_t id) const { return Find(mDicFoodTag, id); }

tvrtemplate::FOODGENRE* TemplateManager::GetFoodGenreById(uint32_t id) const { return Find(mDicFOODGENRE, id); }

// The ids returned are the index keys, which StoreById took from the rows. With no genre of that
// type the list is empty.
std::vector<uint32_t> TemplateManager::GetFoodGenreListByFoodType(uint32_t foodType) const {
    std::vector<uint32_t> genres;
    for (const auto& [id, genre] : mDicFOODGENRE)
        if (genre->food_type == foodType) genres.push_back(id);
    return genres;
}
