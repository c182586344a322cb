// The cafe's root dialog opened through the view manager over a small cafe scene: the scene gets
// its single root, and the sub-views of the orientation are built under the panel container.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <utility>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/AssetManifest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/assets/SceneManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/TBlackBoard.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/input/EventTriggerClick.h"
#include "features/cafe/views/CoffeeBuildVisitMainView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "support/ServerRedDots.h"

namespace uitest {
namespace {

using namespace client;

// The cafe's views in the order the dialog preloads them, with the row ids the fixture gives them.
struct CafeView {
    // Row id in the view table. The ids of both templates are worked out from it, and the built
    // sub-view reports it as its view id.
    uint32_t id;
    // Also the name of the portrait template; the landscape one adds "Landscape" to it.
    const char* name;
};
// The order is part of what is tested: the expected preload list is built by walking this array.
// Moving an entry changes that expectation, while its row id and asset ids go with it.
constexpr CafeView kViews[] = {
    {61, "UICafe_Main"},      {62, "UICafe_FloorPlan"}, {63, "UICafe_Replacement"},     {64, "UICafe_Ornament"},
    {65, "UICafe_Management"}, {66, "UICafe_Inventory"}, {67, "UICafe_Recipe"},         {68, "UICafe_Arrange"},
    {69, "UICafe_Unlock"},    {70, "UICafe_OrnamentInfo"}, {71, "UICafe_OrderStats_New"}, {72, "UICafe_Visit"},
};
// Each row id gets an even number here and the odd one after it for landscape, so no two views
// share an asset: 61 gives 922 and 923, 62 gives 924 and 925, and 72 ends the range with 944 and
// 945.
uint32_t PortraitAsset(uint32_t id) { return 800 + 2 * id; }
uint32_t LandscapeAsset(uint32_t id) { return 801 + 2 * id; }

// Reads a layout from the source tree, taken from QVN_SOURCE_DIR or, if that is not set, from the
// working directory. A file that cannot be opened gives an empty string and no error at this
// point.
std::string ReadData(const std::string& name) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "data" / "Assets" / "ui" / (name + ".json"));
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// SetUp prepares the views and the scene but leaves the dialog closed. Several tests first set a
// visit, a stored orientation or queued windows, and these have to be there before the dialog
// builds its views.
class CafeRootDialogViewTest : public DialogTest {
protected:
    // Rows and templates go in before Start, and the scene is loaded after it and waited for, so
    // the dialog finds the cafe scene complete when it opens.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(UICoffeeBuild::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICoffeeBuild>(); });
        // Both orientations share asset 760, so the root has one template whichever way the cafe
        // is turned, while each sub-view below has two.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 60, .name = UICoffeeBuild::VIEW_NAME, .sortBase = 100, .type = 2,
                                                                   .orientation = 3, .asset = 760, .landscapeAsset = 760});
        // A small root with the nodes the tests rely on: PanelContainer receives the sub-views,
        // and HudTitle and OrderHudContainer are the two that a visit hides.
        mViews->Template(760, UICoffeeBuild::VIEW_NAME, R"({"name": "uicafe_mainbar", "layer": "UI", "children": [
            {"name": "HudTitle"}, {"name": "OrderHudContainer"}, {"name": "PanelContainer"}, {"name": "button_activity"}]})");
        for (const CafeView& v : kViews) {
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = v.id, .name = v.name, .type = 2,
                                                                       .asset = PortraitAsset(v.id), .landscapeAsset = LandscapeAsset(v.id)});
            const std::string landscape = std::string(v.name) + "Landscape";
            // The main bar gets its real layouts because tests reach into them, for MainEntryHide
            // and for the landscape button. The other views are just built, shown, hidden and
            // counted, so a template with a name is enough.
            if (v.id == 61) {
                mViews->Template(static_cast<int>(PortraitAsset(v.id)), v.name, ReadData(v.name));
                mViews->Template(static_cast<int>(LandscapeAsset(v.id)), landscape, ReadData(landscape));
            } else {
                mViews->Template(static_cast<int>(PortraitAsset(v.id)), v.name);
                mViews->Template(static_cast<int>(LandscapeAsset(v.id)), landscape);
            }
        }
        // The two windows of the cafe queue.
        for (const auto& [id, name] : {std::pair<uint32_t, std::string>{73, "CafeUpgradeSuccessUI"}, {74, "UICafe_Status_New"}}) {
            // Both windows open as ProbeDialog. The queue test needs no more than that: it reads
            // the parameter the window was opened with and runs the callback by hand.
            UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ProbeDialog>(); });
            // The asset ids come out as 773 and 774, clear of the sub-views' range that begins at
            // 922.
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = id, .name = name, .sortBase = 300, .type = 4, .orientation = 3, .asset = 700 + id, .landscapeAsset = 700 + id});
            mViews->Template(static_cast<int>(700 + id), name);
        }
        // The lights' node marks an area, locked under its lock model.
        mTables->Table("cafe.bytes").AddRow({{2, 1u}, {10, "Lights"}, {11, 9901u}});
        // Asset 9901 is the one named in the area row above. Its instance is what a test later
        // finds under Lights as "lock_room(Clone)".
        mViews->Template(9901, "lock_room", R"({"name": "lock_room", "components": [{"type": "MeshRenderer"}]})");
        // Three roots, none of them "SceneRoot"; one lens camera.
        mViews->Asset(9283, "scene", "scenes/cafe.json",
                      R"({"roots": [{"name": "Lights"}, {"name": "Room", "children": [{"name": "ZW_tv"}]},
                                    {"name": "Cameras", "children": [{"name": "Cam_Main", "components": [{"type": "Camera"}]}]}]})");
        Start();
        // The scene is later looked up as "cafe", the file name in the asset path; the last field
        // names the JSON registered above.
        engine::AssetEntry entry{0, "assets/allresources/scenes/cafe.unity", engine::AssetKind::Scene, "scenes/cafe.json"};
        // Additive loading keeps what Start has already set up and puts the cafe beside it.
        auto op = engine::SceneManager::LoadSceneAsync(entry, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&] { return op->isDone(); }));
    }
    // Takes back the three factories registered in SetUp, then drops the shared camera manager and
    // the models before the base fixture goes.
    void TearDown() override {
        UIPaths::SetDialogFactory(UICoffeeBuild::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory("CafeUpgradeSuccessUI", nullptr);
        UIPaths::SetDialogFactory("UICafe_Status_New", nullptr);
        // Tests count the subscriptions on this single shared instance, so one carried over from
        // an earlier test would upset the expected 3.
        CoffeeBuildCameraManager::DeleteSelf();
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }

    // Opens the dialog without a parameter and gives it two steps. What should shape the first
    // build, such as a visit or an orientation, has to be set before this call.
    UICoffeeBuild* OpenCafe() {
        ui()->Show(UICoffeeBuild::VIEW_NAME, {});
        UICoffeeBuild* dialog = Open<UICoffeeBuild>(UICoffeeBuild::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return dialog;
    }
    // Steps three times so that a queued window can appear, then returns the parameter it was
    // opened with, or null if it is not found or not in the queue. The pointer leads into the view
    // itself and is good as long as that view lives. It is non-null for a shown window even if its
    // parameter is empty.
    const std::any* Shown(const std::string& name) {
        StepUntil([] { return false; }, 3);
        UILogicView* view = ui()->FindView(name);
        return view && ui()->IsInQueue(name) ? &view->externParam : nullptr;
    }
    // Lists the objects directly under the panel container, or nothing if the dialog has no such
    // node.
    static std::vector<std::string> Children(UICoffeeBuild* dialog) {
        std::vector<std::string> names;
        engine::GameObject* panel = dialog->GetItem(UICoffeeBuild::PanelContainer);
        if (!panel) return names;
        // Children that have been destroyed but are still attached are left out, so after a
        // rebuild the list holds the current views.
        for (engine::Transform* t : panel->transform()->children())
            if (t->gameObject()->IsAlive()) names.push_back(t->gameObject()->name());
        return names;
    }
    // The view ids are the row ids from kViews, so a list of built views can be compared as plain
    // numbers, order included.
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<CoffeeBuildBaseView>>& views) {
        std::vector<int32_t> ids;
        for (const auto& view : views) ids.push_back(view->GetViewId());
        return ids;
    }
};

TEST_F(CafeRootDialogViewTest, TheOwnCafeGetsItsSceneRootTheMainBarAndTheHiddenMenuAndPopViews) {
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);

    // The list is asked for directly and compared entry by entry, so a view left out, doubled or
    // moved is noticed.
    std::vector<int32_t> preload;
    for (const LoadAssetDesc& desc : dialog->GetPreloadList({})) preload.push_back(desc.assetId);
    std::vector<int32_t> expected;
    for (const CafeView& v : kViews) {
        // Portrait comes before landscape for each view, so the list starts 922, 923, 924 and the
        // views' part ends at 945.
        expected.push_back(static_cast<int32_t>(PortraitAsset(v.id)));
        expected.push_back(static_cast<int32_t>(LandscapeAsset(v.id)));
    }
    // The model's own list is taken as it is at run time and expected at the end, so this test
    // does not fix its contents.
    for (const LoadAssetDesc& desc : ModelManager::GetRequired<CoffeeBuildModule>()->GetPreloadResList())
        expected.push_back(desc.assetId);
    EXPECT_EQ(preload, expected) << "twelve views with both templates, then the model's assets";

    engine::Scene scene = engine::SceneManager::GetSceneByName("cafe");
    // The scene's JSON has no node of this name, so finding one means that opening the dialog made
    // it and moved the three old roots below it.
    engine::GameObject* root = engine::GameObject::Find("SceneRoot");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> under;
    for (engine::Transform* t : root->transform()->children()) under.push_back(t->gameObject()->name());
    EXPECT_EQ(under, (std::vector<std::string>{"Lights", "Room", "Cameras"})) << "the old roots, in order";
    EXPECT_TRUE(scene.GetRootGameObjects().empty()) << "no root of the scene is left beside the new one";

    // In one's own cafe the main bar is built and the visit bar is not; the visit test below
    // checks the reverse.
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildVisitMainView(), nullptr);
    EXPECT_TRUE(dialog->GetCoffeeBuildMainView()->GetParent()->activeSelf());
    // The dish picker of the sell menu comes from its own row, after the others.
    EXPECT_EQ(Ids(dialog->GetMenuViews()), (std::vector<int32_t>{62, 64, 65, 67, 68, 71, 66}));
    EXPECT_EQ(Ids(dialog->GetPopViews()), (std::vector<int32_t>{63, 70}));
    // A sub-view's parent object is the instance of its template, and hiding the view means
    // switching that object off. The views are built up front and wait hidden.
    for (const auto& view : dialog->GetMenuViews()) EXPECT_FALSE(view->GetParent()->activeSelf()) << view->GetViewId();
    for (const auto& view : dialog->GetPopViews()) EXPECT_FALSE(view->GetParent()->activeSelf()) << view->GetViewId();
    // One main bar, seven menu views and two pop views make ten. Of the twelve in kViews, 69
    // (UICafe_Unlock) and 72 (UICafe_Visit) are not built at this point.
    EXPECT_EQ(Children(dialog).size(), 10u);
    EXPECT_EQ(CoffeeBuildCameraManager::GetInstance()->OnCameraChangeCount(), 3u) << "the dialog, its main bar and its scene view";
}

TEST_F(CafeRootDialogViewTest, ALockedAreaGetsItsLoadedLockModelWhichOffersTheUnlockAndGoesWhenUnlocked) {
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* room = engine::GameObject::Find("Lights");
    ASSERT_NE(room, nullptr);
    // The lock model arrives after the dialog has opened, hence the wait of up to 30 steps. Lights
    // has no children in the scene's JSON, so a count of 1 means that the lock is there.
    ASSERT_TRUE(StepUntil([&] { return room->transform()->childCount() == 1; }, 30));
    engine::GameObject* lock = room->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(lock->name(), "lock_room(Clone)");
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_NE(lock->GetComponent<EventTriggerClick>(), nullptr) << "the lock model takes taps";
    // Calls the tap handler directly with the lock object, the same object that carries the click
    // component checked above.
    dialog->GetCoffeeBuildSceneView()->OnAreaButtonClick(lock);
    EXPECT_TRUE(ui()->IsInQueue(MsgBoxView::VIEW_NAME)) << "level 0 reaches the area's level 0: the unlock is offered";
    // The area is looked up by the name of its scene node, the one given in the cafe row.
    auto area = dialog->GetCoffeeBuildSceneView()->GetCoffeeBuildAreaData("Lights");
    ASSERT_NE(area, nullptr);
    // Clearing the lock on the area's data is enough: the scene view is not called, and the model
    // is expected to go within two steps.
    area->SetServerLockData(false);
    StepUntil([] { return false; }, 2);
    // Only looked up by name: the area's node itself need not outlive the unlock.
    EXPECT_EQ(engine::GameObject::Find("lock_room(Clone)"), nullptr);
}

TEST_F(CafeRootDialogViewTest, AVisitBuildsOnlyTheVisitBarAndHidesTheHuds) {
    // Set before OpenCafe because the dialog chooses between the own views and the visit bar while
    // it builds them.
    ModelManager::GetRequired<CoffeeBuildModule>()->SetVisitState(CoffeeBuildVisitState::Friend);
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildMainView(), nullptr);
    ASSERT_NE(dialog->GetCoffeeBuildVisitMainView(), nullptr);
    EXPECT_TRUE(dialog->GetCoffeeBuildVisitMainView()->GetParent()->activeSelf());
    EXPECT_TRUE(dialog->GetMenuViews().empty());
    EXPECT_TRUE(dialog->GetPopViews().empty());
    // A single child means that neither the main bar nor any menu or pop view was built and merely
    // hidden.
    EXPECT_EQ(Children(dialog), (std::vector<std::string>{"UICafe_Visit(Clone)"}));
    EXPECT_FALSE(dialog->GetItem(UICoffeeBuild::HudTitle)->activeSelf());
    EXPECT_FALSE(dialog->GetItem(UICoffeeBuild::OrderHudContainer)->activeSelf());
}

TEST_F(CafeRootDialogViewTest, TwoOrientationSwitchesLeaveOneBarOneViewSetAndOneCameraSubscription) {
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    auto cafe = ModelManager::GetRequired<CoffeeBuildModule>();
    // The switch is made on the model and not on the dialog, so the rebuild checked below is the
    // dialog's answer to that change.
    cafe->SetClientOrientation(ClientOrientation::Landscape);
    StepUntil([] { return false; }, 2);
    // The bar is asked for again after each switch, because the rebuild replaces it and an older
    // pointer would lead to the bar that was dropped.
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildMainView()->GetParent()->name(), "UICafe_MainLandscape(Clone)");
    // Turning back adds a second rebuild, so leftovers from either switch would show up in the
    // counts below.
    cafe->SetClientOrientation(ClientOrientation::Portrait);
    StepUntil([] { return false; }, 2);
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildMainView()->GetParent()->name(), "UICafe_Main(Clone)");
    EXPECT_EQ(dialog->GetMenuViews().size(), 7u);
    EXPECT_EQ(dialog->GetPopViews().size(), 2u);
    std::vector<std::string> children = Children(dialog);
    // The same ten as after the first opening: one bar, seven menu views and two pop views. If the
    // old sets were kept there would be 30 after two switches.
    EXPECT_EQ(children.size(), 10u) << "the views of the earlier orientations are gone";
    EXPECT_EQ(std::count(children.begin(), children.end(), "UICafe_Main(Clone)"), 1);
    // The count must match that of a fresh dialog. If each rebuild left just one old subscription
    // behind, two switches would raise it from 3 to 5.
    EXPECT_EQ(CoffeeBuildCameraManager::GetInstance()->OnCameraChangeCount(), 3u) << "the dialog, its main bar and its scene view";
}

TEST_F(CafeRootDialogViewTest, TheZoomLocksTheDialogAndRunsTheBarsClipBackwardsThenForwards) {
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    // This path exists because the main bar uses its real layout; a template with nothing but a
    // name has no MainEntryHide.
    engine::Transform* hide = dialog->transform()->Find("PanelContainer/UICafe_Main(Clone)/MainEntryHide");
    ASSERT_NE(hide, nullptr);
    auto* animation = hide->gameObject()->AddComponent<engine::Animation>();
    // Keeps the clip at rest, so whatever state is read below was set by the zoom call.
    animation->SetPlayAutomatically(false);
    // The length of 2 seconds is what the backward run must start from, and it is the 2.0 expected
    // in the first case.
    animation->AddClip(engine::AnimationClip::Create("bar", 2.0f), UICoffeeBuild::UIMoveAnimName);

    struct Case {
        bool zoomIn;
        // The values expected right after the call, before any step has moved the clip on.
        float time, speed;
        bool interactable;
    };
    // Zooming in starts the clip at its end, time 2, with speed -1, and blocks input on the
    // dialog. Zooming out starts it at 0 with speed 1 and allows input again. The order matters,
    // since the second case undoes the first.
    for (const Case& c : {Case{true, 2.0f, -1.0f, false}, Case{false, 0.0f, 1.0f, true}}) {
        dialog->OnCameraZoomIn(c.zoomIn);
        engine::AnimationState* state = animation->GetState(UICoffeeBuild::UIMoveAnimName);
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->enabled) << c.zoomIn;
        EXPECT_FLOAT_EQ(state->time, c.time) << c.zoomIn;
        EXPECT_FLOAT_EQ(state->speed, c.speed) << c.zoomIn;
        // The group sits on the dialog's own object, so one switch covers the bar and every
        // sub-view under it.
        auto* group = dialog->gameObject()->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->interactable(), c.interactable) << c.zoomIn;
    }
}

TEST_F(CafeRootDialogViewTest, QueuedWindowsPopOneAtATimeOnlyOutsideBuildModeAndTheSummaryCollects) {
    auto cafe = ModelManager::GetRequired<CoffeeBuildModule>();
    auto levelUp = std::make_shared<CafeUpgradeSuccessUIParamData>();
    levelUp->oldLevel = 3;
    levelUp->newLevel = 4;
    // Both records are queued before the dialog exists, so opening it has to pop the first. The
    // type inside the std::any tells the windows apart: the level-up record leads to
    // CafeUpgradeSuccessUI, the business record to UICafe_Status_New.
    cafe->EnqueueCafePopQueue(std::any(levelUp));
    cafe->EnqueueCafePopQueue(std::any(std::make_shared<tvrprotocol::PBCafeBusiness>()));
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Shown("CafeUpgradeSuccessUI"), nullptr) << "the oldest first, as the cafe opens";
    EXPECT_EQ(Shown("UICafe_Status_New"), nullptr);

    // While arranging, the next window waits; closing the menus in normal mode releases it.
    dialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, CoffeeBuildConfig::BuildMode::Build);
    // The test did not set this callback. The dialog put its own continuation into the queued
    // record, which the test still shares through the pointer.
    ASSERT_TRUE(levelUp->callback);
    // Running the continuation is what closing the level-up card would do. In build mode it must
    // not bring up the next window.
    Global::SafelyInvoke(levelUp->callback);
    EXPECT_EQ(Shown("UICafe_Status_New"), nullptr);
    dialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, CoffeeBuildConfig::BuildMode::Normal);
    // Going back to normal mode is followed by closing the menus, and that call makes the dialog
    // look at the queue again.
    dialog->SetAllMenuToggleOff();
    const std::any* opened = Shown("UICafe_Status_New");
    ASSERT_NE(opened, nullptr);
    // The window gets a parameter record of its own type and not the queued business record. The
    // pointer form of any_cast gives null on another type, so the next line fails cleanly and
    // nothing is thrown.
    auto* param = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(opened);
    ASSERT_NE(param, nullptr);
    // Gold waiting in an open cafe: the collect that follows clears the full-coffers red dot.
    if (!cafe->GetPBCafeData()) cafe->SetPBCafeData(std::make_shared<tvrprotocol::PBCafeData>());
    // Some gold has to be waiting, and the cafe has to be open as set next, for the collect to
    // have an effect.
    cafe->GetPBCafeData()->current_gold = 40;
    auto open = std::make_shared<tvrprotocol::PBCafeOpenNotify>();
    open->is_open = true;
    cafe->GetModuleComponent<CoffeeBuildModuleBusiness>()->OnPBCafeOpenNotify(open);
    // The dot is raised after the other preparations and just before the callback, so a 0
    // afterwards comes from the collect and not from a dot that was never set.
    testsupport::PushServerRedDot(102, 1);
    // Runs the callback the dialog gave to the summary window, as closing that window would.
    Global::SafelyInvoke((*param)->callback);
    EXPECT_EQ(testsupport::ServerRedDot(102), 0) << "the income is collected";
}

TEST_F(CafeRootDialogViewTest, EnteringInLandscapeBuildsEveryViewFromItsLandscapeTemplate) {
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    // The value 2 leads to the landscape templates. It is stored before the dialog opens, so the
    // first build has to use it, without a later switch.
    role->screenOrientation = 2;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> children = Children(dialog);
    // The same ten views as in portrait. The count is asserted first, because the name check below
    // would pass on an empty list.
    ASSERT_EQ(children.size(), 10u);
    for (const std::string& name : children)
        EXPECT_NE(name.find("Landscape(Clone)"), std::string::npos) << name;
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildMainView()->GetParent()->name(), "UICafe_MainLandscape(Clone)");
}

TEST_F(CafeRootDialogViewTest, TheMainBarsOrientationSwitchRebuildsTheViewsAndTheNewBarReadsTheStoredOrientation) {
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    // The value 1 starts the cafe in portrait, so the landscape bar at the end must come from the
    // switch.
    role->screenOrientation = 1;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    UICoffeeBuild* dialog = OpenCafe();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    // The search starts at the bar's own object, since the button belongs to the bar's layout and
    // not to the root's.
    engine::GameObject* button = dialog->GetItem(dialog->GetCoffeeBuildMainView()->GetParent(), CoffeeBuildMainView::ButtonLandscape);
    ASSERT_NE(button, nullptr);
    auto* click = button->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    StepUntil([] { return false; }, 12);
    engine::PointerEventData tap;
    // Calls the click component directly with default event data, so no screen position or raycast
    // is involved.
    click->OnPointerClick(tap);
    // The stored orientation comes back: the bar that asked is destroyed by the rebuild its own
    // handler starts, and the new bar is the landscape one.
    auto stored = std::make_shared<tvrprotocol::PBScreenOrientationACK>();
    // The tap does not bring this answer by itself in the test, so it is made here by hand: 2
    // turns the stored portrait into landscape.
    stored->orientation = 2;
    ModelManager::GetRequired<UserDataModel>()->SetRoleOrientation(stored);
    StepUntil([] { return false; }, 2);
    // The bar is fetched again from the dialog. The button and click pointers taken above belong
    // to the old bar and are not touched after the rebuild.
    ASSERT_NE(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(dialog->GetCoffeeBuildMainView()->GetParent()->name(), "UICafe_MainLandscape(Clone)");
}

}  // namespace
}  // namespace uitest
