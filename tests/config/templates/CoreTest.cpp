// Global values, views, result codes, resource bars, sounds and timers.
#include <functional>

#include "config/tables/rows/CoreTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::Floats;
using testsupport::TableFixture;
using testsupport::UInt32s;

// Each test writes rows into packaged table files, loads them and then asks the TemplateManager
// for single rows or values. Rows are given as pairs of column number and value, and they are
// added before the load. Where two rows share a key, the tests fix which one answers: the later
// row for global values, result codes, sounds and timers, the earlier one for views and for the
// bar search. Misses are checked through both the returned value and the console lines they leave,
// so it matters when the console is cleared.
class CoreTablesTest : public TemplatesTest {};

TEST_F(CoreTablesTest, GlobalValuesLaterRowWinsAndMissesAnswerZeroWithTheirLine) {
    TableFixture tables(mPackaged);
    auto& global = tables.Table("global.bytes");
    // Column 2 holds the id, and columns 3 to 6 hold the four value kinds: a uint, a float, a list
    // of uints and a list of floats. A row may fill just some of them, as the rows for id 10 do.
    global.AddRow({{2, 10u}, {3, 1u}});
    global.AddRow({{2, 20u}, {3, 7u}, {4, 2.5f}, {5, UInt32s{4, 5}}, {6, Floats{0.5f}}});
    global.AddRow({{2, 10u}, {3, 2u}});  // replaces the first row, in its place
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetGlobalValueUint(10), 2u);
    EXPECT_EQ(m->GetGlobalValueUint(20), 7u);
    EXPECT_FLOAT_EQ(m->GetGlobalValueFloat(20), 2.5f);
    EXPECT_EQ(m->GetGlobalValueUintList(20), (UInt32s{4, 5}));
    EXPECT_EQ(m->GetGlobalValueFloatList(20), (Floats{0.5f}));
    // Comparing addresses shows that the list getters return a reference into the stored row. Such
    // a reference is usable only while that row lives.
    EXPECT_EQ(&m->GetGlobalValueUintList(20), &m->GetGlobal(20)->repeatedvalue) << "the row's own list";
    EXPECT_EQ(&m->GetGlobalValueFloatList(20), &m->GetGlobal(20)->repeatedfloatvalue);
    EXPECT_EQ(LogLines(), 0);

    // An id without a row: the value getters log their failure line, GetGlobal a miss line.
    const std::string failed = "=== get global config value failed, id = 99";
    // The four getters return different types, so each is wrapped in a lambda that answers whether
    // it gave its zero or empty value. One loop can then check them all.
    const std::function<bool()> valueGetters[] = {
        [&] { return m->GetGlobalValueUint(99) == 0; },
        [&] { return m->GetGlobalValueFloat(99) == 0.0f; },
        [&] { return m->GetGlobalValueUintList(99).empty(); },
        [&] { return m->GetGlobalValueFloatList(99).empty(); },
    };
    for (const auto& getter : valueGetters) {
        // Cleared before each getter so that the counts below belong to one call. One failure line
        // and one line in total together show that a value getter does not also leave the miss
        // line of GetGlobal.
        ClearConsole();
        EXPECT_TRUE(getter());
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, failed), 1);
        EXPECT_EQ(LogLines(), 1);
    }
    ClearConsole();
    EXPECT_EQ(m->GetGlobal(99), nullptr);
    EXPECT_EQ(Misses("99", "tvrtemplate.GLOBAL"), 1);
    EXPECT_EQ(LogLines(), 1);
}

TEST_F(CoreTablesTest, ViewsTheFirstRowOfANameWinsInBothIndexes) {
    TableFixture tables(mPackaged);
    auto& views = tables.Table("uiconfig.bytes");
    views.AddRow({{1, 1u}, {2, 10u}, {3, "ui_lobby"}});
    views.AddRow({{1, 2u}, {2, 11u}, {3, "ui_lobby"}});  // same name: in neither index
    views.AddRow({{1, 3u}, {2, 12u}, {3, "ui_login"}});
    views.AddRow({{1, 4u}, {2, 12u}, {3, "ui_shop"}});   // a second name under id 12
    ASSERT_TRUE(tables.Load());
    // Id 12 stands in two rows with different names, which the id index reports once as a repeated
    // key. This has to be checked before the console is cleared.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TemplateManager:OnLoadedUIConfigArray error, key [12] repeats in " +
                                                       mPackaged + "/templates/uiconfig.bytes"),
              1);
    ClearConsole();
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetUIConfig("ui_lobby")->type, 1u);
    EXPECT_EQ(m->GetUIConfigById(10)->type, 1u);
    // The second row has an id of its own, yet a row refused for its name is left out of the id
    // index as well, so 11 finds nothing.
    EXPECT_EQ(m->GetUIConfigById(11), nullptr);
    EXPECT_EQ(Misses("11", "tvrtemplate.UICONFIG"), 1);
    // The id index keeps the first of the two names; both are found by name.
    EXPECT_EQ(m->GetUIConfigById(12)->ui_key, "ui_login");
    EXPECT_EQ(m->GetUIConfig("ui_shop")->type, 4u);
    EXPECT_EQ(m->GetUIConfig("ui_none"), nullptr);
    EXPECT_EQ(Misses("ui_none", "tvrtemplate.UICONFIG"), 1);
}

TEST_F(CoreTablesTest, ResultCodesByCodeTheLaterRowWins) {
    TableFixture tables(mPackaged);
    // Column 3 is the lookup key and column 2 the row's own id. Both rows answer to 500, so the id
    // tells which one was kept.
    tables.Table("error_code.bytes").AddRow({{2, 1u}, {3, 500u}, {4, 0u}, {5, 7u}});
    tables.Table("error_code.bytes").AddRow({{2, 2u}, {3, 500u}, {4, 2u}, {5, 8u}});
    tables.Table("autherrorcode.bytes").AddRow({{2, 1u}, {3, 9u}, {4, 90u}});
    tables.Table("autherrorcode.bytes").AddRow({{2, 2u}, {3, 9u}, {4, 91u}});
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetErrorCodeData(500)->id, 2u);
    EXPECT_EQ(m->GetErrorCodeData(500)->error_type, 2u);
    EXPECT_EQ(m->GetAuthErrorCodeData(9)->txt_language_id, 91u);
    EXPECT_EQ(m->GetAuthErrorCodeData(1), nullptr) << "keyed by the code, not the id";
    EXPECT_EQ(Misses("1", "tvrtemplate.AUTHERRORCODE"), 1);
}

TEST_F(CoreTablesTest, BarsByIdAndByTheResourceTheyCount) {
    TableFixture tables(mPackaged);
    auto& bars = tables.Table("bar.bytes");
    bars.AddRow({{2, 1u}, {3, 6u}, {4, 3u}});
    bars.AddRow({{2, 2u}, {3, 6u}, {4, 4u}});
    bars.AddRow({{2, 3u}, {3, 6u}, {4, 4u}});  // the same resource again
    Load(tables);
    TemplateManager* m = Tables();
    struct Case {
        uint32_t type, item;
        uint32_t expected;  // 0: none
    };
    // {6, 4} matches bars 2 and 3 and gets 2, the earlier row. {4, 6} swaps the numbers of a
    // resource that exists, so it catches a search that mixes up type and item. An expected 0 can
    // stand for no bar because the ids in this table start at 1.
    const Case cases[] = {{6, 3, 1}, {6, 4, 2}, {6, 5, 0}, {4, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.item));
        tvrtemplate::BAR* bar = m->GetBarById(c.type, c.item);
        EXPECT_EQ(bar ? bar->id : 0u, c.expected);
    }
    EXPECT_EQ(LogLines(), 0) << "the search misses silently";
    // With one argument the lookup goes by bar id. It reaches bar 3, which the resource search
    // hides behind bar 2, and unlike the search it logs a miss.
    EXPECT_EQ(m->GetBarById(3)->item_id, 4u);
    EXPECT_EQ(m->GetBarById(4), nullptr);
    EXPECT_EQ(Misses("4", "tvrtemplate.BAR"), 1);
}

TEST_F(CoreTablesTest, SoundsAndTimersTheLaterRowWins) {
    TableFixture tables(mPackaged);
    tables.Table("sound.bytes").AddRow({{2, 5u}, {3, 50u}});
    tables.Table("sound.bytes").AddRow({{2, 5u}, {3, 51u}});
    tables.Table("timer.bytes").AddRow({{2, 3u}, {3, UInt32s{1}}});
    // The replacing row brings its whole list: the result is {6, 7}, with nothing of the earlier
    // {1} merged in.
    tables.Table("timer.bytes").AddRow({{2, 3u}, {3, UInt32s{6, 7}}});
    Load(tables);
    EXPECT_EQ(Tables()->GetSoundById(5)->assetid, 51u);
    EXPECT_EQ(Tables()->GetTimer(3)->open_date, (UInt32s{6, 7}));
    EXPECT_EQ(Tables()->GetSoundById(6), nullptr);
    EXPECT_EQ(Tables()->GetTimer(4), nullptr);
    EXPECT_EQ(Misses("6", "tvrtemplate.SOUND"), 1);
    EXPECT_EQ(Misses("4", "tvrtemplate.TIMER"), 1);
}

}  // namespace
}  // namespace templatestest
