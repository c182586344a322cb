// Player, item and attribute tables: items and resources, player levels, the five attribute
// level tables, VIP levels and privileges, avatar heads and frames.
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

using templatestest::RowType;
using testsupport::TableFixture;

// Checks how player, item and attribute tables treat repeated ids, misses, failed loads and broken
// files. Most tests list their tables as cases with small lambdas around the getters, write the
// same rows to each file and run the same checks. Tables() gives the manager filled by
// TableFixture::Load(), while the tests for failed loads and for the state before loading also use
// managers of their own.
class PlayerTables : public templatestest::FamilyTablesTest {};

using Lookup = std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)>;

TEST_F(PlayerTables, ByIdTheLaterRowWinsAndOnlySomeLookupsReportAMiss) {
    struct Case {
        const char* file;
        const char* row;  // in the miss line; none for a silent lookup
        // Gives the type of the row found, or nothing on a miss, so getters of different row types
        // can be compared alike.
        Lookup get;
    };
    const Case cases[] = {
        {"item.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetITEMById(id)); }},
        {"playerlv.bytes", nullptr, [](TemplateManager& m, uint32_t id) { return RowType(m.GetPLAYERLVById(id)); }},
        {"resourceitem.bytes", "RESOURCEITEM",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetResourceItemByID(id)); }},
        {"vip.bytes", "VIP", [](TemplateManager& m, uint32_t id) { return RowType(m.GetVIPByID(id)); }},
        {"privilege.bytes", "PRIVILEGE",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetVIPPrivilegeByID(id)); }},
        {"profile.bytes", "PROFILE", [](TemplateManager& m, uint32_t id) { return RowType(m.GetProfileByID(id)); }},
        {"frame.bytes", "FRAME", [](TemplateManager& m, uint32_t id) { return RowType(m.GetFrameByID(id)); }},
    };
    // Each file: id 7 (type 1), id 3 (type 2), id 7 again (type 3).
    TableFixture tables(mPackaged);
    // The rows are the same in each file and numbered by type, so the type returned tells which
    // row of id 7 was kept.
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 7u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 3u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 7u}});
    }
    ASSERT_TRUE(tables.Load());
    // A repeated id is no error in these tables; the later row simply takes over.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The miss of the previous table must not be counted for this one.
        ClearConsole();
        EXPECT_EQ(c.get(Tables(), 7), 3u);
        EXPECT_EQ(c.get(Tables(), 3), 2u);
        // Id 8 is in none of the files.
        EXPECT_EQ(c.get(Tables(), 8), std::nullopt);  // for a player level: above the top
        EXPECT_EQ(Misses(), c.row ? 1 : 0);
        if (c.row) {
            // The line must name both the id and the row type, so a getter reporting for the wrong
            // table fails here.
            const std::string miss = std::string("MISS ID: [8], TYPE: [tvrtemplate.") + c.row + "]";
            EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), 1);
        }
    }
    // Three rows with ids 7, 3 and 7 count as 2, although the highest id is 7.
    EXPECT_EQ(Tables().GetMAXVIPLevel(), 2) << "distinct ids";
    std::vector<uint32_t> order;
    // Packs id and type into one number: id 7 with type 3 gives 73 and id 3 with type 2 gives 32.
    // With 73 in front, the replacing row has kept the place of the first one.
    for (const auto& [id, row] : Tables().GetPrivileges()) order.push_back(id * 10 + row->type);
    for (const auto& [id, row] : Tables().DictAvatarProfile()) order.push_back(id * 10 + row->type);
    for (const auto& [id, row] : Tables().GetITEM()) order.push_back(id * 10 + row->type);
    // One pair each for privileges, profiles and items, in the order of the loops.
    EXPECT_EQ(order, (std::vector<uint32_t>{73, 32, 73, 32, 73, 32}));
}

TEST_F(PlayerTables, AttributeLevelsAreKeyedByLevelAndCountedAsTheTopLevel) {
    struct Case {
        const char* file;
        // Takes a level, not an id, and gives the type of the row or nothing.
        std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)> byLevel;
        std::function<int32_t(TemplateManager&)> maxLevel;
        const char* row;
    };
    const Case cases[] = {
        {"charm.bytes", [](TemplateManager& m, uint32_t l) { return RowType(m.GetCharmByLevel(l)); },
         [](TemplateManager& m) { return m.GetCharmMaxLevel(); }, "CHARM"},
        {"operate.bytes", [](TemplateManager& m, uint32_t l) { return RowType(m.GetOperateByLevel(l)); },
         [](TemplateManager& m) { return m.GetOperateMaxLevel(); }, "OPERATE"},
        {"affinity.bytes", [](TemplateManager& m, uint32_t l) { return RowType(m.GetAffinityByLevel(l)); },
         [](TemplateManager& m) { return m.GetAffinityMaxLevel(); }, "AFFINITY"},
        {"cooking.bytes", [](TemplateManager& m, uint32_t l) { return RowType(m.GetCookingByLevel(l)); },
         [](TemplateManager& m) { return m.GetCookingMaxLevel(); }, "COOKING"},
        {"eloquence.bytes", [](TemplateManager& m, uint32_t l) { return RowType(m.GetEloquenceByLevel(l)); },
         [](TemplateManager& m) { return m.GetEloquenceMaxLevel(); }, "ELOQUENCE"},
    };
    {
        // Nothing loaded yet: no levels at all.
        TemplateManager empty;
        // Asked before any file has completed, the level counts must already read 0.
        for (const Case& c : cases) EXPECT_EQ(c.maxLevel(empty), 0) << c.file;
        EXPECT_EQ(empty.GetMAXVIPLevel(), 0);
    }
    // Each file (type 1, id 2, level 3): levels 1, 2, 2 and 5 under ids 40 to 43.
    TableFixture tables(mPackaged);
    // Ids 40 to 43 lie far from the levels, so a lookup by the wrong column cannot succeed by
    // chance.
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 40u}, {3, 1u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 41u}, {3, 2u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 42u}, {3, 2u}});
        tables.Table(c.file).AddRow({{1, 4u}, {2, 43u}, {3, 5u}});
    }
    ASSERT_TRUE(tables.Load());
    struct Probe {
        uint32_t level;
        std::optional<uint32_t> type;
    };
    // Level 2 is written twice and answers with the later row, type 3. Level 3 lies in the gap
    // below 5, 40 is an id but no level, and 0 is below the first level; these three miss.
    const Probe probes[] = {{1, 1u}, {2, 3u}, {5, 4u}, {3, std::nullopt}, {40, std::nullopt}, {0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Levels 1, 2 and 5 are three entries. The result equals the top level only when a table
        // runs from 1 without gaps.
        EXPECT_EQ(c.maxLevel(Tables()), 3) << "a count of levels, not the highest one";
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.level);
            // Cleared for each probe, because the same console collects the miss lines of all
            // tables and levels.
            ClearConsole();
            EXPECT_EQ(c.byLevel(Tables(), p.level), p.type);
            const std::string miss =
                "MISS ID: [" + std::to_string(p.level) + "], TYPE: [tvrtemplate." + c.row + "]";
            // A hit prints no miss line and a miss exactly one, in all five attribute tables.
            EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), p.type ? 0 : 1);
        }
    }
}

TEST_F(PlayerTables, AFailedLoadIsReportedByTheVipPrivilegeProfileAndFrameTablesOnly) {
    struct Case {
        const char* file;
        // Doubles as the switch for the checks below: a null text means that the handler must
        // print no error.
        const char* error;  // none: silent
    };
    const Case cases[] = {
        {"vip.bytes", "$$$ TemplateManager:OnLoad VIP Data error, obj is null!"},
        {"privilege.bytes", "$$$ TemplateManager:OnLoad privilege Data error, obj is null!"},
        {"profile.bytes", "$$$ TemplateManager:OnLoadProfileArray Data error, obj is null!"},
        {"frame.bytes", "$$$ TemplateManager:OnLoadFrameList Data error, obj is null!"},
        {"item.bytes", nullptr},   {"resourceitem.bytes", nullptr}, {"playerlv.bytes", nullptr},
        {"charm.bytes", nullptr},  {"operate.bytes", nullptr},      {"affinity.bytes", nullptr},
        {"cooking.bytes", nullptr}, {"eloquence.bytes", nullptr},
    };
    // A table of another type with one row in it, so being empty cannot be the reason why it is
    // turned down.
    auto foreign = std::make_shared<tvrtemplate::CHEST_ARRAY>();
    foreign->items.push_back(std::make_shared<tvrtemplate::CHEST>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new manager for each file, so nothing loaded for another case can affect the outcome.
        TemplateManager manager;
        // The manager receives just this path and the object, so the file name in the path is what
        // selects the handler.
        const std::string path = mPackaged + "/templates/" + c.file;
        // First a null object, then the foreign table. Both must be reported alike. The casts give
        // the two list entries the common type that the loop needs.
        for (const auto& obj :
             {std::shared_ptr<tvrtemplate::TableRecord>(), std::shared_ptr<tvrtemplate::TableRecord>(foreign)}) {
            ClearConsole();
            manager.OnLoadDataFinish(path, obj);
            // Counts errors of any text, so a reporting handler prints one line and the silent
            // ones print none.
            EXPECT_EQ(ConsoleCount(engine::LogType::Error), c.error ? 1 : 0);
            if (c.error) {
                EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
            }
        }
    }
}

TEST_F(PlayerTables, AMissingOrBrokenFileLeavesTheTableEmptyWithItsMessage) {
    TableFixture tables(mPackaged);
    tables.Omit("vip.bytes");
    tables.Table("frame.bytes").Raw(testsupport::FromHex("0A 05 10 01"));  // cut short
    // An intact file beside the two bad ones, to show that their failure does not stop the others
    // from loading.
    tables.Table("privilege.bytes").AddRow({{2, 1u}});
    // Load() still succeeds, so a missing or broken file has to be noticed by its message or its
    // empty table.
    ASSERT_TRUE(tables.Load());
    // A file that is absent ends in the same message as a null object handed to the handler
    // directly.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoad VIP Data error, obj is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadFrameList Data error, obj is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "privilege"), 0);
    // The count stays 0 and the lookup below gives null, so a failed table answers like an empty
    // one.
    EXPECT_EQ(Tables().GetMAXVIPLevel(), 0);
    EXPECT_EQ(Tables().GetFrameByID(1), nullptr);
    EXPECT_NE(Tables().GetVIPPrivilegeByID(1), nullptr);
}

TEST_F(PlayerTables, ItemAndResourceListsAreNewListsInIndexOrder) {
    struct Case {
        const char* file;
        // With clear set, the list is emptied after it has been read; the return value holds what
        // was in it before.
        std::function<std::vector<uint32_t>(TemplateManager&, bool clear)> list;
    };
    // Packs each row as id times 10 plus type, so 63 stands for id 6 with type 3. Being generic,
    // it takes the item list and the resource list alike.
    auto ids = [](auto list, bool clear) {
        std::vector<uint32_t> out;
        for (const auto& row : list) out.push_back(row->id * 10 + row->type);
        if (clear) list.clear();
        return out;
    };
    const Case cases[] = {
        {"item.bytes", [&](TemplateManager& m, bool clear) { return ids(m.GetItemList(), clear); }},
        {"resourceitem.bytes", [&](TemplateManager& m, bool clear) { return ids(m.GetAllResourceItem(), clear); }},
    };
    TableFixture tables(mPackaged);
    for (const Case& c : cases) {
        // Id 6 comes before id 1 and is repeated, which separates file order from sorted order and
        // the first row from the last.
        tables.Table(c.file).AddRow({{1, 1u}, {2, 6u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 1u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 6u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // 63 comes first: id 6 keeps its early place and shows its later row. Sorting by id would
        // give 12 first.
        EXPECT_EQ(c.list(Tables(), true), (std::vector<uint32_t>{63, 12}));
        // The second call repeats the first result, although the list handed out before was
        // emptied.
        EXPECT_EQ(c.list(Tables(), false), (std::vector<uint32_t>{63, 12})) << "emptying a list leaves the index";
    }
    // The list is new but its entries point to the rows of the index, so a change to a row through
    // the list would be seen by the lookup by id.
    EXPECT_EQ(Tables().GetItemList()[0].get(), Tables().GetITEMById(6)) << "shared rows";
}

}  // namespace
