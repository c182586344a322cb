// The cafe scene view on a small scene (lens cameras, places, an area and its lock model, scenery
// with renderers) with touches delivered by the interface camera "MainCamera" from a finger, the
// root dialog's queues, menu opening, customer pop-ups, getters and tear-down, and the decoration
// places with their titles.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/PointerDriver.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "features/cafe/views/CafeBuild_HangUpPop.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildRecipeView.h"
#include "features/cafe/views/CoffeeBuildSceneHudItem.h"
#include "features/cafe/views/CoffeeBuildSceneHudView.h"
#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/UILogicView.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/widgets/UICameraEvent.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;
using BuildMode = CoffeeBuildConfig::BuildMode;

// Puts the scene view on a small hand-made scene and moves a simulated finger over it. SetUp makes
// only the interface camera, which has to exist before the scene hooks its touch callback; a test
// then calls MakeScene itself, so it can seat customers or set a cafe level beforehand. Show and
// Swipe drive the cameras, and the current lens, the nodes and the console tell the outcome.
class CafeSceneTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // CAMERALENS: 2 id, 3 lens_type, 5 include_place, 6 is_spin, 9 node, 12 next, 13 before, 14 is_hscreen.
        auto& lens = tables.Table("cameralens.bytes");
        lens.AddRow({{2, 1u}, {6, 1u}, {9, "Cam_1"}});
        // Lenses 5 and 6 form a pair: 5 names 6 as its next and 6 names 5 as its one before. The
        // swipe tests go back and forth between them. Lenses 1 and 18 have no lens_type and can
        // spin.
        lens.AddRow({{2, 5u}, {3, 1u}, {5, UInt32s{1}}, {9, "Cam_5"}, {12, 6u}});
        lens.AddRow({{2, 6u}, {3, 1u}, {5, UInt32s{2}}, {9, "Cam_6"}, {13, 5u}});
        lens.AddRow({{2, 18u}, {6, 1u}, {9, "Cam_18"}, {14, 1u}});
        // PLACE: 2 id, 3 node, 5 area. The third place has no node in the scene.
        auto& place = tables.Table("place.bytes");
        place.AddRow({{2, 1u}, {3, "Place_1"}, {5, 1u}});
        place.AddRow({{2, 2u}, {3, "Place_2"}, {5, 1u}});
        place.AddRow({{2, 3u}, {3, "Place_Missing"}, {5, 1u}});
        // CAFE: 2 id, 5 unlock_cafe_level, 10 lock_place, 11 lock_model.
        auto& cafe = tables.Table("cafe.bytes");
        // Area 1 sets no level and can be unlocked at once, while area 2 needs level 9. Tapping
        // the two therefore takes different paths.
        cafe.AddRow({{2, 1u}, {10, "Area_1"}, {11, 8801u}});
        cafe.AddRow({{2, 2u}, {5, 9u}, {10, "Area_2"}, {11, 8802u}});
        tables.Text(316, "Opens at cafe level {0}");
    }
    void SetUp() override {
        CafeViewTest::SetUp();
        // The name matters: the scene view takes its main camera from this object and installs its
        // touch handler on the UICameraEvent added here.
        mMainCamera = engine::GameObject::Create("MainCamera");
        mMainCamera->AddComponent<engine::Camera>();
        mTouches = mMainCamera->AddComponent<UICameraEvent>();
    }
    void TearDown() override {
        // The scene goes first, while the camera, the nodes and the dialog it works with still
        // exist; the base class comes last because it owns the dialog. A test that has already
        // destroyed the scene resets mScene to skip this step.
        if (mScene) mScene->Destory();
        mScene.reset();
        if (mRoot) engine::DestroyImmediate(mRoot);
        if (mMainCamera) engine::DestroyImmediate(mMainCamera);
        if (mCanvas) engine::DestroyImmediate(mCanvas);
        CafeViewTest::TearDown();
    }

    // Lens cameras, two places (a chair inside the first), two areas with a lock model each on
    // the first, the preview root, and scenery with renderers.
    void MakeScene() {
        mRoot = engine::GameObject::Create("SceneRoot");
        for (const char* name : {"Cam_1", "Cam_5", "Cam_6", "Cam_18"}) Child(mRoot, name)->AddComponent<engine::Camera>();
        engine::GameObject* p1 = Child(mRoot, "Place_1");
        // A renderer below a place, to set against those of Wall and Lamp when the scenery turns
        // grey.
        Child(p1, "Chair")->AddComponent<engine::MeshRenderer>();
        Child(mRoot, "Place_2");
        // Stands under the area before the scene view is set up, so that its removal can be
        // checked.
        Child(Child(mRoot, "Area_1"), "OldLockModel");
        Child(mRoot, "Area_2");
        Child(mRoot, "UIShow");
        engine::GameObject* wall = Child(mRoot, "Wall");
        wall->AddComponent<engine::MeshRenderer>();
        Child(wall, "Lamp")->AddComponent<engine::MeshRenderer>();
        mScene = std::make_shared<CoffeeBuildSceneView>(mRoot, mDialog, nullptr, nullptr);
        mScene->SetData();
        mDialog->SetCoffeeBuildSceneView(mScene);
        // Setting up starts a move to the default lens. It has to end here, because swipes are
        // ignored while a camera moves.
        FinishFlight();
        // The lock models as their loads would place them (the dialog here has no asset loader).
        mLockModel = Child(Find(mRoot, "Area_1"), "LockModel");
        Child(Find(mRoot, "Area_2"), "LockModel2");
    }
    // Waits for the flight to end. A test that needs the camera still moving calls SetCameraShow
    // directly instead.
    void Show(uint32_t lens) {
        mScene->SetCameraShow(lens);
        FinishFlight();
    }
    void Swipe(engine::Vector2 from, engine::Vector2 to) {
        finger.Press(from);
        finger.MoveTo(to);
        finger.Release();
    }
    // An interface panel over the whole screen.
    void CoverWithInterface() {
        mCanvas = engine::GameObject::Create("Canvas");
        mCanvas->AddComponent<engine::RectTransform>();
        mCanvas->AddComponent<engine::Canvas>();
        mCanvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        auto* rect = panel->AddComponent<engine::RectTransform>();
        rect->SetParent(mCanvas->transform(), false);
        // Larger than the screen, so the finger hits the panel wherever it goes down. The Image
        // gives the raycaster something to hit.
        rect->SetSizeDelta({5000, 5000});
        panel->AddComponent<engine::Image>();
    }
    // Gives -1 for a lens that is not registered.
    float Heading(uint32_t lens) {
        auto data = CoffeeBuildCameraManager::GetInstance()->GetCoffeeBuildCameraInitDataById(lens);
        return data ? data->GetCameraObject()->transform()->localEulerAngles().y : -1.0f;
    }
    static bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

    engine::GameObject* mRoot = nullptr;
    engine::GameObject* mMainCamera = nullptr;
    engine::GameObject* mCanvas = nullptr;
    engine::GameObject* mLockModel = nullptr;
    UICameraEvent* mTouches = nullptr;
    std::shared_ptr<CoffeeBuildSceneView> mScene;
    engine::PointerDriver finger;
};

TEST_F(CafeSceneTest, SetUpRegistersTheLensesSkipsAMissingPlaceNodeAndStartsOnTheDefaultLens) {
    ClearConsole();
    // Seated before the scene exists, so the empty list after MakeScene shows that setting up
    // removes earlier customers.
    SeatCustomer();
    MakeScene();
    EXPECT_TRUE(CoffeeBuildNPCManager::GetInstance()->GetNPCItemList().empty()) << "entering the scene starts the customers anew";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------Can not find Place node ------------------- Place_Missing"), 1);
    // Three place rows but two items: the one without a node is reported once and left out, and
    // the rest are still set up.
    ASSERT_EQ(mScene->GetPlaceItemList().size(), 2u);
    EXPECT_EQ(mScene->GetPlaceNode(2)->name(), "Place_2");
    EXPECT_EQ(mScene->GetPlaceNode(3), nullptr);
    EXPECT_EQ(CurrentLens(), 1u);
    EXPECT_EQ(mScene->GetUIShowRoot()->name(), "UIShow");
    EXPECT_EQ(mScene->GetMainCamera(), mMainCamera->GetComponent<engine::Camera>());
    EXPECT_TRUE(mTouches->callbackProcessMouseTouch);
    ASSERT_NE(mScene->GetCoffeeBuildSceneHudView(), nullptr);
    EXPECT_EQ(mScene->GetCoffeeBuildSceneHudView()->GetCoffeeBuildSceneView(), mScene.get());
    // Seated again, since the first customer is gone; this one is for the destruction below.
    SeatCustomer();
    mScene->Destory();
    EXPECT_TRUE(CoffeeBuildNPCManager::GetInstance()->GetNPCItemList().empty()) << "the customers go with the scene";
    EXPECT_FALSE(mTouches->callbackProcessMouseTouch);
    EXPECT_EQ(CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData(), nullptr);
    EXPECT_TRUE(mScene->GetPlaceItemList().empty());
    EXPECT_EQ(mScene->GetCoffeeBuildSceneHudView(), nullptr);
    EXPECT_EQ(Find(mRoot, "Chair"), nullptr) << "a place's children go with its item";
    EXPECT_NE(Find(mRoot, "Place_1"), nullptr) << "the place nodes stay";
    // Cleared so that TearDown does not destroy the scene a second time.
    mScene.reset();
}

TEST_F(CafeSceneTest, AHorizontalSwipeOfFourPixelsMovesAPartCameraToItsNextAndBack) {
    MakeScene();
    Show(5);
    // The threshold lies between 3 and 4 pixels: this stays on the lens, and the same move with 4
    // pixels changes it.
    Swipe({600, 400}, {597, 400});  // 3 pixels: nothing
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    Swipe({600, 400}, {600, 400});  // a tap
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    // Moving the finger left goes to the next lens, moving it right goes to the one before.
    Swipe({600, 400}, {596, 400});
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 6u);
    // With 10 pixels both ways the horizontal part is not smaller than the vertical one, which is
    // enough. The move of 1 by 20 further down is not.
    Swipe({600, 400}, {610, 410});  // a diagonal still counts as horizontal
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    Swipe({600, 400}, {601, 420});  // mostly vertical
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
}

TEST_F(CafeSceneTest, NoSwipeCountsDuringACameraMoveOrOverTheInterface) {
    MakeScene();
    Show(5);
    // Called without waiting, so that the swipe falls into the flight. The assertion below makes
    // sure of this; otherwise the test could pass for the wrong reason.
    mScene->SetCameraShow(6);
    ASSERT_TRUE(CoffeeBuildCameraManager::GetInstance()->GetCameraIsMoving());
    Swipe({600, 400}, {610, 400});  // towards 6's "before" 5, had it counted
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 6u);
    // The camera now rests on lens 6, and a swipe to the right would lead to 5. What holds it back
    // is the panel under the finger.
    CoverWithInterface();
    Swipe({600, 400}, {620, 400});
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 6u);
}

TEST_F(CafeSceneTest, ADragTurnsASpinnableMainCameraAnEighthOfADegreePerPixelUnlessSpinningIsOff) {
    MakeScene();
    ASSERT_EQ(CurrentLens(), 1u);
    const float before = Heading(1);
    finger.Press({600, 400});
    finger.Step();  // the processor counts a press over two frames
    finger.MoveTo({608, 400});
    // Eight pixels to the right turn the camera by -1 degree, which reads as 359. Adding 360
    // before normalizing keeps the difference positive whatever the starting angle was.
    EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(Heading(1) - before + 360.0f), 359.0f)) << Heading(1);
    finger.MoveTo({608, 420});  // vertical: no turn
    EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(Heading(1) - before + 360.0f), 359.0f));
    finger.Release();
    mScene->SetCanSpinCamera(false);
    const float held = Heading(1);
    finger.Press({600, 400});
    finger.Step();
    // With spinning allowed, these 40 pixels would turn the camera by 5 degrees.
    finger.MoveTo({640, 400});
    finger.Release();
    EXPECT_TRUE(Near(Heading(1), held));
}

TEST_F(CafeSceneTest, SpinStepsStopAtTheLimitsOfTheRangeAndARangeOverAFullTurnIsRefused) {
    struct Case {
        float left, right, cur, step, expected;
    };
    // A step is cut to what is left of the range: at 85 in 30..90, a step of 10 becomes 5. Angles
    // may lie a full turn away from the range: 335 counts as -25 in -30..30, so -10 becomes -5,
    // and 50 counts as 410 in 300..420, so 20 becomes 10. A range of 0..0 leaves no room at all.
    const Case cases[] = {
        {30, 90, 85, 10, 5},    {30, 90, 35, -10, -5},  {30, 90, 50, 10, 10},
        {-30, 30, 25, 10, 5},   {-30, 30, 335, -10, -5}, {-30, 30, 340, 5, 5},
        {300, 420, 50, 20, 10}, {0, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // Copied because ClampSpinStep changes the step in place.
        float step = c.step;
        EXPECT_TRUE(CoffeeBuildSceneView::ClampSpinStep(c.left, c.right, c.cur, step));
        EXPECT_TRUE(Near(step, c.expected)) << c.left << ".." << c.right << " at " << c.cur << ": " << step;
    }
    ClearConsole();
    float step = 10;
    // From -200 to 200 is 400 degrees, more than a full turn. The call reports the error and
    // returns false.
    EXPECT_FALSE(CoffeeBuildSceneView::ClampSpinStep(-200, 200, 10, step));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------@策划不要配置视角大于360度---------------"), 1);
    // Positive multiples of 360 give 360 and not 0, while 0 and -360 give 0. Callers that compare
    // angles have to allow for both ends.
    const std::pair<float, float> angles[] = {{720, 360}, {-30, 330}, {360, 360}, {0, 0}, {725, 5}, {-360, 0}};
    for (const auto& [in, out] : angles) EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(in), out)) << in;
}

TEST_F(CafeSceneTest, TappingALockedAreaOffersTheUnlockOrSaysTheLevelAndPreviewIgnoresIt) {
    auto data = std::make_shared<pb::PBCafeData>();
    // Level 1 is below the 9 that area 2 asks for, and the model has to know it before the taps.
    data->level = 1;
    mCafe->SetPBCafeData(data);
    MakeScene();
    // The tap is passed with the lock model that was hit, which stands directly under the area's
    // node.
    mScene->OnAreaButtonClick(mLockModel);
    UILogicView* box = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    const auto* param = std::any_cast<MsgBoxView::ParamData>(&box->externParam);
    ASSERT_NE(param, nullptr);
    // Answers the box with yes; the request is sent only then.
    Global::SafelyInvoke(param->callback, true);
    ASSERT_TRUE(Step([this] { return !Frames("PBCafeDecorUnlockAreaREQ").empty(); }, 5.0f));

    engine::GameObject* other = Find(mRoot, "LockModel2");
    mScene->OnAreaButtonClick(other);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (std::vector<std::string>{"Opens at cafe level 9"}));

    // The tap on the second area added a bubble a moment ago. In preview the same tap must add
    // none, so the count stays at one.
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, CoffeeBuildConfig::BuildModePreview::Preview);
    mScene->OnAreaButtonClick(other);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u);
}

TEST_F(CafeSceneTest, AnUnlockPushedByTheServerTakesTheLockModelAway) {
    MakeScene();
    EXPECT_EQ(Find(mRoot, "OldLockModel"), nullptr) << "a shown state replaces the node's children";
    auto area = mScene->GetCoffeeBuildAreaData("Area_1");
    ASSERT_NE(area, nullptr);
    // One child is left because OldLockModel is gone and the lock model was added by the test.
    ASSERT_EQ(Find(mRoot, "Area_1")->transform()->childCount(), 1);
    EXPECT_TRUE(mScene->IsCoffeeBuildAreaLocked(1));
    // Only the area's data is changed. The scene view is not called, so the removed model shows
    // that it listens to the data.
    area->SetServerLockData(false);
    EXPECT_EQ(Find(mRoot, "Area_1")->transform()->childCount(), 0);
    EXPECT_FALSE(mScene->IsCoffeeBuildAreaLocked(1));
    // An area id that is not known counts as not locked, and an unknown node name gives null.
    EXPECT_FALSE(mScene->IsCoffeeBuildAreaLocked(77));
    EXPECT_EQ(mScene->GetCoffeeBuildAreaData("Nowhere"), nullptr);
}

TEST_F(CafeSceneTest, GreyShadingReachesTheSceneryThroughPropertyBlocksButNotThePlaces) {
    MakeScene();
    std::vector<std::string> names;
    for (const auto& go : mScene->GetGrayObjectList()) names.push_back(go->name());
    // Sorted because the order in which the renderers were collected is of no interest. Chair is
    // missing from the list since it stands below a place.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Lamp", "Wall"}));
    mScene->SetSceneGray(true);
    engine::MaterialPropertyBlock block;
    // Copies the renderer's block into the local one, so the value has to be fetched again after
    // each change. The switch on is read from Wall and the switch off from Lamp, which covers a
    // top-level object and a nested one.
    Find(mRoot, "Wall")->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_GreyControl"), 1.0f);
    EXPECT_FALSE(Find(mRoot, "Chair")->GetComponent<engine::Renderer>()->HasPropertyBlock());
    mScene->SetSceneGray(false);
    Find(mRoot, "Lamp")->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_GreyControl"), 0.0f);
}

TEST_F(CafeSceneTest, SetScenePlaceActiveShowsOrHidesOnlyTheListedPlaces) {
    MakeScene();
    // There is no place 9; the id is passed over without harm to the handling of place 2.
    mScene->SetScenePlaceActive(false, {2, 9});
    EXPECT_TRUE(Find(mRoot, "Place_1")->activeSelf());
    EXPECT_FALSE(Find(mRoot, "Place_2")->activeSelf());
    mScene->SetScenePlaceActive(true, {});
    EXPECT_FALSE(Find(mRoot, "Place_2")->activeSelf()) << "an empty list changes nothing";
    mScene->SetScenePlaceActive(true, {2});
    EXPECT_TRUE(Find(mRoot, "Place_2")->activeSelf());
}

// ---- the root dialog

class CafeRootTest : public CafeSceneTest {
protected:
    static std::shared_ptr<CafeUpgradeSuccessUIParamData> LevelUp(uint32_t to) {
        auto r = std::make_shared<CafeUpgradeSuccessUIParamData>();
        r->oldLevel = to - 1;
        r->newLevel = to;
        return r;
    }
    // Gives the data of the level-up window that is open now, or null. The queue is asked as well,
    // because a view may still be found by name when it is no longer open. Tests compare the
    // returned pointer, which tells two windows of the same kind apart.
    static std::shared_ptr<CafeUpgradeSuccessUIParamData> Shown() {
        UILogicView* view = UIManager::GetInstance()->FindView("CafeUpgradeSuccessUI");
        if (!view || !UIManager::GetInstance()->IsInQueue("CafeUpgradeSuccessUI")) return nullptr;
        const auto* p = std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&view->externParam);
        return p ? *p : nullptr;
    }
};

TEST_F(CafeRootTest, AQueuedWindowClosedByNameLetsTheNextOneOpen) {
    MakeScene();
    mCafe->SetIsCanPopWindow(true);
    auto first = LevelUp(4), second = LevelUp(5);
    mCafe->EnqueueCafePopQueue(std::any(first));
    mCafe->EnqueueCafePopQueue(std::any(second));
    // Opens the first entry only; the second waits until that window is closed.
    mDialog->CheckPopQueue();
    ASSERT_EQ(Shown(), first);
    // Closed by name through the manager, without pressing anything in the window. The dialog must
    // notice this kind of closing too, or the second entry would stay in the queue.
    UIManager::GetInstance()->Close("CafeUpgradeSuccessUI");
    ASSERT_TRUE(Step([&] { return Shown() == second; }, 1.0f));
}

TEST_F(CafeRootTest, OpenMenuViewShowsTheViewsOfExactlyThatClassAndNothingForAnUnlistedOne) {
    MakeScene();
    auto recipe = std::make_shared<CoffeeBuildRecipeView>(Child(mDialogObj, "recipe"), mDialog, 67);
    // A view of the base class itself, listed beside the recipe page. A search that also accepted
    // related classes could open it by mistake.
    auto plain = std::make_shared<CoffeeBuildBaseView>(Child(mDialogObj, "plain"), 68);
    mDialog->AddMenuView(recipe);
    mDialog->AddMenuView(plain);
    recipe->SetActive(false);
    plain->SetActive(false);
    // No order view is listed, so this call has to leave both views hidden.
    mDialog->OpenMenuView<CoffeeBuildOrderView>();
    EXPECT_FALSE(recipe->GetParent()->activeSelf());
    EXPECT_FALSE(plain->GetParent()->activeSelf());
    mDialog->OpenMenuView<CoffeeBuildRecipeView>();
    EXPECT_TRUE(recipe->GetParent()->activeSelf());
    EXPECT_FALSE(plain->GetParent()->activeSelf());
}

TEST_F(CafeRootTest, APayingCustomerPopsOnlyWhenWindowsMayAndNotForNewPlayers) {
    MakeScene();
    auto pay = std::make_shared<pb::PBCafeCustomerPayNotify>();
    pay->customerId = 12;
    // The dialog's pop-up player (its template carries one) queues what reaches it; with no
    // card template it plays nothing, so the queue tells what arrived.
    auto* pop = Child(mDialogObj, "PopNode")->AddComponent<CafeBuild_HangUpPop>();
    // Returns how many entries one payment added to the queue. Working with the difference keeps
    // the checks independent of what earlier calls left there.
    auto raise = [&] {
        const size_t before = pop->GetQueueCount();
        mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCustomerPayUpdate), std::any(pay));
        return pop->GetQueueCount() - before;
    };
    mCafe->SetIsCanPopWindow(false);
    EXPECT_EQ(raise(), 0u) << "pop-ups held back (the shop over the cafe)";
    mCafe->SetIsCanPopWindow(true);
    EXPECT_EQ(raise(), 1u);
    // A tutorial in progress blocks the pop-up. It is taken back two lines down, so that the last
    // check depends on the build mode alone.
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    EXPECT_EQ(raise(), 0u);
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Build);
    EXPECT_EQ(raise(), 0u);
}

TEST_F(CafeRootTest, GettersForwardToTheMainBarAndTheModelGivesTheFirstComponentOfAClass) {
    MakeScene();
    // These two come from the main bar and are null until there is one. The nodes checked after
    // them belong to the dialog and are found without it.
    EXPECT_EQ(mDialog->GetPopularNode(), nullptr);
    EXPECT_EQ(mDialog->GetButtonQuit(), nullptr);
    EXPECT_EQ(mDialog->GetHudTitle()->name(), "HudTitle");
    EXPECT_EQ(mDialog->GetOrderHudContainer()->name(), "OrderHudContainer");
    EXPECT_EQ(mDialog->GetCoffeeBuildItem("PanelContainer")->name(), "PanelContainer");
    EXPECT_EQ(mDialog->GetUICoffeeBuildGuid(), mDialog->GetGUID());
    AddMainBar();
    EXPECT_EQ(mDialog->GetPopularNode(), mDialog->GetCoffeeBuildMainView()->GetPopularNodeItem());
    EXPECT_EQ(mDialog->GetMainTogglePreview(), mDialog->GetCoffeeBuildMainView()->GetTogglePreview());
    // Asking for the common base class matches every component, so the answer is the first one in
    // the list, the base build module. The order of the components is therefore part of the
    // behaviour.
    EXPECT_EQ(mCafe->GetModuleComponent<CoffeeBuildModuleComponent>(), mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>());
}

TEST_F(CafeRootTest, DestructionClosesTheTvBannerAndTheCommentBubbles) {
    MakeScene();
    UIManager::GetInstance()->Show("UITvBanner", {});
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue("UITvBanner"));
    // Copied now, because the dialog is gone when the value is compared.
    const std::string guid = mDialog->GetGUID();
    // Gives up only the fixture's share; the dialog was handed the scene too and still holds it
    // when it is destroyed.
    mScene.reset();
    std::vector<std::string> closed;
    auto comments = ModelManager::GetRequired<CommentBoxTipsModel>();
    // The delegate writes to a local vector, so it has to be removed before the test ends.
    comments->AddDelegate("test", [&closed](int32_t type, const std::any& param) {
        if (type == CommentBoxTipsModel::CLOSE_BUBBLE_TIPS) closed.push_back(std::any_cast<std::string>(param));
    });
    engine::DestroyImmediate(mDialogObj);
    // Marks the dialog as already destroyed for the tear-down.
    mDialogObj = nullptr;
    comments->RemoveDelegate("test");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("UITvBanner"));
    EXPECT_EQ(closed, (std::vector<std::string>{guid})) << "no remark of the dialog is pending: the shown ones close";
}

// ---- decoration places and their titles, on a scene whose loads the test completes

using PlaceMode = CoffeeBuildConfig::BuildMode;
using PlacePreview = CoffeeBuildConfig::BuildModePreview;

constexpr uint32_t kSofaModel = 9001, kTableModel = 9002, kWallpaper = 9003;

// A cafe dialog whose loads wait until the test completes them with what it holds.
class PlaceLoadingDialog : public UICoffeeBuild {
public:
    // Nothing is delivered here. The request is stored, and the asset is looked up only when
    // Complete runs it, so a test may change the map in between. An id that is not in the map is
    // answered with null, as a failed load would be.
    void LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind, std::any param) override {
        pending.push_back([this, assetId, callback, param] {
            auto it = assets.find(assetId);
            engine::Object* asset = it == assets.end() ? nullptr : it->second;
            for (const auto& c : callback.callables())
                if (c.IsCallable()) c.fn(assetId, asset, param);
        });
    }
    void Complete() {
        // The list is moved out before it is run. A callback that asks for another asset then adds
        // to the emptied list, which neither disturbs this loop nor completes at once; it waits
        // for the next Complete.
        auto run = std::move(pending);
        pending.clear();
        for (auto& f : run) f();
    }
    // Holds plain pointers; the fixture owns the models and the material behind them.
    std::map<int32_t, engine::Object*> assets;
    std::vector<std::function<void()>> pending;
};

// Sets up decoration places whose models arrive only when the test says so. MakeScene queues the
// first loads and mLoad->Complete() delivers them; Unlock and SetOrnament may queue more, which
// need another Complete. Taps go straight to an item or its title, and CatchClicks records what
// the scene passes on, so a test has to call it after MakeScene and before the taps.
class ScenePlaceTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // CAMERALENS: 2 id, 3 lens_type, 5 include_place, 9 node.
        auto& lens = tables.Table("cameralens.bytes");
        // The three lenses include the same places and differ in lens_type: 0, 1 and 2. Different
        // results of a tap can thus be traced to the type alone.
        lens.AddRow({{2, 1u}, {3, 0u}, {5, UInt32s{1, 2}}, {9, "Cam_Main"}});
        lens.AddRow({{2, 5u}, {3, 1u}, {5, UInt32s{1, 2}}, {9, "Cam_Part"}});
        lens.AddRow({{2, 7u}, {3, 2u}, {5, UInt32s{1, 2}}, {9, "Cam_Other"}});
        // PLACE: 2 id, 3 node, 5 area, 6 unlock_cafe_level, 11 lock_model.
        auto& place = tables.Table("place.bytes");
        // The lock_model names an ornament. Places 1 and 2 start locked and show 501, which is why
        // the sofa and its name appear before anything is unlocked. Place 3 starts with 503, the
        // wallpaper.
        place.AddRow({{2, 1u}, {3, "Place_1"}, {5, 1u}, {6, 3u}, {11, 501u}});
        place.AddRow({{2, 2u}, {3, "Place_2"}, {5, 4u}, {6, 9u}, {11, 501u}});
        place.AddRow({{2, 3u}, {3, "Place_3"}, {5, 1u}, {11, 503u}});
        // CAFE: 2 id.
        auto& cafe = tables.Table("cafe.bytes");
        cafe.AddRow({{2, 1u}});
        cafe.AddRow({{2, 4u}});
        // ORNAMENT: 2 id, 3 txt_name, 13 resource_type, 16 resource_id.
        auto& ornament = tables.Table("ornament.bytes");
        // The resource_type decides how an ornament is shown: 1 puts a model into the place and 2
        // puts a material on its renderers. Ornament 504 has 7, which neither path handles.
        ornament.AddRow({{2, 501u}, {3, 1501u}, {13, 1u}, {16, kSofaModel}});
        ornament.AddRow({{2, 502u}, {3, 1502u}, {13, 1u}, {16, kTableModel}});
        ornament.AddRow({{2, 503u}, {3, 1503u}, {13, 2u}, {16, kWallpaper}});
        ornament.AddRow({{2, 504u}, {3, 1504u}, {13, 7u}, {16, kSofaModel}});
        tables.Text(1501, "Sofa");
        tables.Text(1502, "Long oak table");
        tables.Text(1503, "Wallpaper");
        tables.Text(316, "Opens at cafe level {0}");
    }
    void SetUp() override {
        CafeViewTest::SetUp();
        mLoadObj = engine::GameObject::Create("uicafe_mainbar");
        mHud = Child(mLoadObj, "HudTitle");
        // Plate and label are the patterns that each title copies. The plate's width of 200 less
        // the width of the word "Chair" is the margin that the titles keep around their own text.
        auto* plate = Child(mHud, "Image")->AddComponent<engine::RectTransform>();
        plate->SetSizeDelta({200, 40});
        auto* label = Child(mHud, "Text");
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>()->SetText("Chair");
        mLoad = mLoadObj->AddComponent<PlaceLoadingDialog>();
        mMainCameraObj = engine::GameObject::Create("MainCamera");
        mMainCameraObj->AddComponent<engine::Camera>();
        // The titles need this canvas to turn a point of the scene into a position on the
        // interface; one test removes it to see them hide.
        mUi = engine::GameObject::Create("UI");
        mUi->AddComponent<engine::RectTransform>();
        mUi->AddComponent<engine::Canvas>();
        mUi->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        for (auto [id, name] : {std::pair{kSofaModel, "Sofa"}, std::pair{kTableModel, "Table"}}) {
            engine::GameObject* model = engine::GameObject::Create(name);
            Child(model, "Seat_A");
            // Inactive like a stored pattern, so a test can check that the placed copy is switched
            // on.
            model->SetActive(false);
            mLoad->assets[static_cast<int32_t>(id)] = model;
            mModels.push_back(model);
        }
        mWallpaper = engine::Material::Create(std::shared_ptr<engine::Shader>());
        mLoad->assets[static_cast<int32_t>(kWallpaper)] = mWallpaper.get();
    }
    void TearDown() override {
        // The scene is destroyed before the nodes and the dialog it refers to, and the models go
        // after all that could still use them.
        if (mScene) mScene->Destory();
        mScene.reset();
        for (engine::GameObject* go : {mRoot, mLoadObj, mMainCameraObj, mUi}) if (go) engine::DestroyImmediate(go);
        for (engine::GameObject* go : mModels) engine::DestroyImmediate(go);
        CafeViewTest::TearDown();
    }

    // Place 1 and 2 with their title anchors, place 3 with two walls, and one camera per lens.
    void MakeScene() {
        mRoot = engine::GameObject::Create("SceneRoot");
        for (const char* name : {"Cam_Main", "Cam_Part", "Cam_Other"}) Child(mRoot, name)->AddComponent<engine::Camera>();
        for (const char* name : {"Place_1", "Place_2"}) {
            engine::GameObject* place = Child(mRoot, name);
            // The two anchors differ only in x, 0 against 3, both 10 ahead. A camera at the origin
            // then sees one in the centre and the other to the right.
            Child(place, std::string(name) + "_Hud")->transform()->SetPosition({0, 0, 10});
            Child(place, std::string(name) + "_HudLandscape")->transform()->SetPosition({3, 0, 10});
            Child(place, "OldModel");
        }
        engine::GameObject* walls = Child(mRoot, "Place_3");
        Child(walls, "WallA")->AddComponent<engine::MeshRenderer>();
        Child(walls, "WallB")->AddComponent<engine::MeshRenderer>();
        // Has no renderer, so the material cannot be applied to it and a warning is expected.
        Child(walls, "Bare");
        mScene = std::make_shared<CoffeeBuildSceneView>(mRoot, mLoad, mHud, nullptr);
        mScene->SetData();
        mLoad->SetCoffeeBuildSceneView(mScene);
        FinishFlight();
    }
    CoffeeBuildScenePlaceItem* Item(uint32_t id) {
        for (const auto& item : mScene->GetPlaceItemList())
            if (item->GetPlaceId() == id) return item.get();
        return nullptr;
    }
    // Searches the model's list, not the scene's items, so it also finds a place that has no item.
    std::shared_ptr<CoffeeBuildPlaceData> Place(uint32_t id) {
        for (const auto& p : mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildPlaceDataList())
            if (p->GetTId() == id) return p;
        return nullptr;
    }
    // Handing a place a server record is what unlocks it. A changed ornament queues a load, so the
    // new model appears only after the next Complete, while the title's text changes at once.
    void Unlock(uint32_t id, int32_t ornament) {
        auto record = std::make_shared<pb::PBCafeData::Area::Place>();
        record->id = static_cast<int32_t>(id);
        record->ornamentId = ornament;
        Place(id)->SetServerPlaceData(record);
    }
    void SetCafeLevel(int32_t level) {
        auto data = std::make_shared<pb::PBCafeData>();
        data->level = level;
        mCafe->SetPBCafeData(data);
    }
    static std::vector<std::string> ChildNames(engine::GameObject* go) {
        std::vector<std::string> out;
        for (int i = 0; i < go->transform()->childCount(); ++i) out.push_back(go->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    // Only writes the two values. Omitting the second argument sets the preview back to Normal,
    // which the test cases use to undo a preview.
    void Board(PlaceMode mode, PlacePreview preview = PlacePreview::Normal) {
        mLoad->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, mode);
        mLoad->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, preview);
    }
    // A recorded value that holds another type or a null place is left out of the result.
    std::vector<uint32_t> Clicked() {
        std::vector<uint32_t> out;
        for (const auto& v : mClicks)
            if (const auto* p = std::any_cast<std::shared_ptr<CoffeeBuildPlaceData>>(&v); p && *p) out.push_back((*p)->GetTId());
        return out;
    }
    void CatchClicks() {
        mScene->OnSceneObjectClick += [this](std::any v) { mClicks.push_back(std::move(v)); };
    }
    std::vector<std::string> Bubbles() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    bool CostBoxShown() { return UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME) != nullptr; }

    engine::GameObject* mLoadObj = nullptr;
    engine::GameObject* mHud = nullptr;
    engine::GameObject* mRoot = nullptr;
    engine::GameObject* mMainCameraObj = nullptr;
    engine::GameObject* mUi = nullptr;
    std::vector<engine::GameObject*> mModels;
    std::shared_ptr<engine::Material> mWallpaper;
    PlaceLoadingDialog* mLoad = nullptr;
    std::shared_ptr<CoffeeBuildSceneView> mScene;
    std::vector<std::any> mClicks;
};

TEST_F(ScenePlaceTest, TheOrnamentModelReplacesThePlacesChildrenButItsTitleAnchors) {
    MakeScene();
    ASSERT_NE(Item(1), nullptr);
    EXPECT_EQ(ChildNames(Find(mRoot, "Place_1")), (std::vector<std::string>{"Place_1_Hud", "Place_1_HudLandscape", "OldModel"}))
        << "nothing changes before the model arrives";
    // Delivers the first models. OldModel goes and the copy takes its position in the list, while
    // both title anchors keep theirs.
    mLoad->Complete();
    EXPECT_EQ(ChildNames(Find(mRoot, "Place_1")), (std::vector<std::string>{"Place_1_Hud", "Place_1_HudLandscape", "Sofa(Clone)"}));
    engine::GameObject* sofa = Item(1)->GetObjIns();
    ASSERT_NE(sofa, nullptr);
    EXPECT_TRUE(sofa->activeSelf());
    EXPECT_NE(sofa->GetComponent<EventTriggerClick>(), nullptr) << "the model takes taps";
    mScene->Destory();
    EXPECT_EQ(ChildNames(Find(mRoot, "Place_1")), (std::vector<std::string>{"Place_1_Hud", "Place_1_HudLandscape"}));
    EXPECT_NE(Find(mRoot, "Place_1"), nullptr) << "the place node stays in the scene";
    mScene.reset();
}

TEST_F(ScenePlaceTest, OfTwoQuickOrnamentChangesOnlyTheSecondModelIsPlaced) {
    MakeScene();
    mLoad->Complete();
    // Queues the table and then the sofa. Complete answers both in that order: the table no longer
    // matches what the place wants and is dropped with one error, and the sofa is placed.
    Unlock(1, 502);
    Unlock(1, 501);
    ClearConsole();
    mLoad->Complete();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "---------------assetIdTemp == bundleId----------------"), 1);
    EXPECT_EQ(ChildNames(Find(mRoot, "Place_1")), (std::vector<std::string>{"Place_1_Hud", "Place_1_HudLandscape", "Sofa(Clone)"}));
}

TEST_F(ScenePlaceTest, ASeatedCustomerMovesToTheSameNamedAnchorOfTheNewModel) {
    MakeScene();
    mLoad->Complete();
    engine::GameObject* seat = Find(Item(1)->GetObjIns(), "Seat_A");
    ASSERT_NE(seat, nullptr);
    auto* customer = engine::GameObject::Create("customer")->AddComponent<CoffeeBuildNPCItem>();
    customer->transform()->SetParent(seat->transform(), false);
    // Position, turn and size are all set away from neutral, so the checks below show that each is
    // reset. The customer has to sit exactly on the new anchor, not at its old offset from it.
    customer->transform()->SetLocalPosition({1, 2, 3});
    customer->transform()->SetLocalEulerAngles({0, 40, 0});
    customer->transform()->SetLocalScale({2, 2, 2});
    Unlock(1, 502);
    // The customer must be moved over before the old model is removed, since it hangs below that
    // model and would be destroyed with it.
    mLoad->Complete();
    engine::GameObject* table = Item(1)->GetObjIns();
    ASSERT_EQ(table->name(), "Table(Clone)");
    ASSERT_EQ(customer->transform()->parent(), Find(table, "Seat_A")->transform());
    const engine::Vector3 pos = customer->transform()->localPosition(), scale = customer->transform()->localScale();
    EXPECT_EQ((std::vector<float>{pos.x, pos.y, pos.z, scale.x, scale.y, scale.z}), (std::vector<float>{0, 0, 0, 1, 1, 1}));
    EXPECT_NEAR(customer->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(ScenePlaceTest, AMaterialOrnamentDressesEveryChildWithARendererAndAnOtherTypeNothing) {
    MakeScene();
    ClearConsole();
    mLoad->Complete();
    for (const char* wall : {"WallA", "WallB"}) {
        auto* renderer = Find(mRoot, wall)->GetComponent<engine::Renderer>();
        ASSERT_NE(renderer->material(), nullptr) << wall;
        EXPECT_NE(renderer->material().get(), mWallpaper.get()) << "each renderer gets its own copy";
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "-------render null-----------"), 1) << "the bare child";
    // For a resource type with no handling a warning naming the 7 is printed and no load is asked
    // for. The list was emptied by Complete, so an entry in it could only come from this line.
    Place(3)->SetOrnament(504);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "-------------coffeeBuildPlaceData.GetOrnamentResourceType()----------------7"), 1);
    EXPECT_TRUE(mLoad->pending.empty());
}

TEST_F(ScenePlaceTest, TapsAreIgnoredWhileVisitingPreviewingOrderingOrMoving) {
    MakeScene();
    mLoad->Complete();
    Unlock(1, 501);
    CatchClicks();
    mScene->SetCameraShow(5);
    FinishFlight();
    auto order = std::make_shared<CoffeeBuildOrderView>(Child(mLoadObj, "order"), mLoad, 70);
    mLoad->AddMenuView(order);
    order->SetActive(false);
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    // Each case starts from a state in which a tap would be passed on and changes one thing, then
    // undoes it. The tap after the loop confirms that the starting state really lets taps through;
    // without it the loop would prove little.
    const Case cases[] = {
        {"visiting", [this] { mCafe->SetVisitState(CoffeeBuildVisitState::Friend); },
         [this] { mCafe->SetVisitState(CoffeeBuildVisitState::Self); }},
        {"previewing", [this] { Board(PlaceMode::Build, PlacePreview::Preview); }, [this] { Board(PlaceMode::Build); }},
        // The board's node shown (the board itself hides again without orders to show).
        {"ordering", [&order] { order->GetParent()->SetActive(true); }, [&order] { order->GetParent()->SetActive(false); }},
        {"moving", [this] { mScene->SetCameraShow(7); }, [this] { FinishFlight(); mScene->SetCameraShow(5); FinishFlight(); }},
    };
    Board(PlaceMode::Build);
    for (const Case& c : cases) {
        c.set();
        Item(1)->OnPlaceButtonClick(nullptr);
        EXPECT_TRUE(mClicks.empty()) << c.what;
        c.undo();
    }
    Item(1)->OnPlaceButtonClick(nullptr);
    EXPECT_EQ(Clicked(), (std::vector<uint32_t>{1})) << "an unlocked place in arrangement through a part lens";
}

TEST_F(ScenePlaceTest, ArrangementTapsReachTheSceneOnlyThroughAPartLensThatIncludesThePlace) {
    MakeScene();
    mLoad->Complete();
    Unlock(1, 501);
    CatchClicks();
    Board(PlaceMode::Build);
    // Lens 7 includes place 1 and the mode is arrangement, so its type is the only thing that
    // stops the tap.
    mScene->SetCameraShow(7);
    FinishFlight();
    Item(1)->OnPlaceButtonClick(nullptr);
    EXPECT_TRUE(mClicks.empty()) << "a lens of type 2";
    // The reverse case: the lens is right and the mode is not. The tap must also not fall through
    // to the unlock box or the level message, which are for locked places.
    Board(PlaceMode::Normal);
    mScene->SetCameraShow(5);
    FinishFlight();
    Item(1)->OnPlaceButtonClick(nullptr);
    EXPECT_TRUE(mClicks.empty()) << "an unlocked place outside arrangement";
    EXPECT_FALSE(CostBoxShown());
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(ScenePlaceTest, ALens0TapMovesTheCameraToThePlacesPartCamera) {
    MakeScene();
    mLoad->Complete();
    Unlock(1, 501);
    CatchClicks();
    // Starts on the default lens, of type 0. The tap is used up by the camera move to lens 5, the
    // part camera that includes place 1, so the scene hears nothing of it.
    ASSERT_EQ(CurrentLens(), 1u);
    Item(1)->OnPlaceButtonClick(nullptr);
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    EXPECT_TRUE(mClicks.empty());
}

TEST_F(ScenePlaceTest, ALockedPlaceBelowItsLevelSaysTheLevelElseOffersTheCostAndSendsTheUnlock) {
    // Exactly the level that place 1 asks for, which is enough, and below the 9 of place 2.
    // Neither place is unlocked here, so both taps meet a locked one.
    SetCafeLevel(3);
    MakeScene();
    mLoad->Complete();
    Board(PlaceMode::Build);
    mScene->SetCameraShow(5);
    FinishFlight();
    Item(2)->OnPlaceButtonClick(nullptr);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Opens at cafe level 9"}));
    EXPECT_FALSE(CostBoxShown());
    Item(1)->OnPlaceButtonClick(nullptr);
    // Accepts the cost; without this answer no request would be sent.
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(Step([this] { return !Frames("PBCafeDecorUnlockPlaceREQ").empty(); }, 5.0f));
    auto req = pb::Decode<pb::PBCafeDecorUnlockPlaceREQ>(Frames("PBCafeDecorUnlockPlaceREQ").front()->payload.value());
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->areaId, 1);
    EXPECT_EQ(req.value->placeId, 1);
}

// ---- titles

TEST_F(ScenePlaceTest, ATitleCopiesThePlateAndLabelAndTheNameWidensThePlateByTheExtraWidth) {
    MakeScene();
    CoffeeBuildSceneHudItem* title = Item(1)->GetCoffeeBuildSceneHudItem();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->GetImageCopy(), nullptr);
    EXPECT_EQ(title->GetImageCopy()->name(), "Image_Place_1");
    EXPECT_EQ(title->GetTextCopy()->name(), "Text_Place_1");
    EXPECT_FALSE(title->GetImageCopy()->activeSelf()) << "born hidden";
    auto* label = title->GetTextCopy()->GetComponent<engine::Text>();
    auto* plate = dynamic_cast<engine::RectTransform*>(title->GetImageCopy()->transform());
    EXPECT_EQ(label->text(), "Sofa");
    // Computed from the patterns in the same way as the title does it: 200 less the width of
    // "Chair". Any text then gives a plate as wide as the text plus this margin.
    const float margin = 200 - Find(mHud, "Text")->GetComponent<engine::Text>()->preferredWidth();
    EXPECT_NEAR(title->GetDeltaWidth(), margin, 0.01f);
    const float sofaWidth = plate->sizeDelta().x;
    EXPECT_NEAR(sofaWidth, label->preferredWidth() + margin, 0.01f);
    // No load is completed after this, so the new name and the new width do not depend on the
    // model's arrival.
    Unlock(1, 502);
    EXPECT_EQ(label->text(), "Long oak table");
    EXPECT_GT(label->preferredWidth(), 0.0f);
    EXPECT_NEAR(plate->sizeDelta().x, label->preferredWidth() + margin, 0.01f);
    EXPECT_GT(plate->sizeDelta().x, sofaWidth);
    EXPECT_EQ(plate->sizeDelta().y, 40.0f);
    // There is no row for 999, so the place is left without an ornament and there is no name to
    // show. The title keeps the last one instead of going blank.
    Place(1)->SetOrnament(999);
    EXPECT_EQ(label->text(), "Long oak table") << "a place without ornament keeps its name";
}

TEST_F(ScenePlaceTest, ATitleTapActsLikeAPlaceTapAndDestroyingThePlaceTakesTheTitle) {
    MakeScene();
    mLoad->Complete();
    Unlock(1, 501);
    CatchClicks();
    Board(PlaceMode::Build);
    mScene->SetCameraShow(5);
    FinishFlight();
    engine::GameObject* plate = Item(1)->GetCoffeeBuildSceneHudItem()->GetImageCopy();
    // Titles are born hidden, and this makes sure the plate can be pressed whatever the lens
    // change did.
    Item(1)->SetCoffeeBuildSceneHudItemActive(true);
    Press(plate);
    EXPECT_EQ(Clicked(), (std::vector<uint32_t>{1}));
    Item(1)->Destory();
    // Gives the removal of the copies some frames to finish before they are looked for.
    Step([] { return false; }, 0.1f);
    EXPECT_EQ(Find(mHud, "Image_Place_1"), nullptr);
    EXPECT_EQ(Find(mHud, "Text_Place_1"), nullptr);
    EXPECT_NE(Find(mHud, "Image"), nullptr) << "the templates stay";
}

TEST_F(ScenePlaceTest, ASceneViewSetUpAgainByTheSameDialogStillHasItsTitleLayer) {
    MakeScene();
    ASSERT_NE(Find(mHud, "Image_Place_1"), nullptr);
    mScene->Destory();
    // The second scene view gets the same nodes and the same title layer. If the first had
    // destroyed the layer along with its titles, this one would have nothing to copy from.
    mScene = std::make_shared<CoffeeBuildSceneView>(mRoot, mLoad, mHud, nullptr);
    mScene->SetData();
    Step([] { return false; }, 0.1f);
    ASSERT_TRUE(engine::IsAlive(mHud)) << "the layer is the dialog's";
    // Place 3 has no anchors and so adds no title. The old copies would show up as doubled names
    // or in a different order.
    EXPECT_EQ(ChildNames(mHud), (std::vector<std::string>{"Image", "Text", "Image_Place_1", "Text_Place_1", "Image_Place_2",
                                                          "Text_Place_2"}))
        << "the old titles gone, the new ones made";
}

TEST_F(ScenePlaceTest, TitlesShowOnlyInArrangementOnAPartCameraAndHideWithTheirPlace) {
    MakeScene();
    auto shown = [this](uint32_t id) { return Item(id)->GetCoffeeBuildSceneHudItem()->GetImageCopy()->activeSelf(); };
    mScene->SetCameraShow(5);
    FinishFlight();
    EXPECT_FALSE(shown(1)) << "not in arrangement";
    // Writing the mode does not by itself bring the titles up to date; each check below follows a
    // lens change. Going to lens 1 first also makes the later call for lens 5 a real change.
    Board(PlaceMode::Build);
    mScene->SetCameraShow(1);
    FinishFlight();
    EXPECT_FALSE(shown(1)) << "the main lens is no part camera";
    mScene->SetCameraShow(5);
    FinishFlight();
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_TRUE(Item(1)->GetCoffeeBuildSceneHudItem()->GetTextCopy()->activeSelf());
    Item(2)->SetActive(false);
    EXPECT_FALSE(shown(2)) << "a hidden place hides its title";
    EXPECT_TRUE(mHud->activeSelf()) << "the layer itself stays";
}

TEST_F(ScenePlaceTest, TitlesFollowTheAnchorOfTheOrientationAndKeepTheirPlaceWithoutALensCamera) {
    MakeScene();
    Board(PlaceMode::Build);
    mScene->SetCameraShow(5);
    FinishFlight();
    CoffeeBuildSceneHudItem* title = Item(1)->GetCoffeeBuildSceneHudItem();
    engine::Transform* lens = Find(mRoot, "Cam_Part")->transform();
    // From the origin and without rotation the camera looks along the z axis, straight at the
    // first anchor. The position then has to be the centre of the interface, without further
    // calculation.
    lens->SetPosition({0, 0, 0});
    lens->SetRotation(engine::Quaternion::identity());
    mScene->LateUpdate();
    const engine::Vector3 portrait = title->GetImageCopy()->transform()->localPosition();
    EXPECT_NEAR(portrait.x, 0.0f, 0.5f) << "an anchor straight ahead sits at the screen centre";
    EXPECT_NEAR(portrait.y, 0.0f, 0.5f);
    EXPECT_EQ(Item(1)->GetHudAnchor()->name(), "Place_1_Hud");
    // The anchor is chosen by orientation each time it is asked for, so the next LateUpdate moves
    // the title without any new set-up.
    ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Landscape);
    EXPECT_EQ(Item(1)->GetHudAnchor()->name(), "Place_1_HudLandscape");
    mScene->LateUpdate();
    const engine::Vector3 landscape = title->GetImageCopy()->transform()->localPosition();
    EXPECT_GT(landscape.x, 1.0f) << "the landscape anchor lies to the right";
    EXPECT_NEAR(title->GetTextCopy()->transform()->localPosition().x, landscape.x, 0.01f);
    engine::DestroyImmediate(lens->gameObject()->GetComponent<engine::Camera>());
    // A position that no anchor would give. If it is still there after the update, the title was
    // left alone and not moved to some default.
    title->GetImageCopy()->transform()->SetLocalPosition({7, 7, 0});
    mScene->LateUpdate();
    EXPECT_EQ(title->GetImageCopy()->transform()->localPosition().x, 7.0f);
    EXPECT_TRUE(title->GetImageCopy()->activeSelf());
}

TEST_F(ScenePlaceTest, WithoutTheInterfaceRootTitlesHideAndAPlaceWithoutAnchorsHasNone) {
    // Removed before the scene is made, and set to null so that the tear-down does not destroy it
    // again.
    engine::DestroyImmediate(mUi);
    mUi = nullptr;
    ClearConsole();
    MakeScene();
    EXPECT_EQ(Item(3)->GetCoffeeBuildSceneHudItem(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "-------------Can not find---------------------- Place_3_HudLandscape"), 1);
    // The count is 2 because this text is also the beginning of the message for
    // Place_3_HudLandscape, so both messages match it.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "-------------Can not find---------------------- Place_3_Hud"), 2) << "both anchors";
    Board(PlaceMode::Build);
    mScene->SetCameraShow(5);
    FinishFlight();
    // Shown first, so that the hiding below is the work of LateUpdate and not the state the title
    // was already in.
    Item(1)->SetCoffeeBuildSceneHudItemActive(true);
    ASSERT_TRUE(Item(1)->GetCoffeeBuildSceneHudItem()->GetImageCopy()->activeSelf());
    mScene->LateUpdate();
    EXPECT_FALSE(Item(1)->GetCoffeeBuildSceneHudItem()->GetImageCopy()->activeSelf());
    EXPECT_FALSE(Item(1)->GetCoffeeBuildSceneHudItem()->GetTextCopy()->activeSelf());
}

}  // namespace
}  // namespace cafetest
