// The shop's goods record: what it takes from each goods table, its sale and new windows, the
// limit line, and the buy checks against the player's money and the server's buy records.
#include <gtest/gtest.h>

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/global/TemplateConst.h"
#include "features/shop/ShopFixture.h"
#include "features/shop/ShopItemData.h"

namespace {

using namespace client;
using shoptest::ShopTest;
using testsupport::UInt32s;

class ShopItemDataTest : public ShopTest {
protected:
    // Token rows: id 2, price 9 to 11 (coins), sale timer 12, limit cycle 13 and count 14,
    // label 16, new timer 20.
    struct Token {
        uint32_t id, saleTimer = 0, cycle = 0, limit = 0, newTimer = 0;
    };
    void LoadTokens(const std::vector<Token>& rows) {
        testsupport::TableFixture tables = Tables();
        Timer(tables, 1, 30, 600);      // opens in 30 minutes
        Timer(tables, 2, 90000, 90060);  // opens in 1,500 hours
        Timer(tables, 3, -60, 60);      // open now
        for (const Token& t : rows)
            tables.Table("shop_token.bytes")
                .AddRow({{1, 67u}, {2, t.id}, {3, 900u}, {6, UInt32s{74}}, {7, UInt32s{12}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u},
                         {11, 100u}, {12, t.saleTimer}, {13, t.cycle}, {14, t.limit}, {16, 1u}, {20, t.newTimer}});
        tables.Table("cash.bytes").AddRow({{1, 65u}, {2, 7u}, {6, 6u}, {7, 1u}, {10, 101u}, {13, 5u}});
        tables.Text(900, "Drink").Text(244, "{0} for ever").Text(246, "{0} today").Text(250, "In {0} h");
        Load(tables);
        GiveRole();
    }
    static std::shared_ptr<ShopItemData> Row(uint32_t id) {
        if (auto* row = TemplateManager::GetInstance()->GetShopToken(id)) return ShopItemData::Create(row);
        return nullptr;
    }
};

TEST_F(ShopItemDataTest, TheSaleAndNewWindowsAndTheLimitLineFollowTheRow) {
    LoadTokens({{1}, {2, 1}, {3, 2}, {4, 0, 1, 3}, {5, 0, 0, 2}, {6, 0, 3, 0}, {7, 0, 0, 0, 3}});
    Bought(67, 4, 3);
    struct Case {
        uint32_t id;
        bool onSale, isNew, limited;
        std::string limitLine;
    };
    const Case cases[] = {
        {1, true, false, false, ""},         // no timers: always on sale, never new
        {2, false, false, false, "In 1 h"},  // 30 minutes to go count as one hour
        {3, false, false, false, "In 999 h"},
        {4, true, false, true, "0 today"},  // limit 3 a day, 3 bought
        {5, true, false, true, "2 for ever"},  // cycle 0 is a lifetime limit
        {6, true, false, false, ""},           // count 0: no limit, whatever the cycle
        {7, true, true, false, ""},            // inside its new window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto item = Row(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsInSaleTime(), c.onSale);
        EXPECT_EQ(item->IsInNewTimer(), c.isNew);
        EXPECT_EQ(item->IsLimitBuy(), c.limited);
        EXPECT_EQ(item->GetLimitText(), c.limitLine);
    }
    auto item = Row(1);
    EXPECT_EQ(item->name, "Drink");
    EXPECT_EQ(item->priceType, 6u);
    EXPECT_EQ(item->priceId, 4u);
    EXPECT_EQ(item->priceCount, 100u);
    ASSERT_EQ(item->itemList.size(), 1u);
    EXPECT_EQ(item->itemList[0].type, 74u);
    EXPECT_EQ(item->itemList[0].id, 12u);
    EXPECT_EQ(item->itemList[0].count, 1u);
}

TEST_F(ShopItemDataTest, TheBuyChecksWeighTheLimitAndTheMoneyApart) {
    LoadTokens({{1}, {4, 0, 1, 3}});
    Bought(67, 4, 3);
    auto limited = Row(4);
    EXPECT_EQ(limited->GetLimitBuyTimes(), 0u);
    EXPECT_FALSE(limited->CanBuy(1, true, false)) << "none left";
    EXPECT_TRUE(limited->CanBuy(1, false, false)) << "400 coins pay 100";
    auto free = Row(1);
    EXPECT_TRUE(free->CanBuy(4, true, false));
    EXPECT_FALSE(free->CanBuy(5, true, false)) << "500 coins needed";
    EXPECT_TRUE(free->CanBuy(0, true, false));
    // 42,949,673 × 100 passes 2^32: counted in 32 bits the cost would be 4 coins.
    EXPECT_FALSE(free->CanBuy(42949673u, false, false));
    // A limit below what was bought (a lowered limit) leaves none, not a wrapped-round count.
    Bought(67, 4, 5);
    EXPECT_EQ(limited->GetLimitBuyTimes(), 0u);
    EXPECT_EQ(Shop()->GetCanBuyTimes(limited), 0u);
    EXPECT_FALSE(limited->CanBuy(1, true, false));
    EXPECT_EQ(limited->GetLimitText(), "0 today");
}

TEST_F(ShopItemDataTest, ACashRowHasALimitCountButNoLimitAndAlwaysPasses) {
    LoadTokens({});
    auto cash = ShopItemData::Create(TemplateManager::GetInstance()->GetCash(7));
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->IsLimitBuy());
    EXPECT_TRUE(cash->IsRequireLimitCount());
    EXPECT_EQ(cash->GetTotalLimitedCount(), 4294967295u);
    EXPECT_TRUE(cash->CanBuy(1000, true, false));
    EXPECT_EQ(cash->costIcon, 0u);
    EXPECT_EQ(cash->priceType, 0u);
}

TEST_F(ShopItemDataTest, TheEndOfTheSaleIsExclusiveAndTheEndOfNewInclusive) {
    LoadTokens({});
    ShopItemData item;
    item.saleStartTime = kNow - 10;
    item.saleEndTime = kNow;
    item.redPointStartTime = kNow - 10;
    item.redPointEndTime = kNow;
    EXPECT_FALSE(item.IsInSaleTime());
    EXPECT_TRUE(item.IsInNewTimer());
    item.redPointStartTime = kNow + 1;
    EXPECT_FALSE(item.IsInNewTimer()) << "not started";
}

TEST_F(ShopItemDataTest, AnUnknownTableIsLoggedAndLetThrough) {
    LoadTokens({});
    ShopItemData item;
    item.templateType = 12;
    EXPECT_TRUE(item.CanBuy(1, true, false));
    EXPECT_EQ(Errors("ShopItemData.CanBuy: Unknown templateType 12"), 1);
}

}  // namespace
