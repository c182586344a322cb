// The scene as its cameras draw it: renderers as flat-shaded boxes of their bounds in painter's
// order, pictures that code hands in, and taps that reach a scene object through the camera whose
// physics rays see it. Pixels are probed at the projected centres of the boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/PointerDriver.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Counts the clicks that reach it; implementing the handler interface is what lets pointer events
// find it.
struct Tapped : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A perspective camera at (0, 1, -10) looking along +z over a grey ground.
class SceneBoxesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Eye");
        go->transform()->SetPosition({0, 1, -10});
        camera = go->AddComponent<Camera>();
        // A solid background of known colour lets Hue recognise a pixel that nothing covers.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kClear);
    }
    // Adds no collider, so the renderer's bounds are the unit cube and the scale is the box's size
    // in world units: at x = 0.5 with scale 2 it spans x -0.5 to 1.5.
    MeshRenderer* Box(const std::string& name, Vector3 at, Vector3 scale, const Color& color) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* renderer = go->AddComponent<MeshRenderer>();
        auto material = Material::Create(Shader::Find("UI/Default"));
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    Vector2 On(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Reading a pixel is what makes the screen be drawn, once per frame; after a change to the
    // scene a test must step a frame before it probes again.
    static Color At(Vector2 p) { return ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // Mostly red, mostly blue, or the clear colour.
    static const char* Hue(const Color& c) {
        // The hues below are told by ratios of channels because shading darkens the material's
        // colour: (0, 0, 0.7) is still blue.
        if (std::abs(c.r - kClear.r) < 0.02f && std::abs(c.g - kClear.g) < 0.02f && std::abs(c.b - kClear.b) < 0.02f)
            return "clear";
        if (c.r > 2 * c.b && c.r > 2 * c.g) return "red";
        if (c.b > 2 * c.r && c.b > 2 * c.g) return "blue";
        return "other";
    }

    static constexpr Color kClear{0.5f, 0.5f, 0.5f, 1};
    Camera* camera = nullptr;
};

TEST_F(SceneBoxesTest, TheNearerBoxShowsWhereTwoOverlapWhicheverWasMadeFirst) {
    // The near box made first, so that only the depth order puts it in front.
    Box("Near", {0.5f, 1, 0}, {2, 2, 2}, {0, 0, 1, 1});
    Box("Far", {-0.5f, 1, 6}, {4, 4, 4}, {1, 0, 0, 1});
    EXPECT_STREQ(Hue(At(On({0.5f, 1, -1}))), "blue") << "the near box's front face, over the far box";
    // Seen from the eye at z = -10, the near box's left edge lies at -0.5 / 9 = -0.06 and this
    // point at -2.2 / 14 = -0.16, well outside it.
    EXPECT_STREQ(Hue(At(On({-2.2f, 1, 4}))), "red") << "the far box where the near one does not cover it";
    EXPECT_STREQ(Hue(At(On({6, 1, 0}))), "clear") << "beside both";
    // A shade of the material's colour: the light comes from above and only partly from the front.
    const Color front = At(On({0.5f, 1, -1}));
    EXPECT_LT(front.b, 1.0f);
    EXPECT_GT(front.b, 0.5f);
}

TEST_F(SceneBoxesTest, BoundsComeFromTheColliderAndColourFromTheMaterialOrTheName) {
    MeshRenderer* plain = Box("Plain", {0, 1, 0}, {1, 1, 1}, {1, 0, 0, 1});
    plain->SetSharedMaterial(nullptr);
    Vector3 centre, size;
    // The bounds are in the object's own space: the object stands at y = 1, yet the centre comes
    // out as 0.
    SceneDrawing::BoundsOf(*plain, centre, size);
    EXPECT_EQ(centre, Vector3(0, 0, 0));
    EXPECT_EQ(size, Vector3(1, 1, 1)) << "the unit cube without a collider";
    auto* box = plain->gameObject()->AddComponent<BoxCollider>();
    // With the object at (0, 1, 0) and the size set next, the box spans x -1.5 to 1.5 and y 1 to 2
    // in the world. Its front face is at z = -0.5, where the last probes are put.
    box->SetCenter({0, 0.5f, 0});
    box->SetSize({3, 1, 1});
    SceneDrawing::BoundsOf(*plain, centre, size);
    EXPECT_EQ(centre, Vector3(0, 0.5f, 0));
    EXPECT_EQ(size, Vector3(3, 1, 1));
    // A colour of its name: the same for the same name, another for another.
    const Color named = SceneDrawing::ColorOf(*plain);
    EXPECT_EQ(named.a, 1);
    MeshRenderer* twin = Box("Plain", {9, 9, 9}, {1, 1, 1}, {0, 0, 0, 1});
    twin->SetSharedMaterial(nullptr);
    MeshRenderer* other = Box("Other", {9, 9, 9}, {1, 1, 1}, {0, 0, 0, 1});
    other->SetSharedMaterial(nullptr);
    EXPECT_EQ(SceneDrawing::ColorOf(*twin).r, named.r);
    const Color second = SceneDrawing::ColorOf(*other);
    // Two names may agree in one channel by chance, so the three are compared together.
    EXPECT_FALSE(second.r == named.r && second.g == named.g && second.b == named.b);
    // The collider's box is what is drawn: its right end, 1.5 to the right, shows.
    EXPECT_STREQ(Hue(At(On({1.3f, 1.5f, -0.5f}))), "other");
    EXPECT_STREQ(Hue(At(On({1.8f, 1.5f, -0.5f}))), "clear");
}

TEST_F(SceneBoxesTest, WhatTheCameraDoesNotSeeIsNotDrawnAndAnUnreadFrameDrawsNothing) {
    MeshRenderer* hidden = Box("Hidden", {0, 1, 0}, {2, 2, 2}, {1, 0, 0, 1});
    hidden->gameObject()->SetLayer(9);
    // The mask has one bit per layer: this leaves out layer 9 alone, and the -1 further down sets
    // every bit.
    camera->SetCullingMask(~(1 << 9));
    Frames(3);
    EXPECT_EQ(ScreenDrawing::drawCount(), 0) << "no frame was read";
    EXPECT_STREQ(Hue(At(On({0, 1, -1}))), "clear") << "a layer the camera does not draw";
    EXPECT_EQ(ScreenDrawing::drawCount(), 1);
    camera->SetCullingMask(-1);
    // The picture of the current frame is already drawn and would be reused, so the new mask shows
    // its effect in the next one.
    Frames(1);
    EXPECT_STREQ(Hue(At(On({0, 1, -1}))), "red");
    hidden->SetEnabled(false);
    Frames(1);
    EXPECT_STREQ(Hue(At(On({0, 1, -1}))), "clear") << "a disabled renderer";
    hidden->SetEnabled(true);
    // 50 units wide and high, so it would cover the probe if points behind the eye were projected
    // like those in front.
    Box("Behind", {0, 1, -20}, {50, 50, 1}, {0, 0, 1, 1});
    Frames(1);
    EXPECT_STREQ(Hue(At(On({0, 1, -1}))), "red") << "a box behind the camera is left out";
}

TEST_F(SceneBoxesTest, APictureSourceShowsItsTextureWhereItsCornersProject) {
    auto texture = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    // Keeps the two texels from mixing, so that the halves have pure colours.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 0, 1, 1});
    // The source is told which camera is drawing and appends its pictures to out. It captures
    // locals by reference, so it must be removed before they go out of scope.
    const int handle = SceneDrawing::AddPictureSource([&](const Camera& seen, std::vector<SceneDrawing::Picture>& out) {
        if (&seen != camera) return;
        SceneDrawing::Picture p;
        // The order is bottom left, top left, top right, bottom right, which puts the texture's
        // left texel over x -2 to 0.
        const Vector3 corners[4] = {{-2, 0, 0}, {-2, 2, 0}, {2, 2, 0}, {2, 0, 0}};
        for (int k = 0; k < 4; ++k) p.corners[k] = corners[k];
        p.texture = texture;
        out.push_back(p);
    });
    EXPECT_NE(handle, 0);
    EXPECT_STREQ(Hue(At(On({-1, 1, 0}))), "red") << "the texture's left half";
    EXPECT_STREQ(Hue(At(On({1, 1, 0}))), "blue") << "its right half";
    SceneDrawing::RemovePictureSource(handle);
    Frames(1);
    EXPECT_STREQ(Hue(At(On({-1, 1, 0}))), "clear");
}

TEST_F(SceneBoxesTest, ATapReachesASceneObjectThroughTheCameraWhosePhysicsRaysSeeIt) {
    MeshRenderer* box = Box("Phone", {2, 1, 0}, {1, 1, 1}, {1, 0, 0, 1});
    box->gameObject()->AddComponent<BoxCollider>();
    auto* tapped = box->gameObject()->AddComponent<Tapped>();
    Vector2 point;
    // The collider alone is not enough: a screen point is found through a camera that carries a
    // PhysicsRaycaster.
    EXPECT_FALSE(PointerDriver::ScreenPointOf(box->gameObject(), point)) << "no camera casts physics rays yet";
    camera->gameObject()->AddComponent<PhysicsRaycaster>();
    ASSERT_TRUE(PointerDriver::ScreenPointOf(box->gameObject(), point));
    EXPECT_NEAR(point.x, On({2, 1, 0}).x, 0.01f);
    EXPECT_NEAR(point.y, On({2, 1, 0}).y, 0.01f);
    PointerDriver finger;
    finger.Tap(box->gameObject());
    EXPECT_EQ(tapped->clicks, 1);
    EXPECT_STREQ(Hue(At(point)), "red") << "and it is drawn where it is tapped";
    box->gameObject()->SetLayer(9);
    camera->SetCullingMask(~(1 << 9));
    // The physics rays follow the camera's culling mask, so an object that is not drawn cannot be
    // tapped either.
    EXPECT_FALSE(PointerDriver::ScreenPointOf(box->gameObject(), point)) << "a layer the camera does not see";
}

}  // namespace
