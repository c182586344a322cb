#pragma once
// "activitysinglesystem_rootui": the frame of an activity's native page. It loads the page asset
// of the activity's row, places it inside itself with its page component, closes at midnight once
// the redeem period is over, and opens the points leaderboard when the ranking arrives. Show is the
// one way into any activity: its native page, its web page or its script dialog.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ActivitySingleSystem_RootUIView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "activitysinglesystem_rootui";
    static constexpr const char* LEADERBOARD_VIEW_NAME = "uievent_pointsleaderboard";
    static constexpr int32_t kBonusRankInfoEvent = 3;

    ActivitySingleSystem_RootUIView();

    // By the row's if_web_evnt: 0 this dialog, 1 the web page, 2 the script dialog; no row, nothing.
    static void Show(uint32_t activityId);

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnLoadCallback(int32_t bundleId, engine::Object* asset, std::any param);
    void CountDownTimerByMornimgZeroHourCallback(std::any obj);
    void BonusSystemModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);
    uint32_t GetActivityId();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(ActivitySingleSystem_RootUIView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    uint32_t activityId = 0;
    // The page placed last; a new Init replaces it rather than stacking a second copy.
    engine::Ref<engine::GameObject> mPage;
};

}  // namespace client
