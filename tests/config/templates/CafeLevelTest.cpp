// Cafe level tables: exact level look-ups, the unlock level of an order index, attribute ladders,
// the cabinet (first row wins), equipment (unique ids).
#include "config/tables/rows/CafeLevelTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::CABINET;
using tvrtemplate::CAFELV;
using tvrtemplate::DELICIOUS;
using tvrtemplate::DELUXE;
using tvrtemplate::EGROUP;
using tvrtemplate::POPULARITY;

// Builds level, ladder, cabinet and equipment rows by column, loads them, and compares the by-id,
// by-level and list views of the same data. Those views differ when an id repeats: a table may
// replace the row, keep the first one, or refuse the repeat with an error. The tests therefore
// give repeated rows different values wherever the surviving row has to be recognised. Log checks
// clear the console after the load, so that just the getters' lines are counted.
class CafeLevelTables : public TablesTest {
protected:
    // Appends one row to the table; rows reach the file in call order. The cabinet level stays 0
    // unless a test needs it.
    void Level(uint32_t id, uint32_t cafeLevel, uint32_t amount, uint32_t cabinet = 0) {
        Table("cafelv.bytes")
            .AddRow()
            .UInt32(Col<CAFELV>("id"), id)
            .UInt32(Col<CAFELV>("cafe_level"), cafeLevel)
            .UInt32(Col<CAFELV>("sellequip_amount"), amount)
            .UInt32(Col<CAFELV>("cabinet_lv"), cabinet);
    }
};

// The unlock level of an order index is the lowest cafe_level among the rows whose
// sellequip_amount equals that index, wherever those rows stand in the file. The match is exact.
TEST_F(CafeLevelTables, CafeLevelLookUpsByOrderIndex) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> rows;  // (cafe_level, sellequip_amount) in file order
        std::vector<std::pair<uint32_t, uint32_t>> unlock;  // order index to the unlock level
    };
    // In "rising", index 3 stands on levels 2 and 3 and gives 2, while 1 and 5 stand on no row and
    // give 0. "falling" has the higher level first and must still give 2, so taking the first
    // match would fail. A result of 0 can thus mean either no row or a real level 0.
    const Case cases[] = {
        {"rising", {{1, 2}, {2, 3}, {3, 3}, {4, 4}}, {{2, 1}, {3, 2}, {4, 4}, {1, 0}, {5, 0}}},
        {"falling", {{3, 3}, {2, 3}}, {{3, 2}}},
        {"equal", {{2, 3}, {2, 3}, {5, 3}}, {{3, 2}}},
        {"level 0", {{4, 7}, {0, 7}}, {{7, 0}}},  // the lowest level, even 0
        {"amount 0", {{6, 0}}, {{0, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables given for the previous case would otherwise stay in the fixture, and their
        // rows would count here too.
        StartOver();
        uint32_t id = 1;
        for (const auto& [level, amount] : c.rows) Level(id++, level, amount);
        TemplateManager& tm = Load();
        for (const auto& [index, level] : c.unlock) EXPECT_EQ(tm.GetUnlockCafeLvByOrderIndex(index), level) << index;
    }
}

TEST_F(CafeLevelTables, RepeatedCafeLevelIdsReplaceInTheIndexAndStayInTheList) {
    Level(1, 1, 5);
    Level(2, 2, 6);
    Level(1, 3, 7);  // replaces row 1 in its place, and still counts for amount 7
    TemplateManager& tm = Load();
    EXPECT_TRUE(Errors().empty());
    ASSERT_NE(tm.GetCafeLvById(1), nullptr);
    EXPECT_EQ(tm.GetCafeLvById(1)->cafe_level, 3u);
    // The list keeps the replaced row as well as its successor, so id 1 appears twice, in file
    // order.
    EXPECT_EQ(Ids(tm.GetCafeLvList()), (UInt32s{1, 2, 1}));
    EXPECT_EQ(tm.GetUnlockCafeLvByOrderIndex(5), 1u);  // the replaced row counted too
    EXPECT_EQ(tm.GetUnlockCafeLvByOrderIndex(7), 3u);
    // The list still holds the replaced row with level 1. Null here shows that the search by level
    // sees the rows of the index, unlike the unlock look-up above.
    EXPECT_EQ(tm.GetCafeLvByLevel(1), nullptr);
    ASSERT_NE(tm.GetCafeLvByLevel(3), nullptr);
    EXPECT_EQ(tm.GetCafeLvByLevel(3)->id, 1u);
}

// Three kinds of search by level are compared over one range of levels: by cafe_level, by
// cabinet_lv, and by the level column of the ladders and the cabinet. A level between two rows
// gives null, not the nearest row.
TEST_F(CafeLevelTables, LevelsMatchExactly) {
    Level(11, 1, 0, 1);
    Level(12, 2, 0, 1);
    Level(13, 3, 0, 2);
    Level(14, 4, 0, 2);
    Level(15, 5, 0, 3);
    auto ladder = [&](const std::string& file, uint32_t id, uint32_t level) {
        // DELICIOUS, DELUXE and POPULARITY share their first four columns: type, id, level, experience.
        Table(file).AddRow().UInt32(2, id).UInt32(3, level).UInt32(4, level * 100);
    };
    for (const std::string file : {"delicious.bytes", "deluxe.bytes", "popularity.bytes"}) {
        ladder(file, 1, 1);
        ladder(file, 2, 2);
        ladder(file, 3, 2);  // the same level under another id
        ladder(file, 4, 4);
    }
    auto cabinet = [&](uint32_t id, uint32_t lv) {
        Table("cabinet.bytes").AddRow().UInt32(Col<CABINET>("id"), id).UInt32(Col<CABINET>("lv"), lv);
    };
    cabinet(1, 1);
    cabinet(2, 2);
    cabinet(7, 2);
    cabinet(4, 4);
    TemplateManager& tm = Load();
    ClearConsole();

    // Turns a missing row into 0, which no fixture row here uses as its id.
    auto id = [](const auto* row) { return row ? row->id : 0u; };
    struct Case {
        uint32_t level;
        uint32_t cafe, capBoard, ladder, cabinet;  // the ids found, 0 for none
    };
    // For level 2, cafe row 12 has that cafe_level, while rows 13 and 14 both have cabinet_lv 2
    // and the first, 13, is found. For level 4 the cafe row is 14, but cabinet_lv ends at 3, so
    // capBoard is 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0},   {1, 11, 11, 1, 1},
        {2, 12, 13, 2, 2},  // the first of two rows: the lower cafe level, the first id
        {3, 13, 15, 0, 0},  // between two ladder rows
        {4, 14, 0, 4, 4},  {6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(id(tm.GetCafeLvByLevel(c.level)), c.cafe);
        EXPECT_EQ(id(tm.GetCafeLvByCapBoardLevel(c.level)), c.capBoard);
        EXPECT_EQ(id(tm.GetDeliciousByLevel(c.level)), c.ladder);
        EXPECT_EQ(id(tm.GetDeluxeByLevel(c.level)), c.ladder);
        EXPECT_EQ(id(tm.GetPopularitByLevel(c.level)), c.ladder);
        EXPECT_EQ(id(tm.GetCABINETByLevel(c.level)), c.cabinet);
    }
    EXPECT_TRUE(Console().empty());  // level searches never log
    EXPECT_EQ(Ids(tm.GetDeluxeList()), (UInt32s{1, 2, 3, 4}));
    EXPECT_EQ(tm.GetDeliciousList().size(), 4u);
    EXPECT_EQ(tm.GetPopularityList().size(), 4u);
    // Row 3 has level 2, and the ladder helper stores level * 100 as experience.
    EXPECT_EQ(tm.GetDeluxeById(3)->deluxe_exp, 200u);
}

// delicious_value is a whole number, the other two values are floats. 0.25 and 0.75 have exact
// binary forms, so they can be compared with plain equality.
TEST_F(CafeLevelTables, LadderValuesKeepTheirColumnTypes) {
    Table("delicious.bytes").AddRow().UInt32(Col<DELICIOUS>("id"), 1).UInt32(Col<DELICIOUS>("delicious_value"), 15);
    Table("deluxe.bytes").AddRow().UInt32(Col<DELUXE>("id"), 1).Float(Col<DELUXE>("deluxe_value"), 0.25f);
    Table("popularity.bytes").AddRow().UInt32(Col<POPULARITY>("id"), 1).Float(Col<POPULARITY>("popularity_value"), 0.75f);
    TemplateManager& tm = Load();
    ASSERT_NE(tm.GetDeliciousById(1), nullptr);
    ASSERT_NE(tm.GetDeluxeById(1), nullptr);
    ASSERT_NE(tm.GetPopularityById(1), nullptr);
    EXPECT_EQ(tm.GetDeliciousById(1)->delicious_value, 15u);
    EXPECT_EQ(tm.GetDeluxeById(1)->deluxe_value, 0.25f);
    EXPECT_EQ(tm.GetPopularityById(1)->popularity_value, 0.75f);
}

TEST_F(CafeLevelTables, TheCabinetKeepsItsFirstRowOfAnId) {
    auto cabinet = [&](uint32_t id, uint32_t amount) {
        Table("cabinet.bytes").AddRow().UInt32(Col<CABINET>("id"), id).UInt32(Col<CABINET>("place_amount"), amount);
    };
    cabinet(3, 10);
    cabinet(4, 12);
    // Repeats id 3 with another amount. The row is dropped without an error line, unlike the
    // repeats in the equipment tables.
    cabinet(3, 99);
    TemplateManager& tm = Load();
    EXPECT_TRUE(Errors().empty());
    // Counts the ids kept, 3 and 4, not the three rows of the file.
    EXPECT_EQ(tm.GetCABINETCount(), 2);
    ASSERT_NE(tm.GetCABINET(3), nullptr);
    EXPECT_EQ(tm.GetCABINET(3)->place_amount, 10u);
    ClearConsole();
    EXPECT_EQ(tm.GetCABINET(5), nullptr);  // the level above the top one
    EXPECT_EQ(Plain(), (std::vector<std::string>{Miss(5, "CABINET")}));
}

TEST_F(CafeLevelTables, EquipmentIdsAreUnique) {
    auto line = [&](uint32_t type, uint32_t id) {
        Table("egroup.bytes").AddRow().UInt32(Col<EGROUP>("type"), type).UInt32(Col<EGROUP>("id"), id);
    };
    line(1, 5);
    line(2, 6);
    line(3, 5);
    line(4, 7);
    // Both rows of id 1 are identical here, so the refusal shows in the error line rather than in
    // a value.
    for (uint32_t id : {1u, 2u, 1u}) Table("equipment.bytes").AddRow().UInt32(2, id).UInt32(1, id * 10);
    Table("popular.bytes").AddRow().UInt32(2, 8).UInt32(1, 1);
    Table("popular.bytes").AddRow().UInt32(2, 8).UInt32(1, 2);
    TemplateManager& tm = Load();

    // Three errors in total and one match for each message below: no other table reported
    // anything.
    EXPECT_EQ(Errors().size(), 3u);
    EXPECT_EQ(RepeatsLogged("OnLoadEquipmentGroupArray", 5, "egroup.bytes"), 1);
    EXPECT_EQ(RepeatsLogged("OnLoadEquipmentArray", 1, "equipment.bytes"), 1);
    EXPECT_EQ(RepeatsLogged("OnPopularArray", 8, "popular.bytes"), 1);
    // The refused row is in neither the index nor the list; the rows after it are in both.
    EXPECT_EQ(Ids(tm.GetEquipmentGroups()), (UInt32s{5, 6, 7}));
    ASSERT_NE(tm.GetEquipmentGroupById(5), nullptr);
    // Type 1 belongs to the first row of id 5; the refused one had type 3.
    EXPECT_EQ(tm.GetEquipmentGroupById(5)->type, 1u);
    ASSERT_NE(tm.GetEquipmentById(2), nullptr);
    ASSERT_NE(tm.GetPopularById(8), nullptr);
    EXPECT_EQ(tm.GetPopularById(8)->type, 1u);

    ClearConsole();
    EXPECT_EQ(tm.GetEquipmentById(9), nullptr);
    EXPECT_EQ(tm.GetEquipmentGroupById(9), nullptr);
    EXPECT_EQ(tm.GetPopularById(9), nullptr);
    EXPECT_EQ(tm.GetCafeLvById(9), nullptr);
    EXPECT_EQ(tm.GetDeliciousById(9), nullptr);
    // Misses of these by-id getters leave no line of any level, whereas a cabinet miss is logged.
    EXPECT_TRUE(Console().empty());
}

// With no rows, counts and levels come back as 0, lists as empty and rows as null, so callers get
// an answer without checking first whether a table has content.
TEST_F(CafeLevelTables, EmptyTablesAnswerWithTheirNeutralValues) {
    TemplateManager& tm = Load();
    EXPECT_EQ(tm.GetUnlockCafeLvByOrderIndex(0), 0u);
    EXPECT_EQ(tm.GetCABINETCount(), 0);
    EXPECT_TRUE(tm.GetCafeLvList().empty());
    EXPECT_TRUE(tm.GetEquipmentGroups().empty());
    EXPECT_EQ(tm.GetCafeLvByLevel(0), nullptr);
}

}  // namespace
