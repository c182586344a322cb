#include "features/stage/TollgateModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/player/InnerLinkAtomItem.h"
#include "protocol/messages/CardMessages.h"

namespace client {

TollgateModel::TollgateModel() { HOTFIX_CTOR(TollgateModel, 0); }

void TollgateModel::Enter(std::any param) {
    HOTFIX_VOID(TollgateModel, Enter, 0, param);
    std::string what = "none";
    if (const auto* id = std::any_cast<uint32_t>(&param)) what = std::to_string(*id);
    if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link)
        what = "link " + (*link)->ToString();
    StandIn::Record("TollgateModel.Enter(" + what + ")");
}

void TollgateModel::OnPBTollgateRequestACK(std::shared_ptr<tvrprotocol::PBTollgateRequestACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBTollgateRequestACK, 0, ack);
    if (!ack) return;
    mSelectedTollgateId = ack->tollgate_id;
    sEnterBattleHook(ack->tollgate_id);
    InvokeDelegates(0, std::any(ack->tollgate_id));
}

uint32_t TollgateModel::GetSelectedTollgateId() {
    HOTFIX_FN(TollgateModel, GetSelectedTollgateId, 0);
    return mSelectedTollgateId;
}

TollgateDataRoot* TollgateModel::GetTollgateDataRoot() {
    HOTFIX_FN(TollgateModel, GetTollgateDataRoot, 0);
    return mDataRoot.get();
}

bool TollgateModel::IsCompleteByStageId(uint32_t stageId) {
    HOTFIX_FN(TollgateModel, IsCompleteByStageId, 0, stageId);
    return mCompleteStages.count(stageId) != 0;
}

void TollgateModel::StandInSetStageComplete(uint32_t stageId, bool complete) {
    HOTFIX_VOID(TollgateModel, StandInSetStageComplete, 0, stageId, complete);
    if (complete)
        mCompleteStages.insert(stageId);
    else
        mCompleteStages.erase(stageId);
}

uint32_t TollgateModel::GetAllCompleteStageCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateModel, GetAllCompleteStageCount, 0, tollgateType);
    auto it = mStandInCompleteStages.find(tollgateType);
    return it == mStandInCompleteStages.end() ? 0 : it->second;
}

void TollgateModel::StandInSetCompleteStageCount(TollgateType tollgateType, uint32_t count) {
    HOTFIX_VOID(TollgateModel, StandInSetCompleteStageCount, 0, tollgateType, count);
    mStandInCompleteStages[tollgateType] = count;
}

}  // namespace client
