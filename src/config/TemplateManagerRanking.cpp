// TemplateManager, ranking family: ranking.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/RankingTables.h"

// Groups and rankings fill separate indexes and neither loader reads the other's, so the two
// tables can arrive in either order and may use the same ids.
void TemplateManager::OnLoadRANKING_GROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RANKING_GROUP_ARRAY>(mDictRANKING_GROUP, obj, Repeat::Replace, "OnLoadRANKING_GROUP",
                                                pathName);
}

void TemplateManager::OnLoadRANKING(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RANKING_ARRAY>(mDictRANKING, obj, Repeat::Replace, "OnLoadRANKING", pathName);
}

// Tests the record first so that a rejected one is logged with this table's message and leaves the
// stored ranks as they were. The group and ranking loaders above leave that entirely to StoreById.
void TemplateManager::OnLoadGeneralRankArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::GENERALRANK_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoad General Rank Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::GENERALRANK_ARRAY>(mDictGeneralRank, obj, Repeat::Replace, "OnLoadGeneralRankArray",
                                              pathName);
}

// Uses the same test and early return as the general ranks, but fills the tab index, which is
// separate from mDictGeneralRank.
void TemplateManager::OnLoadRankTabArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::RANK_TAB_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoad Rank Tab Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::RANK_TAB_ARRAY>(mDictGeneralRankTab, obj, Repeat::Replace, "OnLoadRankTabArray", pathName);
}

tvrtemplate::RANKING_GROUP* TemplateManager::GetRANKING_GROUPById(uint32_t id) { return Find(mDictRANKING_GROUP, id); }

tvrtemplate::RANKING* TemplateManager::GetRANKINGById(uint32_t id) { return Find(mDictRANKING, id); }

// Tabs and general ranks are read through Get, groups and rankings through Find.
tvrtemplate::RANK_TAB* TemplateManager::GetRankTabByID(uint32_t id) { return Get(mDictGeneralRankTab, id); }

tvrtemplate::GENERALRANK* TemplateManager::GetGeneralRankByID(uint32_t id) { return Get(mDictGeneralRank, id); }
