/*
 * Checks that the sample data package is complete enough to run: scenes, table rows and view
 * templates must agree with each other. The usual path goes from a name or id to a table row, from
 * its asset id to a manifest entry, and from there to the template file. Tests that read rows load
 * the tables first. Some finish by requiring that no error was logged, which also catches problems
 * that a loaded template only reports to the console.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/GuestTables.h"
#include "engine/animation/WaypointPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Camera.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TableFixture.h"
#include "ui/UIHooks.h"
#include "ui/effects/UICameraBlur.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/UICameraEvent.h"

namespace {

namespace fs = std::filesystem;
using namespace client;

// The sample package in data/, as `./dev run` reads it.
class SamplePackageTest : public testsupport::EngineTest {
protected:
    // The order matters: the paths have to point at the package before the engine is reset, since
    // the reset is what reads the manifest again. The component types are registered last, before
    // a test loads templates that name them. A missing environment variable ends SetUp with a
    // fatal failure, and the test body is skipped.
    void SetUp() override {
        EngineTest::SetUp();
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        engine::Application::SetPaths(mPersistent, (fs::path(source) / "data").string(), mTemp);
        engine::Engine::Reset(engine::ClockMode::Manual);  // the manifest is read afresh
        UICameraBlur::RegisterComponent();
        UIHooks::RegisterComponents();
    }
    // The table manager is a singleton and outlives a test unless deleted, so it goes first, while
    // the engine is still up.
    void TearDown() override {
        TemplateManager::DeleteSelf();
        EngineTest::TearDown();
    }
};

// The scene is loaded straight from its file, and the two roots are expected in the order they are
// stored. The camera is searched for among inactive children too, so it is found even if its
// branch starts switched off.
TEST_F(SamplePackageTest, TheStartUpSceneHoldsTheUIRootWithItsCameraAndBlurAndTheTutorialRoot) {
    const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindResource("Scenes/Startup");
    ASSERT_NE(entry, nullptr);
    auto roots = engine::Template::LoadSceneFile(engine::AssetStore::Folder() + "/" + entry->file);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "UI");
    EXPECT_EQ(roots[1]->name(), "UITutorial");
    auto* camera = roots[0]->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<UICameraBlur>(), nullptr);
    // The click and drag effects read the camera's touches.
    EXPECT_NE(camera->GetComponent<UICameraEvent>(), nullptr);
    EXPECT_NE(camera->GetComponent<UICameraEffect>(), nullptr);
    // Scene roots loaded this way belong to the test, which has to unload each one itself.
    for (engine::GameObject* root : roots) engine::Template::Unload(root);
}

// For each name the row, the manifest entry and the name of the template's root object are checked
// in turn. The comparison is exact, including upper and lower case, so a row pointing to some
// other view's template is caught.
TEST_F(SamplePackageTest, EveryViewOfTheLaunchAndLoginHasARowAndATemplateOfItsName) {
    ASSERT_TRUE(testsupport::TableFixture::LoadTemplates());
    ASSERT_NE(TemplateManager::GetInstance()->GetUIConfig("ui_default"), nullptr);
    for (const char* name : {"ui_login", "uilogin_board", "UIQueue_popup", "ui_lobby", "uitutorial", "ui_msgbox",
                             "uimsgbox_ok", "UILuaDialog", "ui_loading", "uidock", "uibubbletips", "ui_waiting"}) {
        SCOPED_TRACE(name);
        const tvrtemplate::UICONFIG* row = TemplateManager::GetInstance()->GetUIConfig(name);
        ASSERT_NE(row, nullptr);
        const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindById(static_cast<int>(row->asset_id));
        ASSERT_NE(entry, nullptr);
        if (std::string(name) == "ui_lobby") {
            // The lobby's template carries components of the features above this layer (feature
            // unlocks, the trigger gift, the TV's picture switch): here only its root is read;
            // the feature tests load it whole (SampleTemplatesTest).
            auto doc = nlohmann::json::parse(testsupport::ReadFile(engine::AssetStore::Folder() + "/" + entry->file));
            // A missing name reads as an empty string here, so it fails as a mismatch instead of
            // throwing.
            EXPECT_EQ(doc.value("name", ""), name);
            continue;
        }
        auto* root = dynamic_cast<engine::GameObject*>(engine::AssetStore::Load(*entry));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), name);
        // Each Load is paired with a Release, so the loop does not keep the templates in memory.
        engine::AssetStore::Release(root);
    }
    EXPECT_NE(engine::AssetStore::Manifest().FindById(UILogicView::LOBBY_SCENE_ID), nullptr);
    EXPECT_NE(engine::Resources::Load("UI/UIDebugCmd"), nullptr);
    // Checked last, so that errors logged while loading any of the views above count as well.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// A view opened by name is built only when nothing full-screen lies over it: each view of the
// registry's table has its row and template, and sorts at or above the lobby, a full screen under
// every view the player opens from it.
TEST_F(SamplePackageTest, EveryViewOfTheRegistryHasARowAndATemplateAndSortsAtOrAboveTheLobby) {
    ASSERT_TRUE(testsupport::TableFixture::LoadTemplates());
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::UICONFIG* lobby = tables->GetUIConfig("ui_lobby");
    ASSERT_NE(lobby, nullptr);
    // The login road's views come before the lobby and are gone under it.
    const std::set<std::string> beforeLobby = {"ui_login", "uilogin_serverlist", "uilogin_board", "UIQueue_popup"};
    size_t views = 0;
    // The names come from the registry itself, so a newly registered view is covered without
    // touching this test; it needs a row, a manifest entry and a high enough sort base. The
    // templates are only looked up in the manifest, not loaded.
    for (const std::string& name : UIPaths::GetViewNames()) {
        SCOPED_TRACE(name);
        const tvrtemplate::UICONFIG* row = tables->GetUIConfig(name);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(engine::AssetStore::Manifest().FindById(static_cast<int>(row->asset_id)), nullptr) << "its template";
        // Only these views may sort below the lobby. A name added to the set loses the sorting
        // check but still needs its row and template.
        if (!beforeLobby.count(name)) {
            EXPECT_GE(row->sort_base, lobby->sort_base);
        }
        ++views;
    }
    // Guards the loop: with an empty or badly shortened registry it would pass without having
    // checked much.
    EXPECT_GT(views, 150u);
}

// The table rows refer to scene objects by name, so a renamed node breaks a feature without any
// compile error. This test walks the lens, place, area, seat and path rows and looks up each named
// object in the loaded cafe scene.
TEST_F(SamplePackageTest, TheCafeSceneHoldsTheLensesPlacesAndAreasItsRowsNameAndItsViewsHaveTemplates) {
    ASSERT_TRUE(testsupport::TableFixture::LoadTemplates());
    TemplateManager* tables = TemplateManager::GetInstance();
    const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindById(UILogicView::CAFE_MAINBAR_SCENE_ID);
    ASSERT_NE(entry, nullptr);
    auto roots = engine::Template::LoadSceneFile(engine::AssetStore::Folder() + "/" + entry->file);
    ASSERT_EQ(roots.size(), 1u);
    engine::GameObject* root = roots[0];
    EXPECT_EQ(root->name(), "SceneRoot");
    // Searches the whole tree below the scene root by bare name, at any depth, and gives null when
    // nothing matches. Callers test the result, so a missing node fails with the row or node at
    // hand.
    auto find = [&](const std::string& name) -> engine::GameObject* {
        engine::GameObject* found = nullptr;
        root->VisitDepthFirst([&](engine::GameObject* go) {
            if (go->name() == name) found = go;
            return found != nullptr;
        });
        return found;
    };
    for (uint32_t lens : {1u, 11u, 18u}) {
        SCOPED_TRACE(lens);
        const tvrtemplate::CAMERALENS* row = tables->GetCameraById(lens);
        ASSERT_NE(row, nullptr);
        engine::GameObject* camera = find(row->node);
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);
    }
    EXPECT_EQ(tables->GetCameraById(11)->lens_type, 1u) << "a part lens";
    // Every place and area in the tables is checked, not a sample, and the id in the message tells
    // which row is at fault.
    for (uint32_t id : tables->GetPlaceList()) EXPECT_NE(find(tables->GetPlaceById(id)->node), nullptr) << "place " << id;
    for (uint32_t id : tables->GetCafeList()) {
        const tvrtemplate::CAFE* area = tables->GetCafeById(id);
        EXPECT_NE(find(area->lock_place), nullptr) << "area " << id;
        EXPECT_NE(engine::AssetStore::Manifest().FindById(static_cast<int>(area->lock_model)), nullptr) << "area " << id;
    }
    EXPECT_NE(find("UIShow"), nullptr);
    // The customers' seats lie below "npc_node" and the walkers' paths carry their waypoints.
    engine::GameObject* npcRoot = find("npc_node");
    ASSERT_NE(npcRoot, nullptr);
    // Without this, an empty seat table would let the loops below pass with nothing checked.
    ASSERT_FALSE(tables->GetGSeatDic().empty());
    for (const auto& [id, group] : tables->GetGSeatDic())
        for (uint32_t seat : group->seat_id) {
            const tvrtemplate::SEAT* row = tables->GetSeatItemById(seat);
            ASSERT_NE(row, nullptr) << "seat " << seat;
            // Seats are looked up from npc_node with Transform's Find, which follows a path
            // relative to that node, unlike the search by name used above.
            EXPECT_NE(npcRoot->transform()->Find(row->node), nullptr) << row->node;
        }
    const tvrtemplate::PATHACTION* walk = tables->GetNPCPathActionItemById(1);
    ASSERT_NE(walk, nullptr);
    engine::GameObject* path = find(walk->path_name.value_or(""));
    ASSERT_NE(path, nullptr);
    EXPECT_NE(path->GetComponent<engine::WaypointPath>(), nullptr);
    // A walk needs at least a start and an end, so fewer than two children would leave no route.
    EXPECT_GE(path->transform()->childCount(), 2);
    EXPECT_NE(tables->GetNPCActionItemById(9), nullptr) << "the nod";
    EXPECT_NE(tables->GetNPCActionItemById(12), nullptr) << "the default walk";
    // The root dialog's template carries the cafe's own top bar; the features' tests load it.
    for (const char* name : {"PopTendencyNode", "commentbox"}) {
        SCOPED_TRACE(name);
        const tvrtemplate::UICONFIG* row = tables->GetUIConfig(name);
        ASSERT_NE(row, nullptr);
        const engine::AssetEntry* view = engine::AssetStore::Manifest().FindById(static_cast<int>(row->asset_id));
        ASSERT_NE(view, nullptr);
        // The trailing underscore is needed because template is a keyword.
        auto* template_ = dynamic_cast<engine::GameObject*>(engine::AssetStore::Load(*view));
        ASSERT_NE(template_, nullptr);
        EXPECT_EQ(template_->name(), name);
        engine::AssetStore::Release(template_);
    }
    // The scene is unloaded before the console is checked, so errors raised while unloading are
    // counted too.
    for (engine::GameObject* r : roots) engine::Template::Unload(r);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
