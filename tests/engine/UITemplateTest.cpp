/*
 * Checks that JSON view templates, scenes and asset descriptions turn into live objects with the
 * right fields, and that the assets they use are held and released at the right time. Before each
 * test the fixture writes a small package whose manifest gives its files the ids 10 to 17, and the
 * JSON in the tests refers to those ids. A typical test loads a template, instantiates it, then
 * reads components back through At. Failing loads are judged by a null result together with the
 * message left on the console.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "engine/UIFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::AssetKind;
using engine::AssetStore;
using engine::GameObject;

// A package with a sprite, a material, a controller and a clip described in JSON, a PNG, a file
// the engine cannot read, and a view template that uses them.
class UITemplates : public uitest::UITest {
protected:
    // The component of the object at the path below root ("" for root itself).
    template <class T>
    static T* At(GameObject* root, const char* path) {
        // Find is skipped for the empty path, which stands for root itself. A path that leads
        // nowhere and an object without a T both give null, so callers assert before using the
        // result; root itself must not be null.
        engine::Transform* t = *path ? root->transform()->Find(path) : root->transform();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    void SetUp() override {
        UITest::SetUp();
        // The sprite covers the right half of a 64 × 32 texture, x from 32 to 64, so the pixel
        // (40, 5) read later lies inside it. The colour's last two digits are alpha: 80 in hex is
        // 128, hence 128 / 255.
        Write("ui/frame.json",
              R"({"width": 64, "height": 32, "color": "#FF000080", "rect": [32, 0, 32, 32], "border": [8, 8, 8, 8], "pixelsPerUnit": 50})");
        Write("ui/gray.json", R"({"shader": "UI/Default", "properties": {"_Color": "#808080FF", "_Size": 2.5}, "keywords": ["GRAY"]})");
        Write("anim/door.json", R"({"name": "door", "clips": [{"name": "open", "length": 2}], "parameters": [],
            "layers": [{"name": "Base Layer", "states": [{"name": "Open", "clip": "open"}]}]})");
        Write("audio/click.json", R"({"length": 0.5, "frequency": 1000, "channels": 2})");
        // The length 24 is given because the literal holds NUL bytes, at which the plain
        // constructor would stop. The bytes are the 8-byte PNG signature, the IHDR chunk's length
        // and type, then width 00 00 01 00 = 256 and height 00 00 00 80 = 128, high byte first.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x80", 24);
        // Zeros follow instead of image data, so the 256 × 128 that the loader test expects can
        // come from the header alone.
        Write("ui/photo.png", png + std::string(16, '\0'));
        Write("ui/raw.bin", "raw bytes");
        Write("ui/broken.json", R"({"width": 64, "height": "tall"})");
        Write("scenes/room.json", R"({"roots": [{"name": "Room", "rect": {},
            "children": [{"name": "Wall", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": 10}}]}]}]})");
        Write("manifest.json", R"({"assets": [
            {"id": 10, "type": "sprite", "file": "ui/frame.json"},
            {"id": 11, "type": "material", "file": "ui/gray.json"},
            {"id": 12, "type": "animatorController", "file": "anim/door.json"},
            {"id": 13, "type": "audioClip", "file": "audio/click.json"},
            {"id": 14, "type": "texture", "file": "ui/photo.png"},
            {"id": 15, "type": "sprite", "file": "ui/raw.bin"},
            {"id": 16, "type": "sprite", "file": "ui/broken.json"},
            {"id": 17, "type": "scene", "file": "scenes/room.json", "path": "assets/scenes/room.unity"}]})");
    }
    // Makes the file's folder first because ofstream creates no directories. Binary mode keeps the
    // PNG bytes as written on platforms that translate line ends. The stream is a temporary, so
    // the file is flushed and closed when the statement ends.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

// Frame names its assets in two of the accepted forms, a bare id (10) and an object ({"asset":
// 11}). Buy carries an id so that its button can point at the Image on the same object. Label is
// as large as the button, with raycastTarget off so that the text is no target itself. The
// reference resolution equals the test screen, so one canvas unit is one pixel.
const char* kView = R"({"name": "ui_shop", "rect": {},
  "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}},
                 {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}},
                 {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Frame", "rect": {"sizeDelta": [300, 200]},
     "components": [{"type": "Image", "fields": {"sprite": 10, "material": {"asset": 11}, "type": "Sliced", "color": "#FFFFFFC0"}}]},
    {"name": "Buy", "id": "buy", "rect": {"anchoredPosition": [200, -100], "sizeDelta": [160, 60]},
     "components": [{"type": "Image", "fields": {"raycastTarget": true}},
                    {"type": "Button", "fields": {"transition": "ColorTint", "pressedColor": "#C0C0C0", "targetGraphic": {"ref": "buy", "component": "Image"}}}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [160, 60]},
                   "components": [{"type": "Text", "fields": {"text": "Buy", "fontSize": 24, "alignment": "MiddleCenter", "raycastTarget": false}},
                                  {"type": "Outline", "fields": {"effectDistance": [1, -1]}}]}]}]})";

TEST_F(UITemplates, AViewWithACanvasImageTextAndButtonLoadsAndIsClickable) {
    GameObject* tmpl = engine::Template::LoadText(kView, "ui/shop.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    GameObject* view = engine::Instantiate(tmpl);
    Frames(1);
    auto* button = At<engine::Button>(view, "Buy");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic(), button->GetComponent<engine::Image>()) << "the reference points into the copy";
    EXPECT_EQ(button->colors().pressedColor, (engine::Color{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}));
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The buy button sits 200 right and 100 down of the screen's centre.
    finger.Tap(button->gameObject());
    EXPECT_EQ(clicks, 1);
    // Screen y grows upward, so 100 down is 360 - 100 = 260 and the button's centre is (840, 260).
    finger.Tap({640 + 200, 360 - 100});
    EXPECT_EQ(clicks, 2);
    // The button is 160 wide, so it spans x from 760 to 920; 940 is 20 pixels past its right edge.
    finger.Tap({640 + 300, 360 - 100});
    EXPECT_EQ(clicks, 2) << "outside the button";

    auto* label = At<engine::Text>(view, "Buy/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Buy");
    // Each glyph is a quad of 4 vertices. The outline adds four copies to the original, so the
    // text is drawn five times: 5 × 3 × 4 = 60.
    EXPECT_EQ(label->canvasRenderer().vertexCount(), 5 * 3 * 4) << "three glyphs, outlined four times";
    std::string dump = engine::SceneDump::Text(view);
    // The names frame and gray are the files' names without extension, since neither description
    // gives a name of its own.
    EXPECT_NE(dump.find("Image color=#FFFFFFC0 material=\"gray\" raycastTarget=true raycastPadding=(0, 0, 0, 0) "
                        "maskable=true sprite=\"frame\" type=Sliced"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Canvas renderMode=ScreenSpaceOverlay worldCamera=null planeDistance=100 overrideSorting=false "
                        "sortingOrder=3"),
              std::string::npos)
        << dump;
}

TEST_F(UITemplates, ATemplateHoldsTheSpritesAndMaterialsItNamesUntilItIsUnloaded) {
    GameObject* tmpl = engine::Template::LoadText(kView, "ui/shop.json");
    ASSERT_NE(tmpl, nullptr);
    auto* image = At<engine::Image>(tmpl, "Frame");
    ASSERT_NE(image, nullptr);
    // This pointer keeps the C++ object in memory past Unload, so IsAlive can still be asked. It
    // is not a hold: the count below is 1, the template's, although the test has a pointer too.
    std::shared_ptr<engine::Sprite> sprite = image->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), (engine::Rect{32, 0, 32, 32}));
    EXPECT_EQ(sprite->border(), (engine::Vector4{8, 8, 8, 8}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
    std::shared_ptr<engine::Texture2D> texture = sprite->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->GetPixel(40, 5), (engine::Color{1, 0, 0, 128 / 255.0f}));
    std::shared_ptr<engine::Material> material = image->material();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->shader(), nullptr);
    EXPECT_EQ(material->shader()->name(), "UI/Default");
    EXPECT_FLOAT_EQ(material->GetFloat("_Size"), 2.5f);
    EXPECT_EQ(material->color(), (engine::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_TRUE(material->IsKeywordEnabled("GRAY"));
    EXPECT_EQ(AssetStore::HoldCount(sprite.get()), 1);

    GameObject* copy = engine::Instantiate(tmpl);
    auto* copied = At<engine::Image>(copy, "Frame");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sprite(), image->sprite()) << "instances share the template's assets";
    // Still 1: an instance uses the sprite without a hold of its own, so its assets last only as
    // long as something else holds them.
    EXPECT_EQ(AssetStore::HoldCount(sprite.get()), 1);

    engine::Template::Unload(tmpl);
    EXPECT_FALSE(sprite->IsAlive()) << "the last hold went with the template";
    EXPECT_EQ(copied->activeSprite(), nullptr) << "an instance left behind shows no sprite";
}

// A scene's objects are its file's own, not copies of a template that is unloaded after: what its
// fields hold goes back with the scene, however often it is loaded again, and stays while a root of
// it is kept across loads.
TEST_F(UITemplates, AScenesAssetsAreGivenBackWhenItIsUnloadedOrReplaced) {
    const engine::AssetEntry* room = AssetStore::Manifest().FindById(17);
    ASSERT_NE(room, nullptr);
    // Loads the room and hands back the sprite on its wall. One frame is run so that the
    // asynchronous load can finish; without a wall the result is null, which callers must check.
    auto load = [&](engine::LoadSceneMode mode) -> std::shared_ptr<engine::Sprite> {
        auto op = engine::SceneManager::LoadSceneAsync(*room, mode);
        Frames(1);
        EXPECT_TRUE(op->isDone() && op->error().empty());
        GameObject* wall = GameObject::Find("Room/Wall");
        EXPECT_NE(wall, nullptr);
        return wall ? wall->GetComponent<engine::Image>()->sprite() : nullptr;
    };
    // Repeating the round shows up a hold that is not given back: the sprite would outlive
    // UnloadScene, or the next load would count 2 instead of 1.
    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<engine::Sprite> sprite = load(engine::LoadSceneMode::Additive);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(AssetStore::HoldCount(sprite.get()), 1) << "round " << round;
        EXPECT_TRUE(engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneByName("room")));
        EXPECT_FALSE(sprite->IsAlive()) << "round " << round << ": the scene's hold went with it";
    }

    std::shared_ptr<engine::Sprite> first = load(engine::LoadSceneMode::Additive);
    // Single replaces the additive room that is still loaded. Both scenes use asset 10, and first
    // keeps the old object's address in use, so equal pointers mean that the sprite was reused
    // rather than loaded anew.
    std::shared_ptr<engine::Sprite> again = load(engine::LoadSceneMode::Single);
    EXPECT_EQ(again, first) << "one loaded sprite";
    EXPECT_EQ(AssetStore::HoldCount(again.get()), 1) << "the replaced scene's hold went, the new one's stays";

    engine::DontDestroyOnLoad(GameObject::Find("Room"));
    engine::Engine::LoadEmptyScene();
    ASSERT_NE(GameObject::Find("Room/Wall"), nullptr);
    EXPECT_TRUE(again->IsAlive()) << "a root kept across loads keeps what its scene holds";
    EXPECT_EQ(AssetStore::HoldCount(again.get()), 1);
}

TEST_F(UITemplates, AssetFieldsThatCannotBeMetFailTheLoadNamingTheField) {
    // The value is spliced into the JSON as it stands, so it must be valid JSON itself: a number,
    // an object, or a string with its own quotes.
    struct Case {
        const char* value;
        const char* message;
    };
    // The cases fail at different stages: an id missing from the manifest, a file that loads but
    // not as a sprite, a description that is rejected, an unknown resource path, and a value in
    // none of the accepted forms.
    const Case cases[] = {
        {"999", "field \"sprite\": the asset manifest has no asset 999"},
        {"15", "field \"sprite\": the asset is no sprite (its file is not a description the engine reads)"},
        {"16", "field \"sprite\": asset 16 (ui/broken.json) could not be loaded as sprite"},
        {"{\"resource\": \"UI/None\"}", "the asset manifest has no resource \"UI/None\""},
        {"\"frame\"", "expects an asset id, {\"asset\": id} or {\"resource\": path}"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count of 1 comes from this load and not from an
        // earlier one.
        ClearConsole();
        std::string json = std::string(R"({"name": "v", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": )") +
                           c.value + "}}]}";
        EXPECT_EQ(engine::Template::LoadText(json, "ui/bad.json"), nullptr) << c.value;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.message), 1) << c.value;
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Asset ui/broken.json: \"height\" expects a whole number"), 0)
        << "(reported once, at its first load above)";
    EXPECT_EQ(AssetStore::HoldCount(nullptr), 0);

    // A template can add only components, not their bases.
    EXPECT_EQ(engine::Template::LoadText(R"({"name": "v", "components": [{"type": "Selectable"}]})", "ui/base.json"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "\"Selectable\" is a base of components, not a component"), 1);
}

TEST_F(UITemplates, TheOtherEngineComponentsCarryTheirFieldsAndAssets) {
    GameObject* tmpl = engine::Template::LoadText(R"({"name": "fx", "components": [
        {"type": "Animator", "fields": {"controller": 12, "speed": 2, "updateMode": "UnscaledTime"}},
        {"type": "AudioSource", "fields": {"clip": 13, "volume": 0.5, "loop": true, "playOnAwake": false}},
        {"type": "ParticleSystem", "fields": {"duration": 2, "loop": false, "startDelay": [0.5, 1], "startLifetime": 3,
                                              "scalingMode": "Hierarchy", "playOnAwake": false}},
        {"type": "LineRenderer", "enabled": false, "fields": {"positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.5, "materials": [11]}},
        {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3, "cullingMask": 8192, "depth": 2, "rect": [0, 0, 0.5, 1]}},
        {"type": "Animation", "fields": {"clips": [{"name": "spin", "length": 1.5, "wrapMode": "Loop"}], "playAutomatically": false}}]})",
                                                  "fx.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    GameObject* fx = engine::Instantiate(tmpl);
    auto* animator = At<engine::Animator>(fx, "");
    ASSERT_NE(animator, nullptr);
    auto controller = animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name(), "door");
    EXPECT_FLOAT_EQ(animator->speed(), 2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
    auto* audio = At<engine::AudioSource>(fx, "");
    ASSERT_NE(audio, nullptr);
    auto clip = audio->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_TRUE(audio->loop());
    auto* particles = At<engine::ParticleSystem>(fx, "");
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->main.duration, 2);
    // The pair [0.5, 1] is a range, whose upper end Max returns; a single number such as
    // startLifetime's 3 is accepted too.
    EXPECT_FLOAT_EQ(particles->main.startDelay.Max(), 1);
    EXPECT_EQ(particles->main.scalingMode, engine::ParticleSystemScalingMode::Hierarchy);
    auto* line = At<engine::LineRenderer>(fx, "");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{1, 2, 3}));
    auto lineMaterial = line->sharedMaterial();
    ASSERT_NE(lineMaterial, nullptr);
    EXPECT_FLOAT_EQ(lineMaterial->GetFloat("_Size"), 2.5f);
    auto* camera = At<engine::Camera>(fx, "");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic());
    // The mask has one bit per layer: 8192 is 1 << 13, so layer 13 is seen and layer 5 is not.
    EXPECT_TRUE(camera->SeesLayer(13));
    EXPECT_FALSE(camera->SeesLayer(5));
    EXPECT_EQ(camera->rect(), (engine::Rect{0, 0, 0.5f, 1}));
    auto* animation = At<engine::Animation>(fx, "");
    ASSERT_NE(animation, nullptr);
    auto spin = animation->GetClip("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->wrapMode(), engine::WrapMode::Loop);
    EXPECT_NE(engine::SceneDump::Text(fx).find("LineRenderer (disabled) materials=[\"gray\"]"), std::string::npos);
}

TEST_F(UITemplates, TheLoadersReadDescriptionsAndPngSizes) {
    const engine::AssetManifest& m = AssetStore::Manifest();
    auto* photo = dynamic_cast<engine::Texture2D*>(AssetStore::Load(*m.FindById(14)));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 256);
    EXPECT_EQ(photo->height(), 128);
    // The second argument asks for a kind other than the manifest's own, texture. The PNG gives no
    // rect, so the sprite takes the full 256 × 128.
    auto* asSprite = dynamic_cast<engine::Sprite*>(AssetStore::Load(*m.FindById(14), AssetKind::Sprite));
    ASSERT_NE(asSprite, nullptr) << "a texture's file loads as a sprite over the whole texture";
    EXPECT_EQ(asSprite->rect(), (engine::Rect{0, 0, 256, 128}));
    // Load does not fail although the manifest says sprite; the cast to AssetFile tells what came
    // back. This is why a sprite field with id 15 reports a wrong kind and not a failed load.
    auto* raw = dynamic_cast<engine::AssetFile*>(AssetStore::Load(*m.FindById(15)));
    ASSERT_NE(raw, nullptr) << "a file the engine does not read stands as its file";
    EXPECT_EQ(AssetStore::Load(*m.FindById(16)), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Asset ui/broken.json: \"height\" expects a whole number from 1 to 16384"), 1);

    struct Case {
        const char* json;
        const char* message;
    };
    // An unknown shader, a property that is neither number nor colour, an unknown key and a
    // non-object are each refused outright: no partly filled material comes back.
    const Case bad[] = {
        {R"({"shader": "Nope"})", "\"shader\" names no known shader (\"Nope\")"},
        {R"({"shader": "UI/Default", "properties": {"_Color": "pink-ish"}})", "\"properties._Color\" expects a number, a colour"},
        {R"({"shader": "UI/Default", "colour": 1})", "\"colour\" is not a key of this kind of asset"},
        {R"([1, 2])", "a description is a JSON object"},
    };
    for (const Case& c : bad) {
        ClearConsole();
        EXPECT_EQ(engine::AssetLoaders::Material(c.json, "ui/m.json", "m"), nullptr) << c.json;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.message), 1) << c.json;
    }
    // A frequency alone does not say how long the clip lasts, so the description is refused.
    EXPECT_EQ(engine::AssetLoaders::AudioClip(R"({"frequency": 10})", "a.json", "a"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "\"length\" or \"samples\" gives the clip's length"), 1);
}

}  // namespace
