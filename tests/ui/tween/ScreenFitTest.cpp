// A view laid out for the 1080 x 1920 design fits the portrait phone screen and, turned landscape,
// the same screen on its side: its root canvas carries the canvas scaler that AutoSetCanvasScaler
// sets from the screen manager. Pixels are probed at the corner buttons' places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/RectTransform.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/ScreenManager.h"

namespace uitest {
namespace {

using namespace client;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Buttons of 160 x 100 design pixels, 20 from each corner of a full-screen root, in four colours.
const char* const kCornerView = R"({"name": "corners", "layer": "UI", "rect": {"sizeDelta": [1080, 1920]},
  "components": [%CANVAS%
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}},
    {"type": "AutoSetCanvasScaler"}],
  "children": [
    %CAMERA%
    {"name": "UpperLeft", "layer": "UI", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [100, -70], "sizeDelta": [160, 100]},
     "components": [{"type": "Image", "fields": {"color": "#FF0000"}}]},
    {"name": "UpperRight", "layer": "UI", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -70], "sizeDelta": [160, 100]},
     "components": [{"type": "Image", "fields": {"color": "#00FF00"}}]},
    {"name": "LowerLeft", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 70], "sizeDelta": [160, 100]},
     "components": [{"type": "Image", "fields": {"color": "#0000FF"}}]},
    {"name": "LowerRight", "layer": "UI", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-100, 70], "sizeDelta": [160, 100]},
     "components": [{"type": "Image", "fields": {"color": "#FFFF00"}}]}]})";

// The start scene's way: the canvas seen through the UI camera below it.
const char* const kCameraCanvas = R"({"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": {"ref": "eye"}}},)";
const char* const kCamera = R"({"name": "Eye", "id": "eye", "layer": "UI", "transform": {"position": [0, 0, -100]},
     "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 960, "cullingMask": 32,
                                                  "clearFlags": "SolidColor"}}]},)";

std::string CornerView(bool throughCamera) {
    std::string json = kCornerView;
    auto put = [&](const std::string& key, const std::string& value) { json.replace(json.find(key), key.size(), value); };
    put("%CANVAS%", throughCamera ? kCameraCanvas : R"({"type": "Canvas"},)");
    put("%CAMERA%", throughCamera ? kCamera : "");
    return json;
}

bool FitNear(const Color& got, const Color& want) {
    return std::abs(got.r - want.r) < 0.02f && std::abs(got.g - want.g) < 0.02f && std::abs(got.b - want.b) < 0.02f;
}

class ScreenFitTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ScreenManager::DeleteSelf();
        // The phone's screen, not the tests' usual one.
        engine::Screen::SetResolution(720, 1280);
    }
    void TearDown() override {
        ScreenManager::DeleteSelf();
        InputTest::TearDown();
    }
    // Each button's colour at its centre, and black (or the camera's clear colour) outside it,
    // the design's places taken to a screen of w x h pixels (the design's sides w / 1080 or
    // h / 1080 to the pixel).
    void ExpectCorners(float scale) {
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        struct Probe {
            const char* name;
            Vector2 at;
            Color want;
        } probes[] = {{"upper left", {100 * scale, h - 70 * scale}, {1, 0, 0, 1}},
                      {"upper right", {w - 100 * scale, h - 70 * scale}, {0, 1, 0, 1}},
                      {"lower left", {100 * scale, 70 * scale}, {0, 0, 1, 1}},
                      {"lower right", {w - 100 * scale, 70 * scale}, {1, 1, 0, 1}},
                      // Just inside each button's outer corner: the whole button is on the screen.
                      {"upper left's corner", {22 * scale, h - 22 * scale}, {1, 0, 0, 1}},
                      {"lower right's corner", {w - 22 * scale, 22 * scale}, {1, 1, 0, 1}}};
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.name);
            ASSERT_GE(p.at.x, 0);
            ASSERT_LT(p.at.x, w);
            const Color got = engine::ScreenDrawing::Pixel(static_cast<int>(p.at.x), static_cast<int>(p.at.y));
            EXPECT_TRUE(FitNear(got, p.want)) << got.r << ", " << got.g << ", " << got.b;
        }
        const Color middle = engine::ScreenDrawing::Pixel(static_cast<int>(w / 2), static_cast<int>(h / 2));
        EXPECT_TRUE(FitNear(middle, {0, 0, 0, 1})) << "nothing in the middle";
    }
};

TEST_F(ScreenFitTest, CornerButtonsOfTheDesignFitThePortraitScreenAndTheScreenTurnedLandscape) {
    for (bool throughCamera : {false, true}) {
        SCOPED_TRACE(throughCamera ? "seen through the UI camera below the canvas" : "drawn onto the screen");
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
        GameObject* proto = engine::Template::LoadText(CornerView(throughCamera), "corners.json");
        ASSERT_NE(proto, nullptr);
        GameObject* view = engine::Instantiate(proto);
        Frames(2);
        EXPECT_EQ(engine::Screen::width(), 720);
        EXPECT_EQ(engine::Screen::height(), 1280);
        ExpectCorners(720.0f / 1080);

        // The cafe-build screens turn the client: the screen swaps its sides and the scaler takes
        // the landscape design, 1920 x 1080.
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Landscape);
        Frames(2);
        EXPECT_EQ(engine::Screen::width(), 1280);
        EXPECT_EQ(engine::Screen::height(), 720);
        ExpectCorners(720.0f / 1080);
        const engine::Vector3 placed = view->transform()->position();
        Frames(5);
        EXPECT_EQ(view->transform()->position(), placed) << "the canvas stays where it is, frame after frame";
        ExpectCorners(720.0f / 1080);

        engine::DestroyImmediate(view);
        engine::Template::Unload(proto);
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
    }
}

}  // namespace
}  // namespace uitest
