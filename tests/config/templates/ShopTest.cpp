// Shop tables: the subscription groupings by label, repeated ids, miss lines.
#include <array>

#include "config/tables/rows/ShopTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::CHANNEL_DATA;
using tvrtemplate::SHOPSUBSCRIPTION;
using TM = TemplateManager;

// Builds shop tables in memory, loads them and checks the TemplateManager's getters, above all the
// one that groups subscriptions by label. A grouping is worked out from the subscription index at
// the time of the call: the order of the index decides the order of labels and of ids, and
// goods_exist decides which ids are listed. The other tests run the same ids through all shop
// tables to show where a repeat or a miss is logged.
class ShopTables : public TablesTest {
protected:
    // Adds one subscription row, finding the column numbers by field name. The type is the same in
    // all rows, so the expected groups depend on id, label and goods_exist alone.
    void Subscription(uint32_t id, uint32_t label, uint32_t exist) {
        Table("shopsubscription.bytes")
            .AddRow()
            .UInt32(Col<SHOPSUBSCRIPTION>("type"), 93)
            .UInt32(Col<SHOPSUBSCRIPTION>("id"), id)
            .UInt32(Col<SHOPSUBSCRIPTION>("goods_label"), label)
            .UInt32(Col<SHOPSUBSCRIPTION>("goods_exist"), exist);
    }
    // The grouping as (label, ids on offer) in its order.
    static std::vector<std::pair<uint32_t, UInt32s>> Groups(
        const client::OrderedMap<uint32_t, TM::ShopSubscriptionsById>& byLabel) {
        // Flattens the nested ordered maps into lists, so that one comparison checks the order of
        // labels and the order of ids within each label.
        std::vector<std::pair<uint32_t, UInt32s>> out;
        for (const auto& [label, rows] : byLabel) out.emplace_back(label, Keys(rows));
        return out;
    }
};

TEST_F(ShopTables, SubscriptionGroupingsByLabel) {
    struct Case {
        const char* name;
        std::vector<std::array<uint32_t, 3>> rows;  // id, goods_label, goods_exist
        std::vector<std::pair<uint32_t, UInt32s>> groups;
    };
    // In "only 1 offers", row 1 has goods_exist 2 and is left out, row 2 is listed, and label 6
    // stays with no ids. In the repeated id case, the later row 1 carries label 6 but sits in the
    // first place, so label 6 comes before label 5.
    const Case cases[] = {
        {"offered", {{1, 5, 1}, {2, 5, 1}}, {{5, {1, 2}}}},
        {"off offer alone in its label", {{1, 5, 0}}, {{5, {}}}},
        {"label 0 is no group", {{1, 0, 1}}, {}},
        {"only 1 offers", {{1, 5, 2}, {2, 5, 1}, {3, 6, 0}}, {{5, {2}}, {6, {}}}},
        {"labels in the order of their first row, offered or not",
         {{4, 7, 0}, {2, 3, 1}, {9, 7, 1}, {1, 3, 1}},
         {{7, {9}}, {3, {2, 1}}}},
        {"a repeated id in its first place, with its later row's label",
         {{1, 5, 1}, {2, 5, 1}, {1, 6, 1}},
         {{6, {1}}, {5, {2}}}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of the case before must not remain, as the expected groups count this case's rows
        // alone.
        StartOver();
        for (const auto& [id, label, exist] : c.rows) Subscription(id, label, exist);
        TemplateManager& tm = Load();
        EXPECT_EQ(Groups(tm.GetShopSubscriptionDicByGoodsLabelType()), c.groups);
    }
}

TEST_F(ShopTables, EachGroupingIsNewAndHoldsTheManagersRows) {
    Subscription(1, 5, 1);
    TemplateManager& tm = Load();
    auto first = tm.GetShopSubscriptionDicByGoodsLabelType();
    ASSERT_NE(first.Find(5), nullptr);
    // Changes the returned grouping on both levels, adding an id within label 5 and a new label 8.
    // Neither may show up in the second grouping.
    first.Find(5)->TryAdd(2, {});
    first.TryAdd(8, {});
    auto second = tm.GetShopSubscriptionDicByGoodsLabelType();
    EXPECT_EQ(Groups(second), (std::vector<std::pair<uint32_t, UInt32s>>{{5, {1}}}));
    ASSERT_NE(second.Find(5), nullptr);
    // The maps are new but the rows are not. A change made to a row through a grouping would
    // therefore be seen by the manager's own getters.
    EXPECT_EQ(RowAt(*second.Find(5), 1), tm.GetShopSubscription(1));
}

TEST_F(ShopTables, RepeatedIdsByTable) {
    struct Case {
        const char* file;
        // True where the first row of an id stays and the repeat is logged. False where the later
        // row replaces it without a line.
        bool unique;
        TypeById get;
    };
    const Case cases[] = {
        {"shop.bytes", true, TypeOf(&TM::GetShopById)},
        {"shop_token.bytes", false, TypeOf(&TM::GetShopToken)},
        {"shop_yuanbao.bytes", false, TypeOf(&TM::GetShopYuanbao)},
        {"shop_ornament.bytes", false, TypeOf(&TM::GetShopOrnament)},
        {"market.bytes", false, TypeOf(&TM::GetMarket)},
        {"shopsubscription.bytes", false, TypeOf(&TM::GetShopSubscription)},
        {"cash.bytes", false, TypeOf(&TM::GetCash)},
        {"channel_data.bytes", false, TypeOf(&TM::GetChannelData)},
    };
    for (const Case& c : cases)
        for (const auto& [type, id] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 7}, {2, 3}, {3, 7}, {4, 9}})
            Table(c.file).AddRow().UInt32(1, type).UInt32(2, id);
    TemplateManager& tm = Load();
    // Id 7 repeats in all eight files, yet there is one error in total, from shop.bytes. The other
    // seven replace the row silently.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(RepeatsLogged("OnShopArray", 7, "shop.bytes"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The types of the two rows with id 7 are 1 and 3, so a unique table answers 1 and the
        // others 3.
        EXPECT_EQ(c.get(tm, 7), c.unique ? 1u : 3u);
        EXPECT_EQ(c.get(tm, 9), 4u);
    }
    // A replacing row takes the place of the first row of its id.
    for (const auto& keys : {Keys(tm.GetShopDic()), Keys(tm.GetShopTokenDic()), Keys(tm.GetShopYuanbaoDic()),
                             Keys(tm.GetShopOrnamentDic()), Keys(tm.GetDicMarket()), Keys(tm.GetCashDic())})
        EXPECT_EQ(keys, (UInt32s{7, 3, 9}));
    // The index and the getter by id must hand out the same row object, here the later of the two.
    EXPECT_EQ(RowAt(tm.GetCashDic(), 7), tm.GetCash(7));
}

TEST_F(ShopTables, MissesLogOnlyWhereTheGetterSaysSo) {
    // Loads without adding a row, so a lookup of any id has to miss.
    TemplateManager& tm = Load();
    struct Case {
        TypeById get;
        std::string line;  // empty: silent
    };
    const Case cases[] = {
        {TypeOf(&TM::GetShopById), ""},
        {TypeOf(&TM::GetShopToken), Miss(9999, "SHOP_TOKEN")},
        {TypeOf(&TM::GetShopYuanbao), Miss(9999, "SHOP_YUANBAO")},
        {TypeOf(&TM::GetShopOrnament), Miss(9999, "SHOP_ORNAMENT")},
        {TypeOf(&TM::GetMarket), Miss(9999, "MARKET")},
        {TypeOf(&TM::GetShopSubscription), Miss(9999, "SHOPSUBSCRIPTION")},
        {TypeOf(&TM::GetCash), Miss(9999, "CASH")},
        {TypeOf(&TM::GetChannelData), Miss(9999, "CHANNEL_DATA")},
    };
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(c.get(tm, 9999), std::nullopt) << c.line;
        // Compares the whole list of plain lines, so an extra line fails the test as much as a
        // missing one.
        EXPECT_EQ(Plain(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(tm.GetShopDic().empty());
    EXPECT_TRUE(tm.GetShopSubscriptionDicByGoodsLabelType().empty());
}

TEST_F(ShopTables, ProductIdsMissingFromTheFileHaveNoValue) {
    // Sets one product id to a text, one to an empty string, and leaves the others out of the row.
    // An empty string that was written counts as a value, while a column that was not written
    // gives none, so a reader has to tell the two apart.
    Table("channel_data.bytes")
        .AddRow()
        .UInt32(Col<CHANNEL_DATA>("id"), 4)
        .String(Col<CHANNEL_DATA>("product_id_android"), "com.cafe.p4")
        .String(Col<CHANNEL_DATA>("product_id_ios"), "");
    TemplateManager& tm = Load();
    const CHANNEL_DATA* row = tm.GetChannelData(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->product_id_android, std::optional<std::string>("com.cafe.p4"));
    EXPECT_EQ(row->product_id_ios, std::optional<std::string>(""));
    EXPECT_FALSE(row->product_id_lenovo.has_value());
    EXPECT_FALSE(row->product_id_coolpad.has_value());
}

}  // namespace
