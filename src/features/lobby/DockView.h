#pragma once
// The dock "uidock": turns queued tips into banners that slide down under "Top", one in front at
// a time; a newer banner pushes the front one down, and pushed-down banners come back one by one,
// the last pushed first, for one more second each. Message banners wait GLOBAL 87 seconds, stay
// GLOBAL 83 seconds and pulse the vibration for about GLOBAL 105 seconds. The main UI keeps the
// view active only while "ui_lobby" is on top.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UIDialog.h"

namespace client {

class DockModel;
class DockItem;
class DockTipData;

class DockView : public UIDialog {
public:
    static constexpr float kSlideHeight = 160.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kTaskWait = 0.2f;
    static constexpr float kVibratePulse = 0.5f;
    static constexpr uint32_t kGlobalMessageLife = 83;
    static constexpr uint32_t kGlobalMessageWait = 87;
    static constexpr uint32_t kGlobalVibrateSeconds = 105;

    DockView();
    // Registers an empty handler with the dock model under the view's GUID.
    void AddDelegateToModel();
    void ReleaseAssets() override;
    void OnClickDockItem(engine::GameObject* gobj);
    DockItem* TopItem();
    // The pushed-down banners still alive, the next to come back last.
    std::vector<DockItem*> WaitingItems();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_ReleaseAssets() { UIDialog::ReleaseAssets(); }
    HOTFIX_EXPOSED(DockView);

    float TaskLifeTime = 1;
    float timer = 0;
    uint32_t nTimes = 0;
    uint32_t totalTimes = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    DockItem* CreateDockItem(const std::shared_ptr<DockTipData>& tip);
    void RemoveDockItem(DockItem* item);
    void RemoveDockItemImmediately(DockItem* item);
    void HandheldVibrateUpdate();

    std::shared_ptr<DockModel> m_Model;
    std::vector<engine::Ref<DockItem>> m_dockItemList;
    engine::GameObject* m_TaskProto = nullptr;
    engine::GameObject* m_AchievementProto = nullptr;
    engine::GameObject* m_IMessageProto = nullptr;
    engine::Transform* m_taskTipsParent = nullptr;
    engine::Ref<DockItem> m_topItem;
};

}  // namespace client
