// Index files: one line per data file, parsed into a table keyed by path.
#include <gtest/gtest.h>

#include "config/launch/IndexItemInfo.h"
#include "config/launch/LaunchUtility.h"
#include "support/EngineFixture.h"

namespace {

using client::IndexItemInfo;
using client::LaunchUtility;

// Feeds single lines to IndexItemInfo::Load and whole texts to LaunchUtility::ParseIndexFile, then
// reads back the fields, the table and the error log. The tests of one record fix how a line is
// split, compared and written. The table tests build on that with line endings, a byte order mark,
// duplicates, a filter and refused paths. The fixture adds nothing to EngineTest, whose console is
// shared within a test, so a case that counts errors clears what earlier ones logged.
class IndexFileTest : public testsupport::EngineTest {};

// The line of a path, or an empty record (and a failure) when the table has none.
IndexItemInfo At(const client::IndexTable& table, const std::string& path) {
    // The table holds shared pointers, so the key can be absent or its pointer empty, and both
    // count as a failure. ADD_FAILURE is used because a fatal assertion cannot stand in a function
    // that returns a value. The caller gets a copy of the record.
    const std::shared_ptr<IndexItemInfo>* found = table.Find(path);
    if (!found || !*found) {
        ADD_FAILURE() << "no line for " << path;
        return IndexItemInfo();
    }
    return **found;
}

TEST_F(IndexFileTest, Lines) {
    struct Case {
        const char* line;
        // Depends on the number of fields alone: four are too few, a sixth is ignored. A size that
        // cannot be converted still loads, as 0 with an error logged.
        bool loads;
        const char* path;
        const char* version;
        const char* md5;
        const char* crc;
        int64_t size;
        // Text that one error must contain, or empty when no error may be logged. A part of the
        // message is enough: the overflowing size is matched by its first four digits.
        const char* logged;
    } cases[] = {
        {"a/b.txt 3 0123abcd 4711 1024", true, "a/b.txt", "3", "0123abcd", "4711", 1024, ""},
        {"a/b.txt 3 0123abcd 4711 1024\textra", true, "a/b.txt", "3", "0123abcd", "4711", 1024, ""},
        {"  a\t3\tm\tc\t-5\r\n", true, "a", "3", "m", "c", -5, ""},
        {"a/b.txt 3 0123abcd 4711", false, "", "", "", "", 0, ""},
        // Two spaces make an empty field: everything after it moves one place on.
        {"a/b.txt  3 0123abcd 4711 1024", true, "a/b.txt", "", "3", "0123abcd", 4711, ""},
        {"a/b.txt  3 0123abcd crc1 1024", true, "a/b.txt", "", "3", "0123abcd", 0, "Failed to convert to long: crc1"},
        {"a b c d  5", true, "a", "b", "c", "d", 0, "Failed to convert to long: "},
        {"a b c d 1x", true, "a", "b", "c", "d", 0, "Failed to convert to long: 1x"},
        {"a b c d 99999999999999999999", true, "a", "b", "c", "d", 0, "Failed to convert to long: 9999"},
        // A damaged file's bytes reach the log escaped, not as they are.
        {"a b c d \xFF\x01\x1B[2J", true, "a", "b", "c", "d", 0, "Failed to convert to long: \\xFF\\x01\\x1B[2J"},
        {"", false, "", "", "", "", 0, ""},
        {" \t\r\n", false, "", "", "", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, an error logged by an earlier row would be counted again for this one.
        ClearConsole();
        IndexItemInfo item;
        EXPECT_EQ(item.Load(c.line), c.loads);
        // For a row that does not load, these compare the values of a fresh record: empty strings
        // and size 0.
        EXPECT_EQ(item.mFilePathName, c.path);
        EXPECT_EQ(item.mFileVersion, c.version);
        EXPECT_EQ(item.mFileMD5, c.md5);
        EXPECT_EQ(item.mCrcFile, c.crc);
        EXPECT_EQ(item.mFileSize, c.size);
        if (*c.logged) EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.logged), 1);
        else EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    }
    IndexItemInfo kept;
    ASSERT_TRUE(kept.Load("p v m c 1"));
    EXPECT_FALSE(kept.Load("x y z"));
    EXPECT_EQ(kept.mFilePathName, "p") << "a line that does not load changes nothing";
}

TEST_F(IndexFileTest, WritingAndEquality) {
    IndexItemInfo a;
    ASSERT_TRUE(a.Load("Configs/a.xml 2 d41d8cd98f00b204e9800998ecf8427e 123 77"));
    EXPECT_EQ(a.GetString(), "Configs/a.xml 2 d41d8cd98f00b204e9800998ecf8427e 123 77\r\n");
    IndexItemInfo b;
    // The written form ends in CR LF, so this also shows that Load drops the line end instead of
    // taking it into the size.
    ASSERT_TRUE(b.Load(a.GetString()));
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_TRUE(a.IsEqual(&a));
    EXPECT_FALSE(a.IsEqual(nullptr));
    b.mCrcFile = "999";
    EXPECT_TRUE(a.IsEqual(&b)) << "the CRC takes no part";
    struct Change {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // array.
        void (*apply)(IndexItemInfo&);
    } changes[] = {
        {"path", [](IndexItemInfo& i) { i.mFilePathName = "Configs/A.xml"; }},
        {"version", [](IndexItemInfo& i) { i.mFileVersion = "3"; }},
        {"md5 letter case", [](IndexItemInfo& i) { i.mFileMD5 = "D41D8CD98F00B204E9800998ECF8427E"; }},
        {"size", [](IndexItemInfo& i) { i.mFileSize = 78; }},
    };
    for (const auto& c : changes) {
        // Each change starts from a new copy of the first record, so exactly one field differs
        // when the two are compared.
        IndexItemInfo other = a;
        c.apply(other);
        EXPECT_FALSE(a.IsEqual(&other)) << c.what;
    }
}

TEST_F(IndexFileTest, Files) {
    // Five lines of which three count: the empty one and "short line", with its two fields, have
    // to vanish without an entry.
    const std::string lf = "a.txt 1 m1 c1 10\nb.txt 1 m2 c2 20\n\nshort line\nc.txt 1 m3 c3 30\n";
    std::string crlf;
    // Turns each LF into CR LF, so "10\nb.txt" becomes "10\r\nb.txt", and copies every other
    // character as it is.
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // The third text starts with the UTF-8 byte order mark. If the parser kept it, the first key
    // would be those three bytes plus "a.txt" and the order check below would fail.
    for (const std::string& text : {lf, crlf, "\xEF\xBB\xBF" + lf}) {
        client::IndexTable table = LaunchUtility::ParseIndexFile(text, "");
        ASSERT_EQ(table.size(), 3u);
        std::vector<std::string> order;
        for (const auto& [path, item] : table) order.push_back(path);
        EXPECT_EQ(order, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
        EXPECT_EQ(At(table, "b.txt").mFileSize, 20);
        EXPECT_EQ(At(table, "c.txt").mCrcFile, "c3");
    }
    EXPECT_EQ(LaunchUtility::ParseIndexFile("", "").size(), 0u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "short and empty lines are skipped silently";
}

TEST_F(IndexFileTest, DuplicatesFiltersAndUnsafePaths) {
    std::string text =
        "a.txt 1 first c 1\n"
        "a.txt 2 second c 2\n"
        "voice/JP/v.ogg 1 m c 3\n"
        "voice/JP/v.ogg 1 again c 3\n"
        "voice/CN/v.ogg 1 m c 4\n";
    // Five lines leave two entries: both voice/JP lines contain "/JP/" and are filtered out, and
    // of the two a.txt lines the first one stays.
    client::IndexTable table = LaunchUtility::ParseIndexFile(text, "/JP/");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(At(table, "a.txt").mFileMD5, "first");
    EXPECT_FALSE(table.Contains("voice/JP/v.ogg"));
    EXPECT_TRUE(table.Contains("voice/CN/v.ogg"));
    // The filter comes first: a duplicate of a filtered line logs nothing.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ duplicate item: "), 1);
    // Together with the count above, this shows that the only duplicate logged is a.txt.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ duplicate item: a.txt"), 1);
    EXPECT_EQ(LaunchUtility::ParseIndexFile("a/JP.txt 1 m c 1\n", "jp").size(), 1u) << "case-sensitive filter";

    // A path that could lead out of the index's folder is left out, logged.
    ClearConsole();
    // One line each for a parent step, a leading slash, a drive letter and a backslash. Each is
    // refused with its own error, which gives the count of 4, and the good line after them is
    // still read.
    table = LaunchUtility::ParseIndexFile(
        "../../etc/passwd 1 m c 1\n/abs 1 m c 1\nC:/x 1 m c 1\na\\b 1 m c 1\nok/x.txt 1 m c 1\n", "");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table.Contains("ok/x.txt"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ FileUtility:IsSafeRelativePath error, refused ["), 4);
}

}  // namespace
