// Stage and battle tables: stages, chapters, drops, chests, events, battle units and the lines of
// the customers' talk.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "config/tables/rows/StageTables.h"
#include "config/templates/FamilyTablesTest.h"
#include "support/TableFixture.h"

namespace {

using templatestest::Ids;
using templatestest::RowType;
using testsupport::TableFixture;
using testsupport::UInt32s;

// Checks the stage and battle tables through files written by a TableFixture, and in the last test
// through objects given directly to the load callback. All seven tables let a later row replace an
// earlier one of the same id without moving it, and the searches by stage or by story group follow
// that order. Chapters are searched by the stages they list, story lines by their group number.
// Lookups by id log a miss for events, battle units and story lines, while the other tables and
// both searches stay silent.
class StageTables : public templatestest::FamilyTablesTest {};

TEST_F(StageTables, ByIdTheLaterRowWinsAndOnlyTheContestTablesReportAMiss) {
    struct Case {
        const char* file;
        const char* row;  // in the miss line; none for a silent lookup
        // Gives the type of the row found or no value for none, so the two rows of id 7 can be
        // told apart.
        std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)> get;
    };
    const Case cases[] = {
        {"battle.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetBattleById(id)); }},
        {"chapter.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetCHAPTERById(id)); }},
        {"drop.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetDROPById(id)); }},
        {"chest.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetCHESTById(id)); }},
        {"event.bytes", "EVENT", [](TemplateManager& m, uint32_t id) { return RowType(m.GetEventById(id)); }},
        {"battleunit.bytes", "BATTLEUNIT",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetBattleUnitById(id)); }},
        {"battle_story.bytes", "BATTLE_STORY",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetBattleStoryById(id)); }},
    };
    // Each file: id 7 (type 1), id 3 (type 2), id 7 again (type 3).
    TableFixture tables(mPackaged);
    // All seven files are filled before the one load that follows.
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 7u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 3u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 7u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, the misses of the tables checked earlier would be counted again for this
        // one.
        ClearConsole();
        EXPECT_EQ(c.get(Tables(), 7), 3u);
        EXPECT_EQ(c.get(Tables(), 3), 2u);
        EXPECT_EQ(c.get(Tables(), 4), std::nullopt);
        // Id 4 is in no file, so a table that reports misses logs one line and a silent one none.
        // The two lookups that succeed must add nothing.
        EXPECT_EQ(Misses(), c.row ? 1 : 0);
        if (c.row) {
            const std::string miss = std::string("MISS ID: [4], TYPE: [tvrtemplate.") + c.row + "]";
            EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), 1);
        }
    }
    // Id 7 stays in front because its later row took over the place of the first.
    const std::vector<uint32_t> order = {7, 3};
    EXPECT_EQ(Ids(Tables().GetBattle()), order);
    EXPECT_EQ(Ids(Tables().GetCHAPTER()), order);
    EXPECT_EQ(Ids(Tables().GetDROP()), order);
    EXPECT_EQ(Ids(Tables().GetCHEST()), order);
}

TEST_F(StageTables, TheChapterOfAStageIsTheFirstInIndexOrderThatListsIt) {
    TableFixture tables(mPackaged);
    auto& chapters = tables.Table("chapter.bytes");  // id 2, battle_list 7
    chapters.AddRow({{2, 9u}, {7, UInt32s{101, 102}}});
    chapters.AddRow({{2, 4u}, {7, UInt32s{102, 103}}});
    chapters.AddRow({{2, 9u}, {7, UInt32s{102, 105}}});  // replaces chapter 9 in its place
    // A chapter without a stage list, which the search must pass over without trouble.
    chapters.AddRow({{2, 1u}});
    ASSERT_TRUE(tables.Load());
    struct Case {
        uint32_t battle;
        std::optional<uint32_t> chapter;
    };
    // The index runs 9, 4, 1 after the load. Stage 102 is listed by chapters 9 and 4, and 9 is met
    // first. Replacing chapter 9 swaps its whole list from {101, 102} to {102, 105}, so 101 no
    // longer belongs to any chapter.
    const Case cases[] = {
        {102, 9u},           // in two chapters: the one whose id came first in the file
        {103, 4u},
        {105, 9u},
        {101, std::nullopt},  // only in the replaced row
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        // The search returns null when no chapter lists the stage, so the id is read only after
        // that check.
        const tvrtemplate::CHAPTER* chapter = Tables().GetCHAPTERByBattleId(c.battle);
        EXPECT_EQ(chapter ? std::optional<uint32_t>(chapter->id) : std::nullopt, c.chapter);
    }
    // Stages 101 and 0 were not found, and still no miss line may appear.
    EXPECT_EQ(Misses(), 0);
}

TEST_F(StageTables, TheLinesOfAGroupComeInIndexOrderInANewList) {
    TableFixture tables(mPackaged);
    auto& lines = tables.Table("battle_story.bytes");  // id 2, battle_story_group 3
    lines.AddRow({{2, 5u}, {3, 2u}});
    lines.AddRow({{2, 1u}, {3, 1u}});
    lines.AddRow({{2, 3u}, {3, 2u}});
    lines.AddRow({{2, 2u}, {3, 2u}});
    lines.AddRow({{2, 1u}, {3, 3u}});  // line 1 moves to group 3, keeping its place
    ASSERT_TRUE(tables.Load());
    auto ids = [](const std::vector<std::shared_ptr<tvrtemplate::BATTLE_STORY>>& list) {
        std::vector<uint32_t> out;
        for (const auto& line : list) out.push_back(line->id);
        return out;
    };
    struct Case {
        std::vector<uint32_t> groups;  // a unit's battle_story_ids
        std::vector<uint32_t> talk;
    };
    // Group 1 is empty since its one line moved to group 3. For {3, 2, 3} the parts are 1, then 5,
    // 3, 2, then 1 again, joined in the order the groups are named.
    const Case cases[] = {
        {{2}, {5, 3, 2}},  // file order, not sorted by id
        {{1}, {}},
        {{3}, {1}},
        {{7}, {}},
        {{3, 2, 3}, {1, 5, 3, 2, 1}},  // a group named twice is heard twice
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> talk;
        // The manager answers for one group per call, so joining the groups of a unit is done
        // here, and duplicates are kept.
        for (uint32_t group : c.groups) {
            auto part = ids(Tables().GetBattleStoryByGroupId(group));
            talk.insert(talk.end(), part.begin(), part.end());
        }
        // The message reads the first group, so a case must name at least one.
        EXPECT_EQ(talk, c.talk) << c.groups.size() << " groups from " << c.groups[0];
    }
    auto first = Tables().GetBattleStoryByGroupId(2);
    first.clear();
    EXPECT_EQ(Tables().GetBattleStoryByGroupId(2).size(), 3u) << "a new list each call";
    // Groups 1 and 7 gave empty lists without a miss line, unlike a failed lookup of a single
    // story line by id.
    EXPECT_EQ(Misses(), 0);
}

TEST_F(StageTables, EmptyItemsAreSkippedAndMissingOrForeignObjectsIgnoredSilently) {
    struct Case {
        const char* file;
        std::function<std::shared_ptr<tvrtemplate::TableRecord>()> withEmpty;
        std::function<bool(TemplateManager&)> stored;  // the row of id 4
    };
    // Fills any table type with one real row between two null items. The null in front catches a
    // loader that stops at the first empty item, the one behind catches a loader that reads past
    // the row unchecked.
    auto withEmpty = [](auto table) {
        using Row = typename decltype(table)::element_type::Row;
        auto row = std::make_shared<Row>();
        // Nothing but the id is set, so a story line keeps group 0. The battle_story case relies
        // on this when it looks for the row in group 0.
        row->id = 4;
        table->items = {nullptr, row, nullptr};
        return std::shared_ptr<tvrtemplate::TableRecord>(table);
    };
    const Case cases[] = {
        {"event.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::EVENT_ARRAY>()); },
         [](TemplateManager& m) { return m.GetEventById(4) != nullptr; }},
        {"battleunit.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::BATTLEUNIT_ARRAY>()); },
         [](TemplateManager& m) { return m.GetBattleUnitById(4) != nullptr; }},
        {"battle_story.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::BATTLE_STORY_ARRAY>()); },
         [](TemplateManager& m) { return m.GetBattleStoryByGroupId(0).size() == 1; }},
    };
    // A table of another type that does hold an item, so it must be ignored because of its type
    // and not for being empty.
    auto foreign = std::make_shared<tvrtemplate::VIP_ARRAY>();
    foreign->items.push_back(std::make_shared<tvrtemplate::VIP>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearConsole();
        TemplateManager manager;
        const std::string path = mPackaged + "/templates/" + c.file;
        // The null and the foreign object come first, then a proper table for the same path. This
        // shows that a refused object stores nothing and does not stop a later load from working.
        manager.OnLoadDataFinish(path, nullptr);
        manager.OnLoadDataFinish(path, foreign);
        EXPECT_FALSE(c.stored(manager));
        manager.OnLoadDataFinish(path, c.withEmpty());
        EXPECT_TRUE(c.stored(manager));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    }
    // One manager serves the four remaining files, since none of them is given a usable table and
    // all four indexes must stay empty.
    TemplateManager manager;
    for (const char* file : {"battle.bytes", "chapter.bytes", "drop.bytes", "chest.bytes"}) {
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, nullptr);
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, foreign);
    }
    // The console was last cleared in the loop above, which ended with no errors, so an error
    // counted here comes from these four files.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_TRUE(manager.GetBattle().empty() && manager.GetCHAPTER().empty() && manager.GetDROP().empty() &&
                manager.GetCHEST().empty());
}

}  // namespace
