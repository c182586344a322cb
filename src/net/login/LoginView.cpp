#include "net/login/LoginView.h"

#include "config/launch/ClientVersion.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/NetManager.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/WaitingView.h"

namespace client {

namespace {
// Settings of the desktop build, set at start-up; kept in memory only.
std::string sNameOnlyPassword;
std::string sAutoLoginName;
engine::Routine LoginSDKRoutine() {
    WaitingView::Show(true);
    co_await engine::WaitForSeconds(0.05f);
    AnalysisUtility::SendPoint("07_sdk_login_begin");
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->Login();
}
}  // namespace

LoginView::LoginView() { HOTFIX_CTOR(LoginView, 0); }

void LoginView::SetNameOnlyPassword(const std::string& password) {
    // No slot: a secret (HotfixCfg::secret_methods).
    sNameOnlyPassword = password;
}

void LoginView::SetAutoLoginName(const std::string& name) {
    HOTFIX_STATIC_VOID(LoginView, SetAutoLoginName, 0, name);
    sAutoLoginName = name;
}

void LoginView::OnEnable() {
    HOTFIX_VOID(LoginView, OnEnable, 0);
    UIDialog::OnEnable();
    // Bound to the view's lifetime: the models outlive it.
    if (IModel* prefs = LoginModel::sGlobalPrefsModelHook())
        prefs->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Bind(this, [this](int32_t ty, std::any param) {
                               RefreshGameSettingData(ty, std::move(param));
                           }));
    ModelManager::GetRequired<LoginModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Bind(this, [this](int32_t ty, std::any param) {
            RefreshLoginData(ty, std::move(param));
        }));
}

void LoginView::OnDisable() {
    HOTFIX_VOID(LoginView, OnDisable, 0);
    UIDialog::OnDisable();
    if (IModel* prefs = LoginModel::sGlobalPrefsModelHook()) prefs->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<LoginModel>()->RemoveDelegate(GetGUID());
}

void LoginView::Start() {
    HOTFIX_VOID(LoginView, Start, 0);
    UIDialog::Start();
    RegisterButtonClick("LoginButton", [this](engine::GameObject*) { OnClickLogin(); }, CLICK_INTERVAL);
    RegisterButtonClick("goto_board", [this](engine::GameObject*) { OnClickLoginBoard(); }, CLICK_INTERVAL);
    RegisterButtonClick("acount_logout", [this](engine::GameObject*) { OnClickLogout(); }, CLICK_INTERVAL);
    RegisterButtonClick("button_change_serverlist", [this](engine::GameObject*) { OnOpenServerList(); }, CLICK_INTERVAL);
    DoAutoSelectServer();

    engine::GameObject* inputGo = GetItem("InputField");
    engine::InputField* input = inputGo ? inputGo->GetComponent<engine::InputField>() : nullptr;
    std::string stored = engine::PlayerPrefs::GetString("LoginName", "");
    if (!stored.empty() && input) {
        input->onValueChanged.RemoveAllListeners();
        input->onValueChanged.AddListener(this, [this](std::string name) { OnInputNameChanged(name); });
        input->SetText(stored);
    }

    std::shared_ptr<ClientVersion> client = GameCore::GetClientVersion();
    std::shared_ptr<CoreVersionInfo> core = GameCore::GetLocalCoreVersionInfo();
    if (client && core && client->IsValid())
        SetItemText("version_text", "Vers: " + core->mCoreVersion + "." + std::to_string(client->Revision()));

    engine::GameObject* server = GetItem("Server");
    if (Global::IsLoginWithSDK()) {
        if (inputGo) inputGo->SetActive(false);
        StopAllCoroutines();
        DoLoginSDK();
    } else if (server && inputGo) {
        auto* serverRect = server->GetComponent<engine::RectTransform>();
        auto* inputRect = inputGo->GetComponent<engine::RectTransform>();
        if (serverRect && inputRect) serverRect->SetAnchoredPosition({0, inputRect->anchoredPosition().y + 120});
    }

    // The board opens by itself except in the Windows editor and on Android (after the SDK login
    // there).
    engine::RuntimePlatform platform = engine::Application::platform();
    if (platform != engine::RuntimePlatform::WindowsEditor && platform != engine::RuntimePlatform::Android)
        UIManager::GetInstance()->Show(UIPaths::UI_LOGIN_BOAED, std::any());

    // A name given at start logs in by itself, once, as if typed and pressed.
    if (!Global::IsLoginWithSDK() && !sAutoLoginName.empty()) {
        std::string name = sAutoLoginName;
        sAutoLoginName.clear();
        if (engine::Text* typed = GetComponent<engine::Text>("InputFieldText")) typed->SetText(name);
        OnClickLogin();
    }
}

void LoginView::RefreshGameSettingData(int32_t ty, std::any param) {
    HOTFIX_VOID(LoginView, RefreshGameSettingData, 0, ty, param);
    if (ty == 0) RefreshAutoSelectServer();
}

void LoginView::RefreshAutoSelectServer() {
    HOTFIX_VOID(LoginView, RefreshAutoSelectServer, 0);
    engine::Text* name = GetComponent<engine::Text>("text_server_name");
    if (!name) {
        Log::LogError("=== AutoSelectLastServer:error, not find text_server_name!");
        return;
    }
    name->SetText("");
    if (std::shared_ptr<ServerNode> server = GetAutoSelectServer()) name->SetText(server->mServerName);
}

void LoginView::RefreshLoginData(int32_t ty, std::any param) {
    HOTFIX_VOID(LoginView, RefreshLoginData, 0, ty, param);
    if (ty == 1) ShowLoginBoard();
}

void LoginView::ShowLoginBoard() {
    HOTFIX_VOID(LoginView, ShowLoginBoard, 0);
    WaitingView::Hide();
}

std::shared_ptr<ServerNode> LoginView::GetAutoSelectServer() {
    HOTFIX_FN(LoginView, GetAutoSelectServer, 0);
    return ModelManager::GetRequired<LoginModel>()->GetAutoSelectServer();
}

bool LoginView::IsFindLastServer() {
    HOTFIX_FN(LoginView, IsFindLastServer, 0);
    return GetAutoSelectServer() != nullptr;
}

void LoginView::DoAutoSelectServer() {
    HOTFIX_VOID(LoginView, DoAutoSelectServer, 0);
    if (std::shared_ptr<ServerNode> server = GetAutoSelectServer()) LoginModel::sSetSelectServerIDHook(server->mServerID);
}

void LoginView::OnClickLogin() {
    HOTFIX_VOID(LoginView, OnClickLogin, 0);
    if (!IsFindLastServer()) {
        OpenChooseServerUI();
        return;
    }
    if (!Global::IsLoginWithSDK()) {
        std::optional<std::string> typed = GetItemText("InputFieldText");
        std::string name = typed.value_or(std::string());
        engine::PlayerPrefs::SetString("LoginName", name);
        if (!name.empty()) {
            GameCore::SetUserName(name);
            GameCore::SetPassword(sNameOnlyPassword);
        } else {
            // Logging in with the account of the last login would be a surprise: without a name
            // there is no user, and the network manager says so.
            GameCore::SetUserName("");
            GameCore::SetPassword("");
        }
    }
    if (NetManager* net = NetManager::GetInstance()) net->Login();
}

void LoginView::OpenChooseServerUI() {
    HOTFIX_VOID(LoginView, OpenChooseServerUI, 0);
    UIManager::GetInstance()->Show(UIPaths::UI_LOGIN_SERVERLIST, std::any());
}

void LoginView::OnOpenServerList() {
    HOTFIX_VOID(LoginView, OnOpenServerList, 0);
    OpenChooseServerUI();
}

void LoginView::OnClickLoginBoard() {
    HOTFIX_VOID(LoginView, OnClickLoginBoard, 0);
    UIManager::GetInstance()->Show(UIPaths::UI_LOGIN_BOAED, std::any());
}

void LoginView::OnClickLogout() {
    HOTFIX_VOID(LoginView, OnClickLogout, 0);
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    if (!agent) return;
    if (GameCore::GetUserName().empty()) agent->Login();
    else agent->Logout();
}

void LoginView::OnInputNameChanged(const std::string& loginName) {
    HOTFIX_VOID(LoginView, OnInputNameChanged, 0, loginName);
    ModelManager::GetRequired<LoginModel>()->SetLoginName(loginName);
}

void LoginView::DoLoginSDK() {
    HOTFIX_VOID(LoginView, DoLoginSDK, 0);
    StartCoroutine(LoginSDKRoutine());
}

HOTFIX_EXPOSE(LoginView, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable);

}  // namespace client
