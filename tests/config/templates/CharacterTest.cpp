// Character and card tables: people, cards, level curves, fragments, pictures, experience items,
// dismantling yields and name parts, on files written by the test encoder.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/templates/FamilyTablesTest.h"
#include "support/TableFixture.h"

namespace {

using templatestest::RowType;
using testsupport::TableFixture;

// Loads character and card tables from encoded files and checks how their rows are indexed, listed
// and read by column name. The later tests bypass the files and hand table objects straight to a
// manager, which allows null, foreign and partly empty input. Rows of one id carry different
// types, so a type read back shows which row survived. The fixture's manager serves the file
// tests, while the object tests make their own, so that what they count comes from their own
// input.
class CharacterTables : public templatestest::FamilyTablesTest {};

// Reduces an index to (key, type) pairs in its own order, so one comparison covers which rows were
// kept and where they stand.
template <class Index>
std::vector<std::pair<uint32_t, uint32_t>> IdsAndTypes(const Index& index) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const auto& [key, row] : index) out.emplace_back(key, row->type);
    return out;
}

// The same three rows go into seven tables, and each getter must treat them alike. Adding a table
// means adding a case with its file, the row name used in the miss line, and its getter.
TEST_F(CharacterTables, ByIdTheLaterRowWinsInThePlaceOfTheFirstAndAMissIsLogged) {
    struct Case {
        const char* file;
        const char* row;
        std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)> get;
    };
    const Case cases[] = {
        {"people.bytes", "PEOPLE", [](TemplateManager& m, uint32_t id) { return RowType(m.GetPeople(id)); }},
        {"character.bytes", "CHARACTER",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetCharacterByID(id)); }},
        {"charalvcurve.bytes", "CHARALVCURVE",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetCharacterLVCurveByID(id)); }},
        {"character_piece.bytes", "CHARACTER_PIECE",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetCharacterPieceByID(id)); }},
        {"experienceitem.bytes", "EXPERIENCEITEM",
         [](TemplateManager& m, uint32_t id) { return RowType(m.GetExperienceItemByID(id)); }},
        {"destroy.bytes", "DESTROY", [](TemplateManager& m, uint32_t id) { return RowType(m.GetDestroyByID(id)); }},
        {"picture.bytes", "PICTURE", [](TemplateManager& m, uint32_t id) { return RowType(m.GetPictureByID(id)); }},
    };
    // Each file: id 7 (type 1), id 3 (type 2), id 7 again (type 3).
    TableFixture tables(mPackaged);
    for (const Case& c : cases) {
        tables.Table(c.file).AddRow({{1, 1u}, {2, 7u}});
        tables.Table(c.file).AddRow({{1, 2u}, {2, 3u}});
        tables.Table(c.file).AddRow({{1, 3u}, {2, 7u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Lines from the load and from the previous case would otherwise count as misses of this
        // one.
        ClearConsole();
        EXPECT_EQ(c.get(Tables(), 7), 3u);
        EXPECT_EQ(c.get(Tables(), 3), 2u);
        EXPECT_EQ(Misses(), 0);
        EXPECT_EQ(c.get(Tables(), 4), std::nullopt);
        // Together with the next check, this shows that one miss was logged and that it names this
        // table's row type.
        EXPECT_EQ(Misses(), 1);
        const std::string miss = std::string("MISS ID: [4], TYPE: [tvrtemplate.") + c.row + "]";
        EXPECT_EQ(ConsoleCount(engine::LogType::Log, miss), 1);
    }
    // Id 7 came first and last. It keeps the first position but has type 3, hence {7, 3} before
    // {3, 2}.
    const std::vector<std::pair<uint32_t, uint32_t>> order = {{7, 3}, {3, 2}};
    EXPECT_EQ(IdsAndTypes(Tables().GetAllPeople()), order);
    EXPECT_EQ(IdsAndTypes(Tables().GetAllCharacters()), order);
    EXPECT_EQ(IdsAndTypes(Tables().GetAllCharacterPieces()), order);
    // Equal addresses show that the getter returns a reference to the stored index and not a fresh
    // copy.
    EXPECT_EQ(&Tables().GetAllPeople(), &Tables().GetAllPeople()) << "the index itself";
}

// One row is filed under its own id and under its character_id, and each index replaces repeats by
// its own key. A row that lost its place in one index can therefore still be found through the
// other.
TEST_F(CharacterTables, FragmentsByIdAndByCardAreIndexedIndependently) {
    TableFixture tables(mPackaged);
    auto& pieces = tables.Table("character_piece.bytes");  // type 1, id 2, character_id 4
    pieces.AddRow({{1, 11u}, {2, 1u}, {4, 100u}});
    pieces.AddRow({{1, 12u}, {2, 2u}, {4, 100u}});
    // Rows 13 and 14 share id 5 but name different cards. By id the later one, 14, wins; by card
    // both remain, under 300 and 200.
    pieces.AddRow({{1, 13u}, {2, 5u}, {4, 300u}});
    pieces.AddRow({{1, 14u}, {2, 5u}, {4, 200u}});
    ASSERT_TRUE(tables.Load());
    struct Case {
        bool byCard;
        uint32_t key;
        std::optional<uint32_t> type;
    };
    const Case cases[] = {
        {false, 1, 11u},  {false, 2, 12u}, {false, 5, 14u},  // an id's later row
        {true, 100, 12u},                                    // a card's later row
        {true, 300, 13u}, {true, 200, 14u},                  // one id, two cards: both stay by card
        {false, 9, std::nullopt}, {true, 999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.byCard) + " " + std::to_string(c.key));
        ClearConsole();
        auto* row = c.byCard ? Tables().GetCahracterPieceByCharacterId(c.key) : Tables().GetCharacterPieceByID(c.key);
        EXPECT_EQ(RowType(row), c.type);
        // Only the lookup by id reports a miss.
        EXPECT_EQ(Misses(), !c.type && !c.byCard ? 1 : 0);
    }
    // Both indexes point at the same object, so a change made to the row through one look-up is
    // seen through the other.
    EXPECT_EQ(Tables().GetCharacterPieceByID(2), Tables().GetCahracterPieceByCharacterId(100)) << "one shared row";
}

// The list is built anew for each call from the index, so callers may change their copy; the rows
// in it are shared with the manager.
TEST_F(CharacterTables, ExperienceListIsANewListInIndexOrder) {
    TableFixture tables(mPackaged);
    auto& items = tables.Table("experienceitem.bytes");  // type 1, id 2, experience 8
    items.AddRow({{1, 1u}, {2, 7u}, {8, 100u}});
    items.AddRow({{1, 2u}, {2, 3u}, {8, 30u}});
    items.AddRow({{1, 3u}, {2, 7u}, {8, 700u}});
    ASSERT_TRUE(tables.Load());
    auto first = Tables().GetExperienceList();
    auto second = Tables().GetExperienceList();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->experience, 700u) << "the second row of id 7, in the first one's place";
    EXPECT_EQ(first[1]->id, 3u);
    // Comparing the vectors compares the shared pointers in them, so equality means the same
    // objects and not just equal values.
    EXPECT_EQ(first, second) << "the same shared rows";
    first.clear();
    EXPECT_EQ(second.size(), 2u);
    // Clearing one list must leave the other list and the manager's own rows as they were.
    EXPECT_EQ(Tables().GetExperienceList().size(), 2u);
    EXPECT_EQ(Tables().GetExperienceItemByID(7), second[0].get());
}

// Name parts are kept as a plain list, not by id: id 1 appears twice and id 0 once, and all three
// rows stay.
TEST_F(CharacterTables, NamePartsKeepEveryRowInFileOrder) {
    TableFixture tables(mPackaged);
    auto& names = tables.Table("username.bytes");  // type 1, id 2, name_type 3, txt_name 4
    names.AddRow({{2, 1u}, {3, 1u}, {4, 501u}});
    names.AddRow({{2, 1u}, {3, 2u}, {4, 502u}});
    names.AddRow({{2, 0u}, {3, 1u}, {4, 503u}});
    ASSERT_TRUE(tables.Load());
    std::vector<uint32_t> texts;
    for (const auto& row : Tables().GetUserNames()) texts.push_back(row->txt_name);
    EXPECT_EQ(texts, (std::vector<uint32_t>{501, 502, 503}));
    EXPECT_EQ(&Tables().GetUserNames(), &Tables().GetUserNames()) << "the list itself";
}

// Columns that differ by a number are found by a name built at run time. A name that is no column
// gives null, while a column that the file left out gives its default, so callers can tell the two
// apart.
TEST_F(CharacterTables, NumberedColumnsByName) {
    TableFixture tables(mPackaged);
    // Curve 1: step 1 (field 3) and step 209 (field 211).
    tables.Table("charalvcurve.bytes").AddRow({{2, 1u}, {3, 15u}, {12, 90u}, {211, 54321u}});
    // Card 2: se_up1 (17), xing_up6 (50), break1 (10) and break6 (15).
    tables.Table("character.bytes")
        .AddRow({{2, 2u}, {17, 1.5f}, {50, 6.25f}, {10, testsupport::Floats{1, 2, 3, 4, 5}},
                 {15, testsupport::Floats{6, 7, 8, 9, 10}}});
    ASSERT_TRUE(tables.Load());
    const tvrtemplate::CHARALVCURVE* curve = Tables().GetCharacterLVCurveByID(1);
    const tvrtemplate::CHARACTER* card = Tables().GetCharacterByID(2);
    ASSERT_TRUE(curve && card);

    struct CurveCase {
        uint32_t step;
        std::optional<uint32_t> value;
    };
    // Step 2 is a column without a value in the file and reads as 0. Steps 0 and 210 lie just
    // outside the range 1 to 209 and give no column.
    for (const CurveCase& c : {CurveCase{1, 15u}, CurveCase{10, 90u}, CurveCase{209, 54321u}, CurveCase{2, 0u},
                               CurveCase{0, std::nullopt}, CurveCase{210, std::nullopt}}) {
        SCOPED_TRACE(c.step);
        const std::string name = "character_exp_level_" + std::to_string(c.step);
        const uint32_t* exp = tvrtemplate::FindColumnAs<uint32_t>(*curve, name);
        // The pointer must be tested before it is read, because an unknown name gives null.
        EXPECT_EQ(exp ? std::optional<uint32_t>(*exp) : std::nullopt, c.value);
    }

    struct GrowthCase {
        const char* property;
        uint32_t star;
        std::optional<float> value;
    };
    // wei_up3 was not written and reads 0. The stars 0 and 7 fall outside the numbered columns,
    // and colour_up is no column for any star tried here.
    for (const GrowthCase& c : {GrowthCase{"se_up", 1, 1.5f}, GrowthCase{"xing_up", 6, 6.25f},
                                GrowthCase{"wei_up", 3, 0.0f}, GrowthCase{"se_up", 0, std::nullopt},
                                GrowthCase{"yi_up", 7, std::nullopt}, GrowthCase{"colour_up", 1, std::nullopt}}) {
        std::string name = c.property + std::to_string(c.star);
        SCOPED_TRACE(name);
        const float* growth = tvrtemplate::FindColumnAs<float>(*card, name);
        EXPECT_EQ(growth ? std::optional<float>(*growth) : std::nullopt, c.value);
    }

    struct BreakCase {
        uint32_t step;
        std::optional<std::vector<float>> bonus;
    };
    // break3 was left out of the row, so it is found but empty; break0 and break7 are not found.
    for (const BreakCase& c : {BreakCase{1, std::vector<float>{1, 2, 3, 4, 5}},
                               BreakCase{6, std::vector<float>{6, 7, 8, 9, 10}}, BreakCase{3, std::vector<float>{}},
                               BreakCase{0, std::nullopt}, BreakCase{7, std::nullopt}}) {
        SCOPED_TRACE(c.step);
        // The type asked for must be the column's own, here a list of floats.
        const auto* bonus = tvrtemplate::FindColumnAs<std::vector<float>>(*card, "break" + std::to_string(c.step));
        EXPECT_EQ(bonus ? std::optional<std::vector<float>>(*bonus) : std::nullopt, c.bonus);
    }
    // The look-up gives the address of the field inside the row, so the pointer is valid no longer
    // than the row itself.
    EXPECT_EQ(tvrtemplate::FindColumnAs<std::vector<float>>(*card, "break1"), &card->break1) << "the list itself";
}

TEST_F(CharacterTables, MissingForeignAndEmptyObjectsAreIgnoredSilently) {
    auto foreign = std::make_shared<tvrtemplate::PICTURE_ARRAY>();
    // The foreign table holds a row, so a handler that accepted it would have something to store
    // and the checks for emptiness would fail.
    foreign->items.push_back(std::make_shared<tvrtemplate::PICTURE>());
    const char* files[] = {"people.bytes",     "character.bytes", "charalvcurve.bytes", "character_piece.bytes",
                           "experienceitem.bytes", "destroy.bytes", "username.bytes"};
    TemplateManager manager;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Each handler gets a null object and then a table of the wrong row type. Both must leave
        // the manager empty and write no error, unlike the mail table, which reports them.
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, nullptr);
        manager.OnLoadDataFinish(mPackaged + "/templates/" + file, foreign);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_TRUE(manager.GetAllPeople().empty());
    EXPECT_TRUE(manager.GetAllCharacters().empty());
    EXPECT_TRUE(manager.GetAllCharacterPieces().empty());
    EXPECT_TRUE(manager.GetExperienceList().empty());
    EXPECT_TRUE(manager.GetUserNames().empty());
    // A look-up before any valid table has arrived must simply miss.
    EXPECT_EQ(manager.GetCharacterLVCurveByID(0), nullptr);
    EXPECT_EQ(manager.GetDestroyByID(0), nullptr);
}

TEST_F(CharacterTables, AnEmptyItemIsSkipped) {
    // The decoder never gives one; a handler still must not fall over it.
    struct Case {
        const char* file;
        std::function<std::shared_ptr<tvrtemplate::TableRecord>()> table;
        std::function<size_t(TemplateManager&)> stored;
        int errors;  // people go through the shared store, which reports an empty value
    };
    // Puts the null before the real row, so a handler that stopped at it would store 0 rows
    // instead of 1. The row type is taken from the table, which lets one helper build all three
    // cases.
    auto withEmpty = [](auto table) {
        using Row = typename decltype(table)::element_type::Row;
        table->items.push_back(nullptr);
        auto row = std::make_shared<Row>();
        row->id = 4;
        table->items.push_back(row);
        // The conversion to the base type matches what the cases' function type returns.
        return std::shared_ptr<tvrtemplate::TableRecord>(table);
    };
    const Case cases[] = {
        {"people.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::PEOPLE_ARRAY>()); },
         [](TemplateManager& m) { return m.GetAllPeople().size(); }, 1},
        {"character_piece.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::CHARACTER_PIECE_ARRAY>()); },
         [](TemplateManager& m) { return m.GetAllCharacterPieces().size(); }, 0},
        {"username.bytes", [&] { return withEmpty(std::make_shared<tvrtemplate::USERNAME_ARRAY>()); },
         [](TemplateManager& m) { return m.GetUserNames().size(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearConsole();
        // A new manager for each case keeps the stored count at what this one table brought in.
        TemplateManager manager;
        manager.OnLoadDataFinish(mPackaged + "/templates/" + c.file, c.table());
        EXPECT_EQ(c.stored(manager), 1u);
        // The null item costs one error line for people and none for the other two; in all three
        // the row with id 4 is still stored.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), c.errors);
    }
}

}  // namespace
