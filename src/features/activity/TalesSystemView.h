#pragma once
// "UITales": the tales book's stamp grid, its two strips of row and column box rewards and the
// tale tasks with their chests. Claims go to the server; the screen changes with the next book.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/activity/TalesSystem_UIRoot.h"
#include "ui/framework/UIDialog.h"

namespace client {

class TalesSystemView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UITales";
    static constexpr const char* LOVE_ADD_VIEW_NAME = "uifacetime_optionloveadd";
    // The bubble tips of a row reward and a column reward not yet earned.
    static constexpr uint32_t kTextRowNotEarned = 653;
    static constexpr uint32_t kTextColumnNotEarned = 654;

    TalesSystemView();
    ~TalesSystemView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnButtonBackCallBack(engine::GameObject* obj);
    void GirdNodeInitListCellCallback(engine::GameObject* obj);
    void GirdNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index);
    void BoxRewardNodeInitListCellCallback(engine::GameObject* obj, TalesSystem_UIRoot::BoxRewardType kind);
    void BoxRewardNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index, TalesSystem_UIRoot::BoxRewardType kind);
    void OnBoxRewardButtonCallback(engine::GameObject* obj, TalesSystem_UIRoot::BoxRewardType kind);
    void TaskNodeInitListCellCallback(engine::GameObject* obj);
    void TaskNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index);
    void TaskNodeGirdNnodeRefreshListCellCallback(uint32_t taskId, engine::GameObject* obj, int32_t index);
    void OnTaskButtonCallback(engine::GameObject* root);
    void TalesSystemModelRefresh(int32_t type, std::any param);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetText(engine::GameObject* obj, uint32_t key);
    void SetText(engine::GameObject* obj, const std::string& text);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(TalesSystemView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    std::unique_ptr<TalesSystem_UIRoot> mTalesSystem_UIRoot;
};

}  // namespace client
