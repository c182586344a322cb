// Localized texts: the text files, the language, escapes, the player placeholder and misses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "config/TextManager.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/LocalizeTables.h"
#include "core/GameCore.h"
#include "support/EngineFixture.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"

namespace {

using testsupport::TableEncoder;
using testsupport::TableFixture;

// The texts live in a singleton and the role name in a static hook, so both outlast a test body.
// SetUp therefore fixes the language to English before anything is loaded, and TearDown removes
// both, so that a test starts with no texts and no player name.
class TextManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TableFixture::SetLanguage(mPackaged, "English");
    }
    void TearDown() override {
        // Deleting the instance lets the next test's first use build a new one, which lists that
        // test's own templates folder. A surviving instance would answer with the rows and
        // registered files of the test before.
        TextManager::DeleteSelf();
        TextManager::sRoleNameHook.Install({});
        EngineTest::TearDown();
    }
    static std::string Text(uint32_t key, bool escape = true) {
        return TextManager::GetInstance()->GetLocalizationString(key, escape);
    }
    // A LANGUAGE row with its own text per language column (3 Chinese ... 6 English).
    static void Languages(TableEncoder& file, uint32_t id, const std::string& zh, const std::string& ja,
                          const std::string& tw, const std::string& en) {
        // The key sits in field 2 here, while the localize rows written below carry theirs in
        // field 1. Swapping the two layouts would put a text where the reader expects a key.
        file.AddRow({{2, id}, {3, zh}, {4, ja}, {5, tw}, {6, en}});
    }
    // An empty list still writes a file, just one without rows. The relative path may name a
    // subfolder, but the folder has to exist before the call.
    void Localize(const std::string& relative, std::initializer_list<std::pair<uint32_t, std::string>> rows) {
        TableEncoder file;
        for (const auto& [id, text] : rows) file.AddRow({{1, id}, {2, text}});
        file.Save(std::filesystem::path(mPackaged) / "templates" / relative);
    }
    // The player's data (a higher layer) answers the role name through the hook.
    static void SetRoleName(const std::string& name) {
        // The name is captured by value, because the hook is called during later lookups, when the
        // argument may be gone.
        TextManager::sRoleNameHook.Install([name] { return name; });
    }
    // Writes language.bytes (nothing else of the tables) and loads the texts.
    void LoadTexts(const TableEncoder& language) {
        language.Save(std::filesystem::path(mPackaged) / "templates" / "language.bytes");
        // A fatal assertion in a helper leaves only the helper. The test goes on after a failed
        // load and then reports wrong texts as well.
        ASSERT_TRUE(TableFixture::LoadTexts());
    }
};

TEST_F(TextManagerTest, EachLanguageReadsItsOwnColumnWithoutFallback) {
    TableEncoder language;
    Languages(language, 1, "zh", "ja", "tw", "en");
    // Key 2 has an empty English column while the other three are filled. English must therefore
    // give an empty text rather than borrow a neighbour's.
    Languages(language, 2, "zh", "ja", "tw", "");
    LoadTexts(language);
    Localize("a_localize.bytes", {});  // not registered: it was written after the constructor listed the folder
    struct Case {
        const char* language;
        std::string key1, key2;
    };
    const Case cases[] = {{"Simplified_Chinese", "zh", "zh"}, {"Japanese", "ja", "ja"},
                          {"Traditional_Chinese", "tw", "tw"}, {"English", "en", ""},
                          {"Korean", "", ""},                    {"", "", ""}};
    // The loop changes the language without calling LoadTexts again, so the one load has to serve
    // all the cases. Korean and the empty name match no column and give empty texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ClearConsole();
        TableFixture::SetLanguage(mPackaged, c.language);
        EXPECT_EQ(Text(1), c.key1);
        EXPECT_EQ(Text(2), c.key2);
        // An empty column is not a miss: the key has a row, so nothing is logged even where the
        // text is empty.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Language Missing"), 0);
    }
}

TEST_F(TextManagerTest, LocalizeTextsAreTheSameInEveryLanguageAndLanguageWins) {
    Localize("ui_localize.bytes", {{5, "five"}, {6, "localized six"}});
    TableEncoder rowWithoutText;
    // The row has a key but no field 2. It reads as an empty text under a known key, which is why
    // the error count at the end of the test stays zero.
    rowWithoutText.AddRow({{1, 7u}});
    rowWithoutText.Save(std::filesystem::path(mPackaged) / "templates" / "more_localize.bytes");
    TableEncoder language;
    Languages(language, 6, "", "", "", "language six");
    LoadTexts(language);
    EXPECT_EQ(Text(5), "five");
    EXPECT_EQ(Text(6), "language six") << "a key in both tables takes the LANGUAGE text";
    EXPECT_EQ(Text(7), "") << "a row without text";
    TableFixture::SetLanguage(mPackaged, "Japanese");
    EXPECT_EQ(Text(5), "five");
    TableFixture::SetLanguage(mPackaged, "Korean");
    // Localize rows have no language columns, yet a language without a column of its own gets no
    // text from them either. This too passes without an error line.
    EXPECT_EQ(Text(5), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// A miss is logged only when texts are loaded and the key is not zero. Key 123 is looked up before
// and after the load to show the difference, and key 0 stays quiet both times.
TEST_F(TextManagerTest, KeyZeroNothingLoadedAndMissingKeys) {
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(Text(123), "") << "nothing loaded yet";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    TableEncoder language;
    Languages(language, 1, "", "", "", "one");
    LoadTexts(language);
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(Text(123), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Language Missing 123"), 1);
}

TEST_F(TextManagerTest, EscapesBecomeLineBreaksAndTabsEitherWay) {
    TableEncoder language;
    // In a raw string the backslashes are real characters, as they are in the file. The pairs for
    // n and t turn into one character each, while the double backslash and the unknown pair with q
    // come through unchanged.
    Languages(language, 1, "", "", "", R"(a\nb\tc\\x\q)");
    LoadTexts(language);
    for (bool escape : {true, false}) EXPECT_EQ(Text(1, escape), "a\nb\tc\\\\x\\q") << escape;  // pairs of n and t only
    EXPECT_EQ(TextManager::FormatSpecialCharacter(""), "");
}

TEST_F(TextManagerTest, ThePlayerPlaceholder) {
    TableEncoder language;
    Languages(language, 1, "", "", "", "Hi {player}, {player}!");
    // This row supplies the default name, which is looked up like any other text when the player's
    // name is empty.
    Languages(language, 19211, "", "", "", "Guest");
    LoadTexts(language);
    struct Case {
        std::string roleName;
        bool escape;
        std::string text;
    };
    const Case cases[] = {
        {"Mia", true, "Hi Mia, Mia!"},
        {"", true, "Hi Guest, Guest!"},  // no name: the default name text
        {"Mia", false, "Hi {player}, {player}!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roleName);
        // The third case has a name installed and still expects the placeholder, so it is the
        // escape flag and not the name that decides whether the placeholder is replaced. Line
        // breaks and tabs are converted with either flag.
        SetRoleName(c.roleName);
        EXPECT_EQ(Text(1, c.escape), c.text);
    }
    // An empty name counts as a normal answer from the hook, so falling back to the default name
    // logs nothing.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Without the player's data installed the lookup says so once and uses the default name.
    TextManager::sRoleNameHook.Install({});
    EXPECT_EQ(Text(1), "Hi Guest, Guest!");
    // The text holds the placeholder twice but only one line is logged, so the name is fetched
    // once per lookup and not once per placeholder.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TextManager:GetRoleName error, its hook is not installed!"), 1);
}

TEST_F(TextManagerTest, TheDefaultNameWhenThePlayerDataHasNone) {
    TableEncoder language;
    Languages(language, 1, "", "", "", "Hi {player}");
    Languages(language, 19211, "", "", "", R"(Guest\t1)");
    LoadTexts(language);
    SetRoleName("");
    EXPECT_EQ(Text(1), "Hi Guest\t1");
    // The name arrives with a backslash and an n as two characters. The expected line break shows
    // that conversion also covers the inserted name and not just the table text.
    SetRoleName(R"(Mi\na)");
    EXPECT_EQ(Text(1), "Hi Mi\na") << "escapes inside the name are converted too";
}

TEST_F(TextManagerTest, ANameTextHoldingThePlaceholderDoesNotRecurse) {
    TableEncoder language;
    Languages(language, 1, "", "", "", "Hi {player}");
    Languages(language, 19211, "", "", "", "dear {player}");
    LoadTexts(language);
    SetRoleName("");
    // Inside the name's own lookup the placeholder is cut out, once.
    EXPECT_EQ(Text(1), "Hi dear ");
    // Asked for directly, the default name text is itself the outer text. Its placeholder is
    // filled with the name lookup's result, "dear " with the placeholder cut out, which gives
    // "dear " twice.
    EXPECT_EQ(Text(19211), "dear dear ");
}

TEST_F(TextManagerTest, TheLoadSummaryNamesATextFileThatDidNotLoad) {
    Localize("ui_localize.bytes", {{5, "five"}});
    TableEncoder language;
    Languages(language, 1, "", "", "", "one");
    LoadTexts(language);
    // The two files are language.bytes and ui_localize.bytes. The summary adds the list in
    // brackets only when a file is not loaded.
    EXPECT_EQ(TextManager::GetInstance()->GetLoadSummary(), "2 of 2 text files loaded");
    TableEncoder broken;
    broken.Raw(testsupport::FromHex("0A 05 10 01"));  // a row cut short
    broken.Save(std::filesystem::path(mPackaged) / "templates" / "ui_localize.bytes");
    LoadTexts(language);
    // The file count includes files that completed with a failure, while the loaded count does
    // not. Here that makes 2 and 1, and the difference is the file named in the summary.
    EXPECT_EQ(TextManager::GetInstance()->GetFileCount(), 2);
    EXPECT_EQ(TextManager::GetInstance()->GetLoadedCount(), 1);
    EXPECT_EQ(TextManager::GetInstance()->GetLoadSummary(), "1 of 2 text files loaded (not loaded: ui_localize.bytes)");
    // A file that cannot be read costs only its own rows; the language texts remain available.
    EXPECT_EQ(Text(1), "one");
}

TEST_F(TextManagerTest, TheLaterLocalizeFileWins) {
    Localize("a_localize.bytes", {{5, "from a"}});
    Localize("b_localize.bytes", {{5, "from b"}});
    LoadTexts(TableEncoder());
    std::vector<std::string> files = TextManager::GetInstance()->GetRegisteredFiles();
    // The assertion is fatal because the check below reads the third entry, which must exist.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], "language.bytes");
    // The files complete in the order they were started, which is the folder's listing order.
    EXPECT_EQ(Text(5), files[2] == "b_localize.bytes" ? "from b" : "from a");
    // Handed over the other way round, the other file wins.
    auto reread = [&](const std::string& name, const std::string& text) {
        TableEncoder file;
        file.AddRow({{1, 5u}, {2, text}});
        // The decoded records go straight to the completion method, without the file loader. The
        // test thus sets the order itself, and a later record overwrites the text of a key that is
        // already there.
        TextManager::GetInstance()->OnConfigLanguageLoad(
            name, tvrtemplate::TovarinTemplSerializer{}
                      .Decode(tvrtemplate::GetKey<tvrtemplate::LOCALIZE_ARRAY>(), file.Bytes())
                      .value);
    };
    reread("b_localize.bytes", "from b");
    reread("a_localize.bytes", "from a");
    // The record handed over last holds the winning text, whatever order the folder listing had
    // before.
    EXPECT_EQ(Text(5), "from a");
}

TEST_F(TextManagerTest, WhichFilesOfTheFolderAreTextFiles) {
    Localize("ui_localize.bytes", {{1, "one"}});
    Localize("LOCALIZE.bytes", {{2, "two"}});      // the name test is case-sensitive
    Localize("Zh_localize.bytes", {{3, "three"}});  // read back lowered: not found here
    // The subfolder has to exist first, because saving a table into it does not create it here.
    std::filesystem::create_directories(std::filesystem::path(mPackaged) / "templates" / "sub");
    Localize("sub/deep_localize.bytes", {{4, "four"}});  // read back from the templates folder itself
    Localize("sub/ui_localize.bytes", {{5, "five"}});    // a second file of that name
    Localize("notes.bytes", {{6, "six"}});
    LoadTexts(TableEncoder());
    std::vector<std::string> files = TextManager::GetInstance()->GetRegisteredFiles();
    // The order of a folder listing is not fixed, so the names are sorted before they are
    // compared.
    std::sort(files.begin(), files.end());
    // Seven files are on disk and four names remain. LOCALIZE.bytes and notes.bytes fail the name
    // test, and the second ui_localize.bytes is refused because names are kept without their
    // folder.
    EXPECT_EQ(files, (std::vector<std::string>{"deep_localize.bytes", "language.bytes", "ui_localize.bytes",
                                               "zh_localize.bytes"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TextManager:AddLangData error, bytesName already exist!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "[Zh_localize.bytes] is read as templates/zh_localize.bytes"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "[sub/deep_localize.bytes] is read as templates/deep_localize.bytes"),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "failed to load: [" + mPackaged + "/templates/zh_localize.bytes]"), 1);
    EXPECT_EQ(TextManager::GetInstance()->GetFileCount(), 4) << "failed files count as completed";
    EXPECT_EQ(Text(1), "one");
    EXPECT_EQ(Text(3), "");
}

// The name language.bytes is registered even when no such file exists. Its failed load still
// completes, so loading ends with a count of one instead of waiting for ever.
TEST_F(TextManagerTest, WithoutAnyTextFileTheLoadStillFinishes) {
    ASSERT_TRUE(TableFixture::LoadTexts());
    EXPECT_EQ(TextManager::GetInstance()->GetFileCount(), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "language.bytes]"), 1);
    EXPECT_EQ(Text(5), "") << "no text: no miss line either";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Language Missing"), 0);
}

TEST_F(TextManagerTest, RefusedRegistrationsAndUnknownCompletions) {
    // A local object is used instead of the singleton, and no load is started on it. Its
    // constructor has already registered language.bytes, which is why that name is taken further
    // down.
    TextManager texts;
    auto handler = client::LoadObjectCallBack([](std::string, std::shared_ptr<tvrtemplate::TableRecord>) {});
    // Each of these calls has exactly one unacceptable argument, so each reaches a different
    // message. The last one collides because names are compared in lower case.
    texts.AddLangData("", 1, handler);
    texts.AddLangData("x.bytes", -1, handler);
    texts.AddLangData("x.bytes", 1, {});
    texts.AddLangData("LANGUAGE.bytes", 1, handler);
    texts.OnLoadDataFinish("templates/other.bytes", nullptr);
    for (const char* line : {"bytesName is null!", "type is null!", "callback is null!", "bytesName already exist!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("=== TextManager:AddLangData error, ") + line), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TextManager:OnLoadDataFinish error, pathName not exist!"), 1);
    // A completion for a path that was never registered is logged but not counted, so it cannot
    // make the load look further along than it is.
    EXPECT_EQ(texts.GetFileCount(), 0);
    EXPECT_EQ(texts.GetRegisteredFiles(), std::vector<std::string>{"language.bytes"});
}

}  // namespace
