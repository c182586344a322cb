#pragma once
// The chapter tree: every chapter and stage of the game, grouped by chapter type (the groups in
// the order their type first occurs in the CHAPTER table), and the lookups across chapters. The
// stage model makes the one tree; every search is a plain walk, groups, chapters, stages in order.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "features/stage/ScenarioDataList.h"
#include "features/stage/TollgateType.h"

namespace client {

class TollgateDataRoot {
public:
    using TollgateDataDic = std::vector<std::pair<TollgateType, std::shared_ptr<ScenarioDataList>>>;

    TollgateDataRoot();
    void Init();
    uint32_t GetQuickBattleMinStar();
    uint32_t GetFreeQuickBattleMinStar();
    static bool CheckTollgateId(uint32_t stageId, bool isShowTips);
    TollgateDataDic& GetTollgateDataDic();
    std::shared_ptr<SingleScenarioData> GetSingleScenarioData(uint32_t sceId);
    std::shared_ptr<SingleTollgateData> GetSingleTollgateData(uint32_t stageId);
    std::shared_ptr<SingleTollgateData> GetSingleTollgateClass(uint32_t stageId);
    std::shared_ptr<SingleScenarioData> GetSingleScenarioDataByStageId(uint32_t stageId);
    std::shared_ptr<SingleScenarioData> GetSingleScenarioDataByOrder(uint32_t order, TollgateType tollgateType);
    uint32_t GetScenarioindexByStageId(uint32_t stageId);
    bool IsEndStageIdByScenario(uint32_t stageId);
    std::shared_ptr<SingleScenarioData> GetNextSingleScenarioData(uint32_t stageId);
    std::shared_ptr<SingleTollgateData> GetNextSingleTollgateClass(uint32_t stageId);
    bool IsAlreadySuccessComplete(uint32_t stageId);
    bool IsCompleteAllStageBySceId(uint32_t sceId);
    bool CheckTollgateOpenCondition(uint32_t stageId);
    bool CheckEnterTollgateCondition(uint32_t stageId, uint32_t times, bool isShowTips);
    bool CheckQuickCompleteCondition(uint32_t stageId, uint32_t times, bool isShowTips);
    void AddTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record);
    void AddPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record);
    uint32_t GetScenarioCount(TollgateType tollgateType);
    uint32_t GetOpenCount(TollgateType tollgateType);
    uint32_t GetOpenScenarioCount(TollgateType tollgateType);
    uint32_t GetLastOpenSceId(TollgateType tollgateType);
    uint32_t GetLastOpenStageId(TollgateType tollgateType);
    uint32_t GetAllCompleteStageCount(TollgateType tollgateType);
    uint32_t GetSceOrderByOpenIndex(int32_t index, TollgateType tollgateType);
    uint32_t GetSceOrderByIndex(int32_t index, TollgateType tollgateType);

private:
    std::shared_ptr<ScenarioDataList> GroupOf(TollgateType tollgateType);
    uint32_t SceOrderAt(int32_t index, TollgateType tollgateType, bool enterableOnly);

    uint32_t mQuickBattleMinStar = 0;
    uint32_t mFreeQuickBattleMinStar = 0;
    TollgateDataDic tollgateDataDic;
};

}  // namespace client
