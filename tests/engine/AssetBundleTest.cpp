// Asset bundles: files naming assets and scenes of the assets folder, the manifest bundle's
// dependencies, synchronous bundle loads, asynchronous asset, all-asset and scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AssetKind;
using engine::AssetStore;

// Writes a small assets folder and three bundle files before each test. A bundle file is JSON
// text: an entry gives the path by which an asset or scene is asked for and the file under Assets
// that holds its content, so the content files must exist as well as the bundle.
class Bundles : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Asset("ui/demo.json", R"({"name": "demo", "children": [{"name": "child"}]})");
        Asset("ui/icon.png", "png");
        Asset("scenes/cafe.json", R"({"roots": [{"name": "SceneRoot", "children": [{"name": "Table"}]}]})");
        Bundle("ui/demo.ab", R"({"assets": [
            {"path": "assets/allresources/ui/demo.prefab", "type": "template", "file": "ui/demo.json"},
            {"path": "assets/allresources/ui/icon.png", "type": "sprite", "file": "ui/icon.png"}]})");
        Bundle("scene/cafe.ab", R"({"scenes": [{"path": "assets/allresources/scene/cafe.unity", "file": "scenes/cafe.json"}]})");
        // The dependencies form a cycle, a to b to d and back to a, so a walk that did not
        // remember what it has seen would not end.
        Bundle("AssetBundles", R"({"manifest": [
            {"name": "a", "dependencies": ["b", "c"]}, {"name": "b", "dependencies": ["d", "c"]},
            {"name": "c"}, {"name": "d", "dependencies": ["a"]}]})");
    }
    void Asset(const std::string& name, const std::string& text) {
        testsupport::WriteFile(fs::path(mPackaged) / "Assets" / name, text);
    }
    std::string Bundle(const std::string& name, const std::string& text) {
        fs::path p = fs::path(mPackaged) / "AssetBundles" / name;
        testsupport::WriteFile(p, text);
        return p.string();
    }
    std::string PathOf(const std::string& name) { return (fs::path(mPackaged) / "AssetBundles" / name).string(); }
};

TEST_F(Bundles, ABundleLoadsAtOnceOncePerFileAndItsAssetsByPathOrName) {
    AssetBundle* ui = AssetBundle::LoadFromFile(PathOf("ui/demo.ab"));
    ASSERT_NE(ui, nullptr);
    // Another spelling of the path is refused too, so loaded bundles are told apart by the file
    // they come from and not by the text passed in.
    EXPECT_EQ(AssetBundle::LoadFromFile(PathOf("ui/../ui/demo.ab")), nullptr) << "the same file";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can't be loaded because another AssetBundle with the same files is already loaded"), 1);
    EXPECT_FALSE(ui->isStreamedSceneAssetBundle());
    EXPECT_EQ(ui->GetAllAssetNames(), (std::vector<std::string>{"assets/allresources/ui/demo.prefab", "assets/allresources/ui/icon.png"}));

    auto* tmpl = dynamic_cast<engine::GameObject*>(ui->LoadAsset("assets/allresources/ui/demo.prefab"));
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_EQ(ui->LoadAsset("Assets/AllResources/UI/Demo.prefab"), tmpl) << "any case";
    EXPECT_EQ(ui->LoadAsset("demo"), tmpl) << "by file name";
    // Three loads have returned the template by now. The bundle takes one hold however often it is
    // asked, so its unload has one to give back.
    EXPECT_EQ(AssetStore::HoldCount(tmpl), 1) << "held once by the bundle";
    EXPECT_EQ(ui->LoadAsset("demo", AssetKind::Sprite), nullptr) << "not of that type";
    // The entry is listed as a sprite, but here the kind asked for decides the kind of the object
    // returned. The template asked for as a sprite gave null instead.
    auto* sprite = dynamic_cast<engine::AssetFile*>(ui->LoadAsset("icon", AssetKind::Texture));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->kind(), AssetKind::Texture);
    EXPECT_EQ(ui->LoadAsset("nothing"), nullptr);

    // Unloaded with its objects: what nothing else holds goes.
    engine::Ref<engine::Object> held(tmpl);
    engine::Ref<AssetBundle> handle(ui);
    ui->Unload(true);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(held);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    ASSERT_NE(AssetBundle::LoadFromFile(PathOf("ui/demo.ab")), nullptr) << "loadable again";

    // Unloaded without them: they stay.
    AssetBundle* again = AssetBundle::GetAllLoadedAssetBundles()[0];
    engine::Ref<engine::Object> kept(again->LoadAsset("demo"));
    again->Unload(false);
    EXPECT_TRUE(kept);
}

// Whether the holder's bundle was still loaded when the holder went (read after the reset).
bool gBundleHolderSawItLoaded = false;

// Releases its bundle as it is destroyed, as a view's asset holder does.
class BundleHoldingBehaviour : public engine::Behaviour {
public:
    engine::Ref<AssetBundle> bundle;

protected:
    void OnDestroy() override {
        // Has to be read before the unload below, which destroys the bundle and turns the Ref
        // false.
        gBundleHolderSawItLoaded = static_cast<bool>(bundle);
        if (bundle) bundle->Unload(true);
    }
};

TEST_F(Bundles, AnEngineResetDestroysTheSceneBeforeUnloadingTheBundlesItsObjectsHold) {
    AssetBundle* ui = AssetBundle::LoadFromFile(PathOf("ui/demo.ab"));
    ASSERT_NE(ui, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->AddComponent<BundleHoldingBehaviour>()->bundle = engine::Ref<AssetBundle>(ui);
    gBundleHolderSawItLoaded = false;

    // Had the reset unloaded the bundles first, the Ref would be false in OnDestroy and the flag
    // would stay false. The check after it shows that the bundle does not outlast the reset
    // either.
    engine::Engine::Reset(engine::ClockMode::Manual);
    EXPECT_TRUE(gBundleHolderSawItLoaded) << "the holder released a bundle the reset had unloaded already";
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// A case passes when loading gives null and the console holds the general failure once and the
// specific reason once; it is cleared before each case to keep the counts apart. The cases can
// share one file name because none of them loads: a bundle left loaded would make the next load of
// that file fail for another reason.
TEST_F(Bundles, BadBundleFilesDoNotLoad) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"{", "not valid JSON"},
             {"[]", "expects an object"},
             {R"({"asset": []})", "unknown key \"asset\""},
             {R"({"assets": [{"path": "a", "type": "template"}]})", "\"file\" expects a text"},
             {R"({"assets": [{"path": "a", "type": "model", "file": "ui/demo.json"}]})", "unknown type \"model\""},
             {R"({"assets": [{"path": "a", "type": "scene", "file": "ui/demo.json"}]})", "unknown type \"scene\""},
             {R"({"assets": [{"path": "a", "type": "template", "file": "../x.json"}]})", "inside the assets folder"},
             {R"({"assets": [{"path": "a", "type": "template", "file": "ui/demo.json"}],
                  "scenes": [{"path": "a", "file": "scenes/cafe.json"}]})", "listed twice"},
             {R"({"manifest": [{"name": "a", "dependencies": ["b", 3]}]})", "expects a list of texts"}}) {
        SCOPED_TRACE(c.text);
        ClearConsole();
        EXPECT_EQ(AssetBundle::LoadFromFile(Bundle("bad.ab", c.text)), nullptr);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to read data for the AssetBundle"), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.why), 1);
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(PathOf("none.ab")), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Unable to open archive file: " + PathOf("none.ab")), 1);
}

TEST_F(Bundles, TheManifestGivesAllDependenciesBreadthFirstEachOnce) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(PathOf("AssetBundles"));
    ASSERT_NE(bundle, nullptr);
    auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(bundle->LoadAsset("AssetBundleManifest"));
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Direct dependencies come first: a gives b and c, then b adds d, its c being listed already,
    // and d leads back to a, which is left out of its own list. From b the same walk gives d and
    // c, then a through d.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c", "d"})) << "d's a is a itself";
    EXPECT_EQ(manifest->GetAllDependencies("b"), (std::vector<std::string>{"d", "c", "a"}));
    EXPECT_TRUE(manifest->GetAllDependencies("c").empty());
    EXPECT_TRUE(manifest->GetAllDependencies("x").empty());
    engine::Ref<engine::AssetBundleManifest> kept(manifest);
    bundle->Unload(false);
    EXPECT_TRUE(kept) << "the manifest outlives its bundle";
}

TEST_F(Bundles, AsyncLoadsEndOnALaterFrameAndWaitWhileTheFileIsHeld) {
    AssetBundle* ui = AssetBundle::LoadFromFile(PathOf("ui/demo.ab"));
    ASSERT_NE(ui, nullptr);
    AssetStore::Hold("ui/icon.png", true);
    auto tmpl = ui->LoadAssetAsync("assets/allresources/ui/demo.prefab");
    auto icon = ui->LoadAssetAsync("icon", AssetKind::Sprite);
    auto all = ui->LoadAllAssetsAsync();
    auto none = ui->LoadAssetAsync("nothing");
    EXPECT_FALSE(tmpl->isDone());
    Frames(1);
    EXPECT_TRUE(tmpl->isDone());
    EXPECT_NE(dynamic_cast<engine::GameObject*>(tmpl->asset()), nullptr);
    // A name the bundle lacks ends as done too, so isDone says nothing about success; the asset
    // and the error do.
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->asset(), nullptr);
    EXPECT_FALSE(none->error().empty());
    // The load of all assets ends in this frame although icon.png is still held, while the single
    // request for that file goes on waiting.
    ASSERT_TRUE(all->isDone());
    ASSERT_EQ(all->allAssets().size(), 2u);
    EXPECT_EQ(all->allAssets()[0], tmpl->asset());
    EXPECT_FALSE(icon->isDone()) << "held";
    AssetStore::Hold("ui/icon.png", false);
    // The hold is lifted but no frame has run since, so the request is still open when its bundle
    // goes. It must end all the same, with a null asset, or code waiting on it would wait forever.
    ui->Unload(true);
    Frames(1);
    EXPECT_TRUE(icon->isDone());
    EXPECT_EQ(icon->asset(), nullptr) << "the bundle went first";
}

TEST_F(Bundles, ScenesOfALoadedBundleLoadByNameAndUnloadOnALaterFrame) {
    // The string_view picks the overload that finds a scene by name among the loaded bundles. With
    // no such bundle loaded the operation is already done when it is returned, with an error, and
    // no frame is needed.
    auto missing = engine::SceneManager::LoadSceneAsync(std::string_view("cafe"), engine::LoadSceneMode::Additive);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->error().empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Scene 'cafe' couldn't be loaded"), 1);

    AssetBundle* scenes = AssetBundle::LoadFromFile(PathOf("scene/cafe.ab"));
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->isStreamedSceneAssetBundle());
    EXPECT_EQ(scenes->GetAllScenePaths(), std::vector<std::string>{"assets/allresources/scene/cafe.unity"});
    EXPECT_EQ(scenes->LoadAsset("cafe"), nullptr) << "a scene is no asset";
    auto op = engine::SceneManager::LoadSceneAsync(std::string_view("cafe"), engine::LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->error().empty());
    engine::Scene cafe = engine::SceneManager::GetSceneByPath("assets/allresources/scene/cafe.unity");
    ASSERT_TRUE(cafe.IsValid());
    EXPECT_EQ(cafe.name(), "cafe");
    scenes->Unload(true);
    EXPECT_NE(engine::GameObject::Find("SceneRoot/Table"), nullptr) << "the scene stays when its bundle goes";

    auto unload = engine::SceneManager::UnloadSceneAsync("cafe");
    EXPECT_NE(engine::GameObject::Find("SceneRoot"), nullptr);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine::GameObject::Find("SceneRoot"), nullptr);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("cafe").IsValid());
    // The scene is gone already, so the operation is done on return and an error is logged.
    auto again = engine::SceneManager::UnloadSceneAsync("cafe");
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Scene to unload is invalid: cafe"), 1);
}

}  // namespace
