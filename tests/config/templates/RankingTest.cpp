// Ranking tables: ranking groups and their reward tiers, the general ranking view's tabs and
// entries.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/RankingTables.h"
#include "config/tables/rows/StageTables.h"
#include "config/templates/FamilyTablesTest.h"
#include "support/TableFixture.h"

namespace {

using templatestest::Ids;
using templatestest::RowType;
using testsupport::TableFixture;
using testsupport::UInt32s;

// Checks the four ranking tables, mostly by writing files with a TableFixture and reading them
// back through the TemplateManager. The tables share one rule for repeated ids, the later row wins
// in the place of the first, but differ in what they log. The tab and general rank tables report a
// missing id and a failed load, while the group and tier tables stay silent. The last test skips
// the files and hands objects straight to the load callback.
class RankingTables : public templatestest::FamilyTablesTest {};

TEST_F(RankingTables, ByIdTheLaterRowWinsAndOnlyTheViewTablesReportAMiss) {
    struct Case {
        const char* file;
        const char* row;  // in the miss line; none for a silent lookup
        // Returns the type of the row found, or no value when there is no row. The type serves as
        // the mark that tells two rows of one id apart.
        std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)> get;
        std::function<std::vector<uint32_t>(TemplateManager&)> ids;
    };
    const Case cases[] = {
        {"ranking_group.bytes", nullptr,
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetRANKING_GROUPById(id)); },
         [](TemplateManager& m) { return Ids(m.GetRANKING_GROUP()); }},
        {"ranking.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetRANKINGById(id)); },
         [](TemplateManager& m) { return Ids(m.GetRANKING()); }},
        {"rank_tab.bytes", "RANK_TAB", [](TemplateManager& m, uint32_t id) { return RowType(m.GetRankTabByID(id)); },
         [](TemplateManager& m) { return Ids(m.GetRankTabDict()); }},
        {"generalrank.bytes", "GENERALRANK",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetGeneralRankByID(id)); },
         [](TemplateManager& m) { return Ids(m.GetGeneralRankDict()); }},
    };
    // Each file: id 7 (type 1), id 3 (type 2), id 7 again (type 3), id 5 (type 4).
    TableFixture tables(mPackaged);
    // Fills all four files before the single load below, so the tables are also shown not to mix
    // while they load together.
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 7u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 3u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 7u}});
        tables.Table(c.file).AddRow({{1, 4u}, {2, 5u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Clears what the load or the previous table logged, so the miss count below belongs to
        // this table's lookup of id 4.
        ClearConsole();
        // Id 7 was written with type 1 and then type 3, so 3 proves that the later row replaced
        // the first.
        EXPECT_EQ(c.get(Tables(), 7), 3u);
        EXPECT_EQ(c.get(Tables(), 3), 2u);
        EXPECT_EQ(c.get(Tables(), 4), std::nullopt);
        EXPECT_EQ(Misses(), c.row ? 1 : 0);
        if (c.row) {
            const std::string miss = std::string("MISS ID: [4], TYPE: [tvrtemplate.") + c.row + "]";
            EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), 1);
        }
        // Id 7 keeps the place of its first row though its contents come from the third, hence 7,
        // 3, 5 and not 3, 7, 5.
        EXPECT_EQ(c.ids(Tables()), (std::vector<uint32_t>{7, 3, 5})) << "file order, not sorted by id";
    }
}

TEST_F(RankingTables, TierRangesAndTheEntryOfAGroup) {
    TableFixture tables(mPackaged);
    // RANKING: id 2, range 3. A trailing 0 makes a tier open-ended and must survive the read.
    tables.Table("ranking.bytes").AddRow({{2, 1u}, {3, UInt32s{5, 0}}});
    // A range may hold a single number, and the read must not pad it to two.
    tables.Table("ranking.bytes").AddRow({{2, 2u}, {3, UInt32s{3}}});
    tables.Table("ranking.bytes").AddRow({{2, 3u}, {3, UInt32s{4, 10}}});
    // Writes the list through PackedUInt32 instead of a plain row value. The range must still come
    // back as {6, 0}.
    tables.Table("ranking.bytes").AddRow().UInt32(2, 4).PackedUInt32(3, {6, 0});
    // GENERALRANK: id 2, ranking_id 5. Two entries name group 40.
    tables.Table("generalrank.bytes").AddRow({{2, 9u}, {5, 40u}});
    tables.Table("generalrank.bytes").AddRow({{2, 2u}, {5, 41u}});
    // Entry 1 names the same group as entry 9 but comes later in the file. With a lower id it
    // would win if the index were sorted.
    tables.Table("generalrank.bytes").AddRow({{2, 1u}, {5, 40u}});
    ASSERT_TRUE(tables.Load());
    struct Case {
        uint32_t tier;
        std::vector<uint32_t> range;
    };
    for (const Case& c : {Case{1, {5, 0}}, Case{2, {3}}, Case{3, {4, 10}}, Case{4, {6, 0}}}) {
        SCOPED_TRACE(c.tier);
        // Stops the test on a missing tier, since the next line dereferences the row.
        ASSERT_NE(Tables().GetRANKINGById(c.tier), nullptr);
        EXPECT_EQ(Tables().GetRANKINGById(c.tier)->range, c.range);
    }
    // A reply for a group goes to the first entry in index order that names it.
    auto entryOf = [&](uint32_t group) -> uint32_t {
        for (const auto& [id, entry] : Tables().GetGeneralRankDict())
            if (entry->ranking_id == group) return id;
        // 0 means that no entry names the group, which works because no entry here has id 0.
        return 0;
    };
    // The walk goes 9, 2, 1, so group 40 stops at entry 9 and never reaches entry 1.
    EXPECT_EQ(entryOf(40), 9u);
    EXPECT_EQ(entryOf(41), 2u);
    EXPECT_EQ(entryOf(42), 0u);
}

TEST_F(RankingTables, AFailedLoadIsReportedByTheViewTablesOnly) {
    struct Case {
        const char* file;
        const char* error;  // none: silent
    };
    const Case cases[] = {
        {"rank_tab.bytes", "$$$ TemplateManager:OnLoad Rank Tab Data error, obj is null!"},
        {"generalrank.bytes", "$$$ TemplateManager:OnLoad General Rank Data error, obj is null!"},
        {"ranking_group.bytes", nullptr},
        {"ranking.bytes", nullptr},
    };
    // An object of another table type with one item in it. As it is not empty, it has to be turned
    // away for its type.
    auto foreign = std::make_shared<tvrtemplate::CHEST_ARRAY>();
    foreign->items.push_back(std::make_shared<tvrtemplate::CHEST>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TemplateManager manager;
        for (const auto& obj :
             {std::shared_ptr<tvrtemplate::TableRecord>(), std::shared_ptr<tvrtemplate::TableRecord>(foreign)}) {
            ClearConsole();
            manager.OnLoadDataFinish(mPackaged + "/templates/" + c.file, obj);
            // The view tables log the same line for the null object and for the foreign one,
            // although its words speak of null. Counting all errors first makes sure that no
            // second, different line comes with it.
            EXPECT_EQ(ConsoleCount(engine::LogType::Error), c.error ? 1 : 0);
            if (c.error) {
                EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
            }
        }
        // Looks at all four indexes whatever the file was, so an object refused by one table must
        // not end up in another.
        EXPECT_TRUE(manager.GetRankTabDict().empty() && manager.GetGeneralRankDict().empty() &&
                    manager.GetRANKING_GROUP().empty() && manager.GetRANKING().empty());
    }
}

}  // namespace
