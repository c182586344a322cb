// TemplateManager, task family: tasks and achievements.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TaskTables.h"

void TemplateManager::OnLoadAchievement(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TASK_ARRAY>(mDicTASK, obj, Repeat::Replace, "OnLoadAchievement", pathName);
}

void TemplateManager::OnLoadAchievementType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACHIEVEMENT_ARRAY>(mDicACHIEVEMENT, obj, Repeat::Replace, "OnLoadAchievementType", pathName);
}

void TemplateManager::OnLoadTaskScore(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DAILYREWARDS_ARRAY>(mDicDAILYREWARDS, obj, Repeat::Replace, "OnLoadTaskScore", pathName);
}
