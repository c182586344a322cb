/*
 * Checks the reading and writing of "key = value" texts and the guarded helpers for maps and
 * lists. Load turns text into a map with upper-cased string keys, and logs and skips lines it
 * cannot use. GetString without a key writes a map back as such text, with a key it looks up one
 * value. Global's Get and Set work on maps of shared rows, where a miss is a plain line and a
 * refused null an error. The tests count console lines, so the fixture lets plain lines through
 * and pairs Log::Init with Log::Final.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/DictionaryUtility.h"
#include "core/global/Global.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace tvrtemplate {
// Its name is part of the test: Global::Get prints it with its namespace in the miss line, so
// moving or renaming the struct changes the expected text.
struct ERROR_CODE {
    uint32_t id = 0;
};
}  // namespace tvrtemplate

namespace {

using namespace client;
using Texts = std::map<std::string, std::string>;

class DictionaryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Plain lines reach the console too: the miss lines are plain.
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
    }
    void TearDown() override {
        Log::Final();
        EngineTest::TearDown();
    }
    int Errors(const std::string& text) { return ConsoleCount(engine::LogType::Error, text); }
};

TEST_F(DictionaryTest, KeyColumnWidthGrowsInSteps) {
    // The width is greater than the length in every row, so a padded key is followed by at least
    // one space: 9 gives 10, but 10 gives 20. The steps are uneven: 11 already takes 40, 41 takes
    // 160, and from 160 the next widths are 240 and 320.
    const std::pair<int32_t, int32_t> rows[] = {{0, 10},  {1, 10},   {9, 10},   {10, 20},  {11, 40},  {39, 40},
                                                {40, 80}, {41, 160}, {159, 160}, {160, 240}, {239, 240}, {240, 320}};
    for (auto [length, width] : rows) EXPECT_EQ(DictionaryUtility::GetMaxLength(length), width) << length;
}

TEST_F(DictionaryTest, LinesAreReadTrimmedUpperCasedAndTheFirstOfARepeatedKeyStays) {
    // Both keys become NAME, so the second line is a repeat; it is logged and "Tom" stays.
    Texts dic = DictionaryUtility::Load<std::string, std::string>("name = Tom\nNAME = Bob");
    EXPECT_EQ(dic, (Texts{{"NAME", "Tom"}}));
    EXPECT_EQ(Errors("Duplicate key: NAME"), 1);
    EXPECT_EQ(DictionaryUtility::GetString(dic, std::string("name")), "Tom") << "lookups are case-insensitive";
    // A missing key gives "" just like a key with an empty value; only the error line, with the
    // key in upper case, tells them apart.
    EXPECT_EQ(DictionaryUtility::GetString(dic, std::string("age")), "");
    EXPECT_EQ(Errors("Could not find key: AGE"), 1);
}

TEST_F(DictionaryTest, BadLinesAreLoggedAndSkipped) {
    struct Case {
        const char* content;
        Texts expected;
        const char* error;  // "" for none
    };
    // Up to two spaces after the separator belong to the format and further ones to the value: two
    // before 2 give "2", three before 3 give " 3". A separator in the first column is a format
    // error, one after blanks only is an empty key. Comments and blank lines pass silently, and "a
    // =" is a valid empty value. A carriage return is dropped from values but stays in the logged
    // line.
    const Case cases[] = {
        {"= Tom\nb = 2", {{"B", "2"}}, "Invalid format: = Tom"},
        {"no separator\nb = 2", {{"B", "2"}}, "Invalid format: no separator"},
        {"   = Tom\r\nb = 2", {{"B", "2"}}, "Empty key:    = Tom\r"},
        {"# a = 1\n\nb = 2", {{"B", "2"}}, ""},
        {"a = 1\r\nb =  2\r\n", {{"A", "1"}, {"B", "2"}}, ""},
        {"a=1\nb=   3", {{"A", "1"}, {"B", " 3"}}, ""},
        {"a =", {{"A", ""}}, ""},
    };
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ((DictionaryUtility::Load<std::string, std::string>(c.content)), c.expected) << c.content;
        // An empty string means that no error of any kind may appear, not just that none is looked
        // for.
        if (*c.error) {
            EXPECT_EQ(Errors(c.error), 1) << c.content;
        } else {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << c.content;
        }
    }
}

TEST_F(DictionaryTest, SeparatorsThatCannotSeparateGiveNothing) {
    // '#' starts a comment and the other two end a line, so none can stand between key and value.
    // Reading gives an empty map with one error, writing an empty string.
    for (char c : {'#', '\n', '\r'}) {
        ClearConsole();
        EXPECT_TRUE((DictionaryUtility::Load<std::string, std::string>("a # 1", c)).empty());
        EXPECT_EQ(Errors(std::string("Invalid split character: ") + c), 1);
        EXPECT_EQ(DictionaryUtility::GetString(Texts{{"a", "1"}}, c), "");
    }
    EXPECT_EQ((DictionaryUtility::Load<std::string, std::string>("a : 1", ':')), (Texts{{"A", "1"}}));
}

TEST_F(DictionaryTest, WrittenLinesPadTheKeyAndEscapeTheValue) {
    // Keys are upper-cased and padded to 10, then follow two spaces, the separator and two more.
    // Lines are joined with \r\n, and none comes after the last.
    Texts dic{{"b", "2"}, {"a", "x"}};
    EXPECT_EQ(DictionaryUtility::GetString(dic),
              "A" + std::string(9, ' ') + "  =  x\r\n" + "B" + std::string(9, ' ') + "  =  2");
    // Ten letters no longer fit a width of 10 with a space to spare, so the column goes to 20.
    Texts longKey{{"tenletters", "v"}};
    EXPECT_EQ(DictionaryUtility::GetString(longKey), "TENLETTERS" + std::string(10, ' ') + "  =  v");
}

TEST_F(DictionaryTest, TabsLineBreaksAndBackslashesComeBackUnchanged) {
    // A raw line break would split the value into two lines, and an unescaped backslash before
    // "four" could be read as the start of an escape. B and C check that an empty value and a
    // leading space also survive the padding.
    Texts dic{{"A", "one\ttwo\nthree\r\\four"}, {"B", ""}, {"C", " lead"}};
    std::string text = DictionaryUtility::GetString(dic);
    EXPECT_EQ((DictionaryUtility::Load<std::string, std::string>(text)), dic) << text;
}

TEST_F(DictionaryTest, NumbersAbsentValuesAndUnreadableValues) {
    // An absent value is written as nothing after the separator and read back as absent, not as 0.
    std::map<int32_t, std::optional<int32_t>> numbers{{3, 30}, {1, std::nullopt}};
    std::string text = DictionaryUtility::GetString(numbers);
    EXPECT_EQ(text, "1" + std::string(9, ' ') + "  =  \r\n3" + std::string(9, ' ') + "  =  30");
    EXPECT_EQ((DictionaryUtility::Load<int32_t, std::optional<int32_t>>(text)), numbers);

    ClearConsole();
    // "4x" is not read as 4: the whole value has to be a number. The empty value of c is an error
    // too, because a plain int32_t, unlike the optional above, cannot be absent. That makes two
    // errors and leaves B.
    auto read = DictionaryUtility::Load<std::string, int32_t>("a = 4x\nb = 42\nc =");
    EXPECT_EQ(read, (std::map<std::string, int32_t>{{"B", 42}})) << "an unreadable value drops its line only";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 2);
    EXPECT_EQ(DictionaryUtility::GetInt(read, std::string("b")), 42);
    EXPECT_FLOAT_EQ(DictionaryUtility::GetFloat(std::map<std::string, std::string>{{"F", "2.5"}}, std::string("f")), 2.5f);
}

TEST_F(DictionaryTest, UpperCaseFollowsUnicode) {
    // The result can have more letters than the input, so upper-casing cannot work letter by
    // letter in place. Cyrillic shows that it goes beyond ASCII, and keys that are not strings
    // pass through unchanged.
    EXPECT_EQ(DictionaryUtility::ToUpper(std::string("straße")), "STRASSE");
    EXPECT_EQ(DictionaryUtility::ToUpper(std::string("ёлка")), "ЁЛКА");
    EXPECT_EQ(DictionaryUtility::ToUpper(7), 7);
}

// ---------------------------------------------------------------- guarded dictionaries and lists

TEST_F(DictionaryTest, GetLogsAMissWithTheFullTypeNameAndSetRefusesNull) {
    std::map<uint32_t, std::shared_ptr<tvrtemplate::ERROR_CODE>> rows;
    // A null is refused with an error and no entry is made, not even an empty one.
    Global::Set(rows, 7u, std::shared_ptr<tvrtemplate::ERROR_CODE>());
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(Errors("value is NULL!!!"), 1);
    rows[7] = nullptr;  // a null that came in another way still counts as a miss
    EXPECT_EQ(Global::Get(rows, 7u), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "MISS ID: [7], TYPE: [tvrtemplate.ERROR_CODE]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "MISS ID"), 0) << "a miss is not an error";

    auto row = std::make_shared<tvrtemplate::ERROR_CODE>();
    Global::Set(rows, 8u, row);
    // Setting the same id again leaves one entry, so the first Remove succeeds and the second
    // finds nothing.
    Global::Set(rows, 8u, row);
    EXPECT_EQ(Global::Get(rows, 8u), row);
    EXPECT_TRUE(Global::Remove(rows, 8u));
    EXPECT_FALSE(Global::Remove(rows, 8u));
}

TEST_F(DictionaryTest, StableSortKeepsEqualElementsInOrder) {
    using Row = std::pair<int, char>;
    std::vector<Row> rows{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
    // The comparator looks at the number only. b stays before e and a before c, as they stood
    // before the sort.
    Global::StableSort<Row>(&rows, [](const Row& l, const Row& r) { return l.first - r.first; });
    EXPECT_EQ(rows, (std::vector<Row>{{0, 'd'}, {1, 'b'}, {1, 'e'}, {2, 'a'}, {2, 'c'}}));
    // A null comparator or a null list is accepted and does nothing; a null array becomes an empty
    // list.
    Global::StableSort<Row>(&rows, nullptr);
    Global::StableSort<Row>(nullptr, [](const Row&, const Row&) { return 0; });
    EXPECT_EQ(Global::ArrayToList<int>(nullptr), std::vector<int>{});
    std::vector<int> array{3, 1};
    EXPECT_EQ(Global::ArrayToList(&array), array);
}

}  // namespace
