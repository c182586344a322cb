// Kitchen tables: dish lines found from a dish, dish lines by unlock level, genres by dish type,
// unique ids.
#include "config/tables/rows/KitchenTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::FGROUP;
using tvrtemplate::FOOD;
using tvrtemplate::FOODGENRE;
using tvrtemplate::FOODTAG;
using tvrtemplate::RECIPE;
using FoodType = TemplateManager::FoodType;

// Checks the lookups derived from the dish lines, such as the line, type and rarity of a dish and
// the lines of an unlock level, along with genres by type and the handling of repeated ids. The
// tests write rows, call Load() and query the returned manager, clearing the console in between
// where they want to prove that lookups are silent.
class KitchenTables : public TablesTest {
protected:
    // Adds one row per call and does not check the id, so calling it twice with the same id is how
    // a test makes a repeat.
    void Line(uint32_t id, const UInt32s& foods, uint32_t foodType, uint32_t rare, uint32_t unlockLevel) {
        Table("fgroup.bytes")
            .AddRow()
            .UInt32(Col<FGROUP>("id"), id)
            .UInt32List(Col<FGROUP>("food_id"), foods)
            .UInt32(Col<FGROUP>("food_type"), foodType)
            .UInt32(Col<FGROUP>("food_rare"), rare)
            .UInt32(Col<FGROUP>("unlock_cafelv"), unlockLevel);
    }
};

TEST_F(KitchenTables, DishLineOfADish) {
    Line(10, {100, 101, 102}, 2, 3, 1);
    Line(11, {200, 300}, 4, 1, 1);
    Line(12, {300}, 5, 2, 1);  // 300 is held by line 11 first
    Line(13, {400}, 9, 4, 1);  // a type out of range is handed on unchanged
    // Dish 500 gets a row of its own but no line. Dishes 100 to 400 are the reverse: they stand in
    // lines and have no dish row.
    Table("food.bytes").AddRow().UInt32(Col<FOOD>("id"), 500);
    TemplateManager& tm = Load();
    // Leaves the console empty so that the check at the end covers the lookups alone.
    ClearConsole();

    struct Case {
        uint32_t food;
        uint32_t line;  // 0: none
        FoodType type;
        uint32_t rarity;
    };
    const Case cases[] = {
        {100, 10, FoodType::MainCourse, 3}, {101, 10, FoodType::MainCourse, 3}, {102, 10, FoodType::MainCourse, 3},
        {200, 11, FoodType::Dessert, 1},    {300, 11, FoodType::Dessert, 1},    {400, 13, static_cast<FoodType>(9), 4},
        {999, 0, FoodType::Num, 0},
        {500, 0, FoodType::Num, 0},  // a dish row that no line holds
        {0, 0, FoodType::Num, 0},
    };
    for (const Case& c : cases) {
        const FGROUP* line = tm.GetFoodGroupByFoodId(c.food);
        // A null line is read as 0, which works because no line in this test has id 0.
        EXPECT_EQ(line ? line->id : 0u, c.line) << "food " << c.food;
        // A dish without a line answers Num, so callers must expect that value besides the real
        // types.
        EXPECT_EQ(tm.GetFoodTypeByFoodId(c.food), c.type) << "food " << c.food;
        EXPECT_EQ(tm.GetFoodRarityByFoodId(c.food), c.rarity) << "food " << c.food;
    }
    // The dish row itself is found, so the misses for 500 above come from the lines and not from
    // the dish table.
    EXPECT_NE(tm.GetFoodById(500), nullptr);
    EXPECT_TRUE(Console().empty());
}

TEST_F(KitchenTables, DishLinesByUnlockLevel) {
    Line(20, {}, 1, 0, 1);
    Line(21, {}, 1, 0, 3);
    Line(22, {}, 1, 0, 1);
    Line(23, {}, 1, 0, 0);
    Line(21, {}, 1, 0, 2);  // a repeated id joins no level
    TemplateManager& tm = Load();

    struct Case {
        uint32_t level;
        UInt32s lines;
    };
    // Level 1 lists 20 and 22 in file order. Level 2 is empty because only the dropped second row
    // of 21 had it, and level 0 is a level like the others.
    const Case cases[] = {{1, {20, 22}}, {2, {}}, {3, {21}}, {0, {23}}, {4, {}}};
    for (const Case& c : cases) EXPECT_EQ(Ids(tm.GetUnLockFoodGroupByCafeLv(c.level)), c.lines) << "level " << c.level;
    // The level's list is the index's own: the same on every call.
    EXPECT_EQ(&tm.GetUnLockFoodGroupByCafeLv(1), &tm.GetUnLockFoodGroupByCafeLv(1));
    // Five rows were written, but the repeat of 21 is not counted.
    EXPECT_EQ(tm.GetFoodGroupCount(), 4);
    EXPECT_EQ(Keys(tm.GetFGroupDic()), (UInt32s{20, 21, 22, 23}));
    ASSERT_NE(tm.GetFoodGroupById(21), nullptr);
    // Level 3 comes from the first row of 21; the repeat carried level 2.
    EXPECT_EQ(tm.GetFoodGroupById(21)->unlock_cafelv, 3u);
}

TEST_F(KitchenTables, GenresOfADishType) {
    auto genre = [&](uint32_t id, uint32_t foodType) {
        Table("foodgenre.bytes").AddRow().UInt32(Col<FOODGENRE>("id"), id).UInt32(Col<FOODGENRE>("food_type"), foodType);
    };
    // The ids are out of numeric order on purpose: 7, 9, 6 for type 1 can only be file order, not
    // a sorted list.
    genre(7, 1);
    genre(8, 2);
    genre(9, 1);
    genre(6, 1);
    TemplateManager& tm = Load();

    struct Case {
        uint32_t foodType;
        UInt32s genres;
    };
    // All (0) is no wildcard: it finds only genres of type 0.
    const Case cases[] = {{1, {7, 9, 6}}, {2, {8}}, {0, {}}, {5, {}}};
    // A type without genres, such as 5, gives an empty list.
    for (const Case& c : cases) EXPECT_EQ(tm.GetFoodGenreListByFoodType(c.foodType), c.genres) << c.foodType;
    ASSERT_NE(tm.GetFoodGenreById(9), nullptr);
    EXPECT_EQ(tm.GetFoodGenreById(9)->food_type, 1u);
    // 1 is a dish type in these rows but no genre id, so the lookup by id misses.
    EXPECT_EQ(tm.GetFoodGenreById(1), nullptr);
}

TEST_F(KitchenTables, RepeatedIdsKeepTheFirstRowAndAreReported) {
    struct Case {
        std::string file;
        std::string handler;
    };
    const Case cases[] = {{"food.bytes", "OnLoadFoodArray"},
                          {"recipe.bytes", "OnLoadRecipeArray"},
                          {"fgroup.bytes", "OnLoadFoodGroupArray"},
                          {"foodtag.bytes", "OnLoadFoodTagArray"},
                          {"foodgenre.bytes", "OnLoadFoodGenre"}};
    // Each file: ids 1, 2, 1, 3 with `type` telling the rows apart.
    for (const Case& c : cases)
        for (const auto& [type, id] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}, {2, 2}, {3, 1}, {4, 3}})
            Table(c.file).AddRow().UInt32(1, type).UInt32(2, id);
    // All five files hold their repeat before this single load, so each handler reports once.
    TemplateManager& tm = Load();

    // One line per file, in the order the files complete.
    EXPECT_EQ(Errors().size(), std::size(cases));
    for (const Case& c : cases) EXPECT_EQ(RepeatsLogged(c.handler, 1, c.file), 1) << c.file;

    // Removes the five repeat errors, which would otherwise fail the silence check at the end.
    ClearConsole();
    const uint32_t firsts[] = {tm.GetFoodById(1)->type, tm.GetRecipeById(1)->type, tm.GetFoodGroupById(1)->type,
                               tm.GetFoodTagById(1)->type, tm.GetFoodGenreById(1)->type};
    // Type 1 marks the first row of id 1; type 3 would mean that the repeat had replaced it.
    for (uint32_t type : firsts) EXPECT_EQ(type, 1u);
    // The rows after a repeat are kept.
    EXPECT_NE(tm.GetFoodById(3), nullptr);
    EXPECT_NE(tm.GetRecipeById(3), nullptr);
    EXPECT_NE(tm.GetFoodGroupById(3), nullptr);
    EXPECT_EQ(Keys(tm.GetFoodTagDic()), (UInt32s{1, 2, 3}));
    // No dish type was written, so it reads 0 and all kept genres fall under that key. Id 1
    // appears once: the dropped row does not reach the derived list either. The same holds for the
    // unlock level below.
    EXPECT_EQ(tm.GetFoodGenreListByFoodType(0), (UInt32s{1, 2, 3}));
    EXPECT_EQ(Ids(tm.GetUnLockFoodGroupByCafeLv(0)), (UInt32s{1, 2, 3}));
    // Misses are silent.
    EXPECT_EQ(tm.GetFoodById(9), nullptr);
    EXPECT_EQ(tm.GetRecipeById(9), nullptr);
    EXPECT_EQ(tm.GetFoodGroupById(9), nullptr);
    EXPECT_EQ(tm.GetFoodTagById(9), nullptr);
    EXPECT_TRUE(Console().empty());
}

TEST_F(KitchenTables, RecipeKeepsItsFloatColumns) {
    // Both columns are floats although they are named as ids. The 2.5 would show a conversion to a
    // whole number, and both values are exact in binary, so comparing for equality is sound.
    Table("recipe.bytes")
        .AddRow()
        .UInt32(Col<RECIPE>("id"), 4)
        .Float(Col<RECIPE>("food_id"), 2.5f)
        .Float(Col<RECIPE>("equipment_id"), 7.0f);
    TemplateManager& tm = Load();
    ASSERT_NE(tm.GetRecipeById(4), nullptr);
    EXPECT_EQ(tm.GetRecipeById(4)->food_id, 2.5f);
    EXPECT_EQ(tm.GetRecipeById(4)->equipment_id, 7.0f);
}

TEST_F(KitchenTables, EmptyTablesAnswerWithTheirNeutralValues) {
    TemplateManager& tm = Load();
    ClearConsole();
    // With no lines at all, the answers are the same as for an unknown dish: Num for the type and
    // 0 for the rarity.
    EXPECT_EQ(tm.GetFoodTypeByFoodId(1), FoodType::Num);
    EXPECT_EQ(tm.GetFoodRarityByFoodId(1), 0u);
    // List getters answer with an empty list rather than failing, so callers can loop over the
    // result directly.
    EXPECT_TRUE(tm.GetUnLockFoodGroupByCafeLv(1).empty());
    EXPECT_TRUE(tm.GetFoodGenreListByFoodType(1).empty());
    EXPECT_EQ(tm.GetFoodGroupCount(), 0);
    EXPECT_TRUE(tm.GetFoodTagDic().empty());
    EXPECT_TRUE(Console().empty());
}

}  // namespace
