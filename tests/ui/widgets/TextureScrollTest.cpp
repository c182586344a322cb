/*
 * Checks components that reshape the quad of a raw image and components that scroll, swap or
 * transform the textures of a mesh renderer's material. The quad tests pass a mesh through
 * ModifyMesh and read it back as a triangle stream, using kCorner to get from stream entries to
 * corners. The material tests put a renderer on a shared material, add the component and compare
 * the material it works on with the one it came from. Animated values follow from the frames
 * stepped so far, so adding or removing a Frames call changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineFixture.h"
#include "ui/widgets/MeshRenderMaterialHolder.h"
#include "ui/widgets/MeshTextureScrollSwitch.h"
#include "ui/widgets/TextureMatrixMath.h"
#include "ui/widgets/TransformMask.h"
#include "ui/widgets/TransformMask_v3.h"
#include "ui/widgets/UIQuadForRawImage.h"
#include "ui/widgets/UIQuadScrollForRawImage.h"
#include "ui/widgets/UVScroll.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Matrix4x4;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// The quad of a raw image 200 × 100 around its pivot: corners 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right, with the whole texture.
engine::VertexHelper Quad() {
    engine::VertexHelper vh;
    const std::array<Vector3, 4> p{{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}}};
    const std::array<Vector4, 4> uv{{{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}}};
    for (int i = 0; i < 4; ++i) vh.AddVert(p[i], {255, 255, 255, 255}, uv[i]);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}

// Expands the triangles into one vertex per index, six for a quad. Comparing streams keeps the
// tests independent of whether a component shares vertices between its two triangles.
std::vector<UIVertex> Stream(const engine::VertexHelper& vh) {
    std::vector<UIVertex> s;
    vh.GetUIVertexStream(s);
    return s;
}

// Corner at each of the six stream entries of a quad, following triangles 0, 1, 2 and 2, 3, 0.
// Corners 0 and 2 lie on the shared diagonal and so occur twice.
constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};

using QuadTest = testsupport::EngineTest;

TEST_F(QuadTest, TheCornersMoveByTheirOffsetsAndTheTextureRectangleIsInset) {
    auto* quad = GameObject::Create("Card")->AddComponent<UIQuadForRawImage>();
    const std::array<Vector3, 4> corners{{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}}};
    // The test sets no offsets, so these are the ones a new component starts with. The bottom-left
    // corner, for example, goes from (-100, -50) to (-44.8, -39.2).
    const std::array<Vector3, 4> offsets{{{55.2f, 10.8f, 0}, {-19.3f, -27.7f, 0}, {-55.2f, -1.4f, 0}, {21.88f, 58.5f, 0}}};
    // Insets are listed as set and as stored, because ModifyMesh writes the clamped values back
    // into the component's fields.
    struct Case {
        bool modifyUV;
        float x, y;          // insets as set
        float storedX, storedY;
        std::array<Vector2, 4> uv;
    };
    // An inset is taken from both sides: 0.1 and 0.2 leave u from 0.1 to 0.9 and v from 0.2 to
    // 0.8. The negative inset in the second row is clamped to 0, which leaves v at its full range.
    const Case cases[] = {
        {true, 0.1f, 0.2f, 0.1f, 0.2f, {{{0.1f, 0.2f}, {0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.2f}}}},
        // 0.7 is clamped to 0.5: the rectangle collapses to the vertical centre line.
        {true, 0.7f, -0.3f, 0.5f, 0, {{{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}}}},
        // The control's own coordinates stay, the insets are not even clamped.
        {false, 0.7f, 0, 0.7f, 0, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        quad->modifyUV = c.modifyUV;
        quad->uvXOffset = c.x;
        quad->uvYOffset = c.y;
        // Each case needs a fresh quad, since the corner offsets are added to the positions the
        // mesh already has.
        engine::VertexHelper vh = Quad();
        quad->ModifyMesh(vh);
        EXPECT_FLOAT_EQ(quad->uvXOffset, c.storedX);
        EXPECT_FLOAT_EQ(quad->uvYOffset, c.storedY);
        const std::vector<UIVertex> s = Stream(vh);
        ASSERT_EQ(s.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            const int k = kCorner[i];
            EXPECT_FLOAT_EQ(s[i].position.x, corners[k].x + offsets[k].x) << i;
            EXPECT_FLOAT_EQ(s[i].position.y, corners[k].y + offsets[k].y) << i;
            EXPECT_FLOAT_EQ(s[i].uv0.x, c.uv[k].x) << i;
            EXPECT_FLOAT_EQ(s[i].uv0.y, c.uv[k].y) << i;
        }
    }
}

TEST_F(QuadTest, TheScrollWindowIsHalfTheTextureFromItsClampedLeftEdge) {
    auto* scroll = GameObject::Create("Strip")->AddComponent<UIQuadScrollForRawImage>();
    // Each pair is the progress set and the left edge expected. The window is 0.5 wide, so its
    // left edge stops at 0.5: progress 0.8 would otherwise reach 1.3, past the texture's right
    // side.
    for (auto [progress, left] : std::vector<std::pair<float, float>>{{0, 0}, {0.3f, 0.3f}, {0.8f, 0.5f}, {-1, 0}}) {
        SCOPED_TRACE(progress);
        scroll->SetScrollProgress(progress);
        EXPECT_FLOAT_EQ(scroll->GetScrollProgress(), progress) << "stored as given until the rebuild";
        // ModifyMesh does the clamping, so the getter gives the raw value before this call and the
        // clamped one after it.
        engine::VertexHelper vh = Quad();
        scroll->ModifyMesh(vh);
        EXPECT_FLOAT_EQ(scroll->GetScrollProgress(), left);
        const std::vector<UIVertex> s = Stream(vh);
        ASSERT_EQ(s.size(), 6u);
        // Entries 0, 1, 2 and 4 of the stream are the four different corners; 3 and 5 repeat
        // corners 2 and 0.
        EXPECT_FLOAT_EQ(s[0].uv0.x, left);       // bottom-left
        EXPECT_FLOAT_EQ(s[1].uv0.y, 1);          // top-left
        EXPECT_FLOAT_EQ(s[2].uv0.x, left + 0.5f);  // top-right
        EXPECT_FLOAT_EQ(s[4].uv0.y, 0);          // bottom-right
    }
}

TEST_F(QuadTest, OnARawImageTheWindowShowsAtTheNextRebuildAndLargerMeshesAreLeftAlone) {
    GameObject* go = GameObject::Create("Strip");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    auto* raw = go->AddComponent<engine::RawImage>();
    raw->SetTexture(engine::Texture2D::Create(64, 64));
    auto* scroll = go->AddComponent<UIQuadScrollForRawImage>();
    Frames(1);
    scroll->SetScrollProgress(0.8f);
    // Marks the mesh for a rebuild, so that the next frame passes it through the scroll component
    // and the stored progress is clamped.
    raw->SetVerticesDirty();
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->GetScrollProgress(), 0.5f);
    std::vector<float> xs;
    for (const UIVertex& v : raw->canvasRenderer().vertices()) xs.push_back(v.uv0.x);
    ASSERT_FALSE(xs.empty());
    // The smallest and largest u describe the window whatever the order or number of the vertices:
    // 0.8 is clamped to 0.5, and the window ends at 1.
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.end()), 0.5f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 1.0f);

    // Two quads (a sliced picture): nothing to do with one set of corners.
    engine::VertexHelper two = Quad();
    // A second quad brings the stream to 12 entries, more than the one quad both components work
    // on. Its size does not matter, so all its corners sit at the origin.
    for (int i = 0; i < 4; ++i) two.AddVert({0, 0, 0}, {255, 255, 255, 255}, {});
    two.AddTriangle(4, 5, 6);
    two.AddTriangle(6, 7, 4);
    const std::vector<UIVertex> before = Stream(two);
    scroll->ModifyMesh(two);
    auto* quad = go->AddComponent<UIQuadForRawImage>();
    quad->ModifyMesh(two);
    const std::vector<UIVertex> after = Stream(two);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].position, before[i].position) << i;
}

// Gives the material tests a shader with the two textures and the progress value that the scroll
// switch writes, and renderers that each start on a shared material of their own.
class MeshTextureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shader = engine::Shader::Register("Test/ScrollSwitch", {{"_BeforeTex", engine::ShaderPropertyType::Texture, {}},
                                                                {"_AfterTex", engine::ShaderPropertyType::Texture, {}},
                                                                {"_Progress", engine::ShaderPropertyType::Float, {}}});
    }
    engine::MeshRenderer* MeshObject(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create(shader));
        return renderer;
    }
    std::shared_ptr<engine::Shader> shader;
};

// Runs 4 s in 40 frames. The x offset totals -2.8 and is kept as -0.8, the y offset totals 1.8 and
// is kept as 0.8; whole textures are dropped and the sign stays, so x lies above -1 up to 0 and y
// from 0 to below 1.
TEST_F(MeshTextureTest, UVScrollKeepsTheOffsetWithinOneTextureKeepingItsSign) {
    engine::MeshRenderer* renderer = MeshObject("Water");
    const std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
    auto* scroll = renderer->gameObject()->AddComponent<UVScroll>();
    scroll->scrollSpeed = {-0.7f, 0.45f};
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.1f);
        EXPECT_GT(scroll->uvOffset.x, -1);
        EXPECT_LE(scroll->uvOffset.x, 0);
        EXPECT_GE(scroll->uvOffset.y, 0);
        EXPECT_LT(scroll->uvOffset.y, 1);
        // Checked after each frame, so the material has to follow the field without lagging a
        // frame behind.
        EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), scroll->uvOffset);
    }
    EXPECT_NEAR(scroll->uvOffset.x, -0.8f, 1e-3f) << "-0.7 × 4 s";
    EXPECT_NEAR(scroll->uvOffset.y, 0.8f, 1e-3f) << "0.45 × 4 s";
    EXPECT_NE(scroll->material, shared);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (Vector2{0, 0})) << "the renderer's own copy scrolls";
}

TEST_F(MeshTextureTest, TheSwitchTweensItsOwnCopyAndOnlyCallsBackWithoutBothTextures) {
    engine::MeshRenderer* renderer = MeshObject("Poster");
    auto templateMaterial = engine::Material::Create(shader);
    GameObject* go = renderer->gameObject();
    // The object stays inactive until the template is assigned, because the component makes its
    // own copy of the material when it wakes.
    go->SetActive(false);
    auto* sw = go->AddComponent<MeshTextureScrollSwitch>();
    sw->material = templateMaterial;
    go->SetActive(true);
    ASSERT_TRUE(sw->material);
    EXPECT_NE(sw->material, templateMaterial);

    auto before = engine::Texture2D::Create(8, 8), after = engine::Texture2D::Create(8, 8);
    int calls = 0;
    // With one texture missing the callback runs inside StartEffect itself, no frame needed, and
    // neither the textures nor the renderer's material are touched.
    sw->StartEffect(before, nullptr, 1, DelegateUtils::VoidDelegate([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sw->material->GetTexture("_BeforeTex"));
    EXPECT_NE(renderer->sharedMaterial(), sw->material) << "nothing changed";

    float doneAt = -1;
    // Records the time of the callback, which must come one second after the start, give or take a
    // frame of 0.02 s.
    sw->StartEffect(before, after, 1, DelegateUtils::VoidDelegate([&] { doneAt = engine::Time::time(); }));
    EXPECT_EQ(renderer->sharedMaterial(), sw->material);
    EXPECT_EQ(sw->material->GetTexture("_BeforeTex"), before);
    EXPECT_EQ(sw->material->GetTexture("_AfterTex"), after);
    // 25 frames of 0.02 s make 0.5 s, the middle of the tween; the 30 that follow bring it to 1.1
    // s, past its end.
    Frames(25, 0.02f);
    EXPECT_GT(sw->material->GetFloat("_Progress"), 0);
    EXPECT_LT(sw->material->GetFloat("_Progress"), 1);
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(sw->material->GetFloat("_Progress"), 1);
    EXPECT_NEAR(doneAt, 1.0f, 0.021f);
    // The tween wrote to the copy only; other users of the template would otherwise see its
    // progress change.
    EXPECT_FLOAT_EQ(templateMaterial->GetFloat("_Progress"), 0);

    GameObject* bare = GameObject::Create("Bare");
    // This object is active, so the component wakes at once, before a material could be assigned,
    // and logs the error.
    bare->AddComponent<MeshTextureScrollSwitch>();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "MeshTextureScrollSwitch material is null."), 1);
}

TEST_F(MeshTextureTest, TheHolderSwapsBetweenTheOwnAndTheAlternativeMaterial) {
    engine::MeshRenderer* renderer = MeshObject("Screen");
    const std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
    auto* holder = renderer->gameObject()->AddComponent<MeshRenderMaterialHolder>();
    holder->material = engine::Material::Create(shader);
    // The holder fills this field as soon as it is added, before any swap, so there is a material
    // to go back to.
    ASSERT_TRUE(holder->origianlMaterial);
    EXPECT_NE(holder->origianlMaterial, shared) << "the renderer's own instance";
    holder->UseNewMaterial();
    // The very same object must come back: a renderer that made another copy here would cut the
    // holder's material off from what is drawn.
    EXPECT_EQ(renderer->material(), holder->material);
    holder->UseOriginalMaterial();
    EXPECT_EQ(renderer->material(), holder->origianlMaterial);
}

// Texture matrices: [row, column], column vectors, translation in column 3.
Matrix4x4 Diag(float a, float b, float c, float d) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = a;
    m(1, 1) = b;
    m(2, 2) = c;
    m(3, 3) = d;
    return m;
}

// With no speeds set the matrices keep x and y and put 0 on the z diagonal. Both masks then scroll
// at the same speed over the same time, and only the v3 variant wraps the distance.
TEST_F(MeshTextureTest, TextureMatricesDefaultToTheFlatDiagonalAndFollowGameTime) {
    engine::MeshRenderer* renderer = MeshObject("Portal");
    auto* mask = renderer->gameObject()->AddComponent<TransformMask>();
    auto* v3 = MeshObject("Portal3")->gameObject()->AddComponent<TransformMask_v3>();
    Frames(1);
    for (const char* name : {"_FirstTex_MAT", "_SecondTex_MAT"})
        EXPECT_EQ(mask->material->GetMatrix(name), Diag(1, 1, 0, 1)) << name;
    for (const char* name : {"_FirstTex_MAT", "_SecondTex_MAT", "_ThirdTex_MAT"})
        EXPECT_EQ(v3->material->GetMatrix(name), Diag(1, 1, 0, 1)) << name;
    EXPECT_EQ(mask->material, renderer->material());

    // Scrolling at (100, 0) moves one texture unit per second: without bound, or wrapped.
    mask->translationSpeed_1 = {100, 0};
    v3->translationSpeed_1 = {100, 0};
    // These 45 frames add 2.25 s to the first one, enough to pass two whole textures and tell the
    // unbounded offset from the wrapped one: about 2.28 against 0.28.
    Frames(45, 0.05f);  // game time about 2.28 s
    const float t = engine::Time::time();
    EXPECT_NEAR(mask->translation(0, 3), 0, 1e-6f) << "the working matrix holds set 2, computed last";
    EXPECT_NEAR(mask->mainTexMat(0, 3), t, 1e-4f);
    EXPECT_NEAR(v3->mainTexMat(0, 3), t - std::floor(t), 1e-4f);
    EXPECT_GT(mask->mainTexMat(0, 3), 2);
    EXPECT_LT(v3->mainTexMat(0, 3), 1);
    EXPECT_EQ(mask->material->GetMatrix("_FirstTex_MAT"), mask->mainTexMat);

    // Time standing still stops the animation.
    engine::Time::SetTimeScale(0);
    // Taken after the time scale drops to 0, so the ten frames that follow must leave the matrix
    // exactly as it is.
    const Matrix4x4 frozen = mask->mainTexMat;
    Frames(10, 0.05f);
    EXPECT_EQ(mask->mainTexMat, frozen);
    // The time scale is global engine state, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(MeshTextureTest, TheMatrixIsCentreRotationScaleScrollAndBackInThatOrder) {
    // t = 0: scale (2, 3), a turn of 90 degrees about (0.5, 0.5). The point (1, 0) goes to
    // P R S P⁻¹ (1, 0) = P R S (0.5, -0.5) = P R (1, -1.5) = P (1.5, 1) = (2, 1.5).
    Matrix4x4 translation, centre, interm;
    // Time and both speeds are 0, which leaves only the fixed angle of 90 degrees and the scale.
    // The three matrices are work space owned by the caller.
    const Matrix4x4 m = texture_matrix::Compute(0, {0.5f, 0.5f}, 0, 90, {2, 3}, {0, 0}, false,
                                                {translation, centre, interm});
    // Applies the matrix to the point (1, 0); the terms of column 1 are left out because y is 0.
    const float x = m(0, 0) * 1 + m(0, 3), y = m(1, 0) * 1 + m(1, 3);
    EXPECT_NEAR(x, 2, 1e-5f);
    EXPECT_NEAR(y, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(centre(0, 3), 0.5f);
    // The last work matrix ends up holding the full product, the same as the returned one.
    EXPECT_EQ(interm, m);

    // The reduction by 360 keeps the sign.
    for (auto [degrees, reduced] : std::vector<std::pair<float, float>>{{-370, -10}, {370, 10}, {-10, -10}, {720, 0}})
        EXPECT_FLOAT_EQ(texture_matrix::AngleDegrees(0, 0, degrees, true), reduced) << degrees;
    // 2 s at 100 degrees per second plus -370 gives -170. The flag is off, so nothing is reduced;
    // taking -370 down to -10 first would have given 190.
    EXPECT_FLOAT_EQ(texture_matrix::AngleDegrees(2, 100, -370, false), -170);
}

TEST_F(MeshTextureTest, AStaticMaskKeepsTheMatricesOfItsStart) {
    auto* mask = MeshObject("Sign")->gameObject()->AddComponent<TransformMask>();
    // Set before the first frame, in which Start computes the matrices that a static mask then
    // keeps.
    mask->IsStatic = true;
    mask->rotationSpeed_1 = 90;
    Frames(20, 0.05f);
    const float startedAt = 0.05f;  // Start runs in the first frame
    // 0.05 s at 90 degrees per second is 4.5 degrees. A mask that kept turning would stand at 90
    // degrees after the 20 frames, with a cosine near 0 instead of near 1.
    const float a = startedAt * 90 * 3.14159265f / 180;
    EXPECT_NEAR(mask->mainTexMat(0, 0), std::cos(a), 1e-4f);
    EXPECT_NEAR(mask->material->GetMatrix("_FirstTex_MAT")(1, 0), std::sin(a), 1e-4f);
}

}  // namespace
