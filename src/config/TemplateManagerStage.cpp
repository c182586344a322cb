// TemplateManager, stage family: battles, chapters, drops, chests, battle units, battle stories, events.
#include "config/TemplateManager.h"

#include <algorithm>

#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/StageTables.h"

namespace {

// Every row under its id, a later row replacing the stored one in its place; an empty item is
// skipped.
template <class Array, class Index>
void StoreEachById(Index& index, const Array& table) {
    // Reserves for the case where no incoming id is stored yet. With 30 rows present and 20
    // arriving it asks for 50, which is more than needed when ids repeat.
    index.reserve(index.size() + table.items.size());
    for (const auto& row : table.items)
        if (row) index.Set(row->id, row);
}

}  // namespace

void TemplateManager::OnLoadBATTLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BATTLE_ARRAY>(mDictBATTLE, obj, Repeat::Replace, "OnLoadBATTLE", pathName);
}

void TemplateManager::OnLoadCHAPTER(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHAPTER_ARRAY>(mDictCHAPTER, obj, Repeat::Replace, "OnLoadCHAPTER", pathName);
}

void TemplateManager::OnLoadDROP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DROP_ARRAY>(mDictDROP, obj, Repeat::Replace, "OnLoadDROP", pathName);
}

void TemplateManager::OnLoadCHEST(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHEST_ARRAY>(mDictCHEST, obj, Repeat::Replace, "OnLoadCHEST", pathName);
}

// Events, battle units and battle stories go through StoreEachById, which takes neither path nor
// loader name, so the path parameter stays unnamed. A null from AsTable leaves the index
// unchanged.
void TemplateManager::OnLoadEvent(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::EVENT_ARRAY>(obj)) StoreEachById(mEventDic, *table);
}

void TemplateManager::OnLoadBattleUnit(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::BATTLEUNIT_ARRAY>(obj)) StoreEachById(mBattleUnitDic, *table);
}

void TemplateManager::OnLoadBattleStory(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::BATTLE_STORY_ARRAY>(obj)) StoreEachById(mBattleStoryDic, *table);
}

tvrtemplate::BATTLE* TemplateManager::GetBattleById(uint32_t id) { return Find(mDictBATTLE, id); }

tvrtemplate::CHAPTER* TemplateManager::GetCHAPTERById(uint32_t id) { return Find(mDictCHAPTER, id); }

tvrtemplate::DROP* TemplateManager::GetDROPById(uint32_t id) { return Find(mDictDROP, id); }

tvrtemplate::CHEST* TemplateManager::GetCHESTById(uint32_t id) { return Find(mDictCHEST, id); }

// Answers the reverse question by searching, since chapters list their battles but no index leads
// from battle to chapter. With chapter 1 holding 101 and 102 and chapter 2 holding 102 and 103,
// battle 102 gives chapter 1, 103 gives chapter 2 and 999 gives nullptr. A battle should therefore
// belong to one chapter if the order of the index is not to decide.
tvrtemplate::CHAPTER* TemplateManager::GetCHAPTERByBattleId(uint32_t battleId) {
    for (const auto& [id, chapter] : mDictCHAPTER) {
        // Bound by reference so that the battle list is not copied for each chapter visited.
        const auto& battles = chapter->battle_list;
        if (std::find(battles.begin(), battles.end(), battleId) != battles.end()) return chapter.get();
    }
    return nullptr;
}

tvrtemplate::EVENT* TemplateManager::GetEventById(uint32_t id) { return Get(mEventDic, id); }

tvrtemplate::BATTLEUNIT* TemplateManager::GetBattleUnitById(uint32_t id) { return Get(mBattleUnitDic, id); }

tvrtemplate::BATTLE_STORY* TemplateManager::GetBattleStoryById(uint32_t id) { return Get(mBattleStoryDic, id); }

// Returns the lines of a group in index order, not sorted by any field. The shared pointers keep
// the lines alive after a reload, and an unknown group gives an empty vector.
std::vector<std::shared_ptr<tvrtemplate::BATTLE_STORY>> TemplateManager::GetBattleStoryByGroupId(
    uint32_t groupId) const {
    std::vector<std::shared_ptr<tvrtemplate::BATTLE_STORY>> lines;
    // The index is keyed by line id, so finding a group means visiting all battle stories on each
    // call.
    for (const auto& [id, line] : mBattleStoryDic)
        if (line->battle_story_group == groupId) lines.push_back(line);
    return lines;
}
