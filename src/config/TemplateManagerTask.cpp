// TemplateManager, task family: tasks and achievements.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TaskTables.h"

// The rows kept in mDicAchievement are TASK rows; the ACHIEVEMENT rows go to mDicAchievementType
// instead. Replace is the opposite of the rule for the tales tables: when id 7 comes twice, the
// later row is the one served.
void TemplateManager::OnLoadAchievement(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TASK_ARRAY>(mDicAchievement, obj, Repeat::Replace, "OnLoadAchievement", pathName);
}

void TemplateManager::OnLoadAchievementType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACHIEVEMENT_ARRAY>(mDicAchievementType, obj, Repeat::Replace, "OnLoadAchievementType",
                                              pathName);
}

void TemplateManager::OnLoadTaskScore(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DAILYREWARDS_ARRAY>(mDicTaskScore, obj, Repeat::Replace, "OnLoadTaskScore", pathName);
}

tvrtemplate::TASK* TemplateManager::GetAchievementByID(uint32_t id) { return Get(mDicAchievement, id); }

tvrtemplate::ACHIEVEMENT* TemplateManager::GetAchievementTypeByID(uint32_t id) {
    return Get(mDicAchievementType, id);
}

tvrtemplate::DAILYREWARDS* TemplateManager::GetTaskScoreByID(uint32_t id) { return Get(mDicTaskScore, id); }

// Builds a new list on each call, so changing it leaves the dictionary alone. It holds shared
// pointers: a caller that keeps the list keeps its rows alive, which the plain pointer from
// GetAchievementByID does not do.
std::vector<std::shared_ptr<tvrtemplate::TASK>> TemplateManager::GetAchievementList() const {
    return templatemanager_detail::RowsOf(mDicAchievement);
}

std::vector<std::shared_ptr<tvrtemplate::DAILYREWARDS>> TemplateManager::GetTaskScoreList() const {
    return templatemanager_detail::RowsOf(mDicTaskScore);
}
