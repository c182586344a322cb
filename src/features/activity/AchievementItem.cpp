/*
 * Joins server progress with table rows and answers the questions the task and achievement screens
 * ask. An AchievementItem resolves its row once in the constructor, derives type and state in
 * CalculateStateAndType, and its getters then read the row, the shared server record or the cached
 * state. An AchievementTypeItem groups such records under one category and computes its visible
 * list, badge text and percentage from their states. Its records come in through
 * AddAchievementList, while the size of the category comes from the table. A missing row is logged
 * on construction, and the getters then return fallbacks.
 */
#include "features/activity/AchievementItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/TaskTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "engine/base/ColorUtility.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

std::string AchievementText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

}  // namespace

// A null record gives ID 0, which is looked up like any other ID. The server record is kept only
// when a row was found, so an item without a row stays in state None with the default type
// Achievement, and its count getters both return 1.
AchievementItem::AchievementItem(std::shared_ptr<tvrprotocol::PBTaskItem> taskItem) {
    mID = taskItem ? taskItem->id : 0;
    mTemplateAchievement = TemplateManager::GetInstance()->GetAchievementByID(mID);
    if (mTemplateAchievement) {
        mPBTaskItem = taskItem;
        CalculateStateAndType();
    } else {
        Log::LogError("@@@AchievementItem err: mTemplateAchievement is null");
    }
    HOTFIX_CTOR(AchievementItem, 0, taskItem);
}

// The state is a snapshot: mPBTaskItem is shared, so after its flags change this must run again or
// GetAchievementState keeps the old answer. The completed flag is tested first, so a record marked
// rewarded but not completed still counts as Doing. Completed and not yet rewarded gives
// Can_Reward.
void AchievementItem::CalculateStateAndType() {
    HOTFIX_VOID(AchievementItem, CalculateStateAndType, 0);
    if (mPBTaskItem) {
        if (!mPBTaskItem->completed)
            mState = AchievementState::Doing;
        else
            mState = mPBTaskItem->rewarded ? AchievementState::Rewarded : AchievementState::Can_Reward;
    }
    if (mTemplateAchievement) {
        const uint32_t type = mTemplateAchievement->task_type;
        // The cast is valid only for the enum's values 0 to 2; a larger number is logged and
        // leaves mType unchanged.
        if (type <= 2)
            mType = static_cast<AchievementType>(type);
        else
            Log::LogError("@@@CalculateStateAndType err: undefined type");
    }
}

uint32_t AchievementItem::GetAchievementID() {
    HOTFIX_FN(AchievementItem, GetAchievementID, 0);
    return mID;
}

AchievementType AchievementItem::GetAchievementType() {
    HOTFIX_FN(AchievementItem, GetAchievementType, 0);
    return mType;
}

AchievementState AchievementItem::GetAchievementState() {
    HOTFIX_FN(AchievementItem, GetAchievementState, 0);
    return mState;
}

std::string AchievementItem::GetAchievementTitle() {
    HOTFIX_FN(AchievementItem, GetAchievementTitle, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetAchievementTitle err: mTemplateAchievement is null");
        return "";
    }
    return AchievementText(mTemplateAchievement->txt_task_name);
}

std::string AchievementItem::GetAchievementDescription() {
    HOTFIX_FN(AchievementItem, GetAchievementDescription, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetAchievementDescription err: mTemplateAchievement is null");
        return "";
    }
    return AchievementText(mTemplateAchievement->txt_task_des);
}

uint32_t AchievementItem::GetAchievementCountTotal() {
    HOTFIX_FN(AchievementItem, GetAchievementCountTotal, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetAchievementCountTotal err: mTemplateAchievement is null");
        // Falling back to 1 instead of 0 keeps the total usable as a divisor.
        return 1;
    }
    return mTemplateAchievement->require_num;
}

// The cached state decides the source: Can_Reward and Rewarded return the row's total, while other
// states read the live count from the server record. With a total of 5 and a server count of 3, a
// Doing task reads 3 and a completed one reads 5.
uint32_t AchievementItem::GetAchievementCountValue() {
    HOTFIX_FN(AchievementItem, GetAchievementCountValue, 0);
    if (!mPBTaskItem) {
        Log::LogError("@@@GetAchievementCountValue err: taskItem is null");
        return 1;
    }
    if (mState == AchievementState::Rewarded || mState == AchievementState::Can_Reward) return GetAchievementCountTotal();
    return mPBTaskItem->num;
}

// For achievements this is the category: AchievementTypeItem compares the same type_id with its
// own ID when it counts rows.
uint32_t AchievementItem::GetAchievementParamID() {
    HOTFIX_FN(AchievementItem, GetAchievementParamID, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetAchievementPramID err: mTemplateAchievement is null");
        return 1;
    }
    return mTemplateAchievement->type_id;
}

uint32_t AchievementItem::GetAchievementScore() {
    HOTFIX_FN(AchievementItem, GetAchievementScore, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetAchievementScore err: mTemplateAchievement is null");
        return 1;
    }
    return mTemplateAchievement->daily_reward;
}

uint32_t AchievementItem::GetRewardNum() {
    HOTFIX_FN(AchievementItem, GetRewardNum, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetRewardNum err: mTemplateAchievement is null");
        return 0;
    }
    return mTemplateAchievement->award_num;
}

// The result is never null. Without a row it is a default PBItem, so callers that must tell a real
// reward apart have to look at its fields.
std::shared_ptr<tvrprotocol::PBItem> AchievementItem::GetRewardPBItem() {
    HOTFIX_FN(AchievementItem, GetRewardPBItem, 0);
    auto item = std::make_shared<tvrprotocol::PBItem>();
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetRewardPBItem err: mTemplateAchievement is null");
        return item;
    }
    item->itemType = mTemplateAchievement->award_type;
    item->id = mTemplateAchievement->award_id;
    item->num = mTemplateAchievement->award_num;
    return item;
}

std::shared_ptr<DBItemDataBase> AchievementItem::GetRewardDataBase() {
    HOTFIX_FN(AchievementItem, GetRewardDataBase, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@GetRewardDataBase err: mTemplateAchievement is null");
        return std::make_shared<DBItemDataBase>();
    }
    // A zero type or a zero ID means there is no reward to look up. That case and a failed lookup
    // both end in the empty record below, so callers get a non-null pointer either way.
    if (mTemplateAchievement->award_type != 0 && mTemplateAchievement->award_id != 0) {
        if (auto item = ItemDataManager::GetInstance()->GetItem(mTemplateAchievement->award_type,
                                                                mTemplateAchievement->award_id, 0))
            return item;
    }
    return std::make_shared<DBItemDataBase>();
}

std::string AchievementItem::GetPath() {
    HOTFIX_FN(AchievementItem, GetPath, 0);
    return mTemplateAchievement ? mTemplateAchievement->path : std::string();
}

bool AchievementItem::IsShowTips() {
    HOTFIX_FN(AchievementItem, IsShowTips, 0);
    if (!mTemplateAchievement) {
        Log::LogError("@@@IsShowTips err: mTemplateAchievement is null");
        return false;
    }
    // Type 0 never tips, type 1 tips only once the reward can be claimed, and type 2 tips in
    // whatever state the record is. An unknown type is logged and stays silent.
    switch (mTemplateAchievement->tips_type) {
        case 0: return false;
        case 1: return mState == AchievementState::Can_Reward;
        case 2: return true;
        default:
            Log::LogError("@@@IsShowTips err: mTemplateAchievement.tips_type not defined type is:" +
                          std::to_string(mTemplateAchievement->tips_type));
            return false;
    }
}

// Here 0 is the value that keeps a claimed record listed; any other value, or a missing row,
// removes it from GetAchievementList.
bool AchievementItem::IsShowAfterFinish() {
    HOTFIX_FN(AchievementItem, IsShowAfterFinish, 0);
    return mTemplateAchievement && mTemplateAchievement->complete_show == 0;
}

// Only a hide value of 1 conceals the record, and GetAchievementList applies this just to records
// in progress, so a hidden task appears once it becomes claimable.
bool AchievementItem::IsShowBeforeAward() {
    HOTFIX_FN(AchievementItem, IsShowBeforeAward, 0);
    return mTemplateAchievement && mTemplateAchievement->hide != 1;
}

// Finished means claimed here. GetTypePercent is wider and also counts completed records whose
// reward is still waiting.
bool AchievementItem::IsAchievementFinish() {
    HOTFIX_FN(AchievementItem, IsAchievementFinish, 0);
    return mState == AchievementState::Rewarded;
}

AchievementTypeItem::AchievementTypeItem(uint32_t typeId) {
    mTypeID = typeId;
    mTypeTemplate = TemplateManager::GetInstance()->GetAchievementTypeByID(typeId);
    if (mTypeTemplate) {
        // The count covers the achievement rows (task_type 0) of this category in the table, not
        // the records added later, so tasks the server has sent no record for still weigh in the
        // percentage. It is taken once, at construction.
        for (const auto& row : TemplateManager::GetInstance()->GetAchievementList())
            if (row && row->task_type == 0 && row->type_id == typeId) ++mListCount;
    } else {
        Log::LogError("@@@AchievementTypeItem err: can not find template by id:" + std::to_string(typeId));
    }
    HOTFIX_CTOR(AchievementTypeItem, 0, typeId);
}

void AchievementTypeItem::AddAchievementList(std::shared_ptr<AchievementItem> item) {
    HOTFIX_VOID(AchievementTypeItem, AddAchievementList, 0, item);
    mListAchievement.push_back(std::move(item));
}

void AchievementTypeItem::ClearAchievementList(std::shared_ptr<AchievementItem> item) {
    HOTFIX_VOID(AchievementTypeItem, ClearAchievementList, 0, item);
    mListAchievement.clear();
}

// Builds a new vector on each call and keeps the order in which records were added; no sorting
// happens here. Null entries and records in state None are left out.
std::vector<std::shared_ptr<AchievementItem>> AchievementTypeItem::GetAchievementList() {
    HOTFIX_FN(AchievementTypeItem, GetAchievementList, 0);
    std::vector<std::shared_ptr<AchievementItem>> shown;
    for (const auto& item : mListAchievement) {
        if (!item) continue;
        switch (item->GetAchievementState()) {
            case AchievementState::Can_Reward: shown.push_back(item); break;
            case AchievementState::Doing:
                if (item->IsShowBeforeAward()) shown.push_back(item);
                break;
            case AchievementState::Rewarded:
                if (item->IsShowAfterFinish()) shown.push_back(item);
                break;
            case AchievementState::None: break;
        }
    }
    return shown;
}

uint32_t AchievementTypeItem::GetTypeID() {
    HOTFIX_FN(AchievementTypeItem, GetTypeID, 0);
    return mTypeID;
}

std::string AchievementTypeItem::GetTypeTitle() {
    HOTFIX_FN(AchievementTypeItem, GetTypeTitle, 0);
    if (!mTypeTemplate) {
        Log::LogError("@@@AchievementTypeItem err:mTypeTemplate == null");
        return "";
    }
    return AchievementText(mTypeTemplate->txt_achievement_name);
}

uint32_t AchievementTypeItem::GetTypeIcon() {
    HOTFIX_FN(AchievementTypeItem, GetTypeIcon, 0);
    if (!mTypeTemplate) {
        Log::LogError("@@@AchievementTypeItem err:mTypeTemplate == null");
        return 0;
    }
    return mTypeTemplate->icon;
}

uint32_t AchievementTypeItem::GetTypeOrder() {
    HOTFIX_FN(AchievementTypeItem, GetTypeOrder, 0);
    if (!mTypeTemplate) {
        Log::LogError("@@@GetTypeOrder err:mTypeTemplate == null");
        return 0;
    }
    return mTypeTemplate->order;
}

std::string AchievementTypeItem::GetTypeTextColor() {
    HOTFIX_FN(AchievementTypeItem, GetTypeTextColor, 0);
    if (!mTypeTemplate) {
        Log::LogError("@@@GetTypeTextColor err:mTypeTemplate == null");
        // White serves as the fallback so that the caller still gets a usable color string.
        return engine::ColorUtility::ToHtmlStringRGBA(engine::Color::white());
    }
    return mTypeTemplate->name_color;
}

// Counts over all held records, including those GetAchievementList hides, so the badge and the
// percentage do not depend on what is listed.
uint32_t AchievementTypeItem::GetNumByState(AchievementState state) {
    HOTFIX_FN(AchievementTypeItem, GetNumByState, 0, state);
    uint32_t n = 0;
    for (const auto& item : mListAchievement)
        if (item && item->GetAchievementState() == state) ++n;
    return n;
}

bool AchievementTypeItem::IsToShowTip() {
    HOTFIX_FN(AchievementTypeItem, IsToShowTip, 0);
    return GetNumByState(AchievementState::Can_Reward) != 0;
}

// Returns an empty string when nothing is claimable, so the caller has no badge text to show.
std::string AchievementTypeItem::GetTypeNum() {
    HOTFIX_FN(AchievementTypeItem, GetTypeNum, 0);
    const uint32_t claimable = GetNumByState(AchievementState::Can_Reward);
    if (claimable == 0) return "";
    std::string format = AchievementText(AchievementItem::kTextTypeNum);
    const std::string count = std::to_string(claimable);
    // The search resumes after the inserted digits, so replaced text is not scanned again. With 12
    // claimable, "{0}/{0}" first becomes "12/{0}" and the search goes on from index 2. The 3 is
    // the length of the placeholder.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + count.size()))
        format.replace(at, 3, count);
    return format;
}

std::string AchievementTypeItem::GetTypePercent() {
    HOTFIX_FN(AchievementTypeItem, GetTypePercent, 0);
    // A category without table rows has no share to show; 0% rather than a division by zero.
    if (mListCount == 0) return "0%";
    // A record has exactly one state, so adding the two counts cannot count it twice.
    const uint32_t finished = GetNumByState(AchievementState::Can_Reward) + GetNumByState(AchievementState::Rewarded);
    const float share = static_cast<float>(finished) / static_cast<float>(mListCount) * 100.0f;
    // The cast drops the decimals instead of rounding: 2 of 3 is 66.67 and shows 66%, and 199 of
    // 200 shows 99%, so 100% is not shown early.
    return std::to_string(static_cast<int32_t>(share)) + "%";
}

}  // namespace client
