#pragma once
// The general page of the settings screen: the voice, music, sound and text-speed sliders and the
// mute, vibration and gyroscope switches. Each control writes its stored preference at once.
#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.h"

namespace client {

class GameSettingView;
class GlobalPrefsModel;
class TextTyperEffect;

class GameSettingGeneralPage {
public:
    // The localized sample line of the text speed.
    static constexpr uint32_t TEXT_SPEED_SAMPLE = 375;

    explicit GameSettingGeneralPage(GameSettingView* view);

    // Binds the page's controls on the screen's template.
    void Awake();
    void RefreshAudioOptions();
    void OnVoiceVolumeChange(float value);
    void OnMusicVolumeChange(float value);
    void OnSoundVolumeChange(float value);
    void OnTextSpeedChange(float value);
    void OnMuteChange(bool isOn);
    void OnVibrateChange(bool isOn);
    void OnGyroscopwChange(bool isOn);

private:
    GameSettingView* mView;
    std::shared_ptr<GlobalPrefsModel> m_GlobalePrefs;
    engine::Ref<engine::GameObject> m_SliderVoice;
    engine::Ref<engine::GameObject> m_SliderMusic;
    engine::Ref<engine::GameObject> m_SliderSound;
    engine::Ref<engine::GameObject> m_SliderTextSpeed;
    engine::Ref<TextTyperEffect> m_TyperEffect;
    engine::Ref<engine::GameObject> m_mute;
    engine::Ref<engine::GameObject> m_Vibrate;
    engine::Ref<engine::GameObject> m_Gyroscope;
};

}  // namespace client
