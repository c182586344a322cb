#pragma once
// The busy overlay "ui_waiting". Show asks the view manager for it unless it is already held;
// Hide closes it from its next frame, even when another Show came meanwhile; with AutoHide it
// closes by itself after 11 s of frame time.
// The state is class-wide and outlives the view.
#include "ui/framework/UIDialog.h"

namespace client {

class WaitingView : public UIDialog {
public:
    static constexpr float AUTO_HIDE_SECONDS = 11.0f;

    WaitingView();
    static void Show(bool autoHide);
    static void Hide();
    void _RealHide();

    static float mCurrentTime;
    static bool mWillHide;
    static bool AutoHide;

    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(WaitingView);

protected:
    void OnEnable() override;
    void Update() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace client
