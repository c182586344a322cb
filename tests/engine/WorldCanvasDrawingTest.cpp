// World-space canvases drawn through cameras, perspective and orthographic: a label "LL" (a red L,
// then a blue one) on a canvas turned towards its camera reads left to right at the size the
// camera's projection gives; seen from behind it shows mirrored, as its mesh does; behind the
// camera it shows nothing. And a label turned on an overlay canvas draws turned, at its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kScreenW = 1280, kScreenH = 720;
const char* const kRedThenBlue = "<color=#FF0000FF>L</color><color=#0000FFFF>L</color>";

// Where one colour's ink lies on the screen, and which of its columns holds the most of it.
struct ColourInk {
    int count = 0;
    int x0 = kScreenW, x1 = -1, y0 = kScreenH, y1 = -1;
    int fullestColumn = -1;
    float Middle() const { return (x0 + x1) / 2.0f; }
    // Where the fullest column lies across the ink: 0 at its left edge, 1 at its right.
    float StrokeAt() const { return x1 > x0 ? static_cast<float>(fullestColumn - x0) / static_cast<float>(x1 - x0) : 0.5f; }
};

enum class InkHue { Red, Blue };

ColourInk ColourInkOf(InkHue hue) {
    ColourInk ink;
    std::vector<int> columns(kScreenW, 0);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const Color c = ScreenDrawing::Pixel(x, y);
            const bool on = hue == InkHue::Red ? c.r > 0.6f && c.b < 0.4f && c.g < 0.4f : c.b > 0.6f && c.r < 0.4f && c.g < 0.4f;
            if (!on) continue;
            ++ink.count;
            ++columns[static_cast<size_t>(x)];
            ink.x0 = std::min(ink.x0, x);
            ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y);
            ink.y1 = std::max(ink.y1, y);
        }
    if (ink.count > 0) ink.fullestColumn = static_cast<int>(std::max_element(columns.begin(), columns.end()) - columns.begin());
    return ink;
}

class WorldCanvasDrawingTest : public uitest::UITest {
protected:
    // A camera over a white background.
    Camera* MakeCamera(Vector3 at, Vector3 euler, bool orthographic) {
        GameObject* go = GameObject::Create("Eye");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(2);  // 180 pixels a unit
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({1, 1, 1, 1});
        return camera;
    }
    // A world-space canvas 400 x 100 units at 0.01 world units a unit, its label "LL" at font size
    // 60 (0.6 world units high) in its upper left.
    Text* MakeLabel(Vector3 at, Vector3 euler) {
        GameObject* go = GameObject::Create("World");
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta({400, 100});
        go->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        GameObject* label = GameObject::Create("Label");
        auto* r = label->AddComponent<RectTransform>();
        r->SetParent(go->transform(), false);
        r->SetSizeDelta({400, 100});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(60);
        text->SetText(kRedThenBlue);
        return text;
    }
};

struct SeenBy {
    const char* why;
    Vector3 eye, eyeEuler;
    bool orthographic;
    Vector3 canvasEuler;
    float pixelsPerUnit;  // at the canvas's distance
};

class CanvasTurnedToItsCamera : public WorldCanvasDrawingTest, public ::testing::WithParamInterface<SeenBy> {};

TEST_P(CanvasTurnedToItsCamera, ReadsLeftToRightAtItsProjectedSize) {
    const SeenBy& c = GetParam();
    SCOPED_TRACE(c.why);
    MakeCamera(c.eye, c.eyeEuler, c.orthographic);
    Text* text = MakeLabel({0, 0, 0}, c.canvasEuler);
    Frames(1);
    const ColourInk red = ColourInkOf(InkHue::Red), blue = ColourInkOf(InkHue::Blue);
    ASSERT_GT(red.count, 50);
    ASSERT_GT(blue.count, 50);
    EXPECT_LT(red.x1, blue.x0) << "the red L, first in the text, is left of the blue one";
    EXPECT_LT(red.StrokeAt(), 0.3f) << "an L's upright on its left: the glyph is not mirrored";
    EXPECT_LT(blue.StrokeAt(), 0.3f);
    // The canvas's upper left is 200 units left of and 50 above its centre, which the camera sees
    // at the middle of the screen; the glyph boxes are the font size high.
    const auto texts = CanvasDrawing::ScreenTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, text);
    EXPECT_NEAR(texts[0].rect.height, 0.6f * c.pixelsPerUnit, 0.01f * c.pixelsPerUnit) << "the font size, projected";
    EXPECT_NEAR(texts[0].rect.x, 640 - 2.0f * c.pixelsPerUnit, 0.02f * c.pixelsPerUnit);
    EXPECT_NEAR(texts[0].rect.yMax(), 360 + 0.5f * c.pixelsPerUnit, 0.02f * c.pixelsPerUnit);
    // An L's ink is its capital's height: about 0.63 of the font size in DejaVu Sans.
    const float inkHeight = static_cast<float>(red.y1 - red.y0 + 1);
    EXPECT_GT(inkHeight, 0.6f * 0.5f * c.pixelsPerUnit);
    EXPECT_LT(inkHeight, 0.6f * 0.8f * c.pixelsPerUnit);
}

// Perspective: 60 degrees high over 720 pixels, the canvas 10 units ahead: 360 / (10 tan 30).
const float kPerspectivePixels = 360.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
const float kTilt = 17.0f, kTiltRad = kTilt * 3.14159265f / 180.0f;

INSTANTIATE_TEST_SUITE_P(
    Cameras, CanvasTurnedToItsCamera,
    ::testing::Values(SeenBy{"perspective, looking along +z", {0, 0, -10}, {0, 0, 0}, false, {0, 0, 0}, kPerspectivePixels},
                      // As the chapter map's camera: looking along -z, the canvas turned as the camera is.
                      SeenBy{"perspective, looking along -z", {0, 0, 10}, {0, 180, 0}, false, {0, 180, 0}, kPerspectivePixels},
                      SeenBy{"perspective, looking down at a canvas tilted as the camera is",
                           {0, 10 * std::sin(kTiltRad), -10 * std::cos(kTiltRad)}, {kTilt, 0, 0}, false, {kTilt, 0, 0},
                           kPerspectivePixels},
                      SeenBy{"orthographic, looking along +z", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 0}, 180},
                      SeenBy{"orthographic, looking along -z", {0, 0, 10}, {0, 180, 0}, true, {0, 180, 0}, 180}));

TEST_F(WorldCanvasDrawingTest, ACanvasSeenFromBehindShowsMirroredAndOneBehindTheCameraShowsNothing) {
    // Looking along -z at a canvas that faces +z: its back.
    MakeCamera({0, 0, 10}, {0, 180, 0}, false);
    Text* back = MakeLabel({0, 0, 0}, {0, 0, 0});
    Frames(1);
    ColourInk red = ColourInkOf(InkHue::Red), blue = ColourInkOf(InkHue::Blue);
    ASSERT_GT(red.count, 50);
    EXPECT_LT(blue.x1, red.x0) << "the first letter on the right";
    EXPECT_GT(red.StrokeAt(), 0.7f) << "each L mirrored: its upright on the right";
    EXPECT_GT(blue.StrokeAt(), 0.7f);

    // Now behind the camera, where a perspective projection would turn it about the screen's
    // centre; and then across the camera's plane.
    back->transform()->parent()->SetPosition({0, 0, 15});
    Frames(1);
    EXPECT_EQ(ColourInkOf(InkHue::Red).count, 0);
    EXPECT_EQ(ColourInkOf(InkHue::Blue).count, 0);
    EXPECT_TRUE(CanvasDrawing::ScreenTexts().empty());
    back->transform()->parent()->SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_EQ(ColourInkOf(InkHue::Red).count + ColourInkOf(InkHue::Blue).count, 0) << "its glyphs straddle the camera";
}

TEST_F(WorldCanvasDrawingTest, AGlyphFarLargerThanAnyPictureIsLeftOutAndTheFontDrawsOn) {
    // A camera a twentieth of a degree wide: the label a unit ahead has glyphs some 500,000 pixels
    // high, which FreeType cannot make; once refused, cairo would keep the face in error.
    Camera* camera = MakeCamera({0, 0, -1}, {0, 0, 0}, false);
    camera->SetFieldOfView(0.05f);
    Text* text = MakeLabel({0, 0, 0}, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(ColourInkOf(InkHue::Red).count, 0);
    camera->SetFieldOfView(60);
    text->transform()->parent()->SetPosition({0, 0, 9});
    Frames(1);
    EXPECT_GT(ColourInkOf(InkHue::Red).count, 50) << "the same face draws the next frame's glyphs";
}

TEST_F(WorldCanvasDrawingTest, ALabelTurnedOnAnOverlayCanvasDrawsTurnedAtItsSize) {
    GameObject* canvas = MakeCanvas("Canvas");
    Box(canvas, "Paper", {640, 360}, {1280, 720})->GetComponent<Image>()->SetColor({1, 1, 1, 1});
    GameObject* go = Box(canvas, "Label", {640, 360}, {400, 100}, false);
    go->transform()->SetLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetText(kRedThenBlue);
    Frames(1);
    const ColourInk red = ColourInkOf(InkHue::Red), blue = ColourInkOf(InkHue::Blue);
    ASSERT_GT(red.count, 50);
    ASSERT_GT(blue.count, 50);
    EXPECT_LT(red.y1, blue.y0) << "read upwards: the first letter lowest";
    // Turned, an L is as wide as the upright glyph is high: its capital, about 0.63 of the font size.
    const int width = red.x1 - red.x0 + 1, height = red.y1 - red.y0 + 1;
    EXPECT_GT(width, 30);
    EXPECT_LT(width, 45);
    EXPECT_LT(height, width);
}

}  // namespace
