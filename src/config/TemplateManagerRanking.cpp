// TemplateManager, ranking family: ranking.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/RankingTables.h"

void TemplateManager::OnLoadRANKING_GROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RANKING_GROUP_ARRAY>(mDicRANKING_GROUP, obj, Repeat::Replace, "OnLoadRANKING_GROUP",
                                                pathName);
}

void TemplateManager::OnLoadRANKING(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RANKING_ARRAY>(mDicRANKING, obj, Repeat::Replace, "OnLoadRANKING", pathName);
}

void TemplateManager::OnLoadGeneralRankArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GENERALRANK_ARRAY>(mDicGENERALRANK, obj, Repeat::Replace, "OnLoadGeneralRankArray",
                                              pathName);
}

void TemplateManager::OnLoadRankTabArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RANK_TAB_ARRAY>(mDicRANK_TAB, obj, Repeat::Replace, "OnLoadRankTabArray", pathName);
}
