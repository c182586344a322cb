/*
 * Reads and writes device settings straight through the engine's PlayerPrefs, with no cached copy
 * in the model. Getters supply a default for a missing key, and the float getters also limit what
 * they read through GetClampedFloat. Volume defaults and maximums are taken from ConfigManager at
 * each read, so the same stored number can give a different result when the configuration changes.
 * Setters store what they are given, and only the server choice notifies listeners.
 */
#include "features/player/GlobalPrefsModel.h"

#include <algorithm>
#include <cmath>

#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "engine/device/PlayerPrefs.h"

namespace client {

HOTFIX_EXPOSE(GlobalPrefsModel, BaseProxy_Reset, GetBool, SetBool, GetString, SetString);

namespace {

// The configured volumes and text speed; none only while the application quits, when the
// built-in limits serve.
struct VolumeConfig {
    float defaultMusic = 0.3f, defaultSound = 0.5f, defaultDialogue = 0.8f, textSpeed = 0.5f;
    float maxMusic = 1, maxSound = 1, maxDialogue = 1;
};

// Starts from the built-in values and replaces all of them when the configuration manager exists,
// so callers need no null check of their own.
VolumeConfig ReadConfig() {
    VolumeConfig c;
    if (ConfigManager* config = ConfigManager::GetInstance()) {
        c.defaultMusic = config->GetDefaultBGMVolume();
        c.defaultSound = config->GetDefaultEffectVolume();
        c.defaultDialogue = config->GetDefaultDialogVolume();
        c.textSpeed = config->GetTextSpeedDefault();
        c.maxMusic = config->GetBGMMaxVolume();
        c.maxSound = config->GetEffectMaxVolume();
        c.maxDialogue = config->GetDialogMaxVolume();
    }
    return c;
}

}  // namespace

GlobalPrefsModel::GlobalPrefsModel() { HOTFIX_CTOR(GlobalPrefsModel, 0); }

bool GlobalPrefsModel::GetBool(const std::string& key, bool defaultVal) {
    HOTFIX_FN(GlobalPrefsModel, GetBool, 0, key, defaultVal);
    // The default travels as an int as well, so a missing key and a stored value go through the
    // same test.
    return engine::PlayerPrefs::GetInt(key, defaultVal ? 1 : 0) != 0;
}

void GlobalPrefsModel::SetBool(const std::string& key, bool value) {
    HOTFIX_VOID(GlobalPrefsModel, SetBool, 0, key, value);
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

float GlobalPrefsModel::GetClampedFloat(const std::string& key, float defaultVal, float lo, float hi) {
    HOTFIX_FN(GlobalPrefsModel, GetClampedFloat, 0, key, defaultVal, lo, hi);
    float value = engine::PlayerPrefs::GetFloat(key, defaultVal);
    // Must come before the limits. Comparisons with NaN are false, so max and min would hand it
    // through to the caller unchanged.
    if (std::isnan(value)) value = defaultVal;
    // A maximum configured below the minimum wins, as the maximum is applied last.
    return std::min(std::max(value, lo), hi);
}

bool GlobalPrefsModel::AudioOpen() {
    HOTFIX_FN(GlobalPrefsModel, get_AudioOpen, 0);
    return GetBool(PrefsKeyAudioOpen, true);
}

void GlobalPrefsModel::SetAudioOpen(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_AudioOpen, 0, value);
    SetBool(PrefsKeyAudioOpen, value);
}

float GlobalPrefsModel::MusicVolume() {
    HOTFIX_FN(GlobalPrefsModel, get_MusicVolume, 0);
    VolumeConfig c = ReadConfig();
    // The minimum of 0 lets music be turned down to silence, and a negative stored value reads as
    // 0.
    return GetClampedFloat(PrefsKeyMusicVolume, c.defaultMusic, 0.0f, c.maxMusic);
}

void GlobalPrefsModel::SetMusicVolume(float value) {
    HOTFIX_VOID(GlobalPrefsModel, set_MusicVolume, 0, value);
    // The number is not limited here. A value above the maximum stays in the store and takes
    // effect if the configured maximum is later raised.
    engine::PlayerPrefs::SetFloat(PrefsKeyMusicVolume, value);
}

float GlobalPrefsModel::SoundVolume() {
    HOTFIX_FN(GlobalPrefsModel, get_SoundVolume, 0);
    VolumeConfig c = ReadConfig();
    return GetClampedFloat(PrefsKeySoundVolume, c.defaultSound, 0.0f, c.maxSound);
}

void GlobalPrefsModel::SetSoundVolume(float value) {
    HOTFIX_VOID(GlobalPrefsModel, set_SoundVolume, 0, value);
    engine::PlayerPrefs::SetFloat(PrefsKeySoundVolume, value);
}

float GlobalPrefsModel::DialogueVolume() {
    HOTFIX_FN(GlobalPrefsModel, get_DialogueVolume, 0);
    VolumeConfig c = ReadConfig();
    // Voices never fall fully silent through the slider.
    return GetClampedFloat(PrefsKeyDialogueVolume, c.defaultDialogue, 0.01f, c.maxDialogue);
}

void GlobalPrefsModel::SetDialogueVolume(float value) {
    HOTFIX_VOID(GlobalPrefsModel, set_DialogueVolume, 0, value);
    engine::PlayerPrefs::SetFloat(PrefsKeyDialogueVolume, value);
}

float GlobalPrefsModel::DialogueTextSpeed() {
    HOTFIX_FN(GlobalPrefsModel, get_DialogueTextSpeed, 0);
    // Only the default comes from the configuration; the limits are fixed at 0 and 1, unlike the
    // volumes.
    return GetClampedFloat(PrefsKeyDialogueTextSpeed, ReadConfig().textSpeed, 0.0f, 1.0f);
}

void GlobalPrefsModel::SetDialogueTextSpeed(float value) {
    HOTFIX_VOID(GlobalPrefsModel, set_DialogueTextSpeed, 0, value);
    engine::PlayerPrefs::SetFloat(PrefsKeyDialogueTextSpeed, value);
}

LANGUAGE_TYPE GlobalPrefsModel::VoiceLanguageType() {
    HOTFIX_FN(GlobalPrefsModel, get_VoiceLanguageType, 0);
    // The stored int is cast without a check, so a number outside the enum reaches the caller as
    // it is. NONE stands for a language that was never chosen.
    return static_cast<LANGUAGE_TYPE>(engine::PlayerPrefs::GetInt(PrefsKeyLanguage, static_cast<int>(LANGUAGE_TYPE::NONE)));
}

void GlobalPrefsModel::SetVoiceLanguageType(LANGUAGE_TYPE value) {
    HOTFIX_VOID(GlobalPrefsModel, set_VoiceLanguageType, 0, value);
    engine::PlayerPrefs::SetInt(PrefsKeyLanguage, static_cast<int>(value));
}

int32_t GlobalPrefsModel::SelectServerID() {
    HOTFIX_FN(GlobalPrefsModel, get_SelectServerID, 0);
    return engine::PlayerPrefs::GetInt(PrefsKeySelectServerID, -1);
}

void GlobalPrefsModel::SetSelectServerID(int32_t value) {
    HOTFIX_VOID(GlobalPrefsModel, set_SelectServerID, 0, value);
    // Stored before the listeners are told, so one that calls SelectServerID in response reads the
    // new id.
    engine::PlayerPrefs::SetInt(PrefsKeySelectServerID, value);
    InvokeDelegates(0);
}

CafeSortType GlobalPrefsModel::InventorySortType() {
    HOTFIX_FN(GlobalPrefsModel, get_InventorySortType, 0);
    // Sorting by level is the choice until the player makes another. As with the language, the
    // stored number is not checked against the enum.
    return static_cast<CafeSortType>(
        engine::PlayerPrefs::GetInt(PrefsKeyInventorySortType, static_cast<int>(CafeSortType::Level)));
}

void GlobalPrefsModel::SetInventorySortType(CafeSortType value) {
    HOTFIX_VOID(GlobalPrefsModel, set_InventorySortType, 0, value);
    engine::PlayerPrefs::SetInt(PrefsKeyInventorySortType, static_cast<int>(value));
}

bool GlobalPrefsModel::SystemNotifyEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_SystemNotifyEnabled, 0);
    // This switch and the share, stamina, camera and gyroscope ones below go through GetBool, so
    // each is off only when 0 is stored.
    return GetBool(PrefsSystemNotifyEnabled, true);
}

void GlobalPrefsModel::SetSystemNotifyEnabled(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_SystemNotifyEnabled, 0, value);
    SetBool(PrefsSystemNotifyEnabled, value);
}

bool GlobalPrefsModel::ShareEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_ShareEnabled, 0);
    return GetBool(PrefsShareEnabled, true);
}

void GlobalPrefsModel::SetShareEnabled(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_ShareEnabled, 0, value);
    SetBool(PrefsShareEnabled, value);
}

bool GlobalPrefsModel::StaminaNotifyEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_StaminaNotifyEnabled, 0);
    return GetBool(PrefsStaminaNotifyEnabled, true);
}

void GlobalPrefsModel::SetStaminaNotifyEnabled(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_StaminaNotifyEnabled, 0, value);
    SetBool(PrefsStaminaNotifyEnabled, value);
}

bool GlobalPrefsModel::CameraEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_CameraEnabled, 0);
    return GetBool(PrefsCameraEnabled, true);
}

void GlobalPrefsModel::SetCameraEnabled(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_CameraEnabled, 0, value);
    SetBool(PrefsCameraEnabled, value);
}

bool GlobalPrefsModel::GyroscopeEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_GyroscopeEnabled, 0);
    return GetBool(PrefsGyroscopeEnabled, true);
}

void GlobalPrefsModel::SetGyroscopeEnabled(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_GyroscopeEnabled, 0, value);
    SetBool(PrefsGyroscopeEnabled, value);
}

bool GlobalPrefsModel::VibrateStatus() {
    HOTFIX_FN(GlobalPrefsModel, get_VibrateStatus, 0);
    // Compares with 1 instead of using GetBool, so a stored 2 reads as off here while it would
    // read as on for the other switches.
    return engine::PlayerPrefs::GetInt(VibrateSwitch, 1) == 1;
}

void GlobalPrefsModel::SetVibrateStatus(bool value) {
    HOTFIX_VOID(GlobalPrefsModel, set_VibrateStatus, 0, value);
    engine::PlayerPrefs::SetInt(VibrateSwitch, value ? 1 : 0);
}

std::string GlobalPrefsModel::GetString(const std::string& key) {
    HOTFIX_FN(GlobalPrefsModel, GetString, 0, key);
    // The key is used as given, with no prefix. Callers must choose names that do not collide with
    // the constants in the header, which live in the same store.
    return engine::PlayerPrefs::GetString(key, "");
}

void GlobalPrefsModel::SetString(const std::string& key, const std::string& value) {
    HOTFIX_VOID(GlobalPrefsModel, SetString, 0, key, value);
    engine::PlayerPrefs::SetString(key, value);
}

void GlobalPrefsModel::Reset() {
    HOTFIX_VOID(GlobalPrefsModel, Reset, 0);
    // The base class is named explicitly because a plain Reset() would call this override again
    // without end. No preference is erased here, so the settings remain in the store.
    IModel::Reset();
}

}  // namespace client
