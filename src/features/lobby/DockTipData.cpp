/*
 * Gives each kind of dock tip its reaction to a tap and its reason to go away. Task and
 * achievement tips share two helpers: one compares the config row's task type before a view is
 * opened, the other asks the achievement model whether the reward was claimed. The message tip
 * instead keeps its own flag, which its tap sets.
 */
#include "features/lobby/DockTipData.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/TaskTables.h"
#include "core/ModelManager.h"
#include "engine/scene/GameObject.h"
#include "features/activity/AchievementItem.h"
#include "features/activity/AchievementModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Whether the tip's task has a TASK row of that kind.
bool DockTaskRowOfType(const std::shared_ptr<AchievementItem>& item, uint32_t taskType) {
    if (!item) return false;
    const tvrtemplate::TASK* row = TemplateManager::GetInstance()->GetAchievementByID(item->GetAchievementID());
    // A missing row counts as no match, so the tap then does nothing.
    return row && row->task_type == taskType;
}

bool DockTaskRewarded(const std::shared_ptr<AchievementItem>& item) {
    if (!item) return false;
    // The state is read from the model's current record with this id, not from the tip's item, so
    // a claim counts even if the tip holds an older record.
    auto current = ModelManager::GetRequired<AchievementModel>()->GetAchievementItemByID(item->GetAchievementID());
    return current && current->GetAchievementState() == AchievementState::Rewarded;
}

}  // namespace

DockTipData::DockTipData() { HOTFIX_CTOR(DockTipData, 0); }

void DockTipData::OnClickItem() { HOTFIX_VOID(DockTipData, OnClickItem, 0); }

bool DockTipData::IsFinished() {
    HOTFIX_FN(DockTipData, IsFinished, 0);
    return false;
}

HOTFIX_EXPOSE(DockTipData, showType);

TaskDockTipData::TaskDockTipData() { HOTFIX_CTOR(TaskDockTipData, 0); }

void TaskDockTipData::OnClickItem() {
    HOTFIX_VOID(TaskDockTipData, OnClickItem, 0);
    // Type 1 is what opens the daily view; the achievement tip below asks for type 0.
    if (DockTaskRowOfType(mItem, 1)) UIManager::GetInstance()->Show("uitask_daily", {});
}

bool TaskDockTipData::IsFinished() {
    HOTFIX_FN(TaskDockTipData, IsFinished, 0);
    return DockTaskRewarded(mItem);
}

AchievementDockTipData::AchievementDockTipData() { HOTFIX_CTOR(AchievementDockTipData, 0); }

void AchievementDockTipData::OnClickItem() {
    HOTFIX_VOID(AchievementDockTipData, OnClickItem, 0);
    if (DockTaskRowOfType(mItem, 0)) UIManager::GetInstance()->Show("uiachievement", {});
}

bool AchievementDockTipData::IsFinished() {
    HOTFIX_FN(AchievementDockTipData, IsFinished, 0);
    return DockTaskRewarded(mItem);
}

IMessageDockTipData::IMessageDockTipData(uint32_t id) : messageId(id) { HOTFIX_CTOR(IMessageDockTipData, 0, id); }

void IMessageDockTipData::Set(engine::GameObject* item) {
    HOTFIX_VOID(IMessageDockTipData, Set, 0, item);
    obj = engine::Ref<engine::GameObject>(item);
}

void IMessageDockTipData::OnClickItem() {
    HOTFIX_VOID(IMessageDockTipData, OnClickItem, 0);
    // Without a message row no conversation opens, but the banner is still taken down below.
    if (TemplateManager::GetInstance()->GetMESSAGEById(messageId))
        UIManager::GetInstance()->Show("uiimessage_conversation", std::any(messageId));
    // The reference is empty if Set was not called; the tip still ends as finished, through the
    // flag.
    if (obj) engine::DestroyImmediate(obj.get());
    // Clearing the reference keeps a second tap from destroying the banner again.
    obj = {};
    isFinish = true;
}

bool IMessageDockTipData::IsFinished() {
    HOTFIX_FN(IMessageDockTipData, IsFinished, 0);
    return isFinish;
}


HOTFIX_EXPOSE(TaskDockTipData, mItem, BaseProxy_OnClickItem, BaseProxy_IsFinished);
HOTFIX_EXPOSE(AchievementDockTipData, mItem, BaseProxy_OnClickItem, BaseProxy_IsFinished);
HOTFIX_EXPOSE(IMessageDockTipData, messageId, isFinish, Set, OnClickItem, IsFinished, BaseProxy_OnClickItem,
              BaseProxy_IsFinished);

}  // namespace client
