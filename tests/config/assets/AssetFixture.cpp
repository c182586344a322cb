/*
 * Builds, before each test, a small packaged game on disk: asset files first, then the manifest
 * that ties ids to them, then the bundles derived from that manifest. A component on a "Game"
 * object then advances the asset manager once per engine frame, so loads progress only while a
 * test runs frames. SetUp leaves the manager fetched but not started. A test can therefore rewrite
 * the package before it calls StartManager, which runs frames until the manager reports itself
 * ready.
 */
#include "config/assets/AssetFixture.h"

#include <filesystem>
#include <fstream>

#include "core/GameCore.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "support/BundlePackage.h"

namespace testsupport {

namespace {

// The game's per-frame call of the asset manager.
class Driver : public engine::Behaviour {
protected:
    void Update() override {
        // Frames also run in tests where the manager does not exist, and those must pass without
        // touching it.
        if (client::ResourceManager::HasInstance()) client::ResourceManager::GetInstance()->UpdateProcess();
    }
};

}  // namespace

void AssetTest::SetUp() {
    EngineTest::SetUp();
    testsupport::Journal::Clear();
    // As the game's entry component does: callbacks are checked against this thread.
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    Write("ui/demo.json", R"({"name": "demo", "children": [{"name": "child"}]})");
    Write("ui/panel.json", R"({"name": "panel"})");
    Write("ui/icon.png", "png");
    Write("ui/frame.png", "png");
    Write("sound/voice.ogg", "ogg");
    Write("deco/sofa_02_blue.json", R"({"name": "sofa_02_blue"})");
    Write("deco/sofa_02_red.json", R"({"name": "sofa_02_red"})");
    Write("scenes/cafe.json", R"({"roots": [{"name": "Lights"}, {"name": "sceneroot", "children": [{"name": "Table"}]}]})");
    Write("scenes/home.json", R"({"roots": [{"name": "Home"}]})");
    Write("manifest.json", R"({"assets": [
        {"id": 100, "type": "template", "file": "ui/demo.json", "path": "assets/allresources/ui/demo.prefab"},
        {"id": 101, "type": "template", "file": "ui/panel.json", "path": "assets/allresources/ui/panel.prefab"},
        {"id": 200, "type": "sprite", "file": "ui/icon.png"},
        {"id": 201, "type": "sprite", "file": "ui/frame.png"},
        {"id": 300, "type": "scene", "file": "scenes/cafe.json", "path": "assets/allresources/scene/cafe.unity"},
        {"id": 301, "type": "scene", "file": "scenes/home.json", "path": "assets/allresources/scene/Home.unity"},
        {"id": 400, "type": "audioClip", "file": "sound/voice.ogg", "path": "assets/allresources/sound/charactersound/voice.ogg"},
        {"id": 500, "type": "template", "file": "deco/sofa_02_blue.json",
         "path": "assets/allresources/scene/decorateprefab/Sofa_02_Blue.prefab"},
        {"id": 501, "type": "template", "file": "deco/sofa_02_red.json",
         "path": "assets/allresources/scene/decorateprefab/sofa_02_red.prefab"}],
      "resources": [{"path": "UI/Gray", "type": "template", "file": "ui/panel.json"}]})");
    // The bundles come from the manifest, so this has to follow the writes above.
    BundlePackage(mPackaged).FromManifest().Write();
    engine::GameObject::Create("Game")->AddComponent<Driver>();
    mRes = client::ResourceManager::GetInstance();
}

void AssetTest::TearDown() {
    // The journal is static and outlives the fixture, so it is cleared on both sides of a test.
    testsupport::Journal::Clear();
    EngineTest::TearDown();
}

void AssetTest::Write(const std::string& name, const std::string& text) {
    // A name may contain folders, as in "ui/demo.json"; they are created under Assets first,
    // because opening an output stream does not create them.
    std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

void AssetTest::StartManager() {
    mRes->SetInitFinishCallback(client::ResultDelegate([](bool) {}));
    mRes->Init();
    // Five frames are the limit. The loop ends early once the manager is ready, and the assertion
    // turns a stuck start into a failure instead of a hang.
    for (int i = 0; i < 5 && !mRes->IsInited(); ++i) Frames(1);
    ASSERT_TRUE(mRes->IsInited());
}

}  // namespace testsupport
