/*
 * Drives a number stepper with a simulated finger and checks its value, its text, its button
 * pictures and its callbacks. Make builds the stepper under a canvas that receives pointer events,
 * Set or Init gives it a start value, a maximum, a minimum and a separate cap for the maximum
 * button, and the finger then presses, holds or taps. Holds depend on time, so the tests advance
 * it by counted steps. The last test loads the same widget from a template instead of building it
 * in code.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/UIHooks.h"
#include "ui/dialogs/AddAndSubtract.h"

namespace {

using client::AddAndSubtract;
using client::Bundle;
using engine::GameObject;
using engine::Vector2;

class AddAndSubtractTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::UIHooks::Install();  // the pointer registrations are handed to the listeners
        // The raycaster is what lets the finger's screen points find the buttons, so the steppers
        // must be children of this canvas.
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }

    // The stepper's buttons, 100 px apart on a row; built inactive so that the fields are set
    // before it wakes.
    AddAndSubtract* Make(bool withMinMax = true) {
        GameObject* root = GameObject::Create("Stepper");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
        auto* s = root->AddComponent<AddAndSubtract>();
        // Centres are 100 apart and each button is 80 wide, so 20 stay free between neighbours and
        // a press meets only one.
        s->subtractObj = Button(root, "Sub", -150);
        s->addObj = Button(root, "Add", -50);
        if (withMinMax) {
            s->minObj = Button(root, "Min", 50);
            s->maxObj = Button(root, "Max", 150);
        }
        GameObject* text = GameObject::Create("Num");
        auto* textRect = text->AddComponent<engine::RectTransform>();
        textRect->SetParent(root->transform(), false);
        textRect->SetAnchoredPosition({0, 200});  // clear of the buttons
        text->AddComponent<engine::Text>();
        s->textObj = text;
        // A second call to Make replaces these map entries, after which Sprite() answers "none"
        // for the stepper made before.
        for (const char* name : {"AddLock", "AddUnLock", "SubLock", "SubUnLock", "MaxLock", "MaxUnLock", "MinLock",
                                 "MinUnLock"})
            sprites[name] = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
        s->AddLockSprite = sprites["AddLock"];
        s->AddUnLockSprite = sprites["AddUnLock"];
        s->SubLockSprite = sprites["SubLock"];
        s->SubUnLockSprite = sprites["SubUnLock"];
        s->MaxLockSprite = sprites["MaxLock"];
        s->MaxUnLockSprite = sprites["MaxUnLock"];
        s->MinLockSprite = sprites["MinLock"];
        s->MinUnLockSprite = sprites["MinUnLock"];
        root->SetActive(true);
        return s;
    }
    GameObject* Button(GameObject* parent, const std::string& name, float x) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetParent(parent->transform(), false);
        r->SetSizeDelta({80, 80});
        r->SetAnchoredPosition({x, 0});
        go->AddComponent<engine::Image>();
        return go;
    }
    Vector2 At(const engine::Ref<GameObject>& go) { return engine::PointerDriver::ScreenPointOf(go->rectTransform()); }
    // Turns the picture on a button back into its name by comparing pointers, so a failed check
    // prints a name such as AddLock; a picture that is not in the map gives "none".
    std::string Sprite(const engine::Ref<GameObject>& go) {
        auto& sprite = go->GetComponent<engine::Image>()->sprite();
        for (auto& [name, s] : sprites)
            if (s == sprite) return name;
        return "none";
    }
    std::string Shown(AddAndSubtract* s) {
        auto* text = s->textObj->GetComponent<engine::Text>();
        return text ? text->text() : "no text";
    }

    GameObject* canvas = nullptr;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    engine::PointerDriver finger;
};

TEST_F(AddAndSubtractTest, HoldingSpeedsUpAndStopsAtTheBound) {
    AddAndSubtract* s = Make();
    auto bundle = std::make_shared<Bundle>();
    std::vector<int32_t> reported;
    // Start 3, maximum 20, minimum 0. With -1 as the last number the maximum button gets no cap of
    // its own, and it locks at 20 below.
    AddAndSubtract::Set(s->gameObject(), 3.0f, 20, 0, -1,
                        AddAndSubtract::BundleCallback([&](std::shared_ptr<Bundle> b) {
                            reported.push_back(b->GetValue<int32_t>("value"));
                        }),
                        bundle);
    EXPECT_EQ(reported, (std::vector<int32_t>{3}));  // Init's value is a change
    EXPECT_EQ(Shown(s), "3");
    // Drops the 3, so that the first entry from the hold is 4 and entry i must be 4 + i.
    reported.clear();

    finger.Press(At(s->addObj));
    // A step is a thirtieth of a second here: 14 steps stay short of the half second, and the next
    // two make 16 and pass it.
    finger.Step(14);
    EXPECT_EQ(s->GetDoingStatus(), AddAndSubtract::DoingStatus::None);
    finger.Step(2);  // half a second: the hold begins
    EXPECT_EQ(s->GetDoingStatus(), AddAndSubtract::DoingStatus::Add);
    EXPECT_LT(s->NowValue(), 3.2f);
    // The speed grows by 2 each second from 4, so 14 units on top of 3 give 17; the tolerance of
    // 0.5 allows for the steps around the start of the hold.
    finger.Step(75);  // 2.5 s: 4 + 6 + 0.5 × 8 units
    EXPECT_NEAR(s->NowValue(), 17.0f, 0.5f);
    // Each whole number is reported once, in order.
    for (size_t i = 0; i < reported.size(); ++i) EXPECT_EQ(reported[i], 4 + static_cast<int32_t>(i));
    // About three units are left and the speed has reached 8 a second, so one more second is ample
    // and the value must be held at 20 by the bound.
    finger.Step(30);
    EXPECT_EQ(s->NowValue(), 20.0f);
    EXPECT_EQ(Shown(s), "20");
    EXPECT_EQ(Sprite(s->addObj), "AddLock");
    EXPECT_EQ(Sprite(s->maxObj), "MaxLock");
    finger.Release();  // its click finds the bound
    EXPECT_EQ(s->NowValue(), 20.0f);
    EXPECT_EQ(s->GetDoingStatus(), AddAndSubtract::DoingStatus::None);
    EXPECT_EQ(reported.back(), 20);
}

TEST_F(AddAndSubtractTest, AReleaseDroppedAsADragEndsTheHold) {
    AddAndSubtract* s = Make();
    s->Init(5.0f, 50, 0, -1, {}, std::make_shared<Bundle>());
    finger.Press(At(s->subtractObj));
    finger.Step(16);
    EXPECT_EQ(s->GetDoingStatus(), AddAndSubtract::DoingStatus::Subtract);
    finger.Step(6);
    float held = s->NowValue();
    EXPECT_LT(held, 5.0f);
    finger.MoveTo(At(s->subtractObj) + Vector2{8, 0});  // past the click filter, short of a drag
    finger.Release();
    EXPECT_EQ(s->GetDoingStatus(), AddAndSubtract::DoingStatus::None);
    float released = s->NowValue();
    // A click would have taken off a whole 1, so staying within 0.5 of the held value shows that
    // the release did not count as one.
    EXPECT_GT(released, held - 0.5f);
    // One idle second: a hold that had not ended would keep lowering the value.
    finger.Step(30);
    EXPECT_EQ(s->NowValue(), released);

    finger.Tap(At(s->subtractObj));  // a plain click steps by one
    // The value may have a fraction after a hold, and a click takes 1 from it without rounding.
    EXPECT_FLOAT_EQ(s->NowValue(), released - 1.0f);
}

TEST_F(AddAndSubtractTest, PicturesLockAtTheBounds) {
    AddAndSubtract* s = Make();
    // Start 2 equals the minimum; the maximum is 10 and the maximum button's cap is 6.
    s->Init(2.0f, 10, 2, 6, {}, std::make_shared<Bundle>());
    EXPECT_EQ(Sprite(s->subtractObj), "SubLock");
    EXPECT_EQ(Sprite(s->minObj), "MinLock");
    EXPECT_EQ(Sprite(s->addObj), "AddUnLock");
    EXPECT_EQ(Sprite(s->maxObj), "MaxUnLock");
    // The maximum button locks at the second bound while plus stays open up to max.
    s->SetNowValue(6.0f);
    EXPECT_EQ(Sprite(s->maxObj), "MaxLock");
    EXPECT_EQ(Sprite(s->addObj), "AddUnLock");
    EXPECT_EQ(Sprite(s->subtractObj), "SubUnLock");
    EXPECT_EQ(Sprite(s->minObj), "MinUnLock");
    // The value is cut to the maximum of 10, not to the cap of 6, which binds only the maximum
    // button.
    s->SetNowValue(99.0f);
    EXPECT_EQ(s->NowValue(), 10.0f);
    EXPECT_EQ(Sprite(s->addObj), "AddLock");
    EXPECT_EQ(AddAndSubtract::GetValue(s->gameObject()), 10u);
    // Null and an object without the widget both answer 0.
    EXPECT_EQ(AddAndSubtract::GetValue(nullptr), 0u);
    EXPECT_EQ(AddAndSubtract::GetValue(canvas), 0u);
}

TEST_F(AddAndSubtractTest, MinAndMaxButtonsWriteThePreviousValue) {
    AddAndSubtract* s = Make();
    auto bundle = std::make_shared<Bundle>();
    s->Init(4.0f, 10, 1, 7, {}, bundle);
    std::vector<std::string> calls;
    // Builds a callback that notes its name with the old and new values read from the bundle, for
    // example max:4>7.
    auto note = [&](const char* which) {
        return AddAndSubtract::BundleCallback([&calls, which](std::shared_ptr<Bundle> b) {
            calls.push_back(std::string(which) + ":" + std::to_string(b->GetValue<int32_t>("preValue")) + ">" +
                            std::to_string(b->GetValue<int32_t>("value")));
        });
    };
    s->RegisterEvent(note("min"), note("max"), note("sub"), note("add"));
    finger.Tap(At(s->maxObj));
    finger.Tap(At(s->minObj));
    finger.Tap(At(s->addObj));
    // The maximum button goes from 4 to its cap 7 and the minimum button from 7 to 1. Plus goes
    // from 1 to 2, yet its entry still says 7, because plus does not write preValue and the 7 is
    // left from the button before.
    EXPECT_EQ(calls, (std::vector<std::string>{"max:4>7", "min:7>1", "add:7>2"}));

    // Without a bundle the buttons still work and nothing is written.
    s->gameObject()->SetActive(false);  // out of the way of the next one's buttons
    AddAndSubtract* bare = Make(false);
    bare->Init(1.0f, 3, 0, -1, {}, nullptr);
    int adds = 0;
    bare->RegisterEvent({}, {}, {}, AddAndSubtract::BundleCallback([&](std::shared_ptr<Bundle> b) {
                            // The callback still runs, and gets null in place of the bundle.
                            EXPECT_EQ(b, nullptr);
                            ++adds;
                        }));
    finger.Tap(At(bare->addObj));
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(bare->NowValue(), 2.0f);
}

// A counter as a view's template carries it: its buttons and text found by path, its speeds set.
constexpr const char* kCounterTemplate = R"({"name": "Counter", "rect": {"sizeDelta": [400, 80]},
 "components": [{"type": "AddAndSubtract", "fields": {"addObj": {"path": "Add"}, "subtractObj": {"path": "Sub"},
                 "maxObj": {"path": "Max"}, "textObj": {"path": "Value"}, "minSpeed": 3, "maxSpeed": 12, "AddSpeed": 4}}],
 "children": [{"name": "Sub", "rect": {"sizeDelta": [80, 80], "anchoredPosition": [-150, 0]}, "components": [{"type": "Image"}]},
              {"name": "Add", "rect": {"sizeDelta": [80, 80], "anchoredPosition": [-50, 0]}, "components": [{"type": "Image"}]},
              {"name": "Max", "rect": {"sizeDelta": [80, 80], "anchoredPosition": [50, 0]}, "components": [{"type": "Image"}]},
              {"name": "Value", "rect": {"sizeDelta": [80, 80], "anchoredPosition": [0, 200]}, "components": [{"type": "Text"}]}]})";

TEST_F(AddAndSubtractTest, ATemplateCarriesTheCounterWithItsButtons) {
    GameObject* tmpl = engine::Template::LoadText(kCounterTemplate, "ui/counter.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    GameObject* go = engine::Instantiate(tmpl, canvas->transform(), false);
    auto* s = AddAndSubtract::GetAddAndSubtract(go);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->addObj && s->subtractObj && s->maxObj && s->textObj);
    EXPECT_EQ(s->addObj->name(), "Add");
    EXPECT_EQ(s->minObj, nullptr);
    EXPECT_EQ(std::make_tuple(s->minSpeed, s->maxSpeed, s->AddSpeed), std::make_tuple(3, 12, 4));
    AddAndSubtract::Set(go, 2.0f, 6, 1, 4, {}, std::make_shared<Bundle>());
    EXPECT_EQ(Shown(s), "2");
    // From 2, plus gives 3, the maximum button jumps to its cap 4, and minus comes back to 3.
    finger.Tap(At(s->addObj));
    finger.Tap(At(s->maxObj));
    EXPECT_EQ(AddAndSubtract::GetValue(go), 4u);  // the cap below the maximum
    EXPECT_EQ(Shown(s), "4");
    finger.Tap(At(s->subtractObj));
    EXPECT_EQ(AddAndSubtract::GetValue(go), 3u);
}

}  // namespace
