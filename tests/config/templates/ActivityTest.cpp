// Activity and bonus tables: later rows replace earlier ones in their place, one getter logs
// its misses, string columns default to empty.
#include "config/tables/rows/ActivityTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using TM = TemplateManager;

// Fills the four tables through the shared fixture, loads them, and reads them back through the
// manager. TypeOf turns getters of different row types into one signature that answers with the
// row's type, so a single case list serves every table. Rows have to be given before Load, which
// is what hands them to the manager.
class ActivityTables : public TablesTest {};

TEST_F(ActivityTables, LaterRowsReplaceEarlierOnesInTheirPlace) {
    struct Case {
        const char* file;
        TypeById get;
        std::function<UInt32s(TemplateManager&)> keys;
    };
    // A null keys entry leaves the order check out for that table; the loop tests for it first,
    // because calling an empty std::function throws.
    const Case cases[] = {
        {"activity.bytes", TypeOf(&TM::GetACTIVITY), [](TM& tm) { return Keys(tm.GetACTIVITYDic()); }},
        {"activityitem.bytes", TypeOf(&TM::GetACTIVITYITEMById), nullptr},
        {"bonus_main.bytes", TypeOf(&TM::GetBONUS_MAINById), [](TM& tm) { return Keys(tm.GetBONUS_MAIN()); }},
        {"bonus.bytes", TypeOf(&TM::GetBONUSById), [](TM& tm) { return Keys(tm.GetBONUS()); }},
    };
    for (const Case& c : cases)
        for (const auto& [type, id] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 8}, {2, 3}, {3, 8}})
            Table(c.file).AddRow().UInt32(1, type).UInt32(2, id);
    TemplateManager& tm = Load();
    EXPECT_TRUE(Errors().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.get(tm, 8), 3u);
        EXPECT_EQ(c.get(tm, 3), 2u);
        if (c.keys) {
            // Erasing the old row and appending the new one would give {3, 8}.
            EXPECT_EQ(c.keys(tm), (UInt32s{8, 3}));
        }
    }
}

TEST_F(ActivityTables, OnlyTheActivityGetterLogsItsMisses) {
    TemplateManager& tm = Load();
    struct Case {
        TypeById get;
        std::string line;
    };
    const Case cases[] = {
        {TypeOf(&TM::GetACTIVITY), Miss(4, "ACTIVITY")},
        {TypeOf(&TM::GetACTIVITYITEMById), ""},
        {TypeOf(&TM::GetBONUS_MAINById), ""},
        {TypeOf(&TM::GetBONUSById), ""},
    };
    for (const Case& c : cases) {
        // Drops the lines of the load and of the previous case, so that Plain() holds what this
        // one call wrote.
        ClearConsole();
        EXPECT_EQ(c.get(tm, 4), std::nullopt) << c.line;
        // An empty line stands for a silent getter: the console must then hold no plain line at
        // all.
        EXPECT_EQ(Plain(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(tm.GetACTIVITYDic().empty());
    EXPECT_TRUE(tm.GetBONUS_MAIN().empty());
    EXPECT_TRUE(tm.GetBONUS().empty());
}

TEST_F(ActivityTables, ActivityLinksDefaultToEmpty) {
    using tvrtemplate::ACTIVITY;
    Table("activity.bytes").AddRow().UInt32(Col<ACTIVITY>("id"), 1);
    Table("activity.bytes").AddRow().UInt32(Col<ACTIVITY>("id"), 2).String(Col<ACTIVITY>("link_all"), "19,0;3,7");
    TemplateManager& tm = Load();
    ASSERT_NE(tm.GetACTIVITY(1), nullptr);
    ASSERT_NE(tm.GetACTIVITY(2), nullptr);
    EXPECT_EQ(tm.GetACTIVITY(1)->web_evnt_link, "");
    EXPECT_EQ(tm.GetACTIVITY(1)->link_all, "");
    EXPECT_EQ(tm.GetACTIVITY(1)->lua_path, "");
    EXPECT_EQ(tm.GetACTIVITY(2)->link_all, "19,0;3,7");
}

}  // namespace
