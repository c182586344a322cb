/*
 * Drives a dialog's input handling on live scene objects: click, drag, long-press, toggle, slider
 * and scroll callbacks, raw trigger entries, selectable transitions, and closing by tap. Most
 * tests build a small tree with MakeView, register callbacks through the dialog, then fetch the
 * component that ends up on the object, raise its events by hand and compare what the callbacks
 * recorded. The last two open a view through ui()->Show instead, because they check what closing
 * does to it. Start runs before a dialog is built or shown, and the console is cleared before each
 * count of its lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/EventTrigger.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/ViewPackage.h"
#include "ui/framework/ViewFixture.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/ToggleComp.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using V = std::vector<std::string>;

// Adds helpers only and holds no state. The tests keep their recorders as locals that the
// callbacks capture by reference, so a recorder has to outlive the last event that can reach it.
class UIDialogInputTest : public ViewTest {
protected:
    // root "uihelp" > Panel > {Button, Toggle}; the dialog wakes on the whole tree.
    ProbeDialog* MakeView() {
        GameObject* root = GameObject::Create("uihelp");
        GameObject* panel = Child(root, "Panel");
        Child(panel, "Button")->AddComponent<engine::Button>();
        Child(panel, "Toggle")->AddComponent<engine::Toggle>();
        // Tests fetch Panel, Button and Toggle by name with GetItem, while objects added under the
        // dialog after this point are handed around by pointer.
        return root->AddComponent<ProbeDialog>();
    }
    // Returns the object already parented, so a component can be chained straight onto the result,
    // as MakeView does.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The delegate ignores the object it is given and only bumps n. Giving two registrations
    // different counters shows which of them was called.
    static DelegateUtils::GameObjectDelegate Count(int& n) {
        return DelegateUtils::GameObjectDelegate([&n](GameObject*) { ++n; });
    }
};

// One call that cannot find its control, with the error it has to log. The what text only labels a
// failing row.
struct AbsentRow {
    const char* what;
    // The second argument is a live object that carries neither a button nor a toggle, for rows
    // where the object exists but the component does not.
    std::function<void(UIDialog*, GameObject* panel)> call;
    const char* error;
    // An exact number of matching error lines, not a minimum. It is 2 where a registration goes
    // through a name that cannot be found, because the lookup logs a line besides the
    // registration's own.
    int count;
};

// Runs the table against one dialog and one panel. No row may leave a component on the panel, or
// the rows that need an object without a button or toggle would stop testing that.
TEST_F(UIDialogInputTest, EachRegistrationOnAnAbsentControlLogsItsOwnTextAndDoesNothingElse) {
    Start();
    ProbeDialog* dialog = MakeView();
    GameObject* panel = dialog->GetItem("Panel");
    // Empty delegates are enough, since these rows fail on the object before a callback matters.
    // The two delegate types also select between the overloads of RegisterBeginDragEvent and
    // RegisterEndDragEvent, and the casts on some rows name the object overload beside the one
    // that takes a name.
    DelegateUtils::GameObjectDelegate none;
    EventTriggerListener::PointerDelegate pointer;
    // The two SetToggleActive rows that start from the panel fail for different reasons: Nowhere
    // is not in the tree at all, while Button is there but has no toggle.
    const AbsentRow rows[] = {
        {"pointer down", [&](UIDialog* d, GameObject*) { d->RegisterButtonPointerDown(nullptr, none); },
         "RegisterButtonClick:  obj is Null", 1},
        {"pointer up", [&](UIDialog* d, GameObject*) { d->RegisterButtonPointerUp(nullptr, none); },
         "RegisterButtonClick:  obj is Null", 1},
        {"long press", [&](UIDialog* d, GameObject*) { d->RegisterLongPress(nullptr, none); },
         "RegisterEndDragEvent:  obj is Null", 1},
        {"begin drag", [&](UIDialog* d, GameObject*) { d->RegisterBeginDragEvent(static_cast<GameObject*>(nullptr), none); },
         "RegisterButtonClick:  obj is Null", 1},
        {"end drag", [&](UIDialog* d, GameObject*) { d->RegisterEndDragEvent(static_cast<GameObject*>(nullptr), none); },
         "RegisterEndDragEvent:  obj is Null", 1},
        {"begin drag with the event", [&](UIDialog* d, GameObject*) { d->RegisterBeginDragEvent(nullptr, pointer); },
         "RegisterButtonClick:  obj is Null", 1},
        {"end drag with the event", [&](UIDialog* d, GameObject*) { d->RegisterEndDragEvent(nullptr, pointer); },
         "RegisterEndDragEvent:  obj is Null", 1},
        {"drag", [&](UIDialog* d, GameObject*) { d->RegisterOnDragEvent(nullptr, pointer); }, "RegisterOnDragEvent: obj is null",
         1},
        {"pointer up with the event", [&](UIDialog* d, GameObject*) { d->RegisterPointerUpEvent(nullptr, pointer); },
         "RegisterPointerUpEvent : obj is null", 1},
        {"click removal", [&](UIDialog* d, GameObject*) { d->UnRegisterButtonClick(nullptr, true); },
         "UnRegisterButtonClick:  obj is Null", 1},
        {"slider", [&](UIDialog* d, GameObject*) { d->RegisterSliderValueChanged(nullptr, nullptr); },
         "RegisterSliderValueChange:  obj is Null", 1},
        {"toggle", [&](UIDialog* d, GameObject*) { d->RegisterToggleValueChanged(nullptr, nullptr); },
         "RegisterToggleValueChange:  obj is Null", 1},
        {"toggle removal", [&](UIDialog* d, GameObject*) { d->UnRegisterToggleValueChanged(nullptr); },
         "RegisterToggleValueChange:  obj is Null", 1},
        {"scroll", [&](UIDialog* d, GameObject*) { d->RegisterScrollRectValueChanged(nullptr, nullptr); },
         "RegisterScrollRectValueChange:  obj is Null", 1},
        {"click by a missing name (and the index's own line)",
         [&](UIDialog* d, GameObject*) { d->RegisterButtonClick(std::string("Nowhere"), none); }, "Missing Nowhere", 2},
        {"begin drag by a missing name", [&](UIDialog* d, GameObject*) { d->RegisterBeginDragEvent(std::string("Nowhere"), none); },
         "Missing Nowhere", 2},
        {"button state", [&](UIDialog* d, GameObject*) { d->SetButtonState(nullptr, true); }, "Button Object is NULL!!!", 1},
        {"button state without a button", [&](UIDialog* d, GameObject* p) { d->SetButtonState(p, true); },
         "Can not Find Button Component in the object!!!", 1},
        {"toggle flag", [&](UIDialog* d, GameObject*) { d->SetToggleInteractable(nullptr, true); }, "obj is NULL!!!", 1},
        {"toggle flag without a toggle", [&](UIDialog* d, GameObject* p) { d->SetToggleEnable(p, true); },
         "Toggle can not Find in the Obj!!!", 1},
        {"toggle by a missing name", [&](UIDialog* d, GameObject* p) { EXPECT_FALSE(d->SetToggleActive(p, "Nowhere")); },
         "Can not find Nowhere", 1},
        {"toggle by a name without a toggle", [&](UIDialog* d, GameObject* p) { EXPECT_FALSE(d->SetToggleActive(p, "Button")); },
         "can not find Toggle!!!", 1},
        {"toggles off", [&](UIDialog* d, GameObject*) { d->SetAllTogglesOff(nullptr); }, "SetAllTogglesOff parameter is NULL!!!",
         1},
        {"toggles off without a group", [&](UIDialog* d, GameObject* p) { d->SetAllTogglesOff(p); },
         "Can not find ToggleGroup in the Panel", 1},
    };
    for (const AbsentRow& row : rows) {
        // Needed for each row because several expect the same text. Pointer down and pointer up
        // both look for one identical line, and without clearing the second would count 2.
        ClearConsole();
        row.call(dialog, panel);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), row.count) << row.what;
    }
    // A failed call must not create the component it was missing. That differs from
    // RegisterSliderValueChanged, which the next test shows adding a slider on demand.
    EXPECT_EQ(panel->GetComponent<EventTriggerListener>(), nullptr);
    EXPECT_EQ(panel->GetComponent<engine::Button>(), nullptr);

    // Quiet ones: the click rows leave an absent object to Global, which ignores it.
    ClearConsole();
    dialog->RegisterButtonClick(static_cast<GameObject*>(nullptr), none);
    dialog->RegisterButtonClick(static_cast<GameObject*>(nullptr), none, 1.0f);
    dialog->SetButtonInteractable(nullptr, true);
    dialog->SetButtonEnable(nullptr, true);
    EXPECT_FALSE(dialog->SetToggleActive(nullptr, "Toggle"));
    // Counts errors of any text since the last clear, so a single line from one of the five calls
    // above fails the test.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// Button, slider and scroll rectangle are each registered twice with callbacks that can be told
// apart. Only the later one may answer the event.
TEST_F(UIDialogInputTest, ControlsGetOneCallbackPerEventAndValueChangesAFreshListener) {
    Start();
    ProbeDialog* dialog = MakeView();
    GameObject* button = dialog->GetItem("Button");
    int first = 0, second = 0;
    dialog->RegisterButtonClick("Button", Count(first));
    // The optional third argument comes back as m_requireInterval, 2.0 here. The first
    // registration leaves it out.
    dialog->RegisterButtonClick("Button", Count(second), 2.0f);
    auto* click = button->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isIgnoreDrag);
    EXPECT_FLOAT_EQ(click->m_requireInterval, 2.0f);
    engine::PointerEventData data;
    // Called directly on the component, so no pointer routing is involved. Only one click is sent,
    // which means the interval between clicks is not exercised.
    click->OnPointerClick(data);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Disabling goes through the click component, which reads the button.
    auto* control = button->GetComponent<engine::Button>();
    ASSERT_NE(control, nullptr);
    dialog->SetButtonState(button, true);
    EXPECT_FALSE(control->interactable());
    // Passing true to SetButtonState switches the button off. Repeating the call keeps it off,
    // which shows that the flag sets the state and does not flip it.
    dialog->SetButtonState(button, true);
    EXPECT_FALSE(control->interactable());
    // The flag has the opposite sense to the one in SetButtonState: true makes the control usable
    // again, and the click component reports it.
    dialog->SetButtonInteractable(button, true);
    EXPECT_TRUE(click->interactable());
    dialog->UnRegisterButtonClick(button, false);
    EXPECT_NE(button->GetComponent<EventTriggerClick>(), nullptr) << "gone at the end of the frame";
    // Removal is deferred, so the lookup below would still find the component if no frame ran
    // first.
    Frames(1);
    EXPECT_EQ(button->GetComponent<EventTriggerClick>(), nullptr);

    // A slider: a new callback replaces the old, none leaves the event without listeners.
    GameObject* sliderObject = Child(dialog->gameObject(), "Slider");
    std::vector<float> values;
    // This callback stores negated values. If it survived the next registration, the move to 0.5
    // would leave -0.5 in the list as well.
    dialog->RegisterSliderValueChanged(sliderObject, DelegateUtils::FloatDelegate([&](float v) { values.push_back(-v); }));
    dialog->RegisterSliderValueChanged(sliderObject, DelegateUtils::FloatDelegate([&](float v) { values.push_back(v); }));
    auto* slider = sliderObject->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr) << "added on demand";
    slider->SetValue(0.5f);
    EXPECT_EQ(values, std::vector<float>{0.5f});
    // Passing no callback works as unregistering: the old listener goes and no new one takes its
    // place.
    dialog->RegisterSliderValueChanged(sliderObject, nullptr);
    EXPECT_EQ(slider->onValueChanged.listenerCount(), 0);
    // The value differs from the current 0.5, so a listener that was still attached would have
    // been told of the change.
    slider->SetValue(0.75f);
    EXPECT_EQ(values, std::vector<float>{0.5f});

    // A scroll rectangle likewise.
    GameObject* scrollObject = Child(dialog->gameObject(), "Scroll");
    int scrolls = 0;
    // The replaced callback counts down and its successor counts up. One event gives 1 if only the
    // successor is attached, and 0 if both are.
    dialog->RegisterScrollRectValueChanged(scrollObject, Delegate<void(engine::Vector2)>([&](engine::Vector2) { --scrolls; }));
    dialog->RegisterScrollRectValueChanged(scrollObject, Delegate<void(engine::Vector2)>([&](engine::Vector2) { ++scrolls; }));
    auto* scroll = scrollObject->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->onValueChanged.listenerCount(), 1);
    // Raising the event directly avoids the need for content and a viewport to scroll.
    scroll->onValueChanged.Invoke(engine::Vector2{0, 1});
    EXPECT_EQ(scrolls, 1);
}

// Follows the ToggleComp that registration puts beside a toggle. One that is added gets its colour
// effect off and its audio effect on, while one already present is left as it is.
TEST_F(UIDialogInputTest, ARegisteredToggleGetsAQuietToggleCompUnlessTheTemplateGaveOne) {
    Start();
    ProbeDialog* dialog = MakeView();
    GameObject* toggleObject = dialog->GetItem("Toggle");
    V seen;
    dialog->RegisterToggleValueChanged(toggleObject, DelegateUtils::BoolDelegate([&](bool on) { seen.push_back(on ? "on" : "off"); }));
    auto* comp = toggleObject->GetComponent<ToggleComp>();
    ASSERT_NE(comp, nullptr);
    EXPECT_FALSE(comp->m_EnableColorEffect);
    EXPECT_TRUE(comp->m_EnableAudioEffect);
    int sounds = 0;
    // Has to come after the registration, which is what creates comp.
    comp->OnPlayToggleSound = DelegateUtils::VoidDelegate([&] { ++sounds; });
    auto* toggle = toggleObject->GetComponent<engine::Toggle>();
    dialog->SetToggleEnable(toggleObject, true);
    dialog->SetToggleEnable(toggleObject, false);
    // SetToggleEnable changes the on state, and both changes reach the value callback. The sound
    // callback runs for just one of the two.
    EXPECT_EQ(seen, (V{"on", "off"}));
    EXPECT_EQ(sounds, 1);
    dialog->SetToggleInteractable(toggleObject, false);
    EXPECT_FALSE(toggle->interactable());
    // The search starts at the root although Toggle sits one level deeper, under Panel. The toggle
    // was made non-interactable just above, and code can still switch it on.
    EXPECT_TRUE(dialog->SetToggleActive(dialog->gameObject(), "Toggle"));
    EXPECT_TRUE(toggle->isOn());
    dialog->UnRegisterToggleValueChanged(toggleObject);
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0);

    GameObject* placed = Child(dialog->gameObject(), "Placed");
    placed->AddComponent<engine::Toggle>();
    auto* own = placed->AddComponent<ToggleComp>();
    // Both flags are the reverse of what registration gives a component it adds itself, so
    // overwriting either of them would fail a check below.
    own->m_EnableColorEffect = true;
    own->m_EnableAudioEffect = false;
    dialog->RegisterToggleValueChanged(placed, nullptr);
    EXPECT_TRUE(own->m_EnableColorEffect) << "a template's ToggleComp keeps its settings";
    EXPECT_FALSE(own->m_EnableAudioEffect);

    // A group switched off through the dialog.
    auto* group = dialog->GetItem("Panel")->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    // The toggle is still on from SetToggleActive above, so the last check sees a real change from
    // on to off.
    toggle->SetGroup(group);
    dialog->SetAllTogglesOff(dialog->GetItem("Panel"));
    EXPECT_FALSE(toggle->isOn());
}

// Contrasts two ways of holding callbacks. EventTriggerListener keeps one per event, so a later
// registration replaces the earlier, while EventTrigger keeps a list in which entries of the same
// kind add up.
TEST_F(UIDialogInputTest, PointerSlotsAreReplacedAndRawEntriesOfAKindAreRemovedTogether) {
    Start();
    ProbeDialog* dialog = MakeView();
    GameObject* button = dialog->GetItem("Button");
    V seen;
    // The label is captured by value because the argument is a temporary that is gone by the time
    // the event fires. Only seen is held by reference.
    auto note = [&](const std::string& what) {
        return DelegateUtils::GameObjectDelegate([&seen, what](GameObject* go) { seen.push_back(what + " " + go->name()); });
    };
    dialog->RegisterButtonPointerDown(button, note("down"));
    dialog->RegisterButtonPointerUp(button, note("up"));
    dialog->RegisterBeginDragEvent("Button", note("begin"));
    dialog->RegisterEndDragEvent("Button", note("end-old"));
    // Both overloads share one slot: this form, which also receives the event data, replaces the
    // plain one registered just before, so end-old must never show up in seen.
    dialog->RegisterEndDragEvent(button, EventTriggerListener::PointerDelegate([&](GameObject* go, engine::PointerEventData* e) {
                                     seen.push_back(std::string("end ") + go->name() + (e ? " with event" : ""));
                                 }));
    dialog->RegisterLongPress(button, note("hold"));
    auto* listener = button->GetComponent<EventTriggerListener>();
    ASSERT_NE(listener, nullptr);
    engine::PointerEventData data;
    listener->OnPointerDown(data);
    listener->OnBeginDrag(data);
    listener->OnEndDrag(data);
    listener->OnPointerUp(data);
    // This second press is not released, so the frames that follow can turn it into a long press.
    // The first press was released before any frame passed and therefore adds no hold entry.
    listener->OnPointerDown(data);
    Frames(20);
    EXPECT_EQ(seen, (V{"down Button", "begin Button", "end Button with event", "up Button", "down Button", "hold Button"}));

    // Three entries of one kind and two of others; removing the kind keeps the others in order.
    V entries;
    auto entry = [&](const std::string& what) {
        return Delegate<void(engine::BaseEventData*)>([&entries, what](engine::BaseEventData*) { entries.push_back(what); });
    };
    // The dialog takes the kind as a plain int, so the enum values are cast here and again when
    // the stored entries are compared.
    const int down = static_cast<int>(engine::EventTriggerType::PointerDown);
    const int up = static_cast<int>(engine::EventTriggerType::PointerUp);
    const int enter = static_cast<int>(engine::EventTriggerType::PointerEnter);
    // The kinds are interleaved so that removal has to take entries from the front, the middle and
    // the end: down, up, down, enter, down becomes up, enter.
    dialog->RegisterEvent("Toggle", down, entry("down 1"));
    dialog->RegisterEvent("Toggle", up, entry("up"));
    dialog->RegisterEvent("Toggle", down, entry("down 2"));
    dialog->RegisterEvent("Toggle", enter, entry("enter"));
    dialog->RegisterEvent("Toggle", down, entry("down 3"));
    // For raw entries a null callback neither adds anything nor clears the existing entry of that
    // kind. The list stays at five and the earlier up entry is still there after the removal.
    dialog->RegisterEvent("Toggle", up, nullptr);
    auto* trigger = dialog->GetItem("Toggle")->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers.size(), 5u) << "no entry without a callback";
    dialog->RemoveEvent("Toggle", down);
    // Fatal on a mismatch, because the next two lines index into the list.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(static_cast<int>(trigger->triggers[0].eventID), up);
    EXPECT_EQ(static_cast<int>(trigger->triggers[1].eventID), enter);
}

// Covers the three ways a selectable shows its state. No frame runs in this test, so each check
// reads exactly what the call before it left behind.
TEST_F(UIDialogInputTest, SelectableTransitionsResetTheStateTriggersSwapSpritesAndFadeColours) {
    Start();
    ProbeDialog* dialog = MakeView();
    auto controller = engine::AnimatorController::Create("button");
    controller->AddState("idle", nullptr);
    for (const char* trigger : {"Normal", "Pressed", "Highlighted", "Disabled", "Selected"})
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    auto* animator = Child(dialog->gameObject(), "Animated")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    engine::AnimationTriggers triggers;
    // Setting both beforehand separates triggers that get reset from ones that are not touched:
    // Pressed has to be cleared and Selected has to survive.
    animator->SetTrigger("Pressed");
    animator->SetTrigger("Selected");
    dialog->TriggerAnimation(animator, triggers, "Highlighted");
    EXPECT_FALSE(animator->IsTriggerSet("Pressed")) << "the four state triggers are reset";
    EXPECT_TRUE(animator->IsTriggerSet("Selected")) << "the selected one is not among them";
    EXPECT_TRUE(animator->IsTriggerSet("Highlighted"));
    // Highlighted is one of the triggers that get reset, so finding it still set shows that an
    // empty name skips the reset too, not only the setting.
    dialog->TriggerAnimation(animator, triggers, "");
    EXPECT_TRUE(animator->IsTriggerSet("Highlighted")) << "no name: nothing is touched";
    animator->SetEnabled(false);
    dialog->TriggerAnimation(animator, triggers, "Disabled");
    EXPECT_FALSE(animator->IsTriggerSet("Disabled")) << "a disabled animator is left alone";
    // Nothing is checked after this call or after the null image calls further down. They only
    // have to return.
    dialog->TriggerAnimation(nullptr, triggers, "Disabled");

    auto* image = Child(dialog->gameObject(), "Icon")->AddComponent<engine::Image>();
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect{0, 0, 4, 4}, {0.5f, 0.5f});
    dialog->DoSpriteSwap(image, sprite);
    EXPECT_EQ(image->overrideSprite(), sprite);
    // A null sprite is a meaningful argument that clears the override, unlike a null image, for
    // which there is nothing to change.
    dialog->DoSpriteSwap(image, nullptr);
    EXPECT_EQ(image->overrideSprite(), nullptr);
    dialog->DoSpriteSwap(nullptr, sprite);

    engine::ColorBlock colors;
    // Long enough that a fade started below is still running when isFading is read straight
    // afterwards.
    colors.fadeDuration = 1.0f;
    const engine::Color red{1, 0, 0, 0.5f};
    // The last argument applies the colour at once in spite of the one-second duration. With false
    // a fade starts instead, so the later check asks whether it is running and does not compare
    // colours.
    dialog->StartColorTween(image, colors, red, true);
    EXPECT_EQ(image->canvasRenderer().GetColor(), red) << "instant, alpha included";
    dialog->StartColorTween(image, colors, engine::Color::white(), false);
    EXPECT_TRUE(image->isFading()) << "over the block's fade duration";
    dialog->StartColorTween(nullptr, colors, red, true);
}

// A popup whose template marks close areas: the left half ("tap_to_close_0", and the digits 1, 3
// and 5 on small areas) and the right half, which does not close.
const char* kTapTemplate = R"({"name": "uimyfriends", "layer": "UI",
 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
 "children": [
  {"name": "tap_to_close_0", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "Image"}]},
  {"name": "Elsewhere", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "Image"}]},
  {"name": "tap_to_close_1", "rect": {"sizeDelta": [10, 10]}},
  {"name": "tap_to_close_3", "rect": {"sizeDelta": [10, 10]}},
  {"name": "tap_to_close_5", "rect": {"sizeDelta": [10, 10]}}]})";

// Where the press began decides, not where it is released. Dragging from the right half to the
// left keeps the view open, and dragging from left to right closes it.
TEST_F(UIDialogInputTest, AReleaseOfAPressThatBeganOnACloseAreaClosesTheView) {
    // The asset number 515 ties this row to the template registered below it. Both are in place
    // before Start and before the view is shown by name.
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 100, .name = "uimyfriends", .sortBase = 300, .type = 4, .asset = 515});
    mViews->Template(515, "uimyfriends", kTapTemplate);
    Start();
    ui()->Show("uimyfriends", {});
    ASSERT_TRUE(Built("uimyfriends"));
    ProbeDialog* dialog = Dialog("uimyfriends");
    EXPECT_EQ(dialog->GetItem("tap_to_close_1")->GetComponent<EventTriggerListener>(), nullptr) << "from the first frame on";
    // The listeners appear only once a frame has run, so the lookup before this line finds none
    // and the ones after it do.
    Frames(1);
    // A gap in the numbering does not stop the search: there is no area 2, yet 3 still gets its
    // listener. Area 5 exists in the template but is not picked up.
    for (const char* name : {"tap_to_close_0", "tap_to_close_1", "tap_to_close_3"})
        EXPECT_NE(dialog->GetItem(name)->GetComponent<EventTriggerListener>(), nullptr) << name;
    EXPECT_EQ(dialog->GetItem("tap_to_close_5")->GetComponent<EventTriggerListener>(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "absent digits are skipped quietly";

    // Positions are fractions of the screen. The close area covers the width from 0 to 0.5, so
    // 0.25 lies on it and 0.75 lies on Elsewhere.
    const float width = static_cast<float>(engine::Screen::width());
    const float middle = static_cast<float>(engine::Screen::height()) / 2;
    engine::PointerDriver finger;
    finger.Press({width * 0.75f, middle});
    // Crosses onto the close area with the finger still down, so the release that follows happens
    // there without closing the view.
    finger.MoveTo({width * 0.25f, middle}, 0, 3);
    finger.Release();
    // Held by reference: the only open view, once closed, goes at the release's own update.
    engine::Ref<UILogicView> holder(View("uimyfriends"));
    ASSERT_TRUE(holder) << "begun elsewhere: still open";
    finger.Press({width * 0.25f, middle});
    finger.MoveTo({width * 0.75f, middle}, 0, 3);
    finger.Release();
    // Accepts either form of closing: the reference reads as empty because the view is gone, or
    // the view still exists but is no longer asked to be shown.
    EXPECT_TRUE(!holder || !holder->CheckStatus(EViewStatus::REQUIRE_SHOW)) << "begun on the close area";
    EXPECT_EQ(View("uimyfriends"), nullptr);
}

// Closing empties the callbacks of click components on active objects. The components themselves
// remain, and that is how the test can still read them.
TEST_F(UIDialogInputTest, AClosingViewTakesNoMoreClicks) {
    Start();
    ui()->Show("uihelp", {});
    ASSERT_TRUE(Built("uihelp"));
    ProbeDialog* dialog = Dialog("uihelp");
    GameObject* live = Child(dialog->gameObject(), "Live");
    GameObject* hidden = Child(dialog->gameObject(), "Hidden");
    int clicks = 0;
    dialog->RegisterButtonClick(live, Count(clicks));
    dialog->RegisterButtonClick(hidden, Count(clicks));
    // Hidden after its registration but before Close, so being active is the only difference
    // between the two objects.
    hidden->SetActive(false);
    ui()->Close("uihelp");
    auto* liveClick = live->GetComponent<EventTriggerClick>();
    auto* hiddenClick = hidden->GetComponent<EventTriggerClick>();
    ASSERT_TRUE(liveClick && hiddenClick);
    EXPECT_FALSE(liveClick->onClick) << "active ones are cleared";
    EXPECT_TRUE(hiddenClick->onClick) << "inactive ones are not";
}

}  // namespace
}  // namespace uitest
