#pragma once
// The login queue screen "UIQueue_popup", opened and closed through the view manager: the place
// in the queue and the wait figure (refreshed once a second and at each new set of figures), and
// the cancel button. The requests run on the instance that Show puts on a scene object of its
// own, so that they go on whether or not the view could be built: three seconds after new figures
// it asks for the next queue reply; outside the queue (place -1) it restarts the login every ten
// seconds.
#include <string>

#include "core/Hotfix.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIDialog.h"

namespace client {

class LoginQueueView : public UIDialog {
public:
    LoginQueueView();

    static constexpr const char* VIEW_NAME = "UIQueue_popup";
    static constexpr float TICK_INTERVAL = 1.0f;
    static constexpr float AUTHRET_INTERVAL = 3.0f;
    static constexpr float CHECK_INTERVAL = 10.0f;

    static void Show();
    static void Hide();
    // The cancel button: the network manager goes offline and the screen closes.
    void OnClickButtonClose();

    // The two lines from the stored figures; nothing until both lines exist.
    void _FreshText();

    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(LoginQueueView);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void _RefreshData(int32_t ty);
    void _ClearData();
    bool _IsOutSideQueue();

    float mTempTime = 0;
    float mPassTime = 0;
    float mCheckTime = 0;
    bool mIsTriggerCheck = false;
    bool mIsTimer = false;  // the instance that Show made, which runs the timing
    float mTextTime = 0;    // the view's own tick of its texts
    engine::Ref<engine::Text> mQueueNumText;
    engine::Ref<engine::Text> mCountDownText;
};

}  // namespace client
