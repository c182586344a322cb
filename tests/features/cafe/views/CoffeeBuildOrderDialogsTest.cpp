// The order reward and order purchase dialogs on their committed templates, opened by name
// through the view manager, with the order component fed directly.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "features/LaidOut.h"
#include "features/ShownItem.h"
#include "features/player/IconFactory.h"
#include "features/player/IconWidgets.h"
#include "ui/widgets/ItemNode.h"
#include "core/ModelManager.h"
#include "engine/ui/Button.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/views/CoffeeBuildOrderRewardUI.h"
#include "features/cafe/views/UICafeOrderPurchase.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "support/TableFixture.h"
#include "ui/widgets/GameActor.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::UInt32s;
using Reward = CoffeeBuildOrderRewardUI;
using Purchase = UICafeOrderPurchase;

// The item type an item node's icon was last asked to show (0 without an icon or item).
uint32_t ShownKind(ItemNode* node) {
    // The cast succeeds for icons made through the hooks installed in SetUp. A null node, another
    // kind of icon or an icon without an item yields 0.
    auto* icon = node ? dynamic_cast<Icon::IconShown*>(node->m_Icon.get()) : nullptr;
    return icon && icon->mItem ? icon->mItem->itemType : 0;
}

class OrderDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Icon::IconFactory::InstallHooks();  // the reward nodes' icons
        // The factories are kept by view name outside the test, so TearDown has to take them out
        // again.
        UIPaths::SetDialogFactory(Reward::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Reward>(); });
        UIPaths::SetDialogFactory(Purchase::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Purchase>(); });
        AddDialog(75, Reward::VIEW_NAME);
        AddDialog(76, Purchase::VIEW_NAME);
        mTables->Table("cafeorder.bytes").AddRow({{2, 1u}, {6, 60u}, {7, 180u}});
        // The guest row leads to a person, and the person to text 700, "Mia". The 15 is the
        // familiarity the reward view shows as "+15".
        mTables->Table("cafeguest.bytes").AddRow({{2, 7u}, {3, 70u}, {30, 15u}});
        mTables->Table("people.bytes").AddRow({{2, 70u}, {3, 700u}});
        mTables->Table("fgroup.bytes").AddRow({{1, 6u}, {2, 10u}, {3, UInt32s{101}}});
        mTables->Table("food.bytes").AddRow({{2, 101u}, {9, 4u}, {32, 3u}});
        // This row carries level 3, the level given to the cafe below, and 5 orders a day. The
        // purchase tests count the times left from that 5.
        mTables->Table("cafelv.bytes").AddRow({{2, 1u}, {3, 3u}, {12, 5u}});
        mTables->Table("global.bytes").AddRow({{2, 131u}, {3, 3u}});
        mTables->Table("global.bytes").AddRow({{2, 132u}, {3, 7u}});
        // Asked through a virtual method so that a derived fixture can leave out the price list
        // before the tables are loaded.
        if (WithPrices()) mTables->Table("global.bytes").AddRow({{2, 133u}, {5, UInt32s{10, 20, 50}}});
        mTables->Text(1090, "{0} is happy").Text(700, "Mia").Text(629, "Level {0}: {1} orders a day");
        // Comes after the tables and texts are filled in and before the cafe module is used.
        Start();
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = 3;
        Cafe()->SetPBCafeData(cafe);
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(Reward::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(Purchase::VIEW_NAME, nullptr);
        // Drops the cafe and order models, so purchase counts from one test do not reach the next.
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }

    virtual bool WithPrices() { return true; }
    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    static std::shared_ptr<CoffeeBuildModuleOrder> Orders() { return Cafe()->GetModuleComponent<CoffeeBuildModuleOrder>(); }
    // A completed order whose ids point into the tables above: order 1, guest 7 and food group 10,
    // served twice.
    static std::shared_ptr<CoffeeBuildOrderData> Served() {
        auto o = std::make_shared<pb::PBOrderData>();
        o->id = "a";
        o->res_id = 1;
        o->customerId = 7;
        o->state = CoffeeBuildOrderData::kStateComplete;
        o->coin = 250;
        auto g = std::make_shared<pb::PBFoodGroup>();
        g->fGroupId = 10;
        g->fNum = 2;
        o->fGroups = {g};
        return std::make_shared<CoffeeBuildOrderData>(o);
    }
    // Reports a total, as the server's answer does, and does not add to the former value:
    // Bought(2) followed by Bought(0) leaves all five purchases open.
    void Bought(uint32_t times) {
        auto ack = std::make_shared<pb::PBEnterOrderSysACK>();
        ack->buy_times = times;
        Orders()->OnPBEnterOrderSysACK(ack);
    }
    // Takes the parameter untyped, so that a test can also hand over something that is not reward
    // data.
    Reward* OpenReward(std::any param) {
        Orders()->EnterOrderRewardUI(std::move(param));
        Reward* view = Open<Reward>(Reward::VIEW_NAME);
        // The condition is never true, so this simply lets two steps pass and gives the view time
        // to settle.
        StepUntil([] { return false; }, 2);
        return view;
    }
    Purchase* OpenPurchase() {
        auto param = std::make_shared<Purchase::UICafeOrderPurchaseParam>();
        // Records what the dialog reports when it closes. Tests compare the whole list, so a
        // missing or doubled call shows as well.
        param->callBack = DelegateUtils::IntDelegate([this](int count) { mChosen.push_back(count); });
        Cafe()->ShowUICafeOrderPurchase(param);
        Purchase* view = Open<Purchase>(Purchase::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }
    // Minus, plus and max: "1" interactable, "0" not.
    static std::string Enabled(Purchase* view) {
        std::string out;
        for (const char* name : {"ButtonMinus", "ButtonPlus", "ButtonMax"})
            out += view->GetItem(name)->GetComponent<engine::Button>()->interactable() ? '1' : '0';
        return out;
    }

    std::vector<int> mChosen;
};

TEST_F(OrderDialogsTest, TheRewardViewShowsCoinTipFamiliarityAndCafeExperience) {
    Reward* view = OpenReward(std::make_shared<Reward::OrderRewardUIData>(Reward::OrderRewardUIData{Served(), {}}));
    ASSERT_NE(view, nullptr);
    std::vector<std::tuple<uint32_t, uint32_t>> icons;
    for (ItemNode* node : view->GetItemNodes()) {
        icons.emplace_back(ShownKind(node), featuretest::ShownItemId(node));
        EXPECT_TRUE(node->gameObject()->activeSelf());
    }
    EXPECT_EQ(icons, (std::vector<std::tuple<uint32_t, uint32_t>>{{6, 4}, {74, 24}}));
    // The template the reward nodes are cloned from stays hidden while its clones are shown.
    EXPECT_FALSE(view->GetItem("ItemNode")->activeSelf());
    EXPECT_EQ(TextOf(view, "ItemStateText_1"), "Mia is happy");
    auto text = [&](const char* node) {
        // Searches below the named line, because both lines have a child called "PriceText".
        engine::Transform* t = GameActor::FindChildTransform(view->GetItem(node)->transform(), "PriceText");
        return t->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("Fvisitor_reward"), "+15");
    EXPECT_EQ(text("Cafe_exp"), "+8");

    auto none = std::make_shared<DBItemDataBase>();
    auto coin = std::make_shared<DBItemDataBase>();
    coin->itemType = 6;
    coin->ID = 4;
    // The two entries left at their defaults get no node. The new list also replaces the two nodes
    // shown before, so one remains and not three.
    view->SetDBItemDataBaseList({none, coin, none});
    ASSERT_EQ(view->GetItemNodes().size(), 1u);
    EXPECT_EQ(ShownKind(view->GetItemNodes()[0]), 6u);
}

// The view puts each reward item it clones at zero under the item list; the list lays them out side
// by side, each inside the panel and clear of the others and of the guest and experience lines.
TEST_F(OrderDialogsTest, TheCoinAndTheTipStandSideBySideInsideThePanel) {
    Reward* view = OpenReward(std::make_shared<Reward::OrderRewardUIData>(Reward::OrderRewardUIData{Served(), {}}));
    ASSERT_NE(view, nullptr);
    const std::vector<ItemNode*> nodes = view->GetItemNodes();
    ASSERT_EQ(nodes.size(), 2u);
    auto overlap = [](const featuretest::ScreenBox& a, const featuretest::ScreenBox& b) {
        // The comparison is strict, so boxes that merely touch do not count as overlapping.
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const featuretest::ScreenBox panel = featuretest::BoxOf(view->GetItem("Panel"));
    std::vector<featuretest::ScreenBox> boxes;
    for (ItemNode* node : nodes) boxes.push_back(featuretest::BoxOf(node->gameObject()));
    // Boxes 0 and 1 are the rewards and boxes 2 and 3 the two lines, which is how to read the part
    // numbers in a failure message.
    for (engine::GameObject* line : {view->GetItem("Fvisitor_reward"), view->GetItem("Cafe_exp")})
        boxes.push_back(featuretest::BoxOf(line));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i].x0 >= panel.x0 && boxes[i].x1 <= panel.x1 && boxes[i].y0 >= panel.y0 && boxes[i].y1 <= panel.y1)
            << "part " << i << " leaves the panel";
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j])) << "parts " << i << " and " << j;
    }
    EXPECT_LT(boxes[0].x1, boxes[1].x0) << "the coin before the tip";
}

TEST_F(OrderDialogsTest, DismissingRunsTheCallbackBeforeTheViewCloses) {
    std::vector<bool> openDuringCallback;
    auto data = std::make_shared<Reward::OrderRewardUIData>();
    data->coffeeBuildOrderData = Served();
    data->callBack = DelegateUtils::VoidDelegate([&] { openDuringCallback.push_back(IsOpen(Reward::VIEW_NAME)); });
    Reward* view = OpenReward(data);
    ASSERT_NE(view, nullptr);
    Click(view, "BackBg");
    // A single true shows two things: the callback ran once, and the view was still open at that
    // moment.
    EXPECT_EQ(openDuringCallback, (std::vector<bool>{true}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(Reward::VIEW_NAME); }));
}

TEST_F(OrderDialogsTest, ACallbackThatOpensTheNextRewardKeepsTheViewOpen) {
    auto next = std::make_shared<Reward::OrderRewardUIData>();
    next->coffeeBuildOrderData = Served();
    auto first = std::make_shared<Reward::OrderRewardUIData>();
    first->coffeeBuildOrderData = Served();
    // Opens the same view again from inside its own dismissal. A close that followed regardless
    // would take the new reward with it.
    first->callBack = DelegateUtils::VoidDelegate([&] { Orders()->EnterOrderRewardUI(next); });
    Reward* view = OpenReward(first);
    ASSERT_NE(view, nullptr);
    Click(view, "BackBg");
    // A few more steps give a late close the chance to happen before the view is checked.
    StepUntil([] { return false; }, 5);
    ASSERT_TRUE(IsOpen(Reward::VIEW_NAME));
    // The pointer form of any_cast gives null for another type instead of throwing. Comparing
    // pointers then proves that the view holds the second reward, since both rewards have equal
    // contents.
    const auto* shown = std::any_cast<std::shared_ptr<Reward::OrderRewardUIData>>(&View(Reward::VIEW_NAME)->externParam);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, next);
}

TEST_F(OrderDialogsTest, ARewardViewOpenedWithoutItsDataClosesItself) {
    // The return value is ignored because the view may already be closing itself.
    OpenReward(std::string("not the data"));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(Reward::VIEW_NAME); }));
}

TEST_F(OrderDialogsTest, TheCountStartsAtOneAndTheButtonsFollowTheTimesLeft) {
    struct Row {
        uint32_t bought;
        std::string count, enabled;
    };
    // Five a day: one left, three left, none left.
    for (const Row& row : {Row{4, "1", "000"}, Row{2, "1", "011"}, Row{5, "0", "000"}}) {
        SCOPED_TRACE(row.bought);
        Bought(row.bought);
        Purchase* view = OpenPurchase();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "ClassText"), "Level 3: 5 orders a day");
        EXPECT_EQ(TextOf(view, "Text"), row.count);
        EXPECT_EQ(Enabled(view), row.enabled);
        Click(view, "image_mask");
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(Purchase::VIEW_NAME); }));
    }
    // Closing through the mask reports 0 each time, even where the dialog showed a count of 1.
    EXPECT_EQ(mChosen, (std::vector<int>{0, 0, 0}));
}

TEST_F(OrderDialogsTest, PlusMinusAndMaxMoveTheCountWithinTheTimesLeft) {
    // Two of five are used, so the count can move between 1 and 3.
    Bought(2);
    Purchase* view = OpenPurchase();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMinus");  // at 1: nothing
    EXPECT_EQ(TextOf(view, "Text"), "1");
    Click(view, "ButtonPlus");
    EXPECT_EQ(Enabled(view), "111");
    Click(view, "ButtonPlus");
    EXPECT_EQ(TextOf(view, "Text"), "3");
    // At the upper limit plus and max are switched off together, and minus is the one way left.
    EXPECT_EQ(Enabled(view), "100");
    Click(view, "ButtonMinus");
    EXPECT_EQ(TextOf(view, "Text"), "2");
    Click(view, "Button");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(Purchase::VIEW_NAME); }));

    Bought(0);
    // The count begins at 1 again and does not keep the 2 chosen before. Max then jumps straight
    // to the five left.
    view = OpenPurchase();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMax");
    EXPECT_EQ(TextOf(view, "Text"), "5");
    EXPECT_EQ(Enabled(view), "100");
    Click(view, "Button");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(Purchase::VIEW_NAME); }));
    EXPECT_EQ(mChosen, (std::vector<int>{2, 5}));
}

TEST_F(OrderDialogsTest, EachStepCostsItsListEntryAndStepsPastTheListTheLast) {
    struct Row {
        uint32_t bought;
        int clicksPlus;
        std::string cost;
    };
    // Prices 10, 20, 50: one bought and three more is 20 + 50 + 50.
    for (const Row& row : {Row{1, 2, "120"}, Row{0, 0, "10"}, Row{0, 1, "30"}, Row{3, 1, "100"}}) {
        // The first price is picked by the number already bought. With none bought, two orders
        // cost 10 + 20 = 30; with three bought, both steps lie past the list and cost 50 + 50 =
        // 100.
        SCOPED_TRACE(row.cost);
        Bought(row.bought);
        Purchase* view = OpenPurchase();
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < row.clicksPlus; ++i) Click(view, "ButtonPlus");
        EXPECT_EQ(TextOf(view, "CostText"), row.cost);
        Click(view, "image_mask");
        // The dialog has to be gone before the next row opens it, so that it starts again from the
        // new number bought.
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(Purchase::VIEW_NAME); }));
    }
}

class OrderPurchaseWithoutPricesTest : public OrderDialogsTest {
protected:
    // The base SetUp calls this while filling the tables, so the price row is never added.
    bool WithPrices() override { return false; }
};

TEST_F(OrderPurchaseWithoutPricesTest, AMissingPriceListPricesEveryStepAtZero) {
    Bought(1);
    Purchase* view = OpenPurchase();
    ASSERT_NE(view, nullptr);
    // The count still goes up without prices; just the cost stays at 0.
    Click(view, "ButtonPlus");
    EXPECT_EQ(TextOf(view, "Text"), "2");
    EXPECT_EQ(TextOf(view, "CostText"), "0");
}

}  // namespace
}  // namespace uitest
