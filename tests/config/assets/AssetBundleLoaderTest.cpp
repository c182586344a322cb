// The bundle loader on real bundle files: references per bundle and per load of its
// dependencies, the failures that answer at once, scenes, the path check, the inert editor loader.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/assets/AssetBundleLoader.h"
#include "config/assets/AssetDatabaseLoader.h"
#include "config/assets/AssetFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/GameObject.h"
#include "support/BundlePackage.h"

namespace {

using client::AssetBundleLoader;
using client::LoadedAssetBundleCallback;
using engine::AssetKind;

// One entry is kept per callback call, so the size of a list shows how many requests were answered
// and its order shows when. The object pointer does not own anything and is good only while its
// bundle stays loaded.
struct Got {
    std::string bundle, asset;
    std::optional<AssetKind> type;
    engine::Object* object;
};

class LoaderTest : public testsupport::AssetTest {
protected:
    // A depends on B (and B on C); D holds a scene, E lists none.
    void SetUp() override {
        AssetTest::SetUp();
        testsupport::BundlePackage(mPackaged)
            .Bundle({"a.ab", {100, 101}, {"b.ab"}})
            .Bundle({"b.ab", {200}, {"c.ab"}})
            .Bundle({"c.ab", {201}})
            .Bundle({"d.ab", {300}})
            .Bundle({"e.ab", {400}})
            .Write();
        // The loader is not initialized here, so a test can first check calls without a manifest
        // or write another package.
        loader = engine::GameObject::Create("AssetLoader")->AddComponent<AssetBundleLoader>();
    }
    // The callback keeps a reference to the vector, so the vector must outlive any request that is
    // still waiting for a frame.
    LoadedAssetBundleCallback Into(std::vector<Got>& out) {
        return LoadedAssetBundleCallback(
            [&out](std::string b, std::string a, std::optional<AssetKind> t, engine::Object* o) { out.push_back({b, a, t, o}); });
    }
    // The counts come in the order A, B, C, which is how the expected triples in the tests are to
    // be read.
    std::vector<int> Counts() {
        std::vector<int> out;
        for (const char* b : {"a.ab", "b.ab", "c.ab"}) out.push_back(loader->GetReferencedCount(b));
        return out;
    }
    AssetBundleLoader* loader = nullptr;
};

// A load takes one reference on its bundle and one on each direct or indirect dependency, and an
// unload gives the same set back. Two loads of A thus need two unloads before B and C can go.
TEST_F(LoaderTest, ADependencyLoadedThroughTwoLoadsIsReleasedByTheirTwoUnloads) {
    loader->Init();
    ASSERT_TRUE(loader->HasManifest());
    std::vector<Got> got;
    loader->LoadAssetAsync("a.ab", "assets/allresources/ui/demo.prefab", AssetKind::Any, Into(got));
    loader->LoadAssetAsync("a.ab", "assets/allresources/ui/panel.prefab", AssetKind::Any, Into(got));
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2})) << "A twice, and each load took B and C";
    // The references are taken within the call, but the answer comes only when a frame runs. Until
    // then nothing has arrived.
    EXPECT_TRUE(got.empty());
    Frames(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].bundle, "a.ab");
    EXPECT_EQ(got[0].asset, "assets/allresources/ui/demo.prefab");
    EXPECT_EQ(got[0].type, AssetKind::Any);
    auto* demo = dynamic_cast<engine::GameObject*>(got[0].object);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->name(), "demo");
    // This reference only observes the object and does not keep it alive. It turns false when the
    // last unload destroys the bundle's objects, and that is what the checks below rely on.
    engine::Ref<engine::Object> held(demo);

    loader->UnloadAsset("a.ab");
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(held);
    loader->UnloadAsset("a.ab");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0})) << "both unloads released what their loads took";
    EXPECT_FALSE(held) << "the bundle's objects went with it";
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());

    // Never loaded, or released once too often: nothing, and nothing logged.
    ClearConsole();
    loader->UnloadAsset("a.ab");
    loader->UnloadAsset("nothing.ab");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    // A dependency loaded by itself too keeps that load's reference.
    loader->LoadAllAssetsAysnc("b.ab", client::LoadedAllAssetsBundleCallback([](std::string, auto) {}));
    loader->LoadAssetAsync("a.ab", "demo", AssetKind::Any, Into(got));
    // B has one reference from its own load and one through A. C also has two, because both loads
    // reach it through B.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 2, 2}));
    // Unloading A gives back only what its own load took, so B and C stay at 1 for the load of B
    // that is still open.
    loader->UnloadAsset("a.ab");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 1}));
}

TEST_F(LoaderTest, FailedRequestsAnswerAtOnceAndLeaveTheCountsAlone) {
    std::vector<Got> got;
    // Init has not run yet, so there is no manifest to find the dependencies in. The request is
    // answered with null before the call returns.
    loader->LoadAssetAsync("a.ab", "demo", AssetKind::Any, Into(got));
    ASSERT_EQ(got.size(), 1u) << "no manifest yet";
    EXPECT_EQ(got[0].object, nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:LoadAssetAsync error, mAssetBundleManifest is null!"), 1);
    loader->Init();
    // The second Init is refused with an error and the manifest already read stays in use, as the
    // later loads show.
    loader->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:Init error, AssetBundleManifest is not null!"), 1);

    // Each request lacks a different argument. No frame runs before the size check, so these
    // answers must come inside the calls, and each callback gets back the arguments as they were
    // passed.
    loader->LoadAssetAsync("a.ab", "", AssetKind::Any, Into(got));
    loader->LoadAssetAsync("", "demo", AssetKind::Any, Into(got));
    loader->LoadAssetAsync("a.ab", "demo", std::nullopt, Into(got));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1].bundle, "a.ab");
    EXPECT_EQ(got[3].type, std::nullopt);
    for (const char* line : {"param assetName is null!", "param bundleName is null!", "param ty is null!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("* AssetBundleLoader:LoadAssetAsync error, ") + line), 1);
    // Without a callback nobody can be told, so the log line is the only sign of the failure.
    loader->LoadAssetAsync("a.ab", "demo", AssetKind::Any, LoadedAssetBundleCallback());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:LoadAssetAsync error, param callbackFunc is null!"), 1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));

    // An asset the bundle does not hold: nothing, on a later frame; the bundle stays loaded.
    loader->LoadAssetAsync("c.ab", "demo", AssetKind::Any, Into(got));
    Frames(1);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[4].object, nullptr);
    // The bundle itself loaded, so its reference stays although the asset was not found. The
    // caller still owes an unload after such an answer.
    EXPECT_EQ(loader->GetReferencedCount("c.ab"), 1);

    // A bundle file that is missing, and names that would leave the bundle folder.
    for (const char* name : {"missing.ab", "../Assets/manifest.json", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        // Clearing per name keeps the counts to the current case. After the loop the console
        // therefore holds only the lines of the last name.
        ClearConsole();
        loader->LoadAssetAsync(name, "demo", AssetKind::Any, Into(got));
        EXPECT_EQ(got.back().object, nullptr) << "answered in the first step";
        // The failed load leaves no reference behind, so no unload is due, unlike the missing
        // asset above.
        EXPECT_EQ(loader->GetReferencedCount(name), 0);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:_LoadAssetBundleInternal error, cannot load ab"), 1);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ FileUtility:IsSafeRelativePath error, refused [/etc/passwd]"), 1);
}

TEST_F(LoaderTest, AManifestDependencyOutsideTheFolderIsRefused) {
    // This replaces the package from SetUp and has to happen before Init, which reads the
    // manifest.
    testsupport::BundlePackage(mPackaged).Bundle({"a.ab", {100}, {"../../outside.ab"}}).Write();
    loader->Init();
    std::vector<Got> got;
    loader->LoadAssetAsync("a.ab", "demo", AssetKind::Any, Into(got));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ FileUtility:IsSafeRelativePath error, refused [../../outside.ab]"), 1);
    Frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].object, nullptr) << "the bundle itself loads";
    // The refused dependency was never loaded, and unloading A must still work and bring its count
    // to zero.
    loader->UnloadAsset("a.ab");
    EXPECT_EQ(loader->GetReferencedCount("a.ab"), 0);
}

TEST_F(LoaderTest, AllAssetsAndScenesComeWithTheirBundles) {
    loader->Init();
    std::vector<std::pair<std::string, size_t>> all;
    client::LoadedAllAssetsBundleCallback intoAll([&](std::string b, std::shared_ptr<const std::vector<engine::Object*>> a) {
        // A null list is recorded as 99, which keeps a failed request apart from a bundle that has
        // no assets.
        all.emplace_back(b, a ? a->size() : 99);
    });
    loader->LoadAllAssetsAysnc("a.ab", intoAll);
    loader->LoadAllAssetsAysnc("", intoAll);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:LoadAssetAsync error, param bundleName is null!"), 1);
    Frames(1);
    // The empty name was requested second but stands first, because it is answered within the call
    // while the real bundle waits for the frame.
    EXPECT_EQ(all, (std::vector<std::pair<std::string, size_t>>{{"", 99}, {"a.ab", 2}}));

    std::vector<std::pair<std::string, bool>> scenes;
    client::LoadedSceneCallback intoScenes([&](std::string path, bool ok) { scenes.emplace_back(path, ok); });
    // The bundle can be loaded but lists no scene, so the request fails without waiting for a
    // frame.
    loader->LoadSceneAync("e.ab", "assets/allresources/sound/charactersound/voice.unity", engine::LoadSceneMode::Additive,
                          intoScenes);
    ASSERT_EQ(scenes.size(), 1u) << "a bundle without scenes answers in the first step";
    EXPECT_EQ(scenes[0], std::make_pair(std::string("assets/allresources/sound/charactersound/voice.unity"), false));
    loader->LoadSceneAync("d.ab", "", engine::LoadSceneMode::Additive, intoScenes);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:LoadSceneAync error, param assetName is null!"), 1);
    EXPECT_EQ(scenes.back(), std::make_pair(std::string(), false));

    loader->LoadSceneAync("d.ab", "assets/allresources/scene/cafe.unity", engine::LoadSceneMode::Additive, intoScenes);
    // The count is still two: a scene that exists is reported only after the next frame, when its
    // objects can be found too.
    EXPECT_EQ(scenes.size(), 2u);
    Frames(1);
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[2], std::make_pair(std::string("assets/allresources/scene/cafe.unity"), true));
    EXPECT_NE(engine::GameObject::Find("sceneroot/Table"), nullptr);
    EXPECT_EQ(loader->GetReferencedCount("d.ab"), 1);

    // A scene the bundle does not hold fails.
    loader->LoadSceneAync("d.ab", "assets/allresources/scene/other.unity", engine::LoadSceneMode::Additive, intoScenes);
    Frames(1);
    EXPECT_EQ(scenes.back(), std::make_pair(std::string("assets/allresources/scene/other.unity"), false));
    // The failed scene request above still took a reference on the bundle. This gives it back,
    // leaving the one of the cafe scene, so that UnloadScene can bring the count to zero.
    loader->UnloadAsset("d.ab");

    loader->UnloadScene("d.ab", "assets/allresources/scene/cafe.unity");
    EXPECT_EQ(loader->GetReferencedCount("d.ab"), 0);
    // The bundle's count drops at once, but the scene's objects are gone only after a frame.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("sceneroot"), nullptr);
    loader->UnloadScene("", "x");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* AssetBundleLoader:UnloadScene error, param bundleName is null!"), 1);

    // Final unloads everything.
    loader->LoadAssetAsync("a.ab", "demo", AssetKind::Any, LoadedAssetBundleCallback([](auto...) {}));
    // No frame has run since the request, so Final is called while an answer is still outstanding.
    // It must drop the references on A, B and C and the manifest all the same.
    loader->Final();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(loader->HasManifest());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Every entry point is called once with arguments the bundle loader would accept. No callback may
// run, not even with a failure, so code waiting for an answer from this loader gets none.
TEST_F(LoaderTest, TheEditorLoaderDoesNothing) {
    auto* editor = engine::GameObject::Create("Editor")->AddComponent<client::AssetDatabaseLoader>();
    int calls = 0;
    editor->Init();
    editor->LoadAssetAsync("a.ab", "demo", AssetKind::Any, LoadedAssetBundleCallback([&](auto...) { ++calls; }));
    editor->LoadAllAssetsAysnc("a.ab", client::LoadedAllAssetsBundleCallback([&](auto...) { ++calls; }));
    editor->LoadSceneAync("d.ab", "x", engine::LoadSceneMode::Additive, client::LoadedSceneCallback([&](auto...) { ++calls; }));
    editor->UnloadAsset("a.ab");
    editor->UnloadScene("d.ab", "x");
    editor->ShowInfo();
    editor->Final();
    // Two frames give a delayed answer the chance to arrive before the calls are counted.
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace
