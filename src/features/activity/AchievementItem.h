#pragma once
// One task of the player (daily task, achievement or activity task): the server's progress record
// joined with its TASK row, with the kind and state derived from them; and one achievement
// category (an ACHIEVEMENT row) with the achievement records that belong to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace tvrprotocol {
struct PBTaskItem;
struct PBItem;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct TASK;
struct ACHIEVEMENT;
}  // namespace tvrtemplate

namespace client {

struct DBItemDataBase;

enum class AchievementType : int32_t { Achievement = 0, DailyTask = 1, Activity = 2 };
// Lists sort on these numbers.
enum class AchievementState : int32_t { None = 0, Rewarded = 1, Doing = 2, Can_Reward = 3 };

class AchievementItem {
public:
    static constexpr uint32_t kTextTypeNum = 183;

    explicit AchievementItem(std::shared_ptr<tvrprotocol::PBTaskItem> taskItem);
    void CalculateStateAndType();
    uint32_t GetAchievementID();
    AchievementType GetAchievementType();
    AchievementState GetAchievementState();
    std::string GetAchievementTitle();
    std::string GetAchievementDescription();
    uint32_t GetAchievementCountTotal();
    // A finished task reads full, whatever the server's count.
    uint32_t GetAchievementCountValue();
    uint32_t GetAchievementParamID();
    uint32_t GetAchievementScore();
    uint32_t GetRewardNum();
    std::shared_ptr<tvrprotocol::PBItem> GetRewardPBItem();
    std::shared_ptr<DBItemDataBase> GetRewardDataBase();
    std::string GetPath();
    // Whether this change pushes a banner tip (the row's tips_type).
    bool IsShowTips();
    bool IsShowAfterFinish();
    bool IsShowBeforeAward();
    bool IsAchievementFinish();

    uint32_t mID = 0;
    tvrtemplate::TASK* mTemplateAchievement = nullptr;
    std::shared_ptr<tvrprotocol::PBTaskItem> mPBTaskItem;
    AchievementType mType = AchievementType::Achievement;
    AchievementState mState = AchievementState::None;
};

class AchievementTypeItem {
public:
    explicit AchievementTypeItem(uint32_t typeId);
    void AddAchievementList(std::shared_ptr<AchievementItem> item);
    void ClearAchievementList(std::shared_ptr<AchievementItem> item);
    // The records to show: claimable ones, those in progress unless hidden, claimed ones that
    // stay listed.
    std::vector<std::shared_ptr<AchievementItem>> GetAchievementList();
    uint32_t GetTypeID();
    std::string GetTypeTitle();
    uint32_t GetTypeIcon();
    uint32_t GetTypeOrder();
    std::string GetTypeTextColor();
    uint32_t GetNumByState(AchievementState state);
    bool IsToShowTip();
    std::string GetTypeNum();
    // Finished records over the table's count of the category's tasks, as "66%"; "0%" for a
    // category without table rows.
    std::string GetTypePercent();

    uint32_t mTypeID = 0;
    tvrtemplate::ACHIEVEMENT* mTypeTemplate = nullptr;
    std::vector<std::shared_ptr<AchievementItem>> mListAchievement;
    uint32_t mListCount = 0;
};

}  // namespace client
