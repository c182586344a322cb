#include "features/stage/TollgateDataRoot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

SingleScenarioData::SingleScenarioData(uint32_t sceId, std::vector<uint32_t> stageIds, bool canEnter)
    : mSceId(sceId), mStageIds(std::move(stageIds)), mCanEnter(canEnter) {
    HOTFIX_CTOR(SingleScenarioData, 0, sceId, stageIds, canEnter);
}

uint32_t SingleScenarioData::GetScenarioId() {
    HOTFIX_FN(SingleScenarioData, GetScenarioId, 0);
    return mSceId;
}

bool SingleScenarioData::HasStage(uint32_t tollgateId) {
    HOTFIX_FN(SingleScenarioData, HasStage, 0, tollgateId);
    return std::find(mStageIds.begin(), mStageIds.end(), tollgateId) != mStageIds.end();
}

bool SingleScenarioData::CheckEnterTollgateCondition(bool isShowTips) {
    HOTFIX_FN(SingleScenarioData, CheckEnterTollgateCondition, 0, isShowTips);
    StandIn::Record("SingleScenarioData.CheckEnterTollgateCondition(" + std::to_string(mSceId) + ", " +
                    (isShowTips ? "true" : "false") + ")");
    return mCanEnter;
}

TollgateDataRoot::TollgateDataRoot() { HOTFIX_CTOR(TollgateDataRoot, 0); }

std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetSingleScenarioData(uint32_t sceId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleScenarioData, 0, sceId);
    for (const auto& scenario : mScenarios)
        if (scenario->GetScenarioId() == sceId) return scenario;
    return nullptr;
}

std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetSingleScenarioDataByStageId(uint32_t tollgateId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleScenarioDataByStageId, 0, tollgateId);
    for (const auto& scenario : mScenarios)
        if (scenario->HasStage(tollgateId)) return scenario;
    return nullptr;
}

void TollgateDataRoot::StandInAddScenario(uint32_t sceId, std::vector<uint32_t> stageIds, bool canEnter) {
    HOTFIX_VOID(TollgateDataRoot, StandInAddScenario, 0, sceId, stageIds, canEnter);
    mScenarios.push_back(std::make_shared<SingleScenarioData>(sceId, std::move(stageIds), canEnter));
}

}  // namespace client
