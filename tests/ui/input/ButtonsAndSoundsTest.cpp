/*
 * Taps and presses controls with a simulated finger and checks the sounds, click callbacks,
 * colours and sprites that result. Sounds are read through Played as "group:asset" strings, where
 * clicks show up in group 5 and the delayed panel sound in group 4. The lists of plays and journal
 * entries grow until a test clears them, so an unchanged list is the proof of silence. Time moves
 * only when a test advances the clock or steps frames, which is how click intervals and delays are
 * hit exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/input/ButtonExtern.h"
#include "ui/input/ButtonText.h"
#include "ui/input/CircleOutline.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/SoundFixture.h"
#include "ui/input/ToggleComp.h"
#include "ui/input/UISound.h"
#include "ui/input/UISoundClick.h"

namespace uitest {
namespace {

using namespace client;
using engine::Color;
using engine::GameObject;
using V = std::vector<std::string>;

class ButtonsAndSoundsTest : public SoundTest {
protected:
    // A button on the screen with a click callback that notes "click".
    GameObject* MakeButton(const std::string& name) {
        // Made on the first call and shared by later buttons of the same test; each test gets a
        // new fixture object and so starts with none.
        if (!canvas) canvas = MakeCanvas("Canvas");
        GameObject* go = Box(canvas, name, {640, 360}, {200, 100});
        go->AddComponent<engine::Button>();
        Global::RegisterButtonClick(go, DelegateUtils::GameObjectDelegate([this](GameObject*) { journal.push_back("click"); }),
                                    true);
        return go;
    }
    GameObject* canvas = nullptr;
};

// One case: the type and sound id set on the component, and the asset expected to play. The sound
// id decides the result only for UserDefine, where 77 gives asset 1077.
struct ClickSoundRow {
    UISoundClick::ClickType type;
    int32_t soundId;
    int32_t asset;  // 0: silent
};

TEST_F(ButtonsAndSoundsTest, EachKindOfControlSoundsItsRowInTheClickGroupForAcceptedClicksOnly) {
    using T = UISoundClick::ClickType;
    const ClickSoundRow rows[] = {
        {T::Button, 0, 1001},  {T::Toggle, 0, 1002}, {T::Page, 0, 1002},   {T::OK, 0, 1050},
        {T::Cancel, 0, 1051},  {T::Return, 0, 1048}, {T::Close, 0, 1049},  {T::Select, 0, 1055},
        {T::Switch, 0, 1058},  {T::Entry, 0, 1059},  {T::UserDefine, 77, 1077}, {T::UserDefine, 0, 0},
        {T::UserDefine, 999, 0},
    };
    for (const ClickSoundRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Cleared for each row, so the checks below see this row's taps alone.
        plays.clear();
        journal.clear();
        GameObject* go = MakeButton("Btn");
        auto* sound = go->AddComponent<UISoundClick>();
        sound->clickType = row.type;
        sound->soundId = row.soundId;
        // The static lookup is given the type but not the sound id, so for UserDefine it answers 0
        // even in the row that goes on to play 1077.
        EXPECT_EQ(UISoundClick::GetSoundAssetID(row.type), row.type == T::UserDefine ? 0 : row.asset);
        // Moves past the click interval started by the previous row's taps; otherwise this row's
        // first tap would be dropped. The clock then stands still, which puts the second tap
        // inside the interval.
        engine::Engine::AdvanceRealTime(1.0f);
        finger.Tap(go);
        finger.Tap(go);  // within the click interval: dropped, and silent
        EXPECT_EQ(journal, V{"click"});
        // Asset 0 never reaches the audio manager.
        EXPECT_EQ(Played(), row.asset ? V{"5:" + std::to_string(row.asset)} : V{});
        // The next row places its button at the same spot, so the old one must be gone at once.
        engine::DestroyImmediate(go);
    }
}

TEST_F(ButtonsAndSoundsTest, AToggleSoundsOnlyWhenItTurnsOn) {
    GameObject* canvasGo = MakeCanvas("Canvas");
    GameObject* go = Box(canvasGo, "Tab", {640, 360}, {200, 100});
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Sets the starting state without raising the change event, so the first tap is the first
    // change the sound component can see.
    toggle->SetIsOnWithoutNotify(false);
    go->AddComponent<UISoundClick>()->clickType = UISoundClick::ClickType::Toggle;
    ASSERT_NE(go->GetComponent<ToggleComp>(), nullptr) << "the toggle's component is added on demand";
    finger.Tap(go);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Played(), V{"5:1002"});
    // Without this the second tap would fall in the click interval, and its silence would say
    // nothing about turning off.
    engine::Engine::AdvanceRealTime(1.0f);
    finger.Tap(go);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(Played(), V{"5:1002"}) << "turning off is silent";
}

TEST_F(ButtonsAndSoundsTest, ADelayedSoundPlaysOncePerActivationEvenWhenHiddenButNotOnceDestroyed) {
    GameObject* go = GameObject::Create("Panel");
    // Kept inactive while the fields are set, so the first activation already sees the sound id
    // and the delay.
    go->SetActive(false);
    auto* sound = go->AddComponent<UISound>();
    sound->soundId = 12;
    sound->delayTime = 0.5f;
    // Two activations, each starting its own half-second timer; the panel is hidden when they run
    // out.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);
    // Moves the clock by 0.1 seconds a step and then runs the timers by hand.
    auto step = [this](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1, 0.1f);
            TimerManager::GetInstance()->Update();
        }
    };
    // 0.4 seconds in, just short of the 0.5 second delay; three more steps reach 0.7 and pass it.
    step(4);
    EXPECT_EQ(Played(), V{});
    step(3);
    EXPECT_EQ(Played(), (V{"4:1012", "4:1012"})) << "both timers survive the hiding";

    plays.clear();
    sound->delayTime = 0;
    go->SetActive(true);
    EXPECT_EQ(Played(), V{"4:1012"}) << "no delay: at once";
    sound->delayTime = 0.5f;
    go->SetActive(false);
    go->SetActive(true);
    engine::DestroyImmediate(go);
    // 0.8 seconds would have been enough for the timer started just before the destruction. The
    // one entry left is from the activation without delay.
    step(8);
    EXPECT_EQ(Played(), V{"4:1012"}) << "nothing plays for a destroyed component";
}

// Gives a colour as six hex digits without alpha, for channels from 0 to 1. Adding 0.5 rounds to
// the nearest step: 0.5 becomes 127.5, then 128, shown as 80.
std::string Hex(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                  static_cast<int>(c.b * 255 + 0.5f));
    return text;
}

TEST_F(ButtonsAndSoundsTest, ButtonTextShowsPressedRestAndDisabledColoursByFrame) {
    GameObject* go = MakeButton("Btn");
    auto* button = go->GetComponent<engine::Button>();
    GameObject* labelGo = GameObject::Create("Label");
    labelGo->transform()->SetParent(go->transform(), false);
    auto* label = labelGo->AddComponent<engine::Text>();
    label->SetColor({1, 0, 0, 1});
    auto* outline = labelGo->AddComponent<client::CircleOutline>();
    outline->SetEffectColor({0, 1, 0, 1});
    // The component is added while the button is inactive, so its colours are in place before
    // activation binds the pressed test and takes the rest colours from the label and outline.
    go->SetActive(false);
    auto* bt = go->AddComponent<ButtonText>();
    bt->m_TextPressedColor = {0, 0, 1, 1};
    bt->m_TextPressedOutlineColor = {1, 1, 0, 1};
    bt->m_TextDisabledColor = {0.5f, 0.5f, 0.5f, 1};
    go->SetActive(true);
    ASSERT_TRUE(bt->m_Func) << "the pressed test is bound";
    EXPECT_FALSE(bt->m_FuncDisabled) << "and only that one";
    EXPECT_EQ(Hex(bt->m_TextDefaultColor), "FF0000");
    EXPECT_EQ(Hex(bt->m_TextDefaultOutlineColor), "00FF00");

    Frames(1);
    EXPECT_EQ(Hex(label->color()), "FF0000");
    finger.Press(engine::PointerDriver::ScreenPointOf(go->rectTransform()));
    // The pressed state is polled once a frame, so the colour changes here and not at the press
    // itself.
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "0000FF") << "pressed";
    EXPECT_EQ(Hex(outline->effectColor()), "FFFF00");
    finger.Release();
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "FF0000") << "released";
    EXPECT_EQ(Hex(outline->effectColor()), "00FF00");

    // The pressed test stops the frame while its answer holds; the disabled colour waits for a
    // change of the pressed state.
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "FF0000") << "the pressed state did not change";
    // The pressed test now answers false while the last state says true. That counts as a change,
    // so the frame goes on to the disabled colour.
    bt->m_LastStat = true;  // as after a press that the disabling ended
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "808080") << "the pressed state changed: disabled colour";
    // A further frame without a change leaves the disabled colour standing and does not go back to
    // red.
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "808080");
    EXPECT_EQ(Hex(outline->effectColor()), "00FF00") << "the outline keeps its rest colour";
}

TEST_F(ButtonsAndSoundsTest, WithoutAPressedTestTheDisabledColourComesTheNextFrame) {
    GameObject* go = MakeButton("Btn");
    auto* label = go->AddComponent<engine::Text>();
    label->SetColor({1, 0, 0, 1});
    auto* bt = go->AddComponent<ButtonText>();
    bt->m_TextDisabledColor = {0, 0, 0, 1};
    // Activation has already bound the pressed test, since the button is active. Removing it means
    // nothing ends the frame before the disabled state is looked at.
    bt->m_Func = nullptr;
    go->GetComponent<engine::Button>()->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "000000");
    // Only the disabled test bound, on an interactable button: the disabled colour follows it.
    go->GetComponent<engine::Button>()->SetInteractable(true);
    bool disabled = true;
    // Captures the local by reference, so changing the flag below changes the next frame's answer,
    // and the label returns to its rest colour.
    bt->m_FuncDisabled = [&] { return disabled; };
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "000000");
    disabled = false;
    Frames(1);
    EXPECT_EQ(Hex(label->color()), "FF0000");
}

TEST_F(ButtonsAndSoundsTest, ButtonExternRevertsWhenThePointerSlidesOffWhileDown) {
    GameObject* go = MakeButton("Btn");
    auto* label = go->AddComponent<engine::Text>();
    label->SetColor({1, 1, 1, 1});
    GameObject* iconGo = Box(canvas, "Icon", {100, 100}, {10, 10});
    auto* icon = iconGo->GetComponent<engine::Image>();
    // Two sprites alike in size and content: the checks compare which object is shown, not how it
    // looks.
    auto normal = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    auto pressed = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    icon->SetSprite(normal);
    go->SetActive(false);
    auto* ext = go->AddComponent<ButtonExtern>();
    ext->m_ImageExtern = engine::Ref<engine::Image>(icon);
    ext->m_ImgExPressed = pressed;
    ext->m_TextPressedColor = {0, 0, 0, 1};
    go->SetActive(true);
    // The text was not assigned by the test; activation found the one on the button's own object.
    EXPECT_EQ(ext->m_Text.get(), label);

    finger.Press(engine::PointerDriver::ScreenPointOf(go->rectTransform()));
    // No frame is run between the press and this check: ButtonExtern reacts to the pointer event
    // itself, unlike ButtonText, which waits for a frame.
    EXPECT_EQ(icon->sprite(), pressed);
    EXPECT_EQ(Hex(label->color()), "000000");
    // Far outside the 200 by 100 button at 640, 360, with the finger still down.
    finger.MoveTo({1200, 700});
    EXPECT_EQ(icon->sprite(), normal) << "slid off while down";
    EXPECT_EQ(Hex(label->color()), "FFFFFF");
    finger.Release();
    EXPECT_EQ(icon->sprite(), normal);

    ext->m_ImgExPressed = nullptr;
    // Called directly, without a pointer. Text and image are handled apart, so the label still
    // takes its pressed colour when there is no sprite to show.
    ext->RefreshStatus(true);
    EXPECT_EQ(icon->sprite(), normal) << "no pressed sprite: the image is left alone";
    EXPECT_EQ(Hex(label->color()), "000000");
}

}  // namespace
}  // namespace uitest
