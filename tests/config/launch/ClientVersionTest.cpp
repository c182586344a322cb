// The client version file: "key = value" lines, of which "ClientVersion" is the revision.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/launch/ClientVersion.h"
#include "support/EngineFixture.h"

namespace {

using client::ClientVersion;

// Feeds version texts to ClientVersion through both Load overloads, a string and a path, and
// checks the revision, the validity flag and the logged errors, then takes the value through Save
// and CompareTo. The fixture adds nothing to EngineTest, which supplies the persistent folder and
// the console. Console lines pile up within a test, so a test that counts lines for several cases
// has to clear the console between them.
class ClientVersionTest : public testsupport::EngineTest {};

TEST_F(ClientVersionTest, FilesAndWhatTheyLoad) {
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        uint32_t revision;
        // Valid means that the key had a non-empty value, not that the value was a number: "abc"
        // gives revision 0 and still counts as valid.
        bool valid;
        const char* logged;  // an error line expected, or ""
    } cases[] = {
        {"CR LF", "ClientVersion = 1234\r\n", true, 1234, true, ""},
        {"no ending", "ClientVersion = 1234", true, 1234, true, ""},
        {"byte-order mark", "\xEF\xBB\xBF" "ClientVersion = 8", true, 8, true, ""},
        {"other key and blanks", "Foo = 1\r\nClientVersion=  77 \r\n", true, 77, true, ""},
        {"duplicate", "ClientVersion = 5\r\nClientVersion = 6", true, 6, true, "Duplicate key: ClientVersion"},
        {"not a number", "ClientVersion = abc", true, 0, true, "Can not Parse the client revision: abc"},
        {"without the key", "Foo = 1", true, 0, false, "Can not Parse the client revision: "},
        {"empty value", "ClientVersion =", true, 0, false, "Can not Parse the client revision: "},
        {"largest", "ClientVersion = 4294967295", true, 4294967295u, true, ""},
        {"one more", "ClientVersion = 4294967296", true, 0, true, "Can not Parse the client revision: 4294967296"},
        {"negative", "ClientVersion = -1", true, 0, true, "Can not Parse the client revision: -1"},
        // LF-only endings split like CR LF ones; a line without "=" is skipped.
        {"LF only", "ClientVersion = 5\nOther = 1", true, 5, true, ""},
        {"line without =", "just text\r\nClientVersion = 9\n", true, 9, true, ""},
        {"empty lines", "\r\n\r\nClientVersion = 3\r\n\r\n", true, 3, true, ""},
        {"empty", "", false, 0, false, "content should not be empty"},
        {"only line ends", "\r\n\n", false, 0, false, "ClientVersion is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases without the key and with an empty value expect the same line once, so lines
        // left from the case before would spoil the count.
        ClearConsole();
        ClientVersion v;
        EXPECT_EQ(v.Load(c.bytes), c.loads);
        EXPECT_EQ(v.Revision(), c.revision);
        EXPECT_EQ(v.IsValid(), c.valid);
        // An empty expectation is the stricter one: no error line of any wording may appear.
        if (*c.logged) EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.logged), 1);
        else EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    }
}

TEST_F(ClientVersionTest, SaveWritesTheValueBackAsIs) {
    std::string file = mPersistent + "/client_version.txt";
    ClientVersion v;
    ASSERT_TRUE(v.Load(std::string("ClientVersion = 1234\r\n")));
    ASSERT_TRUE(v.Save(file));
    // Save writes no line ending: 22 bytes were loaded with CR LF, 20 come back.
    EXPECT_EQ(testsupport::ReadFile(file), "ClientVersion = 1234");
    EXPECT_EQ(testsupport::ReadFile(file).size(), 20u);
    // The ".temp" neighbour of the target must be gone once Save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file + ".temp"));
    ClientVersion read;
    ASSERT_TRUE(read.Load(std::filesystem::path(file)));
    EXPECT_EQ(read.Revision(), 1234u);
    // Leading zeros survive.
    ASSERT_TRUE(v.Load(std::string("ClientVersion = 0012")));
    // The text of the value is saved, not the parsed number, which would give "ClientVersion =
    // 12".
    ASSERT_TRUE(v.Save(file));
    EXPECT_EQ(testsupport::ReadFile(file), "ClientVersion = 0012");
    EXPECT_EQ(v.Revision(), 12u);

    // Save on a version without a value has to fail before it touches the file, or the 0012 from
    // above would be lost.
    ClientVersion empty;
    EXPECT_FALSE(empty.Save(file));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ClientVersion should not be empty"), 1);
    EXPECT_EQ(testsupport::ReadFile(file), "ClientVersion = 0012") << "the file is left alone";
    // A file that cannot be written: false and logged.
    std::filesystem::create_directories(mPersistent + "/dir/inner");
    // The target is an existing directory, so no regular file can be written under that name.
    EXPECT_FALSE(v.Save(mPersistent + "/dir"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to write file "), 1);
}

TEST_F(ClientVersionTest, AMissingFileDoesNotLoad) {
    ClientVersion v;
    // The explicit path type picks the overload that reads a file; a plain string would be parsed
    // as content.
    EXPECT_FALSE(v.Load(std::filesystem::path(mPersistent + "/none.txt")));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "content should not be empty"), 1);
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "none.txt"), 1) << "the read failure first";
}

TEST_F(ClientVersionTest, CompareTo) {
    auto make = [](const char* text) {
        ClientVersion v;
        v.Load(std::string(text));
        return v;
    };
    ClientVersion ten = make("ClientVersion = 10"), nine = make("ClientVersion = 9");
    ClientVersion top = make("ClientVersion = 4294967295");
    EXPECT_EQ(ten.CompareTo(nine), 1);
    EXPECT_EQ(nine.CompareTo(ten), -1);
    EXPECT_EQ(ten.CompareTo(make("ClientVersion = 10")), 0);
    // Read as signed 32-bit numbers, 4294967295 would be -1 and rank below 10.
    EXPECT_EQ(top.CompareTo(ten), 1) << "unsigned";
    // A version that never loaded can still be compared and ranks below 9.
    EXPECT_EQ(ClientVersion().CompareTo(nine), -1);
}

}  // namespace
