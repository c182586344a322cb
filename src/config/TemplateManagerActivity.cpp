// TemplateManager, activity family: activities and bonuses.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/ActivityTables.h"

void TemplateManager::OnLoadBONUS_MAIN(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_MAIN_ARRAY>(mDicBONUS_MAIN, obj, Repeat::Replace, "OnLoadBONUS_MAIN", pathName);
}

void TemplateManager::OnLoadBONUS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_ARRAY>(mDicBONUS, obj, Repeat::Replace, "OnLoadBONUS", pathName);
}

void TemplateManager::OnLoadACTIVITYITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTIVITYITEM_ARRAY>(mDicACTIVITYITEM, obj, Repeat::Replace, "OnLoadACTIVITYITEM", pathName);
}

void TemplateManager::OnLoadActivity(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTIVITY_ARRAY>(mDicACTIVITY, obj, Repeat::Replace, "OnLoadActivity", pathName);
}
