// The dish-list order (filters, status groups, sort keys and their tie-breaks), the rarity bundles
// and the popularity windows of the day, on real dish records and tables; the present moment is
// set through the server time stamp over a frozen device clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeUtil.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildTools.h"
#include "features/cafe/model/PopularTimeData.h"

namespace {

using namespace cafetest;
using SortType = CoffeeBuildConfig::SortType;
using testsupport::UInt32s;
using FoodList = CoffeeBuildTools::FoodList;

// The device clock stands still at this second, which lies before the server times set in the
// tests. What counts as now is then decided by SetServerTimestamp and not by how long a test
// takes.
constexpr int64_t kDevice = 1800000000;
// 2027-06-10 at 04:00, 05:00 and 06:00 UTC (12:00, 13:00, 14:00 at UTC+8).
constexpr uint32_t k0400 = 1812600000, k0500 = 1812603600, k0600 = 1812607200;

// Dish n belongs to group n and has food id 1000 + n, so the id in an expected list leads straight
// to its two rows. The rows are chosen for their ties: 1001 and 1006 agree in level, price, rarity
// and type, leaving only the id to part them.
class CoffeeBuildToolsTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 5 level, 6 cook_time, 7 price, 8 food_tag.
        auto& food = tables.Table("food.bytes");
        food.AddRow({{2, 1001u}, {5, 1u}, {6, 3.2f}, {7, 100u}, {8, UInt32s{5}}});
        // This cook time shares its whole seconds with dish 1001, 3.9 against 3.2, so that a
        // comparison by whole seconds has to go on to the level, 2 against 1.
        food.AddRow({{2, 1002u}, {5, 2u}, {6, 3.9f}, {7, 100u}, {8, UInt32s{5, 6}}});
        food.AddRow({{2, 1003u}, {5, 1u}, {6, 1.0f}, {7, 300u}, {8, UInt32s{6}}});
        food.AddRow({{2, 1004u}, {5, 1u}, {6, 9.0f}, {7, 50u}, {8, UInt32s{5}}});
        food.AddRow({{2, 1005u}, {5, 1u}, {6, 2.0f}, {7, 70u}});
        food.AddRow({{2, 1006u}, {5, 1u}, {6, 3.5f}, {7, 100u}, {8, UInt32s{5}}});
        food.AddRow({{2, 1007u}, {5, 1u}, {6, 3.5f}, {7, 100u}});
        // FGROUP: 2 id, 3 food_id, 4 food_type, 6 equipment_id, 8 food_rare. Line 4 needs a
        // machine the cafe does not have.
        auto& group = tables.Table("fgroup.bytes");
        group.AddRow({{2, 1u}, {3, UInt32s{1001}}, {4, 1u}, {8, 4u}});
        group.AddRow({{2, 2u}, {3, UInt32s{1002}}, {4, 5u}, {8, 1u}});
        group.AddRow({{2, 3u}, {3, UInt32s{1003}}, {4, 2u}, {8, 2u}});
        group.AddRow({{2, 4u}, {3, UInt32s{1004}}, {4, 3u}, {6, 99u}, {8, 1u}});
        group.AddRow({{2, 5u}, {3, UInt32s{1005}}, {4, 1u}, {8, 1u}});
        group.AddRow({{2, 6u}, {3, UInt32s{1006}}, {4, 1u}, {8, 4u}});
        group.AddRow({{2, 7u}, {3, UInt32s{1007}}, {4, 1u}, {8, 2u}});
        // GLOBAL 30: the windows 10 to 14; the lone 18 makes no window.
        tables.Table("global.bytes").AddRow({{2, 30u}, {5, UInt32s{10, 14, 18}}});
    }
    void SetUp() override {
        // The clock is frozen before the base fixture starts, so anything that reads the time
        // during setup already sees the fixed second.
        TimeUtil::SetDeviceClock([] { return kDevice; });
        CafeTest::SetUp();
    }
    void TearDown() override {
        CafeTest::TearDown();
        // The clock function and the server time belong to TimeUtil and outlive the fixture, so
        // both are put back for the tests that follow. This waits until the base fixture has been
        // taken down and no longer needs the frozen clock.
        TimeUtil::SetDeviceClock({});
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kDevice));
    }

    // The dish is built from a server record because the status, which decides its place in the
    // list, comes with that record.
    static std::shared_ptr<CoffeeBuildFoodData> Dish(int32_t group, int32_t food, pb::PBEFoodStatus status) {
        auto record = std::make_shared<pb::PBCafeFood>();
        record->fGroupId = group;
        record->foodId = food;
        record->status = status;
        return std::make_shared<CoffeeBuildFoodData>(record);
    }
    // 1001 is new; the others are opened. 1005 and 1007 carry no tag.
    FoodList All() {
        FoodList list;
        for (int32_t i = 1; i <= 7; ++i)
            list.push_back(Dish(i, 1000 + i, i == 1 ? pb::PBEFoodStatus::NEW : pb::PBEFoodStatus::OPENED));
        return list;
    }
    static std::vector<uint32_t> Ids(const FoodList& list) {
        std::vector<uint32_t> ids;
        for (const auto& food : list) ids.push_back(food->GetTId());
        return ids;
    }
    // It searches mAll, so a test must fill that list first. An id that is not in it gives null,
    // which the comparisons would then receive.
    std::shared_ptr<CoffeeBuildFoodData> ById(uint32_t id) {
        for (const auto& food : mAll)
            if (food->GetTId() == id) return food;
        return nullptr;
    }

    FoodList mAll;
};

TEST_F(CoffeeBuildToolsTest, FiltersKeepListOrderListEachDishOnceAndLetNothingThroughWhenEmpty) {
    mAll = All();
    // Every tag id there is: the dish without tags still never passes.
    EXPECT_EQ(Ids(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodTag(mAll, {5, 6, 7})),
              (std::vector<uint32_t>{1001, 1002, 1003, 1004, 1006}));
    // Two matching tags and a repeated filter id: 1002 still once.
    EXPECT_EQ(Ids(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodTag(mAll, {6, 6, 5})),
              (std::vector<uint32_t>{1001, 1002, 1003, 1004, 1006}));
    // Dish 1002 has tags 5 and 6 and dish 1003 has tag 6: one matching tag is enough, a dish need
    // not have the whole filter.
    EXPECT_EQ(Ids(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodTag(mAll, {6})), (std::vector<uint32_t>{1002, 1003}));
    EXPECT_TRUE(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodTag(mAll, {}).empty());
    EXPECT_EQ(Ids(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodType(mAll, {5, 2, 2})), (std::vector<uint32_t>{1002, 1003}));
    EXPECT_TRUE(CoffeeBuildTools::GetCoffeeBuildFoodDataListByFoodType(mAll, {}).empty());
    // A dish has to pass both filters. The tags would let five dishes through, but the empty type
    // list stops them all, so an empty filter means nothing and not everything.
    EXPECT_TRUE(CoffeeBuildTools::SortCoffeeBuildFoodDataList(mAll, {5, 6}, {}, SortType::Rarity).empty());
}

// The list is filtered, split into new, cookable and not cookable dishes, sorted within each group
// and joined in that order. The tags remove 1005 and 1007, so the sort key can only move 1002,
// 1003 and 1006 between the fixed ends 1001 and 1004.
TEST_F(CoffeeBuildToolsTest, NewDishesLeadAndDishesTheEquipmentCannotCookTrailWhateverTheSort) {
    mAll = All();
    const std::vector<int32_t> tags = {5, 6}, types = {1, 2, 3, 4, 5};
    // The new dish of rarity 4 before the opened one of rarity 1; the dish without its machine last.
    EXPECT_EQ(Ids(CoffeeBuildTools::SortCoffeeBuildFoodDataList(mAll, tags, types, SortType::Rarity)),
              (std::vector<uint32_t>{1001, 1002, 1003, 1006, 1004}));
    // By price 1003 leads with 300. Dishes 1006 and 1002 both cost 100, so the lower level, 1
    // against 2, puts 1006 ahead.
    EXPECT_EQ(Ids(CoffeeBuildTools::SortCoffeeBuildFoodDataList(mAll, tags, types, SortType::SellPrice)),
              (std::vector<uint32_t>{1001, 1003, 1006, 1002, 1004}));
    // Here the types run 5, 2, 1 for dishes 1002, 1003 and 1006, so the order is not the ascending
    // type number.
    EXPECT_EQ(Ids(CoffeeBuildTools::SortCoffeeBuildFoodDataList(mAll, tags, types, SortType::CateGory)),
              (std::vector<uint32_t>{1001, 1002, 1003, 1006, 1004}));
    FoodList fresh, canCook, cannotCook;
    // Called directly, the split applies no filter and does not sort: the untagged 1005 and 1007
    // are back, and each group keeps the order of the list.
    CoffeeBuildTools::GetSortedFoodListByStatus(mAll, fresh, canCook, cannotCook);
    EXPECT_EQ(Ids(fresh), (std::vector<uint32_t>{1001}));
    EXPECT_EQ(Ids(canCook), (std::vector<uint32_t>{1002, 1003, 1005, 1006, 1007}));
    EXPECT_EQ(Ids(cannotCook), (std::vector<uint32_t>{1004}));
}

TEST_F(CoffeeBuildToolsTest, EachComparisonFallsBackThroughItsTieBreaks) {
    mAll = All();
    using Compare = int32_t (*)(const std::shared_ptr<CoffeeBuildFoodData>&, const std::shared_ptr<CoffeeBuildFoodData>&);
    struct Case {
        const char* what;
        Compare compare;
        uint32_t a, b;
        // -1 puts a before b, 1 puts b first and 0 means that no key could part them. The exact
        // value is compared, not just its sign.
        int32_t expected;
    };
    const Case cases[] = {
        {"rarity: lower first", &CoffeeBuildTools::SortFoodDataListByRarity, 1002, 1001, -1},
        {"rarity and level tie: lower id", &CoffeeBuildTools::SortFoodDataListByRarity, 1006, 1001, 1},
        {"every key ties", &CoffeeBuildTools::SortFoodDataListByRarity, 1001, 1001, 0},
        {"price: dearer first", &CoffeeBuildTools::SortFoodDataListBySellPrice, 1003, 1002, -1},
        {"equal price: lower level", &CoffeeBuildTools::SortFoodDataListBySellPrice, 1002, 1001, 1},
        {"equal price and level: lower rarity", &CoffeeBuildTools::SortFoodDataListBySellPrice, 1007, 1001, -1},
        {"equal price, level and rarity: lower id", &CoffeeBuildTools::SortFoodDataListBySellPrice, 1006, 1001, 1},
        // 3.2 s and 3.9 s are both 3 whole seconds: the lower level decides.
        {"3.2 s ties 3.9 s", &CoffeeBuildTools::SortFoodDataListByCookTime, 1001, 1002, -1},
        {"longer cook first", &CoffeeBuildTools::SortFoodDataListByCookTime, 1004, 1003, -1},
        {"level: lower first", &CoffeeBuildTools::SortFoodDataListByLevel, 1002, 1003, 1},
        {"level tie: lower rarity", &CoffeeBuildTools::SortFoodDataListByLevel, 1001, 1003, 1},
        {"drinks before antipasti", &CoffeeBuildTools::SortFoodDataListByCateGory, 1002, 1001, -1},
        {"one type: lower rarity, then id", &CoffeeBuildTools::SortFoodDataListByCateGory, 1005, 1001, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.compare(ById(c.a), ById(c.b)), c.expected) << c.what;
}

// A sort type that has no comparison leaves the order within each group as it was. The warning
// comes three times because each of the three groups is sorted on its own, even those that hold a
// single dish.
TEST_F(CoffeeBuildToolsTest, ASortTypeWithoutComparisonKeepsEachGroupAndWarnsOncePerGroup) {
    mAll = All();
    for (SortType type : {SortType::NONE, SortType::NUM}) {
        ClearConsole();
        EXPECT_EQ(Ids(CoffeeBuildTools::SortCoffeeBuildFoodDataList(mAll, {5, 6}, {1, 2, 3, 4, 5}, type)),
                  (std::vector<uint32_t>{1001, 1002, 1003, 1006, 1004}));
        const std::string name = type == SortType::NONE ? "NONE" : "NUM";
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "---------------Unknow sort type------------- " + name), 3);
    }
    FoodList list = mAll;
    ClearConsole();
    // Sorting one list directly gives one warning. The value 9 has no name in the enum, so the
    // text shows the number instead.
    CoffeeBuildTools::SortFoodDataListByType(list, static_cast<SortType>(9));
    EXPECT_EQ(Ids(list), Ids(mAll));
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "---------------Unknow sort type------------- 9"), 1);
}

// From 1 to 4 the bundle is 2130 plus the rarity. The neighbours 0 and 5 give 0, which stands for
// no bundle.
TEST_F(CoffeeBuildToolsTest, RarityBundlesAre2131To2134AndNoneElse) {
    const std::pair<uint32_t, int32_t> cases[] = {{0, 0}, {1, 2131}, {2, 2132}, {3, 2133}, {4, 2134}, {5, 0}};
    for (const auto& [rarity, bundle] : cases) EXPECT_EQ(CoffeeBuildTools::GetFoodRarityBundleId(rarity), bundle) << rarity;
}

// The hours 12 and 14 at UTC+8 are 04:00 and 06:00 UTC. Both bounds are outside: at 04:00 sharp
// the window is closed and one second later open, and it is still open one second before 06:00.
TEST_F(CoffeeBuildToolsTest, AWindowHoldsStrictlyBetweenItsUtcPlus8Hours) {
    PopularTimeData window(12, 14);
    const std::pair<uint32_t, bool> cases[] = {{k0400, false}, {k0400 + 1, true}, {k0500, true}, {k0600 - 1, true}, {k0600, false}};
    for (const auto& [now, inside] : cases) {
        TimeUtil::SetServerTimestamp(now);
        EXPECT_EQ(window.IsInThisTimeSection(), inside) << now;
    }
    TimeUtil::SetServerTimestamp(k0500);
    EXPECT_EQ(window.GetStartTimeUnixTimestamp(), k0400);
    EXPECT_EQ(window.GetEndTimeUnixTimestamp(), k0600);
}

// The day must be taken at UTC+8 before the hours are added. Now is 04:00 there, so the start at
// 12:00 lies eight hours ahead: 1803931200 + 28800 = 1803960000. Using the UTC date would land a
// whole day too early.
TEST_F(CoffeeBuildToolsTest, LateInTheUtcDayTheWindowsAreThoseOfTheNextUtcPlus8Day) {
    // 1 March 2027, 20:00 UTC, is already 2 March at UTC+8.
    TimeUtil::SetServerTimestamp(1803931200u);
    PopularTimeData window(12, 14);
    EXPECT_EQ(window.GetStartTimeUnixTimestamp(), 1803960000);  // 2 March, 04:00 UTC
    EXPECT_EQ(window.GetEndTimeUnixTimestamp(), 1803967200);    // 2 March, 06:00 UTC
}

TEST_F(CoffeeBuildToolsTest, AnHourOutsideTheDayMakesNoWindowAndSaysSo) {
    TimeUtil::SetServerTimestamp(k0500);
    ClearConsole();
    // The present is 13:00 at UTC+8, after the valid start hour, so it is the bad end hour 25 that
    // keeps the window shut. Its end is then given as 0.
    PopularTimeData window(12, 25);
    EXPECT_FALSE(window.IsInThisTimeSection());
    EXPECT_EQ(window.GetEndTimeUnixTimestamp(), 0);
    // At least one error is asked for, not exactly one, so the test does not depend on how often
    // the hours are worked out.
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "outside 0 to 24"), 1);
    ClearConsole();
    // Hour 24 is accepted as the end of a window but not as its start, since it already lies past
    // the day.
    EXPECT_FALSE(PopularTimeData(24, 24).IsInThisTimeSection());
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "outside the day"), 1);
}

TEST_F(CoffeeBuildToolsTest, AWindowMayCloseAtMidnightTheDaysEnd) {
    // 1 March 2027, 20:00 UTC, is 2 March, 04:00 at UTC+8: inside 0 to 24 of 2 March, which ends
    // at 3 March, 00:00 at UTC+8 (2 March, 16:00 UTC).
    TimeUtil::SetServerTimestamp(1803931200u);
    PopularTimeData day(0, 24);
    EXPECT_TRUE(day.IsInThisTimeSection());
    // From 04:00 to midnight at UTC+8 there are 20 hours, and 1803931200 + 72000 = 1804003200.
    EXPECT_EQ(day.GetEndTimeUnixTimestamp(), 1804003200);
    // The same end with a start at 12 is closed at 04:00, so the end hour 24 alone does not open a
    // window.
    EXPECT_FALSE(PopularTimeData(12, 24).IsInThisTimeSection());
}

// The hours in GLOBAL 30 are taken in pairs, and the result is the number of seconds until the end
// of the pair that holds the present: at 11:00 the window 10 to 14 has 3 * 3600 = 10800 left.
// Outside a window the result is 0.
TEST_F(CoffeeBuildToolsTest, TheRemindTimeIsWhatIsLeftOfThePairedWindowAndZeroOutside) {
    // 03:00 UTC is 11:00 at UTC+8: three hours left of the window 10 to 14.
    TimeUtil::SetServerTimestamp(1812596400u);
    EXPECT_EQ(CoffeeBuildTools::GetPopularRemindTime(), 3 * 3600);
    // 19:00 at UTC+8: the lone 18 opened nothing.
    TimeUtil::SetServerTimestamp(1812625200u);
    EXPECT_EQ(CoffeeBuildTools::GetPopularRemindTime(), 0);
}

}  // namespace
