#pragma once
// The component on an activity's loaded page: fills banner, title and description from the row
// and binds the page's link buttons to the row's links, greying those offered only in the main
// period once it has ended.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/activity/ActivitySingleSystem_UIRoot.h"

namespace client {

class ActivitySingleSystemView : public engine::Behaviour {
public:
    static constexpr uint32_t kPeriodBoundLinkTypesGlobal = 95;

    ActivitySingleSystemView();
    ~ActivitySingleSystemView() override;

    void Init(std::any param);
    void RegisterEvent();
    void RefreshShowUI();
    void OnButtonBackCallBack(engine::GameObject* obj);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);
    ActivitySingleSystem_UIRoot* GetUIRoot();
    uint32_t GetActivityId();

private:
    bool isInitData = false;
    std::unique_ptr<ActivitySingleSystem_UIRoot> mActivitySingleSystem_UIRoot;
    uint32_t activityId = 0;
};

}  // namespace client
