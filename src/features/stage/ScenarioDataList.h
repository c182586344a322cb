/*
 * Declares an ordered collection of chapters that finds them by id and passes server records on to
 * the chapter concerned.
 */
#pragma once
// The chapters of one type, kept sorted by their order.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/stage/SingleScenarioData.h"

namespace client {

class ScenarioDataList {
public:
    ScenarioDataList();
    void AddSingleScenarioData(std::shared_ptr<SingleScenarioData> chapter);
    std::shared_ptr<SingleScenarioData> GetSingleScenarioData(uint32_t sceId);
    bool SetSingleTollgateDataByServerTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record);
    bool SetPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record);

    // Public, so code that appends here directly skips the sort in AddSingleScenarioData.
    std::vector<std::shared_ptr<SingleScenarioData>> scenarioDataList;
};

}  // namespace client
