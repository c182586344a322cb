#include "features/settings/GameSettingView.h"

#include <optional>
#include <string>
#include <utility>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Log.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "core/global/Global.h"
#include "engine/Application.h"
#include "engine/InputField.h"
#include "features/audio/AudioManager.h"
#include "features/common/CommonMsgProxy.h"
#include "features/lobby/GyroscopeCom.h"
#include "features/lobby/LobbyModel.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "features/story/TextTyperEffect.h"
#include "net/MsgProxyManager.h"
#include "ui/BubbleTipsModel.h"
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
    m_SliderVoice = GetItem("Slider_Voice");
    m_SliderMusic = GetItem("Slider_Music");
    m_SliderSound = GetItem("Slider_Sound");
    m_SliderTextSpeed = GetItem("Slider_TextSpeed");
    RegisterSliderValueChanged(m_SliderVoice.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnVoiceVolumeChange));
    RegisterSliderValueChanged(m_SliderMusic.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnMusicVolumeChange));
    RegisterSliderValueChanged(m_SliderSound.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnSoundVolumeChange));
    RegisterSliderValueChanged(m_SliderTextSpeed.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnTextSpeedChange));
    if (engine::GameObject* sample = GetItem("text_speed_test")) {
        m_TyperEffect = Global::AddComponentIfNotExist<TextTyperEffect>(sample);
        m_TyperEffect->SetContent(TextManager::GetInstance()->GetLocalizationString(TEXT_SPEED_SAMPLE, true), true);
    }
    m_mute = GetItem(GetItem("Mute"), "Toggle");
    m_Vibrate = GetItem(GetItem("Vibrate"), "Toggle");
    // The layout's node name has a leading blank.
    m_Gyroscope = GetItem(GetItem(" Gyroscope"), "Toggle");
    RegisterToggleValueChanged(m_mute.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnMuteChange));
    RegisterToggleValueChanged(m_Vibrate.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnVibrateChange));
    RegisterToggleValueChanged(m_Gyroscope.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnGyroscopwChange));
}

void GameSettingView::AwakeSystem() {
    HOTFIX_VOID(GameSettingView, AwakeSystem, 0);
    m_Model = ModelManager::GetRequired<CertRewardModel>();
    m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnCertRewardRefresh));
    m_ToggleSystemNotify = GetItem(GetItem("System"), "Toggle");
    m_ToggleShare = GetItem(GetItem("Share"), "Toggle");
    m_ToggleStaminaNotify = GetItem(GetItem("Stamina"), "Toggle");
    RegisterToggleValueChanged(m_ToggleSystemNotify.get(),
                               DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnSystemNotifyChanged));
    RegisterToggleValueChanged(m_ToggleShare.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnShareChanged));
    RegisterToggleValueChanged(m_ToggleStaminaNotify.get(),
                               DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnStaminaNotifyChanged));
    engine::GameObject* faceRow = GetItem("FaceCamera");
    m_ToggleFaceTracking = GetItem(faceRow, "Toggle");
    ShowItem(faceRow, Corvid::MakeupUtil::IsDeviceSupportFaceTracking());
    engine::Ref<engine::GameObject> faceToggle = m_ToggleFaceTracking;
    RegisterToggleValueChanged(m_ToggleFaceTracking.get(), DelegateUtils::BoolDelegate([this, faceToggle](bool isOn) {
                                   OnFaceCameraToggleChanged(faceToggle.get(), isOn);
                               }));
    m_buttonQA = GetItem("QA");
    RegisterButtonClick(m_buttonQA.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickQA));
    m_BtnGiftCode = GetItem("ButtonCollect");
    ShowItem(m_BtnGiftCode.get(), ConfigManager::GetInstance()->IsGiftCodeEnable());
    RegisterButtonClick(m_BtnGiftCode.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonGiftCodeCallback));
    if (engine::GameObject* input = GetItem("InputField")) m_InputField = input->GetComponent<engine::InputField>();
    m_BtnUserCert = GetItem("Authentication");
    m_BtnPhoneBind = GetItem("Binding");
    RefreshAwardsState();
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
    ModelManager::GetRequired<GiftCodeExchangeModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGiftCodeRefresh));
    ModelManager::GetRequired<GameSettingModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGameSettingRefresh));
    m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnCertRewardRefresh));
}

void GameSettingView::OnDisable() {
    HOTFIX_VOID(GameSettingView, OnDisable, 0);
    UIDialog::OnDisable();
    m_UserData->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GiftCodeExchangeModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GameSettingModel>()->RemoveDelegate(GetGUID());
    m_Model->RemoveDelegate(GetGUID());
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
    SetItemSlider(m_SliderVoice.get(), m_GlobalePrefs->DialogueVolume());
    SetItemSlider(m_SliderMusic.get(), m_GlobalePrefs->MusicVolume());
    SetItemSlider(m_SliderSound.get(), m_GlobalePrefs->SoundVolume());
    SetItemSlider(m_SliderTextSpeed.get(), m_GlobalePrefs->DialogueTextSpeed());
    SetToggleEnable(m_mute.get(), !m_GlobalePrefs->AudioOpen());
    SetToggleEnable(m_Vibrate.get(), m_GlobalePrefs->VibrateStatus());
    SetToggleEnable(m_Gyroscope.get(), m_GlobalePrefs->GyroscopeEnabled());
    ConfigManager* config = ConfigManager::GetInstance();
    SetItemSliderMaxValue(m_SliderVoice.get(), config->GetDialogMaxVolume());
    SetItemSliderMaxValue(m_SliderMusic.get(), config->GetBGMMaxVolume());
    SetItemSliderMaxValue(m_SliderSound.get(), config->GetEffectMaxVolume());
}

namespace {

void RefreshVolumes() {
    if (AudioManager* audio = AudioManager::GetInstance()) audio->RefreshAllVolumes();
}

// Blanks at both ends, the ideographic and the no-break space among them.
std::string Trimmed(const std::string& text) {
    static const std::string kBlanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\xE3\x80\x80", "\xC2\xA0"};
    size_t begin = 0, end = text.size();
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        for (const std::string& b : kBlanks)
            if (text.compare(begin, b.size(), b) == 0 && begin + b.size() <= end) {
                begin += b.size();
                cut = true;
            }
    }
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        for (const std::string& b : kBlanks)
            if (end - begin >= b.size() && text.compare(end - b.size(), b.size(), b) == 0) {
                end -= b.size();
                cut = true;
            }
    }
    return text.substr(begin, end - begin);
}

}  // namespace

void GameSettingView::OnVoiceVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnVoiceVolumeChange, 0, value);
    m_GlobalePrefs->SetDialogueVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnMusicVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnMusicVolumeChange, 0, value);
    m_GlobalePrefs->SetMusicVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnSoundVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnSoundVolumeChange, 0, value);
    m_GlobalePrefs->SetSoundVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnTextSpeedChange(float value) {
    HOTFIX_VOID(GameSettingView, OnTextSpeedChange, 0, value);
    m_GlobalePrefs->SetDialogueTextSpeed(value);
    if (m_TyperEffect) m_TyperEffect->RefreshTextSpeedBySetting();
}

void GameSettingView::OnMuteChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnMuteChange, 0, isOn);
    m_GlobalePrefs->SetAudioOpen(!isOn);
    RefreshVolumes();
}

void GameSettingView::OnVibrateChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnVibrateChange, 0, isOn);
    m_GlobalePrefs->SetVibrateStatus(isOn);
}

void GameSettingView::OnGyroscopwChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnGyroscopwChange, 0, isOn);
    m_GlobalePrefs->SetGyroscopeEnabled(isOn);
    GyroscopeCom* gyro = ModelManager::GetRequired<LobbyModel>()->GetGyro();
    if (!gyro) return;
    if (isOn) {
        gyro->EnableGyroInSetting();
    } else {
        gyro->DisableGyroInSetting();
    }
}

// ---- system page

void GameSettingView::RefreshSystemOptions() {
    HOTFIX_VOID(GameSettingView, RefreshSystemOptions, 0);
    SetToggleEnable(m_ToggleSystemNotify.get(), m_GlobalePrefs->SystemNotifyEnabled());
    SetToggleEnable(m_ToggleShare.get(), m_GlobalePrefs->ShareEnabled());
    SetToggleEnable(m_ToggleStaminaNotify.get(), m_GlobalePrefs->StaminaNotifyEnabled());
    SetToggleEnable(m_ToggleFaceTracking.get(), ModelManager::GetRequired<UserPrefsModel>()->EnableFaceTracking());
}

void GameSettingView::RefreshAwardsState() {
    HOTFIX_VOID(GameSettingView, RefreshAwardsState, 0);
    if (ShowItem(m_BtnUserCert.get(), m_Model->UserCertAwardExist()) && m_Model->UserCertAwardExist())
        RegisterButtonClick(m_BtnUserCert.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickBtnUserCert));
    if (ShowItem(m_BtnPhoneBind.get(), m_Model->PhoneBindAwardExist()) && m_Model->PhoneBindAwardExist())
        RegisterButtonClick(m_BtnPhoneBind.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickBtnPhoneBind));
}

void GameSettingView::OnSystemNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnSystemNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetSystemNotifyEnabled(isOn);
}

void GameSettingView::OnShareChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnShareChanged, 0, isOn);
    m_GlobalePrefs->SetShareEnabled(isOn);
}

void GameSettingView::OnStaminaNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnStaminaNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetStaminaNotifyEnabled(isOn);
}

void GameSettingView::OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(GameSettingView, OnFaceCameraToggleChanged, 0, go, isOn);
    ModelManager::GetRequired<UserPrefsModel>()->SetEnableFaceTracking(isOn);
}

void GameSettingView::OnClickQA(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickQA, 0, go);
    std::optional<std::string> url = ConfigManager::GetInstance()->QuestionsUrl();
    if (url && !url->empty()) engine::Application::OpenURL(*url);
}

void GameSettingView::OnButtonGiftCodeCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonGiftCodeCallback, 0, go);
    if (!m_InputField) {
        Log::LogError("can not find 'InputField'");
        return;
    }
    const std::string code = Trimmed(m_InputField->text());
    if (code.empty()) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_EMPTY_GIFT_CODE, true), nullptr);
        return;
    }
    MsgProxyManager::GetRequired<GiftCodeMsgProxy>()->SendGiftCodeExchangeREQ(code);
}

void GameSettingView::OnClickBtnUserCert(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickBtnUserCert, 0, go);
    m_Model->ShowAwardShowView(CERT_REWARD_USER_CERT);
}

void GameSettingView::OnClickBtnPhoneBind(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickBtnPhoneBind, 0, go);
    m_Model->ShowAwardShowView(CERT_REWARD_PHONE_BIND);
}

// ---- model events

void GameSettingView::UserModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, UserModelRefresh, 0, type, param);
    switch (static_cast<UserDataModelType>(type)) {
        case UserDataModelType::UpdateRoleName: RefreshRoleName(); break;
        case UserDataModelType::UPdateRoleIntro: RefreshRoleIntro(); break;
        default: break;
    }
}

void GameSettingView::OnGiftCodeRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGiftCodeRefresh, 0, type, param);
    if (type == GiftCodeExchangeModel::SUCCESS && m_InputField) m_InputField->SetText(std::string());
}

void GameSettingView::OnCertRewardRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnCertRewardRefresh, 0, type, param);
    if (type == CertRewardModel::REFRES_STATUS) RefreshAwardsState();
}

void GameSettingView::OnGameSettingRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGameSettingRefresh, 0, type, param);
    // Every event belongs to the album page.
}

}  // namespace client
