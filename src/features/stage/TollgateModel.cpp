/*
 * Feeds the server's stage and chapter records into one shared chapter tree, answers lock,
 * completion and red-dot questions from that tree, and tells listeners when a reply has come in. A
 * handler that carries records stores them before it calls InvokeDelegates, so a listener that
 * reads the tree already sees the new state. Apart from the tree, the only state is a pair of
 * stage ids, the selected stage and the one the map enters at. A story reply takes a different
 * path: the tutorial is asked first, and otherwise its items go to a reward dialog.
 */
#include "features/stage/TollgateModel.h"

#include <algorithm>

#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/tutorial/TutorialModel.h"
#include "core/ModelManager.h"
#include "protocol/messages/CardMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Rewards of a story stage that the phone shows instead: a message and a call.
constexpr uint32_t kStageRewardMessage = 55;
constexpr uint32_t kStageRewardTelephone = 52;

// Stops at the first claimable box. A null chapter, or one without its table row, counts as having
// none, so callers can pass a failed lookup straight in. Boxes are numbered from 1: three entries
// in open_starnum mean that boxes 1, 2 and 3 are asked for.
bool AnyBoxClaimable(SingleScenarioData* chapter) {
    if (!chapter || !chapter->GetTemplate()) return false;
    const size_t boxes = chapter->GetTemplate()->open_starnum.size();
    for (uint32_t box = 1; box <= boxes; ++box)
        if (chapter->IsCanReveiceRewardBox(box)) return true;
    return false;
}

}  // namespace

TollgateModel::TollgateModel() : mTollgateDataRoot(std::make_shared<TollgateDataRoot>()) { HOTFIX_CTOR(TollgateModel, 0); }

TollgateDataRoot* TollgateModel::GetTollgateDataRoot() {
    HOTFIX_FN(TollgateModel, GetTollgateDataRoot, 0);
    return mTollgateDataRoot.get();
}

// Without a parameter the map opens with no lock check. Otherwise the parameter is passed on to
// the view unchanged, so the view has to understand the same kinds of value.
void TollgateModel::Enter(std::any param) {
    HOTFIX_VOID(TollgateModel, Enter, 0, param);
    if (!param.has_value()) {
        UIManager::GetInstance()->Show(MAP_VIEW_NAME, std::any());
        return;
    }
    // 0 stands for "no stage named" and skips the lock check. The pointer form of any_cast gives
    // null when the type differs instead of throwing, and it needs an exact match: a plain int
    // holding 12 is not taken as a stage id, and the map simply opens.
    uint32_t stageId = 0;
    if (const auto* id = std::any_cast<uint32_t>(&param))
        stageId = *id;
    else if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link && (*link)->Param != 0)
        stageId = (*link)->Param;
    if (stageId != 0) {
        auto stage = mTollgateDataRoot->GetSingleTollgateData(stageId);
        // Only a stage that is found and fails CheckLock stops here with a tip. An id the tree
        // does not know falls through to the map.
        if (stage && !stage->CheckLock(false)) {
            TextManager* texts = TextManager::GetInstance();
            BubbleTipsModel::Show(texts ? texts->GetLocalizationString(kTextStageLocked, true) : std::string(), {});
            return;
        }
    }
    UIManager::GetInstance()->Show(MAP_VIEW_NAME, std::move(param));
}

bool TollgateModel::IsShowRedPoint() {
    HOTFIX_FN(TollgateModel, IsShowRedPoint, 0);
    // Chapter orders count from 1 and include n itself. Only chapters of the Normal type light
    // this dot; claimable boxes in Activity or Player chapters do not.
    const uint32_t n = mTollgateDataRoot->GetOpenScenarioCount(TollgateType::Normal);
    for (uint32_t order = 1; order <= n; ++order)
        if (AnyBoxClaimable(mTollgateDataRoot->GetSingleScenarioDataByOrder(order, TollgateType::Normal).get())) return true;
    return false;
}

bool TollgateModel::IsShowRedPointBySceId(uint32_t sceId) {
    HOTFIX_FN(TollgateModel, IsShowRedPointBySceId, 0, sceId);
    return AnyBoxClaimable(mTollgateDataRoot->GetSingleScenarioData(sceId).get());
}

bool TollgateModel::IsShowRedPointBySceIdAndIndex(uint32_t sceId, uint32_t index) {
    HOTFIX_FN(TollgateModel, IsShowRedPointBySceIdAndIndex, 0, sceId, index);
    auto chapter = mTollgateDataRoot->GetSingleScenarioData(sceId);
    // The caller's index starts at 0 while the box number starts at 1. With three thresholds,
    // index 2 passes and asks for box 3, and index 3 is refused before the chapter is asked.
    if (!chapter || !chapter->GetTemplate() || index >= chapter->GetTemplate()->open_starnum.size()) return false;
    return chapter->IsCanReveiceRewardBox(index + 1);
}

uint32_t TollgateModel::GetSelectStageId() {
    HOTFIX_FN(TollgateModel, GetSelectStageId, 0);
    return nowSelectStageId;
}

// Writes both ids, so a caller that wants them to differ must set the enter stage afterwards.
// SetSelectStageId(7) followed by SetSelectEnterStageId(9) leaves 7 selected and 9 as the enter
// stage; in the reverse order both end up as 7.
void TollgateModel::SetSelectStageId(uint32_t stageId) {
    HOTFIX_VOID(TollgateModel, SetSelectStageId, 0, stageId);
    nowSelectStageId = stageId;
    nowEnterSelectStageId = stageId;
}

uint32_t TollgateModel::GetSelectEnterStageId() {
    HOTFIX_FN(TollgateModel, GetSelectEnterStageId, 0);
    return nowEnterSelectStageId;
}

void TollgateModel::SetSelectEnterStageId(uint32_t stageId) {
    HOTFIX_VOID(TollgateModel, SetSelectEnterStageId, 0, stageId);
    nowEnterSelectStageId = stageId;
}

uint32_t TollgateModel::GetSelectedTollgateId() {
    HOTFIX_FN(TollgateModel, GetSelectedTollgateId, 0);
    return GetSelectStageId();
}

bool TollgateModel::IsOpenByStageId(uint32_t stageId) {
    HOTFIX_FN(TollgateModel, IsOpenByStageId, 0, stageId);
    auto stage = mTollgateDataRoot->GetSingleTollgateData(stageId);
    if (!stage || !stage->GetTemplate()) return false;
    // A stage opens once its single predecessor is completed, and a predecessor of 0 means it is
    // open from the start. An unknown stage or a missing table row has already been answered with
    // false.
    const uint32_t pre = stage->GetTemplate()->pre_battle_id;
    return pre == 0 || mTollgateDataRoot->IsAlreadySuccessComplete(pre);
}

bool TollgateModel::IsCompleteByStageId(uint32_t stageId) {
    HOTFIX_FN(TollgateModel, IsCompleteByStageId, 0, stageId);
    return mTollgateDataRoot->IsAlreadySuccessComplete(stageId);
}

uint32_t TollgateModel::GetAllCompleteStageCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateModel, GetAllCompleteStageCount, 0, tollgateType);
    return mTollgateDataRoot->GetAllCompleteStageCount(tollgateType);
}

void TollgateModel::AddTollgates(const std::vector<std::shared_ptr<tvrprotocol::PBTollgateRecordData>>& records) {
    HOTFIX_VOID(TollgateModel, AddTollgates, 0, records);
    for (const auto& record : records) AddTollgate(record);
}

void TollgateModel::AddTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record) {
    HOTFIX_VOID(TollgateModel, AddTollgate, 0, record);
    mTollgateDataRoot->AddTollgate(std::move(record));
}

void TollgateModel::AddTollgate(uint32_t stageId) {
    HOTFIX_VOID(TollgateModel, AddTollgate, 1, stageId);
    auto stage = mTollgateDataRoot->GetSingleTollgateData(stageId);
    // Limits the local entry to story stages with no success yet, so a stage already completed
    // keeps the record it has. The record made below carries just the id; its other fields stay at
    // their defaults.
    if (!stage || stage->IsAlreadySuccessComplete() || !stage->IsStory()) return;
    auto record = std::make_shared<tvrprotocol::PBTollgateRecordData>();
    record->id = stageId;
    mTollgateDataRoot->AddTollgate(record);
}

void TollgateModel::AddPBChapterRecordDatas(const std::vector<std::shared_ptr<tvrprotocol::PBChapterRecordData>>& records) {
    HOTFIX_VOID(TollgateModel, AddPBChapterRecordDatas, 0, records);
    for (const auto& record : records) AddPBChapterRecordData(record);
}

void TollgateModel::AddPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record) {
    HOTFIX_VOID(TollgateModel, AddPBChapterRecordData, 0, record);
    mTollgateDataRoot->AddPBChapterRecordData(std::move(record));
}

void TollgateModel::OnGetTollgateInfoACK(std::shared_ptr<tvrprotocol::PBTollgateRecordACK> ack) {
    HOTFIX_VOID(TollgateModel, OnGetTollgateInfoACK, 0, ack);
    // A null reply adds nothing, but the listeners are still told, so a screen waiting for this
    // answer is not left hanging.
    if (ack) AddTollgates(ack->tollgates);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBTollgateRecordACK));
}

void TollgateModel::OnUpdateTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordModifyNOTIFY> notify) {
    HOTFIX_VOID(TollgateModel, OnUpdateTollgate, 0, notify);
    if (notify) AddTollgate(notify->tollgate);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBTollgateRecordModifyNOTIFY));
}

void TollgateModel::OnPBTollgateRequestACK(std::shared_ptr<tvrprotocol::PBTollgateRequestACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBTollgateRequestACK, 0, ack);
    if (!ack) return;
    // The selection must be set before the hook runs, because the battle it starts reads the stage
    // through GetSelectedTollgateId. Listeners hear of it last, once the hook has returned.
    SetSelectStageId(ack->tollgate_id);
    sEnterBattleHook(ack->tollgate_id);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBTollgateRequestACK), std::any(ack->tollgate_id));
}

void TollgateModel::OnPBTollgateResetACK(std::shared_ptr<tvrprotocol::PBTollgateResetACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBTollgateResetACK, 0, ack);
    // The payload is the shared pointer itself, even when it is null. A listener has to cast to
    // exactly this shared_ptr type and then check the pointer.
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBTollgateResetACK), std::any(ack));
}

void TollgateModel::OnPBQuickBattleACK(std::shared_ptr<tvrprotocol::PBQuickBattleACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBQuickBattleACK, 0, ack);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBQuickBattleACK), std::any(ack));
}

void TollgateModel::OnPBChapterRecordACK(std::shared_ptr<tvrprotocol::PBChapterRecordACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBChapterRecordACK, 0, ack);
    if (ack) AddPBChapterRecordDatas(ack->list);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBChapterRecordACK), std::any(ack));
}

void TollgateModel::OnPBChapterRecordModifyNOTIFY(std::shared_ptr<tvrprotocol::PBChapterRecordModifyNOTIFY> notify) {
    HOTFIX_VOID(TollgateModel, OnPBChapterRecordModifyNOTIFY, 0, notify);
    if (notify) AddPBChapterRecordData(notify->data);
    // Goes out under the same kind as the full chapter list, as the enum has no separate value for
    // a single change. The payload type still differs, so a listener that reads it must try both
    // types.
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBChapterRecordACK), std::any(notify));
}

void TollgateModel::OnPBChapterRewardACK(std::shared_ptr<tvrprotocol::PBChapterRewardACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBChapterRewardACK, 0, ack);
    InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBChapterRewardACK), std::any(ack));
}

void TollgateModel::OnPBBattleStoryACK(std::shared_ptr<tvrprotocol::PBBattleStoryACK> ack) {
    HOTFIX_VOID(TollgateModel, OnPBBattleStoryACK, 0, ack);
    if (!ack) return;
    // A true result means the tutorial has taken over this reply, and no reward dialog is shown.
    if (ModelManager::GetRequired<TutorialModel>()->SendMsgToTutorial(TutorialMessageType::ACKBack,
                                                                       std::any(TutorialAckBackType::TollageStoryACK),
                                                                       std::any(ack->tollgate_id)))
        return;
    // This is a reference into the reply, so the filtering below shortens the message's own list
    // for whoever else holds it.
    auto& items = ack->items;
    if (items.empty()) return;
    // The null test comes first so that an empty entry is never dereferenced; such entries stay in
    // the list.
    std::erase_if(items, [](const auto& item) {
        return item && (item->category == kStageRewardMessage || item->category == kStageRewardTelephone);
    });
    // Checked again because the filter may have removed everything: a reply with one item of
    // category 55 and one of 52 opens no dialog.
    if (items.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", items);
    UICommonCollectionConfirm::Show(bundle, true);
}

}  // namespace client
