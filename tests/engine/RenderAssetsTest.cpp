/*
 * Checks the rendering assets through their public calls: the pool of temporary render textures,
 * the log that blits and pixel reads leave, shaders and the materials built on them, renderers'
 * material copies, sprites and texture pixels. Nothing here looks at a drawn image; results are
 * read back from getters, counters, the command log and the console. The pool's counters, the
 * shader registry and the command log are reached through static calls, so the exact totals
 * expected here hold only when each test starts from a fresh engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class RenderAssets : public testsupport::EngineTest {};

TEST_F(RenderAssets, TemporaryRenderTexturesBalanceAndAreReused) {
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    auto a = RenderTexture::GetTemporary(512, 256, 0, RenderTextureFormat::ARGB32);
    auto b = RenderTexture::GetTemporary(256, 128, 0, RenderTextureFormat::ARGB32);
    a->SetName("first");
    EXPECT_EQ(RenderTexture::temporaryCount(), 2);
    // A release moves the texture from the count in use to the idle ones: 2 in use become 1, with
    // 1 pooled. The test still holds `a`, so the comparison with `c` below is between live
    // objects, not a recycled address.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporaryCount(), 1);
    EXPECT_EQ(RenderTexture::pooledCount(), 1);

    // Same size and format: the idle one comes back, fresh.
    auto c = RenderTexture::GetTemporary(512, 256, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(c, a);
    // The name set before the release is gone, so a reused texture carries nothing over from its
    // previous user.
    EXPECT_EQ(c->name(), "");
    // Another format: a new one.
    auto d = RenderTexture::GetTemporary(512, 256, 0, RenderTextureFormat::ARGBHalf);
    EXPECT_NE(d, a);
    // In use now are b, c and d; a and c are one texture.
    EXPECT_EQ(RenderTexture::temporaryCount(), 3);

    // Giving one back twice, or one that never came from the pool, is an error and keeps the
    // balance.
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(RenderTexture::Create(4, 4));
    RenderTexture::ReleaseTemporary(nullptr);
    // The two errors are the second release of b and the texture made with Create; null is ignored
    // without a line. Of the three in use only b has left, so 2 remain.
    EXPECT_EQ(ConsoleCount(LogType::Error, "is not a temporary render texture in use"), 2);
    EXPECT_EQ(RenderTexture::temporaryCount(), 2);
    RenderTexture::ReleaseTemporary(c);
    RenderTexture::ReleaseTemporary(d);
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    // Requests are counted, not textures made: a, b, c and d are four, although c reused a.
    EXPECT_EQ(RenderTexture::temporaryTakenTotal(), 4);

    // A new engine run starts with an empty pool; a texture of the old run does not move the new
    // balance.
    auto old = RenderTexture::GetTemporary(8, 8);
    Engine::Reset();
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    RenderTexture::ReleaseTemporary(old);
    // Had the late release been counted, the balance would now be -1.
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
}

TEST_F(RenderAssets, BlitsAreLoggedWithMaterialPassAndSizes) {
    auto shader = Shader::Register("Test/Blur", {{"_Parameter", ShaderPropertyType::Vector, {}}}, 5);
    auto material = Material::Create(shader);
    auto source = Texture2D::Create(512, 256);
    auto rt = RenderTexture::GetTemporary(256, 128);
    material->SetVector("_Parameter", {1.5f, -1.5f, 0, 0});
    engine::Graphics::Blit(source, rt, material, 1);
    // Changed between the blits on purpose: the first log entry must still read 1.5, which shows
    // that it keeps a snapshot and not the live material.
    material->SetVector("_Parameter", {2.5f, -2.5f, 0, 0});
    engine::Graphics::Blit(rt, nullptr);
    ASSERT_EQ(engine::Graphics::log().size(), 2u);
    const GraphicsCommand& first = engine::Graphics::log()[0];
    EXPECT_EQ(first.source, source.get());
    EXPECT_EQ(first.dest, rt.get());
    EXPECT_EQ(first.destWidth, 256);
    EXPECT_EQ(first.pass, 1);
    EXPECT_EQ(first.shaderName, "Test/Blur");
    // The material's values as they were at the blit.
    EXPECT_EQ(first.materialState->GetVector("_Parameter").x, 1.5f);
    EXPECT_EQ(engine::Graphics::log()[1].material, nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr);  // the last blit went to the screen
    RenderTexture::ReleaseTemporary(rt);
}

TEST_F(RenderAssets, MaterialPropertiesFollowTheShader) {
    EXPECT_NE(Shader::Find("UI/Default"), nullptr);
    // Looked up before registration, so that the later find can only come from the JSON.
    EXPECT_EQ(Shader::Find("QVN/UI/UIBlurRadial"), nullptr);
    auto shader = Shader::RegisterFromJson(R"({"name": "QVN/UI/UIBlurRadial", "properties": [
        {"name": "_MainTex", "type": "Texture"},
        {"name": "_Color", "type": "Color", "default": [1, 0.5, 0, 1]},
        {"name": "Radius", "type": "Int", "default": 100},
        {"name": "_FirstTex_MAT", "type": "Matrix"}]})",
                                           "blur.json");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(Shader::Find("QVN/UI/UIBlurRadial"), shader);
    // One property of unknown type rejects the whole shader, and the error line carries the file
    // name passed in.
    EXPECT_EQ(Shader::RegisterFromJson(R"({"name": "x", "properties": [{"name": "a", "type": "Weird"}]})", "bad.json"),
              nullptr);
    EXPECT_EQ(ConsoleCount(LogType::Error, "bad.json"), 1);

    auto m = Material::Create(shader);
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_FALSE(m->HasProperty("_TintColor"));
    EXPECT_EQ(m->GetColor("_Color"), (Color{1, 0.5f, 0, 1}));  // the shader's default
    EXPECT_EQ(m->GetInt("Radius"), 100);
    // Set by ID and read by name: both reach the same value.
    m->SetInt(Shader::PropertyToID("Radius"), 75);
    EXPECT_EQ(m->GetInt("Radius"), 75);
    EXPECT_EQ(m->GetFloat("Radius"), 75.0f);  // ints and floats share one store
    m->SetColor("_Color", {0, 0, 1, 0.5f});
    EXPECT_EQ(m->GetVector("_Color"), (Vector4{0, 0, 1, 0.5f}));
    Matrix4x4 t = Matrix4x4::identity();
    t(0, 3) = 2;
    m->SetMatrix("_FirstTex_MAT", t);
    EXPECT_EQ(m->GetMatrix("_FirstTex_MAT")(0, 3), 2);
    auto tex = Texture2D::Create(4, 4);
    m->SetMainTexture(tex);
    EXPECT_EQ(m->mainTexture(), tex);
    m->EnableKeyword("B_ON");
    m->EnableKeyword("A_ON");
    m->DisableKeyword("B_ON");
    EXPECT_EQ(m->shaderKeywords(), std::vector<std::string>{"A_ON"});
    // Undeclared properties keep what is set but are not the shader's.
    m->SetFloat("_Other", 3);
    EXPECT_FALSE(m->HasProperty("_Other"));
    EXPECT_EQ(m->GetFloat("_Other"), 3);

    // The copy takes over values, keywords and textures but then stands alone: its Radius of 1
    // leaves the original at 75. The texture itself is shared, not duplicated.
    auto copy = Material::Create(*m);
    copy->SetInt("Radius", 1);
    EXPECT_EQ(m->GetInt("Radius"), 75);
    EXPECT_TRUE(copy->IsKeywordEnabled("A_ON"));
    EXPECT_EQ(copy->mainTexture(), tex);
}

TEST_F(RenderAssets, RendererMaterialIsItsOwnCopyAndDestroyedAssetsReadDead) {
    auto shared = Material::Create(Shader::Find("UI/Default"));
    shared->SetName("Glass");
    auto* go = GameObject::Create("mesh");
    auto* r = go->AddComponent<MeshRenderer>();
    auto* other = GameObject::Create("other")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    other->SetSharedMaterial(shared);
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Glass (Instance)");
    EXPECT_EQ(r->material(), own);  // made once
    // Written to r's own copy, so the other renderer still reads white from the shared material.
    own->SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(other->sharedMaterial()->GetColor("_Color"), (Color{1, 1, 1, 1}));
    go->SetActive(false);
    EXPECT_FALSE(r->isActiveAndEnabled());

    auto sprite = Sprite::Create(Texture2D::Create(64, 32), {8, 0, 32, 16}, {0.5f, 0.5f}, 100, {1, 2, 3, 4});
    // The pivot is given as a fraction and read in pixels from the sprite rectangle's own corner:
    // 0.5 × 32 = 16 and 0.5 × 16 = 8, without the rectangle's x offset of 8.
    EXPECT_EQ(sprite->pivot(), (Vector2{16, 8}));
    EXPECT_EQ(sprite->border(), (Vector4{1, 2, 3, 4}));
    DestroyImmediate(sprite.get());
    EXPECT_FALSE(IsAlive(sprite.get()));
    EXPECT_EQ(sprite->texture()->width(), 64);  // memory stays while held
    // Destroy ends an asset at once: its holder may let it go before the frame ends.
    Material* raw = shared.get();
    // `shared` still owns the memory here, so asking whether `raw` is alive is valid; it must not
    // be used after the reset below.
    Destroy(raw);
    EXPECT_FALSE(IsAlive(raw));
    r->SetSharedMaterial(nullptr);
    other->SetSharedMaterial(nullptr);
    shared.reset();
    Frames(1);
    EXPECT_EQ(ConsoleCount(LogType::Error), 0);
}

TEST_F(RenderAssets, TexturePixelsKeepTheirFormatsPrecision) {
    auto t = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    EXPECT_EQ(t->GetPixel(1, 1), Color::clear());
    // Row by row from the bottom, index = y × width + x: pixel (0, 1) is index 2, blue. In 8 bits
    // 0.5 becomes 127.5, stored as 128.
    std::vector<Color> pixels{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}};
    t->SetPixels(pixels);
    t->Apply();
    EXPECT_EQ(t->applyCount(), 1);
    EXPECT_EQ(t->GetPixel(0, 1), (Color{0, 0, 1, 1}));  // row 1, from the bottom
    EXPECT_EQ(t->GetPixels32()[3], (Color32{128, 128, 128, 128}));
    EXPECT_EQ(t->GetPixel(5, -3), (Color{0, 1, 0, 1}));  // clamped to (1, 0)
    // One colour for four pixels is refused as a whole, so the red at (0, 0) stays.
    t->SetPixels({{1, 1, 1, 1}});  // wrong count
    EXPECT_EQ(ConsoleCount(LogType::Error, "SetPixels"), 1);
    EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 0, 0, 1}));

    auto rgb = Texture2D::Create(1, 1, TextureFormat::RGB24);
    rgb->SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.1f});
    // The format has no alpha, so the 0.1 is dropped and reads as 1.
    EXPECT_EQ(rgb->GetPixel(0, 0).a, 1);
    auto hdr = Texture2D::Create(1, 1, TextureFormat::RGBAFloat);
    hdr->SetPixel(0, 0, {0.123f, 2, 0, 1});
    // A float format keeps values above 1 unclamped.
    EXPECT_EQ(hdr->GetPixel(0, 0).g, 2);

    auto rt = RenderTexture::GetTemporary(2, 2);
    // ReadPixels takes its source from the active render texture, so this has to come first.
    RenderTexture::SetActive(rt);
    t->ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(engine::Graphics::log().back().kind, GraphicsCommand::Kind::ReadPixels);
    EXPECT_EQ(engine::Graphics::log().back().source, rt.get());
    RenderTexture::ReleaseTemporary(rt);
}

}  // namespace
