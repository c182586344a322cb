#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "ui/dialogs/DualSlider.h"

namespace {

using client::DualSlider;
using engine::GameObject;

class DualSliderTest : public testsupport::EngineTest {
protected:
    // Bar { Bars { BottomSlider, TopSlider (inactive) } }, either slider left out on request.
    DualSlider* Make(bool withTop = true, bool withBottom = true) {
        GameObject* root = GameObject::Create("Bar");
        root->AddComponent<engine::RectTransform>();
        GameObject* group = GameObject::Create("Bars");
        group->transform()->SetParent(root->transform(), false);
        if (withBottom) bottom = MakeSlider(group, "BottomSlider");
        if (withTop) {
            top = MakeSlider(group, "TopSlider");
            top->gameObject()->SetActive(false);  // found even while inactive
        }
        return root->AddComponent<DualSlider>();
    }
    engine::Slider* MakeSlider(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetParent(parent->transform(), false);
        auto* slider = go->AddComponent<engine::Slider>();
        slider->SetValue(0.3f);
        return slider;
    }
    engine::Slider* top = nullptr;
    engine::Slider* bottom = nullptr;
};

TEST_F(DualSliderTest, RisingAndFallingBarsFollowFromWhereTheyStand) {
    DualSlider* dual = Make();
    top->gameObject()->SetActive(true);
    EXPECT_EQ(dual->TopSlider(), top);
    EXPECT_EQ(dual->BottomSlider(), bottom);
    EXPECT_EQ(top->value(), 1.0f);
    EXPECT_EQ(bottom->value(), 1.0f);
    EXPECT_TRUE(dual->Finished());

    int calls = 0;
    dual->SetValueChangedCallback(client::Delegate<void()>([&] { ++calls; }));
    dual->SetValue(0.5f);  // falling: the front bar jumps, the back bar shrinks
    EXPECT_EQ(top->value(), 0.5f);
    EXPECT_EQ(bottom->value(), 1.0f);
    EXPECT_TRUE(dual->enabled());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(bottom->value(), 0.75f);

    dual->SetValue(0.2f);  // mid-move: the back bar goes on from 0.75
    EXPECT_EQ(top->value(), 0.2f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(bottom->value(), 0.75f + (0.2f - 0.75f) * 0.25f);

    dual->SetValue(1.4f);  // as 1, rising: the back bar jumps, the front bar grows from 0.2
    EXPECT_EQ(dual->value(), 1.0f);
    EXPECT_EQ(bottom->value(), 1.0f);
    EXPECT_EQ(top->value(), 0.2f);
    calls = 0;
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(top->value(), 1.0f);
    EXPECT_EQ(calls, 4);
    Frames(2, 0.25f);  // the frame that sees the end still calls, then the component rests
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(dual->enabled());

    dual->SetValue(-0.2f);  // as 0
    EXPECT_EQ(dual->value(), 0.0f);
    EXPECT_EQ(top->value(), 0.0f);
    dual->SetValue(0.0f);  // equal: nothing moves
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(bottom->value(), 0.0f);
}

TEST_F(DualSliderTest, AMissingBarLogsAndNeverMoves) {
    DualSlider* dual = Make(false, true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the TopSlider gameObject."), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the BottomSlider gameObject."), 0);
    EXPECT_EQ(bottom->value(), 1.0f);  // the bar that is there still starts at 1
    dual->SetValue(0.4f);
    dual->SetValue(0.6f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the objects."), 2);
    EXPECT_TRUE(dual->Finished());
    EXPECT_EQ(dual->value(), 1.0f);
    EXPECT_EQ(dual->TopSlider(), nullptr);
}

}  // namespace
