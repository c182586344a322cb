// TemplateManager, activity family: activities and bonuses.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/ActivityTables.h"

// Fills four id-keyed indexes from loaded config tables and hands out single rows from them by id.
// Each load handler passes its record to StoreById together with the array type it expects, the
// index to fill, and its own name and path, and asks for Repeat::Replace on a repeated id. The
// getters only look up, through Get or Find, so a table has to be loaded before its rows can be
// found. Callers receive raw pointers and do not own the rows.
void TemplateManager::OnLoadBONUS_MAIN(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_MAIN_ARRAY>(mDictBONUS_MAIN, obj, Repeat::Replace, "OnLoadBONUS_MAIN", pathName);
}

void TemplateManager::OnLoadBONUS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_ARRAY>(mDictBONUS, obj, Repeat::Replace, "OnLoadBONUS", pathName);
}

void TemplateManager::OnLoadACTIVITYITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTIVITYITEM_ARRAY>(mDicACTIVITYITEM, obj, Repeat::Replace, "OnLoadACTIVITYITEM", pathName);
}

void TemplateManager::OnLoadActivity(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTIVITY_ARRAY>(mDicACTIVITY, obj, Repeat::Replace, "OnLoadActivity", pathName);
}

tvrtemplate::ACTIVITY* TemplateManager::GetACTIVITY(uint32_t id) const { return Get(mDicACTIVITY, id); }

tvrtemplate::ACTIVITYITEM* TemplateManager::GetACTIVITYITEMById(uint32_t id) const {
    return Find(mDicACTIVITYITEM, id);
}

tvrtemplate::BONUS_MAIN* TemplateManager::GetBONUS_MAINById(uint32_t id) const { return Find(mDictBONUS_MAIN, id); }

tvrtemplate::BONUS* TemplateManager::GetBONUSById(uint32_t id) const { return Find(mDictBONUS, id); }
