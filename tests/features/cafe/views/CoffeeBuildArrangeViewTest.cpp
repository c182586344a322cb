// Build mode and the floor plan over the engine stand-in: the arrangement view with the main bar's
// nodes, the order and replacement views and the customers; the floor plan's pages and camera
// buttons with the lenses of the cafe scene.
#include <gtest/gtest.h>

#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/views/CafeOrderNodeItem.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildArrangeView.h"
#include "features/cafe/views/CoffeeBuildFloorPlanView.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildReplacementView.h"
#include "features/stage/ScrollRectMove.h"
#include "support/ModuleLocks.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;
using BuildMode = CoffeeBuildConfig::BuildMode;

// Adds an unlocked area, a bar and a four-lens scene, so that the arrangement view can be tested
// together with the views it shows and hides.
class ArrangeViewTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // Main lens 1 with the second lenses 11 and 12, all on area 1; main lens 3 on area 3.
        auto& lenses = tables.Table("cameralens.bytes");
        // Column 2 is the lens id, 3 the main lens of a second lens, 4 a main lens's second
        // lenses, 9 the camera's node name and 10 the area. The node names must match those given
        // to BuildScene in SetUp.
        lenses.AddRow({{2, 1u}, {4, UInt32s{11, 12}}, {9, "Cam_Main"}, {10, 1u}});
        lenses.AddRow({{2, 11u}, {3, 1u}, {9, "Cam_Bar"}, {10, 1u}});
        lenses.AddRow({{2, 12u}, {3, 1u}, {9, "Cam_Kitchen"}, {10, 1u}});
        lenses.AddRow({{2, 3u}, {9, "Cam_Garden"}, {10, 3u}});
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {10, "Lock_1"}});
        tables.Table("cafe.bytes").AddRow({{2, 3u}, {10, "Lock_3"}});
        tables.Table("place.bytes").AddRow({{2, 10u}, {3, "P10"}, {5, 1u}});
        // The counter rises before it is used, and braces evaluate left to right, so the four keys
        // get ids 301 to 304 with 7301 to 7304 in column 8.
        uint32_t row = 300;
        for (const char* key : {"UICafe_FloorPlan", "UICafe_Replacement", "UICafe_Arrange", "UICafe_OrderStats_New"})
            tables.Table("uiconfig.bytes").AddRow({{2, ++row}, {3, key}, {8, 7000u + row}});
    }

    void SetUp() override {
        CafeViewTest::SetUp();
        auto data = std::make_shared<pb::PBCafeData>();
        auto area = std::make_shared<pb::PBCafeData::Area>();
        area->id = 1;
        // The player owns area 1 alone, which leaves area 3 and its garden lens locked for the
        // floor plan tests.
        data->areas = {area};
        mCafe->SetPBCafeData(data);
        AddMainBar();
        // The bar and the scene come after the cafe data, so they are built with the areas already
        // known.
        BuildScene({"Cam_Main", "Cam_Bar", "Cam_Kitchen", "Cam_Garden"});
    }
    void TearDown() override {
        // The flag is static and would carry over into the next test if a floor plan case left it
        // on.
        CoffeeBuildConfig::IsDebug = false;
        CafeViewTest::TearDown();
    }

    // The arrangement view with its order and replacement neighbours, hidden.
    CoffeeBuildArrangeView* MakeArrange() {
        using C = CoffeeBuildConfig;
        engine::GameObject* orderObj = Child(mDialogObj, "UICafe_OrderStats_New(Clone)");
        mDialog->AddMenuView(std::make_shared<CoffeeBuildOrderView>(orderObj, mDialog, C::OrderViewId()[0]));
        engine::GameObject* obj = Child(mDialogObj, "UICafe_Arrange(Clone)");
        // No click component is added here, yet Press needs one, so the view has to add it to this
        // button when it is built.
        Child(obj, "ButtonBack");
        auto view = std::make_shared<CoffeeBuildArrangeView>(obj, mDialog, C::ArrangeViewId()[0]);
        mDialog->AddMenuView(view);
        engine::GameObject* replacementObj = Child(mDialogObj, "UICafe_Replacement(Clone)");
        // The replacement view takes a raw pointer to the arrangement view, so that view has to be
        // made first and stay alive. The dialog's shared pointer keeps it so after this method
        // returns.
        mDialog->AddPopView(std::make_shared<CoffeeBuildReplacementView>(replacementObj, mDialog, C::ReplacementViewId()[0], view.get()));
        // Both views start hidden, so a test begins in the normal mode and its first
        // SetActive(true) is a real change.
        view->SetActive(false);
        mDialog->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>()->SetActive(false);
        mArrangeObj = obj;
        return view.get();
    }
    // A mode that was never set reads as Normal.
    BuildMode Mode() { return mDialog->GetBlackBoard()->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal); }
    // Which of the bar's nodes show: income, menu toggles, quit, normal, arrangement.
    std::vector<bool> BarNodes() {
        // The expected lists in the tests follow the order of these names, so a new name needs a
        // new value in each of them.
        std::vector<bool> out;
        for (const char* name : {"MainIncomeNode", "ToggleGroupMenu_Button", "ButtonQuit", "normal", "Arrangement"})
            out.push_back(Bar(name)->activeSelf());
        return out;
    }
    // Reads the object's own flag, whatever its parents' state, and takes null as hidden.
    bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

    engine::GameObject* mArrangeObj = nullptr;
};

TEST_F(ArrangeViewTest, ShowingTheViewIsBuildModeAndHidingItEndsIt) {
    CoffeeBuildArrangeView* view = MakeArrange();
    auto* order = mDialog->GetCoffeeBuildViewByType<CoffeeBuildOrderView>();
    // An open order keeps the board up once shown.
    auto open = std::make_shared<pb::PBOrderData>();
    open->id = "o";
    open->state = 1;
    // The order goes in before the order view is shown, since the board would otherwise have
    // nothing to stay up for.
    mCafe->GetModuleComponent<CoffeeBuildModuleOrder>()->AddOrderDataList(open);
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, false);
    order->SetActive(true);
    ASSERT_TRUE(Shown(order->GetParent()));
    testsupport::Journal::Clear();
    // Emptied after the order board has shown, so that the counts below take in only what the
    // arrangement view logs.
    ClearConsole();
    CoffeeBuildNPCItem* customer = SeatCustomer();
    // Hidden beforehand, so the two later checks tell the cases apart: entering build mode leaves
    // the customer hidden, and leaving it shows the customer again.
    customer->SetVisible(false);

    view->SetActive(true);
    EXPECT_EQ(Mode(), BuildMode::Build);
    EXPECT_EQ(BarNodes(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FALSE(Shown(Find(mArrangeObj, "ButtonBack")));
    EXPECT_FALSE(Shown(order->GetParent())) << "the order board gives way";
    EXPECT_FALSE(Shown(Bar("CafeOrderNode"))) << "the order node hides in build mode";
    EXPECT_FALSE(customer->GetIsRunning()) << "the customers stay as they were";
    EXPECT_FALSE(Shown(Bar("MainPopularNode"))) << "the popularity node hides in build mode";
    // The mode change is logged at error level, so a console check has to expect this line.
    EXPECT_EQ(Errors("-------------布置逻辑------------------"), 1);

    auto* replacement = mDialog->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>();
    // The panel gets a place and is shown first, so that hiding the arrangement view has both a
    // panel to close and a place to let go.
    replacement->SetData(mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildPlaceDataByPlaceId(10));
    replacement->SetActive(true);
    testsupport::Journal::Clear();
    view->SetActive(false);
    EXPECT_EQ(Mode(), BuildMode::Normal);
    EXPECT_EQ(BarNodes(), (std::vector<bool>{true, true, true, true, false}));
    // The button's own flag is on again although its parent view is now hidden, which is what
    // Shown reads.
    EXPECT_TRUE(Shown(Find(mArrangeObj, "ButtonBack")));
    EXPECT_TRUE(Shown(Bar("CafeOrderNode"))) << "back in the normal mode with an order waiting";
    EXPECT_FALSE(Shown(replacement->GetParent())) << "the replacement panel goes with it";
    EXPECT_EQ(replacement->GetPlaceData(), nullptr) << "and lets its place go";
    EXPECT_TRUE(customer->GetIsRunning()) << "the customers come back";
    EXPECT_EQ(Errors("-------------退出布置逻辑------------------"), 1);
}

TEST_F(ArrangeViewTest, ATappedPlaceOpensTheReplacementViewOnlyInBuildMode) {
    CoffeeBuildArrangeView* view = MakeArrange();
    auto place = mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildPlaceDataByPlaceId(10);
    ASSERT_TRUE(place);
    CoffeeBuildSceneView* scene = mDialog->GetCoffeeBuildSceneView();
    // Calls the scene event's listeners directly, without a screen click, so a test can also pass
    // an object that is not a place.
    auto tap = [&](std::any obj) {
        for (const auto& c : scene->OnSceneObjectClick.callables())
            if (c.IsCallable()) c.fn(obj);
    };
    auto* replacement = mDialog->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>();
    // The arrangement view is still hidden, and it listens to the scene only once it has been
    // shown.
    tap(std::any(place));
    EXPECT_EQ(replacement->GetPlaceData(), nullptr) << "outside build mode no one listens";
    EXPECT_FALSE(Shown(replacement->GetParent()));

    view->SetActive(true);
    for (int i = 0; i < 2; ++i) view->SetActive(true);  // shown again: still one subscription
    tap(std::any(place));
    // Compares pointers: the view must hold the very place that was tapped, not an equal one.
    EXPECT_EQ(replacement->GetPlaceData(), place.get());
    EXPECT_TRUE(Shown(replacement->GetParent()));
    EXPECT_TRUE(replacement->GetCurrentShowOrnamentDataList().empty()) << "a place that takes no type lists nothing";
    EXPECT_EQ(replacement->GetCurrentToggleButton(), nullptr);
    // An object of another type clears the place but leaves the panel open.
    tap(std::any(std::string("not a place")));
    EXPECT_EQ(replacement->GetPlaceData(), nullptr);
    EXPECT_TRUE(Shown(replacement->GetParent()));
    EXPECT_TRUE(Shown(Find(mArrangeObj, "ButtonBack")));

    // Going back from the replacement panel hides the back button and the panel, while build mode
    // itself is not left through this call.
    view->OnReplacementViewBackButtonClick();
    EXPECT_FALSE(Shown(Find(mArrangeObj, "ButtonBack")));
    EXPECT_FALSE(Shown(mDialog->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>()->GetParent()));

    // Destroyed with the scene still there: a later tap reaches nothing.
    view->Destory();
    tap(std::any(place));
    // The place was already null after the wrong tap, so this holds only if the tap reached no
    // one: a listening view would have set it again, as it did above.
    EXPECT_EQ(replacement->GetPlaceData(), nullptr);
}

TEST_F(ArrangeViewTest, BackOnASecondLensFliesToTheMainLensAndBuildModeEndsAsTheFlightStarts) {
    CoffeeBuildArrangeView* view = MakeArrange();
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // Lens 11 is a second lens, so flying to it opens the arrangement view without a call to
    // SetActive.
    cameras->SetCameraShow(11, false);
    EXPECT_EQ(Mode(), BuildMode::Build) << "the dialog shows the view as the flight starts";
    FinishFlight();
    cameras->SetCameraShow(12, false);  // a swipe to another second lens
    FinishFlight();
    EXPECT_EQ(Mode(), BuildMode::Build);
    ASSERT_EQ(CurrentLens(), 12u);

    Press(Find(mArrangeObj, "ButtonBack"));
    // Press waits before it clicks, so the flight has only just begun here and the mode has
    // changed before it ends.
    EXPECT_TRUE(cameras->GetCameraIsMoving());
    EXPECT_EQ(Mode(), BuildMode::Normal);
    EXPECT_FALSE(Shown(view->GetParent()));
    FinishFlight();
    // Lens 12 names lens 1 as its main lens in column 3.
    EXPECT_EQ(CurrentLens(), 1u);

    // On a main lens there is no flight back: the menus close and the view hides.
    view->SetActive(true);
    Press(Find(mArrangeObj, "ButtonBack"));
    EXPECT_FALSE(cameras->GetCameraIsMoving());
    EXPECT_EQ(Mode(), BuildMode::Normal);
    EXPECT_FALSE(Shown(view->GetParent()));

    // A back handler set by the replacement view takes the press instead.
    std::vector<engine::GameObject*> pressed;
    // The handler refers to a local list, so it has to be unregistered before the test ends, as
    // happens below.
    view->RegisterButtonBack(DelegateUtils::GameObjectDelegate([&](engine::GameObject* go) { pressed.push_back(go); }));
    view->SetActive(true);
    Press(Find(mArrangeObj, "ButtonBack"));
    // The handler receives the pressed button itself, and the view stays open because the default
    // way back did not run.
    EXPECT_EQ(pressed, (std::vector<engine::GameObject*>{Find(mArrangeObj, "ButtonBack")}));
    EXPECT_TRUE(Shown(view->GetParent()));
    view->UnRegisterButtonBack();
    Press(Find(mArrangeObj, "ButtonBack"));
    // With the handler gone, the press runs the default again: the list does not grow and the view
    // hides.
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_FALSE(Shown(view->GetParent()));
}

// Reuses the lenses, the single owned area and the bar of the arrangement tests, and adds a floor
// plan with a map of two floors.
class FloorPlanTest : public ArrangeViewTest {
protected:
    CoffeeBuildFloorPlanView* MakeFloorPlan() {
        engine::GameObject* obj = Child(mDialogObj, "UICafe_FloorPlan(Clone)");
        for (const char* name : {"FloorTitleText", "FloorText"}) Label(obj, name);
        for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonBack"}) Child(obj, name);
        mMap = Child(obj, "Map")->AddComponent<ScrollRectMove>();
        engine::GameObject* content = Child(mMap->gameObject(), "Content");
        engine::GameObject* first = Child(content, "Floor_1");
        // The part after the underscore is the lens id. "Camera__12" splits into "Camera", an
        // empty part and "12".
        for (const char* name : {"Camera_11", "Camera_3", "Camera__12"}) Child(first, name);
        // Two names without a usable id. They are pressed as well, so the view has to make them
        // clickable and then do nothing.
        for (const char* name : {"Camera", "Camera_x"}) Child(Child(content, "Floor_2"), name);
        // Built last, over a finished tree, because the view takes its texts, buttons and map from
        // the children.
        auto view = std::make_shared<CoffeeBuildFloorPlanView>(obj, mDialog, CoffeeBuildConfig::FloorPlanViewId()[0]);
        mDialog->AddMenuView(view);
        mPlanObj = obj;
        return view.get();
    }
    ScrollRectMove* mMap = nullptr;
    engine::GameObject* mPlanObj = nullptr;
};

TEST_F(FloorPlanTest, ThePageNumberFollowsTheMap) {
    MakeFloorPlan();
    // Each move changes the number by one: MoveLeft gives 1, and two calls of MoveRight take it
    // through 0 to -1, with no stop at zero.
    mMap->MoveLeft();
    EXPECT_EQ(TextOf(Find(mPlanObj, "FloorText")), "1");
    mMap->MoveRight();
    mMap->MoveRight();
    EXPECT_EQ(TextOf(Find(mPlanObj, "FloorText")), "-1");
}

TEST_F(FloorPlanTest, ACameraButtonFliesToItsLensUnlessItsAreaIsLocked) {
    CoffeeBuildFloorPlanView* view = MakeFloorPlan();
    struct Case {
        const char* button;
        bool debug;
        uint32_t lens;  // where the camera ends; 1 when it stays
        bool hides;
        int lockedLines;
    };
    // Camera_3 appears twice to show that only the debug flag differs: off, the locked area keeps
    // the camera on lens 1 and logs one warning; on, the flight goes to lens 3 and nothing is
    // logged.
    const std::vector<Case> cases = {
        {"Camera_3", false, 1, false, 1},  // area 3 is locked
        {"Camera", false, 1, false, 0},    // no second part
        {"Camera_x", false, 1, false, 0},  // no number
        {"Camera_3", true, 3, true, 0},
        {"Camera_11", false, 11, true, 0},
        {"Camera__12", false, 12, true, 0},  // the empty part is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.debug ? " debug" : ""));
        // Each case starts from main lens 1, or a camera that stayed could still show the lens of
        // the case before.
        CoffeeBuildCameraManager::GetInstance()->SetCameraShow(1, false);
        FinishFlight();
        CoffeeBuildConfig::IsDebug = c.debug;
        // An earlier case may have hidden the plan, so it is shown again each time.
        view->SetActive(true);
        ClearConsole();
        Press(Find(mPlanObj, c.button));
        // Returns at once when the press started no flight.
        FinishFlight();
        EXPECT_EQ(CurrentLens(), c.lens);
        EXPECT_EQ(Shown(view->GetParent()), !c.hides);
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "------------Locked-------------"), c.lockedLines);
    }
}

TEST_F(FloorPlanTest, TheBarsIncomeAndPopularityGiveWayWhileThePlanShows) {
    CoffeeBuildFloorPlanView* view = MakeFloorPlan();
    view->SetActive(true);
    EXPECT_FALSE(Bar("MainIncomeNode")->activeSelf());
    EXPECT_FALSE(Bar("MainPopularNode")->activeSelf());
    // The plan's back button hides the plan, and that in turn brings both bar nodes back.
    Press(Find(mPlanObj, "ButtonBack"));
    EXPECT_FALSE(Shown(view->GetParent()));
    EXPECT_TRUE(Bar("MainIncomeNode")->activeSelf());
    EXPECT_TRUE(Bar("MainPopularNode")->activeSelf());

    // No check follows the last move: the test passes if moving the map after this call runs
    // without trouble.
    view->Destory();
    mMap->MoveLeft();  // no one listens any more
}

}  // namespace
}  // namespace cafetest
