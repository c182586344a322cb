/*
 * Builds the list of album entries from the people and character tables and answers lookups and
 * counts against it. The list is empty until GenerateCombinedPeopleDataList has run, which Init
 * does, so lookups before that find nothing. Both counts pick their entry through
 * GetCombinedPeopleData and filter its cards by quality. GetOwnedCount also asks HasCard, which
 * reads the player's history at call time, so a new unlock needs no rebuild of the list.
 */
#include "features/drawcard/AlbumModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/drawcard/PeopleData.h"
#include "features/player/UserDataModel.h"

namespace client {

namespace {

// With isNPC set, the quality argument has no effect; otherwise 0 lets every card through and 4
// lets through only cards of quality 4.
bool AlbumQualityPasses(bool isNPC, uint32_t quality, const tvrtemplate::CHARACTER& card) {
    return isNPC || quality == 0 || card.quality == quality;
}

}  // namespace

AlbumModel::AlbumModel() { HOTFIX_CTOR(AlbumModel, 0); }

void AlbumModel::Init() {
    HOTFIX_VOID(AlbumModel, Init, 0);
    IModel::Init();
    GenerateCombinedPeopleDataList();
}

void AlbumModel::GenerateCombinedPeopleDataList() {
    HOTFIX_VOID(AlbumModel, GenerateCombinedPeopleDataList, 0);
    std::vector<std::shared_ptr<PeopleData>> entries;
    PeopleData::CharacterList others;
    if (TemplateManager* tables = TemplateManager::GetInstance()) {
        const auto& characters = tables->GetAllCharacters();
        for (const auto& [peopleId, people] : tables->GetAllPeople()) {
            if (!people) continue;
            PeopleData::CharacterList cards;
            // Cards of quality 0 or 1 get into no entry, so they appear in neither the lists nor
            // the totals.
            for (const auto& [cardId, card] : characters)
                if (card && card->people == people->id && card->quality > 1) cards.push_back(card.get());
            if (people->is_lovelevel == 1) {
                auto entry = std::make_shared<PeopleData>(people.get(), &cards);
                entry->isCombined = true;
                entries.push_back(entry);
            } else {
                others.insert(others.end(), cards.begin(), cards.end());
            }
        }
    }
    // The sort reads People->id, so it has to run before the combined entry, whose People is null,
    // is appended.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->People->id < b->People->id; });
    std::stable_sort(others.begin(), others.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    // This entry is added even when there are no other cards or no tables, so a lookup with isNPC
    // still finds one after the build.
    auto combined = std::make_shared<PeopleData>(nullptr, &others);
    combined->isCombined = true;
    entries.push_back(combined);
    mCombinedPeopleDataList = std::move(entries);
}

const std::vector<std::shared_ptr<PeopleData>>& AlbumModel::CombinedPeopleDataList() {
    HOTFIX_FN(AlbumModel, CombinedPeopleDataList, 0);
    return mCombinedPeopleDataList;
}

std::shared_ptr<PeopleData> AlbumModel::GetCombinedPeopleData(bool isNPC, uint32_t peopleId) {
    HOTFIX_FN(AlbumModel, GetCombinedPeopleData, 0, isNPC, peopleId);
    for (const auto& entry : mCombinedPeopleDataList) {
        // The null People marks the combined entry, and the check also keeps the id comparison
        // from reading through it.
        if (isNPC ? entry->People == nullptr : (entry->People && entry->People->id == peopleId)) return entry;
    }
    return nullptr;
}

int32_t AlbumModel::GetOwnedCount(bool isNPC, uint32_t peopleId, uint32_t quality, bool evolved) {
    HOTFIX_FN(AlbumModel, GetOwnedCount, 0, isNPC, peopleId, quality, evolved);
    std::shared_ptr<PeopleData> entry = GetCombinedPeopleData(isNPC, peopleId);
    if (!entry) return 0;
    int32_t count = 0;
    for (const auto* card : entry->Characters)
        if (AlbumQualityPasses(isNPC, quality, *card) && HasCard(card->id, evolved)) ++count;
    return count;
}

// The evolved flag does not change the total: a card counts once in either state.
int32_t AlbumModel::GetTotalCount(bool isNPC, uint32_t peopleId, uint32_t quality, bool evolved) {
    HOTFIX_FN(AlbumModel, GetTotalCount, 0, isNPC, peopleId, quality, evolved);
    std::shared_ptr<PeopleData> entry = GetCombinedPeopleData(isNPC, peopleId);
    if (!entry) return 0;
    return static_cast<int32_t>(std::count_if(entry->Characters.begin(), entry->Characters.end(),
                                              [&](const auto* card) { return AlbumQualityPasses(isNPC, quality, *card); }));
}

bool AlbumModel::HasCard(uint32_t id, bool evolved) {
    HOTFIX_FN(AlbumModel, HasCard, 0, id, evolved);
    return ModelManager::GetRequired<UserDataModel>()->IsHistoryCard(id, evolved);
}

HOTFIX_EXPOSE(AlbumModel, BaseProxy_Init);

}  // namespace client
