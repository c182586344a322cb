/*
 * Drives MainUI through the building and teardown of its three layers, the effects of a change of
 * top view, and the queue of views waiting to be shown. Tests set the game state with SetState,
 * name the top view with TopUIViewChanged and queue entries with PushWaitForShow, then read the
 * outcome from GetWaits, the view manager and the recorded icon calls. A queued view opens only
 * when the game state, the top view and its own table row agree. Table rows are added before Start
 * or StartLayers, and BuildLayers comes after those.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/ModelManager.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/Bundle.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LayersFixture.h"
#include "ui/layers/LoadingMainViewV2.h"
#include "ui/widgets/UICameraEvent.h"

namespace uitest {
namespace {

using namespace client;
using Names = std::vector<std::string>;

// Installs a recording icon service for each test. The services are set on MainUI itself rather
// than on an instance, so SetUp and TearDown must stay paired.
class MainUITest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        MainUI::Services services;
        // The lambda captures the fixture, so it must not stay installed after the test.
        services.setFloatIconVisiable = [this](bool visible) { icon.push_back(visible); };
        MainUI::SetServices(services);
    }
    void TearDown() override {
        // Empty services replace the lambda while the fixture it points to still exists.
        MainUI::SetServices({});
        LayersTest::TearDown();
    }
    // Names queued, front first.
    Names Queued() {
        Names names;
        for (const MainUI::WaitShow& wait : main()->GetWaits()) names.push_back(wait.dlgName);
        return names;
    }
    // Tells whether a view has been asked to show, not whether its dialog is built: "uihelp" is
    // already held before the test waits for it to be built. A name the view manager does not know
    // counts as not held.
    bool Held(const std::string& name) {
        UILogicView* view = ui()->FindView(name);
        return view && view->CheckStatus(EViewStatus::REQUIRE_SHOW);
    }
    // Gives -1 when the layer, its dialog or its canvas is missing, so a failed lookup cannot pass
    // for one of the expected orders.
    int SortingOrder(const std::string& layer) {
        UILogicView* view = main()->GetLayer(layer);
        auto* canvas = view && view->uiDialog() ? view->uiDialog()->GetComponent<engine::Canvas>() : nullptr;
        return canvas ? canvas->sortingOrder() : -1;
    }
    // One entry per call of the icon service, oldest first, so repeated or surplus calls show up
    // in a comparison.
    std::vector<bool> icon;
};

TEST_F(MainUITest, TheThreeLayersAreBuiltUnderTheTutorialRootWithTheirOrders) {
    StartLayers();
    ResourceManager* resources = ResourceManager::GetInstance();
    // The material may already be referenced, so the test compares against this count instead of a
    // fixed number.
    int grayBefore = resources->GetAssetRefCount(MainUI::GRAY_MATERIAL_ASSET_ID);
    ASSERT_TRUE(BuildLayers());
    EXPECT_EQ(completions, 1);
    for (const char* name : {"ui_loading", "uidock", "uibubbletips"}) {
        UILogicView* view = main()->GetLayer(name);
        ASSERT_NE(view, nullptr) << name;
        UIDialog* dialog = view->uiDialog();
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_EQ(dialog->transform()->parent(), mTutorialRoot->transform()) << name;
        EXPECT_EQ(dialog->gameObject()->layer(), 10) << name;
        EXPECT_TRUE(dialog->gameObject()->GetComponent<engine::Canvas>()->overrideSorting()) << name;
        EXPECT_EQ(ui()->FindView(name), nullptr) << name << " is not one of the view manager's views";
    }
    EXPECT_EQ(SortingOrder("ui_loading"), 32767);
    // Ten below the loading layer, which therefore covers the tips.
    EXPECT_EQ(SortingOrder("uibubbletips"), 32757);
    EXPECT_NE(main()->GetLoadingDialog(), nullptr);
    EXPECT_NE(main()->GetBubbleView(), nullptr);
    EXPECT_EQ(resources->GetAssetRefCount(MainUI::GRAY_MATERIAL_ASSET_ID), grayBefore + 1);

    // Built already: nothing anew, the completion at once, the material asked for again.
    UIDialog* loading = main()->GetLayer("ui_loading")->uiDialog();
    // Entering the login state a second time must call the new completion without waiting for a
    // frame. The dialog pointer saved above shows that the layer was kept, and the material count
    // rises by one per entry.
    main()->GameLoginStateEnter(DelegateUtils::VoidDelegate([this] { ++completions; }));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(main()->GetLayer("ui_loading")->uiDialog(), loading);
    EXPECT_EQ(resources->GetAssetRefCount(MainUI::GRAY_MATERIAL_ASSET_ID), grayBefore + 2);
}

// Covers the path where every template is already loaded, so the completion comes during
// GameLoginStateEnter itself, and then a teardown followed by a fresh build.
TEST_F(MainUITest, LoadsThatFinishAtOnceCompleteOnceAndAFailedLayerStillCompletes) {
    StartLayers();
    ResourceManager* resources = ResourceManager::GetInstance();
    // The templates held elsewhere are handed over at once.
    int held = 0;
    for (int id : {kLoadingAsset, kDockAsset, kTipsAsset})
        resources->LoadAssetAsync(id, LoadAssetByIDCallBack([&held](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { ++held; }), {}, std::nullopt);
    // All three loads must be finished first, otherwise the build below would have to wait for
    // frames and the count of 1 would not be reached inside the call.
    ASSERT_TRUE(StepUntil([&] { return held == 3; }));
    main()->GameLoginStateEnter(DelegateUtils::VoidDelegate([this] { ++completions; }));
    EXPECT_EQ(completions, 1) << "built inside the call";
    // Further frames would reveal a second completion arriving late.
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(main()->GetBubbleView(), nullptr);

    // Torn down; a completion without a receiver is never called.
    main()->Finial();
    Frames(1);
    EXPECT_EQ(main()->GetLayer("ui_loading"), nullptr);
    // An empty delegate must not stop the build: the loading dialog still has to appear.
    main()->GameLoginStateEnter(DelegateUtils::VoidDelegate());
    Frames(3);
    EXPECT_NE(main()->GetLoadingDialog(), nullptr) << "built anew after Finial";
}

TEST_F(MainUITest, ALayerWithoutTemplateIsClosedAndTheLaunchGoesOn) {
    // "uidock" has no row and thus no template: its holder falls back and its load fails.
    testsupport::TableEncoder& rows = mTables->Table("uiconfig.bytes");
    testsupport::AddViewRow(rows, {.id = 30, .name = "ui_loading", .type = 3, .asset = kLoadingAsset});
    testsupport::AddViewRow(rows, {.id = 32, .name = "uibubbletips", .type = 3, .asset = kTipsAsset});
    // Only the loading and tips assets get a template below, so asset 699 has nothing to build the
    // dock from. The completion must still come exactly once, with no dock dialog left behind.
    testsupport::AddViewRow(rows, {.id = 31, .name = "uidock", .type = 3, .asset = 699});
    mViews->Template(kLoadingAsset, "ui_loading").Template(kTipsAsset, "uibubbletips");
    Start();
    ASSERT_TRUE(BuildLayers()) << "the launch does not wait for ever";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(main()->GetDockDialog(), nullptr);
}

// Follows one chain: showing "ui_lobby" makes it the top view, that refresh opens the queued
// "uihelp", and once built "uihelp" becomes the top view in turn. The icon is therefore reported
// visible first, then hidden, and the dock goes inactive with it.
TEST_F(MainUITest, TheTopViewSwitchesDockIconEffectsAndTips) {
    StartLayers();
    ASSERT_TRUE(BuildLayers());
    engine::GameObject* camera = engine::GameObject::Create("UICameraProbe");
    camera->AddComponent<UICameraEvent>();
    auto* effects = camera->AddComponent<UICameraEffect>();
    SetState(EGAMESTATE::EMPTY);
    // Pushed in the EMPTY state, where nothing opens, so the entry is still waiting when the lobby
    // comes up.
    main()->PushWaitForShow("uihelp", std::make_shared<Bundle>());
    SetState(EGAMESTATE::LOBBY);

    ui()->Show("ui_lobby", {});
    ASSERT_TRUE(Built("ui_lobby"));
    EXPECT_EQ(main()->CurrentTopDlgName(), "ui_lobby");
    EXPECT_EQ(icon, (std::vector<bool>{true}));
    EXPECT_TRUE(main()->GetDockDialog()->gameObject()->activeSelf());
    EXPECT_TRUE(Held("uihelp")) << "the queued view opens";
    EXPECT_TRUE(Queued().empty());
    ASSERT_TRUE(Built("uihelp"));
    EXPECT_EQ(icon, (std::vector<bool>{true, false}));
    EXPECT_FALSE(main()->GetDockDialog()->gameObject()->activeSelf());

    // From here on only names are passed in. No such view needs to be open for the camera effect,
    // the icon and the tips to react.
    main()->TopUIViewChanged("ui_exskin");
    EXPECT_FALSE(effects->EffectActive());
    main()->TopUIViewChanged("ui_login");
    EXPECT_TRUE(effects->EffectActive());
    EXPECT_TRUE(icon.back());

    // The story view holds new tips back until another view is on top.
    main()->TopUIViewChanged("ui_story");
    BubbleTipsModel::Show("wait", {});
    Frames(2);
    EXPECT_EQ(main()->GetBubbleView()->currentTip(), nullptr);
    // The tip is kept in the model's pending list while held back. The next change of top view
    // then shows it within the call, with no frame in between.
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), Names{"wait"});
    main()->TopUIViewChanged("uihelp");
    EXPECT_NE(main()->GetBubbleView()->currentTip(), nullptr);
}

// ---------------------------------------------------------------- the wait-for-show queue

struct QueueCase {
    // Also becomes the suffix of the generated test name, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    EGAMESTATE state;
    const char* pushed;
    const char* top;
    // True means the view is held and gone from the queue; false means it is not held and still
    // queued.
    bool opens;
};

// Rows: "q_plain" without lists, "q_require" requiring and excluding "ui_lobby" (row 3),
// "q_exclude" excluding "uimall_main" (row 1).
const QueueCase kQueueCases[] = {
    {"BlockedInTheEmptyState", EGAMESTATE::EMPTY, "q_plain", "uisetting", false},
    {"BlockedOnTheLoginScreens", EGAMESTATE::LOGIN, "q_plain", "uisetting", false},
    {"BlockedInTheTutorial", EGAMESTATE::TUTORIAL, "q_plain", "uisetting", false},
    {"BothSetsEmptyOpensAnywhere", EGAMESTATE::LOBBY, "q_plain", "uisetting", true},
    {"BothSetsEmptyOpensInBattle", EGAMESTATE::BATTLE, "q_plain", "uisetting", true},
    {"RequiredViewOnTopOpensDespiteExcluded", EGAMESTATE::LOBBY, "q_require", "ui_lobby", true},
    {"RequiredViewNotOnTopWaits", EGAMESTATE::LOBBY, "q_require", "uisetting", false},
    {"ExcludedViewOnTopWaits", EGAMESTATE::LOBBY, "q_exclude", "uimall_main", false},
    {"ExcludesOnlyOpenElsewhere", EGAMESTATE::LOBBY, "q_exclude", "uisetting", true},
    {"ANameWithoutRowHasEmptySets", EGAMESTATE::LOBBY, "q_norow", "uisetting", true},
};

// Serves both the parameterised test and plain TEST_F tests that only need StartQueue. The latter
// must not call GetParam, as no parameter is set for them.
class MainUIQueueTest : public MainUITest, public testing::WithParamInterface<QueueCase> {
protected:
    // Adds the three rows before starting the layers.
    void StartQueue() {
        testsupport::TableEncoder& rows = mTables->Table("uiconfig.bytes");
        rows.AddRow().UInt32(2, 60).String(3, "q_plain").UInt32(6, 4);
        // Field 15 lists the required views and field 16 the excluded ones, both by row id. Id 3
        // is "ui_lobby", while 0 and 999 name no view and must be skipped.
        rows.AddRow().UInt32(2, 61).String(3, "q_require").UInt32(6, 4).UInt32List(15, {3, 0, 999}).UInt32List(16, {3});
        rows.AddRow().UInt32(2, 62).String(3, "q_exclude").UInt32(6, 4).UInt32List(16, {1});
        StartLayers();
    }
};

// State and top view are set before the push, so the push alone must decide. For "q_require" under
// "ui_lobby" the view is both required and excluded, and the requirement wins; under "uisetting"
// the requirement is not met and the entry waits.
TEST_P(MainUIQueueTest, AQueuedViewOpensWhenStateAndTopViewAllow) {
    const QueueCase& c = GetParam();
    StartQueue();
    SetState(c.state);
    main()->TopUIViewChanged(c.top);
    main()->PushWaitForShow(c.pushed, std::make_shared<Bundle>());
    EXPECT_EQ(Held(c.pushed), c.opens);
    EXPECT_EQ(Queued(), c.opens ? Names{} : Names{c.pushed});
}

INSTANTIATE_TEST_SUITE_P(Cases, MainUIQueueTest, testing::ValuesIn(kQueueCases),
                         [](const testing::TestParamInfo<QueueCase>& p) { return std::string(p.param.name); });

// The list {3, 0, 999} must come out as "ui_lobby" alone, without an empty name for the two ids
// that lead nowhere.
TEST_F(MainUIQueueTest, TheSetsComeFromTheRowsListsSkippingZeroAndUnknownIds) {
    StartQueue();
    EXPECT_EQ(main()->GetRequireUIViews("q_require"), (std::set<std::string>{"ui_lobby"}));
    EXPECT_EQ(main()->GetExcludeUIViews("q_exclude"), (std::set<std::string>{"uimall_main"}));
    EXPECT_TRUE(main()->GetRequireUIViews("q_plain").empty());
}

// With "uimall_main" on top, "q_exclude" at the front is barred by its own list, "q_plain" behind
// it opens, and "q_require" waits for "ui_lobby". The entries left keep their order.
TEST_F(MainUIQueueTest, OneRefreshOpensOnlyTheFrontQualifyingEntry) {
    StartQueue();
    // EMPTY blocks opening, so all three entries pile up before the one refresh under test.
    SetState(EGAMESTATE::EMPTY);
    main()->PushWaitForShow("q_exclude", std::make_shared<Bundle>());
    main()->PushWaitForShow("q_plain", std::make_shared<Bundle>());
    main()->PushWaitForShow("q_require", std::make_shared<Bundle>());
    SetState(EGAMESTATE::LOBBY);
    main()->TopUIViewChanged("uimall_main");
    EXPECT_TRUE(Held("q_plain")) << "the first one that qualifies, behind one that does not";
    EXPECT_FALSE(Held("q_require"));
    EXPECT_EQ(Queued(), (Names{"q_exclude", "q_require"}));
}

TEST_F(MainUIQueueTest, AHeldQueueShowsNothingUntilLetGoThenTheFrontQualifyingEntry) {
    StartQueue();
    SetState(EGAMESTATE::LOBBY);
    main()->TopUIViewChanged("uisetting");
    main()->HoldWaitShows(true);
    EXPECT_TRUE(main()->IsHoldingWaitShows());
    main()->PushWaitForShow("q_plain", std::make_shared<Bundle>());
    main()->PushWaitForShow("q_exclude", std::make_shared<Bundle>());
    main()->TopUIViewChanged("ui_lobby");
    EXPECT_FALSE(Held("q_plain")) << "neither a push nor a top change shows while held";
    EXPECT_EQ(Queued(), (Names{"q_plain", "q_exclude"}));
    // Letting go refreshes the queue by itself. "ui_lobby" is on top, so both entries qualify, yet
    // only the front one opens.
    main()->HoldWaitShows(false);
    EXPECT_TRUE(Held("q_plain"));
    EXPECT_FALSE(Held("q_exclude")) << "one per refresh, as ever";
    EXPECT_EQ(Queued(), Names{"q_exclude"});
    // Holding again and a teardown: the hold does not outlive the layers.
    main()->HoldWaitShows(true);
    main()->Finial();
    EXPECT_FALSE(main()->IsHoldingWaitShows());
}

// Levels 3 to 4 followed by 4 to 5 become a single entry from 3 to 5: the first old level stays
// and the last new level replaces the earlier one.
TEST_F(MainUIQueueTest, ASecondLevelUpMergesItsNewLevelIntoTheWaitingOne) {
    StartQueue();
    SetState(EGAMESTATE::EMPTY);
    auto first = std::make_shared<Bundle>();
    first->SetValue("old level", 3u).SetValue("new level", 4u);
    auto second = std::make_shared<Bundle>();
    second->SetValue("old level", 4u).SetValue("new level", 5u);
    main()->PushWaitForShow("uiuserlevelup", first);
    main()->PushWaitForShow("uiuserlevelup", second);
    // Must hold before the entry at index 0 is read below.
    ASSERT_EQ(Queued(), Names{"uiuserlevelup"});
    // The parameter is kept in a std::any, and the cast throws unless it names exactly the type
    // that was pushed.
    auto queued = std::any_cast<std::shared_ptr<Bundle>>(main()->GetWaits()[0].param);
    EXPECT_EQ(queued->GetValue<uint32_t>("old level"), 3u);
    EXPECT_EQ(queued->GetValue<uint32_t>("new level"), 5u);

    // Gives Finial a top view name to clear. The state is still EMPTY, so this change does not
    // open the queue.
    main()->TopUIViewChanged("ui_lobby");
    main()->Finial();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(main()->CurrentTopDlgName(), "");
}

}  // namespace
}  // namespace uitest
