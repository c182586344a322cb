// Task and achievement tables: tasks, achievement categories and the steps of the daily-task
// score.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "config/tables/rows/TaskTables.h"
#include "config/templates/FamilyTablesTest.h"
#include "support/TableFixture.h"

namespace {

using templatestest::RowType;
using testsupport::TableFixture;

class TaskTables : public templatestest::FamilyTablesTest {};

// Packs id and type into one number, id * 10 + type, so id 5 of type 3 gives 53. This is
// unambiguous only while types stay below 10; a row with no type set, such as id 30, gives 300.
template <class List>
std::vector<uint32_t> TaskIdsAndTypes(const List& list) {
    std::vector<uint32_t> out;
    for (const auto& row : list) out.push_back(row->id * 10 + row->type);
    return out;
}

TEST_F(TaskTables, ByIdTheLaterRowWinsInThePlaceOfTheFirstAndAMissIsLogged) {
    struct Case {
        const char* file;
        const char* row;
        std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)> get;
        // A table without a list passes nullptr, which makes an empty std::function; it has to be
        // tested before the call, since calling it would throw.
        std::function<std::vector<uint32_t>(TemplateManager&)> list;  // none: the table has no list
    };
    const Case cases[] = {
        {"task.bytes", "TASK", [](TemplateManager& m, uint32_t id) { return RowType(m.GetAchievementByID(id)); },
         [](TemplateManager& m) { return TaskIdsAndTypes(m.GetAchievementList()); }},
        {"achievement.bytes", "ACHIEVEMENT",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetAchievementTypeByID(id)); }, nullptr},
        {"dailyrewards.bytes", "DAILYREWARDS",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetTaskScoreByID(id)); },
         [](TemplateManager& m) { return TaskIdsAndTypes(m.GetTaskScoreList()); }},
    };
    // Each file: id 5 (type 1), id 3 (type 2), id 5 again (type 3).
    TableFixture tables(mPackaged);
    // Field 1 is the type and field 2 the id, so each row reads as type first. All three files get
    // the same rows and are loaded together, which also shows that equal ids in different tables
    // do not mix.
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 5u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 3u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 5u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearConsole();
        // The third row, type 3, has replaced the first one of type 1.
        EXPECT_EQ(c.get(Tables(), 5), 3u);
        EXPECT_EQ(c.get(Tables(), 3), 2u);
        EXPECT_EQ(Misses(), 0);
        // Id 4 is in no file. The lookup must give no value and also leave one plain line that
        // names the row type.
        EXPECT_EQ(c.get(Tables(), 4), std::nullopt);
        const std::string miss = std::string("MISS ID: [4], TYPE: [tvrtemplate.") + c.row + "]";
        EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), 1);
        if (c.list) {
            // Id 5 holds the first place, where its first row stood, but with the content of its
            // last: 5 * 10 + 3 = 53, then 3 * 10 + 2 = 32. The repeat adds no third entry.
            EXPECT_EQ(c.list(Tables()), (std::vector<uint32_t>{53, 32}));
        }
    }
}

TEST_F(TaskTables, AListIsTheCallersOwnToSort) {
    TableFixture tables(mPackaged);
    // The ids go in unsorted, so that file order (30, 10, 20) and sorted order (10, 20, 30) can be
    // told apart below.
    for (uint32_t id : {30u, 10u, 20u}) {
        tables.Table("dailyrewards.bytes").AddRow({{2, id}, {3, id * 5}});
        tables.Table("task.bytes").AddRow({{2, id}});
    }
    ASSERT_TRUE(tables.Load());
    // A vector of its own: sorting it moves only the pointers in this copy, and the next call
    // still gives the order of the file.
    auto steps = Tables().GetTaskScoreList();
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    EXPECT_EQ(TaskIdsAndTypes(steps), (std::vector<uint32_t>{100, 200, 300}));
    EXPECT_EQ(TaskIdsAndTypes(Tables().GetTaskScoreList()), (std::vector<uint32_t>{300, 100, 200})) << "index order";
    auto tasks = Tables().GetAchievementList();
    tasks.pop_back();
    EXPECT_EQ(Tables().GetAchievementList().size(), 3u);
    // The list is copied but its rows are not: the first element is the very object the lookup by
    // id returns, so a change made to a row through one list would show everywhere.
    EXPECT_EQ(Tables().GetAchievementList()[0].get(), Tables().GetAchievementByID(30)) << "shared rows";
}

TEST_F(TaskTables, MissingOrForeignObjectsAreIgnoredSilently) {
    // An array of another table's type with one row in it, so a handler that took it for its own
    // would have something to store.
    auto foreign = std::make_shared<tvrtemplate::CHEST_ARRAY>();
    foreign->items.push_back(std::make_shared<tvrtemplate::CHEST>());
    // A separate manager with nothing loaded, so whatever the getters return can only come from
    // the objects handed over here.
    TemplateManager manager;
    for (const char* file : {"task.bytes", "achievement.bytes", "dailyrewards.bytes"}) {
        // Both objects go to the handler under a path it knows. Null stands for a file that gave
        // no object, the other for one that gave the wrong type; neither may log an error or add a
        // row.
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, nullptr);
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, foreign);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_TRUE(manager.GetAchievementList().empty());
    EXPECT_TRUE(manager.GetTaskScoreList().empty());
    EXPECT_EQ(manager.GetAchievementTypeByID(0), nullptr);
}

}  // namespace
