#pragma once
// "uievent_main": the activity screen. A column of tabs, one per tab of the activity model, and
// for the chosen tab a list of activity banners; a banner opens its activity. Each tab and banner
// carries a red-dot badge. The screen opens on the activity it is given, else on the default one,
// and is rebuilt at every midnight of UTC+8.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/activity/ActivitySystem_UIRoot.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ActivitySystemView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uievent_main";

    ActivitySystemView();
    ~ActivitySystemView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void CountDownTimerByMornimgZeroHourCallback(std::any param);
    void OnRefreshTabCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitTabCellCallback(engine::GameObject* cell);
    void OnTabCellCallback(engine::GameObject* cell);
    void OnRefreshActivityCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitActivityCellCallback(engine::GameObject* cell);
    void OnActivityCellCallback(engine::GameObject* cell);
    void ActivitySystemModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);
    uint32_t GetTabId();
    uint32_t GetPreActivityId();
    uint32_t GetPreTabId();
    ActivitySystem_UIRoot* GetUIRoot();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(ActivitySystemView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    std::unique_ptr<ActivitySystem_UIRoot> mActivitySystem_UIRoot;
    uint32_t tabId = 0;
    uint32_t preActivityId = 0;
    uint32_t preTabId = 0;
};

}  // namespace client
