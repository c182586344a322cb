#pragma once
// The index of the time-limited activities, from the ACTIVITY and TIMER tables alone: which are
// open now (their standard timer runs), how the activity screen's tabs list the ones whose redeem
// timer runs, the red dots of the entry, the tabs and the banners, and the marks each points shop
// left in the stored preferences ("PrefsKeyRedDot_ActivityBonusShop", per role).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/IModel.h"

namespace tvrtemplate {
struct ACTIVITY;
struct BONUS_MAIN;
}  // namespace tvrtemplate

namespace client {

enum class ActivitySystemModelType : int32_t { None = 0 };

class ActivitySystemModel : public IModel {
public:
    struct BonusShopPrefsNode {
        BonusShopPrefsNode(uint32_t activity, uint32_t bonusMain, uint32_t unLockValue)
            : activityId(activity), bonusMainId(bonusMain), bonusUnLockValue(unLockValue) {}
        uint32_t activityId = 0;
        uint32_t bonusMainId = 0;
        uint32_t bonusUnLockValue = 0;
    };

    ActivitySystemModel();
    // Loads the points shops' marks, dropping those of activities no longer open.
    void Init() override;
    void Reset() override;
    // Rebuilds the tabs from the rows whose redeem timer runs now.
    void ResetData();

    // ---- open activities, read afresh on every call
    std::vector<tvrtemplate::ACTIVITY*> GetOpenActivity();
    bool IsValidActivity(uint32_t activityId);
    bool IsCanShowActivityButton();
    // The slogans the lobby scrolls, one line each, by descending row id.
    std::vector<std::string> GetFlyTextDes();
    uint32_t GetActivityBundleIdByActivityId(uint32_t activityId);
    // Every existing group row the activity names, in order, whatever their timers.
    std::vector<tvrtemplate::BONUS_MAIN*> GetOpenBONUS_MAINListByActivityId(uint32_t activityId);

    // ---- the tabs of the last rebuild
    int32_t GetTabCount();
    uint32_t GetTabIdByTabIndex(int32_t index);
    int32_t GetActivityCountByTabId(uint32_t tabId);
    uint32_t GetActivityIdByTabIdAndIndex(uint32_t tabId, int32_t index);
    int32_t GetActivityIndexByTabIdAndActivityId(uint32_t tabId, uint32_t activityId);
    uint32_t GetTabLanguageIdByTabId(uint32_t tabId);
    bool IsExistActivity(uint32_t activityId);
    uint32_t GetDefaultId();

    // ---- red dots
    bool IsShowRedPoint();
    bool IsShowRedPointByTab(uint32_t tabId);
    bool IsShowRedPointByActivityId(uint32_t activityId);
    bool IsShowRedPointByBonusMainId(uint32_t activityId, uint32_t bonusMainId);

    // ---- the points shops' marks
    uint32_t GetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId);
    void SetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusUnLockValue);
    // Stores every mark: "activity-main-value;" per node.
    void SetBonusShopPrefs();

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(ActivitySystemModel);

private:
    std::map<uint32_t, std::vector<tvrtemplate::ACTIVITY*>> mTemplateDic;
    std::vector<uint32_t> mTypeOrderList;
    std::vector<BonusShopPrefsNode> mBonusShopPrefsNodeList;
};

}  // namespace client
