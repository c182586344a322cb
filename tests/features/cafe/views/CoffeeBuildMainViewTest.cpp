/*
 * Drives the cafe's main bar and its order and income nodes against a fake server, checking both
 * what the bar shows and what it sends. MainBarTest builds the bar's objects in SetUp, but a test
 * creates the view itself with MakeBar once the state it needs is in place. State then reaches the
 * bar as notices and model events, and leaves it as taps that end in requests, bubbles or views.
 * Time passes in steps of the client's clock, so timers, camera flights and bar tweens are run to
 * chosen moments. The two derived fixtures add the level tables and helpers for their nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/cafe/CafeFixture.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "core/global/Global.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/views/CafeOrderNodeItem.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/MainIncomeNodeItem.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/views/UICafeOrderPurchase.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UILogicView.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/MainBarTree.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/input/EventTriggerClick.h"
#include "support/ModuleLocks.h"
#include "support/ServerRedDots.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;

// Shared by the tests of the whole bar and of its two nodes. The bar's objects exist from SetUp
// on, while mBar stays null until MakeBar, so a test can decide what the view finds when it is
// constructed.
class MainBarTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // A main lens 1 with its second lens 11.
        tables.Table("cameralens.bytes").AddRow({{2, 1u}, {4, UInt32s{11}}, {9, "Cam_Main"}, {11, 501u}});
        // Lens 11 names lens 1 in column 3 and lens 1 lists 11 in column 4, so the back button has
        // a main lens to return to. The camera names in column 9 must match the nodes made in
        // BuildScene.
        tables.Table("cameralens.bytes").AddRow({{2, 11u}, {3, 1u}, {9, "Cam_Bar"}, {11, 511u}});
        tables.Text(501, "Hall").Text(511, "Bar counter").Text(623, "Special order").Text(801, "Lost umbrella");
        tables.Text(627, "Turning to landscape").Text(628, "Turning to portrait");
        tables.Text(655, "Portrait").Text(656, "Landscape");
        // Familiar guests (FVISITOR: 2 id, 5 unlock_fam, 6 unlock_order, 7 unlock_story, 12 the
        // second story's name): 1 and 2 wait on orders, 5 and 6 on their second story.
        for (uint32_t id : {1u, 2u})
            tables.Table("fvisitor.bytes").AddRow({{2, id}, {5, UInt32s{0}}, {6, UInt32s{1}}, {7, testsupport::Strings{"o"}}});
        // Each of these has two stories and no order, and column 12 gives both the same name, so
        // the label test does not depend on which of them is listed first.
        for (uint32_t id : {5u, 6u})
            tables.Table("fvisitor.bytes").AddRow({{2, id}, {5, UInt32s{0, 0}}, {7, testsupport::Strings{"a", "b"}}, {12, 801u}});
    }

    void SetUp() override {
        CafeTest::SetUp();
        mDialogObj = engine::GameObject::Create("uicafe_mainbar");
        mDialog = mDialogObj->AddComponent<UICoffeeBuild>();
        mBarObj = BuildBar();
    }
    void TearDown() override {
        // The bar unsubscribes while the camera manager still exists. The manager is a singleton,
        // so it is deleted as well to keep one test's lens and listeners out of the next.
        if (mBar) mBar->Destory();
        mBar.reset();
        CoffeeBuildCameraManager::DeleteSelf();
        CafeTest::TearDown();
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // The bar's scene objects, as its template carries them.
    engine::GameObject* BuildBar() { return cafetest::BuildMainBarTree(nullptr, "UICafe_Main"); }
    void MakeBar() {
        mBar = std::make_unique<CoffeeBuildMainView>(mBarObj, mDialog, 1);
        // The callback is attached after construction, so mReports holds only toggle changes made
        // from here on, in the order they were reported.
        mBar->OnClickToggleButtonCallBack = DelegateUtils::ObjboolDelegate([this](engine::GameObject* go, bool isOn) {
            mReports.push_back(go->name() + (isOn ? " on" : " off"));
        });
    }
    // Searches below the bar's root by name and gives null when there is no such node.
    engine::GameObject* Find(const std::string& name) {
        engine::Transform* t = GameActor::FindChildTransform(mBarObj->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Taps a node by calling its click handler directly, so it does not check that the node is
    // visible. Each press also lets 0.6 seconds go by, during which flights, tweens and the status
    // timer move on; a test that measures time has to allow for that.
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        Step([] { return false; }, 0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Counts what the server has received, which can lag behind what the client has sent.
    size_t StatusRequests() { return Frames("PBCafeBusinessStatusREQ").size(); }
    // The cafe scene with the two lenses, built into the dialog as the root dialog does.
    void BuildScene() {
        engine::GameObject* root = engine::GameObject::Create("SceneRoot");
        for (const char* name : {"Cam_Main", "Cam_Bar"}) Child(root, name)->AddComponent<engine::Camera>();
        auto scene = std::make_shared<CoffeeBuildSceneView>(root, mDialog, nullptr, nullptr);
        // The lenses are set up from the tables before the dialog gets the scene, so the bar finds
        // a current lens and can title itself "Hall".
        scene->SetData();
        mDialog->SetCoffeeBuildSceneView(scene);
    }
    // Returns as soon as the camera stands still, or after two seconds at the latest.
    void FinishFlight() {
        Step([] { return !CoffeeBuildCameraManager::GetInstance()->GetCameraIsMoving(); }, 2.0f);
    }

    engine::GameObject* mDialogObj = nullptr;
    UICoffeeBuild* mDialog = nullptr;
    engine::GameObject* mBarObj = nullptr;
    std::unique_ptr<CoffeeBuildMainView> mBar;
    std::vector<std::string> mReports;
};

TEST_F(MainBarTest, TheStatusIsAskedForAtInitAndEveryFiveSecondsUntilTheBarGoes) {
    MakeBar();
    // Constructing the bar sends nothing; the asking begins with Init.
    EXPECT_EQ(StatusRequests(), 0u);
    mBar->Init();
    // The client's clock is stepped to each moment; what it sent by then is waited for on the
    // server's side without further frames.
    Step([] { return false; }, 0.5f);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return StatusRequests() == 1; }));
    Step([] { return false; }, 4.0f);
    // A check that nothing more was sent needs the fence first: it makes sure that requests
    // already on their way are counted.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(StatusRequests(), 1u) << "not before five seconds";
    Step([] { return false; }, 1.0f);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return StatusRequests() == 2; }));
    // The clock now stands at 10.5 seconds after Init, just past the third request: they go out at
    // about 0, 5 and 10 seconds.
    Step([] { return false; }, 5.0f);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return StatusRequests() == 3; }));
    EXPECT_EQ(StatusRequests(), 3u);
    mBar->Destory();
    mBar.reset();
    // Eleven seconds would hold two more requests if the timer had outlived the bar.
    Step([] { return false; }, 11.0f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(StatusRequests(), 3u);
}

TEST_F(MainBarTest, CameraButtonsSwapWhenAFlightStartsAndTheTitleChangesWhenItEnds) {
    BuildScene();
    MakeBar();
    mBar->Init();
    EXPECT_EQ(TextOf(Find("MainTitleText")), "Hall");
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();

    // The buttons change at the start of the flight, but the title and the current lens stay with
    // the old camera until it lands.
    cameras->SetCameraShow(11, false);
    EXPECT_TRUE(Find("CameraBack")->activeSelf());
    EXPECT_FALSE(Find("Button_Arrange")->activeSelf());
    EXPECT_EQ(TextOf(Find("MainTitleText")), "Hall");
    // While the camera flies the back button does nothing.
    Press(Find("CameraBack"));
    // The press used up 0.6 seconds and the flight is still on, so lens 1 is still the current one
    // and the tap has not been acted on.
    EXPECT_EQ(cameras->GetCurrentShowCameraInitData()->GetCameraTid(), 1u);
    FinishFlight();
    EXPECT_EQ(TextOf(Find("MainTitleText")), "Bar counter");

    Press(Find("CameraBack"));
    EXPECT_TRUE(cameras->GetCameraIsMoving());
    EXPECT_FALSE(Find("CameraBack")->activeSelf());
    EXPECT_TRUE(Find("Button_Arrange")->activeSelf());
    FinishFlight();
    EXPECT_EQ(TextOf(Find("MainTitleText")), "Hall");

    // One subscription, however often Init runs; none after Destory.
    const size_t before = cameras->OnCameraChangeCount();
    mBar->Init();
    EXPECT_EQ(cameras->OnCameraChangeCount(), before);
    mBar->Destory();
    mBar.reset();
    // Compared with the count before rather than with zero, so other listeners of the camera
    // manager do not matter.
    EXPECT_EQ(cameras->OnCameraChangeCount(), before - 1);
}

TEST_F(MainBarTest, TheOrientationButtonAsksForLandscapeAndTheLabelFollowsTheReply) {
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    // The role starts in orientation 1, labelled "Portrait", so the button has to ask for the
    // other one, 2.
    role->screenOrientation = 1;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    MakeBar();
    mBar->Init();
    EXPECT_EQ(TextOf(Find("ButtonLandscape")->transform()->GetChild(0)->gameObject()), "Portrait");

    Press(Find("ButtonLandscape"));
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (std::vector<std::string>{"Turning to landscape"}));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBScreenOrientationREQ").empty(); }));
    auto sent = pb::Decode<pb::PBScreenOrientationREQ>(Frames("PBScreenOrientationREQ")[0]->payload.value());
    ASSERT_TRUE(sent.Ok());
    EXPECT_EQ(sent.value->orientation, 2);
    // The request alone leaves the label unchanged; it follows the server's reply.
    EXPECT_EQ(TextOf(Find("ButtonLandscape")->transform()->GetChild(0)->gameObject()), "Portrait");

    pb::PBScreenOrientationACK ack;
    ack.orientation = 2;
    Deliver(ack);
    EXPECT_EQ(ScreenManager::GetInstance()->GetCurrentClientOrientation(), ClientOrientation::Landscape);
    // The reply raises the orientation event exactly once, so listeners do not lay themselves out
    // twice.
    EXPECT_EQ(Raised<ClientOrientation>(CoffeeBuildRefreshType::OnClientOrientationUpdate).size(), 1u);
    EXPECT_EQ(TextOf(Find("ButtonLandscape")->transform()->GetChild(0)->gameObject()), "Landscape");
}

TEST_F(MainBarTest, TheSpecialOrderEntryNamesTheFirstOrderElseTheFirstStoryAndItsTapOpensWhatThereIs) {
    // A guest record: waiting on its order, or on its second story (the first one read).
    auto visitor = [](uint32_t id, bool order) {
        auto v = std::make_shared<pb::FVisitor>();
        v->id = id;
        if (order) {
            v->step = 1;
            v->orderinfo = std::make_shared<pb::PBOrderData>();
            v->orderinfo->id = "o" + std::to_string(id);
        } else {
            v->storys = {1};
        }
        return v;
    };
    // One state of the guest list and what the entry makes of it: whether it shows, which text it
    // carries and which view a tap asks for.
    struct Row {
        int orders;
        int stories;
        bool shown;
        const char* name;
        const char* tap;  // the view asked for
    };
    // Orders go before stories whatever their numbers. A single order or story opens its own view,
    // while two of a kind open the list: {1, 2} goes to the single order although two stories
    // wait, and {0, 2} goes to the story list.
    const Row rows[] = {
        {2, 1, true, "Special order", "FGuestOrderList"},
        {1, 2, true, "Special order", "UICafe_SpecialOrder"},
        {0, 1, true, "Lost umbrella", "ui_story"},
        {0, 2, true, "Lost umbrella", "FGuestStoryList"},
        {0, 0, false, "", ""},
    };
    MakeBar();
    auto model = ModelManager::GetRequired<FGuestModel>();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.orders) + " " + std::to_string(row.stories));
        std::vector<std::shared_ptr<pb::FVisitor>> visitors;
        // Orders take ids from 1 and stories from 5, to match the FVISITOR rows. Those rows cover
        // two of each, so a larger count here would need more rows.
        for (int i = 0; i < row.orders; ++i) visitors.push_back(visitor(1 + static_cast<uint32_t>(i), true));
        for (int i = 0; i < row.stories; ++i) visitors.push_back(visitor(5 + static_cast<uint32_t>(i), false));
        // Each notice replaces the whole guest list, so the orders of an earlier row do not linger
        // in the later ones.
        model->OnGuestInfoListNotify(visitors);
        engine::GameObject* entry = Find("SpecialOrderNode");
        EXPECT_EQ(entry->activeSelf(), row.shown);
        if (!row.shown) continue;
        EXPECT_EQ(TextOf(GameActor::FindChildTransform(entry->transform(), "Text")->gameObject()), row.name);
        // Cleared for each row, so the single error counted below comes from this tap.
        ClearConsole();
        Press(entry);
        // The view is asked for by its name, which has no row in this test's tables.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("can not find the uiconfigs by : ") + row.tap), 1);
    }
}

TEST_F(MainBarTest, ThePreviewToggleHidesTheEntriesAndBothArrangementTogglesAreReported) {
    MakeBar();
    engine::GameObject* preview = Find("Toggle_Preview");
    preview->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_FALSE(Find("MainEntryHide")->activeSelf());
    EXPECT_TRUE(Find("ImageClicked")->activeSelf());
    EXPECT_FALSE(Find("ImageNormal")->activeSelf());
    // Turning on the floor plan turns the preview off, which brings the entries and the normal
    // icon back without touching the preview toggle directly.
    Find("Toggle_FloorPlan")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Find("MainEntryHide")->activeSelf());
    EXPECT_FALSE(Find("ImageClicked")->activeSelf());
    EXPECT_TRUE(Find("ImageNormal")->activeSelf());
    mBar->SetAllArrangementToggleOff();
    // The toggle that gives way reports before the one that replaces it, and switching all off
    // adds a report for the floor plan alone, the one still on.
    EXPECT_EQ(mReports, (std::vector<std::string>{"Toggle_Preview on", "Toggle_Preview off", "Toggle_FloorPlan on",
                                                  "Toggle_FloorPlan off"}));
}

// The equipment toggle opens a dialog, not a page of the bar: it does not stay chosen behind it.
TEST_F(MainBarTest, TheEquipmentToggleOpensTheEquipmentDialogAndDoesNotStayChosen) {
    MakeBar();
    auto* toggle = Find("Toggle_Equipment")->GetComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(true);  // as the tap itself turns it on
    // The press runs the click handler but does not flip the toggle, which is why it was set by
    // hand above. The handler has to clear it again.
    Press(Find("Toggle_Equipment"));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("UICafe_Unlock"));
    EXPECT_FALSE(toggle->isOn());
}

// ---- the order node

class OrderNodeTest : public MainBarTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        MainBarTest::AddTables(tables);
        // CAFELV: 2 id, 3 cafe_level, 11 total_order_amount, 12 total_sellorder_count.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 1u}, {11, 8u}, {12, 2u}});
        tables.Text(1092, "No order is waiting").Text(635, "No more orders to buy");
    }
    // The order node depends on the cafe level, for the total in CAFELV, and on the feature lock.
    // Both are set here so that a test changes only the condition it is about.
    void SetUp() override {
        MainBarTest::SetUp();
        auto data = std::make_shared<pb::PBCafeData>();
        data->level = 1;
        mCafe->SetPBCafeData(data);
        testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, false);
    }
    // The pointer is borrowed; the cafe model keeps the component.
    CoffeeBuildModuleOrder* Orders() { return mCafe->GetModuleComponent<CoffeeBuildModuleOrder>().get(); }
    void OrdersLeft(uint32_t num) {
        auto notice = std::make_shared<pb::PBOrderNumNOtify>();
        notice->num = num;
        Orders()->OnPBOrderNumNOtify(notice);
    }
    // Adds the order and then raises the event by hand, so a bar that already exists redraws.
    // Tests that build the bar afterwards can add the order without the event.
    void AddWaitingOrder() {
        auto order = std::make_shared<pb::PBOrderData>();
        order->id = "o1";
        Orders()->AddOrderDataList(order);
        mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderAdd));
    }
    bool NodeShown() { return Find("CafeOrderNode")->activeSelf(); }
    std::vector<std::string> Bubbles() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

TEST_F(OrderNodeTest, TheNodeShowsInTheNormalModeWithTheFeatureOpenWhileOrdersWaitOrNoneAreLeft) {
    // One combination of the node's conditions, with the visibility expected from it.
    struct Case {
        const char* what;
        int left;  // -1: no count notice yet
        bool waiting, building, open, shown;
    };
    // The node shows when the mode is normal, the feature is open, and either an order waits or
    // none are left to come. The case without a notice must stay first: the order module keeps the
    // last count between cases, so a later -1 would inherit it.
    const Case cases[] = {
        {"nothing known", -1, false, false, true, false},
        {"none left, none waiting", 0, false, false, true, true},
        {"three left, none waiting", 3, false, false, true, false},
        {"three left, one waiting", 3, true, false, true, true},
        {"one waiting while arranging", 3, true, true, true, false},
        {"one waiting, feature closed", 3, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the order an earlier case may have added, since the order module lives
        // through the whole loop.
        Orders()->OnModifyPBOrder(static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderRemove), std::any(std::string("o1")));
        testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, !c.open);
        mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode,
                                           c.building ? CoffeeBuildConfig::BuildMode::Build : CoffeeBuildConfig::BuildMode::Normal);
        if (mBar) mBar->Destory();
        mBar.reset();
        // Destroyed at once rather than at the end of the frame, so the old tree is gone before
        // its replacement is built. On the first pass this is the tree made in SetUp, which has no
        // view yet.
        engine::DestroyImmediate(mBarObj);
        mBarObj = BuildBar();
        if (c.left >= 0) OrdersLeft(static_cast<uint32_t>(c.left));
        if (c.waiting) {
            auto order = std::make_shared<pb::PBOrderData>();
            order->id = "o1";
            Orders()->AddOrderDataList(order);
        }
        // The bar is built after the state is in place, so this checks what the node reads at
        // construction, not how it follows notices.
        MakeBar();
        EXPECT_EQ(NodeShown(), c.shown);
    }
}

TEST_F(OrderNodeTest, TheCountShowsOrdersLeftAgainstTheLevelTotalAndFollowsTheNotices) {
    MakeBar();
    const std::string layout = TextOf(Find("OrderValueText"));
    EXPECT_FALSE(NodeShown());
    OrdersLeft(3);
    // Three orders left out of the 8 that the CAFELV row for level 1 allows.
    EXPECT_EQ(TextOf(Find("OrderValueText")), "<color=#0f4b8c><color=#d27215>3</color>/8</color>");
    EXPECT_FALSE(NodeShown()) << "orders left but none waiting";
    OrdersLeft(0);
    EXPECT_EQ(TextOf(Find("OrderValueText")), "<color=#0f4b8c><color=#d27215>0</color>/8</color>");
    EXPECT_TRUE(NodeShown()) << "kept for the shopping button";
    // With nobody waiting the default icon stands in for the guest's head; the two swap as orders
    // come and go.
    EXPECT_TRUE(Find("default_order_head_icon")->activeSelf());
    EXPECT_FALSE(Find("Head")->activeSelf());
    AddWaitingOrder();
    EXPECT_TRUE(Find("Head")->activeSelf());
    EXPECT_FALSE(Find("default_order_head_icon")->activeSelf());
    Orders()->OnModifyPBOrder(static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderRemove), std::any(std::string("o1")));
    EXPECT_FALSE(Find("Head")->activeSelf());
    EXPECT_TRUE(Find("default_order_head_icon")->activeSelf());
    EXPECT_EQ(layout, "") << "before the first notice the text kept its layout value";
}

TEST_F(OrderNodeTest, TheOrderButtonEntersWhenOrdersWaitElseSaysNoneAndHonoursTheFeatureGate) {
    MakeBar();
    OrdersLeft(0);
    // The count is zero and no order waits, so the node is visible but the tap has nothing to
    // enter. It answers with a bubble instead of a request.
    Press(Find("ButtonOrder"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"No order is waiting"}));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBEnterOrderSysREQ").empty());
    AddWaitingOrder();
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, true);
    Press(Find("ButtonOrder"));
    // Gives a wrongly sent request time to leave the client before the fence and the check that
    // none arrived.
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBEnterOrderSysREQ").empty()) << "the order feature is closed";
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, false);
    // The same tap with the lock lifted sends the request, which shows that the lock alone held it
    // back.
    Press(Find("ButtonOrder"));
    Step([this] { return !Frames("PBEnterOrderSysREQ").empty(); }, 5.0f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_FALSE(Frames("PBEnterOrderSysREQ").empty());
}

TEST_F(OrderNodeTest, APlayerLevelUpThatOpensTheFeatureShowsTheNode) {
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, true);
    MakeBar();
    // The order already waits while the feature is closed, so the closed feature is the one reason
    // the node is hidden.
    AddWaitingOrder();
    EXPECT_FALSE(NodeShown());
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, false);
    // Lifting the lock changes nothing by itself; the node looks at it again when this event
    // arrives.
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateLevelUp));
    EXPECT_TRUE(NodeShown());
    // No frame is stepped between this call and the last check. The bar's objects go at the end of
    // the frame, and NodeShown still has to read them.
    mBar->Destory();
    mBar.reset();
    testsupport::LockModule(CafeOrderNodeItem::kOrderModuleId, true);
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateLevelUp));
    EXPECT_TRUE(NodeShown()) << "a destroyed node listens no more";
}

TEST_F(OrderNodeTest, ShoppingWithNoneLeftSaysSoAndAChoiceOfZeroSendsNothing) {
    MakeBar();
    OrdersLeft(0);
    Press(Find("ShopingButton"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"No more orders to buy"}));
    EXPECT_EQ(UIManager::GetInstance()->FindView("UIOrder_Purchase"), nullptr);
    // Once this reply has arrived the same tap opens the purchase view, where before it only
    // raised the bubble.
    auto enter = std::make_shared<pb::PBEnterOrderSysACK>();
    enter->buy_times = 0;
    Orders()->OnPBEnterOrderSysACK(enter);
    Press(Find("ShopingButton"));
    UILogicView* view = UIManager::GetInstance()->FindView("UIOrder_Purchase");
    ASSERT_NE(view, nullptr);
    // The pointer form of any_cast gives null for another type instead of throwing, so the check
    // below covers both a wrong parameter and an empty one.
    const auto* param = std::any_cast<std::shared_ptr<UICafeOrderPurchase::UICafeOrderPurchaseParam>>(&view->externParam);
    ASSERT_TRUE(param && *param);
    // The callback is called directly, in place of a choice in the view. Zero must send nothing,
    // while 2 below must send one request with that count.
    Global::SafelyInvoke((*param)->callBack, 0);
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBOrderBuyTimesREQ").empty());
    Global::SafelyInvoke((*param)->callBack, 2);
    Step([this] { return !Frames("PBOrderBuyTimesREQ").empty(); }, 5.0f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Frames("PBOrderBuyTimesREQ").empty());
    auto sent = pb::Decode<pb::PBOrderBuyTimesREQ>(Frames("PBOrderBuyTimesREQ")[0]->payload.value());
    ASSERT_TRUE(sent.Ok());
    EXPECT_EQ(sent.value->count, 2u);
}

// ---- the income node

class IncomeNodeTest : public MainBarTest {
protected:
    // Both levels need 100 experience, so a value of 30 reads directly as 0.3 of the bar. They
    // differ in the coin cap, 500 and 800.
    void AddTables(testsupport::TableFixture& tables) override {
        MainBarTest::AddTables(tables);
        // CAFELV: 2 id, 3 cafe_level, 4 cafe_exp, 8 coin_max.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 100u}, {8, 500u}});
        tables.Table("cafelv.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 100u}, {8, 800u}});
    }
    void SetUp() override {
        MainBarTest::SetUp();
        Cafe(1, 0, 0, 0);
    }
    // The cafe's level, experience in it, uncollected experience and gold.
    void Cafe(int32_t level, int32_t experience, int32_t saved, int32_t gold) {
        // The first call hands the record to the model and later calls write into that same
        // record. No event is raised, so a test that wants an existing bar to react has to raise
        // one itself.
        if (!mData) {
            mData = std::make_shared<pb::PBCafeData>();
            mCafe->SetPBCafeData(mData);
        }
        mData->level = level;
        mData->experience = experience;
        mData->current_exp = saved;
        mData->current_gold = gold;
    }
    // The notice carries its own gold and experience, so the values shown come from it and not
    // from mData.
    void Status(int32_t gold, int32_t exp) {
        auto status = std::make_shared<pb::PBCafeBusinessStatusNotify>();
        status->current_gold = gold;
        status->current_exp = exp;
        mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusNotifyUpdate), std::any(status));
    }
    // Before the first call the node has had no word on whether the cafe is open, which is a state
    // of its own in the collect test.
    void Open(bool open) {
        auto notice = std::make_shared<pb::PBCafeOpenNotify>();
        notice->is_open = open;
        Business()->OnPBCafeOpenNotify(notice);
    }
    // Becomes null once the bar is destroyed, so it is asked for anew each time rather than kept.
    MainIncomeNodeItem* Income() { return mBar->GetMainIncomeNodeItem(); }
    float Fill(const char* name) { return Find(name)->GetComponent<engine::Image>()->fillAmount(); }

    // Shared with the cafe model after the first Cafe call.
    std::shared_ptr<pb::PBCafeData> mData;
};

TEST_F(IncomeNodeTest, TheGoldShowsRedWithTheFullIconAtTheCapAndBlueBelowIt) {
    MakeBar();
    struct Case {
        int32_t gold;
        const char* text;
        bool full;
    };
    // The switch lies exactly at the cap: 500 of 500 is full and 499 is not. A negative amount is
    // shown as it is, without being raised to zero.
    const Case cases[] = {
        {500, "<color=#FF0000>500/500</color>", true},
        {499, "<color=#0F4B8CFF>499/500</color>", false},
        {-3, "<color=#0F4B8CFF>-3/500</color>", false},
    };
    for (const Case& c : cases) {
        Status(c.gold, 7);
        EXPECT_EQ(TextOf(Find("MainIncomeValueText")), c.text);
        EXPECT_EQ(Find("IconEqupFull")->activeSelf(), c.full) << c.gold;
        EXPECT_EQ(Find("IconEqup")->activeSelf(), !c.full) << c.gold;
        EXPECT_EQ(TextOf(Find("ExpValue")), "7");
    }
}

TEST_F(IncomeNodeTest, TheBarsAreTheLevelShareAndTheShareWithTheUncollectedExperience) {
    struct Case {
        uint32_t exp, total;
        int32_t save;
        float fill, plus;
    };
    // Fill is experience over total, and plus adds the uncollected part first; both stop at 1. So
    // 50 of 100 with 70 saved gives 0.5 and 120/100, cut to 1, while 20 saved gives 0.7. A total
    // of zero counts as a full bar instead of dividing by zero.
    const Case cases[] = {
        {50, 100, 70, 0.5f, 1.0f}, {50, 100, 20, 0.5f, 0.7f}, {120, 100, 0, 1.0f, 1.0f}, {0, 0, 0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MainIncomeNodeItem::FillOf(c.exp, c.total), c.fill) << c.exp << "/" << c.total;
        EXPECT_FLOAT_EQ(MainIncomeNodeItem::FillPlusOf(c.exp, c.total, c.save), c.plus) << c.exp << "+" << c.save;
    }
    // Set before the bar is built, because the first draw puts the fills in place without a tween.
    Cafe(1, 50, 70, 0);
    MakeBar();
    EXPECT_FLOAT_EQ(Fill("Fill"), 0.5f) << "set at once when the node is built";
    EXPECT_FLOAT_EQ(Fill("FillPlus"), 1.0f);
    EXPECT_EQ(TextOf(Find("Text (1)")), "1");
}

TEST_F(IncomeNodeTest, ALevelStepRunsTheBarPastFullAndEndsAtTheNewShare) {
    Cafe(1, 80, 0, 0);
    MakeBar();
    ASSERT_FLOAT_EQ(Fill("Fill"), 0.8f);
    // The bar runs from 0.8 to full and then from empty to 0.3, a way of 0.2 + 0.3 = 0.5 in all.
    // Going straight back from 0.8 to 0.3 would cover the same distance, which is why the highest
    // fill is recorded too.
    Cafe(2, 30, 0, 0);  // one level up, 30 of 100 into the next
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeExperienceUpdate));
    // The level text changes with the event itself, while the bar is still moving.
    EXPECT_EQ(TextOf(Find("Text (1)")), "2");
    EXPECT_TRUE(Income()->IsMoving());
    float highest = 0;
    float seconds = 0;
    // The condition runs once a frame, so it also serves to sample the fill and add up the time.
    Step([&] {
        highest = std::max(highest, Fill("Fill"));
        seconds += 0.05f;  // the frame step
        return !Income()->IsMoving();
    }, 2.0f);
    EXPECT_FALSE(Income()->IsMoving());
    EXPECT_NEAR(Fill("Fill"), 0.3f, 1e-4f);
    EXPECT_GT(highest, 0.9f) << "the bar filled before it started over";
    // The tolerance of 0.1 is two frames of 0.05 seconds.
    EXPECT_NEAR(seconds, 0.5f, 0.1f) << "0.5 of a bar at one bar a second";
}

TEST_F(IncomeNodeTest, StepsQueueAndEachStartsWhenTheOneBeforeEnds) {
    MakeBar();
    // The bar stands at 0 from SetUp. The first event starts a step to 0.5 at once and the second,
    // to 0.9, has to wait behind it.
    Cafe(1, 50, 0, 0);
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeExperienceUpdate));
    Cafe(1, 90, 0, 0);
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeExperienceUpdate));
    EXPECT_TRUE(Income()->IsMoving());
    // The running step is not counted, so two events give one queued step.
    EXPECT_EQ(Income()->QueuedSteps(), 1u);
    ASSERT_TRUE(Step([&] { return Income()->QueuedSteps() == 0; }, 2.0f));
    // At one bar a second a frame moves the fill by 0.05, so the tolerance of 0.02 catches a
    // second step that set out early or from another place.
    EXPECT_NEAR(Fill("Fill"), 0.5f, 0.02f) << "the second step starts where the first ended";
    ASSERT_TRUE(Step([&] { return !Income()->IsMoving(); }, 2.0f));
    EXPECT_NEAR(Fill("Fill"), 0.9f, 1e-4f);
}

TEST_F(IncomeNodeTest, ANodeDestroyedMidStepIsLeftAlone) {
    MakeBar();
    Cafe(1, 90, 0, 0);
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeExperienceUpdate));
    ASSERT_TRUE(Income()->IsMoving());
    // The reference tells whether the image still exists later on, which a plain pointer could
    // not.
    engine::Ref<engine::Image> fillImage(Find("Fill")->GetComponent<engine::Image>());
    const float during = fillImage->fillAmount();
    // The bar goes at the end of the frame, its objects with it, while the step still runs.
    mBar->Destory();
    // Longer than the 0.9 seconds the step would still need at most, so a tween that ran on would
    // have changed the fill by now.
    Step([] { return false; }, 1.2f);
    if (fillImage) {
        EXPECT_FLOAT_EQ(fillImage->fillAmount(), during) << "no tween runs on after the tear-down";
    }
    EXPECT_EQ(Income(), nullptr) << "the bar dropped its node";
    // A notice after the tear-down reaches no listener of the dropped node.
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeExperienceUpdate));
    mBar.reset();
}

TEST_F(IncomeNodeTest, CollectOpensTheSellMenuWhenClosedWithoutGoldDoesNothingWhenOpenWithoutAndAsksForGoldElse) {
    auto sell = std::make_shared<CoffeeBuildSellView>(Child(mDialogObj, "UICafe_Menu(Clone)"), mDialog, 2301);
    mDialog->AddMenuView(sell);
    // Hidden first, so that a menu found active below was opened by the tap.
    sell->SetActive(false);
    MakeBar();
    // No open notice has come and there is no gold, which counts as closed: the tap opens the sell
    // menu.
    Press(Find("MainButtonCollect"));
    EXPECT_TRUE(sell->GetParent()->activeSelf()) << "no word of the opening yet";
    sell->SetActive(false);
    Open(true);
    // The cafe is open but its gold is 0, so the tap neither opens the menu nor sends a request.
    Press(Find("MainButtonCollect"));
    Step([] { return false; }, 0.3f);
    EXPECT_FALSE(sell->GetParent()->activeSelf());
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeGetGoldREQ").empty()) << "open, but no gold";
    EXPECT_TRUE(Find("Sign_open")->activeSelf());
    EXPECT_FALSE(Find("Sign_closed")->activeSelf());
    // The 40 gold is written into the record without an event; the tap reads the amount when it
    // happens.
    Cafe(1, 0, 0, 40);
    testsupport::PushServerRedDot(102, 1);
    Press(Find("MainButtonCollect"));
    Step([this] { return Frames("PBCafeGetGoldREQ").size() == 1; }, 5.0f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBCafeGetGoldREQ").size(), 1u);
    EXPECT_EQ(testsupport::ServerRedDot(102), 0) << "the tap on the income clears the full-coffers dot";
    Open(false);
    // The gold is emptied as well, since the menu is expected for a closed cafe with nothing to
    // collect.
    Cafe(1, 0, 0, 0);
    Press(Find("MainButtonCollect"));
    EXPECT_TRUE(sell->GetParent()->activeSelf()) << "closed and no gold";
    // The sell view hangs under the dialog and not under the bar, so the fixture's tear-down of
    // the bar does not cover it.
    sell->Destory();
}

}  // namespace
}  // namespace cafetest
