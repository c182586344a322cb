// The offline income prediction on a real cafe: the sell menu, the cafe record's levels, gold and
// popularity, and the rows of the tables below.
#include <gtest/gtest.h>

#include "config/tables/rows/KitchenTables.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CafeMoneyPrediction.h"

namespace {

using namespace cafetest;
using Prediction = CafeMoneyPrediction;
using testsupport::Floats;
using testsupport::UInt32s;

class CafeMoneyPredictionTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD 101: main course, price 60, tag 7; FOOD 201: antipasto, price 100, tag 8.
        tables.Table("food.bytes").AddRow({{2, 101u}, {5, 1u}, {7, 60u}, {8, UInt32s{7}}});
        tables.Table("food.bytes").AddRow({{2, 201u}, {5, 1u}, {7, 100u}, {8, UInt32s{8}}});
        tables.Table("fgroup.bytes").AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}});
        tables.Table("fgroup.bytes").AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 1u}});
        // CAFELV: 3 cafe_level, 8 coin_max, 9 cgroup_id.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 1u}, {8, 1000u}, {9, 40u}});
        // DELUXE and POPULARITY: 3 level, 5 value.
        tables.Table("deluxe.bytes").AddRow({{2, 1u}, {3, 1u}});
        tables.Table("popularity.bytes").AddRow({{2, 1u}, {3, 1u}, {5, 1.5f}});
        // CGROUP: 3 refresh_cycle, 4 customer_id, 5 customer_weight; 40 the cafe level's, 41 a popular event's.
        tables.Table("cgroup.bytes").AddRow({{2, 40u}, {3, 10.0f}, {4, UInt32s{7001}}, {5, UInt32s{1}}});
        tables.Table("cgroup.bytes").AddRow({{2, 41u}, {3, 10.0f}, {4, UInt32s{7002, 7999}}, {5, UInt32s{1, 1}}});
        // POPULAR 5: group 41, main courses 0.5 dearer.
        tables.Table("popular.bytes").AddRow({{2, 5u}, {6, 41u}, {7, UInt32s{2}}, {8, UInt32s{2}}, {9, Floats{0.5f}}});
        // GUEST: 4 order_prob, 5 order_times, 6-7 prob_perf_id/prob_perf, 8-9 times_perf_id/times_perf.
        // 7001 orders one main course at 0.5 and no antipasto; 7002 likes tag 7.
        tables.Table("guest.bytes").AddRow({{2, 7001u}, {4, Floats{0, 0, 0.5f}}, {5, UInt32s{0, 0, 1}}});
        tables.Table("guest.bytes").AddRow({{2, 7002u}, {4, Floats{0, 0, 0.5f}}, {5, UInt32s{0, 0, 1}}, {6, UInt32s{7}},
                                            {7, Floats{0.5f}}, {8, UInt32s{7}}, {9, UInt32s{1}}});
    }

    void TearDown() override {
        Prediction::deluxe_rate = 1.0f;
        Prediction::popularity_rate = 1.0f;
        CafeTest::TearDown();
    }

    // The menu holds the given dish groups; the cafe record the levels, gold and popularity.
    void Cafe(int32_t gold, int32_t popularity = 0, std::vector<int32_t> menu = {10}) {
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        for (auto [group, food] : std::vector<std::pair<int32_t, int32_t>>{{10, 101}, {20, 201}}) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = group;
            d->foodId = food;
            init->foods.push_back(d);
        }
        for (int32_t group : menu) {
            auto slot = std::make_shared<pb::PBCafeMenuFood>();
            slot->type = group == 10 ? 2 : 1;
            slot->fGroupId = group;
            init->menu.push_back(slot);
        }
        ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = 1;
        cafe->luxuryLevel = 1;
        cafe->popularityLevel = 1;
        cafe->popularity = popularity;
        cafe->current_gold = gold;
        mCafe->SetPBCafeData(cafe);
    }
    static const tvrtemplate::FOOD& FoodRow(uint32_t id) { return *TemplateManager::GetInstance()->GetFoodById(id); }
};

TEST_F(CafeMoneyPredictionTest, DishPricesCarryLuxuryAndMatchingRatios) {
    Prediction::deluxe_rate = 0.25f;
    using R = Prediction::PriceRatio;
    using T = Prediction::PriceType;
    struct Case {
        std::vector<R> ratios;
        uint32_t price;
    };
    // FOOD 201 priced 100, tag 8, served as an antipasto (1).
    const Case cases[] = {{{}, 125},
                          {{R(T::FoodId, 201, 0.25f)}, 150},
                          {{R(T::FoodType, 1, 0.25f)}, 150},
                          {{R(T::FoodTag, 8, 0.25f)}, 150},
                          {{R(T::FoodId, 101, 0.25f), R(T::FoodType, 2, 0.25f), R(T::FoodTag, 7, 0.25f)}, 125},
                          {{R(T::FoodId, 201, 0.25f), R(T::FoodTag, 8, 0.5f)}, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(Prediction::calculate_food_price(FoodRow(201), CafeFoodType::Antipasto, c.ratios), c.price) << c.ratios.size();
}

TEST_F(CafeMoneyPredictionTest, AGuestsPreferenceForATagRaisesPortionsAndLowersTheRate) {
    Cafe(0);
    auto liking = Prediction::customer_average_cost(7002, {{101, 100}});
    ASSERT_NE(liking, nullptr);
    ASSERT_EQ(liking->foods.size(), 1u);
    EXPECT_FLOAT_EQ(liking->foods[0].num, 2.0f);
    EXPECT_FLOAT_EQ(liking->foods[0].rate, 0.25f);
    EXPECT_EQ(liking->average, 50);
    // Without preferences the rate is the order probability and the portions the order times;
    // without a price entry the base price counts.
    auto plain = Prediction::customer_average_cost(7001, {});
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->foods.size(), 1u);
    EXPECT_FLOAT_EQ(plain->foods[0].rate, 0.5f);
    EXPECT_FLOAT_EQ(plain->foods[0].num, 1.0f);
    EXPECT_EQ(plain->average, 30);
    EXPECT_EQ(Prediction::customer_average_cost(7999, {}), nullptr);
}

TEST_F(CafeMoneyPredictionTest, ArrivalsFillTheGapInWholeCycles) {
    // A = 30 a visit (0.5 x 1 x 60), gap 1,000, cycle 10, popularity factor 1.5.
    Cafe(0);
    int32_t seconds = -1;
    EXPECT_TRUE(Prediction::predictOfflineFullTime(seconds));
    EXPECT_EQ(seconds, 495) << "33 arrivals";
    EXPECT_FLOAT_EQ(Prediction::popularity_rate, 1.5f);
    EXPECT_FALSE(Prediction::IsMaxGold());
}

TEST_F(CafeMoneyPredictionTest, AFullBoxOrANonPayingMenuPredictsNothing) {
    struct Case {
        int32_t gold;
        std::vector<int32_t> menu;
    };
    const Case cases[] = {{1000, {10}}, {1500, {10}}, {0, {}}, {0, {20}}};
    for (const Case& c : cases) {
        Cafe(c.gold, 0, c.menu);
        int32_t seconds = -1;
        EXPECT_FALSE(Prediction::predictOfflineFullTime(seconds)) << c.gold << " " << c.menu.size();
        EXPECT_EQ(seconds, 0);
        EXPECT_EQ(Prediction::IsMaxGold(), c.gold >= 1000);
    }
}

TEST_F(CafeMoneyPredictionTest, APopularEventBringsItsGroupAndRatios) {
    // Popularity 5: group 41 (guest 7002 and a guest without a row, equal weights), main courses
    // priced 60 x (0.5 + 0 + 1) = 90; 7002 orders 2 at 0.25: 45 a visit, half of the weight.
    Cafe(0, 5);
    float average = 0;
    std::map<uint32_t, std::shared_ptr<Prediction::Customer>> customers;
    Prediction::deluxe_rate = 0;
    Prediction::everytime_average_cost(*TemplateManager::GetInstance()->GetCGROUPById(41),
                                       {Prediction::PriceRatio(Prediction::PriceType::FoodType, 2, 0.5f)}, average, customers);
    EXPECT_FLOAT_EQ(average, 22.5f);
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers.begin()->second->foods.at(0).price, 90u);
    int32_t seconds = 0;
    EXPECT_TRUE(Prediction::predictOfflineFullTime(seconds));
    EXPECT_EQ(seconds, static_cast<int32_t>(10.0f * 1.5f * 44.0f)) << "1000 / 22.5 = 44 arrivals";
    auto cafe = std::make_shared<pb::PBCafeData>(*mCafe->GetPBCafeData());
    cafe->popularity = 6;  // no such event
    mCafe->SetPBCafeData(cafe);
    EXPECT_FALSE(Prediction::predictOfflineFullTime(seconds));
    EXPECT_EQ(seconds, 0);
}

}  // namespace
