/*
 * Builds canvas graphics, runs whole frames and checks the mesh, colour and texture that end up in
 * each one's canvas renderer. A test changes a property, calls Frames so that the mesh is rebuilt,
 * and then reads vertices through a renderer reference taken once and used across later rebuilds.
 * Vertex positions are relative to the graphic's own rectangle, so where its box sits on the
 * canvas does not show in them. Cross-fades and inherited alpha are read from the same renderer
 * but are not part of the mesh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UIFixture.h"
#include "engine/base/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;

// Keeps the renderer's vertex order, because the expected lists also fix which corner comes first.
std::vector<Vector2> Positions(const engine::CanvasRenderer& r) {
    std::vector<Vector2> out;
    for (const UIVertex& v : r.vertices()) out.push_back(v.position.xy());
    return out;
}

class Graphics : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
        // Twice as wide as high, so a 32-pixel sprite covers half of u and all of v, and a mix-up
        // of the two axes shows.
        texture = engine::Texture2D::Create(64, 32);
    }
    Image* MakeImage(Vector2 size) {
        auto* image = Box(canvas, "Image", {640, 360}, size)->GetComponent<Image>();
        return image;
    }
    // The right half of the texture: pixels 32 to 64 of 64 give u from 0.5 to 1. At 100 pixels per
    // unit one sprite pixel is one canvas unit.
    std::shared_ptr<engine::Sprite> Right32(Vector4 border = {}) {
        return engine::Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.5f}, 100, border);
    }
    GameObject* canvas = nullptr;
    std::shared_ptr<engine::Texture2D> texture;
};

TEST_F(Graphics, AnImageIsOneQuadOverItsRectWithTheSpritesTextureCoordinates) {
    Image* image = MakeImage({200, 100});
    image->SetSprite(Right32());
    image->SetColor({1, 0, 0, 0.5f});
    Frames(1);
    const engine::CanvasRenderer& r = image->canvasRenderer();
    EXPECT_EQ(Positions(r), (std::vector<Vector2>{{-100, -50}, {-100, 50}, {100, 50}, {100, -50}}))
        << "bottom-left, top-left, top-right, bottom-right";
    // Two triangles share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(r.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(r.vertices()[0].uv0, Vector4(0.5f, 0));
    EXPECT_EQ(r.vertices()[2].uv0, Vector4(1, 1));
    // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(r.vertices()[1].color, engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(r.texture(), texture);

    // A square sprite in a 200 x 100 rectangle is limited by the height, so it is drawn 100 x 100.
    image->SetPreserveAspect(true);
    Frames(1);
    EXPECT_EQ(Positions(r), (std::vector<Vector2>{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}})) << "square, centred";

    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(32, 32));
    image->SetSprite(engine::Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 200));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(32, 16)) << "200 sprite pixels per 100 canvas units";
    // 64 pixels at 200 per 100 units are 32 units, whatever size the rectangle has.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 32);
}

TEST_F(Graphics, SlicedImagesKeepTheirBordersAndFilledImagesShowAShare) {
    Image* image = MakeImage({200, 100});
    image->SetSprite(Right32({8, 8, 8, 8}));
    image->SetType(Image::Type::Sliced);
    Frames(1);
    const engine::CanvasRenderer& r = image->canvasRenderer();
    ASSERT_EQ(r.vertexCount(), 36) << "nine quads";
    // Vertex 16 opens the fifth of nine quads, the middle one whether they run by row or by
    // column: -100 + 8 and -50 + 8.
    EXPECT_EQ(r.vertices()[16].position.xy(), Vector2(-92, -42)) << "the centre's corner, 8 in from the edges";
    // The border is cut in sprite pixels: (32 + 8) / 64.
    EXPECT_NEAR(r.vertices()[16].uv0.x, 40.0f / 64, 1e-6);
    // Only the middle quad goes, which leaves eight quads of four vertices.
    image->SetFillCenter(false);
    Frames(1);
    EXPECT_EQ(r.vertexCount(), 32);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 16) << "a sliced image needs its borders";

    // Tiles of the sprite's size (32), the last one cut with its texture coordinates.
    image->SetSprite(Right32());
    // Puts back the centre that the sliced case turned off.
    image->SetFillCenter(true);
    image->SetType(Image::Type::Tiled);
    // 80 units hold two and a half tiles, so the quads start at x = -40, -8 and 24 and the third
    // is 16 wide. Vertices 8 and 10 are its bottom-left and top-right corners.
    image->rectTransform()->SetSizeDelta({80, 32});
    Frames(1);
    ASSERT_EQ(r.vertexCount(), 12);
    EXPECT_EQ(r.vertices()[8].position.xy(), Vector2(24, -16));
    EXPECT_EQ(r.vertices()[10].position.xy(), Vector2(40, 16));
    EXPECT_NEAR(r.vertices()[10].uv0.x, 0.75f, 1e-6) << "half a tile: half of the sprite's width";
    image->rectTransform()->SetSizeDelta({200, 100});
    image->SetSprite(Right32({8, 8, 8, 8}));

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    Frames(1);
    // A quarter of 200 is 50 units, from -100 to -50. The sprite has borders again, yet a filled
    // image is still one quad.
    EXPECT_EQ(Positions(r), (std::vector<Vector2>{{-100, -50}, {-100, 50}, {-50, 50}, {-50, -50}}));
    // The texture is cut along with the quad, not squeezed into it: u ends at 0.625 instead of 1.
    EXPECT_NEAR(r.vertices()[2].uv0.x, 0.5f + 0.5f * 0.25f, 1e-6);
    image->SetFillOrigin(1);
    Frames(1);
    EXPECT_EQ(Positions(r)[0], Vector2(50, -50)) << "from the right";

    // A quarter of a circle, clockwise from the bottom: the lower left part.
    image->SetFillMethod(Image::FillMethod::Radial360);
    Frames(1);
    // The amount is still 0.25, a quarter turn. The first vertex is the rectangle's centre and the
    // triangles fan out from it.
    EXPECT_EQ(Positions(r), (std::vector<Vector2>{{0, 0}, {0, -50}, {-100, -50}, {-100, 0}}));
    EXPECT_EQ(r.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    image->SetFillAmount(0);
    Frames(1);
    // Nothing to show means no vertices at all, not a quad without area.
    EXPECT_EQ(r.vertexCount(), 0);
    // Amounts above 1 are clamped when set, so the getter shows it without a frame.
    image->SetFillAmount(7);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(Graphics, ARawImageShowsItsTexturesUVRect) {
    auto* raw = Box(canvas, "Raw", {640, 360}, {100, 100}, false)->AddComponent<engine::RawImage>();
    raw->SetTexture(texture);
    raw->SetUVRect({0.25f, 0, 0.5f, 1});
    // The native size counts only the part shown: 64 x 0.5 by 32 x 1.
    raw->SetNativeSize();
    Frames(1);
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(32, 32));
    EXPECT_EQ(raw->canvasRenderer().vertices()[0].uv0, Vector4(0.25f, 0));
    EXPECT_EQ(raw->canvasRenderer().vertices()[2].uv0, Vector4(0.75f, 1));
    EXPECT_EQ(raw->mainTexture(), texture);
}

TEST_F(Graphics, ATextsMeshAndSizesComeFromTheTextGenerator) {
    auto* text = Box(canvas, "Label", {640, 360}, {200, 40}, false)->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("ab <b>c</b>");
    Frames(1);
    // Every character the generator produced is a quad (the markup and the space too), in units.
    EXPECT_EQ(text->canvasRenderer().vertexCount(), 11 * 4);
    engine::TextGenerator& gen = text->cachedTextGenerator();
    EXPECT_EQ(text->canvasRenderer().vertices()[4].position, gen.verts()[4].position);
    // The markup has quads but no width, so four of the eleven characters count.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 4 * 10) << "a, b, space, c: half the font size each";
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20);

    // With a canvas scale factor of 2 the generator works in pixels; the mesh stays in units.
    canvas->GetComponent<engine::Canvas>()->SetScaleFactor(2);
    // Asks for the rebuild explicitly, so the check does not depend on the scale change marking
    // the text.
    text->SetVerticesDirty();
    Frames(1);
    EXPECT_EQ(gen.verts()[4].position.x, 2 * text->canvasRenderer().vertices()[4].position.x);
    // Still 40 and not 80: the preferred width is divided back into units.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40);

    text->SetText("");
    Frames(1);
    EXPECT_EQ(text->canvasRenderer().vertexCount(), 0);
}

// Moves every vertex right by its quad's index, as the game's letter spacing does.
class Spacing : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override {
        // The integer division gives the four corners of a quad the same shift: vertices 0 to 3
        // move by 0, vertices 16 to 19 by 12. Each vertex is changed in a local copy and has to be
        // written back.
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.position.x += static_cast<float>(i / 4) * 3;
            vh.SetUIVertex(v, i);
        }
    }
};

// The order shows in the numbers: the outline runs first and puts the image's quad fifth, so the
// spacing moves it by 12. The other way round it would still be the first quad and stay in place.
TEST_F(Graphics, MeshModifiersChangeTheMeshInComponentOrder) {
    Image* image = MakeImage({20, 10});
    auto* outline = image->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor({0, 0, 1, 0.5f});
    outline->SetEffectDistance({2, 1});
    image->SetColor({1, 1, 1, 0.5f});
    Frames(1);
    const engine::CanvasRenderer& r = image->canvasRenderer();
    ASSERT_EQ(r.vertexCount(), 20) << "four copies, then the image";
    EXPECT_EQ(r.vertices()[0].position.xy(), Vector2(-8, -4)) << "moved by (+2, +1)";
    EXPECT_EQ(r.vertices()[12].position.xy(), Vector2(-12, -6)) << "the fourth copy by (-2, -1)";
    // 128 x 128 / 255 is 64.25, stored as 64.
    EXPECT_EQ(r.vertices()[0].color, engine::Color32(0, 0, 255, 64)) << "the effect's alpha (128) times the vertex's (128 / 255)";
    // The image's own quad comes last, so it is drawn over its copies.
    EXPECT_EQ(r.vertices()[16].position.xy(), Vector2(-10, -5));
    EXPECT_EQ(r.indices().size(), 30u);

    image->gameObject()->AddComponent<Spacing>();
    Frames(1);
    EXPECT_EQ(r.vertices()[16].position.xy(), Vector2(2, -5)) << "the image's quad is the fifth: moved by 4 × 3";
    outline->SetEnabled(false);
    Frames(1);
    // With the outline off the image is quad 0 again, and the spacing moves it by nothing.
    EXPECT_EQ(r.vertexCount(), 4);
    EXPECT_EQ(r.vertices()[0].position.xy(), Vector2(-10, -5));
}

TEST_F(Graphics, MeshesAreBuiltOnlyWhenSomethingChanged) {
    Image* image = MakeImage({20, 10});
    Frames(1);
    // The count is taken after the first build, so only later ones are compared.
    int builds = image->canvasRenderer().buildCount();
    Frames(3);
    EXPECT_EQ(image->canvasRenderer().buildCount(), builds);
    image->rectTransform()->SetSizeDelta({30, 10});
    Frames(1);
    EXPECT_EQ(image->canvasRenderer().buildCount(), builds + 1) << "its rectangle changed";
    EXPECT_EQ(image->canvasRenderer().vertices()[2].position.xy(), Vector2(15, 5));
}

TEST_F(Graphics, VertexHelperStreamsAndBadTriangles) {
    engine::VertexHelper vh;
    for (int i = 0; i < 4; ++i) vh.AddVert({static_cast<float>(i), 0, 0}, {255, 255, 255, 255}, {});
    vh.AddTriangle(0, 1, 2);
    // Names a vertex that was not added. The whole triangle is refused, so the index count below
    // stays at 3.
    vh.AddTriangle(2, 3, 4);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "vertex 4 does not exist (4 vertices)"), 1);
    EXPECT_EQ(vh.currentIndexCount(), 3);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 3u);
    EXPECT_EQ(stream[2].position.x, 2);
    // A stream has one vertex per index, so it is appended without sharing: three new vertices, 4
    // to 6, with indices of their own.
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentVertCount(), 7);
    EXPECT_EQ(vh.indices().back(), 6);
    UIVertex v;
    vh.PopulateUIVertex(v, 9);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "there is no vertex 9 among 7"), 1);
}

TEST_F(Graphics, CrossFadesRunOnGameTimeUnlessTheyIgnoreTheTimeScale) {
    Image* image = MakeImage({20, 10});
    Frames(1);
    image->CrossFadeAlpha(0, 1, false);
    engine::Time::SetTimeScale(0.5f);
    // Fifteen frames are half a second of real time, halved by the time scale. A one-second fade
    // from 1 to 0 is then a quarter done.
    Frames(15);  // 0.25 s of game time
    EXPECT_NEAR(image->canvasRenderer().GetAlpha(), 0.75f, 1e-4);
    // Replaces the running fade and starts from the alpha it had reached.
    image->CrossFadeAlpha(1, 0.5f, true);
    Frames(15);  // 0.5 s of real time: done
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetAlpha(), 1);
    // The last argument leaves alpha out, so the 0.2 is ignored.
    image->CrossFadeColor({0, 0, 0, 0.2f}, 0, true, false);
    EXPECT_EQ(image->canvasRenderer().GetColor(), (engine::Color{0, 0, 0, 1})) << "at once, alpha kept";

    // An inactive graphic takes the colour at once; canvas groups multiply their alphas.
    image->gameObject()->SetActive(false);
    image->CrossFadeAlpha(0.5f, 2, true);
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetAlpha(), 0.5f);
    canvas->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* own = image->gameObject()->AddComponent<engine::CanvasGroup>();
    own->SetAlpha(0.4f);
    // 0.5 x 0.4. The renderer's own alpha of 0.5 is not part of the inherited value.
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetInheritedAlpha(), 0.2f);
    own->SetIgnoreParentGroups(true);
    // Only the group on the image itself counts now; the canvas's 0.5 is skipped.
    EXPECT_FLOAT_EQ(image->canvasRenderer().GetInheritedAlpha(), 0.4f);
}

}  // namespace
