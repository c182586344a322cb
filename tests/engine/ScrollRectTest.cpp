/*
 * Drives a scroll view with a scripted finger and wheel and checks where its content ends up, how
 * fast it moves and what it reports. The fixture builds a new view for each test and records the
 * positions the view announces. Tests read the content's anchored y, which runs from 0 at the top
 * to 800 at the bottom while the normalized position falls from 1 to 0. Time moves with the
 * finger's steps, 30 frames to the second, so inertia and spring-back are compared after a known
 * number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// A 400 × 400 vertical scroll view at the centre of the screen over a content 1200 high, its
// top at the viewport's top.
class Scrolling : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = Box(canvas, "Scroll View", {640, 360}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* viewport = Box(view, "Viewport", {640, 360}, {0, 0}, false);
        viewport->rectTransform()->SetAnchorMin({0, 0});
        viewport->rectTransform()->SetAnchorMax({1, 1});
        viewport->AddComponent<engine::RectMask2D>();
        GameObject* c = Box(viewport, "Content", {640, 360}, {0, 1200}, false);
        content = c->rectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // Set after the anchors and the pivot, so it is the final placement: with both at the top
        // edge, y = 0 is the start of the scroll range.
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetViewport(viewport->rectTransform());
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
        Frames(1);
        // Drops whatever the first frame reported, so a test sees the positions its own actions
        // cause.
        positions.clear();
    }
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(Scrolling, ADragMovesTheContentAndItsInertiaDecays) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the content's top at the view's top";
    finger.Press({640, 360});
    finger.MoveTo({640, 460}, 0, 5);  // 20 pixels a frame, up
    // The drag begins at the first move (20 pixels, past the threshold) and follows the finger
    // from there.
    EXPECT_FLOAT_EQ(y(), 80);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_GT(scroll->velocity().y, 0);
    EXPECT_FALSE(positions.empty());
    // The content can travel 1200 - 400 = 800, so 80 units down from the top gives 0.9.
    EXPECT_NEAR(positions.back().y, 1 - 80.0f / 800, 1e-5);

    finger.Release();
    EXPECT_FALSE(scroll->dragging());
    float before = scroll->velocity().y;
    float at = y();
    finger.Step();
    float after = scroll->velocity().y;
    EXPECT_NEAR(after, before * std::pow(0.135f, 1.0f / 30), 1e-2) << "velocity × decelerationRate^t per frame";
    EXPECT_NEAR(y(), at + after / 30, 1e-3) << "and the content goes on at that speed";
    float last = after;
    // The bound ends the loop if the speed does not settle. Even 600 units a second (20 pixels a
    // frame) falls below one after about 96 frames at a factor of 0.935.
    for (int i = 0; i < 200 && scroll->velocity().y != 0; ++i) {
        finger.Step();
        EXPECT_LT(scroll->velocity().y, last);
        last = scroll->velocity().y;
    }
    EXPECT_EQ(scroll->velocity().y, 0) << "it stops below one unit a second";
    float rest = y();
    finger.Step(5);
    EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(Scrolling, AnElasticContentStretchesPastItsEdgeAndSpringsBack) {
    finger.Press({640, 360});
    finger.MoveTo({640, 160}, 0, 5);  // down, 40 pixels a frame: the content's top leaves the view's top
    float stretched = y();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -160) << "only a rubber-band share of the 160 pixels dragged";
    // The stretch nears the view's 400 but cannot reach it: 160 * 0.55 / 400 = 0.22, and (1 - 1 /
    // 1.22) * 400 is about 72.1.
    float rubber = (1 - 1 / (160 * 0.55f / 400 + 1)) * 400;
    EXPECT_NEAR(stretched, -rubber, 1e-3);
    finger.Release();
    finger.Step(30);
    EXPECT_NEAR(y(), 0, 0.01) << "back at the edge within a second";
    EXPECT_EQ(scroll->velocity().y, 0);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    finger.Press({640, 360});
    finger.MoveTo({640, 160}, 0, 5);
    EXPECT_NEAR(y(), 0, 1e-3) << "clamped: it stops at the edge";
    finger.Release();
}

TEST_F(Scrolling, NormalizedPositionsStopMovementAndTheWheel) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 800) << "the content's bottom at the view's bottom";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 400);
    finger.Step();
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back().y, 0.5f);

    scroll->SetVelocity({0, 300});
    // Without the stop, the next frame would carry the content on by nearly 300 / 30 = 10 units.
    scroll->StopMovement();
    finger.Step();
    EXPECT_FLOAT_EQ(y(), 400);

    scroll->SetScrollSensitivity(10);
    // Three wheel units at a sensitivity of 10 take 30 off y, from 400 to 370.
    finger.Scroll({640, 360}, {0, 3});
    EXPECT_FLOAT_EQ(y(), 370) << "the wheel away from the user shows what is above";
}

TEST_F(Scrolling, TheScrollBarsShowThePositionAndTheShareInView) {
    auto* bar = Box(scroll->gameObject(), "Scrollbar Vertical", {840, 360}, {20, 400})->AddComponent<engine::Scrollbar>();
    std::vector<float> told;
    bar->onValueChanged.AddListener([&told](float v) { told.push_back(v); });
    scroll->SetVerticalScrollbar(bar);
    EXPECT_EQ(scroll->verticalScrollbar(), bar);
    EXPECT_EQ(scroll->horizontalScrollbar(), nullptr);
    scroll->SetVerticalNormalizedPosition(0.25f);
    finger.Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->size(), 400.0f / 1200.0f) << "a third of the content in view";
    EXPECT_TRUE(told.empty()) << "the scroll rect sets the bar quietly";
    // A value set on the bar itself does reach its listeners, once and already clamped from 2 to
    // 1.
    bar->SetValue(2);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "clamped";
    EXPECT_EQ(told, (std::vector<float>{1}));
}

}  // namespace
