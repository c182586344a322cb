/*
 * Answers what an activity offers and what the player can still take, by combining the config
 * tables with the state last sent by the server. The message handlers store exchange records and
 * the ranking, then call the delegates, so listeners already read the new state. Exchange counts
 * feed the order of the shop entries and the red points, while the stored ranking feeds the checks
 * on rank rewards. Those checks therefore depend on PBRankInfoACKFunc having stored a ranking
 * first.
 */
#include "features/activity/BonusSystemModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// The category of activity point and token items.
constexpr uint32_t kActivityItemType = 205;

// Rows looked up silently: a missing row only gives a neutral answer.
const tvrtemplate::ACTIVITY* ActivityRow(uint32_t id) {
    // Find gives a pointer to the table's holder of the row, so a missing id has to be caught
    // before the row is taken out of it.
    const auto* row = TemplateManager::GetInstance()->GetACTIVITYDic().Find(id);
    return row ? row->get() : nullptr;
}
tvrtemplate::BONUS_MAIN* BonusMainRow(uint32_t id) { return TemplateManager::GetInstance()->GetBONUS_MAINById(id); }
tvrtemplate::BONUS* BonusRow(uint32_t id) { return TemplateManager::GetInstance()->GetBONUSById(id); }

uint32_t ItemCount(uint32_t id) { return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(kActivityItemType, id); }

// An entry without a user or without a uid matches nobody, which lets the callers scan lists that
// hold null or incomplete entries.
bool UidIs(const std::shared_ptr<tvrprotocol::PBRoleRank>& entry, const std::string& uid) {
    return entry && entry->user && entry->user->uid.has_value() && *entry->user->uid == uid;
}

}  // namespace

// Starts with an empty list instead of null, because the lookups and the record handler
// dereference mPBActivityList without a check.
BonusSystemModel::BonusSystemModel() : mPBActivityList(std::make_shared<ActivityList>()) { HOTFIX_CTOR(BonusSystemModel, 0); }

void BonusSystemModel::Reset() {
    HOTFIX_VOID(BonusSystemModel, Reset, 0);
    IModel::Reset();
}

bool BonusSystemModel::IsActivityRanking(uint32_t rankingGroupId) {
    HOTFIX_STATIC_FN(BonusSystemModel, IsActivityRanking, 0, rankingGroupId);
    const tvrtemplate::RANKING_GROUP* group = TemplateManager::GetInstance()->GetRANKING_GROUPById(rankingGroupId);
    return group && group->ranking_type == 1;
}

// Returns the amount of the first record that matches all three ids. No record means the entry was
// not exchanged yet and counts as 0.
uint32_t BonusSystemModel::GetAlreadyExchangeTimes(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusId) {
    HOTFIX_FN(BonusSystemModel, GetAlreadyExchangeTimes, 0, activityId, bonusMainId, bonusId);
    for (const auto& activity : *mPBActivityList) {
        if (!activity || activity->activity_id != activityId) continue;
        for (const auto& record : activity->bonuses)
            if (record && record->main_id == bonusMainId && record->bonus_id == bonusId) return record->amount;
    }
    return 0;
}

std::vector<tvrtemplate::BONUS_MAIN*> BonusSystemModel::GetBonusMainListCountByActivityId(uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, GetBonusMainListCountByActivityId, 0, activityId);
    std::vector<tvrtemplate::BONUS_MAIN*> out;
    const tvrtemplate::ACTIVITY* activity = ActivityRow(activityId);
    if (!activity) return out;
    for (uint32_t id : activity->bonus_main_id) {
        tvrtemplate::BONUS_MAIN* group = BonusMainRow(id);
        // A timer_id of 0 means the group has no time limit. Ids without a row are skipped, and
        // the table's order is kept.
        if (group && (group->timer_id == 0 || TimeUtil::IsTimerValid(group->timer_id))) out.push_back(group);
    }
    return out;
}

// Builds the shop list in two parts, entries that can still be exchanged and then the used-up
// ones, each sorted by bonus_order.
std::vector<tvrtemplate::BONUS*> BonusSystemModel::GetSortBonusList(uint32_t activityId, uint32_t bonusMainId) {
    HOTFIX_FN(BonusSystemModel, GetSortBonusList, 0, activityId, bonusMainId);
    std::vector<tvrtemplate::BONUS*> available, exhausted;
    const tvrtemplate::BONUS_MAIN* group = BonusMainRow(bonusMainId);
    if (!group) return available;
    for (uint32_t id : group->bonus_member) {
        tvrtemplate::BONUS* entry = BonusRow(id);
        if (!entry) continue;
        // An entry is hidden only if all four conditions hold. With always_show 0 and an invalid
        // timer, show_countdown 0 hides it, while show_countdown 1 keeps it listed.
        if (entry->always_show == 0 && entry->timer_id != 0 && !TimeUtil::IsTimerValid(entry->timer_id) && entry->show_countdown == 0)
            continue;
        // A limit_count of 0 means no limit. With a limit of 3, an entry exchanged 2 times is
        // still available, and at 3 it moves to the exhausted part.
        const uint32_t times = GetAlreadyExchangeTimes(activityId, bonusMainId, entry->id);
        (entry->limit_count == 0 || times < entry->limit_count ? available : exhausted).push_back(entry);
    }
    // The parts are sorted apart so that a low bonus_order can't lift a used-up entry above an
    // available one: available 5 and 2 with exhausted 1 gives 2, 5, 1. Entries with equal
    // bonus_order have no guaranteed order between them.
    auto byOrder = [](const tvrtemplate::BONUS* a, const tvrtemplate::BONUS* b) { return a->bonus_order < b->bonus_order; };
    std::sort(available.begin(), available.end(), byOrder);
    std::sort(exhausted.begin(), exhausted.end(), byOrder);
    available.insert(available.end(), exhausted.begin(), exhausted.end());
    return available;
}

bool BonusSystemModel::IsShowRedPoint(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusId) {
    HOTFIX_FN(BonusSystemModel, IsShowRedPoint, 0, activityId, bonusMainId, bonusId);
    const tvrtemplate::BONUS_MAIN* group = BonusMainRow(bonusMainId);
    if (!group) return false;
    const tvrtemplate::BONUS* entry = BonusRow(bonusId);
    // In a group that uses points but no tokens, an entry is marked while its count is below
    // limit_count and the player holds at least bonus_amount of the group's points item.
    if (group->if_bonus != 0 && group->if_token == 0) {
        return entry && GetAlreadyExchangeTimes(activityId, bonusMainId, bonusId) < entry->limit_count &&
               ItemCount(group->bonus_item_id) >= entry->bonus_amount;
    }
    if (group->if_bonus != 0 && group->if_token != 0) {
        // With points and tokens together, the stored value for the group acts as a threshold, so
        // entries at or below it stay unmarked. With a stored 100 and 300 points held, an entry at
        // 200 is marked, but those at 100 and 500 are not.
        const uint32_t seen = ModelManager::GetRequired<ActivitySystemModel>()->GetBonusShopPrefs(activityId, bonusMainId);
        return entry && seen < entry->bonus_amount && ItemCount(group->bonus_item_id) >= entry->bonus_amount;
    }
    return false;
}

// A group is marked as soon as one of its members is; the scan stops there.
bool BonusSystemModel::IsShowRedPoint(uint32_t activityId, uint32_t bonusMainId) {
    HOTFIX_FN(BonusSystemModel, IsShowRedPoint, 1, activityId, bonusMainId);
    const tvrtemplate::BONUS_MAIN* group = BonusMainRow(bonusMainId);
    if (!group) return false;
    for (uint32_t id : group->bonus_member)
        if (IsShowRedPoint(activityId, bonusMainId, id)) return true;
    return false;
}

// Goes through the open groups given by ActivitySystemModel, not through the activity row's own id
// list.
bool BonusSystemModel::IsShowRedPoint(uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, IsShowRedPoint, 2, activityId);
    for (const tvrtemplate::BONUS_MAIN* group : ModelManager::GetRequired<ActivitySystemModel>()->GetOpenBONUS_MAINListByActivityId(activityId))
        if (group && IsShowRedPoint(activityId, group->id)) return true;
    return false;
}

bool BonusSystemModel::IsShowRedPoint(std::any param) {
    HOTFIX_FN(BonusSystemModel, IsShowRedPoint, 3, param);
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so a wrong or empty parameter ends as false.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) return false;
    return IsShowRedPoint((*bundle)->GetValue<uint32_t>("activityId"), (*bundle)->GetValue<uint32_t>("bonusMainId"));
}

uint32_t BonusSystemModel::GetRankGroupId() {
    HOTFIX_FN(BonusSystemModel, GetRankGroupId, 0);
    return rankGroupId;
}

int32_t BonusSystemModel::GetPBRoleRankCount() {
    HOTFIX_FN(BonusSystemModel, GetPBRoleRankCount, 0);
    return static_cast<int32_t>(mPBRoleRankList.size());
}

std::shared_ptr<tvrprotocol::PBRoleRank> BonusSystemModel::GetPBRoleRankByIndex(int32_t index) {
    HOTFIX_FN(BonusSystemModel, GetPBRoleRankByIndex, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= mPBRoleRankList.size()) return nullptr;
    return mPBRoleRankList[static_cast<size_t>(index)];
}

// The result is a position in the stored list, not a rank; -1 means the player is not in it.
int32_t BonusSystemModel::GetSelfIndexInRankList() {
    HOTFIX_FN(BonusSystemModel, GetSelfIndexInRankList, 0);
    const std::string uid = ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
    for (size_t i = 0; i < mPBRoleRankList.size(); ++i)
        if (UidIs(mPBRoleRankList[i], uid)) return static_cast<int32_t>(i);
    return -1;
}

uint32_t BonusSystemModel::GetSelfRankInRankList() {
    HOTFIX_FN(BonusSystemModel, GetSelfRankInRankList, 0);
    const int32_t index = GetSelfIndexInRankList();
    // The rank comes from the entry itself, since entries added from the side list need not stand
    // at the position of their rank. 0 stands for not listed.
    return index < 0 ? 0 : mPBRoleRankList[static_cast<size_t>(index)]->rank;
}

// Tells whether the player's own rank falls in the reward tier at this index of the stored ranking
// group, during the time when rewards are open.
bool BonusSystemModel::IsRankRewardTierOpen(int32_t index, uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, IsRankRewardTierOpen, 0, index, activityId);
    const tvrtemplate::ACTIVITY* activity = ActivityRow(activityId);
    // Open means that the redeem timer is not valid while the clear timer still is; both are
    // needed.
    if (!activity || TimeUtil::IsTimerValid(activity->timer_id_redeem) || !TimeUtil::IsTimerValid(activity->timer_id_clear)) return false;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::RANKING_GROUP* group = tables->GetRANKING_GROUPById(rankGroupId);
    if (!group || index < 0 || static_cast<size_t>(index) >= group->ranking_member.size()) return false;
    const tvrtemplate::RANKING* tier = tables->GetRANKINGById(group->ranking_member[static_cast<size_t>(index)]);
    if (!tier) return false;
    const uint32_t rank = GetSelfRankInRankList();
    // One value must match the rank exactly. Two values are inclusive bounds, and an upper bound
    // of 0 means no end: {11, 50} takes rank 30 but not 51, and {101, 0} takes every rank from 101
    // on. An unlisted player has rank 0 and fails any lower bound above 0.
    if (tier->range.size() == 1) return rank == tier->range[0];
    if (tier->range.size() == 2) return rank >= tier->range[0] && (tier->range[1] == 0 || rank <= tier->range[1]);
    return false;
}

// Shares the tier check with IsAlreadyReceiveRankReward and differs only in the flag, so for one
// tier at most one of the two is true. The flag covers the whole ranking, not a single tier.
bool BonusSystemModel::IsCanReceiveRankReward(int32_t index, uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, IsCanReceiveRankReward, 0, index, activityId);
    return IsRankRewardTierOpen(index, activityId) && !isAlreadyReceiveRankReward;
}

bool BonusSystemModel::IsAlreadyReceiveRankReward(int32_t index, uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, IsAlreadyReceiveRankReward, 0, index, activityId);
    return IsRankRewardTierOpen(index, activityId) && isAlreadyReceiveRankReward;
}

// Points into the table row itself, so the caller must not free it; null when the activity has no
// row.
const std::vector<uint32_t>* BonusSystemModel::GetBonusIdListByActivityId(uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, GetBonusIdListByActivityId, 0, activityId);
    const tvrtemplate::ACTIVITY* activity = ActivityRow(activityId);
    return activity ? &activity->bonus_main_id : nullptr;
}

// Counts the configured members, including hidden ones and ids without a row, so it can be larger
// than the list from GetSortBonusList.
uint32_t BonusSystemModel::GetExchangeItemCountByBonusMainId(uint32_t bonusMainId) {
    HOTFIX_FN(BonusSystemModel, GetExchangeItemCountByBonusMainId, 0, bonusMainId);
    const tvrtemplate::BONUS_MAIN* group = BonusMainRow(bonusMainId);
    return group ? static_cast<uint32_t>(group->bonus_member.size()) : 0;
}

void BonusSystemModel::SetBonusStatus(uint32_t bonusMainId, bool& isBonus, bool& isToken) {
    HOTFIX_VOID(BonusSystemModel, SetBonusStatus, 0, bonusMainId, HOTFIX_OUT(isBonus), HOTFIX_OUT(isToken));
    const tvrtemplate::BONUS_MAIN* group = BonusMainRow(bonusMainId);
    // Both outputs are written even for an unknown group, which gives false for each.
    isBonus = group && group->if_bonus == 1;
    isToken = group && group->if_token == 1;
}

bool BonusSystemModel::isCanReceiveReward(uint32_t activityId) {
    HOTFIX_FN(BonusSystemModel, isCanReceiveReward, 0, activityId);
    return false;
}

bool BonusSystemModel::isCanReceiveRankReward(uint32_t bonusId) {
    HOTFIX_FN(BonusSystemModel, isCanReceiveRankReward, 0, bonusId);
    return false;
}

// A null message or an empty list leaves the former records in place, yet the listeners are still
// called. As the list is shared with the message, records merged later by PBBonusRecordNOTIFYFunc
// are written into that message's list as well.
void BonusSystemModel::PBActivityInfoNOTIFYFunc(std::shared_ptr<tvrprotocol::PBActivityInfoNOTIFY> notify) {
    HOTFIX_VOID(BonusSystemModel, PBActivityInfoNOTIFYFunc, 0, notify);
    // The reply's own list is kept, shared with the record.
    if (notify && !notify->list.empty()) mPBActivityList = std::shared_ptr<ActivityList>(notify, &notify->list);
    InvokeDelegates(static_cast<int32_t>(BonusSystemModelType::PBActivityInfoNOTIFY), notify);
}

// Merges a single exchange record into the stored activities, so that GetAlreadyExchangeTimes is
// up to date before the listeners run.
void BonusSystemModel::PBBonusRecordNOTIFYFunc(std::shared_ptr<tvrprotocol::PBBonusRecordNOTIFY> notify) {
    HOTFIX_VOID(BonusSystemModel, PBBonusRecordNOTIFYFunc, 0, notify);
    if (notify && notify->bonus) {
        const auto& bonus = notify->bonus;
        auto activity = std::find_if(mPBActivityList->begin(), mPBActivityList->end(),
                                     [&](const auto& a) { return a && a->activity_id == notify->activity_id; });
        if (activity != mPBActivityList->end()) {
            bool matched = false;
            for (const auto& record : (*activity)->bonuses) {
                if (!record || record->main_id != bonus->main_id || record->bonus_id != bonus->bonus_id) continue;
                // The amount replaces the old one and is not added to it: a stored 2 and a
                // received 3 give 3.
                record->amount = bonus->amount;
                matched = true;
            }
            if (!matched) (*activity)->bonuses.push_back(bonus);
        } else {
            // An activity not in the list yet gets an entry with just its id and this record, so
            // the count isn't lost.
            auto added = std::make_shared<tvrprotocol::PBActivity>();
            added->activity_id = notify->activity_id;
            added->bonuses.push_back(bonus);
            mPBActivityList->push_back(added);
        }
    }
    InvokeDelegates(static_cast<int32_t>(BonusSystemModelType::PBBonusRecordNOTIFY), notify);
}

void BonusSystemModel::PBBonusMainACKFunc(std::shared_ptr<tvrprotocol::PBBonusMainACK> ack) {
    HOTFIX_VOID(BonusSystemModel, PBBonusMainACKFunc, 0, ack);
    InvokeDelegates(static_cast<int32_t>(BonusSystemModelType::PBBonusMainACK), ack);
}

void BonusSystemModel::PBRankInfoACKFunc(std::shared_ptr<tvrprotocol::PBRankInfoACK> ack) {
    HOTFIX_VOID(BonusSystemModel, PBRankInfoACKFunc, 0, ack);
    if (ack) {
        // Answers for other kinds of ranking are dropped here without calling the listeners, which
        // keeps them from overwriting the stored list.
        if (!IsActivityRanking(ack->id)) return;
        mPBRoleRankList.assign(ack->top.begin(), ack->top.end());
        // Side entries follow the top ones unless their uid is already there: top A, B, C and side
        // B, D give A, B, C, D. An entry without a uid can't be compared and is added, and side
        // entries are not compared with each other.
        for (const auto& entry : ack->side) {
            const bool inTop = entry && entry->user && entry->user->uid.has_value() &&
                               std::any_of(ack->top.begin(), ack->top.end(),
                                           [&](const auto& top) { return UidIs(top, *entry->user->uid); });
            if (!inTop) mPBRoleRankList.push_back(entry);
        }
        // The group id and the reward flag belong to the list just stored, and the tier checks
        // read all three together, so they are set before the listeners run.
        rankGroupId = ack->id;
        isAlreadyReceiveRankReward = ack->reward;
    }
    InvokeDelegates(static_cast<int32_t>(BonusSystemModelType::PBRankInfoACK), ack);
}

void BonusSystemModel::PBRankRewardACKFunc(std::shared_ptr<tvrprotocol::PBRankRewardACK> ack) {
    HOTFIX_VOID(BonusSystemModel, PBRankRewardACKFunc, 0, ack);
    // Unlike the rank info handler, a null answer also stops here and reaches no listener.
    if (!ack || !IsActivityRanking(ack->id)) return;
    InvokeDelegates(static_cast<int32_t>(BonusSystemModelType::PBRankRewardACK), ack);
}

HOTFIX_EXPOSE(BonusSystemModel, BaseProxy_Reset, rankGroupId, isAlreadyReceiveRankReward);

}  // namespace client
