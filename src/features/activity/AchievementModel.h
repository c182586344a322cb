#pragma once
// The tasks' model: one record per task the server reports (daily tasks, achievements, activity
// tasks), merged from the full lists and the change notices; it opens the daily-task or the
// achievement view once a requested list has arrived, pushes a banner tip when a changed task
// asks for one, and answers the views, the red dots and the tutorial.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/activity/AchievementItem.h"

namespace tvrprotocol {
struct PBTaskListACK;
struct PBTaskPointsRewardACK;
struct PBItemDis;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct DAILYREWARDS;
}  // namespace tvrtemplate

namespace client {

class AchievementTypeItem;

enum class TaskScoreState : int32_t { Normal = 0, CanReward = 1, Rewarded = 2 };

enum class AchievementUpdateType : int32_t {
    AchievementListACK = 0,
    AchievementListChange = 1,
    AchievementRewardACK = 2,
    PBTaskPointsRewardACK = 3
};

class AchievementModel : public IModel {
public:
    using TaskList = std::vector<std::shared_ptr<tvrprotocol::PBTaskItem>>;
    using ItemList = std::vector<std::shared_ptr<AchievementItem>>;

    // The feature unlocks and the dock stand above this floor; the features install these.
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"AchievementModel:IsModuleOpenWithTips"};
    using ClickUIOnModuleOpenHook = Hook<void(bool isClickUI, uint32_t moduleId)>;
    static inline ClickUIOnModuleOpenHook sClickUIOnModuleOpenHook{"AchievementModel:ClickUIOnModuleOpen"};
    // Pushes the banner tip of a daily task or an achievement onto the dock (showType 1).
    using PushTaskTipHook = Hook<void(AchievementType type, std::shared_ptr<AchievementItem> item)>;
    static inline PushTaskTipHook sPushTaskTipHook{"AchievementModel:PushTaskTip"};

    // The achievements' feature id.
    static constexpr uint32_t kAchievementModule = 3;
    static inline const std::string kAchievementView = "uiachievement";

    AchievementModel();

    // Remembers the view to open with the next full list and asks for the list, unless the view
    // is the achievements' and their feature is locked (its tip shows then).
    void SetViewKey(const std::string& str, bool isClickUI);
    std::string GetViewKey();

    void OnAchievementListACK(std::shared_ptr<tvrprotocol::PBTaskListACK> ack);
    void OnAchievementListACK(const TaskList& list);
    void RefreshTaskRewardedList(const std::vector<uint32_t>& list);
    void OnAchievementAddNotify(const TaskList& list);
    void OnAchievementModifyNotify(const TaskList& list);
    void OnAchievementRemoveNotify(const std::vector<uint32_t>& ids);
    void OnAchievementRewardACK(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& list);
    void OnTaskPointsRewardACK(std::shared_ptr<tvrprotocol::PBTaskPointsRewardACK> ack);

    void OnAchievementFetchNotify(bool fetch);
    bool GetFetchTag();
    void SetFetchFalse();

    ItemList& GetAchievementList();
    ItemList GetAchievementListByType(AchievementType type);
    std::shared_ptr<AchievementItem> GetAchievementItemByID(uint32_t id);
    uint32_t GetAchievementCurrentScoreByType(AchievementType type);
    std::vector<std::shared_ptr<tvrtemplate::DAILYREWARDS>> GetAchievementScoreItemBySort();
    uint32_t GetAchievementScoreMax();
    TaskScoreState GetTaskScoreStateByTemplate(tvrtemplate::DAILYREWARDS* row);
    int32_t GetShowDailyRedCount();
    bool IsShowDailyRed();
    int32_t GetShowAchievementRedCount();
    bool IsShowAchievementRed();
    std::vector<uint32_t> GetTaskRewardedList();

    static int32_t SortByAchievementState(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right);
    static int32_t SortByAchievementID(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right);
    static int32_t SortAchievement(std::shared_ptr<AchievementItem> left, std::shared_ptr<AchievementItem> right);
    static int32_t SortByAchievementType(std::shared_ptr<AchievementTypeItem> left, std::shared_ptr<AchievementTypeItem> right);

    void ShowTaskTips(std::shared_ptr<AchievementItem> item);

    HOTFIX_EXPOSED(AchievementModel);

private:
    ItemList mListAchievementItems;
    std::vector<uint32_t> mListTaskRewarded;
    bool mIsToREQList = false;
    std::string mViewKey;
};

}  // namespace client
