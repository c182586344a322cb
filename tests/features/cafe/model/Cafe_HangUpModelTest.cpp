// The food cabinet model and its proxy: records from the loopback server reach the model's
// handlers, the queries over the store and the cabinet, the end-of-cooking timer on the stepped
// clock, and the operations that go out. The device clock is frozen; tests move it by hand.
#include <gtest/gtest.h>

#include <tuple>

#include "core/TimeUtil.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace cafetest;
using HangUpFoodType = CoffeeBuildConfig::FoodType;
using testsupport::UInt32s;
using Event = Cafe_HangUpModelType;

// The instant each test starts from, in whole seconds. It fits an unsigned 32-bit number, so the
// casts in Store keep it intact for the batch's start and end times.
constexpr int64_t kHangUpNow = 1800000000;

// Runs the cabinet model against a small set of tables, five owned dishes and a clock that moves
// when a test moves it. Store and cabinet records come in either through Deliver, which takes the
// whole path from the server, or by a direct call of the model's handler when the transport does
// not matter. The model's answers are then read through its queries, and what it announces is
// collected in mEvents. Wait is the link between the frames that drive timers and the device clock
// that decides whether a batch has ended.
class Cafe_HangUpModelTest : public CafeTest {
protected:
    // Each pair is a column number and its value. Columns that no test depends on are left out of
    // the rows.
    void AddTables(testsupport::TableFixture& tables) override {
        // The 999 here is the figure the tests expect in SingleBagItemMaxNum; with 995 portions of
        // a dish stored it leaves room for 4 more.
        tables.Table("global.bytes").AddRow().UInt32(2, 188).UInt32(3, 999);
        // CABINET: 2 id, 3 lv, 4 place_amount, 5 upgrade_cost, 6 pic; three levels.
        auto& cabinet = tables.Table("cabinet.bytes");
        // The upgrade rule is tested with exactly 100 coins at level 1, so the cost that counts is
        // the one in the current level's row, not the 200 in the row of the level being bought.
        cabinet.AddRow({{2, 1u}, {3, 1u}, {4, 2u}, {5, 100u}, {6, 31u}});
        cabinet.AddRow({{2, 2u}, {3, 2u}, {4, 3u}, {5, 200u}, {6, 32u}});
        // The last level: it has no upgrade cost, and there is no row with id 4. A new row after
        // it would make the test's level 3 cabinet upgradable again.
        cabinet.AddRow({{2, 3u}, {3, 3u}, {4, 4u}});
        // CAFELV: 3 cafe_level, 15 cabinet_lv.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 1u}, {15, 1u}});
        // Cafe level 2 allows cabinet level 2. The upgrade test needs this row, because the row
        // for cafe level 1 stops at cabinet level 1.
        tables.Table("cafelv.bytes").AddRow({{2, 2u}, {3, 2u}, {15, 2u}});
        // OPERATE: 3 level, 7 cabinet_food_amount.
        tables.Table("operate.bytes").AddRow({{2, 1u}, {3, 1u}, {7, 20u}});
        // FGROUP: 3 food_id, 4 food_type, 21-23 cook cost type/id/num.
        auto& group = tables.Table("fgroup.bytes");
        // The three cost lists are read side by side: entry one is type 6, id 4, 10 pieces (the
        // coins), entry two is type 6, id 3, 3 pieces (the cash).
        group.AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}, {21, UInt32s{6, 6}}, {22, UInt32s{4, 3}}, {23, UInt32s{10, 3}}});
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 1u}});
        // The row names food 301, while SetUp gives the player food 302 for this group. That
        // difference shows which of the two a lookup answers with.
        group.AddRow({{2, 30u}, {3, UInt32s{301}}, {4, 2u}});
        group.AddRow({{2, 40u}, {3, UInt32s{401}}, {4, 0u}});                                  // no course type
        // Two cost types but one id and one count, so the lists cannot be paired up; the portion
        // query is expected to answer 0 for this group.
        group.AddRow({{2, 50u}, {3, UInt32s{501}}, {4, 1u}, {21, UInt32s{6, 6}}, {22, UInt32s{4}}, {23, UInt32s{1}}});
        // FOOD: 27 quality.
        auto& food = tables.Table("food.bytes");
        // Foods 101 and 302 share quality 2 on purpose, so that their order in the dish lists has
        // to come from the food id.
        food.AddRow({{2, 101u}, {5, 1u}, {27, 2u}});
        food.AddRow({{2, 201u}, {5, 1u}, {27, 3u}});
        food.AddRow({{2, 301u}, {5, 1u}, {27, 2u}});
        food.AddRow({{2, 302u}, {5, 2u}, {27, 2u}});
        // Quality 9 would put this dish at the head of the full list if its group's course type 0
        // did not keep it out.
        food.AddRow({{2, 401u}, {5, 1u}, {27, 9u}});
        food.AddRow({{2, 501u}, {5, 1u}, {27, 1u}});
        tables.Text(1122, "Sold out").Text(47, "Go");
    }

    void SetUp() override {
        // Set before the base SetUp, so that whatever reads the device clock while the fixture
        // starts already gets mNow. The lambda reads the member at each call, so a later change of
        // mNow takes effect at once.
        TimeUtil::SetDeviceClock([this] { return mNow; });
        CafeTest::SetUp();
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        // Level 1 selects the OPERATE row with 20 cabinet portions, the capacity that the room
        // calculations below rest on.
        role->operationLevel = 1;
        User()->OnPBRoleInfoNOTIFY(role);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        // Pairs of dish group and owned food. Each group used by the dish list tests is owned,
        // including group 40, so its absence from the lists is due to its course type.
        for (auto [group, food] : std::vector<std::pair<int32_t, int32_t>>{{10, 101}, {20, 201}, {30, 302}, {40, 401}, {50, 501}}) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = group;
            d->foodId = food;
            init->foods.push_back(d);
        }
        User()->OnPBFoodInitNOTIFY(init);
        // Keeps the events whose type arrives as an int32_t, in the order they are raised; the
        // any_cast on a pointer gives null for another type instead of throwing.
        Model()->AddDelegate("events", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.push_back(*v);
        });
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        // The base goes down first, while the test clock still works. The clock function is taken
        // out afterwards because it holds a pointer to this fixture, which is about to be
        // destroyed.
        CafeTest::TearDown();
        TimeUtil::SetDeviceClock({});
    }

    static std::shared_ptr<UserDataModel> User() { return ModelManager::GetRequired<UserDataModel>(); }
    // The role at operation level 1 with its coins and cash.
    static void Purse(uint32_t coins, uint32_t cash) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        // A new record is passed on each call, so the level has to be set again along with the
        // money or it would be missing from that record.
        role->operationLevel = 1;
        role->coin = coins;
        role->cash = cash;
        User()->OnPBRoleInfoNOTIFY(role);
    }
    static std::shared_ptr<Cafe_HangUpModel> Model() { return ModelManager::GetRequired<Cafe_HangUpModel>(); }
    // Store entries leave the position at 0; cabinet entries in the tests are given positions from
    // 1 up.
    static std::shared_ptr<pb::PBFood> Food(uint32_t group, uint32_t num, uint32_t position = 0) {
        auto f = std::make_shared<pb::PBFood>();
        f->fGroupID = group;
        f->num = num;
        f->position = position;
        return f;
    }
    // A store record with a batch ending `left` seconds from now (no batch for left < -1000).
    std::shared_ptr<pb::PBFoodStoreNotify> Store(std::vector<std::shared_ptr<pb::PBFood>> foods, int64_t left = -10000) {
        auto n = std::make_shared<pb::PBFoodStoreNotify>();
        n->foods = std::move(foods);
        // The default of -10000 falls below the limit and gives a record without a batch, while -5
        // still gives one, a batch that ended five seconds ago.
        if (left > -1000) {
            n->cooking = std::make_shared<pb::PBFoodCooking>();
            n->cooking->fGroupID = 10;
            n->cooking->count = 3;
            n->cooking->createTime = static_cast<uint32_t>(mNow - 100);
            // Counted from mNow at the time of the call. After Wait(1), a `left` of 1 therefore
            // means two seconds after the test's start.
            n->cooking->endTime = static_cast<uint32_t>(mNow + left);
            n->cooking->interval = 50;
        }
        return n;
    }
    static std::shared_ptr<pb::PBFoodShopNotify> Shop(uint32_t level, std::vector<std::shared_ptr<pb::PBFood>> foods,
                                                      uint32_t reason = 0) {
        auto n = std::make_shared<pb::PBFoodShopNotify>();
        n->level = level;
        n->foods = std::move(foods);
        // An empty cabinet counts as sold out with reason 1 and not with reason 2, so a test of
        // that state must set the reason.
        n->reason = reason;
        return n;
    }
    int Count(Event e) const { return static_cast<int>(std::count(mEvents.begin(), mEvents.end(), static_cast<int32_t>(e))); }
    // Frames of stepped time; the device clock follows whole seconds.
    void Wait(float seconds) {
        const int64_t start = mNow;
        float t = 0;
        // The callback never reports success, so Step runs for the full time given. The clock gets
        // t without its fraction: frames at 0.1 to 0.9 seconds leave it where it was.
        Step([&] {
            mNow = start + static_cast<int64_t>(t);
            t += 0.1f;
            return false;
        }, seconds);
        // Settles the clock on the whole seconds whatever the sum of the 0.1 steps came to.
        // Wait(1.5f) moves the frames by 1.5 seconds but the device clock by 1, so the fraction is
        // not carried into the next Wait.
        mNow = start + static_cast<int64_t>(seconds);
    }
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> Operations() {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> out;
        for (const auto& frame : Frames("PBFoodOperateREQ")) {
            // A frame that does not decode is left out, so it shows up as a missing operation in
            // the comparison.
            auto req = pb::Decode<pb::PBFoodOperateREQ>(*frame->payload);
            if (req.Ok()) out.emplace_back(req.value->operateType, req.value->fGroupID, req.value->num, req.value->position);
        }
        return out;
    }

    int64_t mNow = kHangUpNow;
    std::vector<int32_t> mEvents;
};

TEST_F(Cafe_HangUpModelTest, RecordsFromTheServerReachTheHandlersInOrder) {
    Deliver(*Store({Food(10, 4)}));
    Deliver(*Shop(2, {Food(10, 3, 1), Food(30, 2, 2)}));
    pb::PBFoodOperateACK ack;
    Deliver(ack);
    pb::PBFoodRewardNotify reward;
    reward.fGroupID = 10;
    reward.num = 3;
    reward.exp = 7;
    Deliver(reward);
    Deliver(pb::PBFoodShopUpgradeACK());
    // One event for each delivery, numbered in this order: store 0, cabinet 1, operation reply 2,
    // reward 3, upgrade reply 4.
    EXPECT_EQ(mEvents, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The 4 comes from the store record; the cabinet holds 3 of the same dish, so a mix-up of the
    // two records would be seen here. The cabinet's own total below is 3 + 2 = 5.
    EXPECT_EQ(Model()->GetCapBoardBagSingleItemNum(10), 4u);
    EXPECT_EQ(Model()->GetAllCapBoardItemCount(), 5u);
    ASSERT_NE(Model()->GetPBFoodRewardNotify(), nullptr);
    EXPECT_EQ(Model()->GetPBFoodRewardNotify()->exp, 7u);
    EXPECT_EQ(Model()->GetNowCapBoardId(), 2u);
}

TEST_F(Cafe_HangUpModelTest, OperationsGoOutWithTheirFields) {
    auto proxy = MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>();
    proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::UP), 10, 3, 2);
    proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::DOWN), 30, 1, 4);
    proxy->SendPBFoodShopUpgradeREQ();
    // Sending does not wait for the server, so the test steps until both operations and the
    // upgrade request have arrived before it compares them.
    ASSERT_TRUE(StepUntilEvent([&] { return Operations().size() == 2 && Frames("PBFoodShopUpgradeREQ").size() == 1; }));
    // UP goes out as operation 4 and DOWN as 5, followed by group, count and position in the order
    // of the proxy's arguments.
    EXPECT_EQ(Operations(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>>{{4, 10, 3, 2}, {5, 30, 1, 4}}));
}

TEST_F(Cafe_HangUpModelTest, BeforeAnyRecordTheQueriesAreNeutral) {
    EXPECT_FALSE(Model()->IsCooking());
    EXPECT_FALSE(Model()->IsShowRedPoint());
    EXPECT_FALSE(Model()->IsEmpty());
    // Without a cabinet record the model answers with the first cabinet id, so that callers still
    // find a row.
    EXPECT_EQ(Model()->GetNowCapBoardId(), 1u);
    EXPECT_EQ(Model()->GetAllBagItemCount(), 0u);
    EXPECT_EQ(Model()->GetCafeCapBoardFoodByPos(1), nullptr);
    EXPECT_EQ(Cafe_HangUpModel::SingleBagItemMaxNum, 999u);
}

TEST_F(Cafe_HangUpModelTest, ABatchAlreadyPastItsEndArmsNoTimerAndShowsTheRedDot) {
    Model()->PBFoodStoreNotifyFunc(Store({}, -5));
    // A batch that has ended still counts as cooking while the store record carries it; the red
    // dot is what tells that it is done.
    EXPECT_TRUE(Model()->IsCooking());
    EXPECT_TRUE(Model()->IsShowRedPoint());
    Wait(3);
    EXPECT_EQ(Count(Event::CookingStatusChange), 0);
}

TEST_F(Cafe_HangUpModelTest, TwoStoreStatesOfOneBatchRaiseTheEndOnce) {
    // The timer runs one second longer than the batch, so a batch with 4 seconds left raises its
    // event after 5.
    Model()->PBFoodStoreNotifyFunc(Store({}, 4));  // due in 5 s
    Wait(1);
    // One second has passed, so the batch now ends at second 2 and its timer is due at second 3.
    // The first timer, due at second 5, has not fired yet.
    Model()->PBFoodStoreNotifyFunc(Store({}, 1));  // the batch was sped up: due in 2 s
    EXPECT_FALSE(Model()->IsShowRedPoint());
    // Brings the frames to second 2.5, after the end of the batch but before its timer; the next
    // Wait goes to 3.5 and past it.
    Wait(1.5f);
    EXPECT_EQ(Count(Event::CookingStatusChange), 0);
    Wait(1);
    EXPECT_EQ(Count(Event::CookingStatusChange), 1);
    EXPECT_TRUE(Model()->IsShowRedPoint());
    // Runs well past second 5, where the first timer would have raised a second event.
    Wait(5);
    EXPECT_EQ(Count(Event::CookingStatusChange), 1) << "the earlier timer went with the first to fire";
}

TEST_F(Cafe_HangUpModelTest, AnEarlyFinishLeavesTheArmedTimerToFireOnce) {
    Model()->PBFoodStoreNotifyFunc(Store({}, 2));
    Model()->PBFoodStoreNotifyFunc(Store({Food(10, 3)}));  // collected: no batch
    EXPECT_FALSE(Model()->IsCooking());
    // The timer was due at second 3. The record without a batch did not stop it, so the event
    // still comes once although nothing is cooking any more.
    Wait(5);
    EXPECT_EQ(Count(Event::CookingStatusChange), 1);
}

TEST_F(Cafe_HangUpModelTest, StoreEntriesOfOneDish) {
    // Dish 10 is entered twice with different counts, which makes it visible whether a query takes
    // the first entry, the last or the sum.
    Model()->PBFoodStoreNotifyFunc(Store({Food(10, 4), Food(20, 1), Food(10, 6)}));
    Model()->PBFoodShopNotifyFunc(Shop(1, {Food(10, 2, 1), Food(10, 5, 2)}));
    EXPECT_EQ(Model()->GetCapBoardBagSingleItemNum(10), 4u) << "the first entry";
    EXPECT_EQ(Model()->GetSingleItemTotalNum(10), 6u + 2u + 5u) << "the last entry and every cabinet entry";
    EXPECT_EQ(Model()->GetCafeCapBoardFoodCountByFgroupId(10), 2u);
    EXPECT_EQ(Model()->GetCapBoardBagSingleItemIndex(10), 0);
    EXPECT_EQ(Model()->GetCapBoardBagSingleItemIndex(20), 1);
    EXPECT_EQ(Model()->GetCapBoardBagSingleItemIndex(77), 0) << "a dish not in the store also answers 0";
    // The sum of all store entries, 4 + 1 + 6; the cabinet's 7 portions are not in it.
    EXPECT_EQ(Model()->GetAllBagItemCount(), 11u);
    auto select = Model()->GetCafeCapBoardFoodSelectList();
    // The selection offers store dishes that are not in the cabinet yet. Both entries of dish 10
    // drop out, which leaves dish 20.
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(select[0]->pbFood->fGroupID, 20u);
    ASSERT_NE(Model()->GetCafeCapBoardFoodCapBoardItemByIndex(1), nullptr);
    // This index counts from 0 over the cabinet entries, so 1 is the entry at position 2 with 5
    // portions, and 2 is past the end.
    EXPECT_EQ(Model()->GetCafeCapBoardFoodCapBoardItemByIndex(1)->pbFood->num, 5u);
    EXPECT_EQ(Model()->GetCafeCapBoardFoodByIndex(2), nullptr);
}

TEST_F(Cafe_HangUpModelTest, DishListsByCourseAndOrder) {
    struct Case {
        HangUpFoodType type;
        std::vector<int32_t> groups;
    };
    // Quality high to low, then FOOD id high to low; group 40 has course type 0.
    const Case cases[] = {{HangUpFoodType::All, {20, 30, 10, 50}}, {HangUpFoodType::MainCourse, {30, 10}}, {HangUpFoodType::Antipasto, {20, 50}},
                          {HangUpFoodType::Drink, {}}};
    for (const Case& c : cases) {
        std::vector<int32_t> groups;
        for (const auto& d : Model()->GetPBCafeFoodDataList(c.type)) groups.push_back(d->fGroupId);
        EXPECT_EQ(groups, c.groups) << static_cast<int>(c.type);
    }
    // The answer is the food the player owns, 302, not the 301 in the group's row. Group 40 is
    // owned too but answers 0, as it is in no dish list.
    EXPECT_EQ(Model()->GetFoodIdByFGroupId(30), 302);
    EXPECT_EQ(Model()->GetFoodIdByFGroupId(40), 0);
}

TEST_F(Cafe_HangUpModelTest, EnterIsGatedByTheModuleAndTheDish) {
    // The module is still locked here, so a valid dish gets the tip and no view.
    Model()->Enter(std::any(10u));
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u) << "the lock tip";
    EXPECT_EQ(UIManager::GetInstance()->FindView("UICafe_HangUp"), nullptr);
    // With the lock gone, only the check of the dish can keep the view from opening in the two
    // calls that follow.
    testsupport::LockModule(11, false);
    Model()->Enter(std::any(40u));  // a dish without course type is no dish of the lists
    Model()->Enter(std::any(99u));
    EXPECT_EQ(UIManager::GetInstance()->FindView("UICafe_HangUp"), nullptr);
}

TEST_F(Cafe_HangUpModelTest, SoldOutCountsOnlyAnEmptyCabinetOfReasonOne) {
    struct Case {
        std::vector<std::shared_ptr<pb::PBFood>> foods;
        uint32_t reason;
        bool empty;
    };
    const Case cases[] = {{{}, 1, true}, {{}, 2, false}, {{Food(10, 1, 1)}, 1, false}};
    for (const Case& c : cases) {
        Model()->PBFoodShopNotifyFunc(Shop(1, c.foods, c.reason));
        EXPECT_EQ(Model()->IsEmpty(), c.empty) << c.reason;
    }
}

TEST_F(Cafe_HangUpModelTest, CabinetLevelsAndTheUpgradeRule) {
    Model()->PBFoodShopNotifyFunc(Shop(1, {}));
    EXPECT_EQ(Model()->GetNowCapBoardLevel(), 1u);
    EXPECT_EQ(Model()->GetCapBoardPlace_amount(Model()->GetNowCapBoardId()), 2u);
    EXPECT_EQ(Model()->GetCapBoardCount(), 3);
    EXPECT_EQ(Model()->GetCapBoardPosTotalCount(), 20u);
    EXPECT_FALSE(Model()->IsMaxCapBoardLevel());
    auto cafe = std::make_shared<pb::PBCafeData>();
    cafe->level = 2;
    mCafe->SetPBCafeData(cafe);
    // The cafe level now allows the step to level 2, so the missing money is what holds it back.
    // Exactly 100 coins are then enough.
    EXPECT_FALSE(Model()->IsCanUpLevelCapboard()) << "no coins";
    Purse(100, 0);
    EXPECT_TRUE(Model()->IsCanUpLevelCapboard());
    Model()->PBFoodShopNotifyFunc(Shop(2, {}));
    EXPECT_FALSE(Model()->IsCanUpLevelCapboard()) << "the cafe level allows cabinet level 2 at most";
    Model()->PBFoodShopNotifyFunc(Shop(3, {}));
    EXPECT_TRUE(Model()->IsMaxCapBoardLevel()) << "no row has id 4";
}

TEST_F(Cafe_HangUpModelTest, CountsACabinetEntryMayTake) {
    Model()->PBFoodStoreNotifyFunc(Store({Food(10, 4), Food(30, 50)}));
    Model()->PBFoodShopNotifyFunc(Shop(1, {Food(10, 3, 1), Food(30, 14, 2)}));
    auto ten = Model()->GetCafeCapBoardFoodByPos(1);
    // The cabinet holds 3 + 14 = 17 of 20, so 3 more fit although the store has 4. With -1 the 3
    // portions already in the entry are counted in; with 0 the answer is the addition alone.
    EXPECT_EQ(Model()->GetMaxAddNum(ten, -1), 3u + 3u) << "room 20 - 17 decides";
    EXPECT_EQ(Model()->GetMaxAddNum(ten, 0), 3u);
    EXPECT_EQ(Model()->GetMaxAddNum(nullptr, 0), 0u);
    // A cabinet over its capacity: the room term wraps and the store decides.
    Model()->PBFoodShopNotifyFunc(Shop(1, {Food(10, 3, 1), Food(30, 30, 2)}));
    EXPECT_EQ(Model()->GetMaxAddNum(Model()->GetCafeCapBoardFoodByPos(1), 0), 4u);
}

TEST_F(Cafe_HangUpModelTest, PortionsTheCookCostsAndTheStorePayFor) {
    struct Case {
        uint32_t coins, cash, stored;
        // byItems is limited by the cook costs alone, byStore also by the room left in the store.
        uint32_t byItems, byStore;
    };
    // Group 10 costs 10 coins and 3 cash a portion; the store holds at most 999.
    const Case cases[] = {{100, 9, 0, 3, 3}, {100, 60, 0, 10, 10}, {5, 60, 0, 0, 0}, {100, 60, 995, 10, 4},
                          {100, 60, 999, 10, 0}, {100, 60, 1200, 10, 0}};
    // In the first case 100 coins pay for 10 portions and 9 cash for 3, so the smaller 3 is
    // expected. With 995 stored the money would do for 10 but the room is 999 - 995 = 4; at 1200,
    // above the limit, the answer has to be 0.
    for (const Case& c : cases) {
        Purse(c.coins, c.cash);
        Model()->PBFoodStoreNotifyFunc(Store({Food(10, c.stored)}));
        EXPECT_EQ(Model()->GetCanBuyMaxNumCheckItemByFGroupId(10), c.byItems) << c.coins << " " << c.cash;
        EXPECT_EQ(Model()->GetCanBuyMaxNumByFGroupId(10), c.byStore) << c.stored;
    }
    EXPECT_EQ(Model()->GetCanBuyMaxNumCheckItemByFGroupId(20), 0u) << "no cook costs";
    EXPECT_EQ(Model()->GetCanBuyMaxNumCheckItemByFGroupId(50), 0u) << "lists of unequal length";
    EXPECT_EQ(Model()->GetCanBuyMaxNumCheckItemByFGroupId(77), 0u) << "no row";
}

TEST_F(Cafe_HangUpModelTest, ASoldOutCabinetPromptsOverTheMainBarOnly) {
    // Empty with reason 1 is the state that asks for a prompt, so the closed main bar is what has
    // to hold it back.
    Model()->PBFoodShopNotifyFunc(Shop(1, {}, 1));
    EXPECT_EQ(UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME), nullptr) << "the main bar is not open";
}

}  // namespace
