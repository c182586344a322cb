/*
 * Plays finger and keyboard input against buttons, toggles, sliders and input fields on a canvas,
 * then checks their values, their events and how they are drawn. A test builds boxes, adds the
 * control under test, hooks listeners that record into a log or a list, and compares that record
 * after the input, so the order of events is tested along with their number. The finger calls
 * advance frames themselves, which is why fades and end-of-frame work show up without a separate
 * wait. Later blocks of a test go on from the state the earlier ones left, so moving or dropping a
 * step changes what follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using V = std::vector<std::string>;

class Controls : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    GameObject* canvas = nullptr;
};

// On pointer up it waits for the end of the frame, as the game's long-press release does.
class UpWatcher : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData&) override {
        // The log comes in as a parameter, not as a capture. A coroutine keeps its parameters in
        // its own frame, but captures live in the lambda object, which is gone when OnPointerUp
        // returns and before the wait is over.
        auto wait = [](V* log) -> engine::Routine {
            co_await engine::WaitForEndOfFrame();
            log->push_back("end of frame");
        };
        StartCoroutine(wait(&uitest::Recorder::Log()));
    }
};

TEST_F(Controls, AButtonClickCallsItsListenersInTheFrameOfTheReleaseBeforeTheEndOfFrame) {
    GameObject* go = Box(canvas, "Button", {640, 360}, {200, 80});
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<UpWatcher>();
    // No frame has this number, so the comparison after the release fails if the click never came.
    int releaseFrame = -1;
    button->onClick.AddListener([&] {
        releaseFrame = engine::Time::frameCount();
        Log().push_back("click");
    });
    button->onClick.AddListener([&] { Log().push_back("second listener"); });
    finger.Press({640, 360});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    // The press alone must not call the listeners; the click belongs to the release.
    EXPECT_TRUE(Log().empty());
    finger.Release();
    EXPECT_EQ(releaseFrame, engine::Time::frameCount()) << "the frame of the release";
    // Release has run its frame to the end when it returns: the watcher's entry is there, behind
    // both listeners, while frameCount still gives the frame of the click.
    EXPECT_EQ(Log(), (V{"click", "second listener", "end of frame"}));
    EXPECT_FALSE(button->IsPressed());

    // Not interactable, itself or through a canvas group: no click, and it reads as disabled.
    Log().clear();
    button->SetInteractable(false);
    EXPECT_TRUE(button->IsDisabled());
    finger.Tap({640, 360});
    // The watcher is a component of its own and still hears the pointer go up. Its entry shows
    // that the tap reached the object and that only the click was held back.
    EXPECT_EQ(Log(), (V{"end of frame"}));
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    // The button's own flag is on again by now, so the disabled state can only come from the group
    // on its parent.
    group->SetInteractable(false);
    EXPECT_TRUE(button->IsDisabled());
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    EXPECT_FALSE(button->IsDisabled());

    // A listener bound to a destroyed object is skipped.
    GameObject* owner = GameObject::Create("Owner");
    button->onClick.AddListener(owner, [&] { Log().push_back("owner"); });
    // Destroyed at once, not at the end of the frame, so the owner is already gone when the tap
    // calls the listeners.
    engine::DestroyImmediate(owner);
    Log().clear();
    finger.Tap({640, 360});
    EXPECT_EQ(Log(), (V{"click", "second listener", "end of frame"}));
}

TEST_F(Controls, AColourTintFadesOnRealTime) {
    GameObject* go = Box(canvas, "Button", {640, 360}, {200, 80});
    auto* image = go->GetComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    EXPECT_EQ(button->targetGraphic(), image) << "the graphic on the same object";
    // This is a copy; the edits reach the button only through SetColors.
    engine::ColorBlock colors = button->colors();
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // At 0.05 s a frame the fade takes 0.2 / 0.05 = 4 frames. Red goes from 1 to 0.5, so two
    // frames in it is 1 - 0.5 * 2 / 4 = 0.75.
    colors.fadeDuration = 0.2f;
    button->SetColors(colors);
    engine::Time::SetTimeScale(0);  // tints go on while the game stands still
    finger.SetFrameSeconds(0.05f);
    finger.Press({640, 360});
    // The fade starts in the frame after the press: one frame of 0.05 s has gone by then... none yet.
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetColor().r, 1);
    finger.Step(2);
    EXPECT_NEAR(image->canvasRenderer().GetColor().r, 0.75f, 1e-5) << "half of the fade";
    finger.Step(2);
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetColor().r, 0.5f);
    EXPECT_FALSE(image->isFading());
    EXPECT_EQ(image->color(), engine::Color::white()) << "the graphic's own colour is left alone";
}

TEST_F(Controls, TogglesFlipTheirValueAndKeepOneOnInAGroup) {
    auto* group = canvas->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are x = 200, 500 and 800 with boxes 100 wide, so a tap at 500 lands on T1
        // alone.
        GameObject* go = Box(canvas, "T" + std::to_string(i), {200.0f + 300 * i, 360}, {100, 100});
        auto* t = go->AddComponent<engine::Toggle>();
        t->SetGraphic(Box(go, "Check", {200.0f + 300 * i, 360}, {50, 50})->GetComponent<engine::Image>());
        t->SetGroup(group);
        toggles.push_back(t);
    }
    Frames(4);  // its check has faded in
    EXPECT_TRUE(toggles[0]->isOn()) << "a group without switch-off turns its first toggle on";
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRenderer().GetAlpha(), 1);
    EXPECT_FALSE(toggles[1]->isOn());
    // Listening starts only after the group has turned T0 on, which keeps that first change out of
    // the list.
    V changes;
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<size_t>(i)]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
    finger.Tap({500, 360});
    // The toggle that loses its place is announced before the one that takes it.
    EXPECT_EQ(changes, (V{"T0 off", "T1 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{toggles[1]}));
    // The value flips at once, but the check is still fully drawn; only the frames stepped next
    // bring it to 0.
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRenderer().GetAlpha(), 1) << "its check fades out over 0.1 s";
    finger.Step(4);
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRenderer().GetAlpha(), 0);
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->canvasRenderer().GetAlpha(), 1);

    changes.clear();
    finger.Tap({500, 360});
    EXPECT_TRUE(toggles[1]->isOn()) << "the toggle that is on cannot be switched off";
    // The tap leaves the value as it was, and still the listeners are told "on" once. Code that
    // counts these calls must not take each one for a change.
    EXPECT_EQ(changes, (V{"T1 on"}));
    group->SetAllowSwitchOff(true);
    changes.clear();
    finger.Tap({500, 360});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (V{"T1 off"}));

    // Without notification the others still go off, silently.
    changes.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    // T2 was on from the line before, so this has to put it out through the group although nobody
    // is notified.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
    EXPECT_FALSE(toggles[2]->isOn());

    // A toggle that left the group cannot be announced to it.
    toggles[2]->SetGroup(nullptr);
    group->NotifyToggleOn(toggles[2]);
    // The message names the group by its object, and the group component sits on the canvas.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Toggle T2 is not part of ToggleGroup Canvas."), 1);
}

TEST_F(Controls, ReplacingAToggleOrSliderEventDropsItsListeners) {
    auto* toggle = Box(canvas, "Toggle", {300, 360}, {100, 100})->AddComponent<engine::Toggle>();
    GameObject* sliderGo = Box(canvas, "Slider", {900, 360}, {400, 40});
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    int oldToggle = 0, newToggle = 0, oldSlider = 0, newSlider = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++oldToggle; });
    slider->onValueChanged.AddListener([&](float) { ++oldSlider; });
    toggle->SetIsOn(true);
    slider->SetValue(0.5f);
    EXPECT_EQ(oldToggle, 1);
    EXPECT_EQ(oldSlider, 1);

    // Assigning a fresh event replaces the whole listener list, so from here the old counters must
    // stay at 1 while the new ones move.
    toggle->onValueChanged = engine::Toggle::ToggleEvent();
    toggle->onValueChanged.AddListener([&](bool) { ++newToggle; });
    slider->onValueChanged = engine::Slider::SliderEvent();
    slider->onValueChanged.AddListener([&](float) { ++newSlider; });
    toggle->SetIsOn(false);
    slider->SetValue(0.25f);
    EXPECT_EQ(oldToggle, 1);
    EXPECT_EQ(oldSlider, 1);
    EXPECT_EQ(newToggle, 1);
    EXPECT_EQ(newSlider, 1);

    // Removal by the same target and method, and by id.
    struct Counter {
        int n = 0;
        void On(float) { ++n; }
    } counter;
    slider->onValueChanged.AddListener(&counter, &Counter::On);
    // A lambda has no target and method to be found by, so the returned id is the only handle for
    // removing just this one.
    int id = slider->onValueChanged.AddListener([&](float) { ++newSlider; });
    slider->SetValue(0.75f);
    slider->onValueChanged.RemoveListener(&counter, &Counter::On);
    slider->onValueChanged.RemoveListener(id);
    slider->SetValue(0.8f);
    EXPECT_EQ(counter.n, 1);
    // One call came from 0.25, two from 0.75 while both lambdas were attached, and one from 0.8
    // after the second was removed: 1 + 2 + 1 = 4.
    EXPECT_EQ(newSlider, 4);
    slider->onValueChanged.RemoveAllListeners();
    EXPECT_EQ(slider->onValueChanged.listenerCount(), 0);
}

TEST_F(Controls, ASliderKeepsItsValueInBoundsAndDrivesItsFillAndHandle) {
    GameObject* go = Box(canvas, "Slider", {640, 360}, {400, 40}, false);
    auto* slider = go->AddComponent<engine::Slider>();
    GameObject* fillArea = Box(go, "Fill Area", {640, 360}, {400, 40}, false);
    GameObject* fill = Box(fillArea, "Fill", {640, 360}, {0, 0});
    // The fill starts stretched over its whole area. The slider then moves only the anchor at the
    // growing end, here anchorMax.x, and leaves the other axis at 0 and 1.
    fill->rectTransform()->SetAnchorMin({0, 0});
    fill->rectTransform()->SetAnchorMax({1, 1});
    GameObject* handleArea = Box(go, "Handle Area", {640, 360}, {400, 40}, false);
    GameObject* handle = Box(handleArea, "Handle", {640, 360}, {20, 40});
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(handle->rectTransform());
    slider->SetTargetGraphic(handle->GetComponent<engine::Image>());

    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->rectTransform()->anchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(handle->rectTransform()->anchorMin(), Vector2(0.25f, 0));
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->SetMaxValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 3) << "a lower bound pulls the value in, with its callback";
    slider->SetValueWithoutNotify(1);
    // In order: 2.5 as set, 42 clamped to 10, 3.6 rounded to 4, then 3 from the new maximum. The
    // silent 1 is missing, and so are the calls that changed a limit or the rounding without
    // moving the value.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 4, 3}));

    // A press jumps to the pointer; a drag follows at once, without a threshold.
    slider->SetWholeNumbers(false);
    slider->SetMaxValue(1);
    values.clear();
    // The track is 400 wide around 640 and runs from 440 to 840, so 540 gives 100 / 400 = 0.25 and
    // the move to 545 gives 105 / 400 = 0.2625.
    finger.Press({540, 360});  // a quarter of the way along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
    finger.MoveTo({545, 360});
    EXPECT_NEAR(slider->value(), 0.2625f, 1e-5);
    finger.Release();
    slider->SetDirection(engine::Slider::Direction::RightToLeft);
    // Right to left, the fill grows from the right edge, so its left anchor moves instead: 1 -
    // 0.2625 = 0.7375.
    EXPECT_EQ(fill->rectTransform()->anchorMin(), Vector2(1 - slider->normalizedValue(), 0));
}

TEST_F(Controls, AnInputFieldTakesTypingThroughTheEventSystem) {
    GameObject* go = Box(canvas, "Input", {640, 360}, {400, 60});
    auto* field = go->AddComponent<engine::InputField>();
    auto* label = Box(go, "Text", {640, 360}, {380, 50}, false)->AddComponent<engine::Text>();
    auto* hint = Box(go, "Placeholder", {640, 360}, {380, 50}, false)->AddComponent<engine::Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(6);
    V changes, ends;
    field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });

    finger.Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    finger.Tap({640, 360});
    EXPECT_TRUE(field->isFocused());
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(hint->enabled());
    finger.Type("Alice");
    // "Alice" fills five of the six places, so only the "B" gets in.
    finger.Type("Bobby");
    EXPECT_EQ(field->text(), "AliceB") << "six characters at most";
    EXPECT_EQ(label->text(), "AliceB");
    EXPECT_FALSE(hint->enabled());
    // The two backspaces take away "B" and "e", then "!" is added, all in one frame and so with
    // one change event.
    finger.Type("\b\b!");
    EXPECT_EQ(field->text(), "Alic!");
    EXPECT_EQ(changes, (V{"Alice", "AliceB", "Alic!"})) << "one change per frame of typing";
    finger.Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (V{"Alic!"}));
    finger.Type("zzz");
    EXPECT_EQ(field->text(), "Alic!");

    // Focused again, escape puts the text back; a press elsewhere ends the edit too.
    finger.Submit();
    EXPECT_TRUE(field->isFocused());
    // The escape must stay last in the literal: a hex escape swallows any hex digits that follow
    // it.
    finger.Type("xy\x1b");
    EXPECT_EQ(field->text(), "Alic!");
    // A cancelled edit still raises onEndEdit, with the restored text.
    EXPECT_EQ(ends, (V{"Alic!", "Alic!"}));
    finger.Tap({640, 360});
    finger.Type("?");
    finger.Tap({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "Alic!?");

    // Content types validate typing and text set in code; passwords show asterisks.
    field->SetCharacterLimit(0);
    field->SetContentType(engine::InputField::ContentType::IntegerNumber);
    field->SetText("1-2a3-");
    EXPECT_EQ(field->text(), "123") << "'-' only at the start";
    field->SetText("-42");
    EXPECT_EQ(field->text(), "-42");
    field->SetContentType(engine::InputField::ContentType::Password);
    field->SetText("secret");
    EXPECT_EQ(label->text(), "******");
    field->SetContentType(engine::InputField::ContentType::Name);
    // Each word gets a capital and the second of two spaces is dropped.
    field->SetText("jean  luc");
    EXPECT_EQ(field->text(), "Jean Luc");
    field->SetContentType(engine::InputField::ContentType::Standard);
    // Returning 0 drops the character, so "axbx" loses both its x's.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == U'x' ? 0 : c; };
    field->SetText("axbx");
    EXPECT_EQ(field->text(), "ab");
}

}  // namespace
