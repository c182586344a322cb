/*
 * Shows the daily tasks in a dialog, with one pinned task, a recycled list of the others and a
 * score bar with reward goals, and previews a goal's rewards in a second dialog. Awake finds the
 * scene nodes, Init draws everything and starts the reset countdown, and between OnEnable and
 * OnDisable the achievement model's events trigger redraws. The state shown comes from
 * AchievementModel; the view keeps only the pinned task, the filtered list and the widgets on the
 * cells. Clicking a reached goal sends a request, and the screen changes when the model reports
 * the reply. Clicking an unreached goal opens AchievementAwardView with that goal's row.
 */
#include "features/activity/AchievementDailyTaskView.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/TaskTables.h"
#include "core/DBItemDataBase.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/activity/AchievementItem.h"
#include "features/activity/AchievementItemGO.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/AchievementMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

std::shared_ptr<AchievementModel> DailyTaskModel() { return ModelManager::GetRequired<AchievementModel>(); }

}  // namespace

// ---------------------------------------------------------------- the daily tasks

AchievementDailyTaskView::AchievementDailyTaskView() { HOTFIX_CTOR(AchievementDailyTaskView, 0); }

// Names the reward icons to load for the dialog. Tasks that are null, have no reward data or have
// an icon id of 0 add nothing; two tasks with the same icon add it twice.
std::vector<LoadAssetDesc> AchievementDailyTaskView::GetPreloadList(std::any param) {
    HOTFIX_FN(AchievementDailyTaskView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    for (const auto& item : DailyTaskModel()->GetAchievementListByType(AchievementType::DailyTask)) {
        auto reward = item ? item->GetRewardDataBase() : nullptr;
        if (reward && reward->icon >= 1) list.emplace_back(static_cast<int32_t>(reward->icon), engine::AssetKind::Sprite);
    }
    return list;
}

// Only finds nodes and registers the list callbacks; drawing waits for Init. The callbacks have to
// be in place before RefreshListTask asks the list to fill its cells.
void AchievementDailyTaskView::Awake() {
    HOTFIX_VOID(AchievementDailyTaskView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = gameObject();
    mBtnBack = Global::GetGameObject(root, mStringBtnBack);
    mNodeFixedAchievement = Global::GetGameObject(root, mStringNodeFixedAchievement);
    // Looked up without the error log because the check further down reports the missing node with
    // its own message.
    mScrollViewAchievement = Global::GetGameObjectNoErrorLog(root, mStringScrollViewAchievement);
    mNodeLineProgress = Global::GetGameObject(root, mStringNodeLineProgress);
    // Searched below the line node, not the dialog's root, so without that parent mTextScore stays
    // unset.
    if (mNodeLineProgress) mTextScore = Global::GetGameObject(mNodeLineProgress.get(), mStringTextScore);
    mNodeSlider = Global::GetGameObject(root, mStringNodeSlider);
    if (mNodeSlider) mImageSlider = Global::GetGameObject(mNodeSlider.get(), mStringSliderImage);
    // Leaving early here, or after the next check, costs only the list: mNormalCircleAchievement
    // stays null and RefreshListTask tests for that, while the pinned task and the score can still
    // be drawn.
    if (!mScrollViewAchievement) {
        Log::LogError("@@@AchievementDailyTaskView err: Can not find cirle list node");
        return;
    }
    mNormalCircleAchievement = mScrollViewAchievement->GetComponent<NormalCircleList>();
    if (!mNormalCircleAchievement) {
        Log::LogError("@@@AchievementDailyTaskView err: Can not find circle list");
        return;
    }
    mNormalCircleAchievement->RegisterCellRefresh(
        NormalCircleList::ListCellCallback::Method(this, &AchievementDailyTaskView::OnCircleListCellCallback));
    mNormalCircleAchievement->RegisterScrollRectonValueChangedcellRefreshCallback(NormalCircleList::ScrollRectonValueChangedcellRefresh::Method(
        this, &AchievementDailyTaskView::OnScrollRectonValueChangedcellRefreshCallback));
}

void AchievementDailyTaskView::Init(std::any param) {
    HOTFIX_VOID(AchievementDailyTaskView, Init, 0, param);
    UIDialog::Init(param);
    RefreshOperationBtn();
    RefreshAll();
    // One reset countdown per dialog, whatever number of times it is shown.
    const auto reset = DelegateUtils::ObjectDelegate::Method(this, &AchievementDailyTaskView::CountDownRefresh);
    // Both calls take the same delegate value, so the removal targets the countdown that an
    // earlier Init added. It has to come before the add, or it would remove the new one.
    RemoveCountDownTimer(reset);
    AddCountDownTimerByMornimgFiveHour(reset, {});
}

// Subscribes under the view's GUID, the key OnDisable uses to remove the delegate. The two must
// stay a pair, because the delegate points at this view.
void AchievementDailyTaskView::OnEnable() {
    HOTFIX_VOID(AchievementDailyTaskView, OnEnable, 0);
    UIDialog::OnEnable();
    DailyTaskModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &AchievementDailyTaskView::AchievementRefresh));
}

// From here on the model's events no longer reach the view, so changes made while it is disabled
// are not drawn by AchievementRefresh.
void AchievementDailyTaskView::OnDisable() {
    HOTFIX_VOID(AchievementDailyTaskView, OnDisable, 0);
    UIDialog::OnDisable();
    DailyTaskModel()->RemoveDelegate(GetGUID());
}

void AchievementDailyTaskView::RefreshOperationBtn() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshOperationBtn, 0);
    if (mBtnBack)
        RegisterButtonClick(mBtnBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &AchievementDailyTaskView::OnClickBtnBack));
}

// RefreshData must run first: the next two calls draw from the members it fills. RefreshScore
// reads the model directly and does not depend on it.
void AchievementDailyTaskView::RefreshAll() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshAll, 0);
    RefreshData();
    RefreshFixedTask();
    RefreshListTask();
    RefreshScore();
}

// Splits the daily tasks into the pinned one and the listed ones, keeping the model's order. With
// pinned id 3 and tasks 3 Doing, 4 Rewarded and not shown after finish, and 5 Can_Reward, the
// pinned task is 3 and the list holds only 5.
void AchievementDailyTaskView::RefreshData() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshData, 0);
    mListAchievementCommon.clear();
    const uint32_t fixedId = TemplateManager::GetInstance()->GetGlobalValueUint(AchievementItemGO::kGlobalPinnedTask);
    for (const auto& item : DailyTaskModel()->GetAchievementListByType(AchievementType::DailyTask)) {
        if (!item) continue;
        // Tested before the state, so the pinned task is kept in any state and does not appear a
        // second time in the list.
        if (item->GetAchievementID() == fixedId) {
            mAchievementFixed = item;
            continue;
        }
        switch (item->GetAchievementState()) {
            case AchievementState::Rewarded:
                // A task whose reward has been taken stays listed only if it asks for that;
                // otherwise it drops out at the next refresh.
                if (item->IsShowAfterFinish()) mListAchievementCommon.push_back(item);
                break;
            case AchievementState::Doing:
            case AchievementState::Can_Reward: mListAchievementCommon.push_back(item); break;
            case AchievementState::None: break;
        }
    }
}

void AchievementDailyTaskView::RefreshFixedTask() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshFixedTask, 0);
    if (!mNodeFixedAchievement || !mAchievementFixed) return;
    // The node keeps its widget between refreshes, so one is added only the first time and
    // afterwards just given new data.
    auto* widget = mNodeFixedAchievement->GetComponent<AchievementItemGO>();
    if (!widget) widget = mNodeFixedAchievement->AddComponent<AchievementItemGO>();
    widget->SetItemData(mAchievementFixed, false);
}

// Takes the widgets off the cells before the list is refilled. They are destroyed at once because
// the refill can call back for the same cells and add new widgets, and the map is cleared so that
// the callback finds no destroyed entry.
void AchievementDailyTaskView::RefreshListTask() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshListTask, 0);
    for (auto& [cell, widget] : mDicAchievementItemGO)
        if (widget) engine::DestroyImmediate(widget.get());
    mDicAchievementItemGO.clear();
    if (mNormalCircleAchievement)
        mNormalCircleAchievement->RefreshListByCellCount(static_cast<uint32_t>(mListAchievementCommon.size()), false, true);
}

// Fills one cell with the task at the given index. Cells are recycled while scrolling, so the
// widget is remembered per cell, not per task, and a cell that comes back with another index only
// gets new data.
void AchievementDailyTaskView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(AchievementDailyTaskView, OnCircleListCellCallback, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= mListAchievementCommon.size()) {
        Log::LogError("@@@AchievementDailyTaskView err: OnCircleListCellCallBack index >= count");
        return;
    }
    if (!engine::IsAlive(cell)) return;
    const auto& task = mListAchievementCommon[static_cast<size_t>(index)];
    // An entry whose widget is gone counts as not found: a new widget is added below and replaces
    // the entry.
    if (auto found = mDicAchievementItemGO.find(cell); found != mDicAchievementItemGO.end() && found->second) {
        found->second->SetItemData(task, false);
        return;
    }
    auto* widget = cell->AddComponent<AchievementItemGO>();
    widget->SetItemData(task, false);
    mDicAchievementItemGO[cell] = widget;
}

void AchievementDailyTaskView::OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 offset, bool isPlayerCallback) {
    HOTFIX_VOID(AchievementDailyTaskView, OnScrollRectonValueChangedcellRefreshCallback, 0, offset, isPlayerCallback);
}

void AchievementDailyTaskView::RefreshScore() {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshScore, 0);
    auto model = DailyTaskModel();
    const uint32_t score = model->GetAchievementCurrentScoreByType(AchievementType::DailyTask);
    Global::SetItemText(mTextScore.get(), std::to_string(score));
    if (mImageSlider) {
        const uint32_t max = model->GetAchievementScoreMax();
        // A score of 30 with a maximum of 100 fills 0.3 of the bar. A maximum of 0 gives a full
        // bar and avoids the division.
        const float fraction = max == 0 ? 1.0f : static_cast<float>(score) / static_cast<float>(max);
        if (auto* image = mImageSlider->GetComponent<engine::Image>()) image->SetFillAmount(fraction);
    }
    for (const auto& row : model->GetAchievementScoreItemBySort()) RefreshScoreItemByTag(row);
}

// Draws one goal of the score bar. Its node is found by name, the prefix followed by the row's id,
// so a row without a node in the scene is skipped without a message.
void AchievementDailyTaskView::RefreshScoreItemByTag(std::shared_ptr<tvrtemplate::DAILYREWARDS> row) {
    HOTFIX_VOID(AchievementDailyTaskView, RefreshScoreItemByTag, 0, row);
    if (!row) return;
    engine::GameObject* goal = Global::GetGameObjectNoErrorLog(gameObject(), mStringPrefixScore + std::to_string(row->id));
    if (!goal) return;
    auto child = [goal](const std::string& name) { return Global::GetGameObjectNoErrorLog(goal, name); };
    Global::SetItemText(child(mStringScoreTextNum), std::to_string(row->req_score));
    const TaskScoreState state = DailyTaskModel()->GetTaskScoreStateByTemplate(row.get());
    engine::GameObject* normal = child(mStringScoreBtnNormal);
    engine::GameObject* collect = child(mStringScoreBtnCanCollect);
    // The three nodes are set from the same state, so at most one of them is shown, and each
    // refresh also hides the one shown before.
    Global::ShowItem(normal, state == TaskScoreState::Normal);
    Global::ShowItem(collect, state == TaskScoreState::CanReward);
    Global::ShowItem(child(mStringScoreBtnCollected), state == TaskScoreState::Rewarded);
    using D = DelegateUtils::GameObjectDelegate;
    const uint32_t id = row->id;
    // Only the button that belongs to the state gets a handler, and a Rewarded goal gets none. The
    // claim handler needs just the id; the preview handler holds the shared row and so keeps it
    // alive until the click.
    if (state == TaskScoreState::CanReward && collect)
        RegisterButtonClick(collect, D::Bind(this, [this, id](engine::GameObject* obj) { OnClickBtnScore(obj, id); }));
    else if (state == TaskScoreState::Normal && normal)
        RegisterButtonClick(normal, D::Bind(this, [this, row](engine::GameObject* obj) { OnClickBtnScoreInfo(obj, row); }));
}

// Computes where a goal belongs along the bar, measured down from the top, and changes only y; rt
// itself is not moved. A goal of 50 with a maximum of 100 on a bar 400 high gives (0.5 - 1) * 400
// = -200, and a goal equal to the maximum gives 0. Without a bar the height counts as 0, and a
// null rt returns a default vector.
engine::Vector3 AchievementDailyTaskView::GetScoreLocalPositon(engine::RectTransform* rt,
                                                               std::shared_ptr<tvrtemplate::DAILYREWARDS> row) {
    HOTFIX_FN(AchievementDailyTaskView, GetScoreLocalPositon, 0, rt, row);
    if (!rt) return {};
    engine::Vector3 at = rt->localPosition();
    const uint32_t max = DailyTaskModel()->GetAchievementScoreMax();
    auto* bar = mNodeSlider ? mNodeSlider->GetComponent<engine::RectTransform>() : nullptr;
    // Without a maximum every goal counts as reached.
    const float share = max == 0 || !row ? 1.0f : static_cast<float>(row->req_score) / static_cast<float>(max);
    at.y = (share - 1.0f) * (bar ? bar->rect().height : 0.0f);
    return at;
}

// Draws nothing itself. It only sets this view's key in the model; redrawing is left to
// AchievementRefresh.
void AchievementDailyTaskView::CountDownRefresh(std::any param) {
    HOTFIX_VOID(AchievementDailyTaskView, CountDownRefresh, 0, param);
    DailyTaskModel()->SetViewKey(VIEW_NAME, true);
}

// Redraws as little as the event requires: list events redraw everything, the reply to a goal's
// reward only the score part. The task reward reply has an empty case because an unlisted type is
// logged as an error, so a new update type needs a case even if nothing has to be drawn.
void AchievementDailyTaskView::AchievementRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AchievementDailyTaskView, AchievementRefresh, 0, ty, param);
    switch (ty) {
        case static_cast<int32_t>(AchievementUpdateType::AchievementListACK):
        case static_cast<int32_t>(AchievementUpdateType::AchievementListChange): RefreshAll(); break;
        case static_cast<int32_t>(AchievementUpdateType::AchievementRewardACK): break;
        case static_cast<int32_t>(AchievementUpdateType::PBTaskPointsRewardACK): RefreshScore(); break;
        default: Log::LogError("@@@AchievementDailyTaskView AchievementRefresh not difined type"); break;
    }
}

void AchievementDailyTaskView::OnClickBtnBack(engine::GameObject* obj) {
    HOTFIX_VOID(AchievementDailyTaskView, OnClickBtnBack, 0, obj);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Sends the claim and leaves the button as it is. The goal changes its look when
// PBTaskPointsRewardACK reaches AchievementRefresh, which calls RefreshScore.
void AchievementDailyTaskView::OnClickBtnScore(engine::GameObject* obj, uint32_t id) {
    HOTFIX_VOID(AchievementDailyTaskView, OnClickBtnScore, 0, obj, id);
    MsgProxyManager::GetRequired<AchievementMsgProxy>()->SendPBTaskPointsRewardREQ(id);
}

void AchievementDailyTaskView::OnClickBtnScoreInfo(engine::GameObject* obj, std::shared_ptr<tvrtemplate::DAILYREWARDS> row) {
    HOTFIX_VOID(AchievementDailyTaskView, OnClickBtnScoreInfo, 0, obj, row);
    // The row travels as a shared_ptr inside std::any, and AchievementAwardView::Init unpacks
    // exactly that type. Changing the type here without changing it there would leave the preview
    // without a row.
    UIManager::GetInstance()->Show(AchievementAwardView::VIEW_NAME, std::any(row));
}

std::shared_ptr<AchievementItem> AchievementDailyTaskView::GetFixedTask() {
    HOTFIX_FN(AchievementDailyTaskView, GetFixedTask, 0);
    return mAchievementFixed;
}

// Returns a copy of the list, so a later RefreshData does not change what the caller holds; the
// items themselves are shared with the view.
std::vector<std::shared_ptr<AchievementItem>> AchievementDailyTaskView::GetListedTasks() {
    HOTFIX_FN(AchievementDailyTaskView, GetListedTasks, 0);
    return mListAchievementCommon;
}

// ---------------------------------------------------------------- the goal's preview

AchievementAwardView::AchievementAwardView() { HOTFIX_CTOR(AchievementAwardView, 0); }

void AchievementAwardView::Awake() {
    HOTFIX_VOID(AchievementAwardView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = gameObject();
    mBtnBack = Global::GetGameObject(root, mStringBtnBack);
    mTextScore = Global::GetGameObject(root, mStringTextScore);
    mContentAward = Global::GetGameObject(root, mStringListParent);
}

// Accepts the goal's row as a shared_ptr or as a plain pointer. A plain pointer's row is copied,
// so the dialog does not depend on how long the original lives. The old row is dropped first, so a
// parameter of another type leaves no row instead of the previous goal's.
void AchievementAwardView::Init(std::any param) {
    HOTFIX_VOID(AchievementAwardView, Init, 0, param);
    UIDialog::Init(param);
    mTemplate.reset();
    if (const auto* shared = std::any_cast<std::shared_ptr<tvrtemplate::DAILYREWARDS>>(&param)) {
        mTemplate = *shared;
    } else if (const auto* plain = std::any_cast<tvrtemplate::DAILYREWARDS*>(&param); plain && *plain) {
        mTemplate = std::make_shared<tvrtemplate::DAILYREWARDS>(**plain);
    }
    RefreshAll();
}

void AchievementAwardView::RefreshAll() {
    HOTFIX_VOID(AchievementAwardView, RefreshAll, 0);
    // Registered before the test for a row, so the dialog can be closed even when it has nothing
    // to show.
    if (mBtnBack) RegisterButtonClick(mBtnBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &AchievementAwardView::OnClickBtnBack));
    if (!mTemplate) return;
    const uint32_t score = DailyTaskModel()->GetAchievementCurrentScoreByType(AchievementType::DailyTask);
    Global::SetItemText(mTextScore.get(), std::to_string(score) + "/" + std::to_string(mTemplate->req_score));
    // A row whose three lists differ in length shows only the rewards it names in full.
    const size_t count = std::min({mTemplate->reward_type.size(), mTemplate->reward_id.size(), mTemplate->reward_num.size()});
    // With 3 types, 2 ids and 3 amounts, count is 2: two rewards are shown and the row is logged.
    if (count != mTemplate->reward_type.size())
        Log::LogError("@@@AchievementAwardView err: DAILYREWARDS " + std::to_string(mTemplate->id) + " reward lists differ in length");
    if (!mContentAward) return;
    auto cells = CreateDefaultListItemsOnce(mContentAward.get(), static_cast<int32_t>(count), true);
    // Bounded by both numbers, since the cells index the reward lists and the two counts need not
    // agree.
    for (size_t i = 0; i < cells.size() && i < count; ++i) {
        // The ItemNode may sit on a child of that name or on the cell itself. A cell with neither
        // is left as it is and the loop goes on.
        engine::GameObject* node = Global::GetGameObjectNoErrorLog(cells[i], "ItemNode");
        auto* itemNode = node ? node->GetComponent<ItemNode>() : nullptr;
        if (!itemNode) itemNode = cells[i]->GetComponent<ItemNode>();
        if (!itemNode) continue;
        // A new object for every cell, because the node receives a shared_ptr and reusing one
        // object would let a later reward overwrite an earlier one.
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = mTemplate->reward_type[i];
        dis->id = mTemplate->reward_id[i];
        dis->num = mTemplate->reward_num[i];
        itemNode->SetPBItemDis(dis);
    }
}

void AchievementAwardView::OnClickBtnBack(engine::GameObject* obj) {
    HOTFIX_VOID(AchievementAwardView, OnClickBtnBack, 0, obj);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Lists mAchievementFixed and mListAchievementCommon by name, so renaming either member means
// changing this line too.
HOTFIX_EXPOSE(AchievementDailyTaskView, BaseProxy_Awake, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_OnEnable,
              BaseProxy_OnDisable, mAchievementFixed, mListAchievementCommon);
HOTFIX_EXPOSE(AchievementAwardView, BaseProxy_Awake, BaseProxy_Init, mTemplate);

}  // namespace client
