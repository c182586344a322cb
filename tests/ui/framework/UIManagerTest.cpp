/*
 * Drives the view manager through Show, Close, ShowOnTop and Final and checks its list of holders
 * and the dialogs built for them. A call marks a holder and makes an update due; the tick starts
 * the loads, builds a dialog once its assets are in, and drops closed holders, so the tests step
 * frames until Built() or a condition holds. Order() lists the holders from the lowest to the
 * highest, and Journal() the hooks in the order they ran. Short behaviours are entries of kCases
 * run by one parameterised test; depth, timing and order have tests of their own below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/effects/UICameraBlur.h"
#include "ui/framework/UIWidgetSeam.h"
#include "ui/framework/ViewFixture.h"
#include "ui/layers/MainUI.h"
#include "ui/tween/SetCanvasBounds.h"

namespace uitest {
namespace {

using namespace client;
using List = std::vector<std::string>;

// True while a view is wanted on screen, whether or not its dialog is built yet. View() gives null
// for a closed name, and null counts as not shown.
bool Shown(UILogicView* view) { return view && view->CheckStatus(EViewStatus::REQUIRE_SHOW); }

// Reads the pending-update flag at the start of each frame, before the view manager's tick, and
// runs a call there when asked.
class EarlyWatcher : public engine::Behaviour {
public:
    // The negative order puts Update ahead of the manager's tick. Run after it, seen would record
    // the flag once the tick had already cleared it.
    EarlyWatcher() { SetExecutionOrder(-100); }
    std::vector<bool> seen;
    std::function<void()> once;

protected:
    void Update() override {
        // Recorded before the call below, so a Show made there does not colour this frame's entry.
        seen.push_back(UIManager::GetInstance()->_RequrireUpdate());
        if (auto call = std::move(once)) {
            // A moved-from std::function is left in an unspecified state, so it is emptied by
            // hand. Doing this before the call also lets the call set a new one.
            once = nullptr;
            call();
        }
    }
};

// The case bodies are lambdas outside the class that get the fixture by reference, so the helpers
// they use are made public here.
class UIManagerTest : public ViewTest {
public:
    using ViewTest::Built;
    using ViewTest::Dialog;
    using ViewTest::Frames;
    using ViewTest::Order;
    using ViewTest::StepUntil;
    using ViewTest::View;
    using ViewTest::ui;
    using ViewTest::ConsoleCount;
    engine::GameObject* uiRoot() { return mUIRoot; }
    engine::GameObject* tutorialRoot() { return mTutorialRoot; }
    void Show(const std::string& name, std::any param = {}) { ui()->Show(name, std::move(param)); }
    UICameraBlur* Blur() { return mUIRoot->GetComponentInChildren<UICameraBlur>(true); }
};

// ---------------------------------------------------------------- what Show and Close do

struct ManagerCase {
    // Becomes the last part of the generated test's name, so gtest needs it unique and made of
    // letters and digits.
    const char* name;
    // An ASSERT inside a body returns from the lambda alone. That ends the test too, because
    // Behaves does nothing after the call.
    std::function<void(UIManagerTest&)> body;
};

const ManagerCase kCases[] = {
    {"TheLobbyClosesEveryViewButTheTutorial",
     [](UIManagerTest& t) {
         for (const char* name : {"uitutorial", "uimall_main", "uihelp"}) {
             t.Show(name);
             ASSERT_TRUE(t.Built(name)) << name;
         }
         t.Show("ui_lobby");
         EXPECT_TRUE(Shown(t.View("ui_lobby")));
         EXPECT_TRUE(Shown(t.View("uitutorial")));
         EXPECT_FALSE(Shown(t.View("uimall_main")));
         EXPECT_FALSE(Shown(t.View("uihelp")));
         // The closed views have lost their show flag but stay listed while the lobby loads.
         // Sorting bases set the order: uihelp with 300 lies below the tutorial with 800, and the
         // lobby goes in above the mall.
         EXPECT_EQ(t.Order(), (List{"uimall_main", "ui_lobby", "uihelp", "uitutorial"})) << "kept until the lobby is built";
         ASSERT_TRUE(t.Built("ui_lobby"));
         EXPECT_EQ(t.Order(), (List{"ui_lobby", "uitutorial"}));
         EXPECT_NE(t.Dialog("uitutorial"), nullptr);
     }},
    {"ShowingABuiltViewAgainBuildsItAnewInTheCallWithTheNewParameter",
     [](UIManagerTest& t) {
         t.Show("uihelp", 1);
         ASSERT_TRUE(t.Built("uihelp"));
         t.Show("uirolename");
         ASSERT_TRUE(t.Built("uirolename"));
         engine::Ref<ProbeDialog> first(t.Dialog("uihelp"));
         t.Show("uihelp", 2);
         // Tested with no frame stepped since Show, so both the end of the old dialog and the
         // building of the new one must happen inside that call.
         EXPECT_FALSE(first) << "the old instance is gone at once";
         ASSERT_NE(t.Dialog("uihelp"), nullptr);
         EXPECT_EQ(std::any_cast<int>(t.Dialog("uihelp")->initParam()), 2);
         // The order was uihelp, uirolename before the second show, which moves uihelp to the top.
         EXPECT_EQ(t.Order(), (List{"uirolename", "uihelp"})) << "above the views of its sorting base";
     }},
    {"AViewOpenSeveralTimesHasAHolderEachAndCloseByNameClosesTheLowest",
     [](UIManagerTest& t) {
         // The two strings mark which Show made which holder, since both holders have the same
         // name.
         t.Show("uiitemtip", std::string("a"));
         t.Show("uiitemtip", std::string("b"));
         std::vector<UILogicView*> views = t.ui()->GetViewList();
         ASSERT_EQ(views.size(), 2u);
         // A name does not say which of the holders is meant, so the call logs an error and still
         // closes the lowest. Passing the holder, or CloseViewInstance from the dialog, picks one
         // exactly.
         t.ui()->Close("uiitemtip");
         EXPECT_EQ(t.ConsoleCount(engine::LogType::Error, "This view: uiitemtip is MUTI, Use Close(UILogicView view)!!!"), 1);
         EXPECT_FALSE(Shown(views[0]));
         EXPECT_EQ(std::any_cast<std::string>(views[0]->externParam), "a");
         EXPECT_TRUE(Shown(views[1]));
         // A dialog closes its own holder.
         ASSERT_TRUE(t.StepUntil([&] { return views[1]->uiDialog() != nullptr; }));
         views[1]->uiDialog()->CloseViewInstance();
         EXPECT_FALSE(Shown(views[1]));
     }},
    {"ClosingAndShowingAgainBeforeTheUpdateRevivesTheSameHolder",
     [](UIManagerTest& t) {
         t.Show("uihelp");
         UILogicView* view = t.View("uihelp");
         // No frame runs between the three calls, so the closed holder is still listed and gets
         // its show flag back; a second holder would be a duplicate.
         t.ui()->Close("uihelp");
         EXPECT_FALSE(Shown(view));
         t.Show("uihelp");
         EXPECT_EQ(t.ui()->GetViewList(), (std::vector<UILogicView*>{view}));
         ASSERT_TRUE(t.Built("uihelp"));
         EXPECT_EQ(t.View("uihelp"), view);
     }},
    {"AClosedHolderIsNotHandedOutByName",
     [](UIManagerTest& t) {
         t.Show("uihelp");
         ASSERT_TRUE(t.Built("uihelp"));
         t.ui()->Close("uihelp");
         // A closing holder is still in the list at this point, but lookups by name pass over it
         // once its show flag is gone.
         EXPECT_EQ(t.View("uihelp"), nullptr) << "closing";
         t.Frames(3);
         EXPECT_EQ(t.View("uihelp"), nullptr) << "closed";
         EXPECT_FALSE(t.ui()->IsInQueue("uihelp"));
         // Of several holders, the first one still open.
         t.Show("uiitemtip", std::string("a"));
         t.Show("uiitemtip", std::string("b"));
         std::vector<UILogicView*> views = t.ui()->GetViewList();
         ASSERT_GE(views.size(), 2u);
         // Taken from the end, because the list may still hold other entries below the two new
         // holders.
         UILogicView* a = views[views.size() - 2];
         UILogicView* b = views.back();
         t.ui()->Close(a);
         EXPECT_EQ(t.View("uiitemtip"), b);
         EXPECT_TRUE(t.ui()->IsInQueue("uiitemtip"));
     }},
    {"ClosingTheLastOpenViewsDestroysThem",
     [](UIManagerTest& t) {
         // No view is left open to rebuild the list: the closed views must still go, their close
         // hooks run and their objects leave the scene.
         struct Case {
             const char* what;
             List views;  // shown in this order, then closed in one frame
         };
         const Case cases[] = {
             {"the only full-screen view", {"uimall_main"}},
             {"the only popup", {"uihelp"}},
             {"a popup and an independent view", {"uirolename", "uihelp"}},
         };
         for (const Case& c : cases) {
             SCOPED_TRACE(c.what);
             std::vector<engine::Ref<ProbeDialog>> dialogs;
             for (const std::string& name : c.views) {
                 t.Show(name);
                 // Built before the next one is shown and before the closing starts, so that there
                 // is a real dialog whose end can be watched.
                 ASSERT_TRUE(t.Built(name)) << name;
                 dialogs.emplace_back(t.Dialog(name));
             }
             // Closed with no frame in between, so the next update finds no open view in the list.
             for (const std::string& name : c.views) t.ui()->Close(name);
             EXPECT_TRUE(t.StepUntil([&] { return t.ui()->GetViewList().empty(); })) << "still listed";
             t.Frames(1);
             for (size_t i = 0; i < c.views.size(); ++i) {
                 EXPECT_FALSE(dialogs[i]) << c.views[i] << ": its object is gone";
                 EXPECT_TRUE(std::find(Journal().begin(), Journal().end(), "_OnClose " + c.views[i]) != Journal().end())
                     << c.views[i] << ": its close hook ran";
             }
             // The journal runs on from round to round. Without this the last round would find the
             // _OnClose uihelp of the round before and pass without a hook of its own.
             Journal().clear();
         }
         // A view closed while another stays open waits, as before, for a full-screen rebuild.
         t.Show("uirolename");
         t.Show("uihelp");
         ASSERT_TRUE(t.Built("uihelp"));
         ASSERT_TRUE(t.Built("uirolename"));
         t.ui()->Close("uihelp");
         t.Frames(3);
         // Order() still names the closed uihelp, unlike View() and IsInQueue().
         EXPECT_EQ(t.Order(), (List{"uirolename", "uihelp"}));
     }},
    {"APopupAboveAFullScreenViewHasNoSafeAreaAndLeavesTheViewBelowBuilt",
     [](UIManagerTest& t) {
         t.Show("uimall_main");
         ASSERT_TRUE(t.Built("uimall_main"));
         t.Show("uihelp");
         ASSERT_TRUE(t.Built("uihelp"));
         t.Frames(2);
         EXPECT_EQ(t.Dialog("uihelp")->GetComponent<SetCanvasBounds>(), nullptr);
         // Using the mall's dialog here also proves that it is still built: a popup does not
         // release the full-screen view below it.
         EXPECT_NE(t.Dialog("uimall_main")->GetComponent<SetCanvasBounds>(), nullptr);
         EXPECT_EQ(t.Dialog("uihelp")->transform()->parent(), t.uiRoot()->transform());
     }},
    {"AFullScreenViewReleasesTheOneBelowWhichComesBackWhenItCloses",
     [](UIManagerTest& t) {
         ResourceManager* resources = ResourceManager::GetInstance();
         t.Show("uimall_main");
         ASSERT_TRUE(t.Built("uimall_main"));
         // Asset 501 goes with uimall_main and 502 with uisetting, so the two counts tell which of
         // the templates is held at a given moment.
         EXPECT_EQ(resources->GetAssetRefCount(501), 1);
         t.Show("uisetting");
         ASSERT_TRUE(t.Built("uisetting"));
         UILogicView* below = t.View("uimall_main");
         EXPECT_EQ(below->uiDialog(), nullptr);
         EXPECT_FALSE(below->CheckStatus(EViewStatus::DIALOG_INITED));
         EXPECT_EQ(resources->GetAssetRefCount(501), 0);
         // The covered holder keeps its place and its show flag and gives up just the dialog and
         // the assets. This is what lets it come back without a new Show.
         EXPECT_TRUE(Shown(below)) << "released, not closed";
         t.ui()->Close("uisetting");
         // The view below has to load its template again, so its return takes frames and its old
         // dialog pointer is of no use.
         ASSERT_TRUE(t.Built("uimall_main"));
         EXPECT_EQ(t.Order(), (List{"uimall_main"}));
         EXPECT_EQ(resources->GetAssetRefCount(501), 1);
         EXPECT_EQ(resources->GetAssetRefCount(502), 0);
     }},
    {"WhileTheTopFullScreenViewLoadsNothingBelowItChanges",
     [](UIManagerTest& t) {
         t.Show("uimall_main");
         t.Show("uihelp");
         ASSERT_TRUE(t.Built("uimall_main"));
         ASSERT_TRUE(t.Built("uihelp"));
         // Keeps the template file from arriving, so the loading state lasts for as long as the
         // test wants to look at it.
         engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("uisetting"), true);
         t.ui()->Close("uihelp");
         t.Show("uisetting");
         t.Frames(10);
         EXPECT_TRUE(t.View("uisetting")->CheckStatus(EViewStatus::IN_LOADING));
         EXPECT_NE(t.Dialog("uimall_main"), nullptr);
         EXPECT_EQ(t.Order(), (List{"uimall_main", "uisetting", "uihelp"})) << "the closed view stays too";
         // Once the top view is built, the work held back is done: the closed uihelp leaves the
         // list and the mall gives up its dialog.
         engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("uisetting"), false);
         ASSERT_TRUE(t.Built("uisetting"));
         EXPECT_EQ(t.Order(), (List{"uimall_main", "uisetting"}));
         EXPECT_EQ(t.View("uimall_main")->uiDialog(), nullptr);
     }},
    {"TheLoadingIndicatorShowsTheTypeOfTheHighestViewStillLoading",
     [](UIManagerTest& t) {
         MainUI* main = t.ui()->GetMainUI();
         // The upper of the two views is held back, so its loading type must show whatever the
         // lower one does. Without the hold both could be built before the look.
         engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("uihelp"), true);
         t.Show("uirolename");
         t.Show("uihelp");
         t.Frames(2);
         EXPECT_EQ(main->showType(), "UILoading_Help");
         engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("uihelp"), false);
         ASSERT_TRUE(t.Built("uihelp"));
         ASSERT_TRUE(t.Built("uirolename"));
         EXPECT_EQ(main->showType(), "");
     }},
    {"ClosingTheWaitingViewDestroysItInTheCall",
     [](UIManagerTest& t) {
         t.Show("ui_waiting");
         ASSERT_TRUE(t.Built("ui_waiting"));
         engine::Ref<ProbeDialog> dialog(t.Dialog("ui_waiting"));
         t.ui()->Close("ui_waiting");
         // Checked without stepping a frame: this view does not wait for an update like the
         // others, and its close hook is already the latest journal entry.
         EXPECT_EQ(t.View("ui_waiting"), nullptr);
         EXPECT_FALSE(dialog);
         EXPECT_EQ(Journal().back(), "_OnClose ui_waiting");
     }},
    {"AViewWithoutADialogClassIsClosedAtTheNextUpdateAndStillRebuilds",
     [](UIManagerTest& t) {
         t.Show("uimall_main");
         ASSERT_TRUE(t.Built("uimall_main"));
         // The holder is made although there is no class to build from; the tick then closes it.
         // Its coming and going still counts as a full-screen change, so the mall is released and
         // loaded again.
         t.Show("uicheckin_main");
         EXPECT_EQ(t.ConsoleCount(engine::LogType::Error, "Can not register the UIDialog Script by name : uicheckin_main"), 1);
         t.Frames(1);
         EXPECT_EQ(t.View("uicheckin_main"), nullptr);
         EXPECT_EQ(t.View("uimall_main")->uiDialog(), nullptr) << "the full-screen rebuild released it";
         ASSERT_TRUE(t.Built("uimall_main"));
     }},
    {"ABlurringViewSwitchesTheBlurOnUnderTheTutorialRootUntilItGoes",
     [](UIManagerTest& t) {
         t.Show("uimall_main");
         t.Show("uigiftcode");
         ASSERT_TRUE(t.Built("uimall_main"));
         ASSERT_TRUE(t.Built("uigiftcode"));
         EXPECT_TRUE(t.Blur()->enabled());
         // A blurring view hangs under the tutorial root and takes that root's layer, while an
         // ordinary popup hangs under the UI root, where the blur component is found.
         EXPECT_EQ(t.Dialog("uigiftcode")->transform()->parent(), t.tutorialRoot()->transform());
         EXPECT_EQ(t.Dialog("uigiftcode")->gameObject()->layer(), UIManager::TUTORIAL_LAYER);
         // Fetched before the close, since View() does not return a closing holder. Afterwards the
         // pointer is just compared with the list and not followed, because the holder may be
         // gone.
         UILogicView* holder = t.View("uigiftcode");
         t.ui()->Close("uigiftcode");
         // Until its closed holder has left the list.
         EXPECT_TRUE(t.StepUntil([&] {
             const std::vector<UILogicView*> views = t.ui()->GetViewList();
             return std::find(views.begin(), views.end(), holder) == views.end();
         }));
         EXPECT_FALSE(t.Blur()->enabled());
     }},
    {"ShowsFromAnotherThreadTakeEffectAtTheNextTickInCallOrder",
     [](UIManagerTest& t) {
         std::thread worker([] {
             UIManager::GetInstance()->Show("uihelp", {});
             UIManager::GetInstance()->Show("uirolename", {});
         });
         // Both calls have returned by now, and still no holder exists: off the main thread Show
         // leaves the request for the next tick, which takes them in turn.
         worker.join();
         EXPECT_EQ(t.View("uihelp"), nullptr);
         t.Frames(1);
         EXPECT_EQ(t.Order(), (List{"uihelp", "uirolename"}));
     }},
    {"TheTopViewIsAnnouncedOncePerChangeOnceItIsBuilt",
     [](UIManagerTest& t) {
         List notices;
         UIManager::TopUIViewChangedDelegate listener([&](std::string name) { notices.push_back(name); });
         t.ui()->AddTopUIViewChangedDelegate(listener);
         // Added twice on purpose: a change is still announced once, and the single removal below
         // is enough to silence the listener.
         t.ui()->AddTopUIViewChangedDelegate(listener);
         t.Show("uimall_main");
         t.Frames(1);
         EXPECT_TRUE(notices.empty()) << "not while it loads";
         ASSERT_TRUE(t.Built("uimall_main"));
         // Gives the mall a frame to be announced while it is still the top view.
         t.Frames(1);
         t.Show("uihelp");
         ASSERT_TRUE(t.Built("uihelp"));
         // Builds uihelp anew without changing which view is on top, so no third notice follows.
         t.Show("uihelp");
         t.Frames(3);
         EXPECT_EQ(notices, (List{"uimall_main", "uihelp"}));
         t.ui()->RemoveTopUIViewChangedDelegate(listener);
         t.ui()->Close("uihelp");
         t.Frames(3);
         EXPECT_EQ(notices.size(), 2u);
     }},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ManagerCase. A failure then prints the case's name instead of its raw bytes.
void PrintTo(const ManagerCase& c, std::ostream* os) { *os << c.name; }

class UIManagerCaseTest : public UIManagerTest, public ::testing::WithParamInterface<ManagerCase> {};

// gtest makes a new fixture object for every case. Start() comes before the body, so a behaviour
// that needs its own rows or widget seam before that is written as a separate test below.
TEST_P(UIManagerCaseTest, Behaves) {
    Start();
    GetParam().body(*this);
}

// The lambda names the tests after their cases; gtest would otherwise number them, and the numbers
// would shift when a case is put in between.
INSTANTIATE_TEST_SUITE_P(Cases, UIManagerCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ManagerCase>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- depth, timing and order

TEST_F(UIManagerTest, EachViewDrawsAtItsIndexTimesAHundredPlusItsSortingBase) {
    // RecordingSeam writes the canvas sort calls to the journal, so it has to be in place before
    // the first view is built.
    UIWidgetSeam::Install(std::make_shared<RecordingSeam>());
    Start();
    for (const char* name : {"uimailbox", "uiphone", "uiweibo_mainpage"}) {
        Show(name);
        ASSERT_TRUE(Built(name));
    }
    // The three share the sorting base 10, so their indexes 0, 1 and 2 give 10, 110 and 210.
    EXPECT_EQ(Dialog("uimailbox")->baseDepth(), 10);
    EXPECT_EQ(Dialog("uiphone")->baseDepth(), 110);
    EXPECT_EQ(Dialog("uiweibo_mainpage")->baseDepth(), 210);
    // The root canvas sits at the base depth; showing again moves the view up and its canvas with it.
    Journal().clear();
    Show("uimailbox");
    // Shown again, the mail box goes from index 0 to 2, which gives 2 * 100 + 10 = 210. The Weibo
    // page slides from 2 to 1 and its canvas drops to 110.
    EXPECT_EQ(Dialog("uimailbox")->baseDepth(), 210);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "sort uimailbox 210"), Journal().end());
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "sort uiweibo_mainpage 110"), Journal().end());
}

TEST_F(UIManagerTest, AViewOpenedOnTopClosesThePopupsAboveItAndLaterViewsStackAsEver) {
    Start();
    // A pop-up of base 300, the waiting mask (900) and the tutorial overlay (800, not a pop-up)
    // up; the mail box (a pop-up of base 10) opened on top.
    for (const char* name : {"uihelp", "ui_waiting", "uitutorial"}) {
        Show(name);
        ASSERT_TRUE(Built(name)) << name;
    }
    ui()->ShowOnTop("uimailbox", {});
    // No frame has passed since ShowOnTop, so the popups are closed in that call and not when the
    // mail box is built.
    EXPECT_FALSE(ui()->IsInQueue("uihelp"));
    EXPECT_FALSE(ui()->IsInQueue("ui_waiting"));
    EXPECT_TRUE(ui()->IsInQueue("uitutorial")) << "only pop-ups give way";
    ASSERT_TRUE(Built("uimailbox"));
    // The view is on top because the popups above it were closed, not because its base was raised.
    // Later views are therefore sorted by the usual rule.
    EXPECT_EQ(View("uimailbox")->sortBase(), 10) << "its own base";
    // A pop-up shown afterwards goes above it, as always.
    Show("uihelp");
    ASSERT_TRUE(Built("uihelp"));
    EXPECT_GT(Dialog("uihelp")->baseDepth(), Dialog("uimailbox")->baseDepth());
}

// The console's "uishow" of a full-screen view, then an answer's message box: a pop-up that sorted
// under the full-screen view would stay queued and never be built, the full-screen view on top.
TEST_F(UIManagerTest, APopupShownAfterAFullScreenViewOpenedOnTopIsBuiltAboveIt) {
    Start();
    Show("ui_waiting");
    ASSERT_TRUE(Built("ui_waiting"));
    ui()->ShowOnTop("uimall_main", {});
    ASSERT_TRUE(Built("uimall_main"));
    // Checks the ground the test stands on: if the mall were not full-screen, a popup sorted under
    // it would be built anyway.
    ASSERT_TRUE(ui()->IsFullScreen(View("uimall_main")));
    Show("uihelp");
    ASSERT_TRUE(Built("uihelp")) << "queued under the full-screen view";
    EXPECT_EQ(Order().back(), "uihelp");
    EXPECT_GT(Dialog("uihelp")->baseDepth(), Dialog("uimall_main")->baseDepth());
}

TEST_F(UIManagerTest, AShowIsDueInTheTickOfItsFrameAndARequestedUpdateInTheNextFrame) {
    Start();
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<EarlyWatcher>();
    // Runs inside the frame and ahead of the manager's tick, unlike a Show from the test body,
    // which falls between two frames.
    watcher->once = [] { UIManager::GetInstance()->Show("uihelp", {}); };
    Frames(1);
    EXPECT_TRUE(View("uihelp")->CheckStatus(EViewStatus::IN_LOADING)) << "the tick of the same frame started the load";

    ASSERT_TRUE(Built("uihelp"));
    // Lets updates left over from the build pass, so that the flag read below comes from the
    // request alone.
    Frames(1);
    watcher->seen.clear();
    ui()->Set_RequrireUpdate(true);
    EXPECT_FALSE(ui()->_RequrireUpdate()) << "not in this frame";
    Frames(2);
    // The first frame's watcher sees the request before the tick serves it; by the second frame
    // the flag is down again.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false})) << "due in the next frame, then done";
    ui()->Show("uirolename", {});
    // A Show makes the update due at once, where Set_RequrireUpdate puts it off to the next frame.
    EXPECT_TRUE(ui()->_RequrireUpdate());
}

TEST_F(UIManagerTest, ANewViewWakesThenIsAttachedInitialisedAnnouncedAndSortedThenStartsNextFrame) {
    UIWidgetSeam::Install(std::make_shared<RecordingSeam>());
    Start();
    Show("ui_lobby");
    ASSERT_TRUE(Built("ui_lobby"));
    // The whole journal is compared, so a hook added to the build has to be added here in its
    // place. The scene hook runs before the holder is set, so a dialog must not use its holder
    // until Init.
    EXPECT_EQ(Journal(),
              (List{"canvas ui_lobby", "Awake ui_lobby", "OnEnable ui_lobby",
                    "OnLoadSceneFinished(assets/allresources/scenes/lobby_scene.unity, true, holder unset) ui_lobby",
                    "Init(holder set, name ui_lobby) ui_lobby", "LoadDialogFinish ui_lobby", "sort ui_lobby 0",
                    "sort ui_lobby 100", "sort ui_lobby 100"}))
        << "sorted once built, and again by the full-screen rebuild that follows";
    EXPECT_TRUE(View("ui_lobby")->CheckStatus(EViewStatus::DIALOG_INITED));
    Frames(1);
    EXPECT_EQ(Journal().back(), "Start ui_lobby");
    EXPECT_TRUE(Dialog("ui_lobby")->viewInited());
}

TEST_F(UIManagerTest, AnExceptionFromInitIsLoggedAndTheViewIsStillAnnouncedToTheTutorial) {
    Start();
    List tutorial;
    UIDialog::Services services;
    services.sendMsgToTutorial = [&](int32_t type, std::any name, std::any) {
        // The name has to travel as a std::string: with another type inside the std::any, this
        // cast would throw.
        tutorial.push_back(std::to_string(type) + " " + std::any_cast<std::string>(name));
        return false;
    };
    UIDialog::SetServices(services);
    // The exception is caught around Init, so the steps after it still run: the view counts as
    // built, and the tutorial gets type 0 with the view's name.
    ProbeDialog::throwInInit = true;
    Show("uihelp");
    ASSERT_TRUE(Built("uihelp"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "view: uihelp, exception: broken view"), 1);
    EXPECT_EQ(tutorial, (List{"0 uihelp"}));
}

TEST_F(UIManagerTest, AShowOrCloseFromADialogsInitDoesNotDerailTheUpdate) {
    Start();
    ProbeDialog::onInit = [](ProbeDialog* dialog) {
        // The hook is static and runs for each ProbeDialog. Without this check ui_waiting would
        // show itself again from its own Init.
        if (dialog->GetWindowName() != "uihelp") return;
        // Both calls arrive while the manager is in the middle of building views, so they change
        // its list during its own update.
        UIManager::GetInstance()->Close("uirolename");
        UIManager::GetInstance()->Show("ui_waiting", {});
    };
    Show("uirolename");
    ASSERT_TRUE(Built("uirolename"));
    Show("uihelp");
    ASSERT_TRUE(Built("uihelp"));
    ASSERT_TRUE(Built("ui_waiting"));
    // uirolename may be closing or already gone by now; Shown() answers false for both.
    EXPECT_FALSE(Shown(View("uirolename")));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// The record of the views built: each in the order it was built, one that closes itself in its
// Init (gone before any look at the screen) and one built again too; read from a number on.
TEST_F(UIManagerTest, TheRecordOfTheViewsBuiltHoldsEachBuildEvenOfAViewThatClosesItselfAtOnce) {
    Start();
    // The number runs on from whatever was built before, so the checks count from this mark.
    const uint32_t before = ui()->BuiltCount();
    ProbeDialog::onInit = [](ProbeDialog* dialog) {
        if (dialog->GetWindowName() == "uihelp") UIManager::GetInstance()->Close("uihelp");
    };
    Show("uimall_main");
    ASSERT_TRUE(Built("uimall_main"));
    Show("uihelp");
    // Built() is no use for this wait, because the view closes itself in Init and may be gone
    // before the next look. The counter still moves.
    ASSERT_TRUE(StepUntil([&] { return ui()->BuiltCount() == before + 2; }));
    ASSERT_TRUE(StepUntil([&] { return !Shown(View("uihelp")); }));
    Show("uirolename");
    ASSERT_TRUE(Built("uirolename"));
    Show("uimall_main", std::any(1));
    ASSERT_TRUE(StepUntil([&] { return ui()->BuiltCount() == before + 4; }));
    // The argument is how many builds to skip: the mark gives all four, the mark plus 3 just the
    // second build of the mall, and the mark plus 4 an empty list.
    EXPECT_EQ(ui()->BuiltSince(before), (List{"uimall_main", "uihelp", "uirolename", "uimall_main"}));
    EXPECT_EQ(ui()->BuiltSince(before + 3), (List{"uimall_main"}));
    EXPECT_EQ(ui()->BuiltSince(before + 4), List{});
}

TEST_F(UIManagerTest, TheMusicIsRecoveredFromTheHighestViewButNeverFromTheBottomOne) {
    mTables->Table("sound.bytes").AddRow({{2, 2u}, {3, 20002u}});
    mTables->Table("sound.bytes").AddRow({{2, 3u}, {3, 20003u}});
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 100, .name = "uimyfriends", .sortBase = 300, .type = 4, .asset = 515, .bgsound = 2});
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 101, .name = "uiachievement", .sortBase = 300, .type = 4, .asset = 516, .bgsound = 3});
    // The rows above name the templates 515 and 516, so both are put into the package for the
    // views to be built from.
    mViews->Template(515, "uimyfriends").Template(516, "uiachievement");
    Start();
    List music;
    UIDialog::Services services;
    services.playSound = [&](SoundGroupType group, int32_t assetId, float, float) {
        // Opening a view plays its music through the same service, so the list mixes the plays of
        // Init with those of the recovery.
        if (group == SoundGroupType::BGM) music.push_back(std::to_string(assetId));
    };
    UIDialog::SetServices(services);
    Show("uimyfriends");
    ASSERT_TRUE(Built("uimyfriends"));
    ui()->TryRecoverBGM();
    EXPECT_EQ(music, (List{"20002"})) << "a single view's music is not recovered";
    Show("uiachievement");
    ASSERT_TRUE(Built("uiachievement"));
    ui()->TryRecoverBGM();
    // The first two entries come from the Init of each view. The third is the recovery, which
    // takes the music of the upper view now that it is not the bottom one.
    EXPECT_EQ(music, (List{"20002", "20003", "20003"}));
}

// The console's view class, which only a developer build registers: here a bare stand-in.
class UIManagerTestConsole : public engine::Behaviour {};

TEST_F(UIManagerTest, WithoutARegisteredConsoleViewTheServersRequestLogsOneWarningAndOpensNothing) {
    // The console's template is there, so the missing class is the sole reason for the warning.
    mViews->Resource("UI/UIDebugCmd", "UIDebugCmd");
    Start();
    // Checks that the name is still free, since the next test registers a class under it.
    ASSERT_EQ(engine::ComponentFactory::Find("DebugCmdView"), nullptr);
    ui()->ShowGMView();
    EXPECT_EQ(engine::GameObject::Find("UITutorial/static_uidebugcmd", true), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "UIManager.ShowGMView: this client has no developer console"), 1);
}

TEST_F(UIManagerTest, FinalClosesEveryViewAndTheDebugViewLivesOutsideTheList) {
    mViews->Resource("UI/UIDebugCmd", "UIDebugCmd");
    // Has to come before ShowGMView, which looks the class up by this name and adds it to the
    // object.
    engine::ComponentFactory::Register<UIManagerTestConsole>("DebugCmdView");
    Start();
    ui()->ShowGMView();
    // The second call must find the view already open and leave it with a single console
    // component.
    ui()->ShowGMView();
    engine::GameObject* debug = engine::GameObject::Find("UITutorial/static_uidebugcmd");
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->GetComponents<UIManagerTestConsole>().size(), 1u) << "one console view, added by its name";
    EXPECT_TRUE(Order().empty());
    ui()->HideGMView();
    // Gives the object a frame to be destroyed before it is looked up.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("UITutorial/static_uidebugcmd"), nullptr);

    Show("uimall_main");
    Show("uihelp");
    ASSERT_TRUE(Built("uihelp"));
    // Closes within the call: with no frame stepped, the list is empty, the template of uihelp has
    // no references left and its close hook has run. The root object is looked up a frame later.
    ui()->Final();
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(508), 0);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "_OnClose uihelp"), Journal().end());
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("logic_view_root", true), nullptr);
}

}  // namespace
}  // namespace uitest
