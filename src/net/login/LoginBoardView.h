#pragma once
// The notice board "uilogin_board": a web page inside the game, by default the configured login
// notices page (its address changes every ten minutes through a time stamp), or the page it was
// opened with; where the device has no in-game web view (Windows, the desktop build), a bubble tip
// says the notices cannot be shown here. The in-game web view belongs to a higher layer, reached
// through two hooks.
#include <any>
#include <optional>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class LoginBoardView : public UIDialog {
public:
    LoginBoardView();

    void Init(std::any param) override;
    void LoadDialogFinish() override;
    void ShowURL(const std::string& url);
    void OnClickButtonClose(engine::GameObject* item);
    // Closed by the view manager (the lobby closes the login's views): the page it asked for
    // goes with it, as through its button.
    void _OnClose() override;

    // Shows the page in the in-game web view within the two corner objects; hides it.
    using ShowWebHook = Hook<void(const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight)>;
    static inline ShowWebHook sShowWebHook{"LoginBoardView:ShowURL"};
    using HideWebHook = Hook<void()>;
    static inline HideWebHook sHideWebHook{"LoginBoardView:OnClickButtonClose"};

    void BaseProxy_Init(std::any param) { UIDialog::Init(std::move(param)); }
    void BaseProxy_LoadDialogFinish() { UIDialog::LoadDialogFinish(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy__OnClose() { UIDialog::_OnClose(); }
    HOTFIX_EXPOSED(LoginBoardView);

protected:
    void Start() override;

private:
    // The page once the view has had a moment to lay itself out.
    void _ShowWeb();

    std::optional<std::string> m_url = std::string();
    // A page was asked for and not hidden since.
    bool mWebAsked = false;
};

}  // namespace client
