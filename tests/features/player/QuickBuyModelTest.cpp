// The quick-buy model: prices by today's count, the daily maxima, whether the cash is enough, and
// the counts kept in the role record.
#include <gtest/gtest.h>

#include "core/ModelManager.h"
#include "features/player/PlayerFixture.h"
#include "features/player/QuickBuyModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/RoleMessages.h"

namespace {

using namespace client;
using playertest::PlayerTest;

// LoadRows has to come first in a test, because the prices, amounts and maxima are read from its
// tables. LogIn is needed where cash or today's counts matter, and SetVipLevel where the VIP extra
// does. Prices and maxima are static calls on the model, while the affordability checks and the
// counts go through the shared instance that ModelManager hands out, which works on the role
// record held by UserDataModel.
class QuickBuyModelTest : public PlayerTest {
protected:
    // The purchase rows, a VIP level 1 whose privilege adds `vipExtra` stamina purchases.
    void LoadRows(bool withRows = true, uint32_t vipExtra = 2) {
        testsupport::TableFixture tables = Tables();
        // The table is created even when withRows is false, so the missing-row test runs against a
        // global table that exists but holds none of these rows.
        auto& global = tables.Table("global.bytes");
        if (withRows) {
            // Field 2 is the row id, field 3 a single number and field 5 a list. Rows 20 and 22
            // give the amount per purchase (60 stamina, 5 spirit), rows 21 and 23 the price lists,
            // and row 65 the 30 that an item adds.
            global.AddRow().UInt32(2, 20).UInt32(3, 60);
            global.AddRow().UInt32(2, 21).UInt32List(5, {10, 20, 40});
            global.AddRow().UInt32(2, 22).UInt32(3, 5);
            global.AddRow().UInt32(2, 23).UInt32List(5, {15, 25, 35, 45});
            global.AddRow().UInt32(2, 65).UInt32(3, 30);
            global.AddRow().UInt32(2, 122).UInt32(3, 3);
        }
        // The list in field 8 names the privileges of the level, so the 12 here must match the id
        // of the privilege row added next; otherwise level 1 would bring no extra purchases.
        tables.Table("vip.bytes").AddRow().UInt32(2, 1).UInt32(5, 100).UInt32List(8, {12});
        tables.Table("privilege.bytes").AddRow().UInt32(2, 12).UInt32(3, 1102).UInt32(4, 2).UInt32(5, vipExtra).UInt32(6, 1);
        tables.Text(1102, "Extra purchases");
        Load(tables);
    }
    // The level goes in through the handler of the server push, so the model takes it the way it
    // does in play.
    void SetVipLevel(uint32_t level) {
        auto push = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
        push->level = level;
        ModelManager::GetRequired<VIPModel>()->OnPBVipDataNOTIFY(push);
    }
    // A role record with this cash and these counts of today's purchases.
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> LogIn(uint32_t cash, uint32_t staminaTimes, uint32_t spiritTimes) {
        auto role = Role();
        role->cash = cash;
        role->stamina->today_buy_times = staminaTimes;
        role->spirit->today_buy_times = spiritTimes;
        // The model keeps this very object and not a copy, so a test can read the returned pointer
        // to see what the quick-buy model wrote.
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        return role;
    }
    static std::shared_ptr<QuickBuyModel> Model() { return ModelManager::GetRequired<QuickBuyModel>(); }
};

TEST_F(QuickBuyModelTest, PricesFollowTheListByPositionAndReadZeroPastItsEnd) {
    LoadRows();
    struct Case {
        int32_t index;
        uint32_t stamina, spirit;
    };
    // The index is the number of purchases already made. Index 3 is past the three stamina prices
    // and reads 0 but is still the fourth spirit price, 45. The -1 checks that a negative index
    // also reads 0 instead of reaching outside the list.
    for (const Case& c : {Case{0, 10, 15}, Case{1, 20, 25}, Case{2, 40, 35}, Case{3, 0, 45}, Case{4, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(QuickBuyModel::GetStaminaPrice(c.index), c.stamina) << "index " << c.index;
        EXPECT_EQ(QuickBuyModel::GetSpiritPrice(c.index), c.spirit) << "index " << c.index;
    }
    EXPECT_EQ(QuickBuyModel::GetStaminaCountPerTime(), 60u);
    EXPECT_EQ(QuickBuyModel::GetSpiritCountPerTime(), 5u);
    EXPECT_EQ(QuickBuyModel::GetItemAddStaminaCount(), 30u);
    EXPECT_EQ(QuickBuyModel::GetItemAddSpiritCount(), 30u) << "the same row as stamina";
}

TEST_F(QuickBuyModelTest, TheStaminaMaximumAddsTheVipExtraAndTheSpiritMaximumIsThePriceListLength) {
    LoadRows();
    EXPECT_EQ(QuickBuyModel::GetMaxBuyStaminaTimes(), 3u);
    SetVipLevel(1);
    // 3 purchases without VIP plus the 2 that privilege 12 adds by default.
    EXPECT_EQ(QuickBuyModel::GetMaxBuyStaminaTimes(), 5u);
    EXPECT_EQ(QuickBuyModel::GetMaxBuySpiritTimes(), 4) << "no VIP extra for spirit";
}

TEST_F(QuickBuyModelTest, MissingRowsReadAsZero) {
    LoadRows(false);
    // With no cash at all the checks below can pass only because the missing prices read as 0, and
    // 0 cash covers a price of 0.
    LogIn(0, 0, 0);
    EXPECT_EQ(QuickBuyModel::GetStaminaPrice(0), 0u);
    EXPECT_EQ(QuickBuyModel::GetSpiritCountPerTime(), 0u);
    EXPECT_EQ(QuickBuyModel::GetItemAddStaminaCount(), 0u);
    EXPECT_EQ(QuickBuyModel::GetMaxBuyStaminaTimes(), 0u);
    EXPECT_EQ(QuickBuyModel::GetMaxBuySpiritTimes(), 0);
    EXPECT_TRUE(Model()->CanBuyStamina()) << "a price of 0 is always payable";
    EXPECT_TRUE(Model()->CanBuySpirit());
}

TEST_F(QuickBuyModelTest, TheCashMustReachThePriceOfTheNextPurchase) {
    LoadRows();
    struct Case {
        uint32_t cash, staminaTimes, spiritTimes;
        bool stamina, spirit;
    };
    // Each count picks the price of the next purchase. With 44 cash and counts 2 and 3 the prices
    // are 40 and 45, so stamina is payable and spirit is not. The pairs 10 and 9, and 45 and 44,
    // pin the comparison: cash equal to the price is enough, one less is not.
    for (const Case& c : {Case{10, 0, 0, true, false},  // stamina 10, spirit 15
                          Case{9, 0, 0, false, false},
                          Case{15, 0, 0, true, true},
                          Case{45, 2, 3, true, true},    // stamina 40, spirit 45
                          Case{44, 2, 3, true, false},
                          Case{39, 2, 3, false, false},
                          Case{0, 3, 4, true, true}}) {  // past the lists: price 0
        LogIn(c.cash, c.staminaTimes, c.spiritTimes);
        EXPECT_EQ(Model()->CanBuyStamina(), c.stamina) << c.cash << " cash, count " << c.staminaTimes;
        EXPECT_EQ(Model()->CanBuySpirit(), c.spirit) << c.cash << " cash, count " << c.spiritTimes;
    }
}

TEST_F(QuickBuyModelTest, CountsLiveInTheRoleRecordAndASetTellsTheListeners) {
    LoadRows();
    auto model = Model();
    std::vector<int32_t> events;
    model->AddDelegate("test", [&](int32_t type, std::any param) {
        events.push_back(type);
        EXPECT_FALSE(param.has_value());
    });
    EXPECT_EQ(model->AlreadyBuyTimesStamina(), 0u) << "no role record yet";
    // This has to run before LogIn, while there is no record to write to. The count of 1 read
    // after the login shows that the 2 was dropped and not kept for later.
    model->SetAlreadyBuyTimesStamina(2);
    EXPECT_EQ(model->AlreadyBuyTimesStamina(), 0u) << "a write without a role record is dropped";

    auto role = LogIn(100, 1, 2);
    EXPECT_EQ(model->AlreadyBuyTimesStamina(), 1u);
    EXPECT_EQ(model->AlreadyBuyTimesSpirit(), 2u);
    model->SetBuyTimesStamina(3);
    model->SetBuyTimesSpirit(4);
    // Read from the record itself and not through the model, which proves that the model stores no
    // counts of its own.
    EXPECT_EQ(role->stamina->today_buy_times, 3u);
    EXPECT_EQ(role->spirit->today_buy_times, 4u);
    // One event for each of the two SetBuyTimes calls. The dropped write and the login added none.
    EXPECT_EQ(events, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(role->stamina->value, 30u) << "the amounts are not this model's";
}

}  // namespace
