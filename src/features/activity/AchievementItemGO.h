#pragma once
// The task row of both task views (achievements and daily tasks): title, description, progress
// bar and count, the reward cell, and the claim, go-to and claimed marks by the task's state. The
// daily rows carry two optional children, the score text and the row's opening animation.
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/activity/AchievementItem.h"

namespace client {

class AchievementItemGO : public engine::Behaviour {
public:
    // The go-to labels: the pinned daily task's and every other task's.
    static constexpr uint32_t kTextGoTo = 180;
    static constexpr uint32_t kTextPinnedGoTo = 182;
    // GLOBAL row holding the id of the daily task pinned at the top of the daily view.
    static constexpr uint32_t kGlobalPinnedTask = 44;

    AchievementItemGO();
    static void RegisterComponent();

    // The one entry: binds on first use, keeps the record and redraws the row; isAllRefresh also
    // restarts the row's "show" animation.
    void SetItemData(std::shared_ptr<AchievementItem> item, bool isAllRefresh);

    void Init();
    void RefreshAll(bool isAllRefresh);
    void RefreshInfo(bool isAllRefresh);
    void RefreshReward();
    void RefreshBtn();
    void OnClickBtn(engine::GameObject* obj);
    void OnClickBtnLink(engine::GameObject* obj);
    std::shared_ptr<AchievementItem> GetItem();
    HOTFIX_EXPOSED(AchievementItemGO);

    const std::string mStringTextTitle = "TitleText";
    const std::string mStringTextDescription = "CommonText";
    const std::string mStringBtnReward = "ButtonCollect";
    const std::string mStringBtnGoTo = "ButtonForward";
    const std::string mStringBtnRewarded = "Collected";
    const std::string mStringBtnText = "Text";
    const std::string mStringSlider = "Slider";
    const std::string mStringNodeCount = "CountTextNode";
    const std::string mStringTextCountValue = "CountValueText";
    const std::string mStringTextCountTotal = "CountTotalText";
    const std::string mStringNodeItemNode = "ItemNode";
    const std::string mStringFillArea = "Fill Area";
    const std::string mStringFill = "Fill";
    const std::string mStringNodeDoTween = "DailyTask";
    const std::string mStringDoTween = "show";
    const std::string mStringTextScore = "ScoreText";

protected:
    void Awake() override;

private:
    bool IsPinnedTask();

    engine::Ref<engine::GameObject> mTextTitle, mTextDescription, mBtnReward, mBtnGoTo, mBtnRewarded, mSlider;
    engine::Ref<engine::GameObject> mNodeCountText, mTextCountValue, mTextCountTotal, mNodeItemNode, mSliderFill;
    engine::Ref<engine::GameObject> mNodeDoTween, mTextScore;
    std::shared_ptr<AchievementItem> mAchievementItem;
    bool isInit = false;
};

}  // namespace client
