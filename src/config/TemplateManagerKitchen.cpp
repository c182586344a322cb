// TemplateManager, kitchen family: dishes, recipes, dish lines, tags, genres.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/KitchenTables.h"

void TemplateManager::OnLoadFoodArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOOD_ARRAY>(mDicFOOD, obj, Repeat::Replace, "OnLoadFoodArray", pathName);
}

void TemplateManager::OnLoadFoodTagArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOODTAG_ARRAY>(mDicFOODTAG, obj, Repeat::Replace, "OnLoadFoodTagArray", pathName);
}

void TemplateManager::OnLoadFoodGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FGROUP_ARRAY>(mDicFGROUP, obj, Repeat::Replace, "OnLoadFoodGroupArray", pathName);
}

void TemplateManager::OnLoadRecipeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RECIPE_ARRAY>(mDicRECIPE, obj, Repeat::Replace, "OnLoadRecipeArray", pathName);
}

void TemplateManager::OnLoadFoodGenre(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FOODGENRE_ARRAY>(mDicFOODGENRE, obj, Repeat::Replace, "OnLoadFoodGenre", pathName);
}
