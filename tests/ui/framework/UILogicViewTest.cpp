/*
 * Checks the holder of a view, which reads the view's config row, works out the template and scene
 * it needs, loads them and gives them back, and the registry that adds a dialog class to an object
 * by name. Holder() makes one outside the manager's list, ready to be asked but with no load
 * started. ProbeDialog's static settings for orientation and preloads stand in for what a real
 * dialog class would answer, so they have to be set before the holder is made or the view is
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIPaths.h"
#include "ui/framework/ViewFixture.h"

namespace uitest {
namespace {

using namespace client;
using testsupport::AddViewRow;

class UILogicViewTest : public ViewTest {
protected:
    // A holder made as the view manager makes one, outside its list.
    UILogicView* Holder(const std::string& name, std::any param = {},
                        UILogicView::PreloadFinishedCallback callback = nullptr) {
        // The order matters: the object is switched off before the component goes on, so nothing
        // on it wakes, and the name and parameter are in place before RefreshPrepareData works out
        // what the view requires.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* view = go->AddComponent<UILogicView>();
        view->InitDialogName(name, std::move(callback));
        view->externParam = std::move(param);
        view->RefreshPrepareData();
        return view;
    }
};

TEST_F(UILogicViewTest, ARowIsReadByTheViewNameWithUiDefaultOrABuiltInRowInstead) {
    // Sorting base 50 and type 3 differ from the built-in row's 100 and PANEL, so the checks can
    // tell which of the two fallbacks was used.
    AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 100, .name = "ui_default", .sortBase = 50, .type = 3});
    // The raw numbers come back as enum values below: property 1 as MUTI, type 4 as POPUP and
    // orientation 3 as Logic.
    AddViewRow(mTables->Table("uiconfig.bytes"),
               {.id = 101, .name = "uimyfriends", .property = 1, .sortBase = 20, .type = 4, .orientation = 3,
                .asset = 600, .blur = 1, .loadingType = "ab"});
    // Three characters are taken as they stand, while the two of the row above give
    // UILoading_None, so the limit lies between them.
    AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 102, .name = "uiachievement", .type = 2, .loadingType = "abc"});
    Start();
    UILogicView* found = Holder("uimyfriends");
    EXPECT_EQ(found->viewProperty(), EViewProperty::MUTI);
    EXPECT_EQ(found->sortBase(), 20);
    EXPECT_EQ(found->viewType(), EViewType::POPUP);
    EXPECT_EQ(found->viewOrientation(), EViewOrientation::Logic);
    EXPECT_EQ(found->blurCamera(), 1u);
    EXPECT_EQ(found->loadingShowType(), "UILoading_None") << "a type of two characters is none";
    EXPECT_EQ(Holder("uiachievement")->loadingShowType(), "abc");
    EXPECT_EQ(found->UIConfig().ui_key, "uimyfriends");

    // A missing row is logged but does not stop the holder. Its ui_key is then ui_default and not
    // the name asked for, so the key cannot serve as the view's name.
    UILogicView* fallback = Holder("x");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the uiconfigs by : x"), 1);
    EXPECT_EQ(fallback->UIConfig().ui_key, "ui_default");
    EXPECT_EQ(fallback->sortBase(), 50);
    EXPECT_EQ(fallback->viewType(), EViewType::INDENPENDENT);
}

TEST_F(UILogicViewTest, WithoutUiDefaultTheBuiltInRowIsAFullScreenPanel) {
    // No row is added here, so the lookup of x and then that of ui_default fail, and the built-in
    // row is left.
    Start();
    UILogicView* view = Holder("x");
    EXPECT_EQ(view->viewProperty(), EViewProperty::SINGLETON);
    EXPECT_EQ(view->sortBase(), 100);
    EXPECT_EQ(view->viewType(), EViewType::PANEL);
    EXPECT_EQ(view->loadingShowType(), "UILoading_None");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not register the UIDialog Script by name : x"), 1);
    // The name x has no class in the registry either. With no dialog to ask there is nothing to
    // load, so the holder counts as ready while its template stays null.
    EXPECT_EQ(view->dialogForLogic(), nullptr);
    EXPECT_TRUE(view->CheckAssetReady()) << "a view without a dialog class requires nothing";
    EXPECT_EQ(view->GetLoadedUIProto(), nullptr);
}

TEST_F(UILogicViewTest, TheTemplateFollowsTheOrientationTheDialogClassAsksFor) {
    // With 500 for both orientations the choice cannot be seen. The second row's 500 and 501 make
    // it visible.
    AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 100, .name = "uimyfriends", .asset = 500, .landscapeAsset = 500});
    AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 101, .name = "uiachievement", .asset = 500, .landscapeAsset = 501});
    Start();
    UILogicView* same = Holder("uimyfriends");
    EXPECT_TRUE(same->IsAssetEqual());
    EXPECT_EQ(same->dlgAssetId(), 500);
    EXPECT_EQ(Holder("uiachievement")->dlgAssetId(), 500);
    // Read while a holder is prepared, so it is set first. The same row that gave 500 above now
    // gives 501.
    ProbeDialog::orientation = ClientOrientation::Landscape;
    UILogicView* landscape = Holder("uiachievement");
    EXPECT_FALSE(landscape->IsAssetEqual());
    EXPECT_EQ(landscape->logicOrientation(), ClientOrientation::Landscape);
    EXPECT_EQ(landscape->dlgAssetId(), 501);
}

TEST_F(UILogicViewTest, ScenesAndPreloadsMakeUpWhatAViewWaitsFor) {
    Start();
    // The lobby and the cafe get their scene from the view name, with no preload list set. Zero
    // means that no scene is required.
    EXPECT_EQ(Holder("ui_lobby")->RequireSceneAsset(), UILogicView::LOBBY_SCENE_ID);
    EXPECT_EQ(Holder("uicafe_mainbar")->RequireSceneAsset(), 283) << "even without a row or a preload";
    EXPECT_EQ(Holder("uihelp")->RequireSceneAsset(), 0);

    // A view waits for one scene, so 7002 replaces 7001. The entry with id 0 draws a warning that
    // names its type.
    ProbeDialog::preloads = {{7001, engine::AssetKind::Scene}, {7002, engine::AssetKind::Scene}, {0, engine::AssetKind::Sprite}};
    UILogicView* view = Holder("uihelp", std::string("param"));
    EXPECT_EQ(view->RequireSceneAsset(), 7002) << "the later scene wins";
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "require asset error Asset=0, Type=sprite"), 1);
    EXPECT_FALSE(view->CheckAssetReady());

    ProbeDialog::preloads.clear();
    // The exception is caught while the holder is prepared and logged with the view's name.
    // Template 509 is required all the same, so the holder is not ready until that has loaded.
    ProbeDialog::throwInPreloads = true;
    UILogicView* broken = Holder("uirolename");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UI: uirolename GetPreloadList error: no list"), 1);
    EXPECT_EQ(broken->dlgAssetId(), 509) << "the template is still required";
    EXPECT_FALSE(broken->CheckAssetReady());
}

TEST_F(UILogicViewTest, ASceneThatFailsToLoadCountsAsLoaded) {
    Start();
    ProbeDialog::preloads = {{7003, engine::AssetKind::Scene}};  // in no manifest
    ui()->Show("uihelp", {});
    ASSERT_TRUE(Built("uihelp"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:LoadSceneAsync error"), 1);
    // The hook gets an empty path but true for finished, so the view is built instead of waiting
    // for good. It runs before Init, hence the unset holder.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "OnLoadSceneFinished(, true, holder unset) uihelp"),
              Journal().end());
}

TEST_F(UILogicViewTest, LoadingSetsInLoadingUntilEverythingIsInAndReleaseGivesItAllBack) {
    Start();
    int finished = 0;
    // Counts the calls, because the template and the scene finish separately and a plain flag
    // would hide a second announcement.
    UILogicView* view = Holder("ui_lobby", {}, UILogicView::PreloadFinishedCallback([&](UILogicView*) { ++finished; }));
    view->RequireShow();
    view->LoadRequireAssets();
    EXPECT_TRUE(view->CheckStatus(EViewStatus::IN_LOADING));
    view->RequireClose();
    view->RequireShow();
    EXPECT_TRUE(view->CheckStatus(EViewStatus::IN_LOADING)) << "closing and showing again leave the loading flag";
    // CheckStatus does not ask for all bits: 4 | 32 passes as soon as one of them is set, so a
    // combined value cannot test for both.
    EXPECT_TRUE(view->CheckStatus(static_cast<EViewStatus>(4u | 32u))) << "any bit of a combined flag";
    ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1) << "the template and the scene, whichever came last";
    EXPECT_TRUE(view->CheckAssetReady());
    EXPECT_FALSE(view->CheckStatus(EViewStatus::IN_LOADING));
    ASSERT_NE(view->GetLoadedUIProto(), nullptr);
    EXPECT_EQ(view->GetLoadedUIProto()->name(), "ui_lobby");
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(505), 1);
    EXPECT_TRUE(engine::GameObject::Find("lobby_scene"));

    // Works within the call: the reference count falls from 1 to 0 and the scene's object is gone
    // with no frame stepped in between.
    view->ReleaseAssets();
    EXPECT_FALSE(view->CheckAssetReady());
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(505), 0);
    EXPECT_FALSE(engine::GameObject::Find("lobby_scene"));
    // The holder can load again after a release and keeps its callback, so the second round raises
    // the count from 1 to 2.
    view->LoadRequireAssets();
    ASSERT_TRUE(StepUntil([&] { return finished > 1; }));
    EXPECT_TRUE(view->CheckAssetReady());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(UILogicViewTest, TheRegistryAddsTheClassOfTheExactNameEachTimeItIsAsked) {
    Start();
    // Counts names, not classes: a name can be listed while RegisterDialog still refuses it, as
    // with uicard_info below. A name added to or taken from the registry changes this number.
    EXPECT_EQ(UIPaths::GetViewNames().size(), 170u) << "the registry's names and the music screen's";
    engine::GameObject* lobby = engine::GameObject::Create("ui_lobby");
    EXPECT_NE(dynamic_cast<ProbeDialog*>(UIPaths::RegisterDialog(lobby)), nullptr);
    UIPaths::RegisterDialog(lobby);
    // The call does not check what the object already carries, so a caller must ask once per
    // object or end up with two dialogs.
    EXPECT_EQ(lobby->GetComponents<ProbeDialog>().size(), 2u) << "no look for an existing one";
    // Names are compared with their case, so this spelling of the lobby is unknown.
    EXPECT_EQ(UIPaths::RegisterDialog(engine::GameObject::Create("UI_Lobby")), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not register the UIDialog Script by name : UI_Lobby"), 1);
    EXPECT_EQ(UIPaths::RegisterDialog(nullptr), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "RegisterDialog the param \"go\" is null"), 1);
    // A name of the table whose class has not landed yet is refused like an unknown one.
    EXPECT_EQ(UIPaths::RegisterDialog(engine::GameObject::Create("uicard_info")), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not register the UIDialog Script by name : uicard_info"), 1);
    ClearConsole();
    EXPECT_EQ(UIPaths::RegisterDialog(engine::GameObject::Create("uimsgbox_share")), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "the share capture view has no class, and says nothing";
    EXPECT_FALSE(UIPaths::SetDialogFactory("ui_nothing", nullptr));

    // The stage map views leave their name for the stage screens first.
    std::vector<std::string> paths;
    // The hook holds a reference to the local vector, so it is taken out again before the test
    // ends. The login board is the counter-example that must leave nothing in paths.
    UIPaths::SetEnterMapPathHook([&](const std::string& name) { paths.push_back(name); });
    UIPaths::RegisterDialog(engine::GameObject::Create("UILevel_3DMap"));
    UIPaths::RegisterDialog(engine::GameObject::Create("uilevel_map"));
    UIPaths::RegisterDialog(engine::GameObject::Create("uilogin_board"));
    UIPaths::SetEnterMapPathHook(nullptr);
    EXPECT_EQ(paths, (std::vector<std::string>{"UILevel_3DMap", "uilevel_map"}));
}

}  // namespace
}  // namespace uitest
