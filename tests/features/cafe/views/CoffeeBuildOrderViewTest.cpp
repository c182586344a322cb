// The order board on its template's objects inside a root dialog, with the cafe model fed through
// the loopback server: what the board, its order panel and dish items show, and which requests
// its buttons send to the server.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "ui/framework/UILogicView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/player/ResourceItem.h"
#include "features/cafe/views/CoffeeBuildOrderFinishItem.h"
#include "features/cafe/views/CoffeeBuildOrderFoodItem.h"
#include "features/cafe/views/CoffeeBuildOrderRewardUI.h"
#include "features/cafe/views/CoffeeBuildOrderStartItem.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/input/EventTriggerClick.h"
#include "support/ViewPackage.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;
using RewardData = CoffeeBuildOrderRewardUI::OrderRewardUIData;

constexpr int64_t kNow = 1800000000;

// Keeps the pieces the tests share: the dialog and its top bar, which are raw pointers the fixture
// never deletes, and the board, which it owns. The usual course of a test is to stock the cabinet,
// send an order with Enter, show the board, then read its labels or click its buttons. The order
// must be in the model before ShowBoard, since a board shown with an empty list hides itself at
// once.
class OrderBoardTest : public CafeTest {
protected:
    // Each row is a set of {column, value} pairs. Rows refer to each other by number: the guest
    // row is 7, the guest number Order() passes, and it points to person 70 and to texts 901 and
    // 902, the guest's lines for an open and for a served order.
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("cafeorder.bytes").AddRow({{2, 1u}, {6, 60u}, {7, 180u}, {36, 2u}});
        tables.Table("cafeguest.bytes").AddRow({{2, 7u}, {3, 70u}, {25, 901u}, {32, 902u}});
        tables.Table("people.bytes").AddRow({{2, 70u}, {3, 700u}, {9, 72u}});
        // Three dish lines: 10 owned, 20 a recipe, 30 with no dish record at all.
        for (uint32_t group : {10u, 20u, 30u}) {
            // The numbers derive from the group: group 20 gets food 201, named by text 9020. The
            // food id in the fgroup row and in the food row must stay the same formula, or the
            // dish line loses its food.
            tables.Table("fgroup.bytes").AddRow({{1, 6u}, {2, group}, {3, UInt32s{group * 10 + 1}}});
            tables.Table("food.bytes").AddRow({{2, group * 10 + 1}, {3, 9000u + group}, {5, 1u}, {32, 2u}});
        }
        // Three free exchanges a day, then 50 each.
        tables.Table("global.bytes").AddRow({{2, 184u}, {3, 3u}});
        tables.Table("global.bytes").AddRow({{2, 185u}, {3, 50u}});
        tables.Text(635, "No more orders today").Text(1087, "Not enough dishes").Text(1088, "Exchange for {0}?");
        tables.Text(1089, "Cook it now?").Text(1117, "Unlock {0}?").Text(901, "I'd like...").Text(902, "Delicious!");
        // Group 30's name would be text 9030, which is left out here on purpose of the tap test:
        // its question then reads "Unlock ?" with nothing in the name's place.
        tables.Text(9010, "Cake").Text(9020, "Soup");
    }

    void SetUp() override {
        // The clock is fixed before the base set-up, so whatever that builds already reads kNow.
        // Order() stamps its orders with the same value.
        TimeUtil::SetDeviceClock([] { return kNow; });
        CafeTest::SetUp();
        auto user = ModelManager::GetRequired<UserDataModel>();
        user->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        auto dish = std::make_shared<pb::PBCafeFood>();
        // Food 101 matches group 10's rows in AddTables. With 20 only in the recipes and 30 in
        // neither list, both count as locked: their cells turn grey and a tap on them offers the
        // recipe instead of cooking.
        dish->fGroupId = 10;
        dish->foodId = 101;
        init->foods.push_back(dish);
        init->recipes = {20};
        user->OnPBFoodInitNOTIFY(init);
        mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());

        mDialogObj = engine::GameObject::Create("uicafe_mainbar");
        engine::GameObject* topBar = Child(mDialogObj, "TopBarCurrency");
        auto* bar = topBar->AddComponent<CoffeeTopBar>();
        // The loop runs over the addresses of the three fields so that it can fill each slot, and
        // it keeps the items in slot order, which the bar id check in the first test relies on.
        for (auto* slot : {&bar->ResourceItem1, &bar->ResourceItem2, &bar->ResourceItem3}) {
            engine::GameObject* item = engine::GameObject::Create("Resource");
            item->transform()->SetParent(topBar->transform(), false);
            *slot = item->AddComponent<ResourceItem>();
            mBarItems.push_back(slot->get());
        }
        mDialog = mDialogObj->AddComponent<UICoffeeBuild>();
        mBoard = std::make_unique<CoffeeBuildOrderView>(BuildBoard(), mDialog, 71);
        // Starting hidden makes ShowBoard a real change from hidden to shown, and lets a test put
        // its order and stock in place first.
        mBoard->GetParent()->SetActive(false);
        // What the set-up itself raised or logged is dropped here, so the tests see just their own
        // events.
        testsupport::Journal::Clear();
        mRaised.clear();
    }
    void TearDown() override {
        // The board is taken down while the models and the dialog it works with still exist; the
        // base tear-down comes after it. The fixed clock goes last, so it doesn't carry over into
        // the next test.
        if (mBoard) mBoard->Destory();
        mBoard.reset();
        CafeTest::TearDown();
        TimeUtil::SetDeviceClock({});
    }

    // Returns the new object, not the parent, so calls nest from the outside in:
    // Label(Child(board, "Talk"), "Text") puts a Text object under Talk.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    engine::GameObject* Label(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Child(parent, name);
        go->AddComponent<engine::Text>();
        return go;
    }
    engine::GameObject* Picture(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Child(parent, name);
        go->AddComponent<engine::Image>();
        return go;
    }
    // The board's objects, as its template carries them.
    engine::GameObject* BuildBoard() {
        // The names are what ties these objects to the board, which looks its parts up by them, so
        // they must be spelled as in the template, "Finsh" included. The last test runs the board
        // on the committed template and so catches names that have drifted apart.
        engine::GameObject* board = engine::GameObject::Create("UICafe_OrderStats_New");
        Picture(Child(board, "GuestPortrait"), "Image");
        Label(Child(board, "Talk"), "Text");
        Picture(Picture(board, "Bg2"), "Image");
        for (const char* name : {"BgCollider", "Special_Order", "Finsh"}) Child(board, name);
        engine::GameObject* start = Child(board, "start");
        // ItemNode_1 is the pattern for the dish cells. It stays inactive itself, while each dish
        // gets a cell of its own named after its group, such as "10".
        engine::GameObject* dish = Child(Child(start, "caipin_list"), "ItemNode_1");
        Picture(dish, "ItemNode");
        Label(dish, "ItemCount");
        Child(dish, "ItemCollider");
        // Both nodes hold children with the same names, so a plain Find("PriceText") can't tell
        // them apart. Tests find the node first and then search below it; the same goes for the
        // "Text" under Talk and under ButtonRecommend.
        for (const char* name : {"PriceNode_0", "PriceNode_1"}) {
            engine::GameObject* node = Child(start, name);
            Label(node, "PriceText");
            Picture(node, "PriceIcon");
        }
        engine::GameObject* exchange = Child(start, "ButtonRecommend");
        exchange->AddComponent<engine::Button>();
        Label(exchange, "Text");
        Child(exchange, "TextFree");
        Label(Child(exchange, "RefreshCost"), "RefreshCostText");
        Child(start, "ButtonMake")->AddComponent<engine::Button>();
        return board;
    }

    // Searches the board at any depth, inactive objects included, and gives null for an unknown
    // name.
    engine::GameObject* Find(const std::string& name) { return Find(mBoard->GetParent(), name); }
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = GameActor::FindChildTransform(root->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Looks at the whole chain of parents, so a child of a hidden board isn't shown even if its
    // own flag is on. Tests that care about the object's own flag use activeSelf instead. Null
    // counts as not shown.
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // A Step whose condition is never true simply runs frames for the given time, so successive
    // clicks are half a second apart. The click goes straight to the EventTriggerClick component
    // with default event data: no position or hit test is involved. A failed ASSERT leaves this
    // helper only; the calling test carries on.
    void Click(engine::GameObject* go) {
        Step([] { return false; }, 0.5f);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // State 1 is an open order and state 2 a served one. The order pays 250 and by default asks
    // for two dishes of group 10. It is static so that the Deliver lambdas, which capture nothing,
    // can call it.
    static std::shared_ptr<pb::PBOrderData> Order(const std::string& id, uint32_t state,
                                                  std::vector<std::pair<uint32_t, uint32_t>> dishes = {{10, 2}}) {
        return OrderRecord(id, state, 7, static_cast<uint32_t>(kNow), 250, dishes);
    }
    // Sends the server's answer to entering the order system. refreshCount is the number of
    // exchanges already used, so 3 means no free one is left, and refreshTime is the countdown in
    // seconds.
    void Enter(std::shared_ptr<pb::PBOrderData> order, uint32_t refreshCount = 0, uint32_t refreshTime = 0) {
        pb::PBEnterOrderSysACK ack;
        ack.business = true;
        ack.order = std::move(order);
        ack.refresh_count = refreshCount;
        ack.refresh_time = refreshTime;
        // The model keeps a new snapshot for each answer, so a changed snapshot is the sign that
        // this one has arrived. Comparing contents wouldn't do, as two answers may be equal.
        const auto before = mCafe->GetModuleComponent<CoffeeBuildModuleOrder>()->GetPBEnterOrderSysACK();
        Deliver(ack);
        // A loaded machine may take longer than the delivery's frames.
        ASSERT_TRUE(Step([&] { return mCafe->GetModuleComponent<CoffeeBuildModuleOrder>()->GetPBEnterOrderSysACK() != before; }, 5));
    }
    void ShowBoard() {
        mBoard->SetActive(true);
        Step([] { return false; }, 0.2f);
    }
    // Null unless the view is in the queue, so a view the manager can still find after closing
    // doesn't count as open. The pointer form of any_cast gives null for a parameter of another
    // type instead of throwing. The shared pointer keeps the data and its callback usable while
    // later messages arrive.
    std::shared_ptr<RewardData> RewardView() {
        UILogicView* view = UIManager::GetInstance()->FindView(CoffeeBuildOrderRewardUI::VIEW_NAME);
        if (!view || !UIManager::GetInstance()->IsInQueue(CoffeeBuildOrderRewardUI::VIEW_NAME)) return nullptr;
        auto* data = std::any_cast<std::shared_ptr<RewardData>>(&view->externParam);
        return data ? *data : nullptr;
    }
    // Points into the view's own parameter, so read the message and run the callback before
    // closing the box.
    const MsgBoxView::ParamData* MsgBox() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
        if (!view || !UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME)) return nullptr;
        return std::any_cast<MsgBoxView::ParamData>(&view->externParam);
    }
    // Decodes any frame as PBOrderRefreshREQ, whatever name is passed. It is also used for
    // PBOrderRewardREQ, which relies on both messages carrying the id in the same field. A missing
    // id shows as "" and an unreadable frame as "<bad>".
    std::vector<std::string> Ids(const std::string& proto) {
        std::vector<std::string> ids;
        for (const auto& frame : Frames(proto)) {
            auto req = pb::Decode<pb::PBOrderRefreshREQ>(*frame->payload);
            ids.push_back(req.Ok() ? req.value->id.value_or("") : "<bad>");
        }
        return ids;
    }
    static std::vector<std::string> Bubbles() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }

    engine::GameObject* mDialogObj = nullptr;
    UICoffeeBuild* mDialog = nullptr;
    std::unique_ptr<CoffeeBuildOrderView> mBoard;
    std::vector<ResourceItem*> mBarItems;
};

TEST_F(OrderBoardTest, AnEmptyListHidesTheBoardAndLeavingIsToldToTheServer) {
    ShowBoard();
    EXPECT_FALSE(Shown(mBoard->GetParent()));
    EXPECT_FALSE(Shown(Find("GuestPortrait")));
    EXPECT_FALSE(Shown(Find("Talk")));
    // The request crosses a real socket: give the server's thread time to read it.
    EXPECT_TRUE(StepUntilEvent([&] { return Frames("PBLeaveOrderSysREQ").size() == 1; }));
    // The bar shows the board's three counters.
    std::vector<uint32_t> barIds;
    for (ResourceItem* item : mBarItems) {
        barIds.push_back(item->GetBarID());
        EXPECT_TRUE(item->gameObject()->activeSelf());
    }
    EXPECT_EQ(barIds, (std::vector<uint32_t>{4, 3, 22}));
    // A board that was never shown has nothing to leave.
    mBoard->SetActive(false);
    Step([] { return false; }, 0.2f);
    // Showing that nothing more was sent takes a fence: without it, a second request might still
    // be on its way when the count is taken.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBLeaveOrderSysREQ").size(), 1u);
}

TEST_F(OrderBoardTest, AnOpenOrderFillsThePanelAndAServedOneOpensTheRewardView) {
    // Exactly the two dishes asked for, the least stock that lets ButtonMake be pressed.
    SetCabinetStore({{10, 2}});
    Enter(Order("a", 1));
    ShowBoard();
    ASSERT_TRUE(Shown(mBoard->GetParent()));
    EXPECT_TRUE(Shown(Find("start")));
    EXPECT_FALSE(Find("Special_Order")->activeSelf());
    EXPECT_EQ(TextOf(Find("Talk")->transform()->GetChild(0)->gameObject()), "I'd like...");
    // The first price grows with the dishes: two of them give 4 here, and three give 6 in the
    // finished panel test. The second is the order's own 250, whatever the dish count.
    EXPECT_EQ(TextOf(GameActor::FindChildTransform(Find("PriceNode_0")->transform(), "PriceText")->gameObject()), "4");
    EXPECT_EQ(TextOf(GameActor::FindChildTransform(Find("PriceNode_1")->transform(), "PriceText")->gameObject()), "250");
    EXPECT_TRUE(Find("ButtonMake")->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(RewardView(), nullptr);
    mBoard->SetActive(false);

    Deliver([] {
        pb::PBOrderInfoNotify push;
        // The same id with the new state, so the open order turns into a served one instead of a
        // second order joining the list.
        push.order = Order("a", 2);
        return push;
    }());
    ShowBoard();
    EXPECT_FALSE(Shown(Find("start")));
    auto reward = RewardView();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->coffeeBuildOrderData->GetSId(), "a");
    EXPECT_EQ(TextOf(Find("Talk")->transform()->GetChild(0)->gameObject()), "Delicious!");
}

TEST_F(OrderBoardTest, TheExchangeButtonShowsFreeExchangesThenTheCostAndTheCountdown) {
    Enter(Order("a", 1));
    ShowBoard();
    auto orders = mCafe->GetModuleComponent<CoffeeBuildModuleOrder>();
    engine::GameObject* text = GameActor::FindChildTransform(Find("ButtonRecommend")->transform(), "Text")->gameObject();
    struct Row {
        uint32_t count, seconds;
        bool free;
        std::string text;
    };
    // The free label is the three a day less those used: count 2 gives "1/3", and its 500 seconds
    // don't show. From count 3 on, the countdown takes over: 3725 is 3600 + 2 * 60 + 5, so
    // "01:02:05". 86399 is the last value without a day part; one day, 3 hours, 4 minutes and 5
    // seconds reads "1.03:04:05". Count 5 checks that going past the limit doesn't bring back a
    // free label.
    const Row rows[] = {
        {0, 0, true, "3/3"},
        {2, 500, true, "1/3"},
        {3, 0, false, "00:00:00"},
        {3, 3725, false, "01:02:05"},
        {5, 86399, false, "23:59:59"},
        {5, 86400 + 3 * 3600 + 4 * 60 + 5, false, "1.03:04:05"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Written into the kept snapshot and read at once, before any frame runs the countdown.
        orders->GetPBEnterOrderSysACK()->refresh_count = row.count;
        orders->UpdateCurrentRefreshTime(row.seconds);
        mBoard->GetCoffeeBuildOrderStartItem()->UpdateRefreshText();
        EXPECT_EQ(TextOf(text), row.text);
        // The free mark and the cost take turns: exactly one of them is on in each row.
        EXPECT_EQ(Find("TextFree")->activeSelf(), row.free);
        EXPECT_EQ(Find("RefreshCost")->activeSelf(), !row.free);
        if (!row.free) {
            EXPECT_EQ(TextOf(Find("RefreshCostText")), "50");
        }
    }
}

TEST_F(OrderBoardTest, TheCountdownTicksDownAndAnExchangeUpdatesTheButton) {
    // All three free exchanges are used, since the button shows the countdown only then.
    Enter(Order("a", 1), 3);
    ShowBoard();
    mCafe->GetModuleComponent<CoffeeBuildModuleOrder>()->UpdateCurrentRefreshTime(6);
    mBoard->GetCoffeeBuildOrderStartItem()->UpdateRefreshText();
    engine::GameObject* text = GameActor::FindChildTransform(Find("ButtonRecommend")->transform(), "Text")->gameObject();
    EXPECT_EQ(TextOf(text), "00:00:06");
    // The device clock stands still at kNow, so the countdown has to run without it. From 6 down
    // to 2 takes about four seconds, inside the limit of five. The two waits need the text to pass
    // through the values in turn, so a label that jumped straight to zero would fail the first.
    EXPECT_TRUE(Step([&] { return TextOf(text) == "00:00:02"; }, 5));
    EXPECT_TRUE(Step([&] { return TextOf(text) == "00:00:00"; }, 5));
    Deliver([] {
        pb::PBOrderRefreshACK refresh;
        // One exchange used out of three, so the button goes back to the free label with "2/3".
        refresh.refresh_count = 1;
        refresh.refresh_time = 0;
        return refresh;
    }());
    EXPECT_TRUE(Step([&] { return TextOf(text) == "2/3"; }, 5)) << TextOf(text);
}

TEST_F(OrderBoardTest, DishesShowHeldOverAskedAndGreyWhenMissingOrLocked) {
    // One of group 10 where two are asked, the full two of group 20, and none of group 30: a
    // short, a complete and an empty count in one order.
    SetCabinetStore({{10, 1}, {20, 2}});
    Enter(Order("a", 1, {{10, 2}, {20, 2}, {30, 1}}));
    ShowBoard();
    auto items = mBoard->GetCoffeeBuildOrderStartItem()->GetFoodList();
    ASSERT_EQ(items.size(), 3u);
    const std::vector<std::string> names = {"10", "20", "30"};
    // A short count has the held number in a colour of its own and the asked number in the usual
    // one; a complete count is a single piece in the usual colour.
    const std::vector<std::string> counts = {"<color=#d27215>1</color><color=#0f4b8c>/2</color>",
                                             "<color=#0f4b8c>2/2</color>",
                                             "<color=#d27215>0</color><color=#0f4b8c>/1</color>"};
    // Grey follows whether the dish is unlocked, not the stock: group 10 is short but not grey,
    // while group 20 has all it needs and is grey.
    const std::vector<bool> grey = {false, true, true};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(items[i]->GetParent()->name(), names[i]);
        EXPECT_TRUE(Shown(items[i]->GetParent()));
        EXPECT_EQ(TextOf(GameActor::FindChildTransform(items[i]->GetParent()->transform(), "ItemCount")->gameObject()), counts[i]);
        EXPECT_EQ(items[i]->GetIsGray(), grey[i]);
    }
    EXPECT_FALSE(Find("ItemNode_1")->activeSelf());
    EXPECT_FALSE(Find("ButtonMake")->GetComponent<engine::Button>()->interactable());

    // A food-store notice refills the cabinet: the dishes are built again.
    SetCabinetStore({{10, 2}, {20, 2}, {30, 1}});
    // The list must be fetched again, because the cells from before the notice have been replaced.
    items = mBoard->GetCoffeeBuildOrderStartItem()->GetFoodList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(TextOf(GameActor::FindChildTransform(items[0]->GetParent()->transform(), "ItemCount")->gameObject()),
              "<color=#0f4b8c>2/2</color>");
    // The stock alone decides: the button opens up although groups 20 and 30 are still locked.
    EXPECT_TRUE(Find("ButtonMake")->GetComponent<engine::Button>()->interactable());
}

TEST_F(OrderBoardTest, AnOrderOfMoreDishesThanTheTablesHaveGroupsBuildsACellPerGroup) {
    // Every dish gets its cell, none recycled: 5,000 dishes build as many cells as the tables
    // have dish groups, the first ones in order, with one line.
    std::vector<std::pair<uint32_t, uint32_t>> dishes;
    // Even entries ask for group 10 and odd ones for 20, so the first three dishes are 10, 20, 10.
    // The tables hold three groups, hence three cells.
    for (uint32_t i = 0; i < 5000; ++i) dishes.emplace_back(i % 2 ? 20u : 10u, 1u);
    Enter(Order("many", 1, dishes));
    // Cleared once the order is in, so the line counted below comes from showing the board.
    ClearConsole();
    ShowBoard();
    const auto items = mBoard->GetCoffeeBuildOrderStartItem()->GetFoodList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->GetParent()->name(), "10");
    EXPECT_EQ(items[1]->GetParent()->name(), "20");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBOrderData.fGroups: 5000 entries, the first 3 shown"), 1);
}

TEST_F(OrderBoardTest, ADishTapOffersTheIdleBusinessOrTheRecipe) {
    Enter(Order("a", 1, {{10, 1}, {20, 1}, {30, 1}}));
    ShowBoard();
    auto items = mBoard->GetCoffeeBuildOrderStartItem()->GetFoodList();
    ASSERT_EQ(items.size(), 3u);
    struct Row {
        size_t item;
        std::string message;
        std::string answered;  // the lock tip or the view a yes leads to
    };
    // The owned dish with no stock leads to cooking; the recipe and the dish with no record both
    // lead to unlocking.
    const Row rows[] = {{0, "Cook it now?", "lock tip"}, {1, "Unlock Soup?", "UICafe_Unlock"}, {2, "Unlock ?", "UICafe_Unlock"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        testsupport::Journal::Clear();
        // Tips pile up from row to row, so the check is for one more than before, not for a fixed
        // number.
        const size_t tipsBefore = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
        Click(GameActor::FindChildTransform(items[row.item]->GetParent()->transform(), "ItemCollider")->gameObject());
        Step([] { return false; }, 0.2f);
        const MsgBoxView::ParamData* box = MsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mMsg, row.message);
        // Runs the box's answer directly with true for yes, without going through the box's own
        // buttons.
        Global::SafelyInvoke(box->callback, true);
        if (row.answered == "UICafe_Unlock") {
            UILogicView* unlock = UIManager::GetInstance()->FindView("UICafe_Unlock");
            ASSERT_NE(unlock, nullptr);
            // The unlock view receives the dish group, not the food id. This any_cast throws
            // unless the parameter is exactly a uint32_t.
            EXPECT_EQ(std::any_cast<uint32_t>(unlock->externParam), row.item == 1 ? 20u : 30u);
        } else {
            // The cabinet asks its gate first; the feature is locked here.
            EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), tipsBefore + 1);
        }
        // Both views are closed whichever one was opened; a box left in the queue would be taken
        // for the next row's question.
        UIManager::GetInstance()->Close(MsgBoxView::VIEW_NAME);
        UIManager::GetInstance()->Close("UICafe_Unlock");
        Step([] { return false; }, 0.2f);
    }
}

TEST_F(OrderBoardTest, HandInAndExchangeRequestsReachTheServer) {
    Enter(Order("a", 1), 0);
    ShowBoard();
    // The cabinet is still empty, so the tap has to end in a tip. The fence below then makes the
    // empty request list mean that nothing was sent.
    Click(Find("ButtonMake"));
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBOrderRewardREQ").empty());
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Not enough dishes"}));

    SetCabinetStore({{10, 2}});
    Click(Find("ButtonMake"));
    Click(Find("ButtonRecommend"));
    // Waits for both requests, as each arrives on the server's thread in its own time.
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBOrderRefreshREQ").empty() && !Frames("PBOrderRewardREQ").empty(); }));
    EXPECT_EQ(Ids("PBOrderRewardREQ"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Ids("PBOrderRefreshREQ"), (std::vector<std::string>{"a"}));
    // A free exchange goes out without a question.
    EXPECT_EQ(MsgBox(), nullptr);

    // No free exchange left: the player is asked first.
    Deliver([] {
        pb::PBOrderRefreshACK refresh;
        refresh.refresh_count = 3;
        refresh.refresh_time = 60;
        return refresh;
    }());
    // No comes first. The wait after it runs its full second, which gives a request sent by
    // mistake time to show up; after yes it ends as soon as the second request is there.
    for (bool yes : {false, true}) {
        Click(Find("ButtonRecommend"));
        Step([] { return false; }, 0.2f);
        const MsgBoxView::ParamData* box = MsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mMsg, "Exchange for 50?");
        Global::SafelyInvoke(box->callback, yes);
        UIManager::GetInstance()->Close(MsgBoxView::VIEW_NAME);
        Step([&] { return Frames("PBOrderRefreshREQ").size() > 1; }, 1);
    }
    // One id from the free exchange and one from the yes; the no added nothing.
    EXPECT_EQ(Ids("PBOrderRefreshREQ"), (std::vector<std::string>{"a", "a"}));
}

TEST_F(OrderBoardTest, AfterTheRewardViewTheNextOrderShowsOrTheBoardCloses) {
    SetCabinetStore({{10, 9}});
    Enter(Order("a", 1));
    ShowBoard();
    Deliver([] {
        pb::PBOrderRewardACK reward;
        // The answer to handing in carries the order as served, and that opens the reward view
        // without showing the board again.
        reward.order = Order("a", 2);
        return reward;
    }());
    auto reward = RewardView();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->coffeeBuildOrderData->GetSId(), "a");
    EXPECT_EQ(TextOf(Find("Talk")->transform()->GetChild(0)->gameObject()), "Delicious!");
    // The served order leaves the list and the next one joins while the reward view is still up.
    // The board's choice of order is checked only after the view's callback has run.
    Deliver([] {
        pb::PBOrderRemoveNotify removed;
        removed.id = "a";
        return removed;
    }());
    Deliver([] {
        pb::PBOrderAddNotify added;
        added.order = Order("b", 1);
        return added;
    }());
    // Stands in for the reward view finishing: the callback makes the board move on to what is in
    // the list by now.
    Global::SafelyInvoke(reward->callBack);
    ASSERT_TRUE(mBoard->GetCurrentOrderData());
    EXPECT_EQ(mBoard->GetCurrentOrderData()->GetSId(), "b");
    EXPECT_TRUE(Shown(Find("start")));

    // The count notice says none are left: a bubble, and the board closes.
    Deliver([] {
        pb::PBOrderNumNOtify count;
        count.num = 0;
        return count;
    }());
    // Opens the reward view directly, with no second order being served. Order "b" is never
    // removed from the list, so it is the count of 0 that makes the board close.
    mBoard->ShowRewardUI(mBoard->GetCurrentOrderData());
    reward = RewardView();
    ASSERT_TRUE(reward);
    Global::SafelyInvoke(reward->callBack);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"No more orders today"}));
    EXPECT_FALSE(Shown(mBoard->GetParent()));
    EXPECT_TRUE(StepUntilEvent([&] { return Frames("PBLeaveOrderSysREQ").size() == 1; }));
}

TEST_F(OrderBoardTest, ATapBesideThePanelClosesTheBoard) {
    Enter(Order("a", 1));
    ShowBoard();
    Click(Find("BgCollider"));
    // Closing this way must tell the server too, just as hiding on an empty list does.
    EXPECT_FALSE(Shown(mBoard->GetParent()));
    EXPECT_TRUE(StepUntilEvent([&] { return Frames("PBLeaveOrderSysREQ").size() == 1; }));
}

TEST_F(OrderBoardTest, TheFinishedOrderPanelShowsWhatTheOrderPaidAndItsButtonClosesTheBoard) {
    // This panel is built by itself, outside the board's objects, so lookups have to start from
    // panel. The item still gets the fixture's board, because its button closes that one.
    engine::GameObject* panel = engine::GameObject::Create("Finsh");
    Label(panel, "ItemStateText_1");
    for (const char* name : {"PriceNode_0", "PriceNode_1", "Number", "Cafe_Number"}) Label(Child(panel, name), "PriceText");
    Child(panel, "ButtonMake");
    CoffeeBuildOrderFinishItem item(panel, mBoard.get());
    auto text = [&](const char* node) {
        return TextOf(GameActor::FindChildTransform(Find(panel, node)->transform(), "PriceText")->gameObject());
    };
    Enter(Order("a", 2, {{10, 3}}));
    auto order = mCafe->GetModuleComponent<CoffeeBuildModuleOrder>()->GetCoffeeBuildOrderDataList().front();
    // With no rewards passed, the two number labels read "+0".
    item.SetData(order, {});
    // Coin first, then the tip: the reverse of the order panel.
    EXPECT_EQ(text("PriceNode_0"), "250");
    EXPECT_EQ(text("PriceNode_1"), "6");
    EXPECT_EQ(text("Number"), "+0");
    EXPECT_EQ(text("Cafe_Number"), "+0");
    // The item listens to its order: one callback is registered, and it has to go when the item
    // lets go of the order.
    EXPECT_EQ(order->GetOnDataChange().callables().size(), 1u);

    // The board has to be open first, or the check after the click would pass without the button
    // doing anything.
    ShowBoard();
    Click(Find(panel, "ButtonMake"));
    EXPECT_FALSE(Shown(mBoard->GetParent()));

    // Null clears the panel: it stops listening to the old order, which could otherwise call into
    // an item that is gone, and hides its labels.
    item.SetData(nullptr, {});
    EXPECT_TRUE(order->GetOnDataChange().callables().empty());
    for (const char* name : {"PriceNode_0", "PriceNode_1", "ItemStateText_1", "Number", "Cafe_Number"})
        EXPECT_FALSE(Find(panel, name)->activeSelf()) << name;
    item.Destory();
}

TEST_F(OrderBoardTest, TheCommittedTemplateCarriesTheNamesTheBoardLooksFor) {
    // The environment variable has to name the source tree, since the template is read from its
    // data folder and not from a packaged copy.
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "UICafe_OrderStats_New.json");
    std::stringstream json;
    json << in.rdbuf();
    engine::GameObject* loaded = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, json.str()), "UICafe_OrderStats_New");
    ASSERT_NE(loaded, nullptr);
    // The board made in SetUp is taken down before its replacement is built on the same dialog.
    // The new one starts hidden for the same reason as the first.
    mBoard->Destory();
    mBoard = std::make_unique<CoffeeBuildOrderView>(engine::Instantiate(loaded), mDialog, 71);
    mBoard->GetParent()->SetActive(false);
    SetCabinetStore({{10, 2}});
    Enter(Order("a", 1));
    ShowBoard();
    ASSERT_TRUE(Shown(Find("start")));
    EXPECT_EQ(TextOf(Find("Talk")->transform()->GetChild(0)->gameObject()), "I'd like...");
    auto items = mBoard->GetCoffeeBuildOrderStartItem()->GetFoodList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(TextOf(Find(items[0]->GetParent(), "ItemCount")), "<color=#0f4b8c>2/2</color>");
    EXPECT_EQ(TextOf(GameActor::FindChildTransform(Find("ButtonRecommend")->transform(), "Text")->gameObject()), "3/3");
    Click(Find("ButtonMake"));
    EXPECT_TRUE(StepUntilEvent([&] { return !Frames("PBOrderRewardREQ").empty(); }));
    // Lets go of the loaded template only. The board stands on its own instance, which TearDown
    // destroys.
    engine::Template::Unload(loaded);
}

}  // namespace
}  // namespace cafetest
