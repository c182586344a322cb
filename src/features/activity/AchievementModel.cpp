/*
 * Keeps the client's copy of the server's tasks and answers from it. A full list replaces the
 * records, while add, modify and remove notices patch them and then tell the listeners once per
 * notice. A full list tells no listener; it only opens the view whose name SetViewKey left in
 * mViewKey. Scores, red counts and level states are not stored but worked out on each call from
 * mListAchievementItems, mListTaskRewarded and the score table. Claim replies leave the task
 * records alone, so a task's new state has to come through a list or a modify notice.
 */
#include "features/activity/AchievementModel.h"

#include <algorithm>
#include <unordered_set>

#include "config/TemplateManager.h"
#include "config/tables/rows/TaskTables.h"
#include "ui/framework/Bundle.h"
#include "features/activity/AchievementMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIManager.h"

namespace client {

AchievementModel::AchievementModel() { HOTFIX_CTOR(AchievementModel, 0); }

// Opening is asynchronous: the name waits in mViewKey until OnAchievementListACK takes it. A
// second call before the list arrives overwrites the first name, so only the last view asked for
// opens.
void AchievementModel::SetViewKey(const std::string& str, bool isClickUI) {
    HOTFIX_VOID(AchievementModel, SetViewKey, 0, str, isClickUI);
    mViewKey = str;
    // A locked feature tells the player itself; the stored name waits for the next full list.
    if (str == kAchievementView && !sIsModuleOpenWithTipsHook(kAchievementModule)) return;
    MsgProxyManager::GetRequired<AchievementMsgProxy>()->SendPBTaskListREQ();
    sClickUIOnModuleOpenHook(isClickUI, kAchievementModule);
}

std::string AchievementModel::GetViewKey() {
    HOTFIX_FN(AchievementModel, GetViewKey, 0);
    return mViewKey;
}

void AchievementModel::OnAchievementListACK(std::shared_ptr<tvrprotocol::PBTaskListACK> ack) {
    HOTFIX_VOID(AchievementModel, OnAchievementListACK, 0, ack);
    if (!ack) return;
    OnAchievementListACK(ack->list);
    RefreshTaskRewardedList(ack->rewarded_levels);
}

// Rebuilds the records from scratch, so tasks missing from the new list are gone and items handed
// out earlier no longer belong to the model. Both full-list records, the reply and the notice, end
// here, and either can open the waiting view.
void AchievementModel::OnAchievementListACK(const TaskList& list) {
    // The index is 1 because the overload above already uses 0 under the same name.
    HOTFIX_VOID(AchievementModel, OnAchievementListACK, 1, list);
    mListAchievementItems.clear();
    for (const auto& record : list) mListAchievementItems.push_back(std::make_shared<AchievementItem>(record));
    // No view is waiting, as with a list the server sent unasked: the records are stored and
    // nothing opens.
    if (mViewKey.empty()) return;
    // The opening view reads the model itself; the listeners are not told.
    const std::string view = mViewKey;
    // Cleared before Show, so that one request opens the view once and a later list does not open
    // it again. The copy above is needed because Show still has to have the name.
    mViewKey.clear();
    UIManager::GetInstance()->Show(view, {});
}

void AchievementModel::RefreshTaskRewardedList(const std::vector<uint32_t>& list) {
    HOTFIX_VOID(AchievementModel, RefreshTaskRewardedList, 0, list);
    mListTaskRewarded = list;
}

// Appends without looking for the same id; with a duplicate, GetAchievementItemByID and the modify
// notice would find the earlier record.
void AchievementModel::OnAchievementAddNotify(const TaskList& list) {
    HOTFIX_VOID(AchievementModel, OnAchievementAddNotify, 0, list);
    for (const auto& record : list) mListAchievementItems.push_back(std::make_shared<AchievementItem>(record));
    InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementListChange));
}

// Swaps each changed task in place, so the stored order stays. Records that are null or whose id
// is unknown are skipped and not added.
void AchievementModel::OnAchievementModifyNotify(const TaskList& list) {
    HOTFIX_VOID(AchievementModel, OnAchievementModifyNotify, 0, list);
    for (const auto& record : list) {
        if (!record) continue;
        auto at = std::find_if(mListAchievementItems.begin(), mListAchievementItems.end(),
                               [&](const std::shared_ptr<AchievementItem>& item) { return item && item->GetAchievementID() == record->id; });
        if (at == mListAchievementItems.end()) continue;
        // A new object replaces the old one instead of being written into it, so a row that still
        // holds the old item shows old data until the listeners redraw it.
        auto changed = std::make_shared<AchievementItem>(record);
        *at = changed;
        // Judged on the new record, and pushed before the listeners hear of the change.
        if (changed->IsShowTips()) ShowTaskTips(changed);
    }
    InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementListChange));
}

void AchievementModel::OnAchievementRemoveNotify(const std::vector<uint32_t>& ids) {
    HOTFIX_VOID(AchievementModel, OnAchievementRemoveNotify, 0, ids);
    // A set keeps the test cheap for long lists. With tasks 4, 5, 7, 9 and ids 5 and 9, the loop
    // keeps 4 and 7 in that order; null entries are dropped as well.
    const std::unordered_set<uint32_t> gone(ids.begin(), ids.end());
    ItemList kept;
    for (const auto& item : mListAchievementItems)
        if (item && !gone.count(item->GetAchievementID())) kept.push_back(item);
    mListAchievementItems = std::move(kept);
    InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementListChange));
}

// Shows the dialog even when the list is empty, and tells the listeners afterwards.
void AchievementModel::OnAchievementRewardACK(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& list) {
    HOTFIX_VOID(AchievementModel, OnAchievementRewardACK, 0, list);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue(UICommonCollectionConfirm::list_pbitemdis, list);
    UICommonCollectionConfirm::Show(bundle, true);
    InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementRewardACK));
}

void AchievementModel::OnTaskPointsRewardACK(std::shared_ptr<tvrprotocol::PBTaskPointsRewardACK> ack) {
    HOTFIX_VOID(AchievementModel, OnTaskPointsRewardACK, 0, ack);
    if (!ack) return;
    // The reply carries the whole set of claimed levels, so it replaces the stored one and is not
    // appended to it.
    mListTaskRewarded = ack->rewarded_levels;
    InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::PBTaskPointsRewardACK));
}

// The model only holds this flag and does not act on it; it stays set until SetFetchFalse or
// another notice clears it.
void AchievementModel::OnAchievementFetchNotify(bool fetch) {
    HOTFIX_VOID(AchievementModel, OnAchievementFetchNotify, 0, fetch);
    mIsToREQList = fetch;
}

bool AchievementModel::GetFetchTag() {
    HOTFIX_FN(AchievementModel, GetFetchTag, 0);
    return mIsToREQList;
}

void AchievementModel::SetFetchFalse() {
    HOTFIX_VOID(AchievementModel, SetFetchFalse, 0);
    mIsToREQList = false;
}

// Hands out the live list, not a copy: the next list or notice changes it under the caller, and
// edits made through it tell no listener.
AchievementModel::ItemList& AchievementModel::GetAchievementList() {
    HOTFIX_FN(AchievementModel, GetAchievementList, 0);
    return mListAchievementItems;
}

// Returns a sorted copy, so the stored order is untouched. Null entries are filtered out first
// because the comparison reads both items unchecked.
AchievementModel::ItemList AchievementModel::GetAchievementListByType(AchievementType type) {
    HOTFIX_FN(AchievementModel, GetAchievementListByType, 0, type);
    ItemList list;
    for (const auto& item : mListAchievementItems)
        if (item && item->GetAchievementType() == type) list.push_back(item);
    std::stable_sort(list.begin(), list.end(), [](const auto& left, const auto& right) { return SortAchievement(left, right) < 0; });
    return list;
}

std::shared_ptr<AchievementItem> AchievementModel::GetAchievementItemByID(uint32_t id) {
    HOTFIX_FN(AchievementModel, GetAchievementItemByID, 0, id);
    for (const auto& item : mListAchievementItems)
        if (item && item->GetAchievementID() == id) return item;
    return nullptr;
}

// Only tasks already claimed count. With one Rewarded task worth 10 and one Can_Reward task worth
// 20, the score is 10 until the second is claimed.
uint32_t AchievementModel::GetAchievementCurrentScoreByType(AchievementType type) {
    HOTFIX_FN(AchievementModel, GetAchievementCurrentScoreByType, 0, type);
    uint32_t score = 0;
    for (const auto& item : mListAchievementItems)
        if (item && item->GetAchievementType() == type && item->GetAchievementState() == AchievementState::Rewarded)
            score += item->GetAchievementScore();
    return score;
}

std::vector<std::shared_ptr<tvrtemplate::DAILYREWARDS>> AchievementModel::GetAchievementScoreItemBySort() {
    HOTFIX_FN(AchievementModel, GetAchievementScoreItemBySort, 0);
    // A copy of the template list, so the erase and the sort leave the source as it was. Nulls
    // must go before the sort, whose comparison reads the id of each row.
    auto rows = TemplateManager::GetInstance()->GetTaskScoreList();
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) { return left->id < right->id; });
    return rows;
}

// Takes req_score from the row with the highest id, which is the maximum as long as req_score
// rises with the id in the table.
uint32_t AchievementModel::GetAchievementScoreMax() {
    HOTFIX_FN(AchievementModel, GetAchievementScoreMax, 0);
    auto rows = GetAchievementScoreItemBySort();
    return rows.empty() ? 0 : rows.back()->req_score;
}

TaskScoreState AchievementModel::GetTaskScoreStateByTemplate(tvrtemplate::DAILYREWARDS* row) {
    HOTFIX_FN(AchievementModel, GetTaskScoreStateByTemplate, 0, row);
    if (!row) return TaskScoreState::Normal;
    // The score is tested before the claim. With a score of 40, a level that needs 50 is Normal;
    // at 50 it becomes CanReward, or Rewarded once its id is in mListTaskRewarded.
    if (GetAchievementCurrentScoreByType(AchievementType::DailyTask) < row->req_score) return TaskScoreState::Normal;
    const bool claimed = std::find(mListTaskRewarded.begin(), mListTaskRewarded.end(), row->id) != mListTaskRewarded.end();
    return claimed ? TaskScoreState::Rewarded : TaskScoreState::CanReward;
}

// Adds claimable daily tasks and claimable score levels: two tasks and one level give 3. Claiming
// a task can raise the score past a level, so the count need not fall.
int32_t AchievementModel::GetShowDailyRedCount() {
    HOTFIX_FN(AchievementModel, GetShowDailyRedCount, 0);
    int32_t count = 0;
    for (const auto& item : mListAchievementItems)
        if (item && item->GetAchievementType() == AchievementType::DailyTask && item->GetAchievementState() == AchievementState::Can_Reward)
            ++count;
    for (const auto& row : GetAchievementScoreItemBySort())
        if (GetTaskScoreStateByTemplate(row.get()) == TaskScoreState::CanReward) ++count;
    return count;
}

bool AchievementModel::IsShowDailyRed() {
    HOTFIX_FN(AchievementModel, IsShowDailyRed, 0);
    return GetShowDailyRedCount() > 0;
}

int32_t AchievementModel::GetShowAchievementRedCount() {
    HOTFIX_FN(AchievementModel, GetShowAchievementRedCount, 0);
    int32_t count = 0;
    for (const auto& item : mListAchievementItems)
        if (item && item->GetAchievementType() == AchievementType::Achievement && item->GetAchievementState() == AchievementState::Can_Reward)
            ++count;
    return count;
}

bool AchievementModel::IsShowAchievementRed() {
    HOTFIX_FN(AchievementModel, IsShowAchievementRed, 0);
    return GetShowAchievementRedCount() > 0;
}

std::vector<uint32_t> AchievementModel::GetTaskRewardedList() {
    HOTFIX_FN(AchievementModel, GetTaskRewardedList, 0);
    return mListTaskRewarded;
}

// Puts the higher state value first: for left 2 and right 1 the result is -1, so left leads. Both
// items must be non-null, here and in the other comparisons.
int32_t AchievementModel::SortByAchievementState(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right) {
    HOTFIX_STATIC_FN(AchievementModel, SortByAchievementState, 0, left, right);
    return static_cast<int32_t>(right->GetAchievementState()) - static_cast<int32_t>(left->GetAchievementState());
}

int32_t AchievementModel::SortByAchievementID(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right) {
    HOTFIX_STATIC_FN(AchievementModel, SortByAchievementID, 0, left, right);
    // Compared, not subtracted: ids are unsigned and may differ by more than an int holds.
    const uint32_t l = left->GetAchievementID();
    const uint32_t r = right->GetAchievementID();
    return l < r ? -1 : (l > r ? 1 : 0);
}

// The id breaks ties between equal states, which keeps rows from changing places between
// refreshes.
int32_t AchievementModel::SortAchievement(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right) {
    HOTFIX_STATIC_FN(AchievementModel, SortAchievement, 0, left, right);
    const int32_t byState = SortByAchievementState(left, right);
    return byState != 0 ? byState : SortByAchievementID(left, right);
}

int32_t AchievementModel::SortByAchievementType(std::shared_ptr<AchievementTypeItem> left, std::shared_ptr<AchievementTypeItem> right) {
    HOTFIX_STATIC_FN(AchievementModel, SortByAchievementType, 0, left, right);
    const uint32_t l = left->GetTypeOrder();
    const uint32_t r = right->GetTypeOrder();
    return l < r ? -1 : (l > r ? 1 : 0);
}

// Activity tasks get no banner; the other types go to the installed hook.
void AchievementModel::ShowTaskTips(std::shared_ptr<AchievementItem> item) {
    HOTFIX_VOID(AchievementModel, ShowTaskTips, 0, item);
    if (!item) return;
    const AchievementType type = item->GetAchievementType();
    if (type == AchievementType::Activity) return;
    sPushTaskTipHook(type, item);
}

HOTFIX_EXPOSE(AchievementModel, mListAchievementItems, mListTaskRewarded, mIsToREQList, mViewKey);

}  // namespace client
