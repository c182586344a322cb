/*
 * Checks how components attached to a toggle react when it changes: showing On and Off objects,
 * playing a sound, recolouring a label and showing a target. Each test builds toggles with
 * MakeToggle, attaches the component, then switches with SetIsOn, which notifies listeners, or
 * SetIsOnWithoutNotify, which does not. Reactions to a notification are checked at once, while
 * polled state and the initial colour lookup need a frame first. Colours are compared as hex text,
 * at 8 bits per channel.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/input/Gradient.h"
#include "ui/input/InputFixture.h"
#include "ui/input/ToggleComp.h"
#include "ui/input/ToggleGraphicEx.h"
#include "ui/input/ToggleGroupEx.h"
#include "ui/input/ToggleShowGameObject.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using V = std::vector<std::string>;

std::string ColorHex(engine::Color32 c) {
    // Eight hex digits in the order red, green, blue, alpha, plus the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}
// Going through Color32 rounds both sides of a comparison alike, so float noise cannot fail it.
std::string ColorHex(engine::Color c) { return ColorHex(engine::Color32::FromColor(c)); }

class ToggleTest : public InputTest {
protected:
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A toggle with a label (its target graphic) of the given colour, in the group when given.
    engine::Toggle* MakeToggle(GameObject* parent, const std::string& name, bool on, engine::Color label,
                               engine::ToggleGroup* group = nullptr) {
        GameObject* go = Child(parent, name);
        auto* toggle = go->AddComponent<engine::Toggle>();
        auto* text = Child(go, "Label")->AddComponent<engine::Text>();
        text->SetColor(label);
        toggle->SetTargetGraphic(text);
        // The state is set silently, so building a toggle triggers no callbacks.
        toggle->SetIsOnWithoutNotify(on);
        if (group) toggle->SetGroup(group);
        return toggle;
    }
};

// The caller's callback records whether On is visible at that moment, which exposes the order:
// callback first, then the object switch, with the sound also after the callback and just when
// turning on.
TEST_F(ToggleTest, TurningOnPlaysTheSoundAfterTheCallerAndTheOnAndOffObjectsNeverShowTogether) {
    GameObject* root = GameObject::Create("Root");
    engine::Toggle* toggle = MakeToggle(root, "Tab", false, engine::Color::white());
    GameObject* on = Child(toggle->gameObject(), "On");
    GameObject* off = Child(toggle->gameObject(), "Off");
    auto* comp = toggle->gameObject()->AddComponent<ToggleComp>();
    comp->m_On = engine::Ref<GameObject>(on);
    comp->m_Off = engine::Ref<GameObject>(off);
    comp->OnPlayToggleSound = DelegateUtils::VoidDelegate([&] { journal.push_back("sound"); });
    comp->RegisterToggleValueChanged(toggle, DelegateUtils::BoolDelegate([&](bool value) {
                                         journal.push_back(std::string("callback ") + (value ? "on" : "off") +
                                                           (on->activeSelf() ? ", On shown" : ", On hidden"));
                                     }));
    // Brings the two objects in line with the current state; both were created active, and no
    // change has been notified yet.
    comp->ChangeState();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    toggle->SetIsOn(true);
    EXPECT_EQ(journal, (V{"callback on, On hidden", "sound"})) << "the caller's callback runs before the reaction";
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    journal.clear();
    toggle->SetIsOn(false);
    EXPECT_EQ(journal, V{"callback off, On shown"}) << "turning off is silent";
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    journal.clear();
    // Turning audio off removes the sound but must leave the caller's callback working.
    comp->m_EnableAudioEffect = false;
    toggle->SetIsOn(true);
    EXPECT_EQ(journal, V{"callback on, On hidden"});
}

// The third toggle learns its on and off colours from the labels of its group and keeps them. Its
// own label starts mid-grey, a colour neither source has, so the white seen after one frame must
// have been taken from the second toggle.
TEST_F(ToggleTest, ALabelTakesTheGroupsColoursOnceAndAToggleGroupExWins) {
    const engine::Color dark{0.1f, 0.1f, 0.2f, 1};
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    // Needed because the third toggle is later turned off while no other is on, which a group
    // would otherwise refuse.
    group->SetAllowSwitchOff(true);
    engine::Toggle* first = MakeToggle(groupObject, "First", true, dark, group);
    engine::Toggle* second = MakeToggle(groupObject, "Second", false, engine::Color::white(), group);
    engine::Toggle* third = MakeToggle(groupObject, "Third", false, engine::Color{0.5f, 0.5f, 0.5f, 1}, group);
    first->gameObject()->AddComponent<ToggleComp>();
    second->gameObject()->AddComponent<ToggleComp>();
    GameObject* label = third->targetGraphic()->gameObject();
    auto* outline = label->AddComponent<engine::Outline>();
    auto* gradient = label->AddComponent<Gradient>();
    auto* comp = third->gameObject()->AddComponent<ToggleComp>();
    comp->m_EnableColorEffect = true;
    // The colours are looked up during this frame, while the first toggle is still on.
    Frames(1);
    EXPECT_TRUE(comp->mInitedColor);
    EXPECT_EQ(ColorHex(comp->mActiveColor), ColorHex(dark)) << "the first toggle that is on";
    EXPECT_EQ(ColorHex(comp->mDisactiveColor), "FFFFFFFF") << "the first toggle that is off";
    auto* text = static_cast<engine::Text*>(third->targetGraphic());
    EXPECT_EQ(ColorHex(text->color()), "FFFFFFFF") << "off";

    third->SetIsOn(true);
    // Turning the third on makes the group switch the first off, yet the dark colour remains the
    // active one because it was stored earlier.
    EXPECT_EQ(ColorHex(text->color()), ColorHex(dark));
    // The outline and gradient colours come from the component itself; no toggle in the group uses
    // them.
    EXPECT_EQ(ColorHex(outline->effectColor()), "C2D1E2FF");
    EXPECT_EQ(ColorHex(gradient->topColor), "0D366BFF");
    EXPECT_EQ(ColorHex(gradient->bottomColor), "4065C2FF");
    third->SetIsOn(false);
    EXPECT_EQ(ColorHex(text->color()), "FFFFFFFF");
    EXPECT_EQ(ColorHex(outline->effectColor()), "476D95FF");
    EXPECT_EQ(ColorHex(gradient->topColor), "FFFFFFFF");
    EXPECT_EQ(ColorHex(gradient->bottomColor), "FFFFFFFF");

    // Added after the colours were stored, so its values win only if the group is consulted again
    // at each change. Pure red and green cannot be mistaken for the stored colours.
    auto* ex = groupObject->AddComponent<ToggleGroupEx>();
    ex->m_ActiveColor = engine::Color{1, 0, 0, 1};
    ex->m_DisactiveColor = engine::Color{0, 1, 0, 1};
    third->SetIsOn(true);
    EXPECT_EQ(ColorHex(text->color()), "FF0000FF") << "the group's colours win";
    third->SetIsOn(false);
    EXPECT_EQ(ColorHex(text->color()), "00FF00FF");
}

// ToggleGraphicEx compares state frame by frame, so it catches even a switch that sends no
// notification, one frame late. ToggleShowGameObject listens to the toggle instead and reacts
// within the SetIsOn call.
TEST_F(ToggleTest, TheLighterSwitcherFollowsASilentSwitchOnTheNextFrameAndTheTargetFollowsItsToggle) {
    GameObject* root = GameObject::Create("Root");
    engine::Toggle* toggle = MakeToggle(root, "Tab", true, engine::Color::white());
    GameObject* on = Child(toggle->gameObject(), "On");
    GameObject* off = Child(toggle->gameObject(), "Off");
    auto* graphic = toggle->gameObject()->AddComponent<ToggleGraphicEx>();
    graphic->m_On = engine::Ref<GameObject>(on);
    graphic->m_Off = engine::Ref<GameObject>(off);
    Frames(1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(on->activeSelf()) << "not before the next frame";
    Frames(1);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // Without a Toggle on its object the component logs one error when the frame runs.
    GameObject::Create("Bare")->AddComponent<ToggleGraphicEx>();
    Frames(1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find toggle component"), 1);

    GameObject* target = GameObject::Create("Target");
    auto* shower = toggle->gameObject()->AddComponent<ToggleShowGameObject>();
    shower->target = engine::Ref<GameObject>(target);
    toggle->SetIsOn(true);
    EXPECT_TRUE(target->activeSelf());
    toggle->SetIsOn(false);
    EXPECT_FALSE(target->activeSelf());
    // Immediate destruction removes the component before the next switch, with no frame between.
    // The target was hidden by the previous switch, so it would reappear if the listener were
    // still registered.
    engine::DestroyImmediate(shower);
    toggle->SetIsOn(true);
    EXPECT_FALSE(target->activeSelf()) << "its listener left with it";
}

}  // namespace
}  // namespace uitest
