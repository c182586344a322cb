// Mesh modifiers of effects: the mirror sprite (squeezed art and its mirrored copies) and the
// two-colour gradient over quads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/effects/MirrorSprite.h"
#include "ui/input/Gradient.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Image;
using engine::UIVertex;

// A 100 x 50 image centred on its origin: x from -50 to 50, y from -25 to 25.
class MeshEffectsTest : public testsupport::EngineTest {
protected:
    // Each call makes a new object with its own sprite. Without a border argument the sprite has a
    // zero border, which the sliced test relies on for its plain image.
    Image* NewImage(Image::Type type = Image::Type::Simple, engine::Vector4 border = {}) {
        GameObject* go = GameObject::Create("Img");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
        Image* image = go->AddComponent<Image>();
        auto tex = engine::Texture2D::Create(40, 40);
        image->SetSprite(engine::Sprite::Create(tex, {0, 0, 40, 40}, {0.5f, 0.5f}, 100, border));
        image->SetType(type);
        return image;
    }
    // Returns a copy, so the result stays as it was when the image is rebuilt later.
    static std::vector<UIVertex> Built(Image* image) {
        image->Rebuild();
        return image->canvasRenderer().vertices();
    }
    // The drawn triangles as positions, three per triangle.
    static std::vector<engine::Vector3> Triangles(Image* image) {
        // Expands the index list, so two meshes compare equal when they draw the same triangles in
        // the same order, however their vertices are shared. The tests need this because a simple
        // image has 4 vertices on its own but 6 once a mirror is attached.
        image->Rebuild();
        std::vector<engine::Vector3> out;
        const auto& v = image->canvasRenderer().vertices();
        for (int i : image->canvasRenderer().indices()) out.push_back(v[static_cast<size_t>(i)].position);
        return out;
    }
    struct Box {
        float x0, x1, y0, y1;
    };
    // The caller must keep from + count within v; the mirror test asserts the vertex total before
    // it calls this.
    static Box Bounds(const std::vector<UIVertex>& v, size_t from, size_t count) {
        // Starts inside out, so the first vertex sets all four sides. A count of zero would return
        // this inverted box.
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (size_t i = from; i < from + count; ++i) {
            b.x0 = std::min(b.x0, v[i].position.x);
            b.x1 = std::max(b.x1, v[i].position.x);
            b.y0 = std::min(b.y0, v[i].position.y);
            b.y1 = std::max(b.y1, v[i].position.y);
        }
        return b;
    }
};

TEST_F(MeshEffectsTest, MirrorFillsTheRectangleFromHalfOrQuarterArt) {
    struct Case {
        int type;
        size_t vertices;
        std::vector<Box> groups;  // six vertices each, in order
    };
    // The first group is the squeezed art and the others are its mirrored copies. Quarter goes
    // lower left, lower right, upper left, upper right: 4 groups of 6 give 24 vertices.
    const Case cases[] = {
        {MirrorSprite::Horizontal, 12, {{-50, 0, -25, 25}, {0, 50, -25, 25}}},
        {MirrorSprite::Vertical, 12, {{-50, 50, -25, 0}, {-50, 50, 0, 25}}},
        {MirrorSprite::Quarter, 24, {{-50, 0, -25, 0}, {0, 50, -25, 0}, {-50, 0, 0, 25}, {0, 50, 0, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Image* image = NewImage();
        auto* mirror = image->gameObject()->AddComponent<MirrorSprite>();
        mirror->mirrorType = c.type;
        const std::vector<UIVertex> v = Built(image);
        ASSERT_EQ(v.size(), c.vertices);
        for (size_t g = 0; g < c.groups.size(); ++g) {
            SCOPED_TRACE(g);
            // Group g starts at vertex g * 6, so the second covers 6 to 11.
            const Box b = Bounds(v, g * 6, 6);
            EXPECT_FLOAT_EQ(b.x0, c.groups[g].x0);
            EXPECT_FLOAT_EQ(b.x1, c.groups[g].x1);
            EXPECT_FLOAT_EQ(b.y0, c.groups[g].y0);
            EXPECT_FLOAT_EQ(b.y1, c.groups[g].y1);
        }
        // Every other attribute comes with the copy.
        EXPECT_EQ(v[6].uv0.x, v[0].uv0.x);
        // Vertex 6 opens the second group and is the counterpart of vertex 0, so the copy keeps
        // the vertex order of the art.
        EXPECT_EQ(v[6].color, v[0].color);
        engine::Destroy(image->gameObject());
    }
}

TEST_F(MeshEffectsTest, MirrorLeavesTheDrawnShapeAloneWhereItDoesNotApply) {
    struct Case {
        const char* what;
        Image::Type type;
        int mirror;
        bool active;
    };
    // Types 3 and -1 match none of the three mirror types. An active mirror may still change how
    // vertices are shared, so the comparison is by triangles and not by vertex count.
    const Case cases[] = {
        {"tiled image", Image::Type::Tiled, MirrorSprite::Horizontal, true},
        {"filled image", Image::Type::Filled, MirrorSprite::Quarter, true},
        {"mirror type 3", Image::Type::Simple, 3, true},
        {"mirror type -1", Image::Type::Simple, -1, true},
        {"inactive component", Image::Type::Simple, MirrorSprite::Horizontal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* image = NewImage(c.type, {4, 4, 4, 4});
        // Taken before the mirror is added, as the shape to compare with.
        const std::vector<engine::Vector3> before = Triangles(image);
        auto* mirror = image->gameObject()->AddComponent<MirrorSprite>();
        mirror->mirrorType = c.mirror;
        mirror->SetEnabled(c.active);
        EXPECT_EQ(Triangles(image), before);
        engine::Destroy(image->gameObject());
    }
}

TEST_F(MeshEffectsTest, SlicedMirrorSqueezesOnlyPastTheBorderAndWithoutBorderActsAsSimple) {
    // Border 10 on each side: the sliced mesh has columns at x -50, -40, 40, 50. Left of
    // border.left (10, compared with the local x as it is) a vertex stays; from it on it is
    // halved towards the left edge: 40 -> -5, 50 -> 0. Mirrors about x 0 follow.
    Image* sliced = NewImage(Image::Type::Sliced, {10, 10, 10, 10});
    // The type is left at its start value, Horizontal. Squeezing is (x + left) / 2, so 40 gives
    // (40 - 50) / 2 = -5. The columns -50, -40, -5 and 0 mirror to 50, 40, 5 and 0, and the shared
    // centre counts once in the set: seven values.
    sliced->gameObject()->AddComponent<MirrorSprite>();
    std::set<float> xs;
    for (const UIVertex& v : Built(sliced)) xs.insert(v.position.x);
    EXPECT_EQ(xs, (std::set<float>{-50, -40, -5, 0, 5, 40, 50}));

    // The border wider than half the rectangle: everything right of the centre goes to it.
    Image* wide = NewImage(Image::Type::Sliced, {60, 0, 0, 0});
    wide->gameObject()->AddComponent<MirrorSprite>();
    // Only the limit is checked here: no vertex may pass the half width of 50 on either side.
    for (const UIVertex& v : Built(wide)) EXPECT_LE(std::abs(v.position.x), 50.0f);

    // With a zero border there is no edge strip to keep unsqueezed, so the sliced image must draw
    // the same triangles as the simple one.
    Image* plain = NewImage(Image::Type::Sliced);
    plain->gameObject()->AddComponent<MirrorSprite>()->mirrorType = MirrorSprite::Quarter;
    Image* simple = NewImage(Image::Type::Simple);
    simple->gameObject()->AddComponent<MirrorSprite>()->mirrorType = MirrorSprite::Quarter;
    EXPECT_EQ(Triangles(plain), Triangles(simple));
}

TEST_F(MeshEffectsTest, ChangingTheMirrorTypeRebuildsOnlyOnANewValue) {
    Image* image = NewImage();
    auto* mirror = image->gameObject()->AddComponent<MirrorSprite>();
    // Clears the dirty flag left by creating the image and adding the mirror; otherwise the check
    // after the first setter call could not tell who set it.
    image->Rebuild();
    ASSERT_FALSE(image->verticesDirty());
    // Horizontal is already the current type, so this call changes nothing.
    mirror->set_mMirrorType(MirrorSprite::Horizontal);
    EXPECT_FALSE(image->verticesDirty());
    mirror->set_mMirrorType(MirrorSprite::Vertical);
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(mirror->mMirrorType(), MirrorSprite::Vertical);
    EXPECT_EQ(mirror->mRectTransform(), image->rectTransform());
}

TEST_F(MeshEffectsTest, GradientRecoloursWholeQuadsTopPairThenBottomPair) {
    const engine::Color32 top{10, 20, 30, 255}, bottom{200, 100, 50, 128};
    Image* image = NewImage();
    // Half grey differs from both gradient colours, so the checks can tell replaced colours from
    // multiplied or untouched ones.
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
    auto* gradient = image->gameObject()->AddComponent<Gradient>();
    EXPECT_EQ(gradient->topColor, (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(gradient->bottomColor, (engine::Color32{0, 0, 0, 255}));
    image->Rebuild();
    gradient->SetColors(top, bottom);
    EXPECT_FALSE(image->verticesDirty()) << "storing colours asks for no rebuild";
    // The stored colours reach the vertices only in this rebuild. Pairs go by index within the
    // quad: 0 and 1 take the top colour, 2 and 3 the bottom one, alpha included.
    std::vector<UIVertex> v = Built(image);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].color, top);
    EXPECT_EQ(v[1].color, top);
    EXPECT_EQ(v[2].color, bottom);
    EXPECT_EQ(v[3].color, bottom);

    // A triangle list of six vertices is no whole number of quads: the colours stay.
    Image* six = NewImage();
    // Type 3 moves nothing but still turns the quad into six vertices, and 6 is not a multiple of
    // 4. The mirror has to act before the gradient: run first, the gradient would colour the four
    // vertices and the six would inherit that.
    six->gameObject()->AddComponent<MirrorSprite>()->mirrorType = 3;
    six->gameObject()->AddComponent<Gradient>()->SetColors(top, bottom);
    v = Built(six);
    ASSERT_EQ(v.size(), 6u);
    for (const UIVertex& x : v) EXPECT_EQ(x.color, (engine::Color32{255, 255, 255, 255}));

    // A disabled gradient leaves the image's own colour: 0.5 x 255 = 127.5, rounded to 128.
    gradient->SetEnabled(false);
    for (const UIVertex& x : Built(image)) EXPECT_EQ(x.color, (engine::Color32{128, 128, 128, 255}));
}

}  // namespace
