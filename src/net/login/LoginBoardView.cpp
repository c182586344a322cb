/*
 * Picks a web address, shows it over the notice dialog and takes it away when the dialog goes.
 * Init stores the address, LoadDialogFinish starts a short coroutine through _ShowWeb, and ShowURL
 * then passes the page to the show hook or displays a tip. mWebAsked links showing and closing:
 * _OnClose calls the hide hook only while a request is outstanding.
 */
#include "net/login/LoginBoardView.h"

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/scene/Routine.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {
// The coroutine outlives the call that starts it, so it keeps its own copy of the address and
// tests the view again after the wait.
engine::Routine ShowWebLater(engine::Ref<LoginBoardView> view, std::string address) {
    co_await engine::WaitForSeconds(0.1f);
    if (view) view->ShowURL(address);
}
}  // namespace

LoginBoardView::LoginBoardView() { HOTFIX_CTOR(LoginBoardView, 0); }

void LoginBoardView::Init(std::any param) {
    HOTFIX_VOID(LoginBoardView, Init, 0, param);
    UIDialog::Init(param);
    // No parameter gives an empty address and a parameter that is not a std::string gives nullopt;
    // _ShowWeb answers both with the configured address.
    if (!param.has_value()) m_url = std::string();
    else if (const std::string* text = std::any_cast<std::string>(&param)) m_url = *text;
    else m_url = std::nullopt;
}

void LoginBoardView::Start() {
    HOTFIX_VOID(LoginBoardView, Start, 0);
    UIDialog::Start();
    RegisterButtonClick("button_close_board", [this](engine::GameObject* go) { OnClickButtonClose(go); });
}

void LoginBoardView::LoadDialogFinish() {
    HOTFIX_VOID(LoginBoardView, LoadDialogFinish, 0);
    UIDialog::LoadDialogFinish();
    _ShowWeb();
}

void LoginBoardView::_ShowWeb() {
    HOTFIX_VOID(LoginBoardView, _ShowWeb, 0);
    std::string address = m_url && !m_url->empty()
                              ? *m_url
                              : ConfigManager::GetInstance()->GetLoginBoardAddress() + Global::GetNowTimeStampSuffix();
    StartCoroutine(ShowWebLater(engine::Ref<LoginBoardView>(this), address));
}

void LoginBoardView::ShowURL(const std::string& url) {
    HOTFIX_VOID(LoginBoardView, ShowURL, 0, url);
    // Windows and this client's desktop build have no in-game web view: its page would be a blank
    // box, so the player reads a tip instead.
    engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::WindowsEditor || platform == engine::RuntimePlatform::WindowsPlayer ||
        platform == engine::RuntimePlatform::LinuxPlayer) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(81, false), nullptr);
        return;
    }
    mWebAsked = true;
    sShowWebHook(url, GetItem("bottom_left_web_node"), GetItem("top_right_web_node"));
}

void LoginBoardView::OnClickButtonClose(engine::GameObject* item) {
    HOTFIX_VOID(LoginBoardView, OnClickButtonClose, 0, item);
    // Cleared before Close, so that an _OnClose that follows does not call the hide hook again.
    mWebAsked = false;
    sHideWebHook();
    StopAllCoroutines();
    UIManager::GetInstance()->Close(UIPaths::UI_LOGIN_BOAED);
}

void LoginBoardView::_OnClose() {
    HOTFIX_VOID(LoginBoardView, _OnClose, 0);
    UIDialog::_OnClose();
    // Closing during the 0.1 second wait must cancel the pending ShowURL, or the page would open
    // after its dialog has gone.
    StopAllCoroutines();
    // Else the page stays over the next screen, and the waiting overlay of its load with it.
    if (!mWebAsked) return;
    mWebAsked = false;
    sHideWebHook();
}

HOTFIX_EXPOSE(LoginBoardView, BaseProxy_Init, BaseProxy_LoadDialogFinish, BaseProxy_Start, BaseProxy__OnClose);

}  // namespace client
