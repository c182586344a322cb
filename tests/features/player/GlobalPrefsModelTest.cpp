// The device-wide preferences: what a fresh device reads, the keys and encodings written, the
// limits applied on reading, the one write that notifies, and values that outlive the model and
// the engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/Engine.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/GlobalPrefsModel.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using engine::PlayerPrefs;

// Each test reaches the preferences in two ways, through the model and directly through
// PlayerPrefs, so that keys and encodings are checked apart from the model's own reading.
class GlobalPrefsModelTest : public testsupport::EngineTest {
protected:
    // The models go first, while the engine they were used with is still up; the base class then
    // takes the engine down.
    void TearDown() override {
        ModelManager::ClearAll();
        EngineTest::TearDown();
    }
    // Asks the manager on each call instead of keeping a pointer. After ClearAll the next call
    // therefore gets a new model, while a pointer taken earlier would still hold the old one.
    static std::shared_ptr<GlobalPrefsModel> Prefs() { return ModelManager::GetRequired<GlobalPrefsModel>(); }
};

TEST_F(GlobalPrefsModelTest, AFreshDeviceReadsTheConfiguredDefaultsAndEverySwitchOn) {
    auto prefs = Prefs();
    EXPECT_TRUE(prefs->AudioOpen());
    EXPECT_FLOAT_EQ(prefs->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(prefs->SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(prefs->DialogueVolume(), 0.8f);
    EXPECT_FLOAT_EQ(prefs->DialogueTextSpeed(), 0.5f);
    EXPECT_EQ(prefs->VoiceLanguageType(), LANGUAGE_TYPE::NONE);
    EXPECT_EQ(prefs->SelectServerID(), -1);
    EXPECT_EQ(prefs->InventorySortType(), CafeSortType::Level);
    EXPECT_TRUE(prefs->SystemNotifyEnabled());
    EXPECT_TRUE(prefs->ShareEnabled());
    EXPECT_TRUE(prefs->StaminaNotifyEnabled());
    EXPECT_TRUE(prefs->CameraEnabled());
    EXPECT_TRUE(prefs->GyroscopeEnabled());
    EXPECT_TRUE(prefs->VibrateStatus());
    EXPECT_EQ(prefs->GetString("RoleInfo_3"), "");
    // AudioOpen was read above under this key. Had the reader stored its default, the key would
    // exist now, and a later change of the default would no longer reach that device.
    EXPECT_FALSE(PlayerPrefs::HasKey("PREFS_AUDIO_OPEN")) << "reading stores nothing";
}

TEST_F(GlobalPrefsModelTest, EachSettingIsStoredUnchangedUnderItsKey) {
    auto prefs = Prefs();
    prefs->SetAudioOpen(false);
    // 1.5 lies above the range that reading allows. It is chosen to show that the setter passes
    // the value on as it is and leaves the limit to the getter.
    prefs->SetMusicVolume(1.5f);
    prefs->SetSoundVolume(0.25f);
    prefs->SetDialogueVolume(0);
    prefs->SetDialogueTextSpeed(2);
    prefs->SetVoiceLanguageType(LANGUAGE_TYPE::ENGLISH);
    prefs->SetSelectServerID(12);
    prefs->SetInventorySortType(CafeSortType::SellPrice);
    prefs->SetSystemNotifyEnabled(false);
    prefs->SetShareEnabled(false);
    prefs->SetStaminaNotifyEnabled(false);
    prefs->SetCameraEnabled(false);
    prefs->SetGyroscopeEnabled(false);
    prefs->SetVibrateStatus(false);
    // A free text is stored under exactly the key given, with no prefix added.
    prefs->SetString("RoleInfo_3", "3,bob,Mia,12");
    // Switches are stored as 0, ENGLISH as 4 and SellPrice as 2. These numbers and the key
    // spellings, STANIMA included, are what devices already hold: changing one would make stored
    // choices read as absent or as something else. The fallback -99 matches no row, so a missing
    // key fails.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"PREFS_AUDIO_OPEN", 0},
                                                                            {"PREFS_NEW_VOICE_LANGUAGE_TYPE", 4},
                                                                            {"PREFS_SELECT_SERVER_ID", 12},
                                                                            {"PREFS_INVENTORY_SORT_TYPE", 2},
                                                                            {"PREFS_SYS_NOTIFY_ENABLED", 0},
                                                                            {"PREFS_SHARE_ENABLED", 0},
                                                                            {"PREFS_STANIMA_NOTIFY_ENABLED", 0},
                                                                            {"PREFS_CAMERA_ENABLED", 0},
                                                                            {"PREFS_GYROSCOPE_ENABLED", 0},
                                                                            {"VibrateSwitch", 0}})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -99), value) << key;
    // The four values have exact binary forms, so plain equality works for them where 0.7, for
    // example, could need a tolerance.
    for (const auto& [key, value] : std::vector<std::pair<std::string, float>>{{"PREFS_MUSIC_VOLUME", 1.5f},
                                                                              {"PREFS_SOUND_VOLUME", 0.25f},
                                                                              {"PREFS_DIALOGUE_VOLUME", 0},
                                                                              {"PREFS_DIALOGUE_TEXT_SPEED", 2}})
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -99), value) << key << ": no limit on writing";
    EXPECT_EQ(PlayerPrefs::GetString("RoleInfo_3"), "3,bob,Mia,12");
    EXPECT_EQ(prefs->GetString("RoleInfo_3"), "3,bob,Mia,12");
    // Switching on has to write exactly 1, because the vibration reader accepts no other number as
    // on.
    prefs->SetVibrateStatus(true);
    EXPECT_EQ(PlayerPrefs::GetInt("VibrateSwitch", -99), 1);
}

TEST_F(GlobalPrefsModelTest, ReadingLimitsVolumesAndTextSpeedToTheirRanges) {
    auto prefs = Prefs();
    // One write through a setter and the value its getter must then return. Functions are stored
    // so that four settings with different accessors can share one loop.
    struct Case {
        const char* what;
        std::function<void(float)> set;
        std::function<float()> get;
        float written, read;
    };
    // The accessors capture prefs by reference and are called only inside this test, while it is
    // alive.
    auto music = [&] { return prefs->MusicVolume(); };
    auto sound = [&] { return prefs->SoundVolume(); };
    auto dialogue = [&] { return prefs->DialogueVolume(); };
    auto speed = [&] { return prefs->DialogueTextSpeed(); };
    auto setMusic = [&](float v) { prefs->SetMusicVolume(v); };
    auto setSound = [&](float v) { prefs->SetSoundVolume(v); };
    auto setDialogue = [&](float v) { prefs->SetDialogueVolume(v); };
    auto setSpeed = [&](float v) { prefs->SetDialogueTextSpeed(v); };
    // Music, sound and text speed are held between 0 and 1, so 1.5 reads as 1 and -0.5 as 0. The
    // dialogue volume has a floor of 0.01 instead: a stored 0 reads as 0.01. Each row writes
    // before it reads, so the order of the rows does not matter.
    for (const Case& c : std::vector<Case>{{"music above the maximum", setMusic, music, 1.5f, 1},
                                           {"music below 0", setMusic, music, -0.5f, 0},
                                           {"music within", setMusic, music, 0.7f, 0.7f},
                                           {"sound above the maximum", setSound, sound, 3, 1},
                                           {"sound below 0", setSound, sound, -1, 0},
                                           {"dialogue 0", setDialogue, dialogue, 0, 0.01f},
                                           {"dialogue within", setDialogue, dialogue, 0.5f, 0.5f},
                                           {"dialogue above", setDialogue, dialogue, 2, 1},
                                           {"text speed 2", setSpeed, speed, 2, 1},
                                           {"text speed -1", setSpeed, speed, -1, 0},
                                           {"text speed within", setSpeed, speed, 0.25f, 0.25f}}) {
        c.set(c.written);
        EXPECT_FLOAT_EQ(c.get(), c.read) << c.what;
    }
}

TEST_F(GlobalPrefsModelTest, AStoredSwitchIsOnWhenNotZeroExceptVibrationWhichIsOnOnlyAtOne) {
    auto prefs = Prefs();
    // The columns are the stored number, the state of an ordinary switch and the state of
    // vibration. 2 and -1 tell the two rules apart: both are on for audio and gyroscope but off
    // for vibration.
    for (const auto& [stored, open, vibrate] : std::vector<std::tuple<int, bool, bool>>{{2, true, false},
                                                                                        {1, true, true},
                                                                                        {0, false, false},
                                                                                        {-1, true, false}}) {
        // Written directly to the store, since the model's setters take a bool and could not
        // produce 2 or -1.
        PlayerPrefs::SetInt("PREFS_AUDIO_OPEN", stored);
        PlayerPrefs::SetInt("VibrateSwitch", stored);
        PlayerPrefs::SetInt("PREFS_GYROSCOPE_ENABLED", stored);
        EXPECT_EQ(prefs->AudioOpen(), open) << stored;
        EXPECT_EQ(prefs->GyroscopeEnabled(), open) << stored;
        EXPECT_EQ(prefs->VibrateStatus(), vibrate) << stored;
    }
    // A value of another type than the key's reads as absent.
    PlayerPrefs::SetString("PREFS_MUSIC_VOLUME", "loud");
    // The text stored under a float key is ignored, and the configured default of 0.3 comes back.
    EXPECT_FLOAT_EQ(prefs->MusicVolume(), 0.3f);
}

TEST_F(GlobalPrefsModelTest, TheChosenServerNotifiesOnEveryWriteAndNothingElseNotifies) {
    auto prefs = Prefs();
    // Collects the type of each notification, so that both the number of calls and their type can
    // be checked.
    std::vector<int32_t> heard;
    prefs->AddDelegate("view", ModelUtils::TypeDelegate([&](int32_t ty, std::any param) {
                           // The notification carries a type but no value; a listener has to read
                           // SelectServerID itself.
                           EXPECT_FALSE(param.has_value());
                           heard.push_back(ty);
                       }));
    // Four setters of different kinds, float, switch, vibration and free text, must leave the
    // listener uncalled.
    prefs->SetMusicVolume(0.5f);
    prefs->SetAudioOpen(false);
    prefs->SetVibrateStatus(false);
    prefs->SetString("k", "v");
    EXPECT_TRUE(heard.empty());
    prefs->SetSelectServerID(3);
    // No comparison with the stored id takes place, so the second write of 3 adds a second entry
    // of type 0.
    prefs->SetSelectServerID(3);
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 0})) << "the same id notifies again";
    prefs->Reset();
    // A write after Reset is the proof: were the listener still attached, the count would rise to
    // 3.
    prefs->SetSelectServerID(4);
    EXPECT_EQ(heard.size(), 2u) << "Reset drops the listeners";
    EXPECT_EQ(prefs->SelectServerID(), 4) << "and keeps the values";
}

TEST_F(GlobalPrefsModelTest, ValuesOutliveTheModelAndTheEngine) {
    // All four values differ from what a fresh device reads: 0.7 against 0.3, 9 against -1,
    // JAPANESE against NONE and false against true. A value that was lost cannot pass as kept.
    Prefs()->SetMusicVolume(0.7f);
    Prefs()->SetSelectServerID(9);
    Prefs()->SetVoiceLanguageType(LANGUAGE_TYPE::JAPANESE);
    Prefs()->SetStaminaNotifyEnabled(false);
    // With the model gone, the reads below can be answered only from the preferences store, not
    // from anything a model remembered.
    ModelManager::ClearAll();
    EXPECT_FLOAT_EQ(Prefs()->MusicVolume(), 0.7f);
    EXPECT_EQ(Prefs()->SelectServerID(), 9);

    // The order matters. Quit stores the values, Reset starts a new engine on a manual clock,
    // Reload takes the values from storage again, and ClearAll makes the next Prefs() build a new
    // model on top of them.
    engine::Engine::Quit();  // stores the preferences
    engine::Engine::Reset(engine::ClockMode::Manual);
    PlayerPrefs::Reload();
    ModelManager::ClearAll();
    EXPECT_FLOAT_EQ(Prefs()->MusicVolume(), 0.7f);
    EXPECT_EQ(Prefs()->SelectServerID(), 9);
    EXPECT_EQ(Prefs()->VoiceLanguageType(), LANGUAGE_TYPE::JAPANESE);
    EXPECT_FALSE(Prefs()->StaminaNotifyEnabled());
}

}  // namespace
