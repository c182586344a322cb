/*
 * Checks four UI components: one sizes an image to its text, one tweens a material property, one
 * draws a canvas onto a mesh, and one puts sprite textures into materials. A test builds its
 * objects in code, fills in the component's public fields or calls its methods, then activates the
 * object or steps the clock with Frames, and reads the result back from the engine objects. Fields
 * have to be in place before that step, because the component acts on them there. Stepping a frame
 * also carries out deferred Destroy calls, which is how the clean-up at destruction is observed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/LayerMask.h"
#include "engine/base/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/effects/DrawUIOnMeshRender.h"
#include "ui/effects/EffectTextureApply.h"
#include "ui/effects/TextControlImageSize.h"
#include "ui/effects/TextureEffect.h"
#include "ui/widgets/MeshRenderMaterialHolder.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::RectTransform;

// The parent is set without keeping the world position, and the size is applied after that, so the
// child's rectangle is local to its parent. A null parent leaves the object at the root. The
// engine keeps the object alive; a test that loops has to destroy it by hand.
GameObject* RectChild(GameObject* parent, const std::string& name, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name);
    auto* rect = go->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    return go;
}

using TextControlImageSizeTest = testsupport::EngineTest;

// Both sides expect the same width and differ only in anchoring. Twelve characters at 10 units
// each give 120, plus paddings 10 and 12 make 142; the later text of fourteen characters gives 140
// + 22 = 162.
TEST_F(TextControlImageSizeTest, TheImageIsAsWideAsTheTextPlusPaddingsOnTheChosenSide) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        GameObject* label = RectChild(nullptr, "Label", {400, 60});
        GameObject* textGo = RectChild(label, "Text", {200, 40});
        textGo->rectTransform()->SetAnchoredPosition({30, 0});
        auto* text = textGo->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetText("ABCDEFGHIJKL");
        // The widths expected below all rest on this measurement, so the test stops here if the
        // font metrics differ.
        ASSERT_FLOAT_EQ(text->preferredWidth(), 120);
        auto* image = RectChild(label, "Bg", {10, 40})->AddComponent<engine::Image>();

        // The label is switched off while the component is added and its fields are filled, so
        // that activation finds text, image, side and paddings already set. The size is checked
        // right after SetActive(true), without a frame in between.
        label->SetActive(false);
        auto* sizer = label->AddComponent<TextControlImageSize>();
        sizer->text = text;
        sizer->image = image;
        sizer->isAnchoredLeft = left;
        sizer->paddingLeft = 10;
        sizer->paddingRight = 12;
        label->SetActive(true);

        RectTransform* r = image->rectTransform();
        EXPECT_FLOAT_EQ(r->sizeDelta().x, 142);
        EXPECT_FLOAT_EQ(r->sizeDelta().y, 40) << "the height stays";
        EXPECT_EQ(sizer->lastText, "ABCDEFGHIJKL");
        // Text rectangle from -100 to 100 around x 30.
        const float imageLeft = r->anchoredPosition().x - r->pivot().x * 142;
        // The pivot divides the width: its share of the 142 lies left of the anchored position and
        // the rest lies right of it. Working with edges keeps the expectations independent of the
        // pivot in use.
        const float imageRight = r->anchoredPosition().x + (1 - r->pivot().x) * 142;
        if (left) {
            EXPECT_FLOAT_EQ(r->anchorMin().x, 0);
            // The text's left edge is at 30 - 100 = -70, and the left padding moves the image's
            // edge on to -80. On the other side the edge is 100 + 30 + 12 = 142.
            EXPECT_FLOAT_EQ(imageLeft, -100 + 30 - 10) << "inset from the parent's left edge";
        } else {
            EXPECT_FLOAT_EQ(r->anchorMin().x, 1);
            EXPECT_FLOAT_EQ(-imageRight, -(100 + 30 + 12)) << "inset from the parent's right edge";
        }

        // A new string adjusts on the next frame; the same string again does not.
        text->SetText("ABCDEFGHIJKLMN");
        Frames(1);
        EXPECT_FLOAT_EQ(r->sizeDelta().x, 162);
        // A width of 5 serves as a marker: any new adjustment would overwrite it with 162, so
        // finding it unchanged shows that an equal string triggers no work.
        r->SetSizeDelta({5, 40});
        text->SetText("ABCDEFGHIJKLMN");
        Frames(1);
        EXPECT_FLOAT_EQ(r->sizeDelta().x, 5);
        // Removed at once so that the second pass starts without the first pass's label.
        engine::DestroyImmediate(label);
    }
}

// Each test gets an image with a TextureEffect on which InitMaterial has not been called, so it
// can choose whether the effect has a material copy to work on.
class TextureEffectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using engine::ShaderPropertyType;
        // Only _AlphaRX has a default other than zero. That makes a tween that starts from the
        // current value distinguishable from one that starts at 0.
        auto shader = engine::Shader::Register("Test/TextureEffect", {{"_BgBrightness", ShaderPropertyType::Float, {}},
                                                                       {"_AlphaLX", ShaderPropertyType::Float, {}},
                                                                       {"_AlphaRX", ShaderPropertyType::Float, {0.25f, 0, 0, 0}},
                                                                       {"_AlphaTY", ShaderPropertyType::Float, {}},
                                                                       {"_AlphaBY", ShaderPropertyType::Float, {}}});
        source = engine::Material::Create(shader);
        GameObject* go = RectChild(nullptr, "Effect", {100, 100});
        image = go->AddComponent<engine::Image>();
        effect = go->AddComponent<TextureEffect>();
    }
    std::shared_ptr<engine::Material> source;
    engine::Image* image = nullptr;
    TextureEffect* effect = nullptr;
};

// InitMaterial gives the effect its own copy and shows it on the image. SetAnimation then writes
// the brightness at once, moves the chosen property to 1 over half a second, and calls the
// delegate at the end. The source material and the other alpha properties must not move.
TEST_F(TextureEffectTest, AnAlphaPropertyOfTheOwnCopyIsTweenedThenTheActionRuns) {
    effect->InitMaterial(source);
    ASSERT_TRUE(effect->m_InsMat);
    EXPECT_NE(effect->m_InsMat, source);
    EXPECT_EQ(image->material(), effect->m_InsMat);

    float doneAt = -1;
    effect->SetAnimation(TextureEffect::EAlphaChangeFrom::_AlphaRX, 0.8f, 1, 0.5f,
                         DelegateUtils::VoidDelegate([&] { doneAt = engine::Time::time(); }));
    EXPECT_FLOAT_EQ(effect->m_InsMat->GetFloat("_BgBrightness"), 0.8f);
    // Ten frames of 0.02 s reach 0.2 s of the 0.5 s, so the value has to lie strictly between
    // start and end. Twenty more bring the clock to 0.6 s, past the end.
    Frames(10, 0.02f);
    const float midway = effect->m_InsMat->GetFloat("_AlphaRX");
    EXPECT_GT(midway, 0.25f) << "from its current value";
    EXPECT_LT(midway, 1);
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(effect->m_InsMat->GetFloat("_AlphaRX"), 1);
    // The end can only be noticed on a frame, so the tolerance is just over one 0.02 s step.
    EXPECT_NEAR(doneAt, 0.5f, 0.021f);
    EXPECT_FLOAT_EQ(source->GetFloat("_AlphaRX"), 0.25f) << "the template's material stays";
    EXPECT_FLOAT_EQ(effect->m_InsMat->GetFloat("_AlphaLX"), 0);
}

// The two early exits treat the delegate differently: with None it is dropped, while a real
// property without a material copy still runs it immediately, so a caller waiting for the end is
// not left hanging. A null source logs an error and leaves the effect without a copy.
TEST_F(TextureEffectTest, NoneDoesNothingAndWithoutACopyTheActionRunsAtOnce) {
    int calls = 0;
    effect->SetAnimation(TextureEffect::EAlphaChangeFrom::None, 1, 1, 0.5f, DelegateUtils::VoidDelegate([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    effect->SetAnimation(TextureEffect::EAlphaChangeFrom::_AlphaLX, 1, 1, 0.5f,
                         DelegateUtils::VoidDelegate([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    effect->InitMaterial(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "InitMaterial param mat is null."), 1);
    EXPECT_FALSE(effect->m_InsMat);
}

// MakeTarget builds the mesh to draw on and MakeDrawer the UI to be drawn; the drawer finds the
// mesh only through its path string. The materials and components are kept as members so that
// tests can compare them by identity.
class DrawUIOnMeshRenderTest : public testsupport::EngineTest {
protected:
    // Room { Screen (mesh renderer with its material and, when asked, a holder of another) }
    void MakeTarget(bool withHolder) {
        GameObject* room = GameObject::Create("Room");
        GameObject* screen = GameObject::Create("Screen");
        screen->transform()->SetParent(room->transform(), false);
        renderer = screen->AddComponent<engine::MeshRenderer>();
        own = engine::Material::Create(nullptr);
        renderer->SetSharedMaterial(own);
        if (withHolder) {
            // The holder offers a second material, distinct from the renderer's own, so a test can
            // tell which of the two is shown.
            holder = screen->AddComponent<MeshRenderMaterialHolder>();
            alternative = engine::Material::Create(nullptr);
            holder->material = alternative;
        }
    }
    // The camera and canvas are left unconfigured, since setting them up is the drawer's job. The
    // path is assigned before a frame has run, and so before the drawer looks for its target. The
    // Content child is there to show that layers reach the children.
    DrawUIOnMeshRender* MakeDrawer(const std::string& path) {
        GameObject* go = RectChild(nullptr, "PhoneUI", {256, 128});
        camera = go->AddComponent<engine::Camera>();
        canvas = go->AddComponent<engine::Canvas>();
        RectChild(go, "Content", {10, 10});
        auto* drawer = go->AddComponent<DrawUIOnMeshRender>();
        drawer->meshRenderPath = path;
        return drawer;
    }
    engine::MeshRenderer* renderer = nullptr;
    MeshRenderMaterialHolder* holder = nullptr;
    std::shared_ptr<engine::Material> own, alternative;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

// One frame is enough for the whole setup: texture, temporary parent, layers, camera, canvas and
// the mesh's material. DisableDraw and destruction then undo it in two separate stages.
TEST_F(DrawUIOnMeshRenderTest, TheCanvasIsDrawnIntoATextureShownOnTheMesh) {
    MakeTarget(true);
    DrawUIOnMeshRender* drawer = MakeDrawer("Room/Screen");
    Frames(1);
    ASSERT_TRUE(drawer->rt);
    // A root canvas's rectangle is the screen's (1280 × 720) by the time the drawer starts.
    const engine::Vector2 canvasSize = drawer->gameObject()->rectTransform()->sizeDelta();
    EXPECT_EQ(canvasSize, (engine::Vector2{1280, 720}));
    // The texture follows the canvas's size at start, not the 256 × 128 given in MakeDrawer.
    EXPECT_EQ(drawer->rt->width(), 1280);
    EXPECT_EQ(drawer->rt->height(), 720);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 1);
    EXPECT_EQ(drawer->transform()->parent()->gameObject()->name(), "TemporaryForDrawUIOnMeshRender");
    const int layer = engine::LayerMask::NameToLayer("3DUI");
    EXPECT_EQ(drawer->gameObject()->layer(), layer);
    EXPECT_EQ(drawer->transform()->GetChild(0)->gameObject()->layer(), layer);
    EXPECT_EQ(camera->targetTexture(), drawer->rt);
    // The mask holds just the bit of this layer, so the canvas and its children must both be on it
    // to appear in the texture.
    EXPECT_EQ(camera->cullingMask(), 1 << layer);
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), engine::Color::black());
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), -1);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), camera);

    EXPECT_EQ(renderer->material(), alternative);
    EXPECT_EQ(alternative->mainTexture(), drawer->rt);
    // Turning the drawing off empties the holder's material and gives the renderer back the one it
    // had before, while the drawer itself still exists.
    drawer->DisableDraw();
    EXPECT_FALSE(alternative->mainTexture());
    EXPECT_EQ(renderer->material(), holder->origianlMaterial);

    // Destroy takes effect with the next frame, after which the temporary texture must have been
    // given back.
    engine::Destroy(drawer->gameObject());
    Frames(1);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 0);
    EXPECT_TRUE(GameObject::Find("TemporaryForDrawUIOnMeshRender")) << "the parent lives on";
}

// The mesh lookup can fail at three points: no object at the path, no holder on it, or no
// renderer. Each logs its own message once and leaves the mesh's material alone, while the camera
// is still given its texture.
TEST_F(DrawUIOnMeshRenderTest, AMissingTargetOrHolderIsLoggedAndTheMeshStays) {
    struct Case {
        std::string path;
        bool holder;
        std::string error;
    };
    for (const Case& c : {Case{"Room/Missing", true, "DrawUIOnMeshRender: cannot find target at Room/Missing"},
                          Case{"Room/Screen", false, "DrawUIOnMeshRender: cannot find MeshRenderMaterialHolder on Room/Screen"},
                          Case{"Room", true, "DrawUIOnMeshRender: cannot find MeshRender on Room"}}) {
        SCOPED_TRACE(c.path);
        MakeTarget(c.holder);
        const std::shared_ptr<engine::Material> shown = renderer->sharedMaterial();
        DrawUIOnMeshRender* drawer = MakeDrawer(c.path);
        // Cleared just before the frame, so that only messages from the drawer's start are
        // counted.
        ClearConsole();
        Frames(1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(renderer->sharedMaterial(), shown);
        if (!c.holder) {
            EXPECT_EQ(shown, own);
        }
        EXPECT_EQ(camera->targetTexture(), drawer->rt) << "the canvas still renders into its texture";
        // Both trees go before the next case; otherwise a path could resolve to the previous
        // case's Room.
        engine::DestroyImmediate(drawer->gameObject());
        engine::DestroyImmediate(GameObject::Find("Room"));
    }
}

// The component writes its sprites' textures into the materials on the first frame and, at
// destruction, empties only the slots it filled. The table mixes a usable entry with a null
// sprite, an empty list and a null material, all of which must be passed over without disturbing
// the rest.
TEST_F(TextControlImageSizeTest, EffectTexturesFillTheirSlotsAndEmptyThemAtDestruction) {
    auto shader = engine::Shader::Register("Test/EffectMask", {{"_MaskTex", engine::ShaderPropertyType::Texture, {}},
                                                               {"_NoiseTex", engine::ShaderPropertyType::Texture, {}}});
    auto mat = engine::Material::Create(shader);
    auto untouched = engine::Material::Create(shader);
    auto keep = engine::Texture2D::Create(4, 4);
    untouched->SetTexture("_MaskTex", keep);
    auto maskTexture = engine::Texture2D::Create(32, 32);
    auto mask = engine::Sprite::Create(maskTexture, {0, 0, 32, 32}, {0.5f, 0.5f});

    GameObject* go = GameObject::Create("Effect");
    auto* apply = go->AddComponent<EffectTextureApply>();
    apply->cachedValues = {
        {mat, {{"_MaskTex", mask}, {"_NoiseTex", nullptr}}},
        {untouched, {}},  // no key sprites: skipped
        {nullptr, {{"_MaskTex", mask}}},
    };
    // The slot paired with the null sprite gets a texture beforehand, so a write of null at start
    // or a blanket clear at destruction would show up.
    mat->SetTexture("_NoiseTex", keep);
    Frames(1);
    EXPECT_EQ(mat->GetTexture("_MaskTex"), maskTexture);
    EXPECT_EQ(mat->GetTexture("_NoiseTex"), keep) << "a key sprite without sprite is skipped";
    EXPECT_EQ(untouched->GetTexture("_MaskTex"), keep);

    engine::Destroy(go);
    Frames(1);
    EXPECT_FALSE(mat->GetTexture("_MaskTex"));
    EXPECT_EQ(mat->GetTexture("_NoiseTex"), keep);
    EXPECT_EQ(untouched->GetTexture("_MaskTex"), keep);
}

}  // namespace
