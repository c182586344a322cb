#pragma once
// "UILevel_StoryName": the short screen before a chapter's story stage. It names the chapter,
// lists its story stages (the one about to start highlighted, those seen normal, the rest locked)
// and starts the highlighted one after the layout's delay, or at once on a tap on it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace client {

class NormalCircleList;
class SingleScenarioData;

class UILevel_StoryName_UI_GameObjects : public BaseComponent {
public:
    explicit UILevel_StoryName_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollView, TitleText, NumText;
};

class UILevel_StoryName_UIRoot {
public:
    // The seconds before the story starts, set on the layout's root by the story player above.
    using WaitTimeHook = Hook<float(engine::GameObject* root)>;
    static inline WaitTimeHook sWaitTimeHook{"UILevel_StoryName_UIRoot:EnterStoryWaitTime"};

    explicit UILevel_StoryName_UIRoot(engine::GameObject* root);
    UILevel_StoryName_UI_GameObjects* GetUILevel_StoryName_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();
    float GetWaitTime();

private:
    float waitTime = 0;
    std::unique_ptr<UILevel_StoryName_UI_GameObjects> mUILevel_StoryName_UI_GameObjects;
    engine::Ref<NormalCircleList> MNormalCircleList;
};

class UILevel_StoryNameView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UILevel_StoryName";

    UILevel_StoryNameView();
    ~UILevel_StoryNameView() override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    uint32_t GetStoryCount();
    void RegisterCellRefresh(engine::GameObject* cell, int32_t index);
    void RegisterInitListCellCallback(engine::GameObject* cell);
    void CellCallback(engine::GameObject* cell);
    void StartStory();
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetSprite(engine::GameObject* node, uint32_t pictureId);
    void SetSprite(engine::GameObject* node, int32_t pictureId);
    void UILevel_StoryNameModelRefresh(int32_t kind, std::any param);
    uint32_t GetBattleId();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(UILevel_StoryNameView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool isInitData = false;
    std::unique_ptr<UILevel_StoryName_UIRoot> mUILevel_StoryName_UIRoot;
    uint32_t battleId = 0;
    std::shared_ptr<SingleScenarioData> mSingleScenarioData;
    // The pending start holds only the stage id, so it still fires once the view is gone.
    DelegateUtils::VoidDelegate mStartStory;
    std::shared_ptr<UILevel_StoryNameView*> mAlive;
};

}  // namespace client
