/*
 * Checks the blur components by reading the graphics log instead of comparing pixels, and by
 * counting the temporary render textures still taken. A blur is switched on, the logged blits give
 * its passes, sizes and parameters, and the count shows whether each texture went back to the
 * pool. The raw image keeps its blur in a render texture while it is shown, whereas the image
 * reads it back into a sprite. The radial blur is driven by a progress value or by a timed effect.
 * Tests clear the log before the step they measure, since it keeps growing otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/EngineFixture.h"
#include "ui/effects/UIBlurImage.h"
#include "ui/effects/UIBlurRawImage.h"
#include "ui/effects/UIBlurRawImageRadial.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Graphics;
using engine::GraphicsCommand;
using engine::RenderTexture;

// The blits made through a material, in order.
std::vector<GraphicsCommand> MaterialBlits() {
    // Blits without a material are plain copies and are left out, so the index in the result is
    // the index of the blur pass. The commands are copied, so they outlast a later ClearLog.
    std::vector<GraphicsCommand> out;
    for (const GraphicsCommand& c : Graphics::log())
        if (c.kind == GraphicsCommand::Kind::Blit && c.material) out.push_back(c);
    return out;
}

class BlurTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shader = engine::Shader::Register("Test/UIBlur", {{"_Parameter", engine::ShaderPropertyType::Vector, {}}}, 5);
        // The size matters to the checks: reduced by a down sample of 1, 512 by 256 becomes 256 by
        // 128.
        picture = engine::Texture2D::Create(512, 256);
        picture->SetName("picture");
    }

    // A raw image with the blur; the fields are set before the component wakes.
    UIBlurRawImage* MakeRawBlur(std::shared_ptr<engine::Shader> blurShader, int downSample = 1,
                                UIBlur::BlurType type = UIBlur::BlurType::StandardGauss) {
        GameObject* go = GameObject::Create("Background");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>()->SetTexture(picture);
        auto* blur = go->AddComponent<UIBlurRawImage>();
        blur->mBlurShader = std::move(blurShader);
        blur->mDownSample = downSample;
        blur->mBlurType = type;
        // Activation wakes the component, which then looks for its shader; a null one is reported
        // and disables it at this point.
        go->SetActive(true);
        return blur;
    }

    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Texture2D> picture;
};

// A blur is one reducing pass followed by two rounds of two passes. The two types share pass 0 and
// differ in the pair they repeat, 1 and 2 or 3 and 4.
TEST_F(BlurTest, TheBlurRunsAtReducedSizeThroughTheFivePassesAndBalancesThePool) {
    struct Case {
        UIBlur::BlurType type;
        std::vector<int> passes;
    };
    for (const Case& c : {Case{UIBlur::BlurType::StandardGauss, {0, 1, 2, 1, 2}},
                          Case{UIBlur::BlurType::SgxGauss, {0, 3, 4, 3, 4}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UIBlurRawImage* blur = MakeRawBlur(shader, 1, c.type);
        Graphics::ClearLog();
        // Taken before the blur, so the checks measure the change in the pool and do not depend on
        // what was taken earlier.
        const int before = RenderTexture::temporaryCount();
        blur->SetBlur(true, -1);

        const std::vector<GraphicsCommand> blits = MaterialBlits();
        ASSERT_EQ(blits.size(), 5u);
        // Size -1 stands for 3, and the down sample of 1 halves it to 1.5. The second round adds
        // 1, giving 2.5. The y component carries the same value negated.
        const std::vector<float> parameterX = {1.5f, 1.5f, 1.5f, 2.5f, 2.5f};
        for (size_t i = 0; i < blits.size(); ++i) {
            EXPECT_EQ(blits[i].pass, c.passes[i]) << i;
            EXPECT_EQ(blits[i].destWidth, 256) << i;
            EXPECT_EQ(blits[i].destHeight, 128) << i;
            EXPECT_FLOAT_EQ(blits[i].materialState->GetVector("_Parameter").x, parameterX[i]) << i;
            EXPECT_FLOAT_EQ(blits[i].materialState->GetVector("_Parameter").y, -parameterX[i]) << i;
        }
        // The first pass reads the picture at full width; only its target is reduced. The texture
        // finally shown has the full 512 by 256 again.
        EXPECT_EQ(blits[0].sourceWidth, 512);

        auto shown = std::dynamic_pointer_cast<RenderTexture>(blur->rawImage->texture());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name(), "ui_blur_generated_blur_texture");
        EXPECT_EQ(shown->width(), 512);
        EXPECT_EQ(shown->height(), 256);
        EXPECT_TRUE(blur->IsUsingBlurTexture());
        EXPECT_EQ(RenderTexture::temporaryCount(), before + 1) << "only the shown blur is still taken";

        blur->SetBlur(false, -1);
        EXPECT_EQ(blur->rawImage->texture(), picture);
        EXPECT_EQ(RenderTexture::temporaryCount(), before);
        engine::DestroyImmediate(blur->gameObject());
    }
}

TEST_F(BlurTest, TheSizeDefaultsToThreeForMinusOneAndZero) {
    // A down sample of 0 leaves the size unscaled, so x of the first pass is the size itself: 3
    // for -1 and for 0, and 5 for 5.
    UIBlurRawImage* blur = MakeRawBlur(shader, 0);
    for (auto [given, used] : std::vector<std::pair<float, float>>{{-1, 3}, {0, 3}, {5, 5}}) {
        Graphics::ClearLog();
        blur->SetBlur(true, given);
        const std::vector<GraphicsCommand> blits = MaterialBlits();
        ASSERT_FALSE(blits.empty());
        EXPECT_FLOAT_EQ(blits[0].materialState->GetVector("_Parameter").x, used) << given;
    }
}

TEST_F(BlurTest, ASecondBlurIsMadeFromTheUnblurredPictureAndTheFirstGoesBack) {
    UIBlurRawImage* blur = MakeRawBlur(shader);
    const int before = RenderTexture::temporaryCount();
    blur->SetBlur(true, -1);
    std::shared_ptr<engine::Texture> first = blur->rawImage->texture();
    Graphics::ClearLog();
    blur->SetBlur(true, -1);
    // Reads the whole log and not MaterialBlits, because the copy that starts a blur need not go
    // through a material.
    ASSERT_FALSE(Graphics::log().empty());
    EXPECT_EQ(Graphics::log()[0].source, picture.get()) << "the copy starts from the picture, not the first blur";
    EXPECT_NE(blur->rawImage->texture(), first);
    // Still one above the start: the second blur took a texture and the first was given back,
    // although the blur was never switched off in between.
    EXPECT_EQ(RenderTexture::temporaryCount(), before + 1);

    // Not blurred: switching off changes nothing.
    blur->SetBlur(false, -1);
    // The second call finds no blur to undo. It must keep the picture and must not return the
    // texture twice, which would push the count below its start.
    blur->SetBlur(false, -1);
    EXPECT_EQ(blur->rawImage->texture(), picture);
    EXPECT_EQ(RenderTexture::temporaryCount(), before);
}

TEST_F(BlurTest, AReplacedOrStillShownBlurTextureGoesBackToThePool) {
    UIBlurRawImage* blur = MakeRawBlur(shader);
    const int before = RenderTexture::temporaryCount();
    blur->SetBlur(true, -1);
    auto other = engine::Texture2D::Create(8, 8);
    blur->rawImage->SetTexture(other);
    // The component is not told about the replacement; it notices on its next frame and then gives
    // its own texture back, leaving the new one shown.
    Frames(1);
    EXPECT_EQ(RenderTexture::temporaryCount(), before) << "a feature replaced the blur";
    EXPECT_FALSE(blur->lastBlurTexture);

    blur->SetBlur(true, -1);
    EXPECT_EQ(RenderTexture::temporaryCount(), before + 1);
    // Destroyed with the blur still on, so the component itself has to return the texture; no
    // frame follows in which it could be done later.
    engine::DestroyImmediate(blur->gameObject());
    EXPECT_EQ(RenderTexture::temporaryCount(), before) << "the blur shown at destruction";
}

TEST_F(BlurTest, AStoredMaterialIsCopiedAndOnlyTheCopiesAreDestroyed) {
    // A template's material, of an earlier load of the same shader, shared by two copies.
    auto stored = engine::Material::Create(shader);
    stored->SetName("blur material");
    stored->SetFloat("_Weight", 5);
    // Registers the name again after the stored material was made, so the material and the
    // components come from different registrations. Comparing shaders by pointer could miss the
    // match, and the weight of 5 would be lost.
    shader = engine::Shader::Register("Test/UIBlur", {{"_Parameter", engine::ShaderPropertyType::Vector, {}}}, 5);
    std::vector<GameObject*> copies;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("Background");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>()->SetTexture(picture);
        auto* blur = go->AddComponent<UIBlurRawImage>();
        blur->mBlurShader = shader;
        // Both components start with the same stored material. Waking must replace it with a copy,
        // or destroying one component would take the material away from the other and from the
        // template.
        blur->mBlurMaterial = stored;
        go->SetActive(true);
        ASSERT_NE(blur->mBlurMaterial, nullptr);
        EXPECT_NE(blur->mBlurMaterial, stored) << "its own copy";
        EXPECT_FLOAT_EQ(blur->mBlurMaterial->GetFloat("_Weight"), 5) << "of the stored material, by the shader's name";
        copies.push_back(go);
    }
    // With one copy gone, the stored material and the other component's material must both live
    // on, and the remaining component must still blur.
    engine::Destroy(copies[0]);
    Frames(1);
    EXPECT_TRUE(engine::IsAlive(stored.get()));
    auto* left = copies[1]->GetComponent<UIBlurRawImage>();
    EXPECT_TRUE(engine::IsAlive(left->mBlurMaterial.get()));
    left->SetBlur(true, -1);
    EXPECT_FALSE(MaterialBlits().empty());
    // The pointers are compared, so a blit drawn with the stored material instead of the copy
    // would fail here.
    for (const GraphicsCommand& c : MaterialBlits()) EXPECT_EQ(c.material, left->mBlurMaterial.get());
    left->SetBlur(false, -1);
    engine::Destroy(copies[1]);
    Frames(1);
    EXPECT_TRUE(engine::IsAlive(stored.get()));
}

// A missing shader costs one error at waking. After that SetBlur leaves the picture as it is and
// takes nothing from the pool, and generating a texture gives an empty result.
TEST_F(BlurTest, WithoutAShaderTheComponentIsDisabledAndNothingIsApplied) {
    UIBlurRawImage* blur = MakeRawBlur(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Missing shader in "), 1);
    EXPECT_FALSE(blur->enabled());
    blur->SetBlur(true, -1);
    EXPECT_EQ(blur->rawImage->texture(), picture);
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    EXPECT_FALSE(blur->GenerateBlurTextureFrom(nullptr, 3));
}

TEST_F(BlurTest, AnImageShowsABlurredSpriteOfTheSameRegionUntilItsSpriteIsReplaced) {
    GameObject* go = GameObject::Create("Icon");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    // The sprite covers just a part of the picture. The blurred texture is as wide as the whole
    // picture, so the same rectangle still cuts out the same region.
    auto original = engine::Sprite::Create(picture, {64, 32, 128, 64}, {0.5f, 0.5f});
    image->SetSprite(original);
    auto* blur = go->AddComponent<UIBlurImage>();
    blur->mBlurShader = shader;
    go->SetActive(true);

    blur->SetBlur(true, -1);
    std::shared_ptr<engine::Sprite> blurred = image->sprite();
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->name(), "ui_blur_image_genrated_blur_sprite");
    EXPECT_EQ(blurred->rect(), original->rect());
    EXPECT_EQ(blurred->texture()->width(), 512);
    // Unlike the raw image, which keeps one render texture while its blur is shown, the image
    // holds none even with the blur on.
    EXPECT_EQ(RenderTexture::temporaryCount(), 0) << "the pixels were read back and the render texture returned";
    EXPECT_TRUE(blur->IsUsingBlurSprite());

    // Blurring again blurs the original, and the earlier blur sprite and its texture go.
    std::shared_ptr<engine::Texture2D> firstTexture = blurred->texture();
    // The earlier sprite and its texture go inside this call, without a frame. The original must
    // stay remembered; otherwise the blur sprite would be taken for it and switching off could not
    // restore the picture.
    blur->SetBlur(true, -1);
    EXPECT_FALSE(blurred->IsAlive());
    EXPECT_FALSE(firstTexture->IsAlive());
    EXPECT_EQ(blur->originalSprite, original);

    blur->SetBlur(false, -1);
    EXPECT_EQ(image->sprite(), original);

    blur->SetBlur(true, -1);
    std::shared_ptr<engine::Sprite> shown = image->sprite();
    // A sprite set from outside is noticed on the next frame, so the blur sprite is still alive
    // directly after the call.
    image->SetSprite(engine::Sprite::Create(picture, {0, 0, 16, 16}, {0.5f, 0.5f}));
    EXPECT_TRUE(shown->IsAlive());
    Frames(1);
    EXPECT_FALSE(shown->IsAlive()) << "the replaced blur sprite goes on the next frame";
}

TEST_F(BlurTest, BlurOnAwakeBlursAtTheEndOfTheFirstFrame) {
    GameObject* go = GameObject::Create("Background");
    go->SetActive(false);
    go->AddComponent<engine::RawImage>()->SetTexture(picture);
    auto* blur = go->AddComponent<UIBlurRawImage>();
    blur->mBlurShader = shader;
    blur->blurOnAwake = true;
    go->SetActive(true);
    // Waking alone does not blur yet; the texture appears once the first frame has run.
    EXPECT_FALSE(blur->IsUsingBlurTexture());
    Frames(1);
    EXPECT_TRUE(blur->IsUsingBlurTexture());
}

class RadialBlurTest : public BlurTest {
protected:
    void SetUp() override {
        BlurTest::SetUp();
        // Registered before the component is added, because the component looks its shader up by
        // name and the object is not kept inactive here as in MakeRawBlur.
        radialShader = engine::Shader::Register("QVN/UI/UIBlurRadial",
                                                {{"Intensity", engine::ShaderPropertyType::Float, {}},
                                                 {"MovX", engine::ShaderPropertyType::Float, {}},
                                                 {"MovY", engine::ShaderPropertyType::Float, {}},
                                                 {"Radius", engine::ShaderPropertyType::Int, {}},
                                                 {"BlurWidth", engine::ShaderPropertyType::Float, {}}});
        GameObject* go = GameObject::Create("StoryBackground");
        go->AddComponent<engine::RawImage>()->SetTexture(picture);
        radial = go->AddComponent<UIBlurRawImageRadial>();
    }
    std::shared_ptr<engine::Shader> radialShader;
    UIBlurRawImageRadial* radial = nullptr;
};

TEST_F(RadialBlurTest, ProgressSetsTheRadiusAndDrawsIntoOneRenderTexture) {
    EXPECT_EQ(radial->SCShader, radialShader) << "found by name";
    radial->sourceTexture = picture;
    radial->textureSize = {320, 180};
    // The radius follows 150 times the progress with 1 as its lowest value: 0 gives 1, 0.5 gives
    // 75 and 1 gives 150.
    for (auto [value, radius] : std::vector<std::pair<float, int>>{{0, 1}, {0.5f, 75}, {1, 150}}) {
        Graphics::ClearLog();
        radial->SetProgress(value);
        EXPECT_EQ(radial->Radius, radius) << value;
        const std::vector<GraphicsCommand> blits = MaterialBlits();
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0].materialState->GetInt("Radius"), radius);
        EXPECT_FLOAT_EQ(blits[0].materialState->GetFloat("Intensity"), 0.125f);
        EXPECT_FLOAT_EQ(blits[0].materialState->GetFloat("MovX"), 0.5f);
        EXPECT_EQ(blits[0].destName, "temp_rt_by_UIBlurRawImageRadial");
        EXPECT_EQ(blits[0].destWidth, 320);
    }
    // Three draws have been made but one texture is taken, so SetProgress reuses it; destroying
    // the component gives it back.
    EXPECT_EQ(RenderTexture::temporaryCount(), 1);
    EXPECT_EQ(radial->rawImage->texture(), radial->renderTexture);
    engine::DestroyImmediate(radial->gameObject());
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
}

// The effect grows for 1.2 seconds, calls the first delegate, shrinks for 0.6 seconds and calls
// the second, so the calls are due at 1.2 and 1.8.
TEST_F(RadialBlurTest, TheEffectGrowsSwapsThePictureAndShrinks) {
    auto after = engine::Texture2D::Create(512, 256);
    float outAt = -1, completedAt = -1;
    int outs = 0, completions = 0;
    radial->StartEffect(
        picture, {512, 256}, 1.2f, 0.6f,
        DelegateUtils::VoidDelegate([&] {
            ++outs;
            outAt = engine::Time::time();
        }),
        DelegateUtils::VoidDelegate([&] {
            ++completions;
            completedAt = engine::Time::time();
        }));
    Frames(30, 0.02f);
    // 30 frames of 0.02 make 0.6 seconds, still within the growth. The 120 frames after it reach 3
    // seconds, well past the end, so a repeated call would show in the counters.
    radial->SetAfterTexture(after);  // the new background arrives mid-way
    Frames(120, 0.02f);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(completions, 1);
    // These are absolute times, so they hold only if the clock stands at 0 when the effect starts.
    // The tolerances allow about one frame for the first call and two for the second.
    EXPECT_NEAR(outAt, 1.2f, 0.021f);
    EXPECT_NEAR(completedAt, 1.8f, 0.041f);
    EXPECT_EQ(radial->sourceTexture, after);
    EXPECT_FLOAT_EQ(radial->progress, 0);
    // At the end the effect returns its render texture by itself; here the component is not
    // destroyed.
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    EXPECT_FALSE(radial->renderTexture);
}

TEST_F(RadialBlurTest, WithoutAMaterialOnlyTheCompletionIsCalledAtOnce) {
    // Without the shader there is no material to draw with, so StartEffect skips the effect and
    // completes inside the call, before a frame is stepped.
    radial->SCShader = nullptr;
    int outs = 0, completions = 0;
    radial->StartEffect(picture, {64, 64}, 1, 1, DelegateUtils::VoidDelegate([&] { ++outs; }),
                        DelegateUtils::VoidDelegate([&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    // 90 frames of 0.05 make 4.5 seconds, longer than the two seconds asked for, so a late first
    // delegate or a second completion would be caught.
    Frames(90, 0.05f);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
