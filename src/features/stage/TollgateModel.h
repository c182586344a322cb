#pragma once
// The stage map's model: the one chapter tree, the stage last started and the stage the map
// returns to, the server's stage and chapter records, the red dots of the stage entry, and the
// opening of the chapter map.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateType.h"

namespace tvrprotocol {
struct PBTollgateRequestACK;
struct PBTollgateRecordACK;
struct PBTollgateRecordModifyNOTIFY;
struct PBTollgateResetACK;
struct PBQuickBattleACK;
struct PBChapterRecordACK;
struct PBChapterRecordModifyNOTIFY;
struct PBChapterRewardACK;
struct PBBattleStoryACK;
}  // namespace tvrprotocol

namespace client {

// What the listeners hear; named after the message that caused it.
enum class TollgateModelType : int32_t {
    PBTollgateRequestACK = 0,
    PBTollgateRecordACK = 1,
    PBTollgateRecordModifyNOTIFY = 2,
    PBQuickBattleACK = 3,
    PBTollgateResetACK = 4,
    PBChapterRewardACK = 5,
    PBChapterRecordACK = 6,
};

class TollgateModel : public IModel {
public:
    static constexpr const char* MAP_VIEW_NAME = "UILevel_3DMap";
    // The tip of a locked stage.
    static constexpr uint32_t kTextStageLocked = 34;

    // Starts the serving battle of a stage; the battle above installs it.
    using EnterBattleHook = Hook<void(uint32_t tollgateId)>;
    static inline EnterBattleHook sEnterBattleHook{"TollgateModel:OnPBTollgateRequestACK"};

    TollgateModel();
    TollgateDataRoot* GetTollgateDataRoot();
    // Opens the chapter map, unless the parameter (a stage id or a link to one) names a locked stage.
    void Enter(std::any param);
    bool IsShowRedPoint();
    bool IsShowRedPointBySceId(uint32_t sceId);
    // The box index counts from 0.
    bool IsShowRedPointBySceIdAndIndex(uint32_t sceId, uint32_t index);
    uint32_t GetSelectStageId();
    // Also moves the map focus.
    void SetSelectStageId(uint32_t stageId);
    uint32_t GetSelectEnterStageId();
    void SetSelectEnterStageId(uint32_t stageId);
    // The selected stage, under the name the serving battle reads.
    uint32_t GetSelectedTollgateId();
    bool IsOpenByStageId(uint32_t stageId);
    bool IsCompleteByStageId(uint32_t stageId);
    uint32_t GetAllCompleteStageCount(TollgateType tollgateType);
    void AddTollgates(const std::vector<std::shared_ptr<tvrprotocol::PBTollgateRecordData>>& records);
    void AddTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record);
    // A story stage counted complete at once, before the server's record comes.
    void AddTollgate(uint32_t stageId);
    void AddPBChapterRecordDatas(const std::vector<std::shared_ptr<tvrprotocol::PBChapterRecordData>>& records);
    void AddPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record);

    void OnGetTollgateInfoACK(std::shared_ptr<tvrprotocol::PBTollgateRecordACK> ack);
    void OnUpdateTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordModifyNOTIFY> notify);
    void OnPBTollgateRequestACK(std::shared_ptr<tvrprotocol::PBTollgateRequestACK> ack);
    void OnPBTollgateResetACK(std::shared_ptr<tvrprotocol::PBTollgateResetACK> ack);
    void OnPBQuickBattleACK(std::shared_ptr<tvrprotocol::PBQuickBattleACK> ack);
    void OnPBChapterRecordACK(std::shared_ptr<tvrprotocol::PBChapterRecordACK> ack);
    void OnPBChapterRecordModifyNOTIFY(std::shared_ptr<tvrprotocol::PBChapterRecordModifyNOTIFY> notify);
    void OnPBChapterRewardACK(std::shared_ptr<tvrprotocol::PBChapterRewardACK> ack);
    void OnPBBattleStoryACK(std::shared_ptr<tvrprotocol::PBBattleStoryACK> ack);

private:
    uint32_t nowSelectStageId = 0;
    uint32_t nowEnterSelectStageId = 0;
    std::shared_ptr<TollgateDataRoot> mTollgateDataRoot;
};

}  // namespace client
