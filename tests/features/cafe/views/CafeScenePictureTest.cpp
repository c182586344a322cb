// The sample package's cafe as its default lens draws it on the portrait screen: the scene of
// `--open uicafe_mainbar`, every lens hidden but the one the cafe shows first, as its scene view
// does. At each place's projected centre the scene shows (the place's ornament or the floor it
// stands on), not the lens's clear colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenDrawing.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "ui/framework/UILogicView.h"

namespace {

class CafeScenePictureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        engine::Application::SetPaths(mPersistent, (std::filesystem::path(source) / "data").string(), mTemp);
        engine::Engine::Reset(engine::ClockMode::Manual);  // the manifest is read afresh
        engine::Screen::SetResolution(720, 1280);
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        EngineTest::TearDown();
    }
    static engine::GameObject* Below(engine::GameObject* root, const std::string& name) {
        engine::GameObject* found = nullptr;
        root->VisitDepthFirst([&](engine::GameObject* go) {
            if (go->name() == name) found = go;
            return found != nullptr;
        });
        return found;
    }
};

TEST_F(CafeScenePictureTest, AtEachPlacesProjectedCentreTheSceneShowsNotTheLensClearColour) {
    ASSERT_TRUE(testsupport::TableFixture::LoadTemplates());
    TemplateManager* tables = TemplateManager::GetInstance();
    const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindById(client::UILogicView::CAFE_MAINBAR_SCENE_ID);
    ASSERT_NE(entry, nullptr);
    const std::vector<engine::GameObject*> file = engine::Template::LoadSceneFile(engine::AssetStore::Folder() + "/" + entry->file);
    ASSERT_FALSE(file.empty());
    engine::GameObject* root = engine::InstantiateRoots(file)[0];
    for (engine::GameObject* go : file) engine::Template::Unload(go);

    const tvrtemplate::CAMERALENS* lens = tables->GetCameraById(client::CoffeeBuildConfig::GetDefaultCameraId());
    ASSERT_NE(lens, nullptr);
    engine::Camera* shown = nullptr;
    for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
        const bool it = camera->gameObject()->name() == lens->node;
        camera->gameObject()->SetActive(it);
        if (it) shown = camera;
    }
    ASSERT_NE(shown, nullptr) << lens->node;
    Frames(1);
    const engine::Color clear{0, 0, 0, 1};  // a sky that is not drawn: black
    const std::vector<uint32_t> places = tables->GetPlaceList();
    ASSERT_FALSE(places.empty());
    for (uint32_t id : places) {
        const std::string node = tables->GetPlaceById(id)->node;
        SCOPED_TRACE(node);
        engine::GameObject* place = Below(root, node);
        ASSERT_NE(place, nullptr);
        const engine::Vector3 at = shown->WorldToScreenPoint(place->transform()->position());
        ASSERT_GT(at.z, shown->nearClipPlane());
        ASSERT_TRUE(shown->pixelRect().Contains({at.x, at.y})) << "in view of the lens";
        const engine::Color got = engine::ScreenDrawing::Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_FALSE(std::fabs(got.r - clear.r) < 0.03f && std::fabs(got.g - clear.g) < 0.03f &&
                     std::fabs(got.b - clear.b) < 0.03f)
            << "the lens's clear colour";
    }
    // Seen through that lens alone, the scene leaves nothing else of it on the screen: the other
    // lenses draw nothing once hidden.
    shown->gameObject()->SetActive(false);
    Frames(1);
    const engine::Vector3 centre{360, 640, 0};
    const engine::Color none = engine::ScreenDrawing::Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_TRUE(std::fabs(none.r) < 0.01f && std::fabs(none.g) < 0.01f && std::fabs(none.b) < 0.01f);
}

}  // namespace
