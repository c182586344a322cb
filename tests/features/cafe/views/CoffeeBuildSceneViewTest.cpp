// The cafe scene view on a small scene (lens cameras, places, an area and its lock model, scenery
// with renderers) with touches delivered by the interface camera "MainCamera" from a finger, and
// the root dialog's queues, menu opening, customer pop-ups, getters and tear-down.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/Renderer.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "core/global/Global.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildRecipeView.h"
#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"
#include "features/cafe/views/CafeBuild_HangUpPop.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UILogicView.h"
#include "ui/widgets/UICameraEvent.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;
using BuildMode = CoffeeBuildConfig::BuildMode;

class CafeSceneTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // CAMERALENS: 2 id, 3 lens_type, 5 include_place, 6 is_spin, 9 node, 12 next, 13 before, 14 is_hscreen.
        auto& lens = tables.Table("cameralens.bytes");
        lens.AddRow({{2, 1u}, {6, 1u}, {9, "Cam_1"}});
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
        cafe.AddRow({{2, 1u}, {10, "Area_1"}, {11, 8801u}});
        cafe.AddRow({{2, 2u}, {5, 9u}, {10, "Area_2"}, {11, 8802u}});
        tables.Text(316, "Opens at cafe level {0}");
    }
    void SetUp() override {
        CafeViewTest::SetUp();
        mMainCamera = engine::GameObject::Create("MainCamera");
        mMainCamera->AddComponent<engine::Camera>();
        mTouches = mMainCamera->AddComponent<UICameraEvent>();
    }
    void TearDown() override {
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
        Child(p1, "Chair")->AddComponent<engine::MeshRenderer>();
        Child(mRoot, "Place_2");
        Child(Child(mRoot, "Area_1"), "OldLockModel");
        Child(mRoot, "Area_2");
        Child(mRoot, "UIShow");
        engine::GameObject* wall = Child(mRoot, "Wall");
        wall->AddComponent<engine::MeshRenderer>();
        Child(wall, "Lamp")->AddComponent<engine::MeshRenderer>();
        mScene = std::make_shared<CoffeeBuildSceneView>(mRoot, mDialog, nullptr, nullptr);
        mScene->SetData();
        mDialog->SetCoffeeBuildSceneView(mScene);
        FinishFlight();
        // The lock models as their loads would place them (the dialog here has no asset loader).
        mLockModel = Child(Find(mRoot, "Area_1"), "LockModel");
        Child(Find(mRoot, "Area_2"), "LockModel2");
    }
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
        rect->SetSizeDelta({5000, 5000});
        panel->AddComponent<engine::Image>();
    }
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
    SeatCustomer();
    MakeScene();
    EXPECT_TRUE(CoffeeBuildNPCManager::GetInstance()->GetNPCItemList().empty()) << "entering the scene starts the customers anew";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------Can not find Place node ------------------- Place_Missing"), 1);
    ASSERT_EQ(mScene->GetPlaceItemList().size(), 2u);
    EXPECT_EQ(mScene->GetPlaceNode(2)->name(), "Place_2");
    EXPECT_EQ(mScene->GetPlaceNode(3), nullptr);
    EXPECT_EQ(CurrentLens(), 1u);
    EXPECT_EQ(mScene->GetUIShowRoot()->name(), "UIShow");
    EXPECT_EQ(mScene->GetMainCamera(), mMainCamera->GetComponent<engine::Camera>());
    EXPECT_TRUE(mTouches->callbackProcessMouseTouch);
    EXPECT_EQ(Calls({"CoffeeBuildSceneHudView("}), (std::vector<std::string>{"CoffeeBuildSceneHudView(none)"}));
    SeatCustomer();
    mScene->Destory();
    EXPECT_TRUE(CoffeeBuildNPCManager::GetInstance()->GetNPCItemList().empty()) << "the customers go with the scene";
    EXPECT_FALSE(mTouches->callbackProcessMouseTouch);
    EXPECT_EQ(CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData(), nullptr);
    EXPECT_EQ(Calls({"CoffeeBuildScenePlaceItem.Destory", "CoffeeBuildSceneHudView.Destory"}),
              (std::vector<std::string>{"CoffeeBuildScenePlaceItem.Destory(1)", "CoffeeBuildScenePlaceItem.Destory(2)",
                                        "CoffeeBuildSceneHudView.Destory"}));
    mScene.reset();
}

TEST_F(CafeSceneTest, AHorizontalSwipeOfFourPixelsMovesAPartCameraToItsNextAndBack) {
    MakeScene();
    Show(5);
    Swipe({600, 400}, {597, 400});  // 3 pixels: nothing
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    Swipe({600, 400}, {600, 400});  // a tap
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 5u);
    Swipe({600, 400}, {596, 400});
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 6u);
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
    mScene->SetCameraShow(6);
    ASSERT_TRUE(CoffeeBuildCameraManager::GetInstance()->GetCameraIsMoving());
    Swipe({600, 400}, {610, 400});  // towards 6's "before" 5, had it counted
    FinishFlight();
    EXPECT_EQ(CurrentLens(), 6u);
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
    EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(Heading(1) - before + 360.0f), 359.0f)) << Heading(1);
    finger.MoveTo({608, 420});  // vertical: no turn
    EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(Heading(1) - before + 360.0f), 359.0f));
    finger.Release();
    mScene->SetCanSpinCamera(false);
    const float held = Heading(1);
    finger.Press({600, 400});
    finger.Step();
    finger.MoveTo({640, 400});
    finger.Release();
    EXPECT_TRUE(Near(Heading(1), held));
}

TEST_F(CafeSceneTest, SpinStepsStopAtTheLimitsOfTheRangeAndARangeOverAFullTurnIsRefused) {
    struct Case {
        float left, right, cur, step, expected;
    };
    const Case cases[] = {
        {30, 90, 85, 10, 5},    {30, 90, 35, -10, -5},  {30, 90, 50, 10, 10},
        {-30, 30, 25, 10, 5},   {-30, 30, 335, -10, -5}, {-30, 30, 340, 5, 5},
        {300, 420, 50, 20, 10}, {0, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        float step = c.step;
        EXPECT_TRUE(CoffeeBuildSceneView::ClampSpinStep(c.left, c.right, c.cur, step));
        EXPECT_TRUE(Near(step, c.expected)) << c.left << ".." << c.right << " at " << c.cur << ": " << step;
    }
    ClearConsole();
    float step = 10;
    EXPECT_FALSE(CoffeeBuildSceneView::ClampSpinStep(-200, 200, 10, step));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------@策划不要配置视角大于360度---------------"), 1);
    const std::pair<float, float> angles[] = {{720, 360}, {-30, 330}, {360, 360}, {0, 0}, {725, 5}, {-360, 0}};
    for (const auto& [in, out] : angles) EXPECT_TRUE(Near(CoffeeBuildSceneView::NormalizeAngle(in), out)) << in;
}

TEST_F(CafeSceneTest, TappingALockedAreaOffersTheUnlockOrSaysTheLevelAndPreviewIgnoresIt) {
    auto data = std::make_shared<pb::PBCafeData>();
    data->level = 1;
    mCafe->SetPBCafeData(data);
    MakeScene();
    mScene->OnAreaButtonClick(mLockModel);
    UILogicView* box = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    const auto* param = std::any_cast<MsgBoxView::ParamData>(&box->externParam);
    ASSERT_NE(param, nullptr);
    Global::SafelyInvoke(param->callback, true);
    ASSERT_TRUE(Step([this] { return !Frames("PBCafeDecorUnlockAreaREQ").empty(); }, 5.0f));

    engine::GameObject* other = Find(mRoot, "LockModel2");
    mScene->OnAreaButtonClick(other);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (std::vector<std::string>{"Opens at cafe level 9"}));

    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, CoffeeBuildConfig::BuildModePreview::Preview);
    mScene->OnAreaButtonClick(other);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u);
}

TEST_F(CafeSceneTest, AnUnlockPushedByTheServerTakesTheLockModelAway) {
    MakeScene();
    EXPECT_EQ(Find(mRoot, "OldLockModel"), nullptr) << "a shown state replaces the node's children";
    auto area = mScene->GetCoffeeBuildAreaData("Area_1");
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(Find(mRoot, "Area_1")->transform()->childCount(), 1);
    EXPECT_TRUE(mScene->IsCoffeeBuildAreaLocked(1));
    area->SetServerLockData(false);
    EXPECT_EQ(Find(mRoot, "Area_1")->transform()->childCount(), 0);
    EXPECT_FALSE(mScene->IsCoffeeBuildAreaLocked(1));
    EXPECT_FALSE(mScene->IsCoffeeBuildAreaLocked(77));
    EXPECT_EQ(mScene->GetCoffeeBuildAreaData("Nowhere"), nullptr);
}

TEST_F(CafeSceneTest, GreyShadingReachesTheSceneryThroughPropertyBlocksButNotThePlaces) {
    MakeScene();
    std::vector<std::string> names;
    for (const auto& go : mScene->GetGrayObjectList()) names.push_back(go->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Lamp", "Wall"}));
    mScene->SetSceneGray(true);
    engine::MaterialPropertyBlock block;
    Find(mRoot, "Wall")->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_GreyControl"), 1.0f);
    EXPECT_FALSE(Find(mRoot, "Chair")->GetComponent<engine::Renderer>()->HasPropertyBlock());
    mScene->SetSceneGray(false);
    Find(mRoot, "Lamp")->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_GreyControl"), 0.0f);
}

TEST_F(CafeSceneTest, PlaceTitlesShowOnlyInArrangementOnceAPartCameraHasArrived) {
    MakeScene();
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Build);
    StandIn::ClearCalls();
    Show(5);
    EXPECT_EQ(Calls({"CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive"}),
              (std::vector<std::string>{"CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive(1, false)",
                                        "CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive(2, false)",
                                        "CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive(1, true)",
                                        "CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive(2, false)"}));
    StandIn::ClearCalls();
    mScene->SetScenePlaceActive(false, {2, 9});
    EXPECT_EQ(Calls({"CoffeeBuildScenePlaceItem.SetActive"}),
              (std::vector<std::string>{"CoffeeBuildScenePlaceItem.SetActive(2, false)"}));
    EXPECT_FALSE(Find(mRoot, "Place_2")->activeSelf());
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
    mDialog->CheckPopQueue();
    ASSERT_EQ(Shown(), first);
    UIManager::GetInstance()->Close("CafeUpgradeSuccessUI");
    ASSERT_TRUE(Step([&] { return Shown() == second; }, 1.0f));
}

TEST_F(CafeRootTest, OpenMenuViewShowsTheViewsOfExactlyThatClassAndNothingForAnUnlistedOne) {
    MakeScene();
    auto recipe = std::make_shared<CoffeeBuildRecipeView>(Child(mDialogObj, "recipe"), mDialog, 67);
    auto plain = std::make_shared<CoffeeBuildBaseView>(Child(mDialogObj, "plain"), 68);
    mDialog->AddMenuView(recipe);
    mDialog->AddMenuView(plain);
    recipe->SetActive(false);
    plain->SetActive(false);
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
    auto raise = [&] {
        const size_t before = pop->GetQueueCount();
        mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCustomerPayUpdate), std::any(pay));
        return pop->GetQueueCount() - before;
    };
    mCafe->SetIsCanPopWindow(false);
    EXPECT_EQ(raise(), 0u) << "pop-ups held back (the shop over the cafe)";
    mCafe->SetIsCanPopWindow(true);
    EXPECT_EQ(raise(), 1u);
    ModelManager::GetRequired<TutorialModel>()->StandInSetNewPlayer(true);
    EXPECT_EQ(raise(), 0u);
    ModelManager::GetRequired<TutorialModel>()->StandInSetNewPlayer(false);
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Build);
    EXPECT_EQ(raise(), 0u);
}

TEST_F(CafeRootTest, GettersForwardToTheMainBarAndTheModelGivesTheFirstComponentOfAClass) {
    MakeScene();
    EXPECT_EQ(mDialog->GetPopularNode(), nullptr);
    EXPECT_EQ(mDialog->GetButtonQuit(), nullptr);
    EXPECT_EQ(mDialog->GetHudTitle()->name(), "HudTitle");
    EXPECT_EQ(mDialog->GetOrderHudContainer()->name(), "OrderHudContainer");
    EXPECT_EQ(mDialog->GetCoffeeBuildItem("PanelContainer")->name(), "PanelContainer");
    EXPECT_EQ(mDialog->GetUICoffeeBuildGuid(), mDialog->GetGUID());
    AddMainBar();
    EXPECT_EQ(mDialog->GetPopularNode(), mDialog->GetCoffeeBuildMainView()->GetPopularNodeItem());
    EXPECT_EQ(mDialog->GetMainTogglePreview(), mDialog->GetCoffeeBuildMainView()->GetTogglePreview());
    EXPECT_EQ(mCafe->GetModuleComponent<CoffeeBuildModuleComponent>(), mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>());
}

TEST_F(CafeRootTest, DestructionClosesTheTvBannerAndTheCommentBubbles) {
    MakeScene();
    UIManager::GetInstance()->Show("UITvBanner", {});
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue("UITvBanner"));
    const std::string guid = mDialog->GetGUID();
    mScene.reset();
    std::vector<std::string> closed;
    auto comments = ModelManager::GetRequired<CommentBoxTipsModel>();
    comments->AddDelegate("test", [&closed](int32_t type, const std::any& param) {
        if (type == CommentBoxTipsModel::CLOSE_BUBBLE_TIPS) closed.push_back(std::any_cast<std::string>(param));
    });
    engine::DestroyImmediate(mDialogObj);
    mDialogObj = nullptr;
    comments->RemoveDelegate("test");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("UITvBanner"));
    EXPECT_EQ(closed, (std::vector<std::string>{guid})) << "no remark of the dialog is pending: the shown ones close";
}

}  // namespace
}  // namespace cafetest
