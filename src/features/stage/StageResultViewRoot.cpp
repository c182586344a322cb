/*
 * Decides where the player goes once a stage has ended and how a stage is entered. Show starts
 * from the selected stage, may move the map focus to the following one, and then opens a result
 * view or, for a stage left without a verdict, asks the tutorial and falls back to StageToNext.
 * StageToNext picks the finished stage or its successor and passes it to ShowMap, which hands a
 * Bundle to TollgateModel. JumpIn and EntryStory cover the way into a stage. The selection and
 * progress they share live in TollgateModel.
 */
#include "features/stage/StageResultViewRoot.h"

#include <algorithm>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

std::shared_ptr<TollgateModel> ResultModel() { return ModelManager::GetRequired<TollgateModel>(); }

// May give null for an unknown id, so the callers test the result before using it.
std::shared_ptr<SingleTollgateData> ResultStage(uint32_t stageId) {
    return ResultModel()->GetTollgateDataRoot()->GetSingleTollgateData(stageId);
}

// The callers take true as the tutorial having taken over, and then skip the victory view or
// StageToNext.
bool ResultTriggerBattleAfter(uint32_t stageId) {
    return ModelManager::GetRequired<TutorialModel>()->TriggerTutorial(
        TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(stageId)));
}

// True when the two lists share at least one value; an empty list on either side gives false.
bool ResultAnyIn(const std::vector<uint32_t>& types, const std::vector<uint32_t>& list) {
    return std::any_of(types.begin(), types.end(), [&](uint32_t t) { return std::find(list.begin(), list.end(), t) != list.end(); });
}

}  // namespace

StageResultViewRoot::StageResultViewRoot() { HOTFIX_CTOR(StageResultViewRoot, 0); }

bool StageResultViewRoot::IsMapHoldDrop(SingleTollgateData* stage) {
    HOTFIX_STATIC_FN(StageResultViewRoot, IsMapHoldDrop, 0, stage);
    const tvrtemplate::DROP* drop = stage ? stage->GetDROP() : nullptr;
    if (!drop) return false;
    const std::vector<uint32_t>& hold = TemplateManager::GetInstance()->GetGlobalValueUintList(kGlobalMapHoldDropTypes);
    // The two type lists are never merged. A first entry other than 0 selects f_drop_type;
    // otherwise drop_exb_type decides alone, so {0, 5} in f_drop_type is ignored, the 5 included.
    if (!drop->f_drop_type.empty() && drop->f_drop_type.front() != 0) return ResultAnyIn(drop->f_drop_type, hold);
    return ResultAnyIn(drop->drop_exb_type, hold);
}

void StageResultViewRoot::Show(int32_t resultType, std::shared_ptr<tvrprotocol::PBBattleServingACK> verdict, bool isBack) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, Show, 1, resultType, verdict, isBack);
    // Unqualified BattleResult is the int constant here, since the enum is scoped. Only one of the
    // two last arguments is used: verdict for a battle result, isBack for anything else.
    if (resultType == BattleResult)
        Show(ResultType::BattleResult, std::any(std::move(verdict)));
    else
        Show(static_cast<ResultType>(resultType), std::any(isBack));
}

void StageResultViewRoot::Show(ResultType resultType, std::any obj) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, Show, 0, resultType, obj);
    auto model = ResultModel();
    const uint32_t s = model->GetSelectStageId();
    // The pointer form of any_cast gives null when obj holds another type, where the reference
    // form would throw.
    const bool* left = std::any_cast<bool>(&obj);
    if (resultType == ResultType::ReturnStageMap) {
        if (!left) return;
        // True goes straight back to the map at the same stage, without moving the focus or asking
        // the tutorial. False carries on to the finished-stage steps below.
        if (*left) {
            ShowMap(s, false, 0);
            return;
        }
    } else if (resultType != ResultType::BattleResult) {
        return;
    }
    // The map focus moves on after a first play of the stage.
    if (auto stage = ResultStage(s)) {
        // A story is first while it is not yet complete, because AddTollgate is called for it only
        // at the end of this method. A battle is first at exactly one completion, so its count has
        // to include the run just played.
        const bool firstStory = stage->IsStory() && !stage->IsAlreadySuccessComplete();
        const bool firstBattle = !stage->IsStory() && stage->GetCompleteTimes() == 1;
        if (firstStory || firstBattle) {
            auto next = model->GetTollgateDataRoot()->GetNextSingleTollgateClass(s);
            // Only the enter id moves; the selected id stays on the finished stage. The victory
            // view's leave button reads the first, its next and again buttons the second.
            if (next && !next->IsAlreadySuccessComplete()) model->SetSelectEnterStageId(next->GetStageId());
        }
    }
    if (resultType == ResultType::BattleResult) {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBBattleServingACK>>(&obj);
        if (!ack || !*ack) return;
        if ((*ack)->succeed) {
            // The tutorial is asked only after a win, and the victory view opens only if it
            // declines.
            if (!ResultTriggerBattleAfter(s)) UIManager::GetInstance()->Show(VICTORY_VIEW_NAME, std::any(*ack));
        } else {
            UIManager::GetInstance()->Show(LOSE_VIEW_NAME, std::any(*ack));
        }
        return;
    }
    auto stage = ResultStage(s);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // The order matters through short-circuiting: BattleAfter is tried only if the FinishTollgate
    // message was not taken, and StageToNext runs only if both return false.
    if (!tutorial->SendMsgToTutorial(TutorialMessageType::FinishTollgate, std::any(), std::any()) && !ResultTriggerBattleAfter(s))
        StageToNext(s);
    // Recording the story comes after StageToNext, whose drop test looks for a story with zero
    // completions. A replayed story sends no request; the tutorial gets its acknowledgement at
    // once.
    if (stage && stage->IsStory()) {
        if (stage->IsAlreadySuccessComplete()) {
            tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::TollageStoryACK), std::any(s));
        } else {
            MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBBattleStoryREQ(s);
            model->AddTollgate(s);
        }
    }
}

// Either stays on the finished stage or moves on to the next one with its entry open. If 6 follows
// 5, moving on is ShowMap(6, true, 5) and staying is ShowMap(5, false, 0).
void StageResultViewRoot::StageToNext(uint32_t stageId) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, StageToNext, 0, stageId);
    auto stage = ResultStage(stageId);
    if (!stage) return;
    if (stage->GetTemplate() && stage->GetTemplate()->auto_next == 0) {
        ShowMap(stageId, false, 0);
        return;
    }
    // Only stories are tested for a holding drop here. For a battle the victory view makes the
    // same test and hides its next button.
    if (stage->IsStory() && stage->GetCompleteTimes() == 0 && IsMapHoldDrop(stage.get())) {
        ShowMap(stageId, false, 0);
        return;
    }
    TollgateDataRoot* tree = ResultModel()->GetTollgateDataRoot();
    auto next = tree->GetNextSingleTollgateClass(stageId);
    auto chapter = tree->GetSingleScenarioDataByStageId(stageId);
    if (!next || !chapter || !next->GetTemplate()) {
        ShowMap(stageId, false, 0);
        return;
    }
    // A finished successor stops the walk after a story. After a battle, a finished story also
    // stops it in the next branch, while a finished battle is still opened.
    if (stage->IsStory() && next->IsAlreadySuccessComplete()) {
        ShowMap(stageId, false, 0);
    } else if (next->IsStory()) {
        if (!next->IsAlreadySuccessComplete() && tree->CheckEnterTollgateCondition(next->GetStageId(), 1, false))
            ShowMap(next->GetStageId(), true, stageId);
        else
            ShowMap(stageId, false, 0);
    } else {
        ShowMap(next->GetStageId(), true, stageId);
    }
}

void StageResultViewRoot::ShowMap(uint32_t stageId, bool isShowEntry, uint32_t preStageId) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, ShowMap, 0, stageId, isShowEntry, preStageId);
    auto model = ResultModel();
    // Both the chapter and the stage must be found; otherwise the call does nothing and the map is
    // not entered.
    if (!model->GetTollgateDataRoot()->GetSingleScenarioDataByStageId(stageId) || !ResultStage(stageId)) return;
    auto bundle = std::make_shared<Bundle>();
    // The keys are a contract with whoever reads the bundle. A preBattleId of 0 is what callers
    // pass when they do not come from another stage.
    bundle->SetValue("battleId", stageId).SetValue("preBattleId", preStageId).SetValue("isShowEntry", isShowEntry);
    model->Enter(std::any(bundle));
}

void StageResultViewRoot::JumpIn(uint32_t stageId, bool isShowEntry) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, JumpIn, 0, stageId, isShowEntry);
    auto stage = ResultStage(stageId);
    if (!stage) return;
    if (stage->IsStory()) {
        // The lock is tested even when isShowEntry is false, so a locked story still shows its
        // message box. Battles are not tested for a lock here.
        if (!stage->CheckLock(false)) {
            MsgBoxOkView::Show(kTextStoryLocked, true);
            return;
        }
        if (isShowEntry) EntryStory(stage->GetStageId());
        return;
    }
    if (isShowEntry) UIManager::GetInstance()->Show(ENTRY_VIEW_NAME, std::any(stage->GetStageId()));
}

void StageResultViewRoot::EntryStory(uint32_t stageId) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, EntryStory, 0, stageId);
    auto stage = ResultStage(stageId);
    if (!stage || !stage->GetTemplate()) return;
    const uint32_t ui = stage->GetTemplate()->if_story_UI;
    // With if_story_UI 0 the request goes out directly; with 1 it does so only for a story already
    // completed, and the name view opens before that. Any other value opens the name view each
    // time.
    if (ui == 0 || (ui == 1 && stage->IsAlreadySuccessComplete()))
        MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(stageId);
    else
        UIManager::GetInstance()->Show(STORY_NAME_VIEW_NAME, std::any(stage->GetStageId()));
}

}  // namespace client
