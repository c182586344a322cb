// TemplateManager, stage family: battles, chapters, drops, chests, battle units, battle stories, events.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/StageTables.h"

void TemplateManager::OnLoadBATTLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BATTLE_ARRAY>(mDicBATTLE, obj, Repeat::Replace, "OnLoadBATTLE", pathName);
}

void TemplateManager::OnLoadCHAPTER(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHAPTER_ARRAY>(mDictCHAPTER, obj, Repeat::Replace, "OnLoadCHAPTER", pathName);
}

void TemplateManager::OnLoadDROP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DROP_ARRAY>(mDicDROP, obj, Repeat::Replace, "OnLoadDROP", pathName);
}

void TemplateManager::OnLoadCHEST(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHEST_ARRAY>(mDicCHEST, obj, Repeat::Replace, "OnLoadCHEST", pathName);
}

void TemplateManager::OnLoadEvent(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EVENT_ARRAY>(mDicEVENT, obj, Repeat::Replace, "OnLoadEvent", pathName);
}

void TemplateManager::OnLoadBattleUnit(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BATTLEUNIT_ARRAY>(mDicBATTLEUNIT, obj, Repeat::Replace, "OnLoadBattleUnit", pathName);
}

void TemplateManager::OnLoadBattleStory(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BATTLE_STORY_ARRAY>(mDicBATTLE_STORY, obj, Repeat::Replace, "OnLoadBattleStory", pathName);
}

tvrtemplate::CHAPTER* TemplateManager::GetCHAPTERById(uint32_t id) { return Find(mDictCHAPTER, id); }
