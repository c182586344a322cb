#pragma once
// The login screen "ui_login": the version, the chosen server and, on desktop builds, the account
// name field; its login button starts the network manager's login. On SDK builds the platform
// SDK's login starts by itself when the screen opens; on desktop builds the client logs in with
// the typed name and the name-only password (a setting), or by itself with a name given at start.
#include <any>
#include <memory>
#include <string>

#include "config/launch/ServerNode.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class LoginView : public UIDialog {
public:
    static constexpr float CLICK_INTERVAL = 0.5f;

    LoginView();

    // Desktop settings. The password every name-only account sends (never logged), and a name to
    // log in with by itself once the screen is up (empty: the player presses the button). The
    // name is used once.
    static void SetNameOnlyPassword(const std::string& password);
    static void SetAutoLoginName(const std::string& name);

    void RefreshGameSettingData(int32_t ty, std::any param);
    void RefreshAutoSelectServer();
    void RefreshLoginData(int32_t ty, std::any param);
    void ShowLoginBoard();
    std::shared_ptr<ServerNode> GetAutoSelectServer();
    bool IsFindLastServer();
    void DoAutoSelectServer();
    virtual void OnClickLogin();
    void OpenChooseServerUI();
    void OnOpenServerList();
    void OnClickLoginBoard();
    void OnClickLogout();
    void OnInputNameChanged(const std::string& loginName);

    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(LoginView);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The platform SDK's login, after the waiting view has shown for a moment.
    void DoLoginSDK();
};

}  // namespace client
