#pragma once
// The stage map's data. Stand-in (docs/stand-ins.md): the scenarios and their stages are what a
// test put in; entering one is allowed or not as the test said.
#include <cstdint>
#include <memory>
#include <vector>

namespace client {

class SingleScenarioData {
public:
    SingleScenarioData(uint32_t sceId, std::vector<uint32_t> stageIds, bool canEnter);
    uint32_t GetScenarioId();
    bool HasStage(uint32_t tollgateId);
    // Recorded with the tips flag ("SingleScenarioData.CheckEnterTollgateCondition(3, false)").
    bool CheckEnterTollgateCondition(bool isShowTips);

private:
    uint32_t mSceId;
    std::vector<uint32_t> mStageIds;
    bool mCanEnter;
};

class TollgateDataRoot {
public:
    TollgateDataRoot();
    // The scenario of that CHAPTER row id, none when there is none.
    std::shared_ptr<SingleScenarioData> GetSingleScenarioData(uint32_t sceId);
    // The scenario holding the stage of that BATTLE row id, none when there is none.
    std::shared_ptr<SingleScenarioData> GetSingleScenarioDataByStageId(uint32_t tollgateId);

    void StandInAddScenario(uint32_t sceId, std::vector<uint32_t> stageIds, bool canEnter);

private:
    std::vector<std::shared_ptr<SingleScenarioData>> mScenarios;
};

}  // namespace client
