#pragma once
// "uisetting": the settings screen. Above its pages it shows the role's name, UID and
// self-introduction; the pages (general, system, avatar, album) are switched by the layout's own
// toggles under "SettingToggle". The screen is created once and shown many times: creation binds
// every page, each showing redraws them from the models, and the model events reach it only while
// it is enabled. Every switch and slider writes its stored preference at once; only the
// introduction, the avatar, the album and the gift code go to the server.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class InputField;
}

namespace tvrprotocol {
struct PBAvatar;
}

namespace tvrtemplate {
struct FRAME;
}

namespace client {

class CertRewardModel;
class GlobalPrefsModel;
class NormalCircleList;
class TextTyperEffect;
class UserDataModel;

class GameSettingView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uisetting";
    // Localized texts: the text-speed sample and the tip for an empty gift code.
    static constexpr uint32_t TEXT_SPEED_SAMPLE = 375;
    static constexpr uint32_t TEXT_EMPTY_GIFT_CODE = 185;
    // The reward types of the certification reward dialog.
    static constexpr uint32_t CERT_REWARD_USER_CERT = 2;
    static constexpr uint32_t CERT_REWARD_PHONE_BIND = 3;

    GameSettingView();

    // ---- the dialog's steps
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    // ---- role block
    void RefreshRoleName();
    void RefreshRoleUID();
    void RefreshRoleIntro();
    bool IsRoleIntroChanged();
    void OnButtonRenameCallback(engine::GameObject* go);
    void OnButtonTipModify(engine::GameObject* go);
    void OnButtonCloseCallback(engine::GameObject* go);

    // ---- general page: each control writes its preference at once
    void RefreshAudioOptions();
    void OnVoiceVolumeChange(float value);
    void OnMusicVolumeChange(float value);
    void OnSoundVolumeChange(float value);
    void OnTextSpeedChange(float value);
    void OnMuteChange(bool isOn);
    void OnVibrateChange(bool isOn);
    void OnGyroscopwChange(bool isOn);

    // ---- system page
    void RefreshSystemOptions();
    void RefreshAwardsState();
    void OnSystemNotifyChanged(bool isOn);
    void OnShareChanged(bool isOn);
    void OnStaminaNotifyChanged(bool isOn);
    void OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn);
    void OnClickQA(engine::GameObject* go);
    void OnButtonGiftCodeCallback(engine::GameObject* go);
    void OnClickBtnUserCert(engine::GameObject* go);
    void OnClickBtnPhoneBind(engine::GameObject* go);

    // ---- model events
    void UserModelRefresh(int32_t type, std::any param);
    void OnGiftCodeRefresh(int32_t type, std::any param);
    void OnCertRewardRefresh(int32_t type, std::any param);
    void OnGameSettingRefresh(int32_t type, std::any param);

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(GameSettingView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AwakeRole();
    void AwakeGeneral();
    void AwakeSystem();

    // ---- role and common
    engine::Ref<engine::GameObject> m_RoleNameGobj;
    engine::Ref<engine::GameObject> m_RoleIDGobj;
    // Absent from some layouts: then the introduction is neither shown nor sent.
    engine::Ref<engine::InputField> m_InputIntro;
    engine::Ref<engine::GameObject> toggleAvatar;
    std::shared_ptr<GlobalPrefsModel> m_GlobalePrefs;
    std::shared_ptr<UserDataModel> m_UserData;

    // ---- album page (GameSettingViewAlbum.cpp)

    // ---- avatar page

    // ---- general page
    engine::Ref<engine::GameObject> m_SliderVoice;
    engine::Ref<engine::GameObject> m_SliderMusic;
    engine::Ref<engine::GameObject> m_SliderSound;
    engine::Ref<engine::GameObject> m_SliderTextSpeed;
    engine::Ref<TextTyperEffect> m_TyperEffect;
    engine::Ref<engine::GameObject> m_mute;
    engine::Ref<engine::GameObject> m_Vibrate;
    engine::Ref<engine::GameObject> m_Gyroscope;

    // ---- system page
    engine::Ref<engine::GameObject> m_ToggleSystemNotify;
    engine::Ref<engine::GameObject> m_ToggleShare;
    engine::Ref<engine::GameObject> m_ToggleStaminaNotify;
    engine::Ref<engine::GameObject> m_ToggleFaceTracking;
    engine::Ref<engine::GameObject> m_buttonQA;
    engine::Ref<engine::GameObject> m_BtnGiftCode;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::GameObject> m_BtnUserCert;
    engine::Ref<engine::GameObject> m_BtnPhoneBind;
    std::shared_ptr<CertRewardModel> m_Model;
};

}  // namespace client
