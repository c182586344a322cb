/*
 * Connects the sliders and switches of the general settings page to the stored global preferences.
 * Awake looks up the controls and registers the handlers; RefreshAudioOptions copies the stored
 * values and the volume limits onto those controls, so Awake has to run first. A handler writes
 * its preference before it asks the audio manager, the typing sample or the gyroscope to act on
 * it. The view is held as a plain pointer and does the lookups, registration and display.
 */
#include "features/settings/GameSettingGeneralPage.h"

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/audio/AudioManager.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/settings/GameSettingView.h"
#include "features/story/TextTyperEffect.h"

namespace client {

namespace {

// Shared last step of the volume and mute handlers, which have already written the preference when
// this runs. Without an audio manager the refresh is skipped and the preference stays written.
void RefreshVolumes() {
    if (AudioManager* audio = AudioManager::GetInstance()) audio->RefreshAllVolumes();
}

}  // namespace

GameSettingGeneralPage::GameSettingGeneralPage(GameSettingView* view) : mView(view) {
    HOTFIX_CTOR(GameSettingGeneralPage, 0, view);
}

void GameSettingGeneralPage::Awake() {
    HOTFIX_VOID(GameSettingGeneralPage, Awake, 0);
    // Fetched before any handler is registered, since the handlers use it without a null check.
    m_GlobalePrefs = ModelManager::GetRequired<GlobalPrefsModel>();
    m_SliderVoice = mView->GetItem("Slider_Voice");
    m_SliderMusic = mView->GetItem("Slider_Music");
    m_SliderSound = mView->GetItem("Slider_Sound");
    m_SliderTextSpeed = mView->GetItem("Slider_TextSpeed");
    // The callbacks go with the screen's object, as its own would.
    auto slider = [this](void (GameSettingGeneralPage::*on)(float)) {
        // The lambda keeps the bare page pointer and the member function to call, so the page has
        // to stay alive for as long as the callback can fire.
        return DelegateUtils::FloatDelegate::Bind(mView, [this, on](float value) { (this->*on)(value); });
    };
    auto toggle = [this](void (GameSettingGeneralPage::*on)(bool)) {
        return DelegateUtils::BoolDelegate::Bind(mView, [this, on](bool isOn) { (this->*on)(isOn); });
    };
    mView->RegisterSliderValueChanged(m_SliderVoice.get(), slider(&GameSettingGeneralPage::OnVoiceVolumeChange));
    mView->RegisterSliderValueChanged(m_SliderMusic.get(), slider(&GameSettingGeneralPage::OnMusicVolumeChange));
    mView->RegisterSliderValueChanged(m_SliderSound.get(), slider(&GameSettingGeneralPage::OnSoundVolumeChange));
    mView->RegisterSliderValueChanged(m_SliderTextSpeed.get(), slider(&GameSettingGeneralPage::OnTextSpeedChange));
    // The sample line is optional: without it m_TyperEffect stays empty and OnTextSpeedChange only
    // stores the value.
    if (engine::GameObject* sample = mView->GetItem("text_speed_test")) {
        m_TyperEffect = Global::AddComponentIfNotExist<TextTyperEffect>(sample);
        m_TyperEffect->SetContent(TextManager::GetInstance()->GetLocalizationString(TEXT_SPEED_SAMPLE, true), true);
    }
    // The switches share the node name Toggle, so the row is found first and the toggle is looked
    // up inside it.
    m_mute = mView->GetItem(mView->GetItem("Mute"), "Toggle");
    m_Vibrate = mView->GetItem(mView->GetItem("Vibrate"), "Toggle");
    // The layout's node name has a leading blank.
    m_Gyroscope = mView->GetItem(mView->GetItem(" Gyroscope"), "Toggle");
    mView->RegisterToggleValueChanged(m_mute.get(), toggle(&GameSettingGeneralPage::OnMuteChange));
    mView->RegisterToggleValueChanged(m_Vibrate.get(), toggle(&GameSettingGeneralPage::OnVibrateChange));
    mView->RegisterToggleValueChanged(m_Gyroscope.get(), toggle(&GameSettingGeneralPage::OnGyroscopwChange));
}

void GameSettingGeneralPage::RefreshAudioOptions() {
    HOTFIX_VOID(GameSettingGeneralPage, RefreshAudioOptions, 0);
    mView->SetItemSlider(m_SliderVoice.get(), m_GlobalePrefs->DialogueVolume());
    mView->SetItemSlider(m_SliderMusic.get(), m_GlobalePrefs->MusicVolume());
    mView->SetItemSlider(m_SliderSound.get(), m_GlobalePrefs->SoundVolume());
    mView->SetItemSlider(m_SliderTextSpeed.get(), m_GlobalePrefs->DialogueTextSpeed());
    // The switch means muted while the preference means audio open, so the value is inverted:
    // AudioOpen() true shows the switch off. OnMuteChange inverts it again on the way back.
    mView->SetToggleEnable(m_mute.get(), !m_GlobalePrefs->AudioOpen());
    mView->SetToggleEnable(m_Vibrate.get(), m_GlobalePrefs->VibrateStatus());
    mView->SetToggleEnable(m_Gyroscope.get(), m_GlobalePrefs->GyroscopeEnabled());
    ConfigManager* config = ConfigManager::GetInstance();
    // The three volume limits come from the configuration; text speed gets no maximum here.
    mView->SetItemSliderMaxValue(m_SliderVoice.get(), config->GetDialogMaxVolume());
    mView->SetItemSliderMaxValue(m_SliderMusic.get(), config->GetBGMMaxVolume());
    mView->SetItemSliderMaxValue(m_SliderSound.get(), config->GetEffectMaxVolume());
}

void GameSettingGeneralPage::OnVoiceVolumeChange(float value) {
    HOTFIX_VOID(GameSettingGeneralPage, OnVoiceVolumeChange, 0, value);
    m_GlobalePrefs->SetDialogueVolume(value);
    RefreshVolumes();
}

void GameSettingGeneralPage::OnMusicVolumeChange(float value) {
    HOTFIX_VOID(GameSettingGeneralPage, OnMusicVolumeChange, 0, value);
    m_GlobalePrefs->SetMusicVolume(value);
    RefreshVolumes();
}

void GameSettingGeneralPage::OnSoundVolumeChange(float value) {
    HOTFIX_VOID(GameSettingGeneralPage, OnSoundVolumeChange, 0, value);
    m_GlobalePrefs->SetSoundVolume(value);
    RefreshVolumes();
}

void GameSettingGeneralPage::OnTextSpeedChange(float value) {
    HOTFIX_VOID(GameSettingGeneralPage, OnTextSpeedChange, 0, value);
    m_GlobalePrefs->SetDialogueTextSpeed(value);
    // The call passes no speed, so the preference is written first.
    if (m_TyperEffect) m_TyperEffect->RefreshTextSpeedBySetting();
}

void GameSettingGeneralPage::OnMuteChange(bool isOn) {
    HOTFIX_VOID(GameSettingGeneralPage, OnMuteChange, 0, isOn);
    // Switching mute on stores false. The three volume preferences are not written here, so a mute
    // does not overwrite the slider settings.
    m_GlobalePrefs->SetAudioOpen(!isOn);
    RefreshVolumes();
}

void GameSettingGeneralPage::OnVibrateChange(bool isOn) {
    HOTFIX_VOID(GameSettingGeneralPage, OnVibrateChange, 0, isOn);
    m_GlobalePrefs->SetVibrateStatus(isOn);
}

void GameSettingGeneralPage::OnGyroscopwChange(bool isOn) {
    HOTFIX_VOID(GameSettingGeneralPage, OnGyroscopwChange, 0, isOn);
    m_GlobalePrefs->SetGyroscopeEnabled(isOn);
    GyroscopeCom* gyro = ModelManager::GetRequired<LobbyModel>()->GetGyro();
    // The lobby may have no gyroscope component; the preference is already written by then, and
    // only the immediate switch is skipped.
    if (!gyro) return;
    if (isOn) {
        gyro->EnableGyroInSetting();
    } else {
        gyro->DisableGyroInSetting();
    }
}

}  // namespace client
