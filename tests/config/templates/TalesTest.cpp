// Tales-book tables: six indexes by id that keep the first row of an id.
#include <functional>

#include "config/tables/rows/TalesTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::TableFixture;

// Load, Misses and LogLines come from TemplatesTest. Misses matches one exact line, while LogLines
// counts the whole console, so a table that logged anything extra would fail too.
class TalesTablesTest : public TemplatesTest {};

TEST_F(TalesTablesTest, EveryTableKeepsTheFirstRowOfAnIdAndLogsItsMisses) {
    struct Case {
        std::string file, type;
        // Returns a pointer and not the number, so that a missing row (null) stays distinct from a
        // row whose type is 0.
        std::function<const uint32_t*(TemplateManager&, uint32_t)> typeOf;  // the row's `type`, or null
    };
    // Generic, so one helper serves all six row types. The pointer leads into the row itself and
    // is good only as long as that row lives.
    auto typeOf = [](const auto* row) { return row ? &row->type : nullptr; };
    const Case cases[] = {
        {"tales.bytes", "TALES", [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALES(id)); }},
        {"talesbook.bytes", "TALESBOOK", [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALESBOOK(id)); }},
        {"talesgroup.bytes", "TALESGROUP", [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALESGROUP(id)); }},
        {"talesstamp.bytes", "TALESSTAMP", [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALESSTAMP(id)); }},
        {"talesrewardsrandom.bytes", "TALESREWARDSRANDOM",
         [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALESREWARDSRANDOM(id)); }},
        {"talesrewards.bytes", "TALESREWARDS",
         [&](TemplateManager& m, uint32_t id) { return typeOf(m.GetTALESREWARDS(id)); }},
    };
    TableFixture tables(mPackaged);
    for (const Case& c : cases) {
        // Field 1 is the type and field 2 the id: id 5 with type 10, id 6 with type 20, then id 5
        // again with type 30.
        tables.Table(c.file).AddRow({{1, 10u}, {2, 5u}});
        tables.Table(c.file).AddRow({{1, 20u}, {2, 6u}});
        tables.Table(c.file).AddRow({{1, 30u}, {2, 5u}});  // dropped without a line
    }
    Load(tables);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the miss line of the previous table would still be in the console and
        // LogLines would not start at 0.
        ClearConsole();
        ASSERT_NE(c.typeOf(*Tables(), 5), nullptr);
        // 10 and not 30: the third row shares id 5 with the first and does not replace it.
        EXPECT_EQ(*c.typeOf(*Tables(), 5), 10u);
        EXPECT_EQ(*c.typeOf(*Tables(), 6), 20u);
        EXPECT_EQ(LogLines(), 0);
        EXPECT_EQ(c.typeOf(*Tables(), 7), nullptr);
        EXPECT_EQ(Misses("7", "tvrtemplate." + c.type), 1);
        EXPECT_EQ(LogLines(), 1);
    }
}

TEST_F(TalesTablesTest, TasksAndGroupsAsTheBookReadsThem) {
    TableFixture tables(mPackaged);
    // Fields 6 and 7 are tales_require_num and tales_path. The second row has the same id, the
    // number 4 and no path; reading back 3 and "shop" shows that the first row stays whole.
    tables.Table("tales.bytes").AddRow({{2, 5u}, {6, 3u}, {7, "shop"}});
    tables.Table("tales.bytes").AddRow({{2, 5u}, {6, 4u}});
    tables.Table("talesgroup.bytes").AddRow({{2, 1u}, {5, 8u}});  // no stamps
    Load(tables);
    EXPECT_EQ(Tables()->GetTALES(5)->tales_require_num, 3u);
    EXPECT_EQ(Tables()->GetTALES(5)->tales_path, "shop");
    EXPECT_TRUE(Tables()->GetTALESGROUP(1)->stampid.empty());
    EXPECT_EQ(Tables()->GetTALESGROUP(1)->addlove, 8u);
}

}  // namespace
}  // namespace templatestest
