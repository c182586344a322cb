#pragma once
// "uiachievement": the page of achievement category tiles (title, icon, claimable count,
// finished share, badge) and, once a tile is picked, that category's tile above the recycled list
// of its achievements. Back returns to the tiles, then closes; the open category is kept as the
// view's parameter so that the view comes back on the same page.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Tweener;
}

namespace client {

class AchievementItemGO;
class AchievementTypeItem;
class NormalCircleList;

class AchievementView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiachievement";
    // The list stays still this long after a rebuild, besides the opening animation.
    static constexpr float kScrollLockSeconds = 0.1f;

    AchievementView();
    ~AchievementView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    void RefreshAll();
    void RefreshData();
    void RefreshListType();
    void RefreshListAchievement();
    void RefreshAchievementTypeGO(std::shared_ptr<AchievementTypeItem> item, engine::GameObject* go);
    void SetScrollRect();
    void OnClickBtnBack(engine::GameObject* obj);
    void OnClickAchievementType(engine::GameObject* obj, std::shared_ptr<AchievementTypeItem> item);
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void DisplayAdditionChangeBGByIndex(engine::GameObject* cell, int32_t index);
    void AchievementRefresh(int32_t ty, std::any param);
    void OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 offset, bool isPlayerCallback);

    // Read by tests.
    uint32_t GetRefreshListTypeID();
    float GetDelayTime();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(AchievementView);

    const std::string mStringBtnBack = "ButtonBack";
    const std::string mStringNodeAchievementType = "AchievementTypeNode";
    const std::string mStringScrollViewAchievement = "ScrollViewAchievement";
    const std::string mStringTextTypeTitle = "TitleText";
    const std::string mStringImageTypeIcon = "Icon";
    const std::string mStringTextTypeNumBG = "ProgressTextbg";
    const std::string mStringTextTypeNum = "ProgressText";
    const std::string mStringTextTypePercent = "PercentText";
    const std::string mStringBtnTypeItem = "Bg";
    const std::string mStringNodeRedDot = "RedDot";
    const std::string mStringDoTweenParent = "DailyTaskNode";
    const std::string mStringDoTweenNode = "DailyTask";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> mBtnBack, mNodeAchievementType, mScrollViewAchievement, mNodeDoTweenParent;
    engine::Ref<NormalCircleList> mNormalCircleAchievement;
    std::map<engine::GameObject*, engine::Ref<AchievementItemGO>> mDicAchievementItemGO;
    std::map<uint32_t, std::shared_ptr<AchievementTypeItem>> mDicAchievementAll;
    uint32_t mRefreshListTypeID = 0;
    float mDelayTime = kScrollLockSeconds;
    std::shared_ptr<engine::Tweener> mScrollLock;
};

}  // namespace client
