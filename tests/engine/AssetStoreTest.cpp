/*
 * Checks the store that turns manifest entries into loaded objects. The fixture writes asset files
 * and a manifest with good and bad entries; the tests look entries up by id and load them at once
 * or over several frames. Each successful load adds a hold to an object that later loads of the
 * same entry share, and the last release frees it. Built-in resources are found by path and stay
 * loaded, and scene entries go through the scene manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AssetKind;
using engine::AssetStore;
using engine::GameObject;

class Assets : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Write("ui/demo.json", R"({"name": "demo", "children": [{"name": "child"}]})");
        Write("ui/debug.json", R"({"name": "UIDebugCmd"})");
        Write("ui/icon.png", "png");
        Write("scenes/cafe.json", R"({"roots": [{"name": "Lights"}, {"name": "SceneRoot", "children": [{"name": "Table"}]}]})");
        // Four of the eight entries are kept. The others are a second 100, a file outside the
        // folder, an unknown type and an id below 1; the messages number entries from 0, so the
        // last is entry 7. Id 400 is kept although its file is missing, which comes out when it is
        // loaded.
        Write("manifest.json", R"({
          "assets": [
            {"id": 100, "type": "template", "file": "ui/demo.json", "path": "assets/ui/demo.prefab"},
            {"id": 200, "type": "sprite", "file": "ui/icon.png"},
            {"id": 300, "type": "scene", "file": "scenes/cafe.json", "path": "assets/scenes/cafe.unity"},
            {"id": 400, "type": "template", "file": "ui/missing.json"},
            {"id": 100, "type": "template", "file": "ui/other.json"},
            {"id": 500, "type": "template", "file": "../outside.json"},
            {"id": 600, "type": "model", "file": "ui/demo.json"},
            {"id": 0, "type": "template", "file": "ui/demo.json"}
          ],
          "resources": [{"path": "UI/UIDebugCmd", "type": "template", "file": "ui/debug.json"}]
        })");
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // An unknown id is reported as a failure and answered with an empty entry, so the caller does
    // not dereference null; the entry is static because a reference to it is returned. EXPECT is
    // used since the ASSERT macros need a function returning void.
    const engine::AssetEntry& Entry(int id) {
        const engine::AssetEntry* e = AssetStore::Manifest().FindById(id);
        EXPECT_NE(e, nullptr) << id;
        static engine::AssetEntry none;
        return e ? *e : none;
    }
};

TEST_F(Assets, TheManifestMapsIdsAndResourcePathsAndLeavesBadEntriesOut) {
    const engine::AssetManifest& m = AssetStore::Manifest();
    ASSERT_EQ(m.assets().size(), 4u);
    EXPECT_EQ(m.FindById(100)->path, "assets/ui/demo.prefab");
    EXPECT_EQ(m.FindById(100)->file, "ui/demo.json") << "the first of a repeated id";
    EXPECT_EQ(m.FindById(200)->path, "ui/icon.png") << "the file when no path is given";
    EXPECT_EQ(m.FindById(300)->kind, AssetKind::Scene);
    EXPECT_EQ(m.FindById(500), nullptr);
    EXPECT_EQ(m.FindById(600), nullptr);
    ASSERT_NE(m.FindResource("UI/UIDebugCmd"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the id 100 is listed twice; left out"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "assets entry 5: \"file\" expects a file name inside the assets folder"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unknown type \"model\""), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "assets entry 7: \"id\" expects a number from 1"), 1);
}

TEST_F(Assets, BuiltInResourcesLoadOnceAndStay) {
    auto* debug = dynamic_cast<GameObject*>(engine::Resources::Load("UI/UIDebugCmd"));
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(debug->isTemplate());
    EXPECT_EQ(debug->name(), "UIDebugCmd");
    EXPECT_EQ(engine::Resources::Load("UI/UIDebugCmd"), debug);
    EXPECT_EQ(engine::Resources::Load("UI/Nothing"), nullptr);
    engine::Ref<GameObject> ref(debug);
    // The test has taken no hold on the resource, and the Ref does not count as one, yet the sweep
    // leaves it loaded.
    engine::Resources::UnloadUnusedAssets();
    Frames(1);
    EXPECT_TRUE(ref);
}

TEST_F(Assets, LoadsAreHeldAndFreedWithTheirLastRelease) {
    engine::Object* a = AssetStore::Load(Entry(100));
    engine::Object* b = AssetStore::Load(Entry(100));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Both loads return one object and each adds a hold, so two releases are needed to free it.
    // The Ref made next adds none.
    EXPECT_EQ(AssetStore::HoldCount(a), 2);
    engine::Ref<engine::Object> ref(a);
    AssetStore::Release(a);
    EXPECT_TRUE(ref);
    AssetStore::Release(a);
    EXPECT_FALSE(ref) << "freed with its last hold";
    AssetStore::Release(a);  // nothing more to give back

    auto* icon = dynamic_cast<engine::AssetFile*>(AssetStore::Load(Entry(200)));
    ASSERT_NE(icon, nullptr) << "a kind without a loader: its file only";
    EXPECT_EQ(icon->kind(), AssetKind::Sprite);
    EXPECT_EQ(icon->file(), "ui/icon.png");
    // A loader of the kind makes the asset.
    AssetStore::SetLoader(AssetKind::Texture, [](const engine::AssetEntry& e, const std::string& full) {
        EXPECT_TRUE(std::filesystem::exists(full));
        return std::make_unique<engine::AssetFile>(AssetKind::Texture, "decoded:" + e.file);
    });
    auto* tex = dynamic_cast<engine::AssetFile*>(AssetStore::Load(Entry(200), AssetKind::Texture));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->file(), "decoded:ui/icon.png");
    AssetStore::SetLoader(AssetKind::Texture, nullptr);

    EXPECT_EQ(AssetStore::Load(Entry(400)), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ui/missing.json: cannot be read"), 1);
}

TEST_F(Assets, AsynchronousLoadsEndOnALaterFrameOrNeverWhileHeld) {
    auto request = AssetStore::LoadAsync(Entry(100));
    int completions = 0;
    request->SetCompleted([&](engine::AsyncOperation&) { ++completions; });
    EXPECT_FALSE(request->isDone());
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_TRUE(request->error().empty());

    AssetStore::SetLoadFrames(3);
    auto slow = AssetStore::LoadAsync(Entry(200));
    Frames(2);
    EXPECT_FALSE(slow->isDone());
    Frames(1);
    EXPECT_TRUE(slow->isDone());

    // Holding the file keeps the load open for thirty frames, ten times the load time set above;
    // once the hold is lifted, three frames are enough.
    AssetStore::Hold("ui/demo.json", true);
    auto held = AssetStore::LoadAsync(Entry(100));
    Frames(30);
    EXPECT_FALSE(held->isDone());
    AssetStore::Hold("ui/demo.json", false);
    Frames(3);
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(held->asset(), request->asset());
    // Both finished requests have the same object, and each has added a hold that needs its own
    // release.
    EXPECT_EQ(AssetStore::HoldCount(held->asset()), 2);

    auto missing = AssetStore::LoadAsync(Entry(400));
    Frames(3);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_FALSE(missing->error().empty());
}

TEST_F(Assets, ScenesLoadAdditivelyOnALaterFrameAndUnload) {
    GameObject* game = GameObject::Create("Game");
    auto op = engine::SceneManager::LoadSceneAsync(Entry(300), engine::LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->error().empty());
    engine::Scene cafe = engine::SceneManager::GetSceneByName("cafe");
    ASSERT_TRUE(cafe.IsValid());
    EXPECT_EQ(cafe.path(), "assets/scenes/cafe.unity");
    auto roots = cafe.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Lights");
    EXPECT_EQ(roots[1]->name(), "SceneRoot");
    EXPECT_TRUE(roots[1]->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("SceneRoot/Table")->name(), "Table");
    // Additive loading does not change the active scene: Game is still its one root, and cafe
    // becomes active by an explicit call.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects(), (std::vector<GameObject*>{game}));
    EXPECT_TRUE(engine::SceneManager::SetActiveScene(cafe));

    // UnloadScene works at once: the objects are gone and the handle is invalid without a frame in
    // between, and a second call returns false.
    EXPECT_TRUE(engine::SceneManager::UnloadScene(cafe));
    EXPECT_FALSE(cafe.IsValid());
    EXPECT_EQ(GameObject::Find("SceneRoot"), nullptr);
    EXPECT_TRUE(game->IsAlive());
    EXPECT_FALSE(engine::SceneManager::UnloadScene(cafe));

    // Id 100 is a template, so the operation ends with an error in place of a scene.
    auto bad = engine::SceneManager::LoadSceneAsync(Entry(100), engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->error().empty());
}

}  // namespace
