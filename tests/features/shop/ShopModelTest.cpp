// The shop model: the tabs it builds from the goods tables, the buy records and the purchase
// answer, opening the shop, and the red dots with their stored times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "support/Journal.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/player/VIPModel.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/ShopTables.h"
#include "features/shop/ShopFixture.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopLocalPrefs.h"
#include "features/shop/ShopOpened.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/widgets/MsgBoxView.h"

namespace {

using namespace client;
using shoptest::ShopTest;
using testsupport::UInt32s;

// Feeds goods tables, pushes and purchase answers to the shop model and reads back its tabs,
// counts, notices, tips and boxes. Each test fills its tables and loads them before it asks for
// the shop. Seen times take a second path: HideRedPoint goes through ShopLocalPrefs into
// PlayerPrefs, under a key that ends in the account name. SetUp therefore fixes that name and
// clears both the stored text and the holder in memory, and TearDown drops the holder again so
// that no times pass to the next test.
class ShopModelTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        GameCore::SetUserName("bob");
        // Both have to go: a holder left in memory would still know times that the emptied storage
        // no longer has.
        engine::PlayerPrefs::DeleteAll();
        ShopLocalPrefs::DeleteSelf();
    }
    void TearDown() override {
        ShopLocalPrefs::DeleteSelf();
        ShopTest::TearDown();
    }
    // Adds a good at 10 coins. The types, ids and counts are parallel lists, one position for each
    // item in the good, so they must have the same length; newTimer 0 means it is never new.
    static void Token(testsupport::TableFixture& tables, uint32_t id, uint32_t label, uint32_t newTimer = 0,
                      UInt32s types = {74}, UInt32s ids = {12}, UInt32s counts = {1}) {
        tables.Table("shop_token.bytes")
            .AddRow({{1, 67u}, {2, id}, {3, 900u}, {6, types}, {7, ids}, {8, counts}, {9, 6u}, {10, 4u}, {11, 10u},
                     {16, label}, {17, 800u + label}, {20, newTimer}});
    }
};

// The cash rows give labels 30, 10 and 50 and the market rows 40 and 20, which merge into five
// tabs. Label 60 is missing because its one row has buy type 2.
TEST_F(ShopModelTest, TabsComeInAscendingLabelsAndCashTakesTheMarketPacksToo) {
    testsupport::TableFixture tables = Tables();
    // Cash rows: id 2, buy type 7, label 10. Only buy type 1 is sold here.
    for (auto [id, label] : {std::pair{1u, 30u}, {2u, 10u}, {3u, 50u}})
        tables.Table("cash.bytes").AddRow({{1, 65u}, {2, id}, {6, 6u}, {7, 1u}, {10, label}, {11, 700u + label}});
    tables.Table("cash.bytes").AddRow({{1, 65u}, {2, 4u}, {6, 6u}, {7, 2u}, {10, 60u}});
    // Market rows: id 2, price 5, label 9.
    for (auto [id, label] : {std::pair{1u, 40u}, {2u, 20u}})
        tables.Table("market.bytes").AddRow({{1, 30u}, {2, id}, {5, 60u}, {9, label}, {10, 700u + label}});
    tables.Text(720, "Packs");
    Load(tables);
    auto shop = Shop();
    ASSERT_EQ(shop->GetSubCategoryCount(ShopCategory::Cash), 5u);
    std::vector<uint32_t> labels;
    // The loop asks for one index more than there are tabs; past the end the id is 0, not an
    // error.
    for (uint32_t i = 0; i < 6; ++i) labels.push_back(shop->GetSubCategoryId(ShopCategory::Cash, i));
    EXPECT_EQ(labels, (std::vector<uint32_t>{10, 20, 30, 40, 50, 0}));
    EXPECT_EQ(shop->GetSubCategoryName(ShopCategory::Cash, 20), "Packs");
    // With three arguments the lookup goes by tab and position, and 30 is the market row's own
    // type. With two, as further down, it goes by template type and id.
    EXPECT_EQ(shop->GetShopItemData(ShopCategory::Cash, 20, 0)->templateType, 30u);
    EXPECT_EQ(shop->GetShopItemData(ShopCategory::Cash, 20, 1), nullptr);
    ASSERT_NE(shop->GetShopItemData(65, 3), nullptr);
    EXPECT_EQ(shop->GetShopItemData(65, 4), nullptr) << "a gift is no shop goods";
    EXPECT_EQ(shop->GetSubCategoryCount(ShopCategory::Token), 0u);
}

TEST_F(ShopModelTest, AYuanbaoRowAboveThePlayersVipLevelComesWithTheVipPush) {
    testsupport::TableFixture tables = Tables();
    // Yuanbao rows: id 2, vip level 6, price 11, label 17. Ids 2 and 3 are the month cards.
    for (auto [id, vip] : {std::pair{1u, 0u}, {2u, 0u}, {5u, 3u}})
        tables.Table("shop_yuanbao.bytes").AddRow({{1, 66u}, {2, id}, {6, vip}, {11, 10u}, {17, 301u}});
    Load(tables);
    auto vip = ModelManager::GetRequired<VIPModel>();
    auto push = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
    push->level = 2;
    vip->OnPBVipDataNOTIFY(push);
    auto shop = Shop();
    // At level 2 the row for level 3 is held back and id 2 is left out as a month card, so id 1
    // stands alone.
    ASSERT_EQ(shop->GetShopItemDataCount(ShopCategory::Yuanbao, 301), 1u);
    // The journal starts after the first push and the first read, so it holds only what the second
    // push sets off.
    Journal(*shop, "Shop");
    push = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
    push->level = 3;
    vip->OnPBVipDataNOTIFY(push);
    EXPECT_EQ(Calls({"Shop"}), std::vector<std::string>{"Shop 3"});
    ASSERT_EQ(shop->GetShopItemDataCount(ShopCategory::Yuanbao, 301), 2u);
    EXPECT_EQ(shop->GetShopItemData(ShopCategory::Yuanbao, 301, 1)->id, 5u);
}

TEST_F(ShopModelTest, SoldOutGoodsMoveBehindTheOthersAtTheNextRebuild) {
    testsupport::TableFixture tables = Tables();
    // Each good may be bought twice in its cycle, so the two bought below use up good 1.
    for (uint32_t id : {1u, 2u, 3u})
        tables.Table("shop_token.bytes")
            .AddRow({{1, 67u}, {2, id}, {9, 6u}, {10, 4u}, {11, 10u}, {13, 1u}, {14, 2u}, {16, 1u}});
    Load(tables);
    auto shop = Shop();
    Bought(67, 1, 2);
    EXPECT_EQ(shop->GetShopItemData(ShopCategory::Token, 1, 0)->id, 1u) << "a purchase does not re-sort";
    shop->RebuildAllShopItemData();
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < 3; ++i) ids.push_back(shop->GetShopItemData(ShopCategory::Token, 1, i)->id);
    // Goods 2 and 3 keep their order between themselves; only the used-up good changes place.
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(shop->GetCanBuyTimes(shop->GetShopItemData(67, 1)), 0u);
    EXPECT_EQ(shop->GetCanBuyTimes(shop->GetShopItemData(67, 2)), 2u);
}

TEST_F(ShopModelTest, AnInnerLinkOpensTheShopOnItsCategoryAndTab) {
    testsupport::TableFixture tables = Tables();
    Load(tables);
    // This test adds no ornament goods, so the tab number 2 has to come from the link itself.
    ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(InnerLinkType::SHOP_ORNAMENT, 2));
    auto param = shoptest::OpenedShopParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Category, ShopCategory::Ornament);
    EXPECT_EQ(param->SubCategory, 2u);
    EXPECT_FALSE(param->ShopCloseCallback);
}

TEST_F(ShopModelTest, AFundBuyRecordReachesTheFundsBeforeItIsStored) {
    testsupport::TableFixture tables = Tables();
    Load(tables);
    auto shop = Shop();
    Journal(*shop, "Shop");
    // Cleared after the journal is attached, so calls from loading and setting up are not counted
    // with the two pushes.
    testsupport::Journal::Clear();
    Bought(65, 9, 1);
    Bought(65, 11, 1);
    // The fund model takes the bought state from the fund data, not from this record.
    EXPECT_EQ(Calls({"Shop"}), (std::vector<std::string>{"Shop 1", "Shop 1"}));
    EXPECT_EQ(shop->GetRecordBuyTimes(65, 9), 1u);
    // A push brings records to add or update and is not a full list, so one with no entries must
    // leave the earlier counts alone.
    shop->OnShopBuyRecordNotify(std::make_shared<tvrprotocol::PBShopBuyRecordNOTIFY>());
    EXPECT_EQ(shop->GetRecordBuyTimes(65, 9), 1u) << "an empty push removes nothing";
}

TEST_F(ShopModelTest, ASuccessfulOrnamentPurchaseShowsOneTipPerOrnamentAndNoBox) {
    testsupport::TableFixture tables = Tables();
    // Type 9 marks the ornaments in this good; the item 74/12 between them must get no tip.
    Token(tables, 1, 1, 0, {9, 74, 9}, {501, 12, 502}, {2, 1, 3});
    Token(tables, 2, 1);
    // Ornament rows: id 2, name 3.
    tables.Table("ornament.bytes").AddRow({{2, 501u}, {3, 611u}});
    tables.Table("ornament.bytes").AddRow({{2, 502u}, {3, 612u}});
    tables.Text(611, "Lamp").Text(612, "Table").Text(491, "{0} x{1} (+{2})").Text(251, "Done");
    Load(tables);
    auto ack = std::make_shared<tvrprotocol::PBShopBuyACK>();
    ack->category = 67;
    ack->id = 1;
    ack->num = 2;
    ack->deluxe = 7;
    Shop()->OnShopBuyAck(ack);
    // Each tip multiplies the count in the good by the number bought: 2 × 2 = 4 lamps and 3 × 2 =
    // 6 tables. The 7 is repeated in both tips and is not shared out.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Lamp x4 (+7)", "Table x6 (+7)"}));
    EXPECT_EQ(OkBox(), "<none>");
    // The same answer now names good 2, which holds no ornament, so the success text goes to a
    // box.
    ack->id = 2;
    Shop()->OnShopBuyAck(ack);
    EXPECT_EQ(OkBox(), "Done");
}

TEST_F(ShopModelTest, AnOrnamentTipCountsTheWholeProductOfAServersLargeNumber) {
    // 3 ornaments a good times 2^31 goods bought pass 32 bits: the tip shows the whole count.
    testsupport::TableFixture tables = Tables();
    Token(tables, 1, 1, 0, {9}, {501}, {3});
    tables.Table("ornament.bytes").AddRow({{2, 501u}, {3, 611u}});
    tables.Text(611, "Lamp").Text(491, "{0} x{1} (+{2})");
    Load(tables);
    auto ack = std::make_shared<tvrprotocol::PBShopBuyACK>();
    ack->category = 67;
    ack->id = 1;
    // 3 × 2,147,483,648 is 6,442,450,944; kept in 32 bits it would come out as 2,147,483,648. The
    // deluxe field stays unset and shows as +0.
    ack->num = 2147483648u;
    Shop()->OnShopBuyAck(ack);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Lamp x6442450944 (+0)"}));
}

TEST_F(ShopModelTest, AFailedPurchaseShowsItsErrorTextOrNothingWithoutARow) {
    testsupport::TableFixture tables = Tables();
    tables.Table("error_code.bytes").AddRow({{2, 1u}, {3, 40u}, {4, 0u}, {5, 750u}});
    tables.Table("error_code.bytes").AddRow({{2, 2u}, {3, 41u}, {4, 0u}});
    tables.Text(750, "Sold out");
    Load(tables);
    auto shop = Shop();
    std::vector<std::vector<uint32_t>> told;
    shop->AddDelegate("probe", [&](int32_t type, std::any p) {
        // The pointer form of any_cast gives null for another payload type, so notices that carry
        // something else are passed over without an exception.
        if (auto* v = std::any_cast<std::vector<uint32_t>>(&p); v && type == 2) told.push_back(*v);
    });
    auto ack = std::make_shared<tvrprotocol::PBShopBuyACK>();
    // The code without a row goes first: OkBox reads whatever is queued, and after 41 or 40 a box
    // would already be there.
    ack->ret = 42;
    shop->OnShopBuyAck(ack);
    EXPECT_EQ(OkBox(), "<none>");
    ack->ret = 41;
    shop->OnShopBuyAck(ack);
    EXPECT_EQ(OkBox(), "41") << "no text: the number";
    ack->ret = 40;
    shop->OnShopBuyAck(ack);
    EXPECT_EQ(OkBox(), "Sold out");
    // The notice goes out for each failure, also for 42, which showed the player nothing.
    EXPECT_EQ(told, (std::vector<std::vector<uint32_t>>{{42}, {41}, {40}}));
}

TEST_F(ShopModelTest, SeeingATabHidesItsRedDotUntilNewerGoodsComeAndTheTimeIsStored) {
    testsupport::TableFixture tables = Tables();
    Timer(tables, 3, -60, 60);  // new since an hour
    Token(tables, 1, 1, 3);
    Token(tables, 2, 2);
    Load(tables);
    auto shop = Shop();
    // The dot is asked for at three levels: one tab, a whole category and the whole shop. One new
    // good in tab 1 is enough to light the upper two.
    EXPECT_TRUE(shop->IsShowRedPoint(ShopCategory::Token, 1));
    EXPECT_FALSE(shop->IsShowRedPoint(ShopCategory::Token, 2)) << "nothing new";
    EXPECT_TRUE(shop->IsShowRedPoint(ShopCategory::Token));
    EXPECT_TRUE(shop->IsShowRedPoint());
    EXPECT_FALSE(shop->IsShowRedPoint(ShopCategory::Cash));
    shop->HideRedPoint(ShopCategory::Token, 2);
    // Tab 2 had no dot, so hiding it stores nothing and the fallback "-" comes back.
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserPrefsModel::PrefsKeyShopSubCategoryRedPoint(), "-"), "-");
    shop->HideRedPoint(ShopCategory::Token, 1);
    EXPECT_FALSE(shop->IsShowRedPoint(ShopCategory::Token, 1));
    EXPECT_FALSE(shop->IsShowRedPoint());
    // The stored form is the category name, a bar, then label and time joined by dashes, with a
    // semicolon to close the category.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefsKeyShopSubCategoryRedPointbob", ""),
              "Token|1-" + std::to_string(kNow) + ";");
    // Read back by a fresh holder, as at the next start.
    ShopLocalPrefs::DeleteSelf();
    // The holder was dropped just before, so this time can only come from the stored text.
    EXPECT_EQ(ShopLocalPrefs::GetInstance()->GetTimeStampRecord(ShopCategory::Token, 1), kNow);
    EXPECT_FALSE(shop->IsShowRedPoint(ShopCategory::Token, 1));
}

TEST_F(ShopModelTest, GoodsNewWithoutAnEndShowTheDotUntilTheTabIsSeen) {
    testsupport::TableFixture tables = Tables();
    // New since an hour, with no end to the window.
    tables.Table("timer.bytes").AddRow({{2, 4u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, E8(-60)}});
    Token(tables, 1, 1, 4);
    Load(tables);
    auto shop = Shop();
    EXPECT_TRUE(shop->IsShowRedPoint(ShopCategory::Token, 1));
    // The time recorded is now, an hour after the goods became new, so the dot stays down even
    // though the window never closes.
    shop->HideRedPoint(ShopCategory::Token, 1);
    EXPECT_FALSE(shop->IsShowRedPoint(ShopCategory::Token, 1));
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefsKeyShopSubCategoryRedPointbob", ""), "Token|1-" + std::to_string(kNow) + ";");
}

TEST_F(ShopModelTest, EachAccountKeepsItsOwnSeenTimes) {
    auto* prefs = ShopLocalPrefs::GetInstance();
    prefs->RecordTimeStamp(ShopCategory::Token, 1);
    GameCore::SetUserName("ann");
    // The same holder object is used across the change of account, so it has to follow the current
    // name and not keep the times it already has in memory.
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Token, 1), 0) << "bob's time is not ann's";
    prefs->RecordTimeStamp(ShopCategory::Cash, 101);
    // The whole text is compared, so a Token entry carried over from the first account would show
    // here.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefsKeyShopSubCategoryRedPointann", ""), "Cash|101-" + std::to_string(kNow) + ";");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefsKeyShopSubCategoryRedPointbob", ""), "Token|1-" + std::to_string(kNow) + ";");
    GameCore::SetUserName("bob");
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Token, 1), kNow);
}

TEST_F(ShopModelTest, AStoredPieceThatDoesNotParseKeepsOnlyItsGoodPairs) {
    // Set before the first GetInstance, because SetUp dropped the holder and the next one reads
    // this text. Numbers are taken two by two: 1 with abc is dropped as a pair, and 3 with 200 and
    // 5 with 7 still line up.
    engine::PlayerPrefs::SetString("PrefsKeyShopSubCategoryRedPointbob", "Token|1-abc-3-200-5-7;Nothing|4-5;Cash|101-30;Cash");
    auto* prefs = ShopLocalPrefs::GetInstance();
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Token, 1), 0);
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Token, 3), 200);
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Token, 5), 7);
    // The last piece, "Cash" without a bar, must not wipe the pair read from the earlier Cash
    // piece.
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Cash, 101), 30);
    // The pair 4-5 belongs to a category name that is not known, so it must not end up under a
    // neighbouring one.
    EXPECT_EQ(prefs->GetTimeStampRecord(ShopCategory::Cash, 4), 0);
    // Written back in category order with every pair.
    prefs->RecordTimeStamp(ShopCategory::Ornament, 2);
    // Writing rebuilds the whole text from what was understood, so the unreadable pair and the
    // unknown category are gone from storage.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefsKeyShopSubCategoryRedPointbob", ""),
              "Token|3-200-5-7;Cash|101-30;Ornament|2-" + std::to_string(kNow) + ";");
}

TEST_F(ShopModelTest, BuyingOrnamentsBeyondTheirMaximumAsksFirstAndBuysOnlyOnYes) {
    testsupport::TableFixture tables = Tables();
    // One good holds two of ornament 501 next to an item that is no ornament, so the amount bought
    // is multiplied by 2 before it is held against the maximum of 3.
    Token(tables, 1, 1, 0, {74, 9}, {12, 501}, {1, 2});
    Token(tables, 2, 1, 0, {9}, {502}, {1});
    // Ornament rows: id 2, maximum 19. None is owned.
    tables.Table("ornament.bytes").AddRow({{2, 501u}, {19, 3u}});
    tables.Table("ornament.bytes").AddRow({{2, 502u}, {19, 3u}});
    tables.Text(599, "Some ornaments will be recycled.");
    Load(tables);
    auto shop = Shop();
    int bought = 0;
    EXPECT_FALSE(shop->OnPreBuyCheckOrnament(shop->GetShopItemData(67, 1), 1, [&] { ++bought; })) << "2 of 3";
    // Three of good 2 make exactly 3, which still fits; the question comes only beyond the
    // maximum.
    EXPECT_FALSE(shop->OnPreBuyCheckOrnament(shop->GetShopItemData(67, 2), 3, [&] { ++bought; })) << "3 of 3";
    // False means that nothing was asked and the callback was not run, which leaves the purchase
    // to the caller. True means the callback now waits for the answer.
    EXPECT_EQ(bought, 0) << "the caller buys at once";
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // 2 × 2 = 4 passes the maximum of 3, so a box is queued; the loop answers no first and
        // then yes.
        EXPECT_TRUE(shop->OnPreBuyCheckOrnament(shop->GetShopItemData(67, 1), 2, [&] { ++bought; })) << "4 of 3";
        EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(yes));
    }
    // The no must not run the callback and the yes must run it once, so both rounds together give
    // 1.
    EXPECT_EQ(bought, 1);
}

}  // namespace

namespace shoptest {
namespace {

// Each row holds a different number in its label field, so a mix-up between types would show. The
// fund row has a name of its own, 17, which must not be returned.
TEST(ShopLabelNameKeyTest, EachSellableRowGivesItsLabelFieldAndAnyOtherRowNone) {
    tvrtemplate::SHOP_YUANBAO yuanbao;
    yuanbao.txt_label_order_name = 11;
    tvrtemplate::SHOP_TOKEN token;
    token.txt_label_order_name = 12;
    tvrtemplate::SHOP_ORNAMENT ornament;
    ornament.txt_label_order_name = 13;
    tvrtemplate::CASH cash;
    cash.txt_label_order_name = 14;
    tvrtemplate::MARKET market;
    market.txt_label_order_name = 15;
    tvrtemplate::SHOPSUBSCRIPTION subscription;
    subscription.txt_goods_label_name = 16;
    tvrtemplate::FUNDS other;
    other.txt_fund_name = 17;
    // The rows are handed over as pointers to their common base, so the function has to find the
    // real type itself, and the null entry checks that it copes without a row.
    const std::pair<const tvrtemplate::TableRecord*, uint32_t> cases[] = {
        {&yuanbao, 11}, {&token, 12}, {&ornament, 13}, {&cash, 14}, {&market, 15}, {&subscription, 16}, {&other, 0}, {nullptr, 0}};
    for (const auto& [row, key] : cases) EXPECT_EQ(client::ShopModel::GetLabelNameKey(row), key) << key;
}

}  // namespace
}  // namespace shoptest
