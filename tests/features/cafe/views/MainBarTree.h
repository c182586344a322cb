/*
 * Builds a tree of named objects in code, with text, image and toggle components on the nodes that
 * need them, so that tests can find the bar's parts by name. One helper creates an object and
 * hangs it under its parent; the builder calls it from the root downwards and returns the root. No
 * state is kept between calls, so each call gives a separate tree, and nothing here destroys it.
 * Some names occur more than once, such as "Text", so a lookup has to start from the right parent.
 */
#pragma once
// The cafe main bar's objects as its template carries them, for the tests that build the bar
// without the sample package.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace cafetest {

// With a null parent the new object stays a root. Names are not checked for duplicates.
inline engine::GameObject* TreeChild(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform());
    return go;
}

// The bar's root, named `name`, under `parent` (none: a root of its own).
inline engine::GameObject* BuildMainBarTree(engine::GameObject* parent, const std::string& name) {
    // Returns the object and not its text component, as the toggle helper below does with its
    // toggle.
    auto label = [](engine::GameObject* under, const std::string& n) {
        engine::GameObject* go = TreeChild(under, n);
        go->AddComponent<engine::Text>();
        return go;
    };
    auto toggle = [](engine::GameObject* under, const std::string& n) {
        engine::GameObject* go = TreeChild(under, n);
        go->AddComponent<engine::Toggle>();
        return go;
    };
    engine::GameObject* bar = TreeChild(parent, name);
    engine::GameObject* hide = TreeChild(bar, "MainEntryHide");
    TreeChild(hide, "MainTitleBg");
    label(hide, "MainTitleText");
    engine::GameObject* buttons = TreeChild(hide, "ButtonContainer");
    for (const char* n : {"ButtonQuit", "CameraBack", "Button_Arrange", "Button_Store", "ButtonVisitor", "Button_Prayer"})
        TreeChild(buttons, n);
    // The text sits on a child of the button, not on the button itself.
    label(TreeChild(buttons, "ButtonLandscape"), "Text");
    engine::GameObject* menu = TreeChild(hide, "ToggleGroupMenu_Button");
    // These four join no toggle group here, unlike the two under Arrangement.
    for (const char* n : {"Toggle_Manage", "Toggle_Recipe", "Toggle_Ornament", "Toggle_Equipment"}) toggle(menu, n);
    for (const char* n : {"MainPopularNode", "CardNode"}) TreeChild(hide, n);
    engine::GameObject* income = TreeChild(hide, "MainIncomeNode");
    for (const char* n : {"IconEqup", "IconEqupFull", "Icon", "CoinAnimation", "Sign", "Sign_closed", "Sign_open"}) TreeChild(income, n);
    for (const char* n : {"MainIncomeValueText", "ExpTitle", "ExpValue"}) label(income, n);
    label(TreeChild(income, "MainButtonCollect"), "Text");
    engine::GameObject* exp = TreeChild(income, "ExpNode");
    // Both bars are set to the filled type; the other images in the tree keep their default.
    for (const char* n : {"FillPlus", "Fill"}) TreeChild(exp, n)->AddComponent<engine::Image>()->SetType(engine::Image::Type::Filled);
    label(TreeChild(exp, "LevelBg"), "Text (1)");
    // Both slots have children of the same names, so search from the slot and not from the income
    // node.
    for (const char* n : {"Item_1", "Item_2"}) {
        engine::GameObject* slot = TreeChild(income, n);
        TreeChild(slot, "image_icon")->AddComponent<engine::Image>();
        label(slot, "text_amount");
    }
    engine::GameObject* order = TreeChild(hide, "CafeOrderNode");
    TreeChild(order, "Head")->AddComponent<engine::Image>();
    TreeChild(order, "default_order_head_icon");
    TreeChild(order, "ButtonOrder");
    label(order, "OrderValueText");
    label(order, "OrderText");
    TreeChild(order, "ShopingButton");
    engine::GameObject* special = TreeChild(hide, "SpecialOrderNode");
    TreeChild(special, "Portrait")->AddComponent<engine::Image>();
    label(special, "Text");
    TreeChild(bar, "normal");
    engine::GameObject* arrangement = TreeChild(bar, "Arrangement");
    engine::GameObject* groupObj = TreeChild(arrangement, "ToggleGroupArrangement");
    auto* group = groupObj->AddComponent<engine::ToggleGroup>();
    // Allows a state in which neither toggle of the group is on.
    group->SetAllowSwitchOff(true);
    toggle(groupObj, "Toggle_FloorPlan")->GetComponent<engine::Toggle>()->SetGroup(group);
    engine::GameObject* preview = toggle(groupObj, "Toggle_Preview");
    preview->GetComponent<engine::Toggle>()->SetGroup(group);
    TreeChild(preview, "ImageNormal");
    // Starts hidden while ImageNormal stays active, which is the look of a toggle that is not
    // pressed.
    TreeChild(preview, "ImageClicked")->SetActive(false);
    return bar;
}

}  // namespace cafetest
