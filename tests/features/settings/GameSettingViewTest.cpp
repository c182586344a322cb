// The settings screen on its committed template, opened by name through the view manager: the
// role block, the general page's preferences and the audio groups they drive, and the system
// page's switches, gift code and rewards. The requests it sends cross a real socket below.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Application.h"
#include "engine/PointerDriver.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "features/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/player/UserDataModel.h"
#include "features/shop/CommonRewardParam.h"
#include "features/settings/GameSettingView.h"
#include "features/settings/SettingViewFixture.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "features/story/TextTyperEffect.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "ui/framework/UIPaths.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "features/FeatureHooks.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "support/ViewPackage.h"

namespace uitest {
namespace {

using namespace client;

// Adds nothing to its base; the empty subclass gives these cases a suite of their own. Most of
// them run in one order: write preferences or configuration, log in, open the view, then work a
// control and read the result back from the preferences, the models or the nodes. Whatever the
// view takes in when it shows has to be in place before OpenView.
class GameSettingViewTest : public SettingViewTest {};

// The role record is edited in place and the model's delegates are fired by hand, so the redraw is
// tested without a server.
TEST_F(GameSettingViewTest, TheRoleBlockFollowsThePlayerDataAndItsButtonsRenameAndClose) {
    LogIn("Anna", "Hello");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "Text_RoleName"), "Anna");
    EXPECT_EQ(TextOf(view, "IDText"), "4711");
    EXPECT_EQ(view->GetItem("Tips")->GetComponent<engine::InputField>()->text(), "Hello");
    // The input was just filled from the stored signature, so the two agree and nothing counts as
    // changed.
    EXPECT_FALSE(view->IsRoleIntroChanged());

    // The reply to a rename or a new signature redraws its line.
    auto model = ModelManager::GetRequired<UserDataModel>();
    // The event passes along just its type, so the new name has to be in the record before it
    // fires.
    model->GetPBRoleInfo()->name = "Berta";
    model->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateRoleName));
    EXPECT_EQ(TextOf(view, "Text_RoleName"), "Berta");
    model->GetPBRoleInfo()->signature = "Bye";
    model->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UPdateRoleIntro));
    EXPECT_EQ(view->GetItem("Tips")->GetComponent<engine::InputField>()->text(), "Bye");

    Click(view, "ButtonRename");
    // The click need not open the dialog within the same step, so the check keeps stepping until
    // it is open or the wait runs out.
    EXPECT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UIRoleName); }));
    Click(view, "BackBg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(GameSettingView::VIEW_NAME); }));
}

// The preferences are written before the view opens, because showing is what carries them into the
// controls. Each slider gets a different value, so two sliders wired to each other's keys would
// fail.
TEST_F(GameSettingViewTest, ShowingSetsTheGeneralControlsFromThePreferencesAndTheConfiguredMaxima) {
    // This key stores sound on, the reverse of the Mute switch: 0 here has to show Mute as on.
    engine::PlayerPrefs::SetInt("PREFS_AUDIO_OPEN", 0);
    engine::PlayerPrefs::SetInt("VibrateSwitch", 0);
    engine::PlayerPrefs::SetInt("PREFS_GYROSCOPE_ENABLED", 1);
    engine::PlayerPrefs::SetFloat("PREFS_MUSIC_VOLUME", 0.4f);
    engine::PlayerPrefs::SetFloat("PREFS_SOUND_VOLUME", 0.7f);
    engine::PlayerPrefs::SetFloat("PREFS_DIALOGUE_VOLUME", 0.6f);
    engine::PlayerPrefs::SetFloat("PREFS_DIALOGUE_TEXT_SPEED", 0.25f);
    // Just the music maximum is configured; the sound and voice sliders have to fall back to 1.0,
    // as checked below.
    ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<VOLUME_MAX_BGM val="0.5"/>)"));
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Switch(view, "Mute")->isOn()) << "sound off shows mute on";
    EXPECT_FALSE(Switch(view, "Vibrate")->isOn());
    // The leading space is part of the row's name and has to stay in the string wherever this row
    // is looked up.
    EXPECT_TRUE(Switch(view, " Gyroscope")->isOn());
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Music")->value(), 0.4f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Sound")->value(), 0.7f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Voice")->value(), 0.6f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_TextSpeed")->value(), 0.25f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Music")->maxValue(), 0.5f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Sound")->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(SliderOf(view, "Slider_Voice")->maxValue(), 1.0f);
    // A slider at the configured maximum stays there.
    SliderOf(view, "Slider_Music")->SetValue(0.9f);
    // 0.9 was asked for and 0.5 is stored, so the preference gets the limited value and not the
    // requested one.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_MUSIC_VOLUME"), 0.5f);
}

// What the player sees of the general page once it shows: each slider's fill up to its value and
// its handle there, and each switch lit (its check graphic) and its knob at the right exactly when
// it is on; a press on a switch shows its new state.
TEST_F(GameSettingViewTest, ShowingDrawsEachSlidersValueAndEachSwitchsState) {
    engine::Screen::SetResolution(1080, 1920);  // the view's design size, a unit a pixel
    engine::PlayerPrefs::SetFloat("PREFS_DIALOGUE_VOLUME", 0.8f);
    engine::PlayerPrefs::SetFloat("PREFS_MUSIC_VOLUME", 0.3f);
    engine::PlayerPrefs::SetFloat("PREFS_SOUND_VOLUME", 0.5f);
    engine::PlayerPrefs::SetFloat("PREFS_DIALOGUE_TEXT_SPEED", 0.25f);
    engine::PlayerPrefs::SetInt("PREFS_AUDIO_OPEN", 1);
    engine::PlayerPrefs::SetInt("VibrateSwitch", 1);
    engine::PlayerPrefs::SetInt("PREFS_GYROSCOPE_ENABLED", 0);
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // A condition that is never true makes StepUntil use up its limit, so this simply runs three
    // steps before pixels are read.
    StepUntil([] { return false; }, 3);
    // The cast cuts the point down to a whole pixel; at the resolution set above that moves it by
    // less than one unit of the layout.
    auto pixel = [](engine::Vector2 p) {
        return engine::ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Sums the differences of the three colour channels. Alpha is left out.
    auto distance = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    // The pixel is the colour of `want` rather than of `other`.
    auto shows = [&](engine::Vector2 p, engine::GameObject* want, engine::GameObject* other) {
        // The pixel has to be nearer to `want` by more than 0.1, so a blend halfway between the
        // two fails. Distances of 0.05 and 0.12, for example, give 0.15 < 0.12, which is false.
        // Two images of nearly the same colour therefore never count as shown.
        const engine::Color got = pixel(p);
        const engine::Color a = want->GetComponent<engine::Image>()->color(), b = other->GetComponent<engine::Image>()->color();
        return distance(got, a) + 0.1f < distance(got, b);
    };

    // A slider's node name and the value it should be drawn at.
    struct Bar {
        const char* name;
        float value;
    };
    // These values repeat the preferences written at the top of the case; change both together.
    for (const Bar bar : {Bar{"Slider_Voice", 0.8f}, Bar{"Slider_Music", 0.3f}, Bar{"Slider_Sound", 0.5f},
                          Bar{"Slider_TextSpeed", 0.25f}}) {
        SCOPED_TRACE(bar.name);
        engine::Slider* slider = SliderOf(view, bar.name);
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(slider->fillRect() && slider->handleRect()) << "a fill and a handle";
        engine::GameObject* track = slider->gameObject();
        engine::GameObject* fill = slider->fillRect()->gameObject();
        engine::GameObject* handle = slider->handleRect()->gameObject();
        // Worked example for a track 400 units wide and a value of 0.25: the handle's centre is at
        // (20 + 0.25 × 360) / 400 = 0.275 of the width. The 45 units to either side are 0.1125, so
        // the fill is sampled at 0.1625 and the bare track at 0.3875.
        const float width = track->rectTransform()->rect().width;
        // The handle slides between the track's ends less its own half, 20 units at each end.
        const float at = (20 + bar.value * (width - 40)) / width;
        // Both side samples have to land on the track, so values close to 0 or 1 don't suit this
        // check. On a track 400 units wide, a value below about 0.07 would put the left sample
        // outside it.
        const float away = 45 / width;  // beyond the handle's round
        // Turns a fraction of the track's width, taken at half its height, into a screen point.
        auto point = [&](float fraction) { return engine::PointerDriver::ScreenPointOf(track->rectTransform(), {fraction, 0.5f}); };
        EXPECT_TRUE(shows(point(at), handle, fill)) << "the handle at the value";
        EXPECT_TRUE(shows(point(at - away), fill, track)) << "filled short of the value";
        EXPECT_TRUE(shows(point(at + away), track, fill)) << "bare beyond it";
    }

    // A switch row's name and the state it should be drawn in.
    struct Row {
        const char* name;
        bool on;
    };
    // Used for the first showing and again after the tap. A failing ASSERT in here leaves just
    // this lambda, so the remaining rows are still checked.
    auto expectSwitch = [&](const Row& row) {
        SCOPED_TRACE(row.name);
        engine::Toggle* toggle = Switch(view, row.name);
        ASSERT_NE(toggle, nullptr);
        ASSERT_EQ(toggle->isOn(), row.on);
        ASSERT_NE(toggle->graphic(), nullptr) << "a check graphic";
        engine::GameObject* track = toggle->gameObject();
        engine::GameObject* check = toggle->graphic()->gameObject();
        // The knob has a separate node for each side; the one belonging to the expected state
        // supplies the colour to look for.
        engine::GameObject* knob = track->transform()->Find(row.on ? "KnobOn" : "KnobOff")->gameObject();
        auto point = [&](float fraction) { return engine::PointerDriver::ScreenPointOf(track->rectTransform(), {fraction, 0.5f}); };
        // Between the knob's two places the track is lit when on, bare when off.
        EXPECT_TRUE(row.on ? shows(point(0.5f), check, track) : shows(point(0.5f), track, check));
        // 0.76 and 0.24 lie equally far from the middle, one on each side. The colour compared
        // against is what would be seen there without a knob: the check when on, the track when
        // off.
        EXPECT_TRUE(shows(point(row.on ? 0.76f : 0.24f), knob, row.on ? check : track)) << "the knob's side";
        EXPECT_FALSE(shows(point(row.on ? 0.24f : 0.76f), knob, row.on ? check : track)) << "no knob on the other side";
    };
    // Mute is expected off because its preference, sound on, was stored as 1.
    for (const Row row : {Row{"Mute", false}, Row{"Vibrate", true}, Row{" Gyroscope", false}}) expectSwitch(row);

    engine::PointerDriver finger;
    // A tap through the pointer goes by way of the screen, unlike SetIsOn in the other cases, so
    // the switch also has to be reachable by touch.
    finger.Tap(view->GetItem(view->GetItem("Mute"), "Toggle"));
    StepUntil([] { return false; }, 6);  // the check fades in over 0.1 s
    expectSwitch(Row{"Mute", true});
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_AUDIO_OPEN", -1), 0);
}

// Each slider is checked twice, in its preference and in the volume the audio manager reports, so
// a value that is saved but not applied would fail.
TEST_F(GameSettingViewTest, EachGeneralControlWritesItsKeyAndTheVolumesReachTheSoundGroups) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Sound has to be on first: a muted group reports 0, as shown further down, and would hide the
    // slider values.
    Switch(view, "Mute")->SetIsOn(false);
    SliderOf(view, "Slider_Music")->SetValue(0.8f);
    SliderOf(view, "Slider_Sound")->SetValue(0.3f);
    SliderOf(view, "Slider_Voice")->SetValue(0.2f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_MUSIC_VOLUME"), 0.8f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_SOUND_VOLUME"), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_DIALOGUE_VOLUME"), 0.2f);
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::BGM), 0.8f);
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::Effect), 0.3f);
    // The sound slider drives two groups, so Effect and Click both have to report 0.3.
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::Click), 0.3f);
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::Dialog), 0.2f);

    // Mute stores sound off and silences every group at once.
    Switch(view, "Mute")->SetIsOn(true);
    // The default is the opposite of the expected value, here and after unmuting, so a key that
    // was not written can't pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_AUDIO_OPEN", 1), 0);
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::BGM), 0.0f);
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::Dialog), 0.0f);
    Switch(view, "Mute")->SetIsOn(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_AUDIO_OPEN", 0), 1);
    // The slider was not touched in between, so the level has to come back from what was kept
    // while muted.
    EXPECT_FLOAT_EQ(mAudio->GetVolume(SoundGroupType::BGM), 0.8f);

    // A switch row and the preference key it has to write.
    struct Case {
        const char* row;
        const char* key;
    };
    // The keys are matched letter for letter, spelling included; a respelled key would read a
    // different entry.
    for (const Case& c : {Case{"Vibrate", "VibrateSwitch"}, Case{" Gyroscope", "PREFS_GYROSCOPE_ENABLED"},
                          Case{"System", "PREFS_SYS_NOTIFY_ENABLED"}, Case{"Share", "PREFS_SHARE_ENABLED"},
                          Case{"Stamina", "PREFS_STANIMA_NOTIFY_ENABLED"}}) {
        engine::Toggle* toggle = Switch(view, c.row);
        ASSERT_NE(toggle, nullptr) << c.row;
        // On comes before off, so the second write follows a real change whatever state the switch
        // started in.
        toggle->SetIsOn(true);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1) << c.row;
        toggle->SetIsOn(false);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0) << c.row;
    }
}

// No step is run between moving the slider and reading the rate, so the change has to reach the
// running sample inside the slider's own callback.
TEST_F(GameSettingViewTest, TheTextSpeedSliderRetunesTheSampleAtOnce) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    auto* typer = view->GetItem("text_speed_test")->GetComponent<TextTyperEffect>();
    ASSERT_NE(typer, nullptr);
    EXPECT_EQ(typer->m_Content, "Sample line");
    EXPECT_TRUE(typer->loop);
    // The rate checked below follows from this value: 0.9 + 0.5 = 1.4, which is 14 characters a
    // second.
    SliderOf(view, "Slider_TextSpeed")->SetValue(0.9f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_DIALOGUE_TEXT_SPEED"), 0.9f);
    // The running sample types at 10 × (speed + 0.5) characters a second from now on.
    EXPECT_FLOAT_EQ(typer->mTestTextConfig.mStepRate, 1.4f);
    // 0.1 + 0.5 = 0.6, or 6 characters a second. The added half keeps the sample moving even with
    // the slider at 0.
    SliderOf(view, "Slider_TextSpeed")->SetValue(0.1f);
    EXPECT_FLOAT_EQ(typer->mTestTextConfig.mStepRate, 0.6f);
}

// The first half runs with no gyroscope component in the scene, where the switch still has to
// store its setting. The second half adds one and checks that the switch reaches it too.
TEST_F(GameSettingViewTest, TheGyroscopeSwitchIsStoredWithOrWithoutALobbyGyroscope) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    engine::Toggle* gyroSwitch = Switch(view, " Gyroscope");
    ASSERT_NE(gyroSwitch, nullptr);
    gyroSwitch->SetIsOn(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_GYROSCOPE_ENABLED", -1), 0) << "no lobby";

    gyroSwitch->SetIsOn(true);  // a scene made with the setting off never tilts
    // Set before the component is added, so that it starts out on a device that has a gyroscope.
    engine::Input::SetGyroscopePresent(true);
    engine::GameObject* lobby = engine::GameObject::Create("LobbyCamera");
    auto* gyro = lobby->AddComponent<GyroscopeCom>();
    // y stands for the tilt and z for a turn that has to survive. x is 0 from the start, so y is
    // the angle that proves the reset.
    lobby->transform()->SetLocalEulerAngles({0, 20, 30});
    ASSERT_EQ(ModelManager::GetRequired<LobbyModel>()->GetGyro(), gyro) << "the component registers itself";
    gyroSwitch->SetIsOn(true);
    EXPECT_TRUE(gyro->IsEnabledInSetting());
    gyroSwitch->SetIsOn(false);
    EXPECT_FALSE(gyro->IsEnabledInSetting());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_GYROSCOPE_ENABLED", -1), 0);
    // Read with no step after switching off, so the tilt has to be undone at once and not eased
    // back.
    const engine::Vector3 angles = lobby->transform()->localEulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 0, 1e-3);
    EXPECT_NEAR(angles.z, 30, 1e-3) << "only the tilt is undone";
}

// System is stored as 0 and the other two as 1, so a switch that ignored its key or read a
// neighbour's could be noticed.
TEST_F(GameSettingViewTest, TheSystemPageShowsItsSwitchesAndHidesTheUnsupportedFaceCamera) {
    engine::PlayerPrefs::SetInt("PREFS_SYS_NOTIFY_ENABLED", 0);
    engine::PlayerPrefs::SetInt("PREFS_SHARE_ENABLED", 1);
    engine::PlayerPrefs::SetInt("PREFS_STANIMA_NOTIFY_ENABLED", 1);
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Switch(view, "System")->isOn());
    EXPECT_TRUE(Switch(view, "Share")->isOn());
    EXPECT_TRUE(Switch(view, "Stamina")->isOn());
    EXPECT_FALSE(view->GetItem("FaceCamera")->activeSelf());
    // The per-user face camera switch, kept under the role's uid.
    Switch(view, "FaceCamera")->SetIsOn(true);
    // The key ends in the uid of the logged-in role, 4711, so roles sharing a device keep separate
    // settings. The write has to work although the row is hidden.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefsKeyEnableFaceTracking_4711", -1), 1);

    ui()->Close(GameSettingView::VIEW_NAME);
    // The close has to finish first, or the second opening could meet the view that is still up.
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(GameSettingView::VIEW_NAME); }));
    // The pointer is taken anew, because the one from before the close may no longer be valid.
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetItem("FaceCamera")->activeSelf()) << "hidden on every showing";
}

TEST_F(GameSettingViewTest, ThePagesSwitchByTheirToggles) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The order matters: the entry at index i is the page that Toggle_(i + 1) has to show.
    const char* pages[] = {"HeadPage", "GeneralPage", "SystemPage", "AlbumNode"};
    // Lists all the visible pages instead of testing one, so a page left showing behind the new
    // one fails the comparison.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const char* page : pages)
            if (view->GetItem(page)->activeSelf()) out.push_back(page);
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"GeneralPage"})) << "the general page first";
    engine::GameObject* tabs = view->GetItem("SettingToggle");
    ASSERT_NE(tabs, nullptr);
    // Toggle_1 leaves the general page that was showing first, so Toggle_2 really has to bring it
    // back.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* toggle = view->GetItem(tabs, "Toggle_" + std::to_string(i + 1));
        ASSERT_NE(toggle, nullptr);
        toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
        EXPECT_EQ(shown(), (std::vector<std::string>{pages[i]})) << "Toggle_" << i + 1;
    }
}

TEST_F(GameSettingViewTest, QuestionsOpenTheConfiguredAddressOnlyWhenThereIsOne) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The list of opened addresses may already hold entries, so the case compares with this count
    // and not with zero.
    const size_t before = engine::Application::openedURLs().size();
    // The configuration changes while the view is open, so the button has to look the address up
    // at the click and not when the view shows.
    ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<QUESTIONS val=""/>)"));
    Click(view, "QA");
    EXPECT_EQ(engine::Application::openedURLs().size(), before);
    ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<QUESTIONS val="https://help.example/qa"/>)"));
    Click(view, "QA");
    ASSERT_EQ(engine::Application::openedURLs().size(), before + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://help.example/qa");
}

TEST_F(GameSettingViewTest, ABlankGiftCodeShowsTheTipAndASuccessfulExchangeEmptiesTheInput) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    engine::InputField* input = GiftInput(view);
    ASSERT_NE(input, nullptr);
    // The last entry is made of bytes outside ASCII and has to count as blank too, so trimming
    // plain spaces and tabs would not be enough.
    for (const char* blank : {"", "   ", " \t ", "\xE3\x80\x80"}) {
        input->SetText(blank);
        Click(view, "ButtonCollect");
    }
    // One tip for each of the four clicks: a blank code is answered every time, not just the
    // first.
    EXPECT_EQ(Tips(), (std::vector<std::string>(4, "Enter a code")));

    input->SetText("WELCOME");
    auto ack = std::make_shared<tvrprotocol::PBGiftCodeExchangeACK>();
    // Any result other than 0 stands for a refused code; the same reply is used again below with 0
    // for success.
    ack->ret = 7;
    // The reply goes straight to the model's handler, with no request or server involved.
    ModelManager::GetRequired<GiftCodeExchangeModel>()->OnGiftCodeExchangeACK(ack);
    EXPECT_EQ(input->text(), "WELCOME") << "a failed exchange keeps the code";
    ack->ret = 0;
    ack->items.push_back(std::make_shared<tvrprotocol::PBItemDis>());
    ModelManager::GetRequired<GiftCodeExchangeModel>()->OnGiftCodeExchangeACK(ack);
    EXPECT_EQ(input->text(), "");
}

// On the "ios" channel with gift rows for both rewards (RGIFT 2 id, 3 title, 60 description;
// slot 1 at 10 kind, 11 id, 12 amount), the settings requests the claims send caught.
class GameSettingCertTest : public SettingViewTest {
protected:
    // Writes the same gift row for types 2 and 3. The title 901 and the item 13 checked in the
    // phone case come from here, and a type without a row, such as 7, yields no reward.
    void AddTables() override {
        for (uint32_t type : {2u, 3u})
            mTables->Table("rgift.bytes").AddRow({{2, type}, {3, 901u}, {60, 902u}, {10, 2u}, {11, 13u}, {12, 1u}});
    }
    // The order counts: the channel is set before the agent is created, and one frame is run so
    // that the agent starts on that channel. The hook goes in last.
    void SetUp() override {
        SettingViewTest::SetUp();
        platform::KestrelSDK::Reset();
        platform::KestrelSDK::SetChannel("ios", 1, 0);
        mAgent = engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
        Frames(1);
        // Notes a claim as text instead of sending it: name false and phone true give "-,phone".
        // The lambda holds `this`, so it must not outlive the fixture.
        CertRewardModel::sSendSettingHook.Install([this](bool name, bool phone) {
            mSettingRequests.push_back(std::string(name ? "name" : "-") + "," + (phone ? "phone" : "-"));
        });
    }
    // Undoes SetUp from the end: first the hooks, then the agent, the SDK state and the base. The
    // agent can be null if SetUp stopped early.
    void TearDown() override {
        FeatureHooks::InstallFloorHooks();
        if (mAgent) engine::DestroyImmediate(mAgent->gameObject());
        platform::KestrelSDK::Reset();
        SettingViewTest::TearDown();
    }
    // Belongs to its game object, so it is destroyed through that; the channel case replaces it
    // for each of its rows.
    KestrelSDKAgent* mAgent = nullptr;
    // One entry for each caught request, in the order they were sent.
    std::vector<std::string> mSettingRequests;
};

TEST_F(GameSettingCertTest, TheRewardButtonsFollowTheCertificationStatus) {
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("Authentication")->activeSelf());
    EXPECT_TRUE(view->GetItem("Binding")->activeSelf());
    Click(view, "Authentication");
    EXPECT_TRUE(StepUntil([&] { return IsOpen("UIAuthentication_Reward"); }));

    // The certification reward was taken: its button hides on the status event.
    auto ack = std::make_shared<tvrprotocol::PBSettingACK>();
    // Just the name reward is marked as taken; the phone field keeps its default, which is why
    // Binding has to stay visible.
    ack->nameIdentification = true;
    cert->OnPBSetting(ack);
    // No step is run after the reply, so the view has to hide the button while the model is still
    // handling it.
    EXPECT_FALSE(view->GetItem("Authentication")->activeSelf());
    EXPECT_TRUE(view->GetItem("Binding")->activeSelf());
}

// No view is opened here. The model is driven directly, with OnSelectedCallback taking the place
// of the player's answer: false cancels, true confirms.
TEST_F(GameSettingCertTest, AnUnboundPhoneLeadsToTheBindingPageAndABoundOneClaims) {
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    auto reward = cert->GetCommonReward(CertRewardModel::TYPE_PHONE_BIND);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->TextRight, 47u);
    EXPECT_EQ(reward->TextLeft, 50u);
    EXPECT_EQ(reward->TitleTextID, 901u);
    ASSERT_EQ(reward->Rewards.size(), 1u);
    EXPECT_EQ(reward->Rewards[0]->id, 13u);
    // Drops the calls made so far, so the lists below hold just what the answers trigger.
    platform::KestrelSDK::ClearCalls();
    cert->OnSelectedCallback(CertRewardModel::TYPE_PHONE_BIND, false);
    EXPECT_TRUE(platform::KestrelSDK::Methods().empty()) << "the cancel does nothing";
    cert->OnSelectedCallback(CertRewardModel::TYPE_PHONE_BIND, true);
    // Confirming while unbound asks the SDK for the state and then opens its binding page. No
    // claim is sent yet.
    EXPECT_EQ(platform::KestrelSDK::Methods(), (std::vector<std::string>{"IsHasBindCellphone", "StartBindOrChangeBindPhone"}));
    EXPECT_TRUE(mSettingRequests.empty());

    // Bound in the SDK's page; its status callback rebuilds the record.
    platform::KestrelSDK::SetAccountState(true, false);
    // Called by hand in place of the SDK's status callback. Afterwards the reward record carries a
    // different TextRight, 179 instead of 47, and the same confirmation claims instead of binding.
    cert->RefreshStatus();
    EXPECT_EQ(cert->GetCommonReward(CertRewardModel::TYPE_PHONE_BIND)->TextRight, 179u);
    cert->OnSelectedCallback(CertRewardModel::TYPE_PHONE_BIND, true);
    EXPECT_EQ(mSettingRequests, (std::vector<std::string>{"-,phone"}));
    // The claim waits for the server: a refusal (no reply) keeps the offer.
    EXPECT_TRUE(cert->PhoneBindAwardExist());
    // Sending the claim must not mark the reward as gained, or a refused claim would lose the
    // offer.
    EXPECT_FALSE(cert->m_IsBindRewardGained);
    EXPECT_EQ(cert->GetCommonReward(7), nullptr) << "a type without a gift row";
}

TEST_F(GameSettingCertTest, OnlyTheIosChannelOrChannelNineOffersTheRewards) {
    // A channel's name and id, and whether both rewards are offered on it.
    struct Case {
        const char* name;
        int32_t id;
        bool offered;
    };
    // The second and third rows share a name and differ in the id alone, 9 against 8, so the id
    // decides there. The first row is offered by its name, with an id other than 9.
    const Case cases[] = {{"ios", 1, true}, {"oppo", 9, true}, {"oppo", 8, false}, {"", 0, false}};
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id));
        platform::KestrelSDK::SetChannel(c.name, c.id, 0);
        // A new agent is made for each row, so that every channel is judged under an agent that
        // was started on it.
        engine::DestroyImmediate(mAgent->gameObject());
        mAgent = engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
        Frames(1);
        EXPECT_EQ(cert->UserCertAwardExist(), c.offered);
        EXPECT_EQ(cert->PhoneBindAwardExist(), c.offered);
    }
}

TEST_F(GameSettingViewTest, GiftCodesOffByConfigurationHideTheSendButton) {
    // Set before the view opens, as the button's visibility is checked right after showing.
    ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<GIFT_CODE_ENABLE val="false"/>)"));
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetItem("ButtonCollect")->activeSelf());
}

// The counterpart of GameSettingCertTest: this case sets no channel and creates no agent, and both
// buttons have to stay hidden.
TEST_F(GameSettingViewTest, WithoutAGrantingChannelNoRewardIsOffered) {
    LogIn("Anna", "");
    GameSettingView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetItem("Authentication")->activeSelf());
    EXPECT_FALSE(view->GetItem("Binding")->activeSelf());
}

}  // namespace

namespace {

// The two requests of the screen on the real road: the signature and the gift code reach a game
// server on 127.0.0.1 through their proxies and the record codec, or nothing does.
class GameSettingSendTest : public nettest::NetTest {
protected:
    // Builds the view straight from its template instead of opening it by name. The login and the
    // role data come first, so the view finds a session and a stored signature when it starts.
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        ASSERT_TRUE(tables.Load());
        // A fatal failure inside a helper ends just that helper; this wrapper ends SetUp as well.
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        role->uid = "4711";
        // The introduction input is compared with this text to decide whether there is anything to
        // send.
        role->signature = "Hello";
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        // Registered before the template is loaded, so that a list of this type in the layout can
        // be built.
        NormalCircleList::RegisterComponent();
        mRoot = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, CommittedTemplate()), "ui/uisetting.json");
        ASSERT_NE(mRoot, nullptr) << (Console().empty() ? "" : Console().back().text);
        mRoot = engine::Instantiate(mRoot, nullptr, false);
        // The copy stays inactive while nodes are removed and the view is added, so the view first
        // becomes active on the finished layout.
        mRoot->SetActive(false);
        // Called from SetUp and not from a constructor, so a subclass's list is the one used.
        // Names that the layout doesn't have are skipped.
        for (const std::string& name : Missing())
            if (engine::GameObject* go = mRoot->FindInChildren(name)) engine::DestroyImmediate(go);
        mView = mRoot->AddComponent<GameSettingView>();
        mRoot->SetActive(true);
        mView->Init(std::any());
    }
    // The view goes before the models it works with are cleared. The root is null if SetUp stopped
    // before loading it.
    void TearDown() override {
        if (mRoot) engine::DestroyImmediate(mRoot);
        ModelManager::ClearAll();
        NetTest::TearDown();
    }
    // Nodes the layout lacks.
    virtual std::vector<std::string> Missing() { return {}; }
    // Returns null both when the node is absent and when it has no input field.
    engine::InputField* Input(const std::string& name) {
        engine::GameObject* go = mView->GetItem(name);
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }

    engine::GameObject* mRoot = nullptr;
    // A component on mRoot, destroyed together with it.
    GameSettingView* mView = nullptr;
};

TEST_F(GameSettingSendTest, TheIntroductionIsSentOnlyWhenChanged) {
    ASSERT_NE(Input("Tips"), nullptr);
    // The input still holds "Hello", the stored signature, so this press must send nothing.
    mView->OnButtonTipModify(nullptr);
    Input("Tips")->SetText("Hello there");
    mView->OnButtonTipModify(nullptr);
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetSignatureREQ").empty(); }));
    // Waits a little longer after the first request, so that an unwanted second one has time to
    // arrive before the count.
    StepFor(0.2f);
    auto sent = SentOf("PBSetSignatureREQ");
    ASSERT_EQ(sent.size(), 1u) << "an unchanged introduction sends nothing";
    auto req = tvrprotocol::Decode<tvrprotocol::PBSetSignatureREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->signature, "Hello there");
}

TEST_F(GameSettingSendTest, AGiftCodeIsSentTrimmedAndABlankOneNotAtAll) {
    ASSERT_NE(Input("InputField"), nullptr);
    // The blank code goes first: if it were sent, it would be counted beside the real one below.
    Input("InputField")->SetText("  \t ");
    mView->SystemPage()->OnButtonGiftCodeCallback(nullptr);
    Input("InputField")->SetText("  SPRING-2026 ");
    mView->SystemPage()->OnButtonGiftCodeCallback(nullptr);
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBGiftCodeExchangeREQ").empty(); }));
    StepFor(0.2f);
    auto sent = SentOf("PBGiftCodeExchangeREQ");
    ASSERT_EQ(sent.size(), 1u);
    auto req = tvrprotocol::Decode<tvrprotocol::PBGiftCodeExchangeREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    // Just the ends are trimmed; the text in between arrives unchanged.
    EXPECT_EQ(req.value->code, "SPRING-2026");
}

// A layout without the introduction and gift code inputs.
class GameSettingNoInputsTest : public GameSettingSendTest {
protected:
    // SetUp removes these two nodes before the view is added, so the view never sees them.
    std::vector<std::string> Missing() override { return {"Tips", "InputField"}; }
};

TEST_F(GameSettingNoInputsTest, WithoutTheInputsNothingIsSentAndTheMissingCodeInputIsLogged) {
    ASSERT_EQ(mView->GetItem("Tips"), nullptr);
    // With no input to compare, the introduction counts as unchanged, so the press below has
    // nothing to send.
    EXPECT_FALSE(mView->IsRoleIntroChanged());
    mView->OnButtonTipModify(nullptr);
    mView->SystemPage()->OnButtonGiftCodeCallback(nullptr);
    // Exactly one error, from the gift code button.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find 'InputField'"), 1);
    // There is no event to wait for when nothing should arrive, so a fixed time is allowed before
    // the server's records are checked.
    StepFor(0.3f);
    EXPECT_TRUE(SentOf("PBSetSignatureREQ").empty());
    EXPECT_TRUE(SentOf("PBGiftCodeExchangeREQ").empty());
}

}  // namespace
}  // namespace uitest
