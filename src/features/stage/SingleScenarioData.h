/*
 * Ties one chapter's table row to a shared list of stage objects and a shared server record, and
 * declares the queries that combine them: stars, reward boxes, stage positions and entry checks.
 * The 3D map view walks the stage list by position, reads each stage's lock and completion, and
 * asks IsOpen before it switches chapter.
 */
#pragma once
// One chapter: its CHAPTER row, its stages in play order and the server's record of it (stars,
// claimed boxes). Lookups across chapters go to the stage model's one chapter tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/stage/SingleTollgateData.h"

namespace tvrprotocol {
struct PBChapterRecordData;
struct PBTollgateRecordData;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct CHAPTER;
}

namespace client {

class SingleScenarioData {
public:
    explicit SingleScenarioData(tvrtemplate::CHAPTER* row);

    void SetTollgateList();
    tvrtemplate::CHAPTER* GetTemplate();
    std::string GetOrderName();
    std::string GetName();
    std::string GetTitleName();
    // Handed out by reference, so a caller's edit changes the chapter itself. The 3D map view uses
    // a stage's position here as its map point number, so reordering the list moves stages on the
    // map.
    std::vector<std::shared_ptr<SingleTollgateData>>& GetSingleTollgateDataList();
    void AddSingleTollgateData(std::shared_ptr<SingleTollgateData> stage);
    void SetPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record);
    std::shared_ptr<tvrprotocol::PBChapterRecordData> GetPBChapterRecordData();
    // Boxes are numbered from 1.
    bool IsAlreadyReveiceRewardBox(uint32_t index);
    bool IsCanReveiceRewardBox(uint32_t index);
    uint32_t GetAllStar();
    std::shared_ptr<SingleTollgateData> GetSingleTollgateData(uint32_t stageId);
    bool IsLastStageId(uint32_t stageId);
    bool IsLastStoryId(uint32_t stageId);
    uint32_t GetStoryCount();
    uint32_t GetStoryIndex(uint32_t stageId);
    std::shared_ptr<SingleTollgateData> SetSingleTollgateDataByStoryIndex(int32_t index);
    uint32_t GetStageIndex(uint32_t stageId);
    uint32_t GetNowCanPlayMaxStageIndex();
    uint32_t GetNowCanPlayMaxStageId();
    std::string GetStageNameFormChaper_TypeAndSceOrderAndBattleOrderAndNameByStageId(uint32_t stageId);
    bool SetSingleTollgateDataByServerTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record);
    bool IsAllComplete();
    // The 3D map view needs this together with IsAllComplete before it shows the extra point after
    // the last stage.
    bool isExistNext();
    bool IsOpen();
    bool CheckEnterTollgateCondition(bool isShowTips);
    bool CheckTime(bool isShowTips);
    bool CheckPlayerLevel(bool isShowTips);
    bool CheckPreBattle(bool isShowTips);

private:
    // Raw pointer, null until set; the 3D map view tests it before reading a field.
    tvrtemplate::CHAPTER* sceTemplate = nullptr;
    std::vector<std::shared_ptr<SingleTollgateData>> tollgateList;
    std::shared_ptr<tvrprotocol::PBChapterRecordData> mPBChapterRecordData;
};

}  // namespace client
