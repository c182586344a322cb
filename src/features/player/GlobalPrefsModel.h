#pragma once
// The settings that belong to the device rather than to a player: volumes, the master sound
// switch, the dialogue text speed, the voice language, the last chosen server and the switches of
// notifications, sharing, camera, gyroscope and vibration. Every property reads and writes the
// stored preferences under its key, so a new model (after the models are cleared) reads the same
// values. Writes are stored unchanged; the limits apply when reading.
#include <cstdint>
#include <string>

#include "core/GameCore.h"
#include "core/IModel.h"
#include "features/player/CafeFoodTypes.h"

namespace client {

class GlobalPrefsModel : public IModel {
public:
    static constexpr const char* PrefsKeyAudioOpen = "PREFS_AUDIO_OPEN";
    static constexpr const char* PrefsKeyMusicVolume = "PREFS_MUSIC_VOLUME";
    static constexpr const char* PrefsKeySoundVolume = "PREFS_SOUND_VOLUME";
    static constexpr const char* PrefsKeyDialogueVolume = "PREFS_DIALOGUE_VOLUME";
    static constexpr const char* PrefsKeyDialogueTextSpeed = "PREFS_DIALOGUE_TEXT_SPEED";
    static constexpr const char* PrefsKeyLanguage = "PREFS_NEW_VOICE_LANGUAGE_TYPE";
    static constexpr const char* PrefsKeySelectServerID = "PREFS_SELECT_SERVER_ID";
    static constexpr const char* PrefsKeyInventorySortType = "PREFS_INVENTORY_SORT_TYPE";
    static constexpr const char* PrefsSystemNotifyEnabled = "PREFS_SYS_NOTIFY_ENABLED";
    static constexpr const char* PrefsShareEnabled = "PREFS_SHARE_ENABLED";
    static constexpr const char* PrefsStaminaNotifyEnabled = "PREFS_STANIMA_NOTIFY_ENABLED";
    static constexpr const char* PrefsCameraEnabled = "PREFS_CAMERA_ENABLED";
    static constexpr const char* PrefsGyroscopeEnabled = "PREFS_GYROSCOPE_ENABLED";
    static constexpr const char* VibrateSwitch = "VibrateSwitch";

    GlobalPrefsModel();

    // The master sound switch; on when never set.
    bool AudioOpen();
    void SetAudioOpen(bool value);
    // The volumes, 0 to the configured maximum (the dialogue volume from 0.01); the configured
    // default when never set.
    float MusicVolume();
    void SetMusicVolume(float value);
    float SoundVolume();
    void SetSoundVolume(float value);
    float DialogueVolume();
    void SetDialogueVolume(float value);
    // 0 to 1; the configured default when never set.
    float DialogueTextSpeed();
    void SetDialogueTextSpeed(float value);
    LANGUAGE_TYPE VoiceLanguageType();
    void SetVoiceLanguageType(LANGUAGE_TYPE value);
    // -1 when no server was ever chosen. Every write tells the listeners (type 0), even of the
    // same id.
    int32_t SelectServerID();
    void SetSelectServerID(int32_t value);
    CafeSortType InventorySortType();
    void SetInventorySortType(CafeSortType value);
    // The switches, on when never set.
    bool SystemNotifyEnabled();
    void SetSystemNotifyEnabled(bool value);
    bool ShareEnabled();
    void SetShareEnabled(bool value);
    bool StaminaNotifyEnabled();
    void SetStaminaNotifyEnabled(bool value);
    bool CameraEnabled();
    void SetCameraEnabled(bool value);
    bool GyroscopeEnabled();
    void SetGyroscopeEnabled(bool value);
    // On only when the stored int is 1 (on when never set).
    bool VibrateStatus();
    void SetVibrateStatus(bool value);

    // A text of the store under a key of the caller's own; the empty text when absent.
    std::string GetString(const std::string& key);
    void SetString(const std::string& key, const std::string& value);

    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

private:
    // A bool as the int 1 or 0; any int other than 0 reads as true.
    bool GetBool(const std::string& key, bool defaultVal);
    void SetBool(const std::string& key, bool value);
    // A stored float limited to lo .. hi; a missing or unreadable value gives the default.
    float GetClampedFloat(const std::string& key, float defaultVal, float lo, float hi);

    HOTFIX_EXPOSED(GlobalPrefsModel);
};

}  // namespace client
