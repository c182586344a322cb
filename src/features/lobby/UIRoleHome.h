#pragma once
// "UIRoleHome": a character's room as a 3D scene; a horizontal swipe turns the room camera about
// its vertical axis, the exit button leaves.
#include <any>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/MouseOrTouch.h"

namespace client {

class UIRoleHome : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIRoleHome";
    // The room scene.
    static constexpr int32_t kRoomSceneAsset = 11277;
    // Degrees of turn per pixel of horizontal swipe.
    static constexpr float kTurnPerPixel = -0.125f;

    UIRoleHome();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    // Whatever the screen has now.
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void OnMouseTouchCallBack(MouseOrTouch* touch);
    void OnClickExit(engine::GameObject* gobj);
    void TemplateSystemNameModelRefresh(int32_t ty, std::any param);
    void RefreshAssetIDs();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIRoleHome);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> m_BtnExit;
    engine::Ref<engine::GameObject> m_SceneCam;
};

}  // namespace client
