#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void RectTransformExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
void RectTransformExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
void ExpectRect(Rect r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

class RectMaths : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A 400 × 200 panel with its pivot at the centre, at the origin.
        panel = GameObject::Create("panel")->AddComponent<RectTransform>();
        panel->SetSizeDelta({400, 200});
    }
    void TearDown() override {
        engine::Screen::SetResolution(1280, 720);
        EngineTest::TearDown();
    }
    RectTransform* Child(const char* name) {
        GameObject* go = GameObject::Create(name);
        RectTransform* r = go->AddComponent<RectTransform>();
        r->SetParent(panel, false);
        return r;
    }
    RectTransform* panel = nullptr;
};

TEST_F(RectMaths, AnchorsMeetingAtAPoint) {
    // Anchored to the panel's upper right corner, 40 × 20, pivot at its own centre.
    RectTransform* r = Child("badge");
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({40, 20});
    r->SetAnchoredPosition({-30, -15});
    ExpectRect(r->rect(), {-20, -10, 40, 20});
    // The corner is at (200, 100) in the panel; the pivot sits 30 left and 15 below it.
    RectTransformExpectNear(r->localPosition(), {170, 85, 0});
    // Moving the panel's rectangle moves the badge with its corner.
    panel->SetSizeDelta({600, 200});
    RectTransformExpectNear(r->localPosition(), {270, 85, 0});
    // Setting the local position gives back the anchored position.
    r->SetLocalPosition({0, 0, 0});
    RectTransformExpectNear(r->anchoredPosition(), {-300, -100});
}

TEST_F(RectMaths, StretchedAnchorsFollowTheParent) {
    // Stretched over the panel with 10 units of margin on every side.
    RectTransform* r = Child("fill");
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({-20, -20});
    r->SetAnchoredPosition({0, 0});
    ExpectRect(r->rect(), {-190, -90, 380, 180});
    RectTransformExpectNear(r->offsetMin(), {10, 10});
    RectTransformExpectNear(r->offsetMax(), {-10, -10});
    panel->SetSizeDelta({100, 50});
    ExpectRect(r->rect(), {-40, -15, 80, 30});

    // Offsets move one edge only.
    r->SetOffsetMin({20, 5});
    RectTransformExpectNear(r->offsetMin(), {20, 5});
    RectTransformExpectNear(r->offsetMax(), {-10, -10});
    ExpectRect(r->rect(), {-35, -17.5f, 70, 35});

    // Stretched along x only: the size keeps the anchors when set.
    RectTransform* bar = Child("bar");
    bar->SetAnchorMin({0, 0.5f});
    bar->SetAnchorMax({1, 0.5f});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 8);
    RectTransformExpectNear(bar->sizeDelta(), {-40, 8});
    ExpectRect(bar->rect(), {-30, -4, 60, 8});
}

TEST_F(RectMaths, PivotPlacesTheRectangleAroundTheAnchoredPosition) {
    RectTransform* r = Child("label");
    r->SetSizeDelta({100, 40});
    r->SetPivot({0, 1});  // upper left corner
    ExpectRect(r->rect(), {0, -40, 100, 40});
    RectTransformExpectNear(r->localPosition(), {0, 0, 0});
    // Stretched anchors: the reference point lies between the anchors as the pivot does.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    RectTransformExpectNear(r->localPosition(), {-200, 100, 0});  // the panel's upper left corner
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    RectTransformExpectNear(corners[0], {-200, -100, 0});
    RectTransformExpectNear(corners[2], {200, 100, 0});
}

TEST_F(RectMaths, InsetAndSizeFromAParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Vector2 anchor;  // both anchors
        Rect inPanel;    // the rectangle in the panel's space
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, {0, 0.5f}, {-190, -75, 50, 100}},
        {RectTransform::Edge::Right, 10, 50, {1, 0.5f}, {140, -75, 50, 100}},
        {RectTransform::Edge::Top, 5, 30, {0.5f, 1}, {-25, 65, 100, 30}},
        {RectTransform::Edge::Bottom, 5, 30, {0.5f, 0}, {-25, -95, 100, 30}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Child("edge");
        r->SetSizeDelta({100, 100});
        r->SetPivot({0.25f, 0.75f});
        r->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        RectTransformExpectNear(r->anchorMin(), c.anchor);
        RectTransformExpectNear(r->anchorMax(), c.anchor);
        Rect own = r->rect();
        Vector3 p = r->localPosition();
        ExpectRect({p.x + own.x, p.y + own.y, own.width, own.height}, c.inPanel);
    }
}

TEST_F(RectMaths, ScreenPointToLocalPointThroughAnOrthographicCamera) {
    // A 1080 × 1920 screen; the camera sees 19.2 units high (1 unit = 100 px) and a canvas of
    // 1080 × 1920 scaled by 0.01 lies at z = 10 in front of it.
    engine::Screen::SetResolution(1080, 1920);
    GameObject* camGo = GameObject::Create("UICamera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(9.6f);
    EXPECT_EQ(engine::Camera::main(), cam);

    RectTransform* canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
    canvas->SetSizeDelta({1080, 1920});
    canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->SetPosition({0, 0, 10});
    panel->SetParent(canvas, false);
    panel->SetAnchoredPosition({100, 200});

    Vector2 local;
    // The screen's centre is the canvas's centre: (-100, -200) in the panel.
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {540, 960}, cam, local));
    RectTransformExpectNear(local, {-100, -200});
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {740, 1260}, cam, local));
    RectTransformExpectNear(local, {100, 100});
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(panel, {740, 1250}, cam));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(panel, {540, 960}, cam));

    // And back: the panel's upper right corner on screen.
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    RectTransformExpectNear(engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]), {840, 1260});
    RectTransformExpectNear(cam->WorldToScreenPoint(corners[2]), {840, 1260, 10});

    // A viewport on the right half of the screen halves the pixels per unit across.
    cam->SetRect({0.5f, 0, 0.5f, 1});
    RectTransformExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {810, 960, 10});
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {810, 960}, cam, local));
    RectTransformExpectNear(local, {0, 0});

    // Without a camera the canvas's units are screen pixels.
    RectTransform* overlay = GameObject::Create("Overlay")->AddComponent<RectTransform>();
    overlay->SetSizeDelta({1080, 1920});
    overlay->SetPosition({540, 960, 0});
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(overlay, {0, 0}, nullptr, local));
    RectTransformExpectNear(local, {-540, -960});
}

TEST_F(RectMaths, PerspectiveCameraAndRotatedCamera) {
    engine::Screen::SetResolution(200, 100);
    GameObject* camGo = GameObject::Create("cam");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetFieldOfView(90);
    // 10 units away, half the view is 10 units high and 20 wide.
    RectTransformExpectNear(cam->WorldToScreenPoint({20, 10, 10}), {200, 100, 10});
    RectTransformExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-20, -10, 10});
    // Turned to look along +x: a point ahead is at the centre.
    camGo->transform()->SetLocalEulerAngles({0, 90, 0});
    RectTransformExpectNear(cam->WorldToScreenPoint({5, 0, 0}), {100, 50, 5});
    EXPECT_EQ(engine::Camera::main(), nullptr) << "not tagged";
}

}  // namespace
