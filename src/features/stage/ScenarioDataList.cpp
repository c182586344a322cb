/*
 * Keeps chapters in a sorted vector and finds them by linear search. It also routes server
 * records: a stage record is offered to one chapter after another until one accepts it, while a
 * chapter record goes to the chapter whose template id equals the record's id. Both return false
 * when nothing matches.
 */
#include "features/stage/ScenarioDataList.h"

#include <algorithm>

#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "protocol/messages/CardMessages.h"

namespace client {

namespace {

// A chapter without a row counts as order 0, the lowest unsigned value, and so sorts to the front.
uint32_t ChapterOrderOf(const std::shared_ptr<SingleScenarioData>& chapter) {
    return chapter && chapter->GetTemplate() ? chapter->GetTemplate()->scenario_order : 0;
}

}  // namespace

ScenarioDataList::ScenarioDataList() { HOTFIX_CTOR(ScenarioDataList, 0); }

void ScenarioDataList::AddSingleScenarioData(std::shared_ptr<SingleScenarioData> chapter) {
    HOTFIX_VOID(ScenarioDataList, AddSingleScenarioData, 0, chapter);
    scenarioDataList.push_back(std::move(chapter));
    // Sorting after each insertion lets chapters arrive in any sequence: adding order 2 to 1, 3
    // gives 1, 2, 3. std::sort is not stable, so chapters of equal order may swap places.
    std::sort(scenarioDataList.begin(), scenarioDataList.end(),
              [](const auto& a, const auto& b) { return ChapterOrderOf(a) < ChapterOrderOf(b); });
}

std::shared_ptr<SingleScenarioData> ScenarioDataList::GetSingleScenarioData(uint32_t sceId) {
    HOTFIX_FN(ScenarioDataList, GetSingleScenarioData, 0, sceId);
    for (const auto& chapter : scenarioDataList)
        if (chapter->GetTemplate() && chapter->GetTemplate()->id == sceId) return chapter;
    return nullptr;
}

bool ScenarioDataList::SetSingleTollgateDataByServerTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record) {
    HOTFIX_FN(ScenarioDataList, SetSingleTollgateDataByServerTollgate, 0, record);
    for (const auto& chapter : scenarioDataList)
        if (chapter->SetSingleTollgateDataByServerTollgate(record)) return true;
    return false;
}

bool ScenarioDataList::SetPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record) {
    HOTFIX_FN(ScenarioDataList, SetPBChapterRecordData, 0, record);
    if (!record) return false;
    for (const auto& chapter : scenarioDataList) {
        if (chapter->GetTemplate() && chapter->GetTemplate()->id == record->id) {
            chapter->SetPBChapterRecordData(record);
            return true;
        }
    }
    return false;
}

}  // namespace client
