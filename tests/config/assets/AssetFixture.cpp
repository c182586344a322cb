#include "config/assets/AssetFixture.h"

#include <filesystem>
#include <fstream>

#include "core/standin/StandIn.h"

namespace testsupport {

namespace {

// The game's per-frame call of the asset manager.
class Driver : public engine::Behaviour {
protected:
    void Update() override {
        if (client::ResourceManager::HasInstance()) client::ResourceManager::GetInstance()->UpdateProcess();
    }
};

}  // namespace

void AssetTest::SetUp() {
    EngineTest::SetUp();
    client::StandIn::Reset();
    Write("ui/demo.json", R"({"name": "demo", "children": [{"name": "child"}]})");
    Write("ui/icon.png", "png");
    Write("ui/frame.png", "png");
    Write("scenes/cafe.json", R"({"roots": [{"name": "Lights"}, {"name": "sceneroot", "children": [{"name": "Table"}]}]})");
    Write("scenes/home.json", R"({"roots": [{"name": "Home"}]})");
    Write("manifest.json", R"({"assets": [
        {"id": 100, "type": "template", "file": "ui/demo.json", "path": "assets/allresources/ui/demo.prefab"},
        {"id": 200, "type": "sprite", "file": "ui/icon.png"},
        {"id": 201, "type": "sprite", "file": "ui/frame.png"},
        {"id": 300, "type": "scene", "file": "scenes/cafe.json", "path": "assets/allresources/scene/cafe.unity"},
        {"id": 301, "type": "scene", "file": "scenes/home.json", "path": "assets/allresources/scene/Home.unity"}]})");
    engine::GameObject::Create("Game")->AddComponent<Driver>();
    mRes = client::ResourceManager::GetInstance();
}

void AssetTest::TearDown() {
    client::StandIn::Reset();
    EngineTest::TearDown();
}

void AssetTest::Write(const std::string& name, const std::string& text) {
    std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

void AssetTest::StartManager() {
    mRes->SetInitFinishCallback(client::ResultDelegate([](bool) {}));
    mRes->Init();
    for (int i = 0; i < 5 && !mRes->IsInited(); ++i) Frames(1);
    ASSERT_TRUE(mRes->IsInited());
}

}  // namespace testsupport
