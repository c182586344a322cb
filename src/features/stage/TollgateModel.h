#pragma once
// The stage map's model. Stand-in (docs/stand-ins.md): entering is recorded with what it was
// given; the data root holds what a test put in; no map opens.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/stage/TollgateDataRoot.h"

namespace tvrprotocol {
struct PBTollgateRequestACK;
}

namespace client {

enum class TollgateType : int32_t { Normal = 1, Activity = 2, Player = 3 };

class TollgateModel : public IModel {
public:
    // Starts the serving battle of a stage; the battle above installs it.
    using EnterBattleHook = Hook<void(uint32_t tollgateId)>;
    static inline EnterBattleHook sEnterBattleHook{"TollgateModel:OnPBTollgateRequestACK"};

    TollgateModel();
    // The stage may be entered: it becomes the selected stage, its battle starts, and the
    // listeners hear event 0 with the id.
    void OnPBTollgateRequestACK(std::shared_ptr<tvrprotocol::PBTollgateRequestACK> ack);
    // 0 before any stage was entered.
    uint32_t GetSelectedTollgateId();
    // Recorded: "TollgateModel.Enter(5)" for a stage id, "(link 1,5)" for an inner link, "(none)".
    void Enter(std::any param);
    TollgateDataRoot* GetTollgateDataRoot();
    // Whether the player has cleared the stage: the stages a test marked (no stage data arrives
    // yet, so none otherwise).
    bool IsCompleteByStageId(uint32_t stageId);
    void StandInSetStageComplete(uint32_t stageId, bool complete);
    // The completed stages of a chapter type: what a test set (StandInSetCompleteStageCount), 0 otherwise.
    uint32_t GetAllCompleteStageCount(TollgateType tollgateType);
    void StandInSetCompleteStageCount(TollgateType tollgateType, uint32_t count);

private:
    uint32_t mSelectedTollgateId = 0;
    std::set<uint32_t> mCompleteStages;
    std::shared_ptr<TollgateDataRoot> mDataRoot = std::make_shared<TollgateDataRoot>();
    std::map<TollgateType, uint32_t> mStandInCompleteStages;
};

}  // namespace client
