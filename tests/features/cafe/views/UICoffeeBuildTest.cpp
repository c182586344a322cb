/*
 * Runs the cafe's root dialog on small object trees built by hand and checks what it opens, shows
 * and puts away. A test builds the tree and then the dialog on it, raises a model notice or calls
 * the dialog directly, and reads the outcome from the UI manager, the objects' active state or the
 * requests the server received. Queued windows advance through the callback the dialog leaves in
 * their parameters, which tests call in place of closing the window. The model and the managers
 * outlive a single dialog, so tests that loop over several dialogs destroy each one and put shared
 * state back before the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/TempDir.h"
#include "features/activity/ActivityTV3D.h"
#include "features/cafe/CafeFixture.h"
#include "ui/input/EventTriggerClick.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "ui/framework/UILogicView.h"
#include "support/ViewPackage.h"

namespace cafetest {
namespace {

using BuildMode = CoffeeBuildConfig::BuildMode;

// Fixture for one root dialog at a time, held through mDialogObj.
class RootDialogTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // Two of the cafe's views, to see where their assets go in the preload list.
        tables.Table("uiconfig.bytes").AddRow({{2, 301u}, {3, "UICafe_Main"}, {8, 7001u}, {9, 7002u}});
        // Columns 8 and 9 are the portrait and the landscape template, in the order in which the
        // preload list has to give them.
        tables.Table("uiconfig.bytes").AddRow({{2, 312u}, {3, "UICafe_Visit"}, {8, 7023u}, {9, 7024u}});
        // View 307 is the order board, which the tests below also use as the page that lets
        // windows through and puts the main bar away.
        tables.Table("uiconfig.bytes").AddRow({{2, 307u}, {3, "UICafe_OrderStats_New"}, {8, 7019u}, {9, 7020u}});
    }
    // The dialog goes while the model and managers it uses still exist. The camera manager is a
    // singleton, deleted here so that the next test starts with a new one.
    void TearDown() override {
        if (mDialogObj) engine::DestroyImmediate(mDialogObj);
        CoffeeBuildCameraManager::DeleteSelf();
        CafeTest::TearDown();
    }

    // The dialog looks for the currency bar when its component is added, so the children have to
    // be there first. The scene view needs the dialog and therefore comes last. Without the top
    // bar the dialog is still created, just with a null bar.
    UICoffeeBuild* MakeDialog(bool withTopBar = true) {
        mDialogObj = engine::GameObject::Create("uicafe_mainbar");
        for (const char* name : {"HudTitle", "OrderHudContainer", "PanelContainer"}) Child(mDialogObj, name);
        if (withTopBar) Child(mDialogObj, "TopBarCurrency")->AddComponent<CoffeeTopBar>();
        auto* dialog = mDialogObj->AddComponent<UICoffeeBuild>();
        dialog->SetCoffeeBuildSceneView(std::make_shared<CoffeeBuildSceneView>(nullptr, dialog, nullptr, nullptr));
        return dialog;
    }
    // The new object belongs to the tree of its parent and goes with it; the returned pointer must
    // not be used after the dialog object is destroyed.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // A main bar whose income node has its collect button.
    void AddMainBar(UICoffeeBuild* dialog) {
        // The name matches what instantiating the template would give, and one test finds the bar
        // again by it.
        engine::GameObject* bar = Child(mDialogObj, "UICafe_Main(Clone)");
        Child(Child(bar, "MainIncomeNode"), "MainButtonCollect");
        dialog->SetCoffeeBuildMainView(std::make_shared<CoffeeBuildMainView>(bar, dialog, 301));
    }
    // The view is set shown or hidden before the dialog gets to know it. The state sits on the
    // object returned by GetParent, which is where the tests read it.
    std::shared_ptr<CoffeeBuildBaseView> AddMenu(UICoffeeBuild* dialog, int32_t id, bool shown) {
        auto view = std::make_shared<CoffeeBuildBaseView>(Child(mDialogObj, "menu" + std::to_string(id)), id);
        view->SetActive(shown);
        dialog->AddMenuView(view);
        return view;
    }
    void Raise(CoffeeBuildRefreshType type) { mCafe->InvokeDelegates(static_cast<int32_t>(type)); }
    // Null means not open: a view the manager still knows but has taken out of its queue counts as
    // closed. The pointer leads into the view itself, so it is good only as long as that view
    // exists.
    static const std::any* Opened(const std::string& name) {
        UILogicView* view = UIManager::GetInstance()->FindView(name);
        return view && UIManager::GetInstance()->IsInQueue(name) ? &view->externParam : nullptr;
    }
    // The callback is left empty on purpose: the dialog fills it in when it shows the window, and
    // tests use it to report the window as closed.
    static std::shared_ptr<CafeUpgradeSuccessUIParamData> LevelUp(uint32_t from, uint32_t to) {
        auto r = std::make_shared<CafeUpgradeSuccessUIParamData>();
        r->oldLevel = from;
        r->newLevel = to;
        return r;
    }

    // A seated customer the manager knows, to see it hidden and shown.
    static CoffeeBuildNPCItem* SeatCustomer() {
        // The manager is emptied first, so the new customer is the only one it hides and shows.
        // Tests read GetIsRunning to see which of the two happened.
        auto* item = engine::GameObject::Create("customer")->AddComponent<CoffeeBuildNPCItem>();
        item->SetActions({0}, {});
        item->Seat("", nullptr, false, false);
        CoffeeBuildNPCManager::GetInstance()->Clear();
        CoffeeBuildNPCManager::GetInstance()->AddNPCItem(item);
        return item;
    }

    engine::GameObject* mDialogObj = nullptr;
};

TEST_F(RootDialogTest, CreationStartsInNormalModeAndAMissingCurrencyBarIsAnError) {
    for (bool withTopBar : {true, false}) {
        SCOPED_TRACE(withTopBar);
        ClearConsole();
        UICoffeeBuild* dialog = MakeDialog(withTopBar);
        // The fallback passed here is Build, so a mode that was never set would fail the check
        // instead of passing for Normal.
        EXPECT_EQ(dialog->GetBlackBoard()->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Build),
                  BuildMode::Normal);
        EXPECT_EQ(dialog->GetCoffeeTopBar() != nullptr, withTopBar);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "------Can not find CoffeeTopBar----------------"), withTopBar ? 0 : 1);
        engine::DestroyImmediate(mDialogObj);
        // Reset so that TearDown does not destroy the same object a second time.
        mDialogObj = nullptr;
    }
}

TEST_F(RootDialogTest, TheCommittedTemplateCarriesTheTopBarTheDialogFinds) {
    engine::GameObject* layout =
        engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/uicafe_mainbar.json")), "uicafe_mainbar.json");
    ASSERT_NE(layout, nullptr);
    mDialogObj = engine::Instantiate(layout);
    // The instance is a copy of its own, so the template can go before the dialog is added to it.
    engine::Template::Unload(layout);
    ClearConsole();
    auto* dialog = mDialogObj->AddComponent<UICoffeeBuild>();
    EXPECT_NE(dialog->GetCoffeeTopBar(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find CoffeeTopBar"), 0);
}

// Twelve views with two templates each fill places 0 to 23. The view at position n, counted from
// one, has 2n - 2 and 2n - 1: the eleventh has 20 and 21, the twelfth 22 and 23. The model's own
// assets follow from 24 on.
TEST_F(RootDialogTest, ThePreloadListHoldsBothTemplatesOfTwelveViewsThenTheModelsAssets) {
    UICoffeeBuild* dialog = MakeDialog();
    const std::vector<LoadAssetDesc> list = dialog->GetPreloadList({});
    const std::vector<LoadAssetDesc> model = mCafe->GetPreloadResList();
    ASSERT_EQ(list.size(), 24u + model.size());
    // The main bar first, the order board eleventh and the visit bar last, portrait before landscape.
    const std::vector<std::pair<size_t, int32_t>> expected = {{0, 7001}, {1, 7002}, {20, 7019}, {21, 7020}, {22, 7023}, {23, 7024}};
    for (const auto& [index, asset] : expected) EXPECT_EQ(list[index].assetId, asset) << index;
    for (size_t i = 0; i < model.size(); ++i) EXPECT_EQ(list[24 + i].assetId, model[i].assetId);
}

TEST_F(RootDialogTest, QueuedWindowsShowOneAtATimeAndTheSummaryCollectsWhenItCloses) {
    UICoffeeBuild* dialog = MakeDialog();
    AddMainBar(dialog);
    auto levelUp = LevelUp(3, 4);
    auto summary = std::make_shared<pb::PBCafeBusiness>();
    mCafe->EnqueueCafePopQueue(std::any(levelUp));
    // An object of a kind the dialog has no window for. It must be dropped with a warning and not
    // block the summary queued behind it.
    mCafe->EnqueueCafePopQueue(std::any(std::string("not a window")));
    mCafe->EnqueueCafePopQueue(std::any(summary));
    Raise(CoffeeBuildRefreshType::OnPopWindowUpdate);
    ASSERT_NE(Opened("CafeUpgradeSuccessUI"), nullptr);
    EXPECT_EQ(Opened("UICafe_Status_New"), nullptr);
    Raise(CoffeeBuildRefreshType::OnPopWindowUpdate);  // still showing: nothing more
    EXPECT_EQ(Opened("UICafe_Status_New"), nullptr);

    ClearConsole();
    testsupport::Journal::Clear();
    // The queue moves on through this callback. Calling it frees the dialog for the next window,
    // and the string is skipped within the same call.
    ASSERT_TRUE(levelUp->callback);
    Global::SafelyInvoke(levelUp->callback);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "dropped a queued object of another kind"), 1);
    const std::any* opened = Opened("UICafe_Status_New");
    ASSERT_NE(opened, nullptr);
    auto* param = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(opened);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ((*param)->pBCafeBusiness, summary);
    // Gold waiting in an open cafe: the collect that follows the summary asks for it.
    auto cafe = std::make_shared<pb::PBCafeData>();
    // The collect needs gold and an open cafe. Both are set only now, and the fence before the
    // callback shows that neither change asks for the gold by itself.
    cafe->current_gold = 40;
    mCafe->SetPBCafeData(cafe);
    auto open = std::make_shared<pb::PBCafeOpenNotify>();
    open->is_open = true;
    Business()->OnPBCafeOpenNotify(open);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeGetGoldREQ").empty());
    Global::SafelyInvoke((*param)->callback);
    EXPECT_TRUE(Step([this] { return Frames("PBCafeGetGoldREQ").size() == 1; }, 5.0f));
}

TEST_F(RootDialogTest, WindowsWaitWhileSomethingCoversTheCafeAndComeWhenTheMenusClose) {
    enum Blocker { Building, MenuShown, Visiting, ModelSaysNo };
    // Turns one obstacle on or off. The visit state and the model's flag live in the model, which
    // the rows share, so switching them off also readies the next row.
    auto set = [&](UICoffeeBuild* d, Blocker what, bool block) {
        switch (what) {
        case Building:
            d->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, block ? BuildMode::Build : BuildMode::Normal);
            break;
        case MenuShown:
            if (block) AddMenu(d, 305, true);  // closed by SetAllMenuToggleOff
            break;
        case Visiting:
            mCafe->SetVisitState(block ? CoffeeBuildVisitState::Friend : CoffeeBuildVisitState::Self);
            break;
        case ModelSaysNo:
            mCafe->SetIsCanPopWindow(!block);
            break;
        }
    };
    struct Row {
        const char* what;
        Blocker blocker;
    };
    const Row rows[] = {{"build mode", Building}, {"a menu view", MenuShown}, {"a visited cafe", Visiting}, {"the model", ModelSaysNo}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UICoffeeBuild* dialog = MakeDialog();
        // Shown in every row, so that each refusal is due to the row's own obstacle and not to the
        // open order board.
        AddMenu(dialog, 307, true);  // the order board lets windows through
        set(dialog, row.blocker, true);
        EXPECT_FALSE(dialog->IsCanPopWindow());
        auto levelUp = LevelUp(1, 2);
        mCafe->EnqueueCafePopQueue(std::any(levelUp));
        // The notice comes while the cafe is covered. The window must stay queued and not be lost,
        // since no second notice follows.
        Raise(CoffeeBuildRefreshType::OnPopWindowUpdate);
        EXPECT_EQ(Opened("CafeUpgradeSuccessUI"), nullptr);
        set(dialog, row.blocker, false);
        // Closing the menus makes the dialog look at its queue again, which opens the waiting
        // window. In the menu row this call is also what removes the obstacle.
        dialog->SetAllMenuToggleOff();
        EXPECT_NE(Opened("CafeUpgradeSuccessUI"), nullptr);
        Global::SafelyInvoke(levelUp->callback);
        // The callback only tells the dialog that the window is done. The window itself is closed
        // here, or the next row would find it still open.
        UIManager::GetInstance()->Close("CafeUpgradeSuccessUI");
        Step([] { return false; }, 0.1f);
        engine::DestroyImmediate(mDialogObj);
        mDialogObj = nullptr;
    }
}

// These parameters are queued by value, unlike the shared pointers of the other queue. The dialog
// sets the callback on its own copy, so the test has to fetch it from the opened view; the local
// objects stay without one.
TEST_F(RootDialogTest, DishWindowsOfTheGlobalQueueFollowEachOther) {
    MakeDialog();
    FoodUpgradeSuccessUIParamData upgrade;
    upgrade.newFoodId = 12;
    FoodUnlockUIParamData unlock;
    unlock.newFoodId = 30;
    mCafe->EnqueueCafeGlobalPopQueue(std::any(upgrade));
    mCafe->EnqueueCafeGlobalPopQueue(std::any(unlock));
    Raise(CoffeeBuildRefreshType::OnGlobalPopWindowUpdate);
    const std::any* first = Opened("FoodUpgradeSuccessUI");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Opened("UICafe_UnlockSuccess"), nullptr);
    auto* shown = std::any_cast<FoodUpgradeSuccessUIParamData>(first);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->newFoodId, 12);
    Global::SafelyInvoke(shown->callback);
    const std::any* second = Opened("UICafe_UnlockSuccess");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::any_cast<FoodUnlockUIParamData>(second)->newFoodId, 30);
}

// The camera may turn again as soon as the zoom out begins, but the customers return after half a
// second: still hidden at 0.4 seconds, back at 0.4 + 0.3 = 0.7.
TEST_F(RootDialogTest, ZoomingOutBringsTheCustomersAndTheFrontPlacesBackHalfASecondLater) {
    UICoffeeBuild* dialog = MakeDialog();
    CoffeeBuildSceneView* scene = dialog->GetCoffeeBuildSceneView();
    CoffeeBuildNPCItem* customer = SeatCustomer();
    dialog->OnCameraZoomIn(true);
    Step([] { return false; }, 0.1f);
    EXPECT_FALSE(scene->GetCanSpinCamera());
    EXPECT_FALSE(customer->GetIsRunning());
    dialog->OnCameraZoomIn(false);
    Step([] { return false; }, 0.4f);
    EXPECT_TRUE(scene->GetCanSpinCamera());
    EXPECT_FALSE(customer->GetIsRunning());
    Step([] { return false; }, 0.3f);
    EXPECT_TRUE(customer->GetIsRunning());
}

TEST_F(RootDialogTest, TappingTheTvZoomsWithTheCameraOfTheOrientationButNotWhileArranging) {
    // Built by hand instead of with MakeDialog, so that the TV is in the tree before the dialog
    // component is added.
    mDialogObj = engine::GameObject::Create("uicafe_mainbar");
    for (const char* name : {"HudTitle", "OrderHudContainer", "PanelContainer"}) Child(mDialogObj, name);
    Child(mDialogObj, "TopBarCurrency")->AddComponent<CoffeeTopBar>();
    auto* tv = Child(Child(mDialogObj, "button_activity"), "TV")->AddComponent<ActivityTV3D>();
    auto* dialog = mDialogObj->AddComponent<UICoffeeBuild>();
    dialog->SetCoffeeBuildSceneView(std::make_shared<CoffeeBuildSceneView>(nullptr, dialog, nullptr, nullptr));
    engine::GameObject* screen = engine::GameObject::Create("ZW_tv");
    // The screen is an object outside the dialog's tree that gets its click component here; the
    // check below fails if the dialog did not find it by name.
    dialog->InitTV();
    auto tap = [&] {
        Step([] { return false; }, 0.4f);  // past the 0.3 s between two taps
        engine::PointerEventData data;
        screen->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    };
    ASSERT_NE(screen->GetComponent<EventTriggerClick>(), nullptr);
    struct Row {
        ClientOrientation orientation;
        BuildMode mode;
        std::string animation;  // the zoom clip the TV was set up with; none: not clicked
    };
    const Row rows[] = {
        {ClientOrientation::Portrait, BuildMode::Normal, "Cafe_Animation_Tv"},
        {ClientOrientation::Landscape, BuildMode::Normal, "CafeTV_Landscape_Animation"},
        {ClientOrientation::Portrait, BuildMode::Build, ""},
    };
    for (const Row& row : rows) {
        ScreenManager::GetInstance()->ChangeOrientation(row.orientation);
        dialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, row.mode);
        // A tap leaves the TV zoomed in, so its state is put back before each row. The last row
        // expects an empty clip name, which proves something only because the name was cleared
        // here.
        tv->camMoveAnimName.clear();
        tv->isCameraZoomedIn = false;
        tv->isPlayingCameraAnimation = false;
        tap();
        EXPECT_EQ(tv->camMoveAnimName, row.animation);
        EXPECT_EQ(tv->isCameraZoomedIn, !row.animation.empty()) << "the click zooms in";
    }
    // The TV's zoom event reaches the dialog.
    CoffeeBuildNPCItem* customer = SeatCustomer();
    ASSERT_TRUE(tv->OnCameraZoomIn);
    // The event is raised directly, without a tap, to show that the dialog listens to it and hides
    // the customers.
    Global::SafelyInvoke(tv->OnCameraZoomIn, true);
    Step([] { return false; }, 0.1f);
    EXPECT_FALSE(customer->GetIsRunning());
    // The screen manager is shared by all tests, so the orientation goes back to portrait for
    // those that follow.
    ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
}

TEST_F(RootDialogTest, TheMenuCallbackShowsTheViewsOfThatIdAndASecondTapOfTheOpenToggleDoesNothing) {
    UICoffeeBuild* dialog = MakeDialog();
    auto manage = AddMenu(dialog, 303, false);
    auto recipe = AddMenu(dialog, 304, true);
    engine::GameObject* toggle = Child(mDialogObj, "Toggle_Manage");
    // The toggle is passed along because the dialog remembers which one is open; that is how it
    // recognises a second tap.
    dialog->OnMainClickButtonCallBack(303, std::any(toggle));
    EXPECT_TRUE(manage->GetParent()->activeSelf());
    EXPECT_FALSE(recipe->GetParent()->activeSelf());
    // Hidden behind the dialog's back, so that a second tap that did act would show the view again
    // and be noticed.
    manage->SetActive(false);
    dialog->OnMainClickButtonCallBack(303, std::any(toggle));
    EXPECT_FALSE(manage->GetParent()->activeSelf()) << "the open toggle again changes nothing";
    // Closing everything also forgets the open toggle, so the same one works again afterwards.
    dialog->SetAllMenuToggleOff();
    dialog->OnMainClickButtonCallBack(303, std::any(toggle));
    EXPECT_TRUE(manage->GetParent()->activeSelf());
}

// A page over the cafe lays its ground ("Bg") over the whole screen or not: the main bar is put away
// only under an opaque ground that stretches over the whole screen, or under the order board.
TEST_F(RootDialogTest, TheMainBarIsPutAwayUnderAFullScreenPageOrTheOrderBoardAndComesBackWhenTheyGo) {
    // Each row after the first takes away one condition: full alpha, full stretch, or the ground
    // itself. The last has no ground but is the order board, which is enough on its own.
    struct Case {
        const char* what;
        bool ground;
        float alpha;
        bool stretched;
        int32_t id;
        bool putAway;
    } cases[] = {
        {"an opaque full-screen ground", true, 1.0f, true, 303, true},
        {"a see-through ground", true, 0.5f, true, 303, false},
        {"a ground of part of the screen", true, 1.0f, false, 303, false},
        {"no ground", false, 1.0f, true, 303, false},
        {"the order board, without a ground", false, 1.0f, true, 307, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UICoffeeBuild* dialog = MakeDialog();
        AddMainBar(dialog);
        engine::GameObject* bar = mDialogObj->transform()->Find("UICafe_Main(Clone)")->gameObject();
        auto page = AddMenu(dialog, c.id, true);
        if (c.ground) {
            engine::GameObject* ground = engine::GameObject::Create("Bg");
            auto* rect = ground->AddComponent<engine::RectTransform>();
            rect->SetParent(page->GetParent()->transform(), false);
            rect->SetAnchorMin({0, 0});
            // Anchors from (0, 0) to (1, 1) span the whole parent; with 0.5 as the upper x the
            // ground covers the left half only.
            rect->SetAnchorMax(c.stretched ? engine::Vector2{1, 1} : engine::Vector2{0.5f, 1});
            ground->AddComponent<engine::Image>()->SetColor({1, 1, 1, c.alpha});
        }
        // The bar's state is checked after a few frames have run, both here and once the page is
        // hidden.
        Step([] { return false; }, 0.05f);
        EXPECT_EQ(bar->activeSelf(), !c.putAway);
        page->SetActive(false);
        Step([] { return false; }, 0.05f);
        EXPECT_TRUE(bar->activeSelf()) << "back when the page goes";
        engine::DestroyImmediate(mDialogObj);
        mDialogObj = nullptr;
    }
}

TEST_F(RootDialogTest, ClosingThePagesTurnsEveryMenuToggleOfTheBarOffInactiveOnesToo) {
    UICoffeeBuild* dialog = MakeDialog();
    engine::GameObject* bar = Child(mDialogObj, "UICafe_Main(Clone)");
    engine::GameObject* menu = Child(bar, "ToggleGroupMenu_Button");
    std::vector<engine::Toggle*> toggles;
    for (const char* name : {"Toggle_Manage", "Toggle_Recipe"}) {
        auto* toggle = Child(menu, name)->AddComponent<engine::Toggle>();
        // Switched on without notifying, so that preparing the toggles opens no page by itself.
        toggle->SetIsOnWithoutNotify(true);
        toggles.push_back(toggle);
    }
    // A search that covers active objects only would miss this toggle and leave it on.
    toggles[1]->gameObject()->SetActive(false);
    // The main view is created once the toggles exist below the bar, so it can find them from the
    // start.
    dialog->SetCoffeeBuildMainView(std::make_shared<CoffeeBuildMainView>(bar, dialog, 301));
    auto page = AddMenu(dialog, 303, true);
    dialog->SetAllMenuToggleOff();
    EXPECT_FALSE(page->GetParent()->activeSelf());
    for (engine::Toggle* toggle : toggles) EXPECT_FALSE(toggle->isOn()) << toggle->gameObject()->name();
}

}  // namespace
}  // namespace cafetest
