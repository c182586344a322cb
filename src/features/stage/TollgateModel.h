#pragma once
// The stage map's model. Stand-in (docs/stand-ins.md): entering is recorded with what it was
// given; the data root holds what a test put in; no map opens.
#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "core/IModel.h"
#include "features/stage/TollgateDataRoot.h"

namespace client {

enum class TollgateType : int32_t { Normal = 1, Activity = 2, Player = 3 };

class TollgateModel : public IModel {
public:
    TollgateModel();
    // Recorded: "TollgateModel.Enter(5)" for a stage id, "(link 1,5)" for an inner link, "(none)".
    void Enter(std::any param);
    TollgateDataRoot* GetTollgateDataRoot();
    // The completed stages of a chapter type: what a test set (StandInSetCompleteStageCount), 0 otherwise.
    uint32_t GetAllCompleteStageCount(TollgateType tollgateType);
    void StandInSetCompleteStageCount(TollgateType tollgateType, uint32_t count);

private:
    std::shared_ptr<TollgateDataRoot> mDataRoot = std::make_shared<TollgateDataRoot>();
    std::map<TollgateType, uint32_t> mStandInCompleteStages;
};

}  // namespace client
