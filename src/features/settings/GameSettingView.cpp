#include "features/settings/GameSettingView.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "engine/InputField.h"
#include "features/audio/AudioManager.h"
#include "features/common/CommonMsgProxy.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/UserDataModel.h"
#include "features/story/TextTyperEffect.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(GameSettingView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start,
              BaseProxy_OnEnable, BaseProxy_OnDisable);

GameSettingView::GameSettingView() { HOTFIX_CTOR(GameSettingView, 0); }

std::vector<LoadAssetDesc> GameSettingView::GetPreloadList(std::any param) {
    HOTFIX_FN(GameSettingView, GetPreloadList, 0, param);
    return {};
}

void GameSettingView::Awake() {
    HOTFIX_VOID(GameSettingView, Awake, 0);
    UIDialog::Awake();
    m_GlobalePrefs = ModelManager::GetRequired<GlobalPrefsModel>();
    m_UserData = ModelManager::GetRequired<UserDataModel>();
    AwakeRole();
    toggleAvatar = GetItem(GetItem("SettingToggle"), "Toggle_1");
    AwakeGeneral();
    // The avatar page binds here, then the album page.
    AwakeSystem();
}

void GameSettingView::AwakeRole() {
    HOTFIX_VOID(GameSettingView, AwakeRole, 0);
    m_RoleNameGobj = GetItem("Text_RoleName");
    m_RoleIDGobj = GetItem("IDText");
    if (HasItem("Tips")) m_InputIntro = GetInputField(GetItem("Tips"));
    RegisterButtonClick("ButtonRename", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonRenameCallback));
    RegisterButtonClick("ButtonTipModify", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonTipModify));
    RegisterButtonClick("BackBg", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonCloseCallback));
}

void GameSettingView::AwakeGeneral() {
    HOTFIX_VOID(GameSettingView, AwakeGeneral, 0);
}

void GameSettingView::AwakeSystem() {
    HOTFIX_VOID(GameSettingView, AwakeSystem, 0);
}

void GameSettingView::Init(std::any param) {
    HOTFIX_VOID(GameSettingView, Init, 0, param);
    UIDialog::Init(param);
    RefreshRoleName();
    RefreshRoleUID();
    RefreshRoleIntro();
    RefreshAudioOptions();
    RefreshSystemOptions();
}

void GameSettingView::Start() {
    HOTFIX_VOID(GameSettingView, Start, 0);
    UIDialog::Start();
}

void GameSettingView::OnEnable() {
    HOTFIX_VOID(GameSettingView, OnEnable, 0);
    UIDialog::OnEnable();
    m_UserData->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::UserModelRefresh));
}

void GameSettingView::OnDisable() {
    HOTFIX_VOID(GameSettingView, OnDisable, 0);
    UIDialog::OnDisable();
    m_UserData->RemoveDelegate(GetGUID());
}

// ---- role block

void GameSettingView::RefreshRoleName() {
    HOTFIX_VOID(GameSettingView, RefreshRoleName, 0);
    SetItemText(m_RoleNameGobj.get(), m_UserData->GetRoleName());
}

void GameSettingView::RefreshRoleUID() {
    HOTFIX_VOID(GameSettingView, RefreshRoleUID, 0);
    SetItemText(m_RoleIDGobj.get(), m_UserData->GetRoleUID());
}

void GameSettingView::RefreshRoleIntro() {
    HOTFIX_VOID(GameSettingView, RefreshRoleIntro, 0);
    if (m_InputIntro) m_InputIntro->SetText(m_UserData->GetRoleIntro());
}

bool GameSettingView::IsRoleIntroChanged() {
    HOTFIX_FN(GameSettingView, IsRoleIntroChanged, 0);
    return m_InputIntro && m_InputIntro->text() != m_UserData->GetRoleIntro();
}

void GameSettingView::OnButtonRenameCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonRenameCallback, 0, go);
    UIManager::GetInstance()->Show(UIPaths::UIRoleName, std::any());
}

void GameSettingView::OnButtonTipModify(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonTipModify, 0, go);
    // The stored introduction changes with the server's reply only.
    if (!IsRoleIntroChanged()) return;
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSetSignature(m_InputIntro->text());
}

void GameSettingView::OnButtonCloseCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonCloseCallback, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// ---- general page

void GameSettingView::RefreshAudioOptions() {
    HOTFIX_VOID(GameSettingView, RefreshAudioOptions, 0);
}

void GameSettingView::OnVoiceVolumeChange(float value) { HOTFIX_VOID(GameSettingView, OnVoiceVolumeChange, 0, value); }
void GameSettingView::OnMusicVolumeChange(float value) { HOTFIX_VOID(GameSettingView, OnMusicVolumeChange, 0, value); }
void GameSettingView::OnSoundVolumeChange(float value) { HOTFIX_VOID(GameSettingView, OnSoundVolumeChange, 0, value); }
void GameSettingView::OnTextSpeedChange(float value) { HOTFIX_VOID(GameSettingView, OnTextSpeedChange, 0, value); }
void GameSettingView::OnMuteChange(bool isOn) { HOTFIX_VOID(GameSettingView, OnMuteChange, 0, isOn); }
void GameSettingView::OnVibrateChange(bool isOn) { HOTFIX_VOID(GameSettingView, OnVibrateChange, 0, isOn); }
void GameSettingView::OnGyroscopwChange(bool isOn) { HOTFIX_VOID(GameSettingView, OnGyroscopwChange, 0, isOn); }

// ---- system page

void GameSettingView::RefreshSystemOptions() { HOTFIX_VOID(GameSettingView, RefreshSystemOptions, 0); }
void GameSettingView::RefreshAwardsState() { HOTFIX_VOID(GameSettingView, RefreshAwardsState, 0); }
void GameSettingView::OnSystemNotifyChanged(bool isOn) { HOTFIX_VOID(GameSettingView, OnSystemNotifyChanged, 0, isOn); }
void GameSettingView::OnShareChanged(bool isOn) { HOTFIX_VOID(GameSettingView, OnShareChanged, 0, isOn); }
void GameSettingView::OnStaminaNotifyChanged(bool isOn) { HOTFIX_VOID(GameSettingView, OnStaminaNotifyChanged, 0, isOn); }
void GameSettingView::OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(GameSettingView, OnFaceCameraToggleChanged, 0, go, isOn);
}
void GameSettingView::OnClickQA(engine::GameObject* go) { HOTFIX_VOID(GameSettingView, OnClickQA, 0, go); }
void GameSettingView::OnButtonGiftCodeCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonGiftCodeCallback, 0, go);
}
void GameSettingView::OnClickBtnUserCert(engine::GameObject* go) { HOTFIX_VOID(GameSettingView, OnClickBtnUserCert, 0, go); }
void GameSettingView::OnClickBtnPhoneBind(engine::GameObject* go) { HOTFIX_VOID(GameSettingView, OnClickBtnPhoneBind, 0, go); }

// ---- model events

void GameSettingView::UserModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, UserModelRefresh, 0, type, param);
    switch (static_cast<UserDataModelType>(type)) {
        case UserDataModelType::UpdateRoleName: RefreshRoleName(); break;
        case UserDataModelType::UPdateRoleIntro: RefreshRoleIntro(); break;
        default: break;
    }
}

void GameSettingView::OnGiftCodeRefresh(int32_t type, std::any param) { HOTFIX_VOID(GameSettingView, OnGiftCodeRefresh, 0, type, param); }
void GameSettingView::OnCertRewardRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnCertRewardRefresh, 0, type, param);
}

void GameSettingView::OnGameSettingRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGameSettingRefresh, 0, type, param);
    // Every event belongs to the album page.
}

}  // namespace client
