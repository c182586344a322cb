// The cafe's order component and order records fed through the loopback server and the cafe
// proxy: grades on a stepped server clock, the snapshot and record list across replies and
// notices, purchases, the refresh countdown and what the records derive from their rows.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/TimeUtil.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "features/cafe/model/Cafe_HangUpModel.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using Grade = CoffeeBuildOrderData::OrderRewardState;
using Change = CoffeeBuildOrderData::CoffeeBuildOrderDataChangeType;

// Runs the order component and its records against small tables, with replies and notices arriving
// through Deliver and the device clock replaced by mNow. Enter delivers the snapshot, from which
// the component builds a record; later messages change the snapshot, the record list or both, and
// the events they raise are read back with Raised. Grades follow from the seconds between an
// order's creation and the clock, so kGen, which Order stamps on its orders, is the zero point of
// the time sums. A test moves mNow and then runs frames, so that a record's running check can
// notice the new time.
constexpr int64_t kGen = 1800000000;

// GoogleTest builds a new fixture object for each test, so mNow starts at kGen and the lists of
// heard changes start empty every time.
class CoffeeBuildOrderTest : public CafeTest {
protected:
    // The order row sets the limits the time tests rely on, 60 and 180 seconds, and the dish
    // experience of the three grades: 50, 30 and 10. The guest row's drop lists have unequal
    // lengths and a zero count, which the drop test uses.
    void AddTables(testsupport::TableFixture& tables) override {
        // CAFEORDER: 2 id, 6 mid_reward_time, 7 low_reward_time, 8-10 h/m/l_food_exp, 36 quality.
        tables.Table("cafeorder.bytes").AddRow({{2, 1u}, {6, 60u}, {7, 180u}, {8, 50u}, {9, 30u}, {10, 10u}, {36, 3u}});
        // CAFEGUEST: 2 id, 3 people_id, 4 is_model, 8-10 High drops, 13-15 Middle drops, 18-20 Low drops,
        // 21 is_add_popularity, 25 txt_normal, 30 familiar, 32 txt_complete.
        tables.Table("cafeguest.bytes")
            .AddRow({{2, 7u}, {3, 70u}, {4, 1u}, {8, UInt32s{3, 3, 5}}, {9, UInt32s{801, 802}}, {10, UInt32s{2, 1, 9}},
                     {13, UInt32s{3}}, {14, UInt32s{801}}, {15, UInt32s{0}}, {18, UInt32s{3}}, {19, UInt32s{803}},
                     {20, UInt32s{4}}, {25, 901u}, {30, 15u}, {32, 902u}});
        tables.Table("cafeguest.bytes").AddRow({{2, 8u}, {3, 99u}});  // its PEOPLE row is missing
        // PEOPLE: 2 id, 3 txt_name, 7 icon, 9 feels_good.
        tables.Table("people.bytes").AddRow({{2, 70u}, {3, 700u}, {7, 71u}, {9, 72u}});
        // FGROUP: 1 type, 2 id, 3 food_id, 8 food_rare. FOOD: 2 id, 3 txt_name, 4 icon, 9 cafe_exp, 32 tip.
        tables.Table("fgroup.bytes").AddRow({{1, 6u}, {2, 10u}, {3, UInt32s{101, 102}}, {8, 3u}});
        tables.Table("fgroup.bytes").AddRow({{1, 6u}, {2, 20u}, {3, UInt32s{201}}, {8, 1u}});
        // Dish 102 of group 10 has no row, since a group is represented by its first dish. One
        // portion of group 10 therefore counts as tip 3 and experience 5, one of group 20 as tip 4
        // and experience 2.
        tables.Table("food.bytes").AddRow({{2, 101u}, {3, 9101u}, {4, 41u}, {9, 5u}, {32, 3u}});
        tables.Table("food.bytes").AddRow({{2, 201u}, {3, 9201u}, {4, 42u}, {9, 2u}, {32, 4u}});
        // CAFELV: 2 id, 3 cafe_level, 12 total_sellorder_count.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 3u}, {12, 5u}});
    }

    // The clock goes in before the base set-up, so that time read during it already comes from
    // mNow.
    void SetUp() override {
        TimeUtil::SetDeviceClock([this] { return mNow; });
        CafeTest::SetUp();
    }
    // The reverse of SetUp: the base shuts down while the clock still works, and then the lambda
    // is taken out, because it captures this and must not be called once the fixture is gone.
    void TearDown() override {
        CafeTest::TearDown();
        TimeUtil::SetDeviceClock({});
    }

    std::shared_ptr<CoffeeBuildModuleOrder> Orders() { return mCafe->GetModuleComponent<CoffeeBuildModuleOrder>(); }
    // By default an open order of customer 7 with a coin of 120, two portions of group 10 and one
    // of group 20. The sums expected in the tests below start from these numbers.
    static std::shared_ptr<pb::PBOrderData> Order(const std::string& id, uint32_t state = 1, uint32_t customer = 7,
                                                  std::vector<std::pair<uint32_t, uint32_t>> dishes = {{10, 2}, {20, 1}}) {
        return OrderRecord(id, state, customer, static_cast<uint32_t>(kGen), 120, dishes);
    }
    // Delivers a snapshot and returns once the component holds it, so a test can read the records
    // straight away. A failed assertion in here leaves only this helper, not the calling test,
    // which is why tests check First() again before using it.
    void Enter(std::shared_ptr<pb::PBOrderData> order, uint32_t buyTimes = 0, uint32_t refreshTime = 0) {
        pb::PBEnterOrderSysACK ack;
        ack.business = true;
        ack.order = std::move(order);
        ack.buy_times = buyTimes;
        ack.refresh_time = refreshTime;
        // Kept so that the wait can compare pointers: a reply with the same contents as the last
        // one still counts as arrived.
        const auto before = Orders()->GetPBEnterOrderSysACK();
        Deliver(ack);
        // A loaded machine may take longer than the delivery's frames.
        ASSERT_TRUE(Step([&] { return Orders()->GetPBEnterOrderSysACK() != before; }, 5));
    }
    // Gives null for an empty list. The returned pointer shares ownership, so a record stays alive
    // for the test after the component has dropped it.
    std::shared_ptr<CoffeeBuildOrderData> First() {
        const auto& list = Orders()->GetCoffeeBuildOrderDataList();
        return list.empty() ? nullptr : list.front();
    }
    // Collects what the record tells its listeners.
    void Listen(const std::shared_ptr<CoffeeBuildOrderData>& record) {
        // The existing chain is fetched, extended and set again, so listeners already on the
        // record go on being called beside this one.
        auto chain = record->GetOnDataChange();
        chain += DelegateUtils::IntObjDelegate([this](int type, std::any payload) {
            mHeard.push_back(type);
            // A payload of another type gives null here, so such a change is noted in mHeard but
            // adds no grade.
            if (auto* g = std::any_cast<Grade>(&payload)) mGrades.push_back(*g);
        });
        record->SetOnDataChange(chain);
    }
    // The server clock at genTime + seconds, then a little over a second of frames.
    void WaitUntil(int64_t seconds) {
        // The clock jumps first and then stands still while the frames run, so the wait a record
        // sees is exactly the given number of seconds. The condition passed to Step never holds,
        // which makes it use its full time.
        mNow = kGen + seconds;
        Step([] { return false; }, 1.2f);
    }

    // Unix seconds returned by the installed clock; assigning to it is all that is needed to move
    // time.
    int64_t mNow = kGen;
    std::vector<int> mHeard;
    std::vector<Grade> mGrades;
};

// The limits belong to the later grade: at 59 seconds the order is High and at 60 Middle, at 179
// still Middle and at 180 Low.
TEST_F(CoffeeBuildOrderTest, AnOpenOrderDropsToMiddleAtSixtySecondsAndToLowAtOneHundredEighty) {
    mNow = kGen + 59;
    Enter(Order("a"));
    auto record = First();
    ASSERT_TRUE(record);
    Listen(record);
    struct Row {
        int64_t waited;
        Grade grade;
    };
    for (const Row& row : {Row{59, Grade::High}, Row{60, Grade::Middle}, Row{179, Grade::Middle}, Row{180, Grade::Low},
                           Row{100000, Grade::Low}}) {
        SCOPED_TRACE(row.waited);
        WaitUntil(row.waited);
        EXPECT_EQ(record->GetCurrentRewardState(), row.grade);
    }
    // Five waits but two changes: a check that finds the same grade again stays silent, so
    // listeners hear one call for each real drop.
    EXPECT_EQ(mHeard, (std::vector<int>{Change::rewardStateChange, Change::rewardStateChange}));
    EXPECT_EQ(mGrades, (std::vector<Grade>{Grade::Middle, Grade::Low}));
}

// The waits here are -30 and -5 seconds. If the difference were taken as unsigned, it would wrap
// to a huge wait and the order would drop to Low at once.
TEST_F(CoffeeBuildOrderTest, AClockBehindTheOrderCountsAsNoWait) {
    mNow = kGen - 30;
    Enter(Order("a"));
    ASSERT_TRUE(First());
    EXPECT_EQ(First()->GetCurrentRewardState(), Grade::High);
    WaitUntil(-5);
    EXPECT_EQ(First()->GetCurrentRewardState(), Grade::High);
}

TEST_F(CoffeeBuildOrderTest, ACompletedOrderIsGradedOnceFromItsEndTime) {
    mNow = kGen + 5000;
    auto order = Order("done", CoffeeBuildOrderData::kStateComplete);
    // From 1000 to 1100 is a wait of 100 seconds, between the limits of 60 and 180, hence Middle.
    // Measured against the clock, which stands at kGen + 5000, the same order would be Low.
    order->genTime = 1000;
    order->endTime = 1100;
    Enter(order);
    auto record = First();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetCurrentRewardState(), Grade::Middle);
    EXPECT_FALSE(record->IsOrderInOperate());
    // Written into the kept order: a running check would see a 300 s wait and turn it Low.
    record->GetPBOrderData()->endTime = 1300;
    Listen(record);
    WaitUntil(6000);
    EXPECT_EQ(record->GetCurrentRewardState(), Grade::Middle);
    EXPECT_TRUE(mHeard.empty());
}

// Three kinds of push: one without an order, two for a known id and one for a new id. Each
// replaces what the snapshot says, but the record list changes only where the order's id calls for
// it.
TEST_F(CoffeeBuildOrderTest, PushesReplaceTheSnapshotAndUpdateRecordsById) {
    Enter(Order("a"), 2);
    auto record = First();
    ASSERT_TRUE(record);
    Listen(record);

    // Without an order the snapshot loses its own order and takes the new buy_times, while the
    // record already in the list stays.
    pb::PBOrderInfoNotify empty;
    empty.business = false;
    empty.buy_times = 4;
    Deliver(empty);
    auto snapshot = Orders()->GetPBEnterOrderSysACK();
    ASSERT_TRUE(snapshot);
    EXPECT_FALSE(snapshot->order);
    EXPECT_EQ(snapshot->buy_times, 4u);
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 1u);
    EXPECT_EQ(Raised<std::shared_ptr<pb::PBEnterOrderSysACK>>(CoffeeBuildRefreshType::OnPBOrderInfoNotifyUpdate).size(), 1u);

    // The same id twice must update the record in place. First() has to remain the same object, or
    // a view holding it would show the old price of a record no longer in the list.
    for (uint32_t coin : {300u, 400u}) {
        pb::PBOrderInfoNotify push;
        push.order = Order("a");
        push.order->coin = coin;
        Deliver(push);
    }
    ASSERT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 1u);
    EXPECT_EQ(First(), record);
    EXPECT_EQ(record->GetServerPrice(), 400u);
    EXPECT_EQ(mHeard, (std::vector<int>{Change::updateServerData, Change::updateServerData}));

    pb::PBOrderAddNotify added;
    added.order = Order("b");
    Deliver(added);
    ASSERT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 2u);
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList()[1]->GetSId(), "b");
    // The added order also becomes the snapshot's order, although the list still holds both.
    EXPECT_EQ(Orders()->GetPBEnterOrderSysACK()->order->id, "b");
}

TEST_F(CoffeeBuildOrderTest, RemovalDropsTheFirstMatchAndStopsItsCheck) {
    mNow = kGen;
    Enter(Order("a"));
    pb::PBOrderAddNotify added;
    added.order = Order("b");
    Deliver(added);
    // This pointer keeps the record alive after its removal, which makes it possible to see that
    // its check has stopped.
    auto removed = First();
    Listen(removed);

    // An id that matches no record leaves the list as it is and raises no removal event.
    pb::PBOrderRemoveNotify unknown;
    unknown.id = "zzz";
    Deliver(unknown);
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 2u);
    EXPECT_TRUE(Raised<std::string>(CoffeeBuildRefreshType::OnOrderRemove).empty());

    pb::PBOrderRemoveNotify remove;
    remove.id = "a";
    Deliver(remove);
    ASSERT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 1u);
    EXPECT_EQ(First()->GetSId(), "b");
    EXPECT_EQ(Raised<std::string>(CoffeeBuildRefreshType::OnOrderRemove), (std::vector<std::string>{"a"}));
    // The dropped record, still held here, no longer follows the clock.
    WaitUntil(500);
    EXPECT_EQ(removed->GetCurrentRewardState(), Grade::High);
    EXPECT_TRUE(mHeard.empty());
    // The remaining order has waited 500 seconds and is Low. That shows the clock and the frames
    // did run, so the removed record's High is not just a check that had no time to happen.
    EXPECT_EQ(First()->GetCurrentRewardState(), Grade::Low);

    // The component can still be fetched after the clean-up, with its list emptied.
    mCafe->CleanupComponents();
    EXPECT_TRUE(Orders()->GetCoffeeBuildOrderDataList().empty());
}

// The limit comes from the cafe level row whose cafe_level is 3, with a total of 5. What may still
// be bought is that total less the purchases the snapshot reports.
TEST_F(CoffeeBuildOrderTest, PurchasesCountAgainstTheCafeLevelsDailyLimit) {
    auto cafe = std::make_shared<pb::PBCafeData>();
    cafe->level = 3;
    mCafe->SetPBCafeData(cafe);
    EXPECT_EQ(Orders()->GetMaxBuyCount(), 0);  // no snapshot yet

    // A purchase reply that comes before the first snapshot has nothing to write its count into:
    // it is logged and raises no event.
    pb::PBOrderBuyTimesACK early;
    early.times = 1;
    Deliver(early);
    EXPECT_EQ(Errors("------------pBEnterOrderSysACK == null----------------"), 1);
    EXPECT_TRUE(Raised<uint32_t>(CoffeeBuildRefreshType::OnOrderBuyTimesUpdate).empty());

    Enter(Order("a"), 2);
    // 5 allowed at this level less 2 already bought.
    EXPECT_EQ(Orders()->GetMaxBuyCount(), 3);
    // 5 uses up the limit exactly and 7 goes past it; the answer is held at zero instead of
    // falling to -2. Both replies are still told with the server's own number.
    for (uint32_t times : {5u, 7u}) {
        pb::PBOrderBuyTimesACK bought;
        bought.times = times;
        Deliver(bought);
        EXPECT_EQ(Orders()->GetMaxBuyCount(), 0);
    }
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnOrderBuyTimesUpdate), (std::vector<uint32_t>{5, 7}));
}

TEST_F(CoffeeBuildOrderTest, TheRefreshCountdownReadsWholeSecondsAndEndsAtZero) {
    Enter(Order("a"), 0, 13);
    // Waits until the countdown has visibly left 13, which proves that the snapshot started it.
    ASSERT_TRUE(Step([&] { return Orders()->GetCurrentRefreshTime() < 13u; }, 3));
    // What a tick leaves is read in whole seconds.
    Orders()->OnRefreshTimeTick(std::any(12.7f));
    // The fraction is cut off, not rounded: 12.7 reads as 12, where rounding would give 13.
    EXPECT_EQ(Orders()->GetCurrentRefreshTime(), 12u);
    // Longer than the whole countdown, so it runs out wherever it stood, and the reading must stop
    // at zero.
    Step([] { return false; }, 13.5f);
    EXPECT_EQ(Orders()->GetCurrentRefreshTime(), 0u);

    pb::PBOrderRefreshACK refresh;
    refresh.refresh_count = 2;
    refresh.refresh_time = 40;
    refresh.order = Order("c");
    Deliver(refresh);
    ASSERT_TRUE(Step([&] { return Orders()->GetCurrentRefreshCount() == 2u; }, 5));
    // The new countdown of 40 may already have lost part of a second when it is read, and any
    // fraction below 40 reads as 39.
    EXPECT_GE(Orders()->GetCurrentRefreshTime(), 39u);
    EXPECT_LE(Orders()->GetCurrentRefreshTime(), 40u);
    EXPECT_EQ(Orders()->GetPBEnterOrderSysACK()->order->id, "c");
    // Order c has a new id, so the refresh adds a record beside a, while the snapshot's order is
    // replaced by c.
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 2u);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnOrderRefreshUpdate), (std::vector<uint32_t>{2}));
}

TEST_F(CoffeeBuildOrderTest, ARefreshTimeBeyondTheTimersRangeCountsFromItsTop) {
    // 2^32 - 1 seconds would read back from the float countdown as 2^32: each record starts it at
    // 2^20 s instead, with one line naming it.
    constexpr uint32_t kTop = 1048576;
    Enter(Order("a"), 0, 4294967295u);
    EXPECT_LE(Orders()->GetCurrentRefreshTime(), kTop);
    EXPECT_GE(Orders()->GetCurrentRefreshTime(), kTop - 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBEnterOrderSysACK.refresh_time: 4294967295 is out of range"), 1);
    // A float just below 2^32 moves in steps of 256, so single seconds taken off would be lost
    // there. Just below 2^20 the steps are 1/16, and the countdown can be seen to fall by whole
    // seconds.
    Step([] { return false; }, 2.5f);
    EXPECT_LE(Orders()->GetCurrentRefreshTime(), kTop - 2);

    pb::PBOrderRefreshACK refresh;
    refresh.refresh_count = 3;
    refresh.refresh_time = 4294967295u;
    // This reply brings no order; its count and time are taken over all the same.
    Deliver(refresh);
    ASSERT_TRUE(Step([&] { return Orders()->GetCurrentRefreshCount() == 3u; }, 5));
    EXPECT_GE(Orders()->GetCurrentRefreshTime(), kTop - 1);
    // The text names the message the value came in, so the line logged for the earlier snapshot is
    // not counted here.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBOrderRefreshACK.refresh_time"), 1);
}

TEST_F(CoffeeBuildOrderTest, TheTopCoinAndPortionCountsGiveRewardsWithinWhatTheyHold) {
    // The coin as the server sent it: read back from a float, 2^32 - 1 would come back as 2^32.
    // The tip and the experience of 2^32 - 1 portions pass 32 bits and stop at their top, each
    // sum logged once.
    pb::PBOrderRewardACK reward;
    reward.order = OrderRecord("top", CoffeeBuildOrderData::kStateComplete, 7, static_cast<uint32_t>(kGen), 4294967295u,
                               {{10, 4294967295u}, {20, 1}});
    // The rewarded order was never in the list; the record is handed over in the event itself.
    Deliver(reward);
    const auto served = Raised<std::shared_ptr<CoffeeBuildOrderData>>(CoffeeBuildRefreshType::OnOrderReward);
    ASSERT_EQ(served.size(), 1u);
    // Cleared after the delivery, so the count below covers just the two sums asked for here.
    ClearConsole();
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> rewards;
    for (const auto& item : served[0]->GetRewardDBItemDataBaseList()) rewards.emplace_back(item->itemType, item->ID, item->count);
    // The first entry is the coin, the second the tip. The tip would be 3 x (2^32 - 1) + 4 and the
    // experience 5 x (2^32 - 1) + 2; wrapped to 32 bits they would turn into smaller, believable
    // numbers, so they stop at 4294967295.
    EXPECT_EQ(rewards, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{6, 4, 4294967295u}, {74, 24, 4294967295u}}));
    EXPECT_EQ(served[0]->GetOrderAddCafeExp(), 4294967295u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBOrderData.fGroups.fNum: "), 2) << "the tip, then the experience";

    CoffeeBuildOrderData small(Order("s", 1, 7, {{10, 2}}));
    ClearConsole();
    // 3 x 2 from the first dish of group 10, well within range and so not logged.
    EXPECT_EQ(small.GetFinishTip(), 6u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBOrderData"), 0);
}

// Enter is never called here, so each message meets a component without a snapshot. The state
// reply then raises nothing, while refresh and add still make records and raise their events.
TEST_F(CoffeeBuildOrderTest, RepliesWithoutASnapshotStillReachTheRecords) {
    pb::PBOrderStateACK state;
    state.state = true;
    Deliver(state);
    EXPECT_TRUE(Raised<bool>(CoffeeBuildRefreshType::OnOrderStateUpdate).empty());

    pb::PBOrderRefreshACK refresh;
    refresh.order = Order("r");
    Deliver(refresh);
    pb::PBOrderAddNotify added;
    added.order = Order("s");
    Deliver(added);
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 2u);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnOrderRefreshUpdate).size(), 1u);
    EXPECT_EQ(Raised<std::shared_ptr<pb::PBOrderData>>(CoffeeBuildRefreshType::OnOrderAdd).size(), 1u);
    EXPECT_FALSE(Orders()->GetPBEnterOrderSysACK());
    EXPECT_EQ(Orders()->GetCurrentRefreshCount(), 0u);

    // Zero is told like any other number, and the last notice is the one kept.
    for (uint32_t num : {4u, 0u}) {
        pb::PBOrderNumNOtify count;
        count.num = num;
        Deliver(count);
    }
    EXPECT_EQ(Orders()->GetPBOrderNumNOtify()->num, 0u);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnOrderNumUpdate), (std::vector<uint32_t>{4, 0}));

    pb::PBOrderRewardACK reward;
    reward.order = Order("r", CoffeeBuildOrderData::kStateComplete);
    Deliver(reward);
    const auto served = Raised<std::shared_ptr<CoffeeBuildOrderData>>(CoffeeBuildRefreshType::OnOrderReward);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0]->GetSId(), "r");
    // A reward leaves the record of r in the list; taking it out is the work of a removal notice.
    EXPECT_EQ(Orders()->GetCoffeeBuildOrderDataList().size(), 2u);
}

// Each record is built after the clock has moved and is read without frames in between. The
// expected dish experience is the grade's value above the low one: 50 - 10 = 40, 30 - 10 = 20 and
// 10 - 10 = 0.
TEST_F(CoffeeBuildOrderTest, GradesDecideTheDishExperienceAndTheExtraDrops) {
    struct Row {
        int64_t waited;
        uint32_t foodExp;
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> drops;
    };
    // High's lists are 3, 2 and 3 long: two drops. Middle's numbers start with 0: none.
    const Row rows[] = {{0, 40, {{3, 801, 2}, {3, 802, 1}}}, {60, 20, {}}, {200, 0, {{3, 803, 4}}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.waited);
        mNow = kGen + row.waited;
        CoffeeBuildOrderData record(Order("x"));
        EXPECT_EQ(record.GetRewardFoodExp(), row.foodExp);
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> drops;
        for (const auto& item : record.GetDropShowItemData()) drops.emplace_back(item->itemType, item->id, item->num);
        // The three drop lists are read side by side and the shortest one ends them, so High's
        // spare type 5 and count 9 never show up.
        EXPECT_EQ(drops, row.drops);
    }
}

TEST_F(CoffeeBuildOrderTest, TheRecordJoinsItsRowsAndCountsTheCabinet) {
    // Built directly and not through the component, so this record is not in the component's list.
    CoffeeBuildOrderData record(Order("x"));
    EXPECT_EQ(std::make_tuple(record.GetPeopleIcon(), record.GetPeoplePicture(), record.GetPeopleName()),
              std::make_tuple(71u, 72u, 700u));
    EXPECT_TRUE(record.GetIsModel());
    EXPECT_FALSE(record.GetIsPopularity());
    EXPECT_EQ(std::make_tuple(record.GetTalkNormalTextId(), record.GetTalkCompleteTextId(), record.GetOrderFamiliar()),
              std::make_tuple(901u, 902u, 15u));
    EXPECT_EQ(record.GetOrderRarity(), 3u);
    EXPECT_EQ(record.GetOrderRarityAssetId(), 11435u);
    // Tip 3 x 2 + 4 x 1, cafe experience 5 x 2 + 2 x 1, from the lines' first dishes.
    EXPECT_EQ(record.GetFinishTip(), 10u);
    EXPECT_EQ(record.GetOrderAddCafeExp(), 12u);
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> rewards;
    for (const auto& item : record.GetRewardDBItemDataBaseList()) rewards.emplace_back(item->itemType, item->ID, item->count);
    // The order's coin of 120, then the tip of 10 worked out above.
    EXPECT_EQ(rewards, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{6, 4, 120}, {74, 24, 10}}));
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t, uint32_t, uint32_t>> dishes;
    for (const auto& item : record.GetDBItemDataBaseList())
        dishes.emplace_back(item->itemType, item->ID, item->icon, item->quality, item->NameKey, item->count);
    // Each line is shown under its group: type and ID are the group's and quality is its
    // food_rare, while icon and name come from its first dish, 101 or 201.
    EXPECT_EQ(dishes, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t, uint32_t, uint32_t>>{
                          {6, 10, 41, 3, 9101, 2}, {6, 20, 42, 1, 9201, 1}}));

    // Two portions cover the first line, but group 20 is missing. An order can be finished only
    // when the cabinet covers every line.
    SetCabinetStore({{10, 2}});
    EXPECT_FALSE(record.IsOrderCanFinish());
    SetCabinetStore({{10, 2}, {20, 1}});
    EXPECT_TRUE(record.IsOrderCanFinish());
    // With no dish lines nothing can be missing, so the order counts as ready.
    CoffeeBuildOrderData noDishes(Order("y", 1, 7, {}));
    EXPECT_TRUE(noDishes.IsOrderCanFinish());
    // The component looks through its own list, which is empty here, so the finishable records
    // built above do not count.
    EXPECT_FALSE(Orders()->IsHaveOrderToFinish());
}

TEST_F(CoffeeBuildOrderTest, MissingRowsAreLoggedAndGiveNeutralValues) {
    // Customer 8 has a guest row that points to person 99, who has no row, and group 55 is in no
    // table. The unknown group is logged and left out, so one of the two dish lines remains.
    auto order = Order("x", 1, 8, {{10, 1}, {55, 1}});
    CoffeeBuildOrderData noPeople(order);
    EXPECT_EQ(Errors("--------CUSTOMER == null---------------- 99"), 1);
    EXPECT_EQ(noPeople.GetPeopleName(), 0u);
    EXPECT_EQ(noPeople.GetDBItemDataBaseList().size(), 1u);
    EXPECT_EQ(Errors("----------groupTempleteData == null----------------"), 1);

    // Here both the guest row and the order row are missing. Without an order row there are no
    // time limits to pass, so the grade stays High, and the numbers answer zero.
    auto stray = Order("y", 1, 9);
    stray->res_id = 404;
    CoffeeBuildOrderData noRows(stray);
    EXPECT_EQ(Errors("--------CAFEORDER == null---------------- 404"), 1);
    EXPECT_EQ(Errors("--------cafeTemplateData == null---------------- 9"), 1);
    EXPECT_EQ(Errors("----------------cannotFinddata-----------"), 1);
    EXPECT_EQ(noRows.GetCurrentRewardState(), Grade::High);
    EXPECT_TRUE(noRows.GetDropShowItemData().empty());
    EXPECT_EQ(std::make_tuple(noRows.GetOrderRarity(), noRows.GetOrderRarityAssetId(), noRows.GetOrderFamiliar(),
                              noRows.GetTalkNormalTextId()),
              std::make_tuple(0u, 0u, 0u, 0u));
    // A missing group may be passed as null and gives 0 as its dish id.
    EXPECT_EQ(CoffeeBuildOrderData::GetFGroupFirstFoodId(nullptr), 0u);
}

}  // namespace
