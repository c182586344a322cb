// The month cards' model: the two cards the yuanbao shop sells, the days a notice leaves them,
// their privileges for the privilege model, and the purchase's yes/no on the yuanbao at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "features/player/PrivilegeModel.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/ShopFixture.h"
#include "protocol/messages/ShopMessages.h"

namespace shoptest {
namespace {

using namespace client;

// Feeds month card notices to the model and checks the days, privileges and affordability that
// follow. SetUp loads two goods that sell cards 1 and 2, and a card 7 that no good sells, so a
// test can tell cards known from the shop from those a notice brings. Notify builds the list from
// seconds relative to kNow and calls the model's handler directly; Cards and PrivilegeIds then
// read the state the notices have left. That state builds up within a test, so the order of
// notices matters.
class MonthCardModelTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        testsupport::TableFixture tables = Tables();
        // SHOP_YUANBAO: 2 id, 9 products, 11 price; goods 2 and 3 sell cards 1 and 2 for 30 and 98.
        tables.Table("shop_yuanbao.bytes").AddRow({{2, 2u}, {9, UInt32s{1}}, {11, 30u}});
        tables.Table("shop_yuanbao.bytes").AddRow({{2, 3u}, {9, UInt32s{2}}, {11, 98u}});
        // MCARD: 2 id, 6 days, 14 privileges. Card 7 is sold by no good.
        tables.Table("mcard.bytes").AddRow({{2, 1u}, {6, 30u}, {14, UInt32s{11, 12}}});
        tables.Table("mcard.bytes").AddRow({{2, 2u}, {6, 30u}, {14, UInt32s{21}}});
        tables.Table("mcard.bytes").AddRow({{2, 7u}, {6, 5u}, {14, UInt32s{71}}});
        // GetActivatedPrivileges gives rows, not ids, so each privilege a card lists needs a row
        // here.
        for (uint32_t id : {11u, 12u, 21u, 71u}) tables.Table("privilege.bytes").AddRow({{2, id}, {4, 1u}});
        Load(tables);
    }
    static std::shared_ptr<MonthCardModel> Cards() { return ModelManager::GetRequired<MonthCardModel>(); }
    static void Notify(const std::vector<std::pair<uint32_t, int64_t>>& cards) {
        std::vector<std::shared_ptr<tvrprotocol::PBMonthCard>> list;
        for (auto [id, left] : cards) {
            list.push_back(std::make_shared<tvrprotocol::PBMonthCard>());
            list.back()->id = id;
            // The sum is taken as a signed number before the cast, so a left of -5 is an end five
            // seconds ago.
            list.back()->end_time = static_cast<uint32_t>(kNow + left);
        }
        Cards()->OnMonthCardsNotify(&list);
    }
    static std::vector<uint32_t> PrivilegeIds() {
        std::vector<uint32_t> ids;
        for (const auto* row : Cards()->GetActivatedPrivileges()) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(MonthCardModelTest, DaysLeftCountEveryStartedDayFromNow) {
    struct Case {
        int64_t left;
        uint32_t days;
    };
    // Days round up: 86400 seconds are 1 day and one second more makes 2. An end at or before now
    // gives 0, and 40 days stay 40 although the card's row says 30.
    const Case cases[] = {{1, 1}, {86400, 1}, {86401, 2}, {30 * 86400, 30}, {0, 0}, {-5, 0}, {40 * 86400, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Notify({{1, c.left}});
        ASSERT_NE(Cards()->GetCard(1), nullptr);
        EXPECT_EQ(Cards()->GetCard(1)->DaysLeft, c.days) << "a notice's count is not held to the card's days";
        EXPECT_EQ(Cards()->HasBought(1), c.days != 0);
    }
}

TEST_F(MonthCardModelTest, TheShopsTwoCardsAreKnownFromTheStartAndANoticeKeepsUnnamedOnes) {
    ASSERT_EQ(Cards()->CardList.size(), 2u);
    EXPECT_EQ(Cards()->GetCard(2)->Price(), 98u);
    EXPECT_FALSE(Cards()->HasBought(1));
    EXPECT_FALSE(Cards()->HasBought(99));
    Notify({{1, 86400}, {2, 86400}});
    // Names card 2 alone: its days go from 1 to 3, while card 1 keeps its 1 day and so its
    // privileges 11 and 12.
    Notify({{2, 3 * 86400}});
    EXPECT_EQ(Cards()->GetCard(1)->DaysLeft, 1u) << "a card the notice does not name keeps its days";
    EXPECT_EQ(Cards()->GetCard(2)->DaysLeft, 3u);
    EXPECT_EQ(PrivilegeIds(), (std::vector<uint32_t>{11, 12, 21})) << "the row-2 card's first";
    EXPECT_TRUE(ModelManager::GetRequired<PrivilegeModel>()->HasPrivilege(21u)) << "the privilege model rebuilt";
}

TEST_F(MonthCardModelTest, ACardOnlyANoticeNamesCountsWhileItRuns) {
    int notices = 0;
    Cards()->AddDelegate("month-card-test", [&](int32_t ty, std::any) { notices += ty == 0; });
    Notify({{7, 10 * 86400}});
    ASSERT_NE(Cards()->GetCard(7), nullptr);
    EXPECT_EQ(Cards()->GetCard(7)->DaysLeft, 10u);
    EXPECT_EQ(Cards()->GetCard(7)->Price(), 0u) << "no good sells it";
    EXPECT_EQ(PrivilegeIds(), (std::vector<uint32_t>{71}));
    // A null list still counts as a notice to the delegate, hence 2, but leaves card 7's 10 days
    // alone.
    Cards()->OnMonthCardsNotify(nullptr);
    EXPECT_EQ(notices, 2) << "an absent list still tells the views";
    EXPECT_EQ(Cards()->GetCard(7)->DaysLeft, 10u);
    Notify({{7, 0}});
    EXPECT_TRUE(PrivilegeIds().empty());
}

TEST_F(MonthCardModelTest, ACardIsAffordableWithYuanbaoAtLeastItsPrice) {
    struct Case {
        uint32_t yuanbao;
        bool can;
    };
    // The price of card 1 is 30, so 29, 30 and 31 cover both sides of the limit and the limit
    // itself.
    for (const Case& c : {Case{30, true}, Case{29, false}, Case{31, true}}) {
        SCOPED_TRACE(c.yuanbao);
        auto role = Role();
        role->yuanbao = c.yuanbao;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        EXPECT_EQ(Cards()->CanBuy(1), c.can);
    }
    // An id no card has is refused, though 31 yuanbao are at hand.
    EXPECT_FALSE(Cards()->CanBuy(99));
}

}  // namespace
}  // namespace shoptest
