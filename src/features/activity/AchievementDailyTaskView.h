#pragma once
// "uitask_daily": the tasks of the day, the pinned task in a slot of its own and the others in a
// recycled list, beside a vertical score bar whose goal nodes collect the score rewards or open
// their preview. At the next 05:00 UTC+8 the open view asks for the list again.
// "uicommon_awardpreview": one score goal's rewards and the score reached so far.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct DAILYREWARDS;
}

namespace engine {
class RectTransform;
}

namespace client {

class AchievementItem;
class AchievementItemGO;
class NormalCircleList;

class AchievementDailyTaskView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uitask_daily";

    AchievementDailyTaskView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    void RefreshOperationBtn();
    void RefreshAll();
    void RefreshData();
    void RefreshFixedTask();
    void RefreshListTask();
    void RefreshScore();
    void RefreshScoreItemByTag(std::shared_ptr<tvrtemplate::DAILYREWARDS> row);
    // Where the goal of the row lies along the bar: the highest at 0, a goal of 0 one bar below.
    engine::Vector3 GetScoreLocalPositon(engine::RectTransform* rt, std::shared_ptr<tvrtemplate::DAILYREWARDS> row);
    void CountDownRefresh(std::any param);
    void AchievementRefresh(int32_t ty, std::any param);
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 offset, bool isPlayerCallback);
    void OnClickBtnBack(engine::GameObject* obj);
    void OnClickBtnScore(engine::GameObject* obj, uint32_t id);
    void OnClickBtnScoreInfo(engine::GameObject* obj, std::shared_ptr<tvrtemplate::DAILYREWARDS> row);

    // Read by tests.
    std::shared_ptr<AchievementItem> GetFixedTask();
    std::vector<std::shared_ptr<AchievementItem>> GetListedTasks();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(AchievementDailyTaskView);

    const std::string mStringBtnBack = "ButtonBack";
    const std::string mStringNodeFixedAchievement = "SpecialDailyTask";
    const std::string mStringScrollViewAchievement = "ScrollView";
    const std::string mStringNodeLineProgress = "Score_LineProgress";
    const std::string mStringTextScore = "ScoreText";
    const std::string mStringNodeSlider = "Score_Progress";
    const std::string mStringSliderImage = "Slider_Image";
    const std::string mStringPrefixScore = "Goal_Model_";
    const std::string mStringScoreBtnNormal = "Normal_Image";
    const std::string mStringScoreBtnCollected = "Collected_image";
    const std::string mStringScoreBtnCanCollect = "Collect_button";
    const std::string mStringScoreTextNum = "Normal_Text";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> mBtnBack, mNodeLineProgress, mTextScore, mNodeSlider, mImageSlider;
    engine::Ref<engine::GameObject> mNodeFixedAchievement, mScrollViewAchievement;
    engine::Ref<NormalCircleList> mNormalCircleAchievement;
    std::map<engine::GameObject*, engine::Ref<AchievementItemGO>> mDicAchievementItemGO;
    std::shared_ptr<AchievementItem> mAchievementFixed;
    std::vector<std::shared_ptr<AchievementItem>> mListAchievementCommon;
};

class AchievementAwardView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicommon_awardpreview";

    AchievementAwardView();

    // The parameter: the DAILYREWARDS row shown (a shared or a plain pointer); anything else
    // shows only the background.
    void Init(std::any param) override;
    void RefreshAll();
    void OnClickBtnBack(engine::GameObject* obj);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(AchievementAwardView);

    const std::string mStringBtnBack = "BackBg";
    const std::string mStringTextScore = "Score_Text";
    const std::string mStringListParent = "Content";

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> mBtnBack, mTextScore, mContentAward;
    std::shared_ptr<tvrtemplate::DAILYREWARDS> mTemplate;
};

}  // namespace client
